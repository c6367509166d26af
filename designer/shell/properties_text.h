#pragma once
// What File > Properties writes into the dialog's five value labels.
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace tintforge {

// What the command reads about the active window and the effects file.
struct PropertiesFacts {
    bool documentActive = false;  // a document (not a browser) is the active child window
    QString templatePath;         // lblFileNames(1): empty when never saved or opened
    QSize canvas;                 // the Template picture's size
    QString effectsPath;          // EFXFile
};

// A file's length as "1.50 kilobytes.": bytes / 1024 with two decimals. A file that cannot be
// measured counts as 0 bytes.
QString kilobytesText(const QString& path);

// lblProp(0) to lblProp(4); a label left empty keeps what it showed.
std::array<std::optional<QString>, 5> propertiesTexts(const PropertiesFacts& facts);

}  // namespace tintforge

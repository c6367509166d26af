#pragma once
// Stored text files: Windows-1252, lines ended by CR LF; read with CR LF or LF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "safe_file.h"

namespace platform {

// Splits text into lines at CR LF or LF. A final terminator ends the last line and adds none;
// a lone CR stays part of its line.
QStringList splitLines(const QString& text);

// Every line followed by CR LF.
QByteArray joinLinesCrLf(const QStringList& lines);

// The file's lines, or empty when it cannot be read.
std::optional<QStringList> readTextLines(const QString& path);

// The lines of a file that holds at most maxBytes; a larger file is not read at all.
struct BoundedTextRead {
    std::optional<QStringList> lines;  // empty when the file cannot be read or is too large
    bool tooLarge = false;
    QString error;  // why the file could not be read
};
BoundedTextRead readTextLinesUpTo(const QString& path, qint64 maxBytes);

// Writes the lines, each ended by CR LF, through the safe replace.
WriteResult writeTextLines(const QString& path, const QStringList& lines);

}  // namespace platform

#pragma once
// The designer's settings file: 50 lines, one value each, and an empty line after them.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tintforge {

// What the file holds, line by line. Values the reader leaves alone when a line does not
// convert are optional: empty means "keep what the program has".
struct DesignerSettings {
    QString header;                         // 1
    std::array<bool, 20> paletteExpanded{};  // 2..21, by display position
    bool standardToolbar = true;            // 22
    bool drawingToolbar = true;             // 23
    int conBarTag = 3000;                   // 25, twips
    std::optional<int> conBarAlign = 4;     // 26: 4 right, 2 bottom; empty when the line is not valid
    std::optional<bool> statusBar = true;   // 27
    int undoLevels = 5;                     // 28
    std::optional<int> showTips = 1;        // 29
    std::optional<int> zoom = 4;            // 32
    std::optional<int> skinShowDesc = 1;    // 33
    std::optional<int> skinHideOnLoad = 1;  // 34
    std::optional<int> tplShowDesc = 1;     // 35
    std::optional<int> tplHideOnLoad = 1;   // 36
    std::optional<int> jpegQuality = 90;    // 37
    std::optional<bool> autoToggleFontSmoothing = false;  // 38
    std::optional<bool> useRenderOptimizations = true;    // 39
    QStringList recentTemplates;            // 40..44, five rows
    QStringList recentEffects;              // 45..49, five rows
    int useBtnType = 0;                     // 50
};

// "Tintforge INI File - 4.0.0"
QString settingsHeader();

// The file's 50 lines (the writer adds the closing empty line).
QStringList settingsLines(const DesignerSettings& s);

// Reads the lines of an existing file whose first line is not "INI Unwritten Yet".
// A missing line repeats the last one read; a line that does not convert takes the file
// format's fallback. Values outside what the program can use are brought into range.
DesignerSettings parseSettingsLines(const QStringList& lines);

// True when the lines call for the first-start set-up.
bool settingsNeedFirstRun(const std::optional<QStringList>& lines);

// A whole number, fractions rounded half to even; empty when the text is not a number or
// does not fit in 16 bits.
std::optional<int> parseInteger(const QString& text);

// The file name shown in a recent-files menu: the text after the last '\' or '/'.
QString recentMenuCaption(const QString& path);

}  // namespace tintforge

#pragma once
// The editor's settings file: seven custom colours and the two tooltip switches.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

#include "menufile/menu_model.h"
#include "platform/safe_file.h"

namespace menuloom {

struct EditorSettings {
    std::array<menufile::ColorValue, 7> customColors{};  // CustomColors
    bool toolTipsOn = true;                              // "Show &ToolTips"
    bool dialogTipsOn = true;                            // "Show &Properties ToolTips"
    bool operator==(const EditorSettings&) const = default;
};

// What a missing file gives: grey levels 240, 200, ... 0 and both switches on.
EditorSettings defaultEditorSettings();

// The file: seven colours in decimal, "True"/"False" twice, each line ended by CR LF, and an
// empty line after them.
QByteArray editorSettingsBytes(const EditorSettings& s);

// Reads the file's lines. A file ending right after the ninth line keeps the properties tooltips
// on; a file with fewer lines, or a line that does not read, gives the defaults.
EditorSettings parseEditorSettings(const QStringList& lines);

// The file's name: the program file's base name followed by ".ini".
QString editorSettingsName(const QString& programFile);

// Reads the settings file at path; defaults when it is missing, short or damaged.
EditorSettings readEditorSettings(const QString& path);
platform::WriteResult writeEditorSettings(const QString& path, const EditorSettings& s);

}  // namespace menuloom

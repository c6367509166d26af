/*
 * Reads and writes the editor's settings file as CR LF text lines: seven custom colours, then the
 * two tooltip switches. Reading is all or nothing: any bad or missing line gives
 * defaultEditorSettings, never a partly filled record.
 */
#include "editor_settings.h"

#include <QFileInfo>
#include <optional>

#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "platform/truth_text.h"

namespace menuloom {
EditorSettings defaultEditorSettings() {
    EditorSettings s;
    for (int k = 0; k < 7; ++k) {
        // k runs from 0 to 6, so the levels are 240, 200, 160, 120, 80, 40 and 0.
        const int level = 240 - 40 * k;
        s.customColors[k] = menufile::colorValue(level, level, level);
    }
    return s;
}

QByteArray editorSettingsBytes(const EditorSettings& s) {
    QStringList lines;
    for (const auto c : s.customColors) lines << QString::number(c);
    lines << platform::truthWord(s.toolTipsOn) << platform::truthWord(s.dialogTipsOn) << QString();
    return platform::joinLinesCrLf(lines);
}

EditorSettings parseEditorSettings(const QStringList& lines) {
    if (lines.size() < 9) return defaultEditorSettings();
    EditorSettings s;
    for (int k = 0; k < 7; ++k) {
        bool ok = false;
        const qlonglong v = lines.at(k).trimmed().toLongLong(&ok);
        // Each colour must read as a whole number from 0 to 0xFFFFFF; one bad line discards
        // everything.
        if (!ok || v < 0 || v > 0xFFFFFF) return defaultEditorSettings();
        s.customColors[k] = static_cast<menufile::ColorValue>(v);
    }
    const auto tips = platform::readTruth(lines.at(7));
    if (!tips) return defaultEditorSettings();
    s.toolTipsOn = *tips;
    // With exactly nine lines, the ninth is not read and the properties tooltips stay on. Only a
    // tenth line or more makes index 8 count.
    if (lines.size() == 9) {
        s.dialogTipsOn = true;
    } else {
        const auto dialogTips = platform::readTruth(lines.at(8));
        if (!dialogTips) return defaultEditorSettings();
        s.dialogTipsOn = *dialogTips;
    }
    return s;
}

QString editorSettingsName(const QString& programFile) {
    // completeBaseName drops the folder and the last suffix: "menu.editor.exe" gives
    // "menu.editor.ini".
    return QFileInfo(programFile).completeBaseName() + QStringLiteral(".ini");
}

EditorSettings readEditorSettings(const QString& path) {
    const auto lines = platform::readTextLines(path);
    if (!lines) return defaultEditorSettings();
    return parseEditorSettings(*lines);
}

platform::WriteResult writeEditorSettings(const QString& path, const EditorSettings& s) {
    return platform::writeFileSafely(path, editorSettingsBytes(s));
}

}  // namespace menuloom

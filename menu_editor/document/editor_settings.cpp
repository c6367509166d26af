#include "editor_settings.h"

#include <QFileInfo>
#include <optional>

#include "platform/safe_file.h"
#include "platform/text_file.h"

namespace menuloom {
namespace {

std::optional<bool> readSwitch(const QString& line) {
    const QString t = line.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok) return n != 0;
    return std::nullopt;
}

QString switchText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

EditorSettings defaultEditorSettings() {
    EditorSettings s;
    for (int k = 0; k < 7; ++k) {
        const int level = 240 - 40 * k;
        s.customColors[k] = menufile::colorValue(level, level, level);
    }
    return s;
}

QByteArray editorSettingsBytes(const EditorSettings& s) {
    QStringList lines;
    for (const auto c : s.customColors) lines << QString::number(c);
    lines << switchText(s.toolTipsOn) << switchText(s.dialogTipsOn) << QString();
    return platform::joinLinesCrLf(lines);
}

EditorSettings parseEditorSettings(const QStringList& lines) {
    if (lines.size() < 9) return defaultEditorSettings();
    EditorSettings s;
    for (int k = 0; k < 7; ++k) {
        bool ok = false;
        const qlonglong v = lines.at(k).trimmed().toLongLong(&ok);
        if (!ok || v < 0 || v > 0xFFFFFF) return defaultEditorSettings();
        s.customColors[k] = static_cast<menufile::ColorValue>(v);
    }
    const auto tips = readSwitch(lines.at(7));
    if (!tips) return defaultEditorSettings();
    s.toolTipsOn = *tips;
    if (lines.size() == 9) {
        s.dialogTipsOn = true;
    } else {
        const auto dialogTips = readSwitch(lines.at(8));
        if (!dialogTips) return defaultEditorSettings();
        s.dialogTipsOn = *dialogTips;
    }
    return s;
}

QString editorSettingsName(const QString& programFile) {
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

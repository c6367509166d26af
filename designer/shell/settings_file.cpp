/*
 * Writes and reads the designer's settings file, one value per line. settingsLines builds the 50
 * lines from DesignerSettings and fills empty optionals with fallbacks. parseSettingsLines reads
 * the lines back by 1-based line number, converts each with parseInteger or readTruth, and brings
 * values into range. Recent-file rows go through storedRow when written and readRow when read, so
 * paths the code page cannot hold come back whole.
 */
#include "settings_file.h"

#include <algorithm>

#include "designer/program_info.h"
#include "platform/cp1252.h"
#include "platform/numeric.h"
#include "platform/path_text.h"
#include "platform/truth_text.h"

namespace tintforge {
namespace {

// A recent-file row the code page cannot hold (or that holds a line break) is stored as this
// marker and its UTF-8 bytes percent-encoded, so that it comes back whole. A full path never
// begins with the marker; a row that does is stored encoded as well.
const QString kEncodedRow = QStringLiteral("utf-8:");

QString storedRow(const QString& row) {
    // A row is plain when a round trip through the code page gives it back unchanged and it has no
    // line break or leading marker; a path holding a character the code page lacks fails the
    // comparison and is encoded.
    const bool plain = platform::fromCp1252(platform::toCp1252(row)) == row && !row.contains(QLatin1Char('\r')) &&
                       !row.contains(QLatin1Char('\n')) && !row.startsWith(kEncodedRow);
    if (plain) return row;
    // '/', '\', ':' and space are left unencoded, so the stored path stays mostly readable.
    return kEncodedRow + QString::fromLatin1(row.toUtf8().toPercentEncoding("/\\: "));
}

QString readRow(const QString& line) {
    if (!line.startsWith(kEncodedRow)) return line;
    // Reverses storedRow: strips the marker, then decodes the percent-encoded UTF-8.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(kEncodedRow.size()).toLatin1()));
}

}  // namespace

QString settingsHeader() { return kProgramTitle + QStringLiteral(" INI File - ") + versionText(); }

std::optional<int> parseInteger(const QString& text) {
    bool ok = false;
    // The text is parsed as a double first, so a fraction such as "2.5" is rounded by cint rather
    // than rejected.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    const auto r = platform::cint(v);
    if (!r) return std::nullopt;
    return *r;
}

QString recentMenuCaption(const QString& path) { return platform::fileNameOf(path); }

QStringList settingsLines(const DesignerSettings& s) {
    QStringList out;
    out << settingsHeader();
    for (bool expanded : s.paletteExpanded) out << platform::truthNumber(expanded);
    out << platform::truthNumber(s.standardToolbar) << platform::truthNumber(s.drawingToolbar) << QStringLiteral("0");
    out << QString::number(s.conBarTag) << QString::number(s.conBarAlign.value_or(4));
    out << platform::truthNumber(s.statusBar.value_or(true));
    out << QString::number(s.undoLevels) << QString::number(s.showTips.value_or(1));
    out << QString() << QString();  // reserved
    out << QString::number(s.zoom.value_or(4));
    out << QString::number(s.skinShowDesc.value_or(0)) << QString::number(s.skinHideOnLoad.value_or(0));
    out << QString::number(s.tplShowDesc.value_or(0)) << QString::number(s.tplHideOnLoad.value_or(0));
    out << QString::number(s.jpegQuality.value_or(90));
    out << platform::truthWord(s.autoToggleFontSmoothing.value_or(false)) << platform::truthWord(s.useRenderOptimizations.value_or(true));
    // value(i) gives an empty string past the list's end, so exactly five rows are written
    // whatever the list's length.
    for (int i = 0; i < 5; ++i) out << storedRow(s.recentTemplates.value(i));
    for (int i = 0; i < 5; ++i) out << storedRow(s.recentEffects.value(i));
    out << QString::number(s.useBtnType);
    return out;
}

bool settingsNeedFirstRun(const std::optional<QStringList>& lines) {
    return !lines || lines->isEmpty() || lines->first() == QStringLiteral("INI Unwritten Yet");
}

DesignerSettings parseSettingsLines(const QStringList& lines) {
    // Line n, 1-based; past the end the last line read stands in.
    auto line = [&lines](int n) -> QString {
        if (lines.isEmpty()) return {};
        return n <= lines.size() ? lines[n - 1] : lines.last();
    };
    DesignerSettings s;
    s.header = line(1);
    for (int p = 0; p < 20; ++p) s.paletteExpanded[static_cast<std::size_t>(p)] = platform::readTruth(line(2 + p)).value_or(false);
    s.standardToolbar = platform::readTruth(line(22)).value_or(false);
    s.drawingToolbar = platform::readTruth(line(23)).value_or(false);
    // A tag below 28, or one that cannot be read, becomes 28.
    s.conBarTag = std::max(28, parseInteger(line(25)).value_or(28));
    const auto align = parseInteger(line(26));
    // Any readable number other than 2 becomes 4.
    if (align) s.conBarAlign = *align == 2 ? 2 : 4;
    else s.conBarAlign = std::nullopt;
    s.statusBar = platform::readTruth(line(27));
    s.undoLevels = std::clamp(parseInteger(line(28)).value_or(0), 0, 10);
    s.showTips = parseInteger(line(29));
    const auto zoom = parseInteger(line(32));
    // A zoom outside 2 to 20 is left empty, which keeps the program's value.
    s.zoom = (zoom && *zoom >= 2 && *zoom <= 20) ? zoom : std::nullopt;
    s.skinShowDesc = parseInteger(line(33));
    s.skinHideOnLoad = parseInteger(line(34));
    s.tplShowDesc = parseInteger(line(35));
    s.tplHideOnLoad = parseInteger(line(36));
    const auto quality = parseInteger(line(37));
    // A quality that cannot be read or is out of range falls back to 90, not to empty.
    s.jpegQuality = (quality && *quality >= 1 && *quality <= 100) ? quality : std::optional<int>(90);
    s.autoToggleFontSmoothing = platform::readTruth(line(38));
    s.useRenderOptimizations = platform::readTruth(line(39));
    for (int i = 0; i < 5; ++i) s.recentTemplates << readRow(line(40 + i));
    for (int i = 0; i < 5; ++i) s.recentEffects << readRow(line(45 + i));
    const int kind = parseInteger(line(50)).value_or(0);
    s.useBtnType = (kind >= 0 && kind <= 2) ? kind : 0;
    return s;
}

}  // namespace tintforge

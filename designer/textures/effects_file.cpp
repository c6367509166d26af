/*
 * Reads and writes effects settings files: a header line, then fixed-position lines of numbers, a
 * style caption, switches, notes and colours, joined with CR LF. effectsFileLines lays out the
 * lines in the positions applyEffectsLines reads back, and the reader keeps the current value
 * wherever a line is missing or does not parse. The reader also adjusts for older versions named
 * in the header. The other functions plan a save, commit or cancel it on EffectsFileState, build
 * captions and paths, and keep the recent-files list.
 */
#include "effects_file.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/line_breaks.h"
#include "platform/numeric.h"
#include "platform/path_text.h"
#include "platform/text_file.h"
#include "platform/truth_text.h"
#include "tex_styles.h"

namespace textures {

namespace {

constexpr int kLineCount = 89;

// One line of text: a line break would move every later line.
QString singleLine(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Parses with the C locale after trimming, so a comma decimal fails. Infinite and NaN values count
// as no number.
std::optional<double> number(const std::optional<QString>& line) {
    if (!line) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(line->trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int32_t> wholeNumber(const std::optional<QString>& line) {
    const auto v = number(line);
    return v ? platform::roundTo<int32_t>(*v) : std::nullopt;
}

// Only 0 or 1 is taken; any other value leaves check as it was.
void readCheck(const std::optional<QString>& line, int& check) {
    const auto v = wholeNumber(line);
    if (v && (*v == 0 || *v == 1)) check = *v;
}

void readTruth(const std::optional<QString>& line, bool& flag) {
    if (!line) return;
    if (const auto v = platform::readTruth(*line)) flag = *v;
}

// Line n of the file: the effect switch stored there.
QString switchLine(const raster::EffectSettings& e, int n) {
    // Switches come from the shared kEffectSwitches table, written as words or numbers as each
    // entry says. A line with no switch is empty.
    for (const raster::EffectSwitch& s : raster::kEffectSwitches)
        if (s.effectsLine == n) return s.asWords ? platform::truthWord(e.*s.member) : platform::truthNumber(e.*s.member);
    return QString();
}

void readColor(const std::optional<QString>& line, int32_t& color) {
    if (const auto v = wholeNumber(line)) color = *v;
}

void readSlider19(const std::optional<QString>& line, raster::EffectSettings& e, int index) {
    if (const auto v = wholeNumber(line)) e.slider19(index) = raster::clampSlider19(index, *v);
}

}  // namespace

// CR LF is replaced first so that the pair becomes one pilcrow, not two.
QString notesToLine(const QString& notes) {
    QString out = notes;
    out.replace(QLatin1String("\r\n"), QString(platform::kPilcrow));
    out.replace(QLatin1Char('\r'), platform::kPilcrow);
    out.replace(QLatin1Char('\n'), platform::kPilcrow);
    return out;
}

QString notesFromLine(const QString& line) { return platform::shownLineBreaks(line, platform::Pilcrow::Break); }

QStringList effectsFileLines(const EffectsFileData& data, bool saveAsOriginal) {
    const raster::EffectSettings& e = data.effects;
    QStringList lines;
    // Eighty-nine lines plus an empty last entry.
    lines.reserve(kLineCount + 1);
    // The "Original " prefix written here is the one the readers below strip before reading the
    // header.
    lines << (saveAsOriginal ? QStringLiteral("Original ") : QString()) + kEffectsTitle + kEffectsHeaderMark +
                 kEffectsVersion;
    for (int n = 1; n <= 15; ++n) lines << QString::number(e.slider(n));
    lines << QString::number(e.adjustRed) << QString::number(e.adjustGreen) << QString::number(e.adjustBlue);
    for (int i = 0; i <= 18; ++i) lines << QString::number(data.swatches[std::size_t(i)]);
    for (int v : data.skin) lines << QString::number(v);
    lines << singleLine(data.texStyle);
    for (int n = 52; n <= 54; ++n) lines << switchLine(e, n);
    lines << notesToLine(e.notes);
    lines << QString::number(e.autolevelOut);
    for (int i = 0; i <= 8; ++i) lines << QString::number(e.slider19(i));
    lines << QString::number(e.fadeShine);
    lines << QString::number(e.glowColour);
    for (int n = 68; n <= 69; ++n) lines << switchLine(e, n);
    lines << QString::number(data.buttonKind);
    for (int i = 9; i <= 20; ++i) lines << QString::number(e.slider19(i));
    for (int i = 19; i <= 23; ++i) lines << QString::number(data.swatches[std::size_t(i)]);
    lines << raster::lightAngleText(e.lightAngle);
    lines << QString::number(e.renderGelText);
    lines << QString();
    return lines;
}

QByteArray effectsFileBytes(const EffectsFileData& data, bool saveAsOriginal) {
    return platform::joinLinesCrLf(effectsFileLines(data, saveAsOriginal));
}

platform::WriteResult writeEffectsFile(const QString& path, const EffectsFileData& data, bool saveAsOriginal) {
    return platform::writeFileSafely(path, effectsFileBytes(data, saveAsOriginal));
}

int effectsFileVersion(const QString& firstLine) {
    QString header = firstLine;
    // Everything after the optional prefix is matched against known version strings. Both 2.1.0
    // and 3.0.0 give 3, and any unknown text gives 0, which the reader treats as older than 3 and
    // 4.
    if (header.left(9).toLower() == QLatin1String("original ")) header = header.mid(9);
    const QString version = header.mid(33);
    if (version == QLatin1String("1.2.0")) return 1;
    if (version == QLatin1String("2.0.0")) return 2;
    if (version == QLatin1String("2.1.0")) return 3;
    if (version == QLatin1String("3.0.0")) return 3;
    if (version == QLatin1String("4.0.0")) return 4;
    return 0;
}

void skinFieldsFromSwatches(EffectsFileData& data) {
    for (int k = 0; k < 4; ++k) {
        // Swatches 6–9 are each split into low, middle and high bytes: 0x00302010 gives 16, 32 and
        // 48.
        const uint32_t v = uint32_t(data.swatches[std::size_t(6 + k)]);
        data.skin[std::size_t(3 * k + 0)] = int(v & 0xFF);
        data.skin[std::size_t(3 * k + 1)] = int((v >> 8) & 0xFF);
        data.skin[std::size_t(3 * k + 2)] = int((v >> 16) & 0xFF);
    }
}

EffectsLoadResult applyEffectsLines(const QStringList& lines, EffectsFileData& data) {
    // n is the 1-based file line; beyond the file it yields nothing, so that setting keeps its
    // value.
    const auto line = [&](int n) -> std::optional<QString> {
        if (n < 1 || n > lines.size()) return std::nullopt;
        return lines.at(n - 1);
    };
    raster::EffectSettings& e = data.effects;
    EffectsLoadResult result;
    e.autolevelOut = 1;
    result.version = effectsFileVersion(line(1).value_or(QString()));
    const bool before3 = result.version < 3;

    for (int n = 1; n <= 15; ++n) {
        auto v = wholeNumber(line(n + 1));
        if (!v) continue;
        // For files before version 3, sliders 3 and 6 above 1 are lowered by one before clamping.
        if (before3 && (n == 3 || n == 6) && *v > 1) *v -= 1;
        e.slider(n) = raster::clampSlider(n, *v);
    }
    if (before3) {
        e.edgeDepth = 10;
        e.shadowDensity = 10;
    }
    readCheck(line(17), e.adjustRed);
    readCheck(line(18), e.adjustGreen);
    readCheck(line(19), e.adjustBlue);
    for (int i = 0; i <= 18; ++i) readColor(line(20 + i), data.swatches[std::size_t(i)]);
    for (int i = 0; i < 12; ++i)
        if (const auto v = wholeNumber(line(39 + i))) data.skin[std::size_t(i)] = *v;

    result.tickedStyle = texStyleOfEffectsLine(line(51).value_or(QString()));
    // Only a line that names a known style replaces the caption.
    if (result.tickedStyle) data.texStyle = QLatin1String(kTexStyleTable[std::size_t(*result.tickedStyle)].caption);

    if (const auto notes = line(55)) e.notes = notesFromLine(*notes);
    if (const auto check = line(56); check && !check->isEmpty()) readCheck(check, e.autolevelOut);
    for (int i = 0; i <= 8; ++i) readSlider19(line(57 + i), e, i);
    readCheck(line(66), e.fadeShine);
    readColor(line(67), e.glowColour);
    for (const raster::EffectSwitch& s : raster::kEffectSwitches)
        if (s.effectsLine > 0) readTruth(line(s.effectsLine), e.*s.member);
    // Button kinds outside 0–2 are ignored.
    if (const auto kind = wholeNumber(line(70)); kind && *kind >= 0 && *kind <= 2) data.buttonKind = *kind;

    // A file of 70 lines or fewer keeps the current later sliders, swatches, angle and gel
    // setting.
    result.extended = lines.size() > 70;
    if (result.extended) {
        for (int i = 9; i <= 20; ++i) readSlider19(line(62 + i), e, i);
        for (int i = 19; i <= 23; ++i) readColor(line(64 + i), data.swatches[std::size_t(i)]);
        // Read as the angle box reads it: a text that is no number gives the box's "315".
        if (const auto angle = line(88)) e.lightAngle = raster::readLightAngle(*angle).value_or(raster::kDefaultLightAngle);
        readCheck(line(89), e.renderGelText);
    }

    skinFieldsFromSwatches(data);
    // Files before version 4 get fixed shine reflection values.
    if (result.version < 4) {
        e.shineReflection = 20;
        e.shineReflectionWidth = 3;
        e.shineReflectionOffset = 3;
    }
    return result;
}

std::optional<std::array<int32_t, 6>> effectsFileKeyColors(const QStringList& lines) {
    if (lines.size() < 25) return std::nullopt;
    std::array<int32_t, 6> keys{};
    for (int i = 0; i < 6; ++i) {
        const auto v = wholeNumber(lines.at(19 + i));
        if (!v) return std::nullopt;
        keys[std::size_t(i)] = *v;
    }
    return keys;
}

std::optional<EffectsLoadResult> loadEffectsFile(const QString& path, EffectsFileData& data) {
    const auto lines = platform::readTextLines(path);
    if (!lines) return std::nullopt;
    return applyEffectsLines(*lines, data);
}

bool isEffectsSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // At most 4096 bytes of the first line are read. An unreadable file is not an effects file.
    QString first = platform::fromCp1252(file.readLine(4096));
    while (first.endsWith(QLatin1Char('\n')) || first.endsWith(QLatin1Char('\r'))) first.chop(1);
    if (first.left(9).toLower() == QLatin1String("original ")) first = first.mid(9);
    return first.startsWith(kEffectsTitle + kEffectsHeaderMark);
}

QString defaultEffectsPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/default.efx");
}

QString effectsFolderPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/Effects/");
}

QString effectsLoadCaption(const QString& efxFile) {
    const QString name = platform::fileNameOf(efxFile);
    return kEffectsTitle + QStringLiteral(" - ") +
           (name.toLower() == QLatin1String("default.efx") ? QStringLiteral("Untitled Effects Settings") : name);
}

EffectsSavePlan planEffectsSave(const EffectsFileState& state, const QString& programFolder,
                                const QString& userEffectsFolder, bool saveAsOriginal, bool saveAs) {
    EffectsSavePlan plan;
    plan.efxFile = state.efxFile;
    plan.efxDir = state.efxDir;
    // The default file is never the save target; saving it asks for a name in the user's folder.
    if (plan.efxFile == defaultEffectsPath(programFolder)) {
        plan.efxFile.clear();
        plan.efxDir = userEffectsFolder;
    }
    if (!plan.efxFile.isEmpty() && !saveAsOriginal && QFileInfo(plan.efxFile).isFile() &&
        platform::fileNameOf(plan.efxFile).size() > 3) {
        QFile file(plan.efxFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QString first = platform::fromCp1252(file.readLine(4096));
            // A file marked "original" in its first line is kept: clearing the target makes the
            // save ask for a new name.
            if (first.left(8).toLower() == QLatin1String("original")) plan.efxFile.clear();
        }
    }
    plan.askForName = saveAs || plan.efxFile.isEmpty();
    plan.suggestedName = platform::fileNameOf(plan.efxFile);
    return plan;
}

void cancelEffectsSave(EffectsFileState& state, const EffectsSavePlan& plan, const QString& programFolder) {
    // With no target, the state goes back to the default path.
    state.efxFile = plan.efxFile.isEmpty() ? defaultEffectsPath(programFolder) : plan.efxFile;
    state.efxDir = plan.efxDir;
}

platform::WriteResult commitEffectsSave(EffectsFileState& state, const QString& path, bool chosenInDialog,
                                        const EffectsFileData& data, bool saveAsOriginal) {
    platform::WriteResult result = writeEffectsFile(path, data, saveAsOriginal);
    // On a failed write the state is left unchanged.
    if (!result) return result;
    state.efxFile = path;
    if (chosenInDialog) {
        const QString name = platform::fileNameOf(path);
        // The folder keeps its trailing separator: "/a/b/x.efx" gives "/a/b/".
        state.efxDir = path.left(path.size() - name.size());
        state.caption = kEffectsTitle + QStringLiteral(" - ") + name;
    }
    return result;
}

void addRecentEffectsFile(QStringList& recent, const QString& efxFile, const QString& programFolder) {
    // The default file and files already listed are not added. The list is cut to four entries
    // before the new one goes first, so it holds at most five.
    if (efxFile == defaultEffectsPath(programFolder) || recent.contains(efxFile)) return;
    while (recent.size() > 4) recent.removeAt(4);
    recent.prepend(efxFile);
}

}  // namespace textures

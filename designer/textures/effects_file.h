#pragma once
// The effects settings file (.efx): 89 lines of Windows-1252 text with CR LF, then one empty
// line. Reading applies each line on its own, so a missing or damaged line leaves its value.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "designer/raster/effect_settings.h"
#include "platform/safe_file.h"

namespace textures {

// The colour a swatch holds until an effects file is loaded (system colour 8000000C).
inline constexpr int32_t kWorkspaceSystemColor = int32_t(0x8000000Cu - 0x100000000ull);

// Skin colour fields, in file order.
enum SkinField {
    BseRed, BseGrn, BseBlu, BtnRed, BtnGrn, BtnBlu, DgiRed, DgiGrn, DgiBlu, TxtRed, TxtGrn, TxtBlu,
};

// Everything an effects file stores.
struct EffectsFileData {
    raster::EffectSettings effects;
    std::array<int32_t, 24> swatches = filledSwatches();  // lblColor(0) to lblColor(23)
    std::array<int, 12> skin{};                           // indexed by SkinField
    QString texStyle = QStringLiteral("Speckle");         // caption of the ticked style (DoTexStyle)
    int buttonKind = 0;                                   // UseBtnType: 0 skin, 1 dome, 2 gel

    bool operator==(const EffectsFileData&) const = default;

private:
    static std::array<int32_t, 24> filledSwatches() {
        std::array<int32_t, 24> a{};
        a.fill(kWorkspaceSystemColor);
        return a;
    }
};

// The program title and the header text after it.
inline const QString kEffectsTitle = QStringLiteral("Tintforge");
inline const QString kEffectsHeaderMark = QStringLiteral(" Effects Setting File - ");
inline const QString kEffectsVersion = QStringLiteral("4.0.0");

// The 90 lines of a file (the last one empty).
QStringList effectsFileLines(const EffectsFileData& data, bool saveAsOriginal);
QByteArray effectsFileBytes(const EffectsFileData& data, bool saveAsOriginal);
// Writes the file through the safe replace; a failure leaves the old file.
platform::WriteResult writeEffectsFile(const QString& path, const EffectsFileData& data, bool saveAsOriginal);

// The version a header line gives: 1 to 4, or 0 for anything else.
int effectsFileVersion(const QString& firstLine);

struct EffectsLoadResult {
    int version = 0;
    std::optional<int> tickedStyle;  // the style to tick; none when the line names no style
    bool extended = false;           // the file goes on after line 70
};

// Applies a file's lines to data: "Autolevel Out" checked first, then every line that can be
// converted, the version rules, the skin fields from swatches 6 to 9, and the Surface Shine
// reset for files before version 4. Sliders are brought into range; a button kind outside
// 0 to 2 is not taken.
EffectsLoadResult applyEffectsLines(const QStringList& lines, EffectsFileData& data);
// Reads a file into data; empty (data untouched) when the file cannot be read.
std::optional<EffectsLoadResult> loadEffectsFile(const QString& path, EffectsFileData& data);

// The six key colours an effects file holds on lines 20 to 25 (Form Area to Glow-Text): empty
// when the file has fewer than 25 lines or one of those lines is not a number.
std::optional<std::array<int32_t, 6>> effectsFileKeyColors(const QStringList& lines);

// The skin colour fields a swatch gives: red, green and blue of its low 24 bits.
void skinFieldsFromSwatches(EffectsFileData& data);

// True when the file's first line is an effects header: an optional "Original " (any case),
// then "Tintforge Effects Setting File - ".
bool isEffectsSettingsFile(const QString& path);

// Notes between the panel ("\n" line breaks) and line 55 ("¶" for each line break).
QString notesToLine(const QString& notes);
QString notesFromLine(const QString& line);

// --- Saving and the current effects file ---

// The current effects file, its dialog folder and the main window's caption.
struct EffectsFileState {
    QString efxFile;
    QString efxDir;
    QString caption;
};

QString defaultEffectsPath(const QString& programFolder);  // programFolder/default.efx
QString effectsFolderPath(const QString& programFolder);   // programFolder/Effects/
// "Tintforge - " & the file name, or "Untitled Effects Settings" for default.efx.
QString effectsLoadCaption(const QString& efxFile);

// What a save must do before it writes: default.efx and "Original" files (unless
// saveAsOriginal) are never overwritten, so they ask for a new name.
struct EffectsSavePlan {
    QString efxFile;        // the file a plain save writes; empty when a name is needed
    QString efxDir;         // the save dialog's start folder
    bool askForName = false;
    QString suggestedName;  // the dialog's file name
};
// userEffectsFolder: where the user's effects files go (ending in '/'), the dialog's start
// folder when default.efx is current.
EffectsSavePlan planEffectsSave(const EffectsFileState& state, const QString& programFolder,
                                const QString& userEffectsFolder, bool saveAsOriginal, bool saveAs);

// The save dialog was cancelled: the state takes the plan's folder, and default.efx when the
// plan had emptied the file name. Nothing is written.
void cancelEffectsSave(EffectsFileState& state, const EffectsSavePlan& plan, const QString& programFolder);

// Writes the file. Only when the write succeeds does the state name it (and, for a name
// chosen in the dialog, its folder and the caption); a failed write changes nothing.
platform::WriteResult commitEffectsSave(EffectsFileState& state, const QString& path, bool chosenInDialog,
                                        const EffectsFileData& data, bool saveAsOriginal);

// The recent effects files, newest first, at most five: default.efx and files already listed
// are not added.
void addRecentEffectsFile(QStringList& recent, const QString& efxFile, const QString& programFolder);

}  // namespace textures

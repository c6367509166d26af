#pragma once
// The menu export: a rendered skin becomes a menu folder with its background, three images per
// button, the menu definition file and the player kit, and the menu editor is started on it.
// The driver knows no widgets: it reaches the document, its renders and undo, the dialog, the
// files and the launcher through an ExportHost.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/launcher.h"
#include "platform/safe_file.h"
#include "platform/ui.h"

namespace imageout {

inline constexpr int kExportStepCount = 12;
// The step boxes Check1(0) to Check1(11).
enum ExportStepIndex {
    kSmoothUp = 0, kSaveBackground, kSaveUp, kRenderActive, kSmoothActive, kSaveActive,
    kRenderDown, kSmoothDown, kSaveDown, kWriteMenuFile, kCopyPlayerFiles, kOpenEditor,
};

struct ExportStep {
    bool checked = true;
    bool enabled = true;
    bool runs() const { return checked && enabled; }
};
using ExportSteps = std::array<ExportStep, kExportStepCount>;

// The editor program of the kit, started on the new menu.
inline const QString kEditorProgram = QStringLiteral("Menuloom");
// The kit's files, in the order they are copied; "runtime" is the folder of the Qt runtime the
// two programs load, copied with its sub-folders.
QStringList playerFiles();

struct MenuExportOptions {
    QString nameText;     // Text1, the menu file name
    QString folderText;   // Text2, the export folder
    QString caption;      // Text4
    QString defaultText;  // Text3
    int red = 0, green = 0, blue = 0;  // HScroll1(0..2)
    bool transparency = false;         // Check2
    ExportSteps steps;
    QStringList playerFiles;  // List1: the kit files present when the dialog opened
    QString kitFolder;        // the designer's "brisvan" folder
};

// One template object as the export reads it.
struct ExportObject {
    int fillSlot = 0;  // 2 a button, 3 a display
    bool visible = true;
    QRect rect;
    QString caption;
};

class ExportHost {
public:
    virtual ~ExportHost() = default;

    // The active document.
    virtual std::vector<ExportObject> objects() const = 0;
    virtual QImage outputLayer() const = 0;
    // PrintScreen(1): the drawn template flattened into the Template layer, which is returned.
    virtual QImage templateSnapshot() = 0;
    // The transparency key, swatch 11, in the form the snapshot holds its pixels.
    virtual QRgb transparencyKey() const = 0;
    virtual void selectOutputTab() = 0;
    // mnuAccents_Click(0) and mnuButtons_Click(1 active, 2 down). True when the render pushed the
    // Output layer onto the image undo stack, which the export takes back with undo().
    virtual bool smoothCorners() = 0;
    virtual bool renderButtons(int state) = 0;
    virtual void undo() = 0;  // mnuEditUndo_Click
    // The document's layers, tab and undo stacks, kept before the export changes them and put
    // back when it fails.
    virtual void keepDocument() = 0;
    virtual void restoreDocument() = 0;
    virtual bool killIt() const = 0;
    virtual void clearKillIt() = 0;

    // The dialog.
    virtual void showNames(const QString& name, const QString& folder) = 0;  // Text1, Text2
    virtual void disableCommands() = 0;
    // Highlights step box k, or the transparency box for k = -1.
    virtual void highlightStep(int k, bool on) = 0;
    virtual void pumpEvents() = 0;
    virtual platform::MsgResult message(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon) = 0;

    // Files and programs; the defaults act on the disk and through the platform launcher.
    virtual bool exists(const QString& folder, const QString& name) const;
    virtual platform::WriteResult makeFolder(const QString& path);
    virtual platform::WriteResult writeFile(const QString& path, const QByteArray& bytes);
    virtual platform::WriteResult copyFile(const QString& from, const QString& to);
    virtual bool sameContents(const QString& a, const QString& b) const;
    virtual platform::LaunchResult launch(const platform::LaunchRequest& request);
};

enum class ExportEnd {
    StayOpen,  // a missing entry or Cancel: nothing was written, the dialog stays
    Finished,  // the final message was shown
    Stopped,   // a render was stopped
    Failed,    // a file or folder could not be written: reported, the document put back
};

// The Begin button.
ExportEnd runMenuExport(const MenuExportOptions& options, ExportHost& host);

// What stands before the first '.'.
QString cutMenuName(const QString& nameText);
// Why a menu name cannot name a file in a folder; empty when it can.
QString menuNameProblem(const QString& name);
// The folder with '\' turned into '/', absolute, ending in '/': "~" stands for the home folder,
// and a relative folder lies under it.
QString normaliseExportFolder(const QString& folderText, const QString& homeFolder);
// "btn" and the smallest two-digit set number whose first up image is not in the folder.
template <class Exists>
QString buttonFilePrefix(Exists exists) {
    for (int k = 0; k < 100; ++k) {
        const QString prefix = QStringLiteral("btn%1").arg(k, 2, 10, QLatin1Char('0'));
        if (!exists(prefix + QStringLiteral("01u.bmp"))) return prefix;
    }
    return QStringLiteral("btn100");
}
// The visible display object (fill slot 3) of the largest area above 0, the first of equals.
std::optional<QRect> findDisplayArea(const std::vector<ExportObject>& objects);
// The visible button objects (fill slot 2) in object order.
std::vector<ExportObject> buttonObjects(const std::vector<ExportObject>& objects);
// The output with every pixel whose template pixel equals key turned pure green.
QImage markTransparency(const QImage& output, const QImage& templ, QRgb key);
// The rectangle of the picture, black where it lies outside.
QImage cropPicture(const QImage& picture, const QRect& rect);
// A picture as a Windows bitmap file; empty for an empty picture.
QByteArray bitmapBytes(const QImage& picture);

}  // namespace imageout

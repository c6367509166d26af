#pragma once
// The rules the button and menu properties dialogs keep, apart from their windows: how their
// boxes read, what their OK does and what they show for stored values.
#include <QString>
#include <QStringList>
#include <optional>

#include "menufile/button_command.h"
#include "menufile/menu_model.h"
#include "menu_document.h"
#include "transfer_records.h"

namespace menuloom {

// Accessory and default text keep this many characters.
inline constexpr int kMaxDialogText = 2048;
// Positions and the animation rate take 0 to this.
inline constexpr int kMaxPosition = 9999;
inline constexpr int kMaxAniRate = 9999;

// The questions and notices a dialog shows while it checks its entries.
class DialogPrompts {
public:
    virtual ~DialogPrompts() = default;
    // Yes and No with the exclamation icon; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    virtual void tell(const Notice& notice) = 0;
};

// The number a box holds: blanks around it allowed, nothing else; empty, "-" and text are none.
std::optional<double> numberIn(const QString& text);
// A position box: a number of 0 to 9999, halves to the even neighbour.
std::optional<int> positionIn(const QString& text);
// The rate box: the largest whole number not above its number, 0 to 9999.
std::optional<int> aniRateIn(const QString& text);

// A picture name typed into a dialog names a file of the editor folder itself: no folder part.
bool isBareName(const QString& name);
// An image name field being left: empty passes; otherwise a bare name of a file the folder holds.
bool pictureNameAccepted(const QString& editorFolder, const QString& name);
// The refusal of a picture name, naming it.
QString cannotFindFileMessage(const QString& name);

// The active ('a') or down ('d') name from an up name: its last five characters become
// "a.bmp" or "d.bmp". An up name shorter than five characters derives nothing (empty).
QString derivedImageName(const QString& upName, QChar state);
QString missingDerivedMessage(QChar state, const QString& name);

// The entries of the two drop-down lists, index = stored value.
QStringList animationNames();
QStringList shortcutNames();
// A stored value the list cannot show selects its first entry.
int shownAnimation(const QString& stored);
int shownShortcut(int stored);

// What the button dialog's boxes hold.
struct ButtonEntries {
    QString upImage, activeImage, downImage, accImage;  // Combo1(0..3)
    QString command, arguments;                         // Text2(0), Text2(1)
    QString accText;                                    // Text3
    menufile::ExecutionFlags flags;                     // Check1(0..3)
    QString leftText, topText;                          // Text1(0), Text1(1)
    bool isDefault = false;                             // Check2
    int animation = 0;                                  // Combo2
    int shortcut = 0;                                   // Combo3
};

// OK of the button dialog runs the check its picture boxes run when left: the first box (0 up,
// 1 active, 2 down, 3 accessory) whose name the folder does not hold, or -1. A box still holding
// its value at opening passes: OK leaves that picture as it was.
int missingPictureBox(const ButtonEntries& e, const ButtonTransfer& opening, const QString& editorFolder);

// The boxes at opening; a '%' command is shown expanded from the editor folder.
ButtonEntries buttonEntriesFrom(const ButtonTransfer& t, const QString& editorFolder, const QString& root);

// OK of the button dialog: the text limit, the "%CD%" rule, a shortcut already in use (the other
// buttons' shortcuts in decimal) and picture names with a folder part. The entries are corrected
// as the questions and rules say; false leaves the dialog open.
bool buttonOk(ButtonEntries& e, const QStringList& usedShortcuts, const ButtonTransfer& opening,
              DialogPrompts& prompts);
// The entries into the record; TabIndex stays.
void writeButtonEntries(const ButtonEntries& e, ButtonTransfer& t);

// The menu dialog's screen positions, index = DisplayPos.
QStringList screenPositionNames();
int shownScreenPosition(int stored);
// The transparency swatch: the pure standard colour, or the workspace colour for none.
menufile::ColorValue transparencySwatch(int transColor, menufile::ColorValue workspace);

struct MenuEntries {
    QString caption;    // Text1
    bool captionAni = false;  // Check1
    QString backImage;  // Combo1(0)
    QString defText;    // Text2
    int transColor = -1;
    int displayPos = 0;  // Option1
    QString rateText;    // Text7
};

MenuEntries menuEntriesFrom(const MenuTransfer& t);
// The background box, when left and on OK: a bare name of a file the folder holds; empty fails.
bool backgroundAccepted(const QString& editorFolder, const QString& name);
// The rate box being left: a rate out of reach becomes "100"; true when it changed.
bool fixRateText(QString& rateText);
// OK of the menu dialog: the text limit, a background name with a folder part, the rate; false
// leaves the dialog open.
bool menuOk(MenuEntries& e, const MenuTransfer& opening, DialogPrompts& prompts);
void writeMenuEntries(const MenuEntries& e, MenuTransfer& t);

}  // namespace menuloom

#pragma once
// What the editor's property dialogs share: the prompts through the Ui service, their place on
// the screen, the picture lists of the editor folder and the text boxes' line breaks.
#include <QString>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <qnamespace.h>

#include "menu_editor/document/dialog_rules.h"
#include "menu_editor/document/transparency_rows.h"

class QComboBox;
class QLayout;
class QWidget;

namespace menuloom {

class UiPrompts final : public DialogPrompts {
public:
    explicit UiPrompts(QWidget* parent) : parent_(parent) {}
    bool askYesNo(const QString& text) override;
    void tell(const Notice& notice) override;

private:
    QWidget* parent_;
};

// The dialog's layout: its contents above a row of buttons, those of `left` at the left and OK
// and Cancel at the right; the dialog keeps the size of its contents.
void layoutDialog(QWidget* dialog, QLayout* contents, std::initializer_list<QWidget*> left, QWidget* ok,
                  QWidget* cancel);

// Left = (screen width - width) / divisor, top = (screen height - height) / 6.
void placeDialog(QWidget* dialog, double leftDivisor);

// The files of the folder matching the patterns, sorted by name without regard to case.
QStringList filesIn(const QString& folder, const QStringList& patterns);

// Fills an editable box's list and keeps its text.
void refillKeepingText(QComboBox* box, const QStringList& entries);

// The user moved on to another control (not a popup, another window or the program itself).
bool userMovedFocus(Qt::FocusReason reason);

// Hover help of a dialog: a control tagged with a help index asks for its text with the
// tooltip's anchor, the lower-left corner of the control, or the left edge of `left` under the
// bottom of `below` where a label stands for the box it names, and with the control itself, which
// the tooltip belongs to; an untagged control, the dialog's background, its frames, its losing
// the focus and its closing ask for -1.
using HoverHelp = std::function<void(int index, std::optional<QPoint> anchor, QWidget* control)>;
void tagHelp(QWidget* control, int index, QWidget* left = nullptr, QWidget* below = nullptr);
// A control whose tooltip shows at the anchor last set.
void tagHelpWithoutAnchor(QWidget* control, int index);
void installHoverHelp(QWidget* dialog, const HoverHelp& help);

// What the property dialogs reach of the main window; an empty one does nothing.
struct DialogServices {
    std::function<void()> helpContents;  // the help file's contents
    std::function<void()> resetStatus;   // SetToolTip(-1): a window of the dialog loads
    // The transparency chooser of the menu dialog closing: AssertClrChange(27) on the active menu.
    std::function<void(const TransparencyChoice&)> transparencyClosed;
};

// Stored line breaks are CR LF; a text box holds LF.
QString boxText(const QString& stored);
QString storedText(const QString& boxText);

}  // namespace menuloom

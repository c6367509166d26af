#pragma once
// What the editor's property dialogs share: the prompts through the Ui service, their place on
// the screen, the picture lists of the editor folder and the text boxes' line breaks.
#include <QString>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <qnamespace.h>

#include "menu_editor/document/dialog_rules.h"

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

// Hover help of a dialog: a control tagged with a help index ("helpIndex") asks for its text
// with the control's lower-left corner on the screen; the dialog's background, its frames, its
// losing the focus and its closing ask for -1.
using HoverHelp = std::function<void(int index, QPoint anchor)>;
void installHoverHelp(QWidget* dialog, const HoverHelp& help);

// Stored line breaks are CR LF; a text box holds LF.
QString boxText(const QString& stored);
QString storedText(const QString& boxText);

}  // namespace menuloom

#pragma once
// The desktop's message box: an icon, the text and the buttons, sized to its text. Lines are
// broken only where the text breaks them, unless a line is wider than the screen can show.
#include <QDialog>

#include "platform/ui.h"

class QLabel;

namespace platform {

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title);
    // Shows the box modally and gives the button pressed; closing the box answers Cancel (No
    // for a Yes/No box, OK for an OK box).
    MsgResult ask();
    QLabel* textLabel() const { return text_; }

private:
    QLabel* text_ = nullptr;
    MsgResult result_ = MsgResult::Cancel;
};

}  // namespace platform

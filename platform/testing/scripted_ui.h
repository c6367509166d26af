#pragma once
// A Ui that answers from a script and records what it was asked.
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/service.h"
#include "platform/ui.h"

namespace platform::fakes {

struct UiCall {
    enum Kind { Message, OpenFile, SaveFile, Beep, Colour } kind;
    QString text;  // message text, or the dialog title
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    FileDialogRequest request;
    QColor colour;  // the colour dialog's start
};

class ScriptedUi final : public Ui {
public:
    // Answers in order; an empty script answers Cancel and an empty path.
    std::deque<MsgResult> messageAnswers;
    std::deque<QString> fileAnswers;
    std::deque<QColor> colourAnswers;  // an empty script answers Cancel
    std::vector<UiCall> calls;
    // Runs when a call arrives, before it is answered (to look at the program at that moment).
    std::function<void(const UiCall&)> onCall;

    MsgResult message(QWidget*, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& title) override;
    QString openFile(QWidget*, const FileDialogRequest& request) override;
    QString saveFile(QWidget*, const FileDialogRequest& request) override;
    QColor colour(QWidget*, const QColor& start) override;
    void beep() override;

    std::vector<UiCall> messages() const;
    // How many times it beeped.
    int beeps() const;
    // The texts of the message boxes shown, in order.
    QStringList messageTexts() const;
};

// Installs a ScriptedUi for the lifetime of the guard.
class ScopedScriptedUi {
public:
    ScriptedUi ui;

private:
    ScopedService<Ui> installed_{installUi, &ui};
};

}  // namespace platform::fakes

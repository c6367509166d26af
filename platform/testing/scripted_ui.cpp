/*
 * Implements the scripted Ui. Each call is first appended to calls and then answered from the
 * front of its own queue, with a default when that queue is empty. Message and colour calls run
 * onCall after recording and before answering, so the hook already finds the call at the end of
 * calls; the file dialogs and beep never run it. The open and save dialogs share one queue of
 * paths, so their answers are consumed in call order whichever dialog asks. The query helpers
 * filter the record by kind.
 */
#include "scripted_ui.h"

namespace platform::fakes {

MsgResult ScriptedUi::message(QWidget*, const QString& text, MsgButtons buttons, MsgIcon icon,
                              const QString& title) {
    calls.push_back({UiCall::Message, text, title, buttons, icon, {}, {}});
    if (onCall) onCall(calls.back());
    // Default: Ok for an Ok-only box and Cancel for every other set of buttons, so an unscripted
    // YesNo box answers Cancel.
    if (messageAnswers.empty()) return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    const MsgResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
}

QString ScriptedUi::openFile(QWidget*, const FileDialogRequest& request) {
    // The dialog's title goes in text, and the request is kept whole for a test to inspect.
    calls.push_back({UiCall::OpenFile, request.title, {}, MsgButtons::Ok, MsgIcon::None, request, {}});
    if (fileAnswers.empty()) return {};
    QString r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

QString ScriptedUi::saveFile(QWidget*, const FileDialogRequest& request) {
    calls.push_back({UiCall::SaveFile, request.title, {}, MsgButtons::Ok, MsgIcon::None, request, {}});
    if (fileAnswers.empty()) return {};
    QString r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

QColor ScriptedUi::colour(QWidget*, const QColor& start) {
    calls.push_back({UiCall::Colour, {}, {}, MsgButtons::Ok, MsgIcon::None, {}, start});
    if (onCall) onCall(calls.back());
    if (colourAnswers.empty()) return {};
    const QColor r = colourAnswers.front();
    colourAnswers.pop_front();
    return r;
}

void ScriptedUi::beep() { calls.push_back({UiCall::Beep, {}, {}, MsgButtons::Ok, MsgIcon::None, {}, {}}); }

std::vector<UiCall> ScriptedUi::messages() const {
    std::vector<UiCall> out;
    for (const auto& c : calls)
        if (c.kind == UiCall::Message) out.push_back(c);
    return out;
}

int ScriptedUi::beeps() const {
    int n = 0;
    // The bool comparison adds 1 for each beep and 0 for any other call.
    for (const auto& c : calls) n += c.kind == UiCall::Beep;
    return n;
}

QStringList ScriptedUi::messageTexts() const {
    QStringList texts;
    for (const auto& c : messages()) texts << c.text;
    return texts;
}

}  // namespace platform::fakes

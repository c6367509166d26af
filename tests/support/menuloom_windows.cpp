/*
 * Scripted name dialogs pop their answers from the front of their queues and note each caption.
 * DialogAnswers watches Show events across the application and answers each modal top-level dialog
 * from a zero timer. Control lookups by name fail the test when nothing matches. The fixture
 * builds EditorWindows over its scratch folders and empties them in TearDown.
 */
#include "menuloom_windows.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "menu_editor/windows/editor_toolbar.h"
#include "menu_editor/windows/frm_document.h"
#include "menu_editor/windows/frm_tool_tip.h"
#include "menu_editor/windows/menu_canvas.h"

namespace testkit {

menuloom::StartAnswer ScriptedNameDialogs::start(QWidget*, const QString&) {
    captions << QStringLiteral("start");
    // An empty queue gives a default StartAnswer, which the header calls Cancel; the caption is
    // noted even then.
    if (startAnswers.empty()) return {};
    menuloom::StartAnswer a = startAnswers.front();
    startAnswers.pop_front();
    return a;
}

QString ScriptedNameDialogs::fileName(QWidget*, const QString& caption, const QString&) {
    captions << caption;
    // The hook runs before an answer is taken, so it can still push onto nameAnswers for this very
    // call.
    if (onFileName) onFileName();
    if (nameAnswers.empty()) return {};
    QString a = nameAnswers.front();
    nameAnswers.pop_front();
    return a;
}

DialogAnswers::DialogAnswers() { qApp->installEventFilter(this); }

DialogAnswers::~DialogAnswers() { qApp->removeEventFilter(this); }

bool DialogAnswers::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    // Non-modal dialogs and dialogs embedded in another window pass untouched, and no event is
    // ever consumed.
    if (event->type() != QEvent::Show || !dialog || !dialog->isWindow() || !dialog->isModal()) return false;
    std::function<void(QDialog*)> action;
    // The action is taken when the dialog shows, so actions pair with dialogs in the order they
    // appear, not the order their event loops run.
    if (!actions.empty()) {
        action = std::move(actions.front());
        actions.pop_front();
    }
    // A QPointer, so that a dialog deleted before the timer fires reads as null and is left alone.
    const QPointer<QDialog> shown(dialog);
    // Shown from exec(): the answer comes once the dialog's own event loop runs.
    QTimer::singleShot(0, this, [this, shown, action] {
        if (!shown || !shown->isVisible()) return;
        if (!action) {
            unanswered << shown->windowTitle();
            shown->reject();
            return;
        }
        opened << shown->windowTitle();
        action(shown);
    });
    return false;
}

void DialogAnswers::clickOk(QDialog* dialog) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isDefault()) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no default button in " << dialog->windowTitle().toStdString();
}

void DialogAnswers::pressEnter(QDialog* dialog) {
    // Without a focus widget the keys go to the dialog itself, and the release goes to the same
    // widget as the press.
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    if (target) QApplication::sendEvent(target, &release);
}

namespace {

template <typename T>
T* namedChild(const QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) ADD_FAILURE() << "no control named " << name.toStdString();
    return found;
}

}  // namespace

QAction* menuItem(const QObject* window, const QString& name) { return namedChild<QAction>(window, name); }

menuloom::EditorToolbar* pictureToolbar(const QObject* window) {
    return namedChild<menuloom::EditorToolbar>(window, QStringLiteral("Picture1"));
}

menuloom::StatusLine* statusLine(const QObject* window) {
    return namedChild<menuloom::StatusLine>(window, QStringLiteral("Picture2"));
}

menuloom::MenuCanvas* menuCanvas(const QObject* menuWindow) {
    return namedChild<menuloom::MenuCanvas>(menuWindow, QStringLiteral("picBack"));
}

void MenuloomWindowsTest::TearDown() {
    // Before the windows are destroyed, up to twenty message boxes raised while they close are
    // answered No.
    ui.ui.messageAnswers.assign(20, platform::MsgResult::No);
    windows.reset();
    form = nullptr;
    EXPECT_TRUE(dialogs.unanswered.isEmpty()) << dialogs.unanswered.join(", ").toStdString();
}

void MenuloomWindowsTest::openEditor(const QString& siteAddress) {
    windows = std::make_unique<menuloom::EditorWindows>(dir.path(), config.file(QStringLiteral("Menuloom.ini")),
                                                        undo.path(), &names, siteAddress);
    form = &windows->form();
    form->resize(900, 700);
    form->show();
}

menuloom::frmDocument* MenuloomWindowsTest::open(const QString& commandLine) {
    form->start(commandLine);
    // Events are let through once, so what start queued has run before the active document is
    // read.
    QApplication::processEvents();
    return form->activeDocument();
}

}  // namespace testkit

#pragma once
// Input as a display server hands it to the program: queued, and delivered only when the program
// next lets events through, in the order it came, each event with the server's time stamp. The
// toolkit does the rest as it does for a real display: the window under the point, the widget
// the keyboard is on, double clicks from the time between two presses, shortcuts.
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <QString>
#include <Qt>
#include <memory>
#include <vector>

#include "platform/display.h"

class QWidget;

namespace testkit {

class DisplayInput {
public:
    // While it lives, it is the display the program asks for the server's clock.
    DisplayInput();
    ~DisplayInput();
    DisplayInput(const DisplayInput&) = delete;
    DisplayInput& operator=(const DisplayInput&) = delete;

    // The server's clock in milliseconds; every event queued carries it.
    unsigned long time() const { return time_; }
    void advance(unsigned long ms) { time_ += ms; }

    // The pointer at a point of a widget, found on the screen when the event is queued; the
    // window under it when the event is delivered receives it.
    void press(QWidget* on, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void release(QWidget* on, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void move(QWidget* on, QPoint at);
    // A press, and its release 20 ms later; the clock then stands at the release.
    void click(QWidget* on, QPoint at);
    // The server chose the window when the pointer input was given, and the window has since been
    // hidden (a menu loading in place): the input goes to `window` wherever it stands. Null: the
    // window under the point when the event is delivered.
    void pointerTo(QWidget* window) { pointerTo_ = window; }

    // Without a window manager the server sends the keys to the window under the pointer until a
    // window takes the keyboard itself: keys then go to `window` (its widget with the keyboard),
    // whichever window the toolkit takes for the active one. Null: the window that has it.
    void keysTo(QWidget* window) { keysTo_ = window; }
    // A key going down or up in the window that holds the keyboard when the event is delivered.
    // `flagged` is the toolkit's own repeat mark, which it sets on some repeats only.
    void keyPress(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}, bool flagged = false);
    void keyRelease(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}, bool flagged = false);
    // A key pressed and let go 60 ms later, Alt going down first and up last when it goes with it.
    void keyStroke(int key, const QString& text, Qt::KeyboardModifiers modifiers = {});
    // A key held down: its press, then `repeats` repeats 40 ms apart, each sent by the server as a
    // release and a press with one time stamp and left unmarked, then its release 40 ms later.
    void holdKey(int key, const QString& text, int repeats, Qt::KeyboardModifiers modifiers = {});

    // The server gives the keyboard to the top-level window of `window`, or to another program's
    // window (null), and reports it after the input queued before: a window manager's choice, or
    // the toolkit's own request after a click on a window (the X11 platform asks for it on every
    // press; without a window manager the report comes after the click).
    void activate(QWidget* window);
    // A window manager's request to close `window`, as Alt+F4 sends it.
    void closeRequest(QWidget* window);
    // The same request sent by the server a moment ago and still on its way to the program: it
    // arrives with the answer to the program's next question to the server (its clock, a round
    // trip), which the server sends after everything it sent before; until then the program's
    // passes over its events find nothing of it.
    void closeRequestOnItsWay(QWidget* window);
    // A window manager minimising `window` (its title bar's button, its menu): the program hears of
    // the window's new state, and the window leaves the screen with the window it is a dialog of
    // (openbox hides them together), and the keyboard leaves them. When the program shows it again,
    // the server puts both back a moment later (30 ms), unpainted: the program has to paint them
    // when it reads that.
    void minimize(QWidget* window);
    // From now on, while it lives, a window the program shows takes the keyboard only when the
    // program asks for it, as on X11 without a window manager, or with one that leaves a tool
    // window without it (openbox): activate() gives it as a window manager would. A modal window
    // and a popup take it as they show, as the toolkit's X11 platform gives it to them. (The
    // offscreen platform gives the keyboard to every window it shows.)
    void shownWindowsTakeNoKeyboard();

    // Lets every queued event through, with what they set off, until the queue is empty.
    static void deliver();
    // How many events wait in the queue.
    static int queued();

private:
    class Clock final : public platform::DisplayClock {
    public:
        explicit Clock(DisplayInput& input) : input_(input) {}
        unsigned long now() override {
            input_.arrive();
            return input_.time();
        }

    private:
        DisplayInput& input_;
    };
    // Queues what is on its way to the program.
    void arrive();
    unsigned long time_ = 1'000'000;
    Clock clock_{*this};
    platform::DisplayClock* previousClock_ = nullptr;
    class ShownWindows;
    std::unique_ptr<ShownWindows> shownWindows_;
    Qt::MouseButtons held_;
    QWidget* keysTo_ = nullptr;
    QWidget* pointerTo_ = nullptr;
    std::vector<QPointer<QWindow>> closesOnTheirWay_;
    void key(int type, int key, const QString& text, Qt::KeyboardModifiers modifiers, bool flagged);
    void mouse(QWidget* on, QPoint at, Qt::MouseButton button, int type);
};

}  // namespace testkit

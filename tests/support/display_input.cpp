#include "display_input.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <vector>

namespace testkit {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// How long the server takes to put windows back on the screen once the program shows them again.
constexpr int kShownBackAfterMs = 30;

// A window minimised by a window manager, and the window it is a dialog of, which goes with it:
// both leave the screen, and the keyboard leaves them. Once the program shows the minimised window
// again, the server puts both back a moment later, and the program is told to paint each whole.
class HiddenWithMinimised final : public QObject {
public:
    explicit HiddenWithMinimised(QWindow* minimised) : QObject(minimised) {
        windows_ = {minimised, minimised->transientParent()};
        for (const QPointer<QWindow>& window : windows_)
            if (window) expose(window, false);
        if (std::find(windows_.begin(), windows_.end(), QGuiApplication::focusWindow()) != windows_.end())
            QWindowSystemInterface::handleWindowActivated<Queued>(nullptr, Qt::ActiveWindowFocusReason);
        connect(minimised, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized || shownAgain_) return;
            shownAgain_ = true;
            dropShownAtOnce();
            QTimer::singleShot(kShownBackAfterMs, this, &HiddenWithMinimised::showBack);
        });
    }

private:
    void showBack() {
        for (const QPointer<QWindow>& window : windows_)
            if (window && window->isVisible()) expose(window, true);
        deleteLater();
    }
    // The offscreen platform shows a window at once when the program restores it: the server has
    // not, yet.
    void dropShownAtOnce() {
        using Event = QWindowSystemInterfacePrivate::WindowSystemEvent;
        auto& queue = QWindowSystemInterfacePrivate::windowSystemEventQueue;
        std::vector<Event*> kept;
        while (Event* event = queue.takeFirstOrReturnNull()) {
            if (event->type == QWindowSystemInterfacePrivate::Expose && shownHere(*event)) delete event;
            else kept.push_back(event);
        }
        for (Event* event : kept) queue.append(event);
    }
    // An exposure that shows one of the windows.
    bool shownHere(const QWindowSystemInterfacePrivate::WindowSystemEvent& event) const {
        const auto& expose = static_cast<const QWindowSystemInterfacePrivate::ExposeEvent&>(event);
        return expose.isExposed && std::find(windows_.begin(), windows_.end(), expose.window) != windows_.end();
    }
    // Queues the server's word that the window is on the screen (with its whole area to paint) or
    // has left it. (The offscreen platform holds every visible window on the screen.)
    static void expose(QWindow* window, bool shown) {
        auto* event = new QWindowSystemInterfacePrivate::ExposeEvent(
            window, shown ? QRegion(QRect(QPoint(), window->size())) : QRegion());
        event->isExposed = shown;
        QWindowSystemInterfacePrivate::windowSystemEventQueue.append(event);
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
    }
    std::vector<QPointer<QWindow>> windows_;
    bool shownAgain_ = false;
};

}  // namespace

// Drops the activation the offscreen platform reports for each window it shows, other than a
// modal window's or a popup's; the program's own requests and activate() go through.
class DisplayInput::ShownWindows final : public QObject, public QWindowSystemEventHandler {
public:
    ShownWindows() {
        QCoreApplication::instance()->installEventFilter(this);
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~ShownWindows() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

    // The platform reports the activation right after the window's show event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->modality() == Qt::NonModal && window->type() != Qt::Popup && window->type() != Qt::ToolTip)
            shown_.emplace_back(window);
        return false;
    }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
        if (event->type == QWindowSystemInterfacePrivate::ActivatedWindow) {
            std::erase_if(shown_, [](const QPointer<QWindow>& w) { return w.isNull(); });
            QWindow* activated = static_cast<QWindowSystemInterfacePrivate::ActivatedWindowEvent*>(event)->activated;
            const auto it = std::find(shown_.begin(), shown_.end(), activated);
            if (activated && it != shown_.end()) {
                shown_.erase(it);
                return true;
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    std::vector<QPointer<QWindow>> shown_;  // windows shown whose activation has not come yet
};

DisplayInput::DisplayInput() : previousClock_(platform::installDisplayClock(&clock_)) {}

DisplayInput::~DisplayInput() { platform::installDisplayClock(previousClock_); }

void DisplayInput::shownWindowsTakeNoKeyboard() {
    if (!shownWindows_) shownWindows_ = std::make_unique<ShownWindows>();
}

void DisplayInput::mouse(QWidget* on, QPoint at, Qt::MouseButton button, int type) {
    const auto kind = static_cast<QEvent::Type>(type);
    if (kind == QEvent::MouseButtonPress) held_ |= button;
    if (kind == QEvent::MouseButtonRelease) held_ &= ~Qt::MouseButtons(button);
    // No window named: the toolkit finds the window under the point when it delivers the event,
    // as the server does when the button goes down, and keeps it until the last button goes up.
    const QPointF global(on->mapToGlobal(at));
    QWindow* window = pointerTo_ ? pointerTo_->window()->windowHandle() : nullptr;
    const QPointF local = window ? QPointF(window->mapFromGlobal(global.toPoint())) : global;
    QWindowSystemInterface::handleMouseEvent<Queued>(window, time_, local, global, held_,
                                                     kind == QEvent::MouseMove ? Qt::NoButton : button, kind);
}

void DisplayInput::press(QWidget* on, QPoint at, Qt::MouseButton button) { mouse(on, at, button, QEvent::MouseButtonPress); }

void DisplayInput::release(QWidget* on, QPoint at, Qt::MouseButton button) {
    mouse(on, at, button, QEvent::MouseButtonRelease);
}

void DisplayInput::move(QWidget* on, QPoint at) { mouse(on, at, Qt::NoButton, QEvent::MouseMove); }

void DisplayInput::click(QWidget* on, QPoint at) {
    press(on, at);
    advance(20);
    release(on, at);
}

void DisplayInput::key(int type, int key, const QString& text, Qt::KeyboardModifiers modifiers, bool flagged) {
    QWindow* window = keysTo_ ? keysTo_->window()->windowHandle() : nullptr;
    QWindowSystemInterface::handleKeyEvent<Queued>(window, time_, static_cast<QEvent::Type>(type), key, modifiers, text,
                                                   flagged);
}

void DisplayInput::keyPress(int key, const QString& text, Qt::KeyboardModifiers modifiers, bool flagged) {
    this->key(QEvent::KeyPress, key, text, modifiers, flagged);
}

void DisplayInput::keyRelease(int key, const QString& text, Qt::KeyboardModifiers modifiers, bool flagged) {
    this->key(QEvent::KeyRelease, key, text, modifiers, flagged);
}

void DisplayInput::keyStroke(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers & Qt::AltModifier;
    if (alt) keyPress(Qt::Key_Alt);
    keyPress(key, text, modifiers);
    advance(60);
    keyRelease(key, text, modifiers);
    if (alt) keyRelease(Qt::Key_Alt, {}, Qt::AltModifier);
}

void DisplayInput::holdKey(int key, const QString& text, int repeats, Qt::KeyboardModifiers modifiers) {
    keyPress(key, text, modifiers);
    for (int i = 0; i < repeats; ++i) {
        advance(i == 0 ? 500 : 40);
        keyRelease(key, text, modifiers);
        keyPress(key, text, modifiers);
    }
    advance(40);
    keyRelease(key, text, modifiers);
}

void DisplayInput::activate(QWidget* window) {
    QWindowSystemInterface::handleWindowActivated<Queued>(window ? window->window()->windowHandle() : nullptr,
                                                          Qt::ActiveWindowFocusReason);
}

void DisplayInput::closeRequest(QWidget* window) {
    QWindowSystemInterface::handleCloseEvent<Queued>(window->window()->windowHandle());
}

void DisplayInput::closeRequestOnItsWay(QWidget* window) { closesOnTheirWay_.emplace_back(window->window()->windowHandle()); }

void DisplayInput::arrive() {
    for (const QPointer<QWindow>& window : std::exchange(closesOnTheirWay_, {}))
        if (window) QWindowSystemInterface::handleCloseEvent<Queued>(window);
}

void DisplayInput::minimize(QWidget* window) {
    QWindow* minimised = window->window()->windowHandle();
    QWindowSystemInterface::handleWindowStateChanged<Queued>(minimised, Qt::WindowMinimized);
    new HiddenWithMinimised(minimised);
}

void DisplayInput::deliver() {
    while (QWindowSystemInterface::windowSystemEventsQueued() > 0) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

int DisplayInput::queued() { return QWindowSystemInterface::windowSystemEventsQueued(); }

}  // namespace testkit

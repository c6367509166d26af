#include "display_input.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace testkit {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

}  // namespace

DisplayInput::DisplayInput() : previousClock_(platform::installDisplayClock(&clock_)) {}

DisplayInput::~DisplayInput() { platform::installDisplayClock(previousClock_); }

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

void DisplayInput::deliver() {
    while (QWindowSystemInterface::windowSystemEventsQueued() > 0) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

int DisplayInput::queued() { return QWindowSystemInterface::windowSystemEventsQueued(); }

}  // namespace testkit

/*
 * Writes a mark line once, at the first window that is actually exposed, and only when the
 * kStartupMarkVariable environment variable is set. It does this through an event filter on the
 * application object.
 */
#include "startup_mark.h"

#include <QEvent>
#include <QObject>
#include <QWindow>
#include <cstdio>

namespace platform {
namespace {

void writeToStandardError(const QByteArray& line) {
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    // Flushed so the mark appears at once, not when the buffer fills.
    std::fflush(stderr);
}

// Writes the line at the first expose of a window that is then exposed, and removes itself.
class FirstExposeWatch final : public QObject {
public:
    FirstExposeWatch(QObject* application, void (*write)(const QByteArray&)) : QObject(application), write_(write) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !done_) {
            auto* window = qobject_cast<QWindow*>(watched);
            // Expose events also come when a window stops being exposed; isExposed keeps those
            // out.
            if (window && window->isExposed()) {
                done_ = true;
                write_(QByteArray(kStartupMarkLine) + '\n');
                parent()->removeEventFilter(this);
                // deleteLater rather than delete, since the object is still inside its own
                // eventFilter call.
                deleteLater();
            }
        }
        // Always false, so every event continues to its target.
        return false;
    }

private:
    void (*write_)(const QByteArray&);
    bool done_ = false;
};

}  // namespace

void markFirstWindowShown(QObject* application, void (*write)(const QByteArray&)) {
    if (!application || qEnvironmentVariableIsEmpty(kStartupMarkVariable)) return;
    // Parented to the application, which frees it if no window is ever exposed.
    application->installEventFilter(new FirstExposeWatch(application, write ? write : writeToStandardError));
}

}  // namespace platform

// The sound service over the PulseAudio server, built as a module of its own that the programs
// load on their first sound, so that the audio libraries are not mapped before their first window.
#include "sound.h"

#include "pulse_output.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

using namespace std::chrono_literals;

class PulseSound final : public Sound {
public:
    PulseSound() : output_(QCoreApplication::applicationName()) {}

    void play(const QString& path, SoundMode mode) override {
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isFile()) return;
        const auto asked = SoundClock::now();
        const bool held = mode == SoundMode::Sync;
        const std::shared_ptr<SoundPlay> played = output_.play(file.absoluteFilePath(), held);
        if (held) waitForTheEnd(*played, asked);
    }

private:
    // Until the server has played the sound, or its length and a moment have passed, the caller's
    // events but the user's input run. The application's quit ends no wait: a sound asked for as
    // the program ends is heard to its end.
    static void waitForTheEnd(SoundPlay& played, SoundClock::time_point asked) {
        QAbstractEventDispatcher* events = QThread::currentThread()->eventDispatcher();
        QTimer deadline;
        deadline.setSingleShot(true);
        if (events) played.setWake([events] { events->wakeUp(); });
        for (;;) {
            const auto until = asked + kWaitBeyondASound + played.length().value_or(0us);
            const auto now = SoundClock::now();
            if (played.over() || now >= until) break;
            if (!events) {
                played.waitForChange(until);
                continue;
            }
            // In steps of at most a minute, which no timer's milliseconds overflow.
            const auto step = std::min<SoundClock::duration>(until - now, 1min);
            deadline.start(int(std::chrono::ceil<std::chrono::milliseconds>(step).count()));
            events->processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        }
        played.setWake(nullptr);
        played.abandon();
    }

    PulseOutput output_;
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::Sound* platform_sound_create() { return new platform::PulseSound; }

#include "sound.h"

#include "events.h"
#include "modules.h"
#include "program_file.h"
#include "service.h"

#include <QFileInfo>

namespace platform {
namespace {

using CreateSound = Sound* (*)();

// Loads the module on the first sound and plays through it; silent when it is missing.
class DesktopSound final : public Sound {
public:
    void play(const QString& path, SoundMode mode) override {
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        if (!tried_) {
            tried_ = true;
            // A window just shown paints before the back end is loaded; input still waits.
            pumpEventsExceptInput();
            loaded_ = loadSoundModule(
                findModule(QFileInfo(runningProgramFile()).path(), QString::fromLatin1(kSoundModuleName)));
        }
        if (!loaded_) return;
        if (mode == SoundMode::Async) {
            loaded_->play(path, mode);
            return;
        }
        // Until it ends the sound holds the program in a loop of its own, with the user's input
        // waiting: a pass, and the event loop woken for that input afterwards.
        const EventPass pass;
        loaded_->play(path, mode);
        wakeForWaitingInput();
    }

private:
    bool tried_ = false;
    std::unique_ptr<Sound> loaded_;
};

ServiceSlot<Sound, DesktopSound>& slot() {
    static ServiceSlot<Sound, DesktopSound> current;
    return current;
}

}  // namespace

Sound& sound() { return slot().get(); }

std::unique_ptr<Sound> newDesktopSound() { return std::make_unique<DesktopSound>(); }

Sound* installSound(Sound* s) { return slot().install(s); }

std::unique_ptr<Sound> loadSoundModule(const QString& file) {
    const auto create = reinterpret_cast<CreateSound>(moduleEntry(file, "platform_sound_create"));
    if (!create) return nullptr;
    return std::unique_ptr<Sound>(create());
}

}  // namespace platform

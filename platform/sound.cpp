#include "sound.h"

#include "folders.h"
#include "service.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>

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
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            loaded_ = loadSoundModule(findSoundModule(QCoreApplication::applicationDirPath()));
        }
        if (loaded_) loaded_->play(path, mode);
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

Sound* installSound(Sound* s) { return slot().install(s); }

QString findSoundModule(const QString& programFolder) {
    const QString name = QString::fromLatin1(kSoundModuleName);
    for (const QString& folder : {joinPath(programFolder, QStringLiteral("runtime/lib")), programFolder}) {
        const QString file = joinPath(folder, name);
        if (QFileInfo(file).isFile()) return file;
    }
    return {};
}

std::unique_ptr<Sound> loadSoundModule(const QString& file) {
    if (file.isEmpty()) return nullptr;
    // The module stays loaded: the service it made lives until the program ends.
    QLibrary module(file);
    const auto create = reinterpret_cast<CreateSound>(module.resolve("platform_sound_create"));
    if (!create) return nullptr;
    return std::unique_ptr<Sound>(create());
}

}  // namespace platform

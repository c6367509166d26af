// Plays the wave file named by its first argument through the sound service, once to its end
// and once in the background, and ends: what it prints is what the programs print. With a
// second argument the service is the one of that module file (exit code 3 when it does not
// load); without, the desktop service, which looks for the module beside this program.
#include <QGuiApplication>

#include "platform/sound.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString wave = app.arguments().value(1);
    std::unique_ptr<platform::Sound> loaded;
    if (app.arguments().size() > 2) {
        loaded = platform::loadSoundModule(app.arguments().value(2));
        if (!loaded) return 3;
        platform::installSound(loaded.get());
    }
    platform::sound().play(wave, platform::SoundMode::Sync);
    platform::sound().play(wave, platform::SoundMode::Async);
    platform::installSound(nullptr);
    return 0;
}

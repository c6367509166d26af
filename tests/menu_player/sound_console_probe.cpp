// Plays the wave file named by its argument through the desktop sound service, once to its end
// and once in the background, and ends: what it prints is what the programs print.
#include <QGuiApplication>

#include "platform/sound.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString wave = app.arguments().value(1);
    platform::sound().play(wave, platform::SoundMode::Sync);
    platform::sound().play(wave, platform::SoundMode::Async);
    return 0;
}

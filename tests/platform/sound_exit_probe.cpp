// Plays through the desktop's sound service, which loads the module beside this program, as the
// player does before it ends: a pointer swept over a menu's buttons (their sounds one after
// another in the background, a few milliseconds apart), then one of the player's ends. Its exit
// is what it tells: a sound that brings the program down shows as a signal.
//
// Arguments: the folder of the sounds ("hover*.wav", "long.wav", "exit.wav"), the end, and a seed.
// The ends:
//   exit     the end is asked for, then the exit sound is played to its end: the player's exit
//            button or its last window closed
//   long     a long sound in the background first, then as "exit"
//   at-once  the program ends in the middle of the hover sounds
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <random>

#include "platform/sound.h"

namespace {

void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir folder(app.arguments().value(1));
    const QString end = app.arguments().value(2);
    std::mt19937 random(app.arguments().value(3).toUInt());
    QTimer::singleShot(0, &app, [&] {
        const QStringList hovers = folder.entryList({QStringLiteral("hover*.wav")}, QDir::Files, QDir::Name);
        std::uniform_int_distribution<int> gap(0, 6);
        for (int sweep = 0; sweep < 2; ++sweep) {
            for (const QString& h : hovers) {
                platform::sound().play(folder.filePath(h), platform::SoundMode::Async);
                runEventLoop(gap(random));
            }
        }
        if (end == QLatin1String("at-once")) {
            app.quit();
            return;
        }
        if (end == QLatin1String("long")) platform::sound().play(folder.filePath("long.wav"), platform::SoundMode::Async);
        // As the player ends: its end is queued, and its exit sound is played to its end before.
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
        platform::sound().play(folder.filePath("exit.wav"), platform::SoundMode::Sync);
    });
    return app.exec();
}

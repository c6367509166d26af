// Plays sounds as it is told through the desktop's sound service, which loads the module beside
// this program, as the player does, and ends: a program of its own, so that a test can stop it
// (and with it its sound thread) or kill it while a sound plays.
//
// Arguments, one step each, in turn:
//   async:FILE  plays the file in the background
//   sync:FILE   plays the file to its end
//   wait:MS     lets its events run for MS milliseconds
// It writes "asked" on its output as it asks for each sound.
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

#include "platform/sound.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&] {
        for (const QString& step : app.arguments().mid(1)) {
            const QString what = step.section(':', 0, 0), value = step.section(':', 1);
            if (what == QLatin1String("wait")) {
                QEventLoop loop;
                QTimer::singleShot(value.toInt(), &loop, &QEventLoop::quit);
                loop.exec();
                continue;
            }
            std::puts("asked");
            std::fflush(stdout);
            platform::sound().play(value, what == QLatin1String("sync") ? platform::SoundMode::Sync : platform::SoundMode::Async);
        }
        app.quit();
    });
    return app.exec();
}

// The sound service over Qt Multimedia, built as a module of its own that the programs load on
// their first sound, so that the audio back end is not mapped before their first window.
#include "sound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

// Longest a synchronous sound may hold the program, in case the device never reports the end.
constexpr int kSyncLimitMs = 60'000;

// While the audio devices are listed, the backend's notices about a sound server it cannot reach
// are dropped: no server means no device, and no device means silence. Everything else passes on.
QtMessageHandler passOn = nullptr;

void dropSoundServerNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
    if (passOn) passOn(type, context, message);
}

bool audioOutputExists() {
    passOn = qInstallMessageHandler(dropSoundServerNotices);
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(passOn);
    return any;
}

class MultimediaSound final : public Sound {
public:
    void play(const QString& path, SoundMode mode) override {
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        if (!audioOutputExists()) return;
        auto* effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        if (mode == SoundMode::Async) {
            QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
                if (!effect->isPlaying()) effect->deleteLater();
            });
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
                if (effect->status() == QSoundEffect::Error) effect->deleteLater();
            });
            effect->play();
            return;
        }
        QEventLoop loop;
        bool started = false;
        QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (effect->isPlaying())
                started = true;
            else if (started)
                loop.quit();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect->status() == QSoundEffect::Error) loop.quit();
        });
        QTimer::singleShot(kSyncLimitMs, &loop, &QEventLoop::quit);
        effect->play();
        if (effect->status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
        effect->stop();
        delete effect;
    }
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::Sound* platform_sound_create() { return new platform::MultimediaSound; }

// The sound service over Qt Multimedia, built as a module of its own that the programs load on
// their first sound, so that the audio back end is not mapped before their first window.
#include "sound.h"

#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QTimer>
#include <QWaveDecoder>
#include <memory>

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

// Whether any audio device exists, listed on the first sound only.
bool audioOutputExists() {
    static const bool any = [] {
        passOn = qInstallMessageHandler(dropSoundServerNotices);
        const bool listed = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(passOn);
        return listed;
    }();
    return any;
}

// A sound file, decoded on its first sound, and the audio output that plays it again and again.
//
// The output is never deleted: the PulseAudio output of Qt 6.4 may still be called back from the
// sound server's thread after it is gone. Reopened, it asks for the buffer it was given the time
// before, a little smaller each time, until it takes no data at all; so every play asks for the
// buffer a new output asks for.
class Voice {
public:
    explicit Voice(const QString& file) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return;
        QBuffer bytes;
        bytes.setData(in.readAll());
        bytes.open(QIODevice::ReadOnly);
        QWaveDecoder wave(&bytes);
        if (!wave.open(QIODevice::ReadOnly) || !wave.audioFormat().isValid()) return;
        samples_.setData(wave.read(wave.size()));
        if (samples_.size() == 0) return;
        samples_.open(QIODevice::ReadOnly);
        output_ = new QAudioSink(wave.audioFormat());
        newBufferSize_ = output_->bufferSize();
        // Once the sound is over the output lets its stream go, as a sound effect does.
        QObject::connect(output_, &QAudioSink::stateChanged, output_, [this](QAudio::State state) {
            if (state != QAudio::StoppedState && ended(state)) output_->stop();
        });
    }

    // Plays the sound from its start, stopping it first if it plays; false when nothing plays.
    bool start() {
        if (!output_) return false;
        output_->stop();
        samples_.seek(0);
        output_->setBufferSize(newBufferSize_);
        output_->start(&samples_);
        return !ended(output_->state());
    }

    // Whether a play that reached this state is over: stopped, or idle once every sample went out
    // (an idle state that comes before is the late word of the play before).
    bool ended(QAudio::State state) const {
        return state == QAudio::StoppedState || (state == QAudio::IdleState && samples_.atEnd());
    }

    QAudioSink* output() const { return output_; }

private:
    QBuffer samples_;
    QAudioSink* output_ = nullptr;  // kept for the module's life
    qsizetype newBufferSize_ = 0;
};

// The voice of the sound file; the voices stay for the module's life, which is the program's.
Voice& voiceOf(const QString& file) {
    static auto* const voices = new QHash<QString, Voice*>;
    Voice*& voice = (*voices)[file];
    if (!voice) voice = new Voice(file);
    return *voice;
}

class MultimediaSound final : public Sound {
public:
    void play(const QString& path, SoundMode mode) override {
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        if (!audioOutputExists()) return;
        Voice& voice = voiceOf(QFileInfo(path).absoluteFilePath());
        if (mode == SoundMode::Async) {
            voice.start();
            return;
        }
        if (!voice.start()) return;
        QEventLoop loop;
        QObject::connect(voice.output(), &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
            if (voice.ended(state)) loop.quit();
        });
        QTimer::singleShot(kSyncLimitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!voice.ended(voice.output()->state())) voice.output()->stop();
    }
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::Sound* platform_sound_create() { return new platform::MultimediaSound; }

/*
 * Installs one Qt message handler that drops known platform notices. It sends every other message
 * to the live QtMessageRecorder, held in one global slot, or, with none, to the handler installed
 * before. A recorder fills the slot when it is made and empties it when it is destroyed.
 */
#include "qt_messages.h"

#include <QtGlobal>

namespace testkit {
namespace {

QtMessageHandler printing = nullptr;
QtMessageRecorder* recorder = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isPlatformNotice(message)) return;
    if (recorder) {
        recorder->messages << message;
        // Debug and info messages go only to `messages`; warnings and worse go to both lists.
        if (type != QtDebugMsg && type != QtInfoMsg) recorder->warnings << message;
    }
    else if (printing)
        printing(type, context, message);
}

}  // namespace

bool isPlatformNotice(const QString& message) {
    static const char* const notices[] = {
        "This plugin does not support",        // offscreen: raise(), window masks, size hints
        "XDG_RUNTIME_DIR not set",             // no desktop session
        "PulseAudioService: pa_context_connect",  // no sound server
    };
    for (const char* n : notices)
        if (message.contains(QLatin1String(n))) return true;
    return false;
}

void silencePlatformNotices() {
    const QtMessageHandler previous = qInstallMessageHandler(handle);
    // A second install returns handle itself; keeping that as `printing` would make handle call
    // itself, so the first handler is kept.
    if (previous != handle) printing = previous;
}

QtMessageRecorder::QtMessageRecorder() {
    silencePlatformNotices();
    recorder = this;
}

QtMessageRecorder::~QtMessageRecorder() { recorder = nullptr; }

}  // namespace testkit

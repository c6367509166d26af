#pragma once
// A PulseAudio server of the test's own: one null sink, reached through a socket in a folder of
// its own, so that tests running side by side each have theirs. While it lives, the process's
// sound clients reach it (PULSE_SERVER); make it before the process first uses its audio back end.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <optional>

namespace testkit {

class SoundServer {
public:
    SoundServer();  // starts the server and waits until it answers
    ~SoundServer();  // stops it and restores the process's environment
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool answers() const { return failure_.isEmpty(); }
    // Why it does not answer, with what the server printed; empty when it answers.
    QString failure() const { return failure_; }
    // The address a client is given, "unix:" and the socket's path.
    QString address() const;
    // The sink's name; its monitor is this and ".monitor".
    static constexpr char kSink[] = "quiet";

    // Kills the server, as when it crashes: its clients lose it.
    void kill();
    // Starts a server again at the same address; whether it answers.
    bool startAgain();
    // Holds the server still (SIGSTOP), as one hung: it keeps its clients and answers none, and its
    // sink plays nothing; and lets it go on. From any thread.
    void pause();
    void resume();

private:
    void start();
    void stop();

    QTemporaryDir dir_;
    QProcess server_;
    std::atomic<qint64> pid_{0};  // the running server's, for pause() and resume() from any thread
    QString failure_;
    bool environmentSet_ = false;
    std::optional<QByteArray> oldServer_, oldCookie_;  // nothing: not set
};

}  // namespace testkit

// Start-up of the three programs against a bare Qt Widgets window, measured in one run: each
// program is started as a process under the offscreen platform with the start-up mark asked
// for, timed until it writes the mark, and ended. Rounds run the programs in turn, so that
// the machine's load falls on all alike; the medians and their ratios to the yardstick close
// the report, with the bare window showing one line of text for comparison. The player starts
// from a menu folder laid out as an export leaves it.
//
//   startup_bench BUILD_DIR [ROUNDS]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/sound.h"
#include "platform/startup_mark.h"

extern char** environ;

namespace {

struct Program {
    std::string name;
    std::string path;
    std::string folder;  // its working folder
    std::vector<double> ms;
    std::string argument = {};  // one, or none when empty
};

// Milliseconds from the start of the process to its mark; nothing when it ended or stayed
// silent for ten seconds.
std::optional<double> timeToMark(const Program& p) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, p.folder.c_str());
    std::vector<char*> argv{const_cast<char*>(p.path.c_str())};
    if (!p.argument.empty()) argv.push_back(const_cast<char*>(p.argument.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, p.path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::optional<double> result;
    if (rc == 0) {
        std::string seen;
        for (;;) {
            pollfd fd{pipeEnds[0], POLLIN, 0};
            if (poll(&fd, 1, 10000) <= 0) break;
            char buf[4096];
            const ssize_t n = read(pipeEnds[0], buf, sizeof buf);
            if (n <= 0) break;
            seen.append(buf, std::size_t(n));
            if (seen.find(platform::kStartupMarkLine) != std::string::npos) {
                result = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        if (!result) std::fprintf(stderr, "%s gave no mark; it wrote:\n%s\n", p.name.c_str(), seen.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(pipeEnds[0]);
    return result;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A menu folder as an export leaves it: the player and its sound module beside a menu of one
// button over a background, with its three pictures, and the kit's start sound (50 ms of
// silence), which the player plays once its menu is shown.
bool writeMenuFolder(const QString& folder, const QString& player) {
    const QString copy = folder + QStringLiteral("/Brisvan");
    if (!QFile::copy(player, copy)) return false;
    const QString module = QFileInfo(player).dir().filePath(QString::fromLatin1(platform::kSoundModuleName));
    if (QFileInfo::exists(module) &&
        !QFile::copy(module, folder + QLatin1Char('/') + QString::fromLatin1(platform::kSoundModuleName)))
        return false;
    const quint32 samples = 400;  // 8 kHz, 8-bit mono
    auto le32 = [](quint32 v) { v = qToLittleEndian(v); return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](quint16 v) { v = qToLittleEndian(v); return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    QFile start(folder + QStringLiteral("/start.wav"));
    if (!start.open(QIODevice::WriteOnly) ||
        start.write("RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(8000) +
                    le16(1) + le16(8) + "data" + le32(samples) + QByteArray(samples, char(0x80))) < 0)
        return false;
    QImage back(400, 300, QImage::Format_RGB32);
    back.fill(Qt::darkBlue);
    QImage button(120, 40, QImage::Format_RGB32);
    bool ok = back.save(folder + QStringLiteral("/back.bmp"), "BMP");
    for (const auto& [name, colour] : {std::pair{"up.bmp", Qt::gray}, {"active.bmp", Qt::yellow}, {"down.bmp", Qt::darkGray}}) {
        button.fill(colour);
        ok = ok && button.save(folder + QLatin1Char('/') + QLatin1String(name), "BMP");
    }
    // The layout line's 77 columns: position 0, sizes, colours, sounds, default button none.
    const QString layout = QStringLiteral("0") + "12" + "100" + "010020030" + "0010" + "0020" + "0150" + "0040" + "2" +
                           "11" + "040050060" + "0001" + "0002" + "0003" + "0004" + "00" + "00" + "0" + "0005" +
                           "0006" + "0100" + "0";
    const QStringList lines{QStringLiteral("Dozudar Brisvan Menu Editor 3.0.0"), QString(), QString(), QStringLiteral("back.bmp"),
                            QStringLiteral("Menu"), QStringLiteral("Start"), QStringLiteral("DejaVu Sans"), layout,
                            QString(), QString(), QStringLiteral("-- Button No 1 --"), QStringLiteral("up.bmp"),
                            QStringLiteral("active.bmp"), QStringLiteral("down.bmp"), QString(),
                            QStringLiteral("001000200000000"), QString(), QString(), QString()};
    QFile menu(folder + QStringLiteral("/brisvan.mnu"));
    if (!menu.open(QIODevice::WriteOnly)) return false;
    menu.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench BUILD_DIR [ROUNDS]\n");
        return 2;
    }
    const QString build = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    QTemporaryDir menuFolder;
    if (!menuFolder.isValid() || !writeMenuFolder(menuFolder.path(), build + QStringLiteral("/Brisvan/Brisvan"))) {
        std::fprintf(stderr, "cannot lay out a menu folder for the player\n");
        return 1;
    }
    // A runtime folder of the bench's own, emptied before each start, so that no program finds
    // the single-instance lock its killed forerunner left.
    QTemporaryDir runtime;
    if (!runtime.isValid()) return 1;
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    setenv(platform::kStartupMarkVariable, "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto at = [&](const QString& relative) { return (build + QLatin1Char('/') + relative).toStdString(); };
    std::vector<Program> programs{
        {"bare Qt window (yardstick)", at(QStringLiteral("bench/bare_window")), at(QStringLiteral("bench")), {}},
        {"Brisvan, an exported menu", menuFolder.path().toStdString() + "/Brisvan", menuFolder.path().toStdString(), {}},
        {"Menuloom, first window", at(QStringLiteral("Menuloom/Menuloom")), at(QStringLiteral("Menuloom")), {}},
        {"Tintforge, first window", at(QStringLiteral("Tintforge/Tintforge")), at(QStringLiteral("Tintforge")), {}},
        // For comparison: what one line of text in the first window costs on its own.
        {"bare Qt window with text", at(QStringLiteral("bench/bare_window")), at(QStringLiteral("bench")), {}, "text"},
    };
    // One round unmeasured, so that every program starts from a warm file cache.
    for (int round = 0; round <= rounds; ++round) {
        for (Program& p : programs) {
            QDir folder(runtime.path());
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) folder.remove(name);
            const std::optional<double> ms = timeToMark(p);
            if (!ms) return 1;
            if (round > 0) p.ms.push_back(*ms);
        }
    }
    const double yardstick = median(programs.front().ms);
    std::printf("%-30s %12s %12s\n", "start-up (median of rounds)", "ms", "ratio");
    for (const Program& p : programs)
        std::printf("%-30s %12.1f %12.2f\n", p.name.c_str(), median(p.ms), median(p.ms) / yardstick);
    return 0;
}

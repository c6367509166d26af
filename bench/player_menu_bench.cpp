// Speed of loading a menu whose 200 buttons name files of one folder of the drive: each button's
// command, and `count` "%CD%:" paths in all among the arguments, named in the files' own letter
// case or in another one.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "menu_player/player_menu.h"
#include "platform/text_file.h"

namespace {

constexpr int kButtons = 200;

QString fileName(int i) { return QStringLiteral("Doc-%1.txt").arg(i, 5, 10, QLatin1Char('0')); }

// A player folder on a drive whose folder "Docs" holds `count` files, and the menu "m.mnu".
struct Drive {
    QTemporaryDir root;
    brisvan::PlayerReadContext context;

    Drive(int count, bool otherCase) {
        QDir(root.path()).mkdir(QStringLiteral("Docs"));
        for (int i = 0; i < count; ++i) QFile(root.filePath(QStringLiteral("Docs/") + fileName(i))).open(QIODevice::WriteOnly);
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(root.filePath(QStringLiteral("back.bmp")), "BMP");
        image.save(root.filePath(QStringLiteral("up.bmp")), "BMP");
        const auto named = [otherCase](int i) {
            const QString path = QStringLiteral("\\Docs\\") + fileName(i);
            return otherCase ? path.toUpper() : path;
        };
        QStringList lines = {QStringLiteral("Dozudar Brisvan Menu Editor 3.0.0"), {}, {}, QStringLiteral("back.bmp"),
                             QStringLiteral("Caption"), {}, QStringLiteral("DejaVu Sans"),
                             QStringLiteral("01210001002003000100020015000402110400500600001000200030004000000005000601000"),
                             {}, {}};
        for (int b = 0; b < kButtons; ++b) {
            QStringList arguments;
            for (int i = b; i < count; i += kButtons) arguments << QStringLiteral("%CD%:") + named(i);
            lines << QStringLiteral("-- Button No %1 --").arg(b + 1) << QStringLiteral("up.bmp") << QStringLiteral("up.bmp")
                  << QStringLiteral("up.bmp") << QString() << QStringLiteral("001000200000000") << named(b % count)
                  << arguments.join(QLatin1Char(' ')) << QString();
        }
        if (!platform::writeTextLines(root.filePath(QStringLiteral("m.mnu")), lines)) std::abort();
        context.folder = context.driveRoot = root.path();
    }
};

void BM_PlayerMenuWithCdPaths(benchmark::State& state) {
    const Drive drive(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        const brisvan::PlayerMenu menu = brisvan::readPlayerMenu(drive.context, QStringLiteral("m.mnu"), {});
        if (menu.status != brisvan::PlayerLoadStatus::Loaded || !menu.buttons.front().CommandCompleted) std::abort();
        benchmark::DoNotOptimize(menu.buttons.back().Arguments.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Names in the files' own letter case, then in another one.
BENCHMARK(BM_PlayerMenuWithCdPaths)->ArgNames({"paths", "otherCase"})->Args({4000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerMenuWithCdPaths)->ArgNames({"paths", "otherCase"})->Args({500, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerMenuWithCdPaths)->ArgNames({"paths", "otherCase"})->Args({4000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

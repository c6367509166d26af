// Reading files with one very long field: a template with a long caption, menus with a long
// drive-less command and with a long text of pilcrows, a help text of the editor's tooltip. Each reading should grow in step with
// the field, not with its square. The argument is the field's length in characters. And a
// run-length bitmap whose rows end halfway, by its side in pixels: its reading, and the walk of
// its data before it, should grow in step with its pixels; and run-length bitmaps whose runs
// carry on over many rows, checked and read beside the toolkit's own decode.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include "designer/documents/model/template_file.h"
#include "designer/documents/model/template_painter.h"
#include "menu_editor/document/tooltip_rules.h"
#include "menufile/menu_file.h"
#include "menu_player/player_menu.h"
#include "platform/picture_read.h"
#include "platform/text_file.h"
#include "tests/support/long_fields.h"

namespace {

struct Folder {
    QTemporaryDir dir;
    QString write(const QString& name, const QStringList& lines) const {
        const QString path = dir.filePath(name);
        if (!platform::writeTextLines(path, lines)) std::abort();
        return path;
    }
    void picture(const QString& name) const {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(dir.filePath(name), "BMP");
    }
};

void BM_OpenTemplateWithLongCaption(benchmark::State& state) {
    Folder folder;
    const QString path = folder.write("long.tpl", testkit::longfields::templateWithCaption(testkit::longfields::caption(state.range(0))));
    const QStringList fonts = {QStringLiteral("DejaVu Sans")};
    documents::SwatchTable swatches{};
    QImage canvas(400, 300, QImage::Format_RGB32);
    for (auto _ : state) {
        documents::TemplateDocument doc;
        const documents::TemplateReadResult read = documents::readTemplateFile(path, doc.prototype(), fonts);
        documents::LoadTemplate(doc, *read.contents);
        documents::paintTemplate(canvas, doc, swatches);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenTemplateWithLongCaption)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

// A folder with the menu "long.mnu" of one button, its pictures, and the player's view of it.
struct MenuFolder : Folder {
    explicit MenuFolder(const QStringList& lines) {
        picture("back.bmp");
        picture("up.bmp");
        write("long.mnu", lines);
        context.folder = context.driveRoot = dir.path();
    }
    brisvan::PlayerMenu playerMenu() const {
        brisvan::PlayerMenu menu = brisvan::readPlayerMenu(context, "long.mnu", {});
        if (menu.status != brisvan::PlayerLoadStatus::Loaded) std::abort();
        return menu;
    }
    brisvan::PlayerReadContext context;
};

void BM_PlayerMenuWithLongCommand(benchmark::State& state) {
    const MenuFolder folder(testkit::longfields::menuWithOneButton("text", testkit::longfields::driveLessCommand(state.range(0)), "text"));
    for (auto _ : state) benchmark::DoNotOptimize(folder.playerMenu().buttons.front().Command.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlayerMenuWithLongCommand)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 11, 1 << 15)->Complexity();

QStringList pilcrowMenu(qsizetype size) {
    const QString text(size, testkit::longfields::kPilcrow);
    return testkit::longfields::menuWithOneButton(text, "", text);
}

void BM_EditorMenuWithLongPilcrowText(benchmark::State& state) {
    const MenuFolder folder(pilcrowMenu(state.range(0)));
    for (auto _ : state) {
        const menufile::LoadMenuResult menu = menufile::LoadMenu(folder.dir.path(), "long.mnu");
        if (!menu.ok()) std::abort();
        benchmark::DoNotOptimize(menu.menu.DefText.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EditorMenuWithLongPilcrowText)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 14, 1 << 24)->Complexity();

void BM_PlayerMenuWithLongPilcrowText(benchmark::State& state) {
    const MenuFolder folder(pilcrowMenu(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(folder.playerMenu().DefText.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlayerMenuWithLongPilcrowText)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 14, 1 << 24)->Complexity();

// The lines the floating tooltip counts for one long help text, in the font and width it shows.
void BM_TooltipLinesOfLongHelpText(benchmark::State& state) {
    const QString text = testkit::longfields::caption(state.range(0));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    const QFontMetrics fm(font);
    const auto width = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    for (auto _ : state) benchmark::DoNotOptimize(menuloom::tooltipLineCount(text, 224, width));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TooltipLinesOfLongHelpText)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

// An 8-bit run-length bitmap of `width` by `height` pixels with a palette of greys and the data
// given.
QByteArray runLengthFile(int width, int height, const QByteArray& data) {
    QByteArray head(14 + 40 + 256 * 4, '\0');
    const auto put32 = [&head](int at, quint32 v) { qToLittleEndian(v, head.data() + at); };
    const auto put16 = [&head](int at, quint16 v) { qToLittleEndian(v, head.data() + at); };
    head[0] = 'B';
    head[1] = 'M';
    put32(2, quint32(head.size() + data.size()));
    put32(10, quint32(head.size()));
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 8);
    put32(30, 1);  // 8-bit run-length
    put32(34, quint32(data.size()));
    put32(46, 256);
    for (int i = 0; i < 256; ++i) put32(54 + 4 * i, quint32(i * 0x010101));
    return head + data;
}

// A square 8-bit run-length bitmap of `side` pixels whose every row is written to its middle in
// runs of one colour, then ended.
QByteArray runLengthBitmap(int side) {
    QByteArray data;
    for (int y = 0; y < side; ++y) {
        for (int left = side / 2; left > 0; left -= 255) {
            data.append(char(std::min(left, 255)));
            data.append(char(y % 7 + 1));
        }
        data.append('\0').append('\0');  // end of line
    }
    data.append('\0').append('\1');  // end of picture
    return runLengthFile(side, side, data);
}

// The bytes in the file "rle.bmp" of the folder.
QString runLengthFileIn(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("rle.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) std::abort();
    return path;
}

// That bitmap of `side` pixels in a file of the folder.
QString runLengthBitmapFile(const QTemporaryDir& dir, int side) { return runLengthFileIn(dir, runLengthBitmap(side)); }

void BM_ReadRunLengthBitmap(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = runLengthBitmapFile(dir, int(state.range(0)));
    for (auto _ : state) {
        const QImage image = platform::readStoredPicture(path);
        if (image.isNull()) std::abort();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetComplexityN(state.range(0) * state.range(0));
}
BENCHMARK(BM_ReadRunLengthBitmap)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 8, 1 << 12)->Complexity();

// The walk of its data as the decoder reads it, which every reader makes before the decoder.
void BM_WalkRunLengthBitmap(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = runLengthBitmapFile(dir, int(state.range(0)));
    for (auto _ : state)
        if (!platform::pictureFileIsWhole(path)) std::abort();
    state.SetComplexityN(state.range(0) * state.range(0));
}
BENCHMARK(BM_WalkRunLengthBitmap)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 8, 1 << 12)->Complexity();

// Run-length bitmaps at the toolkit's memory bound (128 MB at four bytes a pixel) whose runs of
// 255 above the bottom row carry on down into the rows decoded before: 64 rows each in a picture
// one pixel wide, one row in a wide one. Their checks should take a few steps a run, however
// many rows it crosses, and stay within a few times the toolkit's own decode.
enum class Carried { NarrowWhole, NarrowRefused, WideWhole, WideRefused };

QByteArray carriedRuns(Carried shape) {
    const QByteArray run("\xff\x01", 2), again("\xff\x01\0\x02\0\0", 6), eol("\0\0", 2), eob("\0\1", 2);
    const auto delta = [](quint8 right, quint8 up) {
        return QByteArray("\0\x02", 2).append(char(right)).append(char(up));
    };
    constexpr int kNarrowRows = 1 << 25, kWide = 4096, kWideRows = 8192;
    switch (shape) {
    case Carried::NarrowWhole:
        // Every 32 rows four runs over the same 64 rows: each row written, the rows' own counts
        // short of a sixteenth. 25 MB.
        return runLengthFile(1, kNarrowRows, (again.repeated(3) + run + delta(0, 32)).repeated(kNarrowRows / 32) + eob);
    case Carried::NarrowRefused:
        // Every 1,275 rows 150 runs over the same 64 rows: a twentieth written. 24 MB.
        return runLengthFile(1, kNarrowRows,
                             (again.repeated(150) + delta(0, 255).repeated(5)).repeated(kNarrowRows / 1275 + 1) + eob);
    case Carried::WideWhole:
        // Each row's last pixel, then 16 runs carry on over the row below.
        return runLengthFile(kWide, kWideRows,
                             (delta(255, 0).repeated(17) + run.repeated(16) + eol).repeated(kWideRows) + eob);
    case Carried::WideRefused:
        // Each row's last pixel and 254 of the row below, twice: short of a sixteenth.
        return runLengthFile(kWide, kWideRows,
                             (delta(255, 0).repeated(17) + again.repeated(2) + eol).repeated(kWideRows) + eob);
    }
    return {};
}

bool isWhole(Carried shape) { return shape == Carried::NarrowWhole || shape == Carried::WideWhole; }

void BM_CheckCarriedRuns(benchmark::State& state, Carried shape) {
    QTemporaryDir dir;
    const QString path = runLengthFileIn(dir, carriedRuns(shape));
    for (auto _ : state)
        if (platform::pictureFileIsWhole(path) != isWhole(shape)) std::abort();
}

void BM_ReadCarriedRuns(benchmark::State& state, Carried shape) {
    QTemporaryDir dir;
    const QString path = runLengthFileIn(dir, carriedRuns(shape));
    for (auto _ : state) {
        const QImage image = platform::readPicture(path);
        if (image.isNull() == isWhole(shape)) std::abort();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The yardstick: the toolkit's decoder alone, which reads every one of them.
void BM_ToolkitDecodesCarriedRuns(benchmark::State& state, Carried shape) {
    QTemporaryDir dir;
    const QString path = runLengthFileIn(dir, carriedRuns(shape));
    for (auto _ : state) {
        QImageReader reader(path, "bmp");
        const QImage image = reader.read();
        if (image.isNull()) std::abort();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Each of them for every shape.
[[maybe_unused]] const bool kCarriedRunsRegistered = [] {
    const std::pair<const char*, void (*)(benchmark::State&, Carried)> measures[] = {
        {"BM_CheckCarriedRuns", BM_CheckCarriedRuns},
        {"BM_ReadCarriedRuns", BM_ReadCarriedRuns},
        {"BM_ToolkitDecodesCarriedRuns", BM_ToolkitDecodesCarriedRuns},
    };
    const std::pair<const char*, Carried> shapes[] = {{"narrow_whole", Carried::NarrowWhole},
                                                      {"narrow_refused", Carried::NarrowRefused},
                                                      {"wide_whole", Carried::WideWhole},
                                                      {"wide_refused", Carried::WideRefused}};
    for (const auto& [measure, run] : measures)
        for (const auto& [name, shape] : shapes)
            benchmark::RegisterBenchmark((std::string(measure) + "/" + name).c_str(), run, shape)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

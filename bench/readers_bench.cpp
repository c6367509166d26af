// Reading files with one very long field: a template with a long caption, menus with a long
// drive-less command and with a long text of pilcrows, a help text of the editor's tooltip. Each reading should grow in step with
// the field, not with its square. The argument is the field's length in characters. And a
// run-length bitmap whose rows end halfway, by its side in pixels: its reading, and the walk of
// its data before it, should grow in step with its pixels.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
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
    QByteArray head(14 + 40 + 256 * 4, '\0');
    const auto put32 = [&head](int at, quint32 v) { qToLittleEndian(v, head.data() + at); };
    const auto put16 = [&head](int at, quint16 v) { qToLittleEndian(v, head.data() + at); };
    head[0] = 'B';
    head[1] = 'M';
    put32(2, quint32(head.size() + data.size()));
    put32(10, quint32(head.size()));
    put32(14, 40);
    put32(18, quint32(side));
    put32(22, quint32(side));
    put16(26, 1);
    put16(28, 8);
    put32(30, 1);  // 8-bit run-length
    put32(34, quint32(data.size()));
    put32(46, 256);
    for (int i = 0; i < 256; ++i) put32(54 + 4 * i, quint32(i * 0x010101));
    return head + data;
}

// That bitmap of `side` pixels in a file of the folder.
QString runLengthBitmapFile(const QTemporaryDir& dir, int side) {
    const QString path = dir.filePath(QStringLiteral("rle.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(runLengthBitmap(side)) < 0) std::abort();
    return path;
}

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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reading files with one very long field: a template with a long caption, menus with a long
// drive-less command and with a long text of pilcrows. Each reading should grow in step with
// the field, not with its square. The argument is the field's length in characters.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "designer/documents/model/template_file.h"
#include "designer/documents/model/template_painter.h"
#include "menu_editor/menu_file.h"
#include "menu_player/player_menu.h"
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
    const QString path = folder.write("long.tpl", longfields::templateWithCaption(longfields::caption(state.range(0))));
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

void BM_PlayerMenuWithLongCommand(benchmark::State& state) {
    Folder folder;
    folder.picture("back.bmp");
    folder.picture("up.bmp");
    folder.write("long.mnu", longfields::menuWithOneButton("text", longfields::driveLessCommand(state.range(0)), "text"));
    brisvan::PlayerReadContext context;
    context.folder = folder.dir.path();
    context.driveRoot = folder.dir.path();
    for (auto _ : state) {
        const brisvan::PlayerMenu menu = brisvan::readPlayerMenu(context, "long.mnu", {});
        if (menu.status != brisvan::PlayerLoadStatus::Loaded) std::abort();
        benchmark::DoNotOptimize(menu.buttons.front().Command.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlayerMenuWithLongCommand)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 11, 1 << 15)->Complexity();

void BM_EditorMenuWithLongPilcrowText(benchmark::State& state) {
    Folder folder;
    folder.picture("back.bmp");
    folder.picture("up.bmp");
    const QString text(state.range(0), longfields::kPilcrow);
    folder.write("long.mnu", longfields::menuWithOneButton(text, "", text));
    for (auto _ : state) {
        const menufile::LoadMenuResult menu = menufile::LoadMenu(folder.dir.path(), "long.mnu");
        if (!menu.ok()) std::abort();
        benchmark::DoNotOptimize(menu.menu.DefText.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EditorMenuWithLongPilcrowText)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 14, 1 << 24)->Complexity();

void BM_PlayerMenuWithLongPilcrowText(benchmark::State& state) {
    Folder folder;
    folder.picture("back.bmp");
    folder.picture("up.bmp");
    const QString text(state.range(0), longfields::kPilcrow);
    folder.write("long.mnu", longfields::menuWithOneButton(text, "", text));
    brisvan::PlayerReadContext context;
    context.folder = folder.dir.path();
    context.driveRoot = folder.dir.path();
    for (auto _ : state) {
        const brisvan::PlayerMenu menu = brisvan::readPlayerMenu(context, "long.mnu", {});
        if (menu.status != brisvan::PlayerLoadStatus::Loaded) std::abort();
        benchmark::DoNotOptimize(menu.DefText.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlayerMenuWithLongPilcrowText)->Unit(benchmark::kMillisecond)->RangeMultiplier(4)->Range(1 << 14, 1 << 24)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

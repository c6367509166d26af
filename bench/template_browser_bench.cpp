// Speed of filling the Template Browser from an empty cache: every item of a folder of
// templates and bitmaps drawn or scaled and written to the thumbnail folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "designer/browsers/template_render.h"

namespace {

constexpr int kTemplates = 20;
constexpr int kBitmaps = 10;

void BM_TemplateBrowserFillFromEmpty(benchmark::State& state) {
    QTemporaryDir templates;
    QTemporaryDir thumbs;
    const QString shipped = QStringLiteral(TINTFORGE_DATA "/default.tpl");
    for (int i = 0; i < kTemplates; ++i)
        QFile::copy(shipped, templates.filePath(QStringLiteral("t%1.tpl").arg(i)));
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 160));
    for (int i = 0; i < kBitmaps; ++i) picture.save(templates.filePath(QStringLiteral("b%1.bmp").arg(i)), "BMP");
    const documents::SwatchTable swatches{};
    for (auto _ : state) {
        for (const browsers::TemplateItem& item : browsers::listTemplateItems(templates.path()))
            benchmark::DoNotOptimize(
                browsers::renderTemplateItem(templates.path(), item, browsers::thumbnailPath(thumbs.path(), item), swatches,
                                             qRgb(128, 128, 128))
                    .writeError);
    }
    state.SetItemsProcessed(state.iterations() * (kTemplates + kBitmaps));
}
BENCHMARK(BM_TemplateBrowserFillFromEmpty)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

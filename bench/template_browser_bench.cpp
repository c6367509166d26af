// Speed of filling the Template Browser from an empty cache: every item of a folder of
// templates and bitmaps drawn or scaled and written to the thumbnail folder. And of finding the
// thumbnails of a large folder, whose names differ from the templates' in letter case, as the
// browser's build and its Update find them.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "designer/browsers/template_items.h"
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
        const platform::FolderIndex thumbnails(thumbs.path());
        for (const browsers::TemplateItem& item : browsers::listTemplateItems(templates.path()))
            benchmark::DoNotOptimize(browsers::renderTemplateItem(templates.path(), item,
                                                                  browsers::thumbnailPath(thumbnails, item), swatches,
                                                                  qRgb(128, 128, 128))
                                         .writeError);
    }
    state.SetItemsProcessed(state.iterations() * (kTemplates + kBitmaps));
}
BENCHMARK(BM_TemplateBrowserFillFromEmpty)->Unit(benchmark::kMillisecond);

// `count` empty templates, then their thumbnails (newer, so Update keeps them) in upper case.
void fillFolders(const QTemporaryDir& templates, const QTemporaryDir& thumbs, int count) {
    for (int i = 0; i < count; ++i) {
        QFile(templates.filePath(QStringLiteral("Template %1.tpl").arg(i, 4, 10, QLatin1Char('0')))).open(QIODevice::WriteOnly);
    }
    for (int i = 0; i < count; ++i) {
        QFile thumb(thumbs.filePath(QStringLiteral("TEMPLATE %1.BMP").arg(i, 4, 10, QLatin1Char('0'))));
        thumb.open(QIODevice::WriteOnly);
        thumb.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
}

void BM_TemplateThumbnailsFound(benchmark::State& state) {
    QTemporaryDir templates, thumbs;
    fillFolders(templates, thumbs, int(state.range(0)));
    const std::vector<browsers::TemplateItem> items = browsers::listTemplateItems(templates.path());
    for (auto _ : state) {
        const platform::FolderIndex thumbnails(thumbs.path());
        for (const browsers::TemplateItem& item : items) benchmark::DoNotOptimize(browsers::thumbnailPath(thumbnails, item));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TemplateThumbnailsFound)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateThumbnailsFound)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Update with every thumbnail loaded and newer than its template: nothing renders.
void BM_TemplateUpdateFindsThumbnails(benchmark::State& state) {
    QTemporaryDir templates, thumbs;
    fillFolders(templates, thumbs, int(state.range(0)));
    const std::vector<browsers::TemplateItem> items = browsers::listTemplateItems(templates.path());
    for (auto _ : state) {
        std::vector<bool> loaded(items.size(), true);
        benchmark::DoNotOptimize(browsers::runUpdate(items, loaded, -1, templates.path(), thumbs.path(), [](int) {}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TemplateUpdateFindsThumbnails)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateUpdateFindsThumbnails)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

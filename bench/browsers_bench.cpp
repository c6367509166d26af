// Time to fill the Texture Browser: the designer started offscreen in a scratch program folder,
// the browser opened from the View menu with an empty thumbnail cache (the batch answered Yes,
// 31 textures rendered and written) and with a full one (31 bitmaps read).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

#include "designer/browsers/thumbnail_browser.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/startup.h"
#include "platform/desktop_registration.h"
#include "platform/folders.h"
#include "platform/key_store.h"
#include "platform/service.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"

namespace {

const QString kTexBrowse = QStringLiteral("frmTexBrowse");

// One designer for the whole run, in a folder of its own.
struct Scratch {
    QTemporaryDir dir;
    platform::ScopedOverride<QString> programFolder{platform::setProgramFolder, dir.path() + QStringLiteral("/")};
    platform::ScopedOverride<QString> keyStore{platform::KeyStore::setDefaultStoreFile,
                                               dir.path() + QStringLiteral("/config/registry.json")};
    platform::ScopedOverride<QString> desktopData{platform::setDesktopDataFolder, dir.path() + QStringLiteral("/share")};
    platform::ScopedOverride<platform::DesktopCacheRefresh> cacheRefresh{platform::setDesktopCacheRefresh,
                                                                         [](const QString&) {}};
    platform::fakes::ScopedScriptedUi scripted;
    platform::fakes::ScopedFixedScreen screen;
    tintforge::Designer designer;

    Scratch() {
        for (const char* name : {"default.tpl", "default.efx"})
            QFile::copy(QStringLiteral(TINTFORGE_DATA "/") + name, dir.path() + QStringLiteral("/") + name);
        designer = tintforge::Main({}, 24 * 3600 * 1000);
    }
    tintforge::frmMain& main() { return *designer.main; }
    QString previews() { return main().userFolder(QStringLiteral("Previews")); }

    // Opens the browser (answering the batch question with `batch`) and closes it again.
    // The closing is not timed; without a state nothing is timed.
    void openAndClose(bool batch, benchmark::State* state) {
        scripted.ui.messageAnswers = {batch ? platform::MsgResult::Yes : platform::MsgResult::No};
        scripted.ui.calls.clear();
        main().findChild<QAction*>(QStringLiteral("mnuTexBrowse"))->trigger();
        if (state) state->PauseTiming();
        tintforge::ThumbnailBrowser* browser = main().browser(kTexBrowse);
        const auto& cells = browser ? browser->cells().cells() : std::vector<browsers::Cell>{};
        if (state && std::count_if(cells.begin(), cells.end(), [](const browsers::Cell& c) { return c.loaded; }) != 31)
            state->SkipWithError("the Texture Browser did not show 31 thumbnails");
        if (browser) browser->close();
        QApplication::processEvents();
        if (state) state->ResumeTiming();
    }
};

std::unique_ptr<Scratch> theScratch;

Scratch& scratch() {
    if (!theScratch) theScratch = std::make_unique<Scratch>();
    return *theScratch;
}

void BM_TextureBrowserFromEmptyCache(benchmark::State& state) {
    Scratch& s = scratch();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(s.previews()).removeRecursively();
        state.ResumeTiming();
        s.openAndClose(true, &state);
    }
}
BENCHMARK(BM_TextureBrowserFromEmptyCache)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TextureBrowserFromFullCache(benchmark::State& state) {
    Scratch& s = scratch();
    if (!QFile::exists(s.previews() + QStringLiteral("TEX030.bmp"))) s.openAndClose(true, nullptr);
    for (auto _ : state) s.openAndClose(false, &state);
}
BENCHMARK(BM_TextureBrowserFromFullCache)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScratch.reset();
    return 0;
}

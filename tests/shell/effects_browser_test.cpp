#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QToolButton>

#include "designer/browsers/effects_browser.h"
#include "designer/browsers/thumbnail_browser.h"
#include "designer/render/effect_preview.h"
#include "designer/textures/effects_file.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;
using platform::MsgResult;

namespace {

// A batch over the Effects Browser's rules whose render of item `cancelAt` is cancelled.
class CancellingSide final : public browsers::CellsSide {
public:
    int cancelAt = -1;
    QStringList rendered, informed;
    bool askYesNo(const QString&) override { return true; }
    void inform(const QString& text, bool) override { informed << text; }
    void scrollToIcon(int) override {}
    void setWindowCaption(const QString&) override {}
    void moveFrameTo(int) override {}
    void showCell(int) override {}
    void makeVisible() override {}
    bool closed() const override { return false; }
    browsers::RenderOutcome render(int i, const browsers::CacheItem& item) override {
        rendered << item.name;
        browsers::RenderOutcome out;
        out.cancelled = i == cancelAt;
        out.rendered = !out.cancelled;
        if (out.rendered) out.thumbnail = render::effectThumbnailTemplate();
        return out;
    }
};

}  // namespace

TEST(EffectsBrowserBatch, ACancelEndsTheBatchAndTheCompletionMessageStillShows) {
    const EffectsBrowser effects(QStringLiteral("/p/Previews/"));
    CancellingSide side;
    side.cancelAt = 1;
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(effects.cacheRules(), side, browseLoad);
    cells.build({{"a", "/nowhere/a.bmp"}, {"b", "/nowhere/b.bmp"}, {"c", "/nowhere/c.bmp"}}, QImage());
    cells.offerBatch();
    EXPECT_EQ(side.rendered, (QStringList{"a", "b"}));
    EXPECT_TRUE(cells.cells()[0].loaded);
    EXPECT_FALSE(cells.cells()[1].loaded);
    EXPECT_FALSE(cells.cells()[2].loaded);
    EXPECT_EQ(side.informed, (QStringList{"Thumbnails created. In case you want to create your own versions of the "
                                          "thumbnails, the template used can be found at:\r/p/Previews/!templat.bmp"}));
    EXPECT_EQ(browseLoad, 0);
}

class EffectsBrowserWindow : public DesignerFixture {
protected:
    // An effects file in the designer's Effects folder: default.efx with a style, a button kind,
    // its notes and (for the render) the six key colours of its own.
    QString writeEffect(const QString& name, const QString& style, int buttonKind, const QString& notes = {}) {
        textures::EffectsFileData data;
        EXPECT_TRUE(textures::loadEffectsFile(folder.file("default.efx"), data));
        data.texStyle = style;
        data.buttonKind = buttonKind;
        data.effects.notes = notes;
        for (int k = 0; k < 6; ++k) data.swatches[std::size_t(k)] = 0x010101 * (k + 1);
        QDir().mkpath(folder.file("Effects"));
        const QString path = folder.file("Effects/" + name);
        EXPECT_TRUE(textures::writeEffectsFile(path, data, false).ok);
        return path;
    }
    ThumbnailBrowser* openBrowser(frmMain& w) {
        w.findChild<QAction*>("mnuEFXBrowse")->trigger();
        return w.browser(QStringLiteral("frmSkinBrowse"));
    }
};

TEST_F(EffectsBrowserWindow, ADoubleClickLoadsTheEffectWithItsNotes) {
    // Written on another system: the extension in capitals, the browser names it ".EFX" all the same.
    const QString warm = writeEffect("Warm.efx", "Wood Grain", 1, "Warm notes");
    writeEffect("cool.EFX", "Speckle", 0);
    frmMain& w = start();
    // A cached thumbnail for every effect: nothing is offered or rendered.
    QDir().mkpath(folder.file("Previews"));
    for (const char* name : {"Previews/Warm.bmp", "Previews/cool.bmp"})
        render::effectThumbnailTemplate().save(folder.file(name), "BMP");
    ThumbnailBrowser* b = openBrowser(w);
    ASSERT_TRUE(b);
    EXPECT_TRUE(w.findChild<QAction*>("mnuEFXBrowse")->isChecked());
    EXPECT_TRUE(mainui::control<QToolButton>(w, "EFXBrowse")->isChecked());
    ASSERT_EQ(b->lastIndex(), 1);
    EXPECT_EQ(b->Prevu(0)->toolTip(), "cool");
    EXPECT_EQ(b->Prevu(1)->toolTip(), "Warm");
    EXPECT_TRUE(scripted.ui.messageTexts().isEmpty());
    b->Prevu_Click(1);
    // Whatever a browser left in it, an opening loads with BrowseLoad 0.
    w.BrowseLoad() = 1;
    b->Prevu_DblClick(1);
    EXPECT_EQ(w.state.EFXFile, warm);
    EXPECT_EQ(w.state.EFXDir, folder.file("Effects/"));
    EXPECT_EQ(w.state.DoTexStyle, "Wood Grain");
    EXPECT_EQ(w.state.UseBtnType, 1);
    EXPECT_EQ(w.windowTitle(), textures::effectsLoadCaption(warm));
    // Opened with BrowseLoad 0: the notes show.
    EXPECT_EQ(scripted.ui.messageTexts(), QStringList{"Warm notes"});
    EXPECT_EQ(w.BrowseLoad(), 0);
}

TEST_F(EffectsBrowserWindow, TheBatchRendersEveryEffectAndPutsTheKeyColoursBack) {
    writeEffect("Dome.efx", "Brushed Steel", 1, "not shown while rendering");
    const QString gel = writeEffect("Gel.efx", "Speckle", 2);
    frmMain& w = start();
    scripted.ui.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    ThumbnailBrowser* b = openBrowser(w);
    ASSERT_TRUE(b);
    const QStringList shown = scripted.ui.messageTexts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("No Skins currently have thumbnail images"));
    EXPECT_EQ(shown[1], "Thumbnails created. In case you want to create your own versions of the thumbnails, the "
                        "template used can be found at:\r" +
                            folder.file("Previews/!templat.bmp"));
    EXPECT_TRUE(QFile::exists(folder.file("Previews/!templat.bmp")));
    for (int i = 0; i <= 1; ++i) {
        const QImage cached(folder.file(i == 0 ? "Previews/Dome.bmp" : "Previews/Gel.bmp"));
        ASSERT_EQ(cached.size(), QSize(64, 64)) << i;
        EXPECT_TRUE(b->cells().cells()[std::size_t(i)].loaded);
        EXPECT_EQ(b->cells().cells()[std::size_t(i)].picture.convertToFormat(QImage::Format_RGB32),
                  cached.convertToFormat(QImage::Format_RGB32));
        // A render, not the template: the form area's yellow is gone.
        EXPECT_NE(cached.pixel(5, 5) & 0xFFFFFF, 0xFFFF00u) << i;
    }
    // The designer holds the last effect, with the key colours that effect set.
    EXPECT_EQ(w.state.EFXFile, gel);
    EXPECT_EQ(w.state.UseBtnType, 2);
    const ColourFields& f = mainui::swatchPanel(w)->colourFields();
    EXPECT_EQ(int(f.BACK_clr), 0x010101);
    EXPECT_EQ(int(f.GLOW_clr), 0x060606);
    EXPECT_EQ(w.windowTitle(), textures::effectsLoadCaption(gel));
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    EXPECT_EQ(w.BrowseLoad(), 0);
}

TEST_F(EffectsBrowserWindow, ClosingItReleasesTheToolbarKeyAndTheMenuMark) {
    writeEffect("One.efx", "Speckle", 0);
    frmMain& w = start();
    scripted.ui.messageAnswers = {MsgResult::No};
    ThumbnailBrowser* b = openBrowser(w);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowTitle(), "Effects Browser");
    EXPECT_EQ(b->TemplateType(), 1);
    b->close();
    EXPECT_FALSE(w.findChild<QAction*>("mnuEFXBrowse")->isChecked());
    EXPECT_FALSE(mainui::control<QToolButton>(w, "EFXBrowse")->isChecked());
}

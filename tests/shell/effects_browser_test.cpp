/*
 * Tests the effects browser, which shows one thumbnail per effects file and can render the missing
 * ones in a batch. The first test drives the thumbnail cells directly, using a scripted side that
 * records each render and message and can cancel one chosen render. The other tests start the
 * whole designer through DesignerFixture, write effects files into its Effects folder, open the
 * browser from its menu action and answer its questions through scripted.ui. UsersSettings
 * captures what the user holds before a render, so each test can check that rendering thumbnails
 * leaves it unchanged, whether the batch finishes or is cancelled.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSlider>
#include <QToolButton>

#include "designer/browsers/effects_browser.h"
#include "designer/browsers/thumbnail_browser.h"
#include "designer/render/effect_preview.h"
#include "designer/documents/frm_document.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "designer/textures/effects_file.h"
#include "platform/random_source.h"
#include "support/watching_pump.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;
using platform::MsgResult;

namespace {

// A batch over the Effects Browser's rules whose render of item `cancelAt` is cancelled.
class CancellingSide final : public browsers::CellsSide {
public:
    // Index of the render to report as cancelled. The default of -1 matches no index, so every
    // render succeeds.
    int cancelAt = -1;
    // rendered holds the name of each item passed to render, in call order. informed holds each
    // text passed to inform, so a test can check both the order and where a batch stopped.
    QStringList rendered, informed;
    // Every question is answered yes, so the side never declines a batch or a step.
    bool askYesNo(const QString&) override { return true; }
    void inform(const QString& text, bool) override { informed << text; }
    void scrollToIcon(int) override {}
    void setWindowCaption(const QString&) override {}
    void moveFrameTo(int) override {}
    void showCell(int) override {}
    void makeVisible() override {}
    bool closed() const override { return false; }
    // A render is marked cancelled when i equals cancelAt and rendered otherwise. Only a rendered
    // outcome carries a picture, the effect thumbnail template, so no effect is actually drawn.
    // For example, with cancelAt 1, item 0 renders and item 1 comes back cancelled.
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

// There are three items and cancelAt is 1. Renders of a and b are attempted and c is never
// reached, so the cancel ends the batch. Only a's cell is loaded, yet the completion message is
// still shown once.
TEST(EffectsBrowserBatch, ACancelEndsTheBatchAndTheCompletionMessageStillShows) {
    const EffectsBrowser effects(QStringLiteral("/p/Previews/"));
    CancellingSide side;
    side.cancelAt = 1;
    // browseLoad is passed to the cells by reference. The last check expects it to be 0 once the
    // batch is over.
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(effects.cacheRules(), side, browseLoad);
    // None of the /nowhere paths exists, and the test expects cells 1 and 2 to be unloaded
    // afterwards. So a's loaded flag can only come from its render.
    cells.build({{"a", "/nowhere/a.bmp"}, {"b", "/nowhere/b.bmp"}, {"c", "/nowhere/c.bmp"}}, QImage());
    cells.offerBatch();
    EXPECT_EQ(side.rendered, (QStringList{"a", "b"}));
    EXPECT_TRUE(cells.cells()[0].loaded);
    EXPECT_FALSE(cells.cells()[1].loaded);
    EXPECT_FALSE(cells.cells()[2].loaded);
    // The template path is the browser's folder "/p/Previews/" followed by "!templat.bmp", after a
    // carriage return that serves as the line break.
    EXPECT_EQ(side.informed, (QStringList{"Thumbnails created. In case you want to create your own versions of the "
                                          "thumbnails, the template used can be found at:\r/p/Previews/!templat.bmp"}));
    EXPECT_EQ(browseLoad, 0);
}

// Fixture for tests that run the full main window. Its helpers write effects files, open the
// browser from its menu action, and change or snapshot the user's settings.
class EffectsBrowserWindow : public DesignerFixture {
protected:
    // An effects file in the designer's Effects folder: default.efx with a style, a button kind,
    // its notes and (for the render) the six key colours of its own.
    QString writeEffect(const QString& name, const QString& style, int buttonKind, const QString& notes = {}) {
        // Starting from the shipped default.efx means every field the test does not set holds a
        // value the loader accepts.
        textures::EffectsFileData data;
        EXPECT_TRUE(textures::loadEffectsFile(folder.file("default.efx"), data));
        data.texStyle = style;
        data.buttonKind = buttonKind;
        data.effects.notes = notes;
        // Swatch k is set to 0x010101 * (k + 1). For example, k = 0 gives 0x010101 and k = 5 gives
        // 0x060606, so the six key colours are all different.
        for (int k = 0; k < 6; ++k) data.swatches[std::size_t(k)] = 0x010101 * (k + 1);
        QDir().mkpath(folder.file("Effects"));
        const QString path = folder.file("Effects/" + name);
        // This is an EXPECT, not an ASSERT: a failed write is recorded, but the path is still
        // returned to the caller.
        EXPECT_TRUE(textures::writeEffectsFile(path, data, false).ok);
        return path;
    }
    // The browser opened by the menu action is looked up by its object name, frmSkinBrowse.
    // Callers assert the pointer, because the lookup can come back empty.
    ThumbnailBrowser* openBrowser(frmMain& w) {
        w.findChild<QAction*>("mnuEFXBrowse")->trigger();
        return w.browser(QStringLiteral("frmSkinBrowse"));
    }
    // What the user set up before a thumbnail render, and what must be there after it.
    struct UsersSettings {
        raster::EffectSettings effects;
        std::array<uint32_t, 24> swatches{};
        double backKey = 0;
        QString style, efxFile, efxDir, caption;
        QStringList recent;
        int buttonKind = 0;
        QImage templateLayer;
        // Each field is read straight from the window. templateLayer is the first document's
        // canvas view, or a null QImage when no document is open, so the comparison also works
        // without a document.
        static UsersSettings of(const frmMain& w) {
            return {w.currentEffects(), w.swatches(), mainui::swatchPanel(w)->colourFields().BACK_clr,
                    w.state.DoTexStyle, w.state.EFXFile, w.state.EFXDir, w.windowTitle(), w.MRUEffects,
                    w.state.UseBtnType, w.documents().value(0) ? w.documents()[0]->canvasView() : QImage()};
        }
        void expectSameAs(const UsersSettings& before) const {
            // The effects are compared as a whole with == and again by edgeWidth on its own, so a
            // change to edgeWidth fails the check either way.
            EXPECT_TRUE(effects == before.effects);
            EXPECT_EQ(effects.edgeWidth, before.effects.edgeWidth);
            EXPECT_EQ(swatches, before.swatches);
            EXPECT_EQ(backKey, before.backKey);
            EXPECT_EQ(style, before.style);
            EXPECT_EQ(efxFile, before.efxFile);
            EXPECT_EQ(efxDir, before.efxDir);
            EXPECT_EQ(caption, before.caption);
            EXPECT_EQ(recent, before.recent);
            EXPECT_EQ(buttonKind, before.buttonKind);
            EXPECT_EQ(templateLayer, before.templateLayer);
        }
    };
    // The user moves a slider, picks a skin colour, a style, a button kind and an angle: one of
    // two sets of choices.
    void changeUsersSettings(frmMain& w, int variant = 0) {
        // The two variants differ in every choice: slider 7 or 3, the swatch colour, the style,
        // button kind 1 or 0, and angle 200 or 45. A thumbnail that picked up any of these would
        // differ from one rendered without them.
        EffectPanel* panel = mainui::effectPanel(w);
        panel->Slider(3)->setValue(variant == 0 ? 7 : 3);
        // The colour is queued before the swatch click, which takes its answer from this list.
        scripted.ui.colourAnswers = {variant == 0 ? QColor(0x99, 0x66, 0x33) : QColor(0x33, 0x99, 0xCC)};
        mainui::swatchPanel(w)->lblColor_MouseUp(6, 2, 0, 1, 1);
        w.mnuTexStyle_Click(variant == 0 ? 25 : 8);  // Speckle, Interference
        w.mnuUseButtons_Click(variant == 0 ? 1 : 0);
        panel->Text3->setText(variant == 0 ? QStringLiteral("200") : QStringLiteral("45"));
    }
};

// Both effects already have cached thumbnails, so opening the browser shows no message. Cells are
// ordered by name regardless of case, so "cool" comes before "Warm". A double click loads that
// file's style, button kind, caption and notes.
TEST_F(EffectsBrowserWindow, ADoubleClickLoadsTheEffectWithItsNotes) {
    // Written on another system: the extension in capitals, the browser names it ".EFX" all the same.
    const QString warm = writeEffect("Warm.efx", "Wood Grain", 1, "Warm notes");
    writeEffect("cool.EFX", "Speckle", 0);
    frmMain& w = start();
    // A cached thumbnail for every effect: nothing is offered or rendered.
    QDir().mkpath(folder.file("Previews"));
    // Each cached thumbnail is named after its effect without the .efx extension, with .bmp added.
    for (const char* name : {"Previews/Warm.bmp", "Previews/cool.bmp"})
        render::effectThumbnailTemplate().save(folder.file(name), "BMP");
    ThumbnailBrowser* b = openBrowser(w);
    ASSERT_TRUE(b);
    EXPECT_TRUE(w.findChild<QAction*>("mnuEFXBrowse")->isChecked());
    EXPECT_TRUE(mainui::control<QToolButton>(w, "EFXBrowse")->isChecked());
    // A lastIndex of 1 means there are two cells, indexes 0 and 1.
    ASSERT_EQ(b->lastIndex(), 1);
    EXPECT_EQ(b->Prevu(0)->toolTip(), "cool");
    EXPECT_EQ(b->Prevu(1)->toolTip(), "Warm");
    EXPECT_TRUE(scripted.ui.messageTexts().isEmpty());
    b->Prevu_Click(1);
    // Whatever a browser left in it, an opening loads with BrowseLoad 0.
    w.BrowseLoad() = 1;
    b->Prevu_DblClick(1);
    EXPECT_EQ(w.state.EFXFile, warm);
    // EFXDir is the folder that holds the file, with a trailing slash.
    EXPECT_EQ(w.state.EFXDir, folder.file("Effects/"));
    EXPECT_EQ(w.state.DoTexStyle, "Wood Grain");
    EXPECT_EQ(w.state.UseBtnType, 1);
    EXPECT_EQ(w.windowTitle(), textures::effectsLoadCaption(warm));
    // Opened with BrowseLoad 0: the notes show.
    EXPECT_EQ(scripted.ui.messageTexts(), QStringList{"Warm notes"});
    EXPECT_EQ(w.BrowseLoad(), 0);
}

// No thumbnail is cached, so the batch is offered. The first answer, Yes, accepts it, and the
// second, Ok, closes the completion message. The notes written into Dome.efx must not appear among
// the two messages shown.
TEST_F(EffectsBrowserWindow, TheBatchRendersEveryEffectAndLeavesTheUsersSettings) {
    writeEffect("Dome.efx", "Brushed Steel", 1, "not shown while rendering");
    writeEffect("Gel.efx", "Speckle", 2);
    frmMain& w = start();
    changeUsersSettings(w);
    const UsersSettings before = UsersSettings::of(w);
    scripted.ui.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    ThumbnailBrowser* b = openBrowser(w);
    ASSERT_TRUE(b);
    const QStringList shown = scripted.ui.messageTexts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("No Skins currently have thumbnail images"));
    EXPECT_EQ(shown[1], "Thumbnails created. In case you want to create your own versions of the thumbnails, the "
                        "template used can be found at:\r" +
                            folder.file("Previews/!templat.bmp"));
    // The batch also writes the template image into Previews; the completion message gives its
    // path.
    EXPECT_TRUE(QFile::exists(folder.file("Previews/!templat.bmp")));
    for (int i = 0; i <= 1; ++i) {
        // Each effect gets a 64 by 64 thumbnail on disk, equal to the picture held in its cell.
        const QImage cached(folder.file(i == 0 ? "Previews/Dome.bmp" : "Previews/Gel.bmp"));
        ASSERT_EQ(cached.size(), QSize(64, 64)) << i;
        EXPECT_TRUE(b->cells().cells()[std::size_t(i)].loaded);
        // Both sides are converted to RGB32 so that differences in format from the BMP round trip
        // do not count.
        EXPECT_EQ(b->cells().cells()[std::size_t(i)].picture.convertToFormat(QImage::Format_RGB32),
                  cached.convertToFormat(QImage::Format_RGB32));
        // A render, not the template: the form area's yellow is gone.
        EXPECT_NE(cached.pixel(5, 5) & 0xFFFFFF, 0xFFFF00u) << i;
    }
    // The designer holds what the user had: settings, colours, effects file, caption.
    UsersSettings::of(w).expectSameAs(before);
    // The status bar returns to "Ready" and BrowseLoad to 0 after a batch that completes.
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    EXPECT_EQ(w.BrowseLoad(), 0);
}

// The batch is stopped partway through the first effect's render. Neither cell loads, the status
// bar reports the cancel, and the user's settings are the same as before.
TEST_F(EffectsBrowserWindow, ACancelledBatchLeavesTheUsersSettings) {
    writeEffect("Dome.efx", "Brushed Steel", 1);
    writeEffect("Gel.efx", "Speckle", 2);
    frmMain& w = start();
    changeUsersSettings(w);
    const UsersSettings before = UsersSettings::of(w);
    scripted.ui.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    bool cancelled = false;
    ThumbnailBrowser* b = nullptr;
    {
        // Cancel a few columns into the first effect's form area.
        int pumpsInPass = 0;
        // The lambda counts the pumps seen while the job reports the form-area stage. On the fifth
        // such pump it requests a stop, and the cancelled flag keeps it from doing so a second
        // time. This makes the cancel land inside a render rather than between two renders.
        testkit::WatchingPump cancel([&] {
            if (!cancelled && w.job().stage() == QLatin1String("Rendering Form Area...") && ++pumpsInPass == 5) {
                cancelled = true;
                w.job().requestStop();
            }
        });
        // The browser is opened inside the block so the watching pump is live for the whole batch
        // and gone before the click below.
        b = openBrowser(w);
    }
    ASSERT_TRUE(b);
    ASSERT_TRUE(cancelled);
    // The first effect is unloaded as well as the second, so the cancel stopped the batch without
    // keeping a partial render.
    EXPECT_FALSE(b->cells().cells()[0].loaded);
    EXPECT_FALSE(b->cells().cells()[1].loaded);
    UsersSettings::of(w).expectSameAs(before);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
    // The stop belonged to that render: a click afterwards renders its thumbnail.
    scripted.ui.messageAnswers = {MsgResult::Yes};
    b->Prevu_Click(1);
    EXPECT_TRUE(b->cells().cells()[1].loaded);
    EXPECT_TRUE(QFile::exists(folder.file("Previews/Gel.bmp")));
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    UsersSettings::of(w).expectSameAs(before);
}

// The same effect is rendered twice with the random source fixed. The second render follows a
// change to the user's choices, and the two thumbnail files must still be identical.
TEST_F(EffectsBrowserWindow, AThumbnailIsTheEffectsOwnWhateverTheUserHolds) {
    writeEffect("Dome.efx", "Brushed Steel", 1);
    frmMain& w = start();
    // The fixed seed 77 is set through the given setter for the rest of the test.
    const platform::ScopedOverride<std::optional<uint64_t>> seed{
        [](std::optional<uint64_t> v) { return platform::randomSource().setFixedSeed(v); }, 77};
    // No declines the batch offered on opening, so Dome has no thumbnail yet.
    scripted.ui.messageAnswers = {MsgResult::No};
    ThumbnailBrowser* b = openBrowser(w);
    ASSERT_TRUE(b);
    QImage thumbnails[2];
    for (QImage& thumbnail : thumbnails) {
        const UsersSettings before = UsersSettings::of(w);
        // A click on the cell asks before it renders.
        scripted.ui.messageAnswers = {MsgResult::Yes};
        // The source is reseeded before each render so that both passes start from the same random
        // state.
        platform::randomSource().seed(77);
        b->Command2_Click();
        ASSERT_TRUE(b->cells().cells()[0].loaded);
        // The thumbnail is read back from disk; each pass overwrites Dome.bmp.
        thumbnail = QImage(folder.file("Previews/Dome.bmp")).convertToFormat(QImage::Format_RGB32);
        UsersSettings::of(w).expectSameAs(before);
        // The change comes after the check, so the second pass starts from settings that differ
        // from the first.
        changeUsersSettings(w, 1);
    }
    EXPECT_EQ(thumbnails[0], thumbnails[1]);
}

// Closing the browser must clear both the menu action's check and the toolbar button's check.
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

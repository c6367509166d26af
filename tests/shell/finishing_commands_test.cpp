// The Accents and Photo Render commands through the main window: repeat codes, undo, write-back,
// cancel, and the photograph in the Texture layer.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include <random>

#include "designer/documents/frm_document.h"
#include "designer/render/text_transpose.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "platform/events.h"
#include "support/pixel_kit.h"
#include "support/watching_pump.h"

using namespace tintforge;

namespace {

// The newest image undo entries, layer and picture, to tell whether a command pushed one.
std::vector<std::pair<int, QImage>> undoTop(const frmDocument& doc) {
    std::vector<std::pair<int, QImage>> top;
    for (std::size_t k = 0; k < 2 && k < doc.undoStacks.imgUndo.size(); ++k)
        top.emplace_back(doc.undoStacks.imgUndo[k].layer, doc.undoStacks.imgUndo[k].picture);
    return top;
}

// A picture of `size` in one colour number (red + 256 green + 65536 blue).
QImage filled(QSize size, int colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    return img;
}

QImage photograph(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    std::mt19937 gen(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, qRgb(int(gen() % 256), int(gen() % 256), int(gen() % 256)));
    return img;
}

}  // namespace

TEST_F(DesignerFixture, EveryAccentRecordsItsCodeAndPushesTheOutputItReplaces) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    mainui::mnuAutoTex(w)->setChecked(false);
    w.mnuRender_Click(0);
    for (int index : {0, 1, 2, 4, 5, 7, 8, 10, 11}) {
        const QImage before = doc->Picture1(3);
        const auto top = undoTop(*doc);
        w.findChild<QAction*>(QStringLiteral("mnuAccents%1").arg(index))->trigger();
        EXPECT_EQ(w.state.LastRender, index + 100) << index;
        // One entry pushed: the Output layer the accent replaced, over the newest before.
        EXPECT_EQ(undoTop(*doc)[0], std::make_pair(3, before)) << index;
        EXPECT_EQ(undoTop(*doc)[1], top[0]) << index;
        EXPECT_EQ(doc->selectedTab(), 3) << index;
        EXPECT_TRUE(w.isEnabled()) << index;
    }
    // The shipped template has corners, buttons and a form area to shine.
    for (int index : {0, 5, 7}) {
        const QImage before = doc->Picture1(3);
        w.mnuAccents_Click(index);
        EXPECT_NE(doc->Picture1(3), before) << index;
    }
    // The toolbar's button is Smooth Edges (Plus Text); the repeat button runs the last accent.
    w.tbToolBar_ButtonClick("RSmooth");
    EXPECT_EQ(w.state.LastRender, 101);
    EXPECT_TRUE(w.findChild<QToolButton*>("Go")->isEnabled());
    const QImage smoothed = doc->Picture1(3);
    w.tbToolBar_ButtonClick("Go");
    EXPECT_EQ(undoTop(*doc)[0], std::make_pair(3, smoothed));
}

TEST_F(DesignerFixture, ACancelledAccentLeavesTheLayersAndTheUndoStack) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    mainui::mnuAutoTex(w)->setChecked(false);
    w.mnuRender_Click(0);
    const QImage output = doc->Picture1(3);
    const QImage texture = doc->Picture1(2);
    const auto top = undoTop(*doc);
    int pumpsInPass = 0;
    {
        // Cancel a few columns into the pass.
        testkit::WatchingPump cancel([&] {
            if (w.job().stage() == QLatin1String("Rendering Surface Shine...") && ++pumpsInPass == 5)
                w.job().requestStop();
        });
        w.mnuAccents_Click(7);
    }
    ASSERT_GE(pumpsInPass, 5);
    EXPECT_EQ(doc->Picture1(3), output);
    EXPECT_EQ(doc->Picture1(2), texture);
    EXPECT_EQ(undoTop(*doc), top);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
    EXPECT_TRUE(w.isEnabled());
}

// A template all in the Form Area colour: Photo Render's Complete Skin gives the photograph back.
TEST_F(DesignerFixture, PhotoCompleteSkinOverAnAllFormAreaTemplateGivesThePhotographBack) {
    frmMain& w = start();
    const int back = static_cast<int>(mainui::swatchPanel(w)->colourFields().BACK_clr);
    const QString path = folder.file("plain.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, filled(QSize(90, 70), back)));
    w.FNC_FileOpen(0, path);
    frmDocument* doc = w.activeDocument();
    ASSERT_EQ(doc->model.TemplateType, 1);
    const QImage photo = photograph(doc->Picture1(1).size());
    doc->setLayerPicture(2, photo);
    const QImage outputBefore = doc->Picture1(3);
    w.findChild<QAction*>("mnuPpsRender0")->trigger();
    EXPECT_EQ(w.state.LastRender, 50);
    EXPECT_EQ(w.state.LastRenderSub, 0);
    EXPECT_EQ(doc->Picture1(3).convertToFormat(QImage::Format_RGB32), photo);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].picture, outputBefore);
    EXPECT_EQ(doc->undoStacks.imgUndo[1].layer, 2);
}

TEST_F(DesignerFixture, PhotoButtonItemsRecordTheirRepeatCodes) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    const auto top = undoTop(*doc);
    // Opening the submenu records the heading and renders nothing.
    w.mnuPpsRender_Click(3);
    EXPECT_EQ(w.state.LastRender, 53);
    EXPECT_EQ(undoTop(*doc), top);
    for (int index : {0, 1, 2}) {
        const QImage before = doc->Picture1(3);
        w.findChild<QAction*>(QStringLiteral("mnuPpsButtons%1").arg(index))->trigger();
        EXPECT_EQ(w.state.LastRenderSub, index + 50) << index;
        EXPECT_EQ(undoTop(*doc)[0], std::make_pair(3, before)) << "pushed before the pass, " << index;
        EXPECT_NE(doc->Picture1(3), before) << index;
    }
    // The repeat button runs Blank Flats again.
    const QImage blank = doc->Picture1(3);
    w.tbToolBar_ButtonClick("Go");
    EXPECT_EQ(undoTop(*doc)[0], std::make_pair(3, blank));
}

// Mouse Down moves the captions for its pass: the window stays disabled under the busy dialog
// after the move, and the Template layer comes back as it was.
TEST_F(DesignerFixture, PhotoMouseDownKeepsTheWindowDisabledAndRestoresTheTemplate) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    ASSERT_TRUE(w.findChild<QAction*>("mnuAutoTextDown")->isChecked());
    int enabledInPass = 0, pumpsInPass = 0;
    {
        testkit::WatchingPump watch([&] {
            if (w.job().stage() != QLatin1String("Rendering Down Buttons...")) return;
            ++pumpsInPass;
            enabledInPass += w.isEnabled();
        });
        w.mnuPpsButtons_Click(1);
    }
    EXPECT_GT(pumpsInPass, 0);
    EXPECT_EQ(enabledInPass, 0);
    EXPECT_TRUE(w.isEnabled());
    const QImage templ = doc->Picture1(1);
    w.mnuPpsButtons_Click(1);
    EXPECT_EQ(doc->Picture1(1), templ);
}

// A stop while the captions move renders nothing and writes nothing back.
TEST_F(DesignerFixture, PhotoMouseDownStoppedWhileTheTextMovesRendersNothing) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    // The command's own snapshot: only the captions of buttons.
    w.PrintScreen(1, true);
    const QImage templ = doc->Picture1(1);
    const QImage output = doc->Picture1(3);
    bool sawDownPass = false;
    {
        testkit::WatchingPump watch([&] {
            if (w.job().stage() == render::kTransposingText) w.job().requestStop();
            if (w.job().stage() == QLatin1String("Rendering Down Buttons...")) sawDownPass = true;
        });
        w.mnuPpsButtons_Click(1);
    }
    EXPECT_FALSE(sawDownPass);
    EXPECT_EQ(doc->Picture1(3), output);
    EXPECT_EQ(doc->Picture1(1), templ);
    EXPECT_TRUE(w.isEnabled());
}

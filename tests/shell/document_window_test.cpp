/*
 * Tests of document child windows in the offscreen designer the fixture starts. They cover the
 * pure layout rule that sizes a document window around its canvas, then documents that are
 * created, activated, resized, reloaded and closed through the main window. Most tests act through
 * frmMain (new, open, activate, undo, redo, menu clicks) and read back both the document's own
 * state and the main window's read-outs, sliders and timer, so they check that the two stay in
 * step. The fixture's scripted dialogs answer questions and file prompts.
 * QApplication::processEvents lets queued activation and deletion run before each check.
 */
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "designer/documents/document_layout.h"
#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_file.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "support/pixel_kit.h"
#include "support/waiting.h"

using namespace tintforge;

// With the window at (10, 10) in a 1200 x 900 client area, a drawn 400 x 300 canvas gives a tab
// strip 16 wider and 41 taller and a border box 4 larger each way. The resize bars sit at +403 and
// +303, and the window is 15 wider than the strip (416 + 15 = 431).
TEST(DocumentLayoutRule, FitsTheWindowAroundTheCanvas) {
    const QSize client(1200, 900);
    const QPoint pos(10, 10);
    const DocumentLayout drawn = computeDocumentLayout({400, 300}, pos, client, 0);
    EXPECT_EQ(drawn.tabStrip, QSize(416, 341));
    EXPECT_EQ(drawn.borderBox, QSize(404, 304));
    EXPECT_EQ(drawn.barRight.left(), pos.x() + 403);
    EXPECT_EQ(drawn.barBottom.top(), pos.y() + 303);
    EXPECT_EQ(drawn.windowWidth, 431);
    EXPECT_TRUE(drawn.resizeBars);
    EXPECT_EQ(drawn.coordText, "Skin: 400 x 300  (Width x Height)");

    // By the same sums a 200 x 150 canvas would give a strip 216 wide, but the strip stays 246
    // wide; the window still adds 15 to it.
    const DocumentLayout narrow = computeDocumentLayout({200, 150}, pos, client, 0);
    EXPECT_EQ(narrow.tabStrip.width(), 246);
    EXPECT_EQ(narrow.windowWidth, 261);

    // With 1 as the last argument, the picture case, the strip is 3 smaller each way than the
    // drawn one (413 x 338) and no resize bars are offered.
    const DocumentLayout picture = computeDocumentLayout({400, 300}, pos, client, 1);
    EXPECT_EQ(picture.tabStrip, QSize(413, 338));
    EXPECT_EQ(picture.windowWidth, 428);
    EXPECT_FALSE(picture.resizeBars);

    // A canvas larger than the main window keeps its size; the window shows what fits and scrolls.
    const DocumentLayout large = computeDocumentLayout({1500, 1000}, pos, client, 1);
    EXPECT_EQ(large.canvas, QSize(1500, 1000));
    // The view is the client area less 32 across and 80 down, 1168 x 820, and the window adds 28
    // to the view's width.
    EXPECT_EQ(large.view, QSize(1200 - 32, 900 - 80));
    EXPECT_EQ(large.windowWidth, 1200 - 32 + 28);
    EXPECT_EQ(large.coordText, "Skin: 1500 x 1000  (Width x Height)");
    // One side too large: the view keeps room for the scroll bar across the other.
    const DocumentLayout wide = computeDocumentLayout({1500, 300}, pos, client, 1, 15);
    // Only the width overflows here: the view takes the full 1168 across, and its height is the
    // canvas's 300 plus the 15 passed last for the horizontal scroll bar.
    EXPECT_EQ(wide.view, QSize(1200 - 32, 315));
    const DocumentLayout tall = computeDocumentLayout({300, 1000}, pos, client, 1, 15);
    // The mirror case: 300 + 15 across and the full 820 down.
    EXPECT_EQ(tall.view, QSize(315, 900 - 80));
    // A canvas that fits is shown whole, so its view equals the canvas.
    EXPECT_EQ(drawn.view, drawn.canvas);
}

// Twelve new documents after the first give Skin 1 to Skin 13. The temp files carry a four-digit
// document number, so closing Skin 3 must take only its own .tuf files, leaving Skin 13's file and
// the 0003 file with another extension.
TEST_F(DesignerFixture, ClosingADocumentRemovesOnlyItsSnapshots) {
    frmMain& w = start();
    for (int i = 2; i <= 13; ++i) w.NewSkinDocument(true);
    const QString temp = w.state.TempDir;
    for (const char* name : {"0003a.tuf", "0003zz.tuf", "0013a.tuf", "0003a.txt"}) {
        QFile f(temp + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    frmDocument* third = w.documents()[2];
    ASSERT_EQ(third->Caption(), "Skin 3");
    third->closeWindow();
    QApplication::processEvents();
    const QStringList left = QDir(temp).entryList(QDir::Files);
    EXPECT_FALSE(left.contains("0003a.tuf"));
    EXPECT_FALSE(left.contains("0003zz.tuf"));
    EXPECT_TRUE(left.contains("0013a.tuf"));
    EXPECT_TRUE(left.contains("0003a.txt"));
    // The files the close left behind are removed by hand.
    QFile::remove(temp + "0013a.tuf");
    QFile::remove(temp + "0003a.txt");
}

// Dirty = -1 marks unsaved changes. The question names poster.tpl from the caption, and the
// scripted Cancel answer makes Form_QueryUnload return false, so the window stays open.
TEST_F(DesignerFixture, CloseQuestionNamesTheFileOrTheCaption) {
    frmMain& w = start();
    frmDocument* doc = w.documents()[0];
    doc->Dirty = -1;
    doc->Caption("Skin - poster.tpl");
    scripted.ui.messageAnswers = {platform::MsgResult::Cancel};
    EXPECT_FALSE(doc->Form_QueryUnload());
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, "Do you want to save the changes you made to poster.tpl?");
    // After the cancelled close the document shows tab 1.
    EXPECT_EQ(doc->selectedTab(), 1);
    // A clean document closes without a question.
    doc->Dirty = 0;
    EXPECT_TRUE(doc->Form_QueryUnload());
    EXPECT_EQ(scripted.ui.messages().size(), 1u);
}

TEST_F(DesignerFixture, ANewDocumentStartsWithItsMembersSet) {
    // A default template of 200 x 160, small enough for any screen.
    folder.write("default.tpl", documents::templateFileBytes(documents::TemplateDocument{}, {4, 160, 200, 1}));
    frmMain& w = start();
    frmDocument* doc = w.documents()[0];
    EXPECT_EQ(doc->model.TemplateType, 0);
    EXPECT_EQ(doc->DragBar, -1);
    EXPECT_EQ(doc->model.SnapGrid, 1);
    EXPECT_EQ(doc->canvas.CapDrag, -1);
    EXPECT_EQ(doc->canvas.DownX, -1);
    // Five undo levels at a first start: slots 0 to 5.
    EXPECT_EQ(doc->undoStacks.imgUndo.size(), 6u);
    // Slot 0 holding layer 0 means nothing has been pushed yet.
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 0);
    // The main window's size read-out comes from the default template, width first.
    EXPECT_EQ(mainui::txtCoord(w)->text(), "Skin: 200 x 160  (Width x Height)");
}

// Switching back to the first document must only read its 400 x 300 into the sliders (height in
// Slider17 0, width in Slider17 1). Setting the sliders must not resize it, mark either document
// dirty or push an object undo step.
TEST_F(DesignerFixture, ActivationShowsTheDocumentsSizesWithoutChangingIt) {
    frmMain& w = start();
    frmDocument* first = w.activeDocument();
    first->setCanvasSize({400, 300});
    first->Dirty = 0;
    w.NewSkinDocument(false);
    frmDocument* second = w.activeDocument();
    w.activateDocument(first);
    QApplication::processEvents();
    EXPECT_EQ(mainui::Slider17(w, 0)->value(), 300);
    EXPECT_EQ(mainui::Slider17(w, 1)->value(), 400);
    EXPECT_EQ(first->Dirty, 0);
    EXPECT_EQ(second->Dirty, 0);
    EXPECT_TRUE(first->lstObjUndo.isEmpty());
}

// ZoomFollow starts the zoom timer only for the active child. Once the new document takes focus,
// the old one's calls leave the stopped timer stopped.
TEST_F(DesignerFixture, MouseOverTheActiveCanvasFeedsTheZoomView) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->selectTab(3);
    doc->ZoomFollow(3, 12, 34);
    EXPECT_TRUE(mainui::Timer1(w)->isActive());
    w.NewSkinDocument(true);
    // The timer is stopped by hand so that the next check sees only the effect of the inactive
    // document's call.
    mainui::Timer1(w)->stop();
    doc->ZoomFollow(1, 1, 1);  // no longer the active child: nothing
    EXPECT_FALSE(mainui::Timer1(w)->isActive());
}

// At the (10, 10) position the layout rule test uses, the bars sit at the canvas's right and
// bottom edges (+403 and +303), and the corner grip sits 8 px up and left of where they meet.
TEST_F(DesignerFixture, ResizeBarsStandBesideADrawnCanvasOnly) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->setCanvasSize({400, 300});
    EXPECT_FALSE(doc->fraDragV()->isHidden());
    EXPECT_EQ(doc->fraDragV()->x(), 10 + 403);
    EXPECT_EQ(doc->fraDragH()->y(), 10 + 303);
    EXPECT_EQ(doc->fraDragZ()->pos(), QPoint(10 + 403 - 8, 10 + 303 - 8));
    // Turning the document into a picture template and laying it out again hides all three bars.
    doc->model.TemplateType = 1;
    doc->LayoutWindow();
    EXPECT_TRUE(doc->fraDragV()->isHidden());
    EXPECT_TRUE(doc->fraDragH()->isHidden());
    EXPECT_TRUE(doc->fraDragZ()->isHidden());
}

namespace {

// Every pixel differs from its neighbours, and from the same place of another seed.
QImage pattern(QSize size, int seed) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, qRgb((x * 7 + seed) & 255, (y * 3 + seed * 5) & 255, (x ^ y) & 255));
    return img;
}

// This models the expected result of a size change: the picture anchored at the top-left corner,
// cut where the new size is smaller and filled white where it is larger.
QImage fitted(const QImage& picture, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    for (int y = 0; y < std::min(size.height(), picture.height()); ++y)
        for (int x = 0; x < std::min(size.width(), picture.width()); ++x) out.setPixel(x, y, picture.pixel(x, y));
    return out;
}

}  // namespace

// The shipped default template is 640 x 480. Cutting the height to 240 crops both painted layers
// and pushes one image undo entry per layer. Slot 0 holds the entry undo takes first, here the
// Output, and slot 1 holds the Texture.
TEST_F(DesignerFixture, ACanvasSizeChangeKeepsTheLayersWhereTheyOverlapAndUndoBringsThemBack) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    ASSERT_EQ(doc->canvasSize(), QSize(640, 480)) << "the shipped default template";
    const QImage texture = pattern({640, 480}, 1);
    const QImage output = pattern({640, 480}, 2);
    doc->setLayerPicture(2, texture);
    doc->setLayerPicture(3, output);
    doc->selectTab(3);

    mainui::Slider17(w, 0)->setValue(240);
    EXPECT_EQ(doc->canvasSize(), QSize(640, 240));
    EXPECT_EQ(doc->Picture1(2), fitted(texture, {640, 240}));
    EXPECT_EQ(doc->Picture1(3), fitted(output, {640, 240}));
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(doc->undoStacks.imgUndo[1].layer, 2);

    // Undo brings back the Output and the size it had, then the Texture.
    w.mnuEditUndo_Click();
    // The first undo restores the Output and the canvas size with it, and the sliders and their
    // labels follow. The Texture only regains its size here; its own pixels come back with the
    // second undo.
    EXPECT_EQ(doc->Picture1(3), output);
    EXPECT_EQ(doc->canvasSize(), QSize(640, 480));
    EXPECT_EQ(doc->Picture1(2).size(), QSize(640, 480));
    EXPECT_EQ(mainui::Slider17(w, 0)->value(), 480);
    EXPECT_EQ(mainui::Label29(w, 0)->text(), "480");
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->Picture1(2), texture);
    // Redo walks forward again.
    w.mnuRedo_Click();
    w.mnuRedo_Click();
    EXPECT_EQ(doc->canvasSize(), QSize(640, 240));
    EXPECT_EQ(doc->Picture1(3), fitted(output, {640, 240}));
    EXPECT_EQ(doc->Picture1(2), fitted(texture, {640, 240}));

    // Growing keeps every pixel and fills the new part white.
    mainui::Slider17(w, 1)->setValue(720);
    // Crop, then extend: the rows cut at 240 stay lost, and the 80 new columns from 640 to 720 are
    // white.
    EXPECT_EQ(doc->Picture1(3), fitted(fitted(output, {640, 240}), {720, 240}));
}

// While the height slider is held down, moving it through 400, 320 and 248 leaves the canvas
// alone. Release applies 248 once, giving one object undo entry and one image entry for the
// painted Output. The unpainted Texture pushes nothing, so slot 1 stays empty (layer 0).
TEST_F(DesignerFixture, DraggingASizeSliderChangesTheCanvasOnceWhereItIsLetGo) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->setLayerPicture(3, pattern(doc->canvasSize(), 2));
    QSlider* height = mainui::Slider17(w, 0);
    height->setSliderDown(true);
    for (int v : {400, 320, 248}) height->setSliderPosition(v);
    EXPECT_EQ(doc->canvasSize(), QSize(640, 480));
    height->setSliderDown(false);
    EXPECT_EQ(doc->canvasSize(), QSize(640, 248));
    EXPECT_EQ(doc->lstObjUndo.size(), 1);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(doc->undoStacks.imgUndo[1].layer, 0);
}

// A bitmap given on the command line opens as a picture document. After the file changes from 64 x
// 48 to 32 x 60, reloading takes the new size and puts the new pixels on layer 1. It crops the
// Output across and adds white rows below it.
TEST_F(DesignerFixture, ReloadingAPictureOfAnotherSizeKeepsTheOverlapOfTheOtherLayers) {
    const QString path = folder.file("photo.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, pattern({64, 48}, 3)));
    frmMain& w = start('"' + path + '"');
    frmDocument* doc = w.activeDocument();
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 0) << "opening pushes nothing";
    const QImage output = pattern({64, 48}, 4);
    doc->setLayerPicture(3, output);
    ASSERT_TRUE(testkit::writeBitmap(path, pattern({32, 60}, 5)));
    w.mnuReTemplate_Click();
    EXPECT_EQ(doc->canvasSize(), QSize(32, 60));
    EXPECT_EQ(doc->Picture1(1), pattern({32, 60}, 5));
    EXPECT_EQ(doc->Picture1(3), fitted(output, {32, 60}));
    // The Output's whole 64 x 48 picture is pushed for undo.
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].picture, output);
    EXPECT_EQ(doc->undoStacks.imgUndo[1].layer, 0) << "the blank Texture had nothing to lose";
}

// There are seven documents in all. Each subwindow starts at or below and right of the viewport's
// top-left corner, and on any side where it fits the viewport it must also end inside it.
TEST_F(DesignerFixture, NewWindowsOpenWhereTheyCanBeSeen) {
    frmMain& w = start();
    for (int i = 0; i < 6; ++i) w.NewSkinDocument(true);
    QApplication::processEvents();
    const QRect area(QPoint(0, 0), mainui::mdi(w)->viewport()->size());
    for (QMdiSubWindow* sub : mainui::mdi(w)->subWindowList()) {
        const QRect g = sub->geometry();
        EXPECT_GE(g.left(), 0);
        EXPECT_GE(g.top(), 0);
        if (g.width() <= area.width()) {
            EXPECT_LE(g.right(), area.right()) << sub->windowTitle().toStdString();
        }
        if (g.height() <= area.height()) {
            EXPECT_LE(g.bottom(), area.bottom()) << sub->windowTitle().toStdString();
        }
    }
}

// One drawn document is 400 x 304 and one picture document is opened through the scripted file
// dialog. Activating drawn, then picture, then drawn again must set the coordinate text and the
// height and width labels from the active document each time, and must resize neither canvas.
TEST_F(DesignerFixture, SizeReadOutsFollowTheActiveDocument) {
    const QString path = folder.file("photo.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, pattern({64, 48}, 3)));
    frmMain& w = start();
    frmDocument* drawn = w.activeDocument();
    drawn->setCanvasSize({400, 304});
    scripted.ui.fileAnswers = {path};
    w.mnuFileOpen_Click();
    frmDocument* picture = w.activeDocument();
    ASSERT_NE(picture, drawn);
    struct Case {
        frmDocument* doc;
        QString coords;
        QString height, width;
    } cases[] = {{drawn, "Skin: 400 x 304  (Width x Height)", "304", "400"},
                 {picture, "Skin: 64 x 48  (Width x Height)", "48", "64"},
                 {drawn, "Skin: 400 x 304  (Width x Height)", "304", "400"}};
    for (const Case& c : cases) {
        w.activateDocument(c.doc);
        QApplication::processEvents();
        EXPECT_EQ(mainui::txtCoord(w)->text(), c.coords);
        EXPECT_EQ(mainui::Label29(w, 0)->text(), c.height);
        EXPECT_EQ(mainui::Label29(w, 1)->text(), c.width);
    }
    EXPECT_EQ(drawn->canvasSize(), QSize(400, 304));
    EXPECT_EQ(picture->canvasSize(), QSize(64, 48));
}

// The grid spacing slider writes to the active document only, and its label shows the value, so
// each document keeps its own spacing.
TEST_F(DesignerFixture, GridSpacingSliderSetsTheActiveDocumentsSpacingWhichItsFileKeeps) {
    frmMain& w = start();
    frmDocument* first = w.activeDocument();
    mainui::Slider16(w)->setValue(8);
    EXPECT_EQ(mainui::Label20(w)->text(), "8");
    EXPECT_EQ(first->model.GridSpac, 8);

    w.NewSkinDocument(true);
    frmDocument* second = w.activeDocument();
    ASSERT_NE(second, first);
    mainui::Slider16(w)->setValue(12);
    EXPECT_EQ(second->model.GridSpac, 12);
    EXPECT_EQ(first->model.GridSpac, 8);

    // Switching back shows the first document's spacing without changing either.
    w.activateDocument(first);
    QApplication::processEvents();
    EXPECT_EQ(mainui::Slider16(w)->value(), 8);
    EXPECT_EQ(mainui::Label20(w)->text(), "8");
    EXPECT_EQ(second->model.GridSpac, 12);

    // The file keeps the document's own spacing (line 2).
    const QString path = folder.file("grid.tpl");
    ASSERT_TRUE(w.writeTemplateFile(*second, path, false));
    // Trimming each line after splitting on newlines also drops a carriage return, so the check
    // holds for either line ending.
    const QList<QByteArray> lines = testkit::TempFolder::read(path).split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[1].trimmed(), "12");
}

// Tiled one above the other, documents larger than their tiles keep their canvas size and show
// what fits with scroll bars; their layer tabs stay in sight.
TEST_F(DesignerFixture, TiledDocumentsKeepTheirLayerTabsInSight) {
    // The main window is shown at 1200 x 1000 so that tiling works on a real viewport.
    frmMain& w = start();
    w.resize(1200, 1000);
    w.show();
    QApplication::processEvents();
    w.activeDocument()->setCanvasSize({640, 480});
    w.NewSkinDocument(false);
    w.activeDocument()->setCanvasSize({640, 480});
    w.arrangeWindows(ArrangeMode::TileHorizontal);
    QApplication::processEvents();
    QWidget* area = mainui::mdi(w)->viewport();
    // Half the viewport must be less than the canvas height plus the 80 px the layout rule keeps
    // around the view. Otherwise each tile could show the whole canvas and nothing would be
    // tested.
    ASSERT_LT(area->height() / 2, 480 + 80) << "tiles too high to show the fault";
    for (frmDocument* doc : w.documents()) {
        auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
        ASSERT_NE(sub, nullptr);
        // The tab strip's rectangle, mapped into subwindow coordinates, must lie inside the
        // subwindow, and each subwindow must lie inside the viewport.
        const QRect tabs(doc->TabStrip1()->mapTo(sub, QPoint(0, 0)), doc->TabStrip1()->size());
        EXPECT_TRUE(sub->rect().contains(tabs)) << doc->Caption().toStdString();
        EXPECT_TRUE(area->rect().contains(sub->geometry())) << doc->Caption().toStdString();
        EXPECT_EQ(doc->canvasSize(), QSize(640, 480));
    }
}

// Tab 2 of the second document chooses Sample Pixel (DrawTool 2). Activating the drawn first
// document switches to the pointer (1), so a click on its picture samples nothing and key colour 0
// keeps its value.
TEST_F(DesignerFixture, ActivatingADrawnTemplateDropsAToolItsLayerDisables) {
    frmMain& w = start();
    frmDocument* drawn = w.activeDocument();
    w.NewSkinDocument(true);
    frmDocument* other = w.activeDocument();
    other->selectTab(2);
    ASSERT_EQ(w.state.DrawTool, 2);  // Sample Pixel on the Texture layer
    const uint32_t formArea = w.swatches()[0];
    w.activateDocument(drawn);
    QApplication::processEvents();
    EXPECT_EQ(w.state.DrawTool, 1);
    // A click on the drawn template samples nothing into the key colours.
    QTest::mouseClick(drawn->findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton, {}, {3, 3});
    EXPECT_EQ(w.swatches()[0], formArea);
}

// A zoom view filled by firing the timer and a shape read-out in the coordinate box must both be
// emptied once closing the clean last document leaves no child window.
TEST_F(DesignerFixture, WhenTheLastDocumentClosesTheZoomViewAndReadOutEmpty) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->ZoomFollow(1, 20, 20);
    testkit::fireTimer(*mainui::Timer1(w));
    ASSERT_FALSE(mainui::imgZoom(w)->pixmap().isNull());
    w.setCoordText(QStringLiteral("Shape 1: X: 1, Y: 2, W: 3, H: 4, \"\""));
    doc->Dirty = 0;
    doc->closeWindow();
    // The window goes when the event loop next runs, as on a desktop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_TRUE(w.documents().isEmpty());
    EXPECT_TRUE(mainui::imgZoom(w)->pixmap().isNull());
    EXPECT_EQ(mainui::txtCoord(w)->text(), "");
}

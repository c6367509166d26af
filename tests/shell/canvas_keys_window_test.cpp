// The canvas keys and layer tabs of a document window, typed as the window system delivers them.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_file.h"
#include "canvas_window_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;

using CanvasKeysWindow = CanvasWindow;

TEST_F(CanvasKeysWindow, DeleteHidesTheSelectionAndUndoBringsItBack) {
    frmMain& w = startWithObjects();
    ASSERT_TRUE(canvas);
    select({1, 2, 3}, 2);
    QTest::keyClick(canvas, Qt::Key_Delete);
    // Deleted objects keep their indices and only stop being live, which lets undo restore them in
    // place; all three share one undo snapshot.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(doc->model.object(k).isLive()) << k;
    EXPECT_EQ(doc->lstObjUndo.size(), 1);
    // A change sets Dirty to -1, and with the selection emptied no object stays current, so
    // ObjIndex is 0.
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_TRUE(doc->canvas.selList.empty());
    EXPECT_EQ(doc->model.ObjIndex, 0);
    w.mnuEditUndo_Click();
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(doc->model.isLive(k)) << k;
}

TEST_F(CanvasKeysWindow, AHeldArrowIsOneUndoStepAndATapAfterTheReleaseAnother) {
    frmMain& w = startWithObjects();
    select({1}, 1);
    // Dirty is cleared first, so the -1 below can only come from the nudges.
    doc->Dirty = 0;
    press(Qt::Key_Right);
    // A held key arrives as pairs of autorepeat release and press; with the first real press that
    // makes five one-pixel nudges, 40 to 45, all in one undo step until the real release.
    for (int i = 0; i < 4; ++i) {
        release(Qt::Key_Right, Qt::NoModifier, true);
        press(Qt::Key_Right, Qt::NoModifier, true);
    }
    release(Qt::Key_Right);
    EXPECT_EQ(left(1), 45);
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(doc->lstObjUndo.size(), 1);
    // A tap after the real release starts a new burst: 46, and a second snapshot, so two undos
    // step back from 46 to 45 to 40.
    QTest::keyClick(canvas, Qt::Key_Right);
    EXPECT_EQ(left(1), 46);
    EXPECT_EQ(doc->lstObjUndo.size(), 2);
    w.mnuEditUndo_Click();
    EXPECT_EQ(left(1), 45);
    w.mnuEditUndo_Click();
    EXPECT_EQ(left(1), 40);
}

TEST_F(CanvasKeysWindow, ShiftArrowWidensTheCurrentObjectAndMovesTheOthers) {
    startWithObjects();
    select({1, 2}, 1);
    // With Shift, the current object 1 keeps its left edge at 40 and grows from 20 to 21 wide,
    // while the other selected object 2 moves from 100 to 101.
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(left(1), 40);
    EXPECT_EQ(doc->model.object(1).imgObject.width, 21);
    EXPECT_EQ(left(2), 101);
}

TEST_F(CanvasKeysWindow, PageUpAndDownStepTheFontSizeOfTheCurrentObject) {
    frmMain& w = startWithObjects();
    select({1}, 1);
    QComboBox* sizes = mainui::Combo1(w);
    sizes->setCurrentIndex(6);  // "8"
    const int before = doc->lstObjUndo.size();
    // PageUp moves the size box one entry on, from 8 to 10, and the current object's font size
    // follows through the box.
    QTest::keyClick(canvas, Qt::Key_PageUp);
    EXPECT_EQ(sizes->currentText(), "10");
    EXPECT_EQ(doc->model.object(1).lblText.fontSize, 10);
    EXPECT_EQ(doc->lstObjUndo.size(), before + 1);  // the list's own snapshot
    sizes->setCurrentIndex(0);
    QTest::keyClick(canvas, Qt::Key_PageDown);
    EXPECT_EQ(sizes->currentText(), "2");
}

TEST_F(CanvasKeysWindow, TypingOnTheCanvasStartsACaptionUnlessCtrlIsHeld) {
    frmMain& w = startWithObjects();
    select({2}, 2);
    QLineEdit* box = mainui::Text2(w);
    // The Control key press is sent on its own, as the window system delivers it, so the canvas
    // sees Ctrl go down before B and types nothing.
    press(Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(doc->model.object(2).lblText.caption, "Two");
    release(Qt::Key_Control);
    // With Ctrl released, a plain letter replaces the whole caption instead of adding to "Two",
    // and the caption box shows it with the caret after it.
    QTest::keyClick(canvas, Qt::Key_A);
    EXPECT_EQ(box->text(), "A");
    EXPECT_EQ(doc->model.object(2).lblText.caption, "A");
    EXPECT_EQ(box->cursorPosition(), 1);
}

// The read-out never keeps a caption that typing has replaced: each key shows the object's place
// and size, and the pointer over it then reads the new caption.
TEST_F(CanvasKeysWindow, TheReadOutFollowsATypedCaption) {
    frmMain& w = startWithObjects();
    w.state.DrawTool = 1;
    QTest::mouseMove(canvas, {110, 60});
    // (110, 60) lies inside object 2, which spans 100 to 130 across and 50 to 70 down, so the
    // pointer tool names it along with its caption.
    ASSERT_EQ(mainui::txtCoord(w)->text(), "Shape 2: X: 100, Y: 50, W: 30, H: 20, \"Two\"");
    select({2}, 2);
    QTest::keyClick(canvas, Qt::Key_A);
    EXPECT_EQ(mainui::txtCoord(w)->text(), "Shape: X: 100, Y: 50, W: 30, H: 20");
    QTest::mouseMove(canvas, {112, 61});
    EXPECT_EQ(mainui::txtCoord(w)->text(), "Shape 2: X: 100, Y: 50, W: 30, H: 20, \"A\"");
}

TEST_F(CanvasKeysWindow, TypingOpensTheCollapsedDrawingPalette) {
    frmMain& w = startWithObjects();
    // The selection is empty but object 1 is current, and typed characters still go to the current
    // object's caption.
    select({}, 1);
    // PalBtn_Click toggles palette 9, so it is clicked only when the palette is open, and the test
    // then starts from a collapsed palette either way.
    if (mainui::paletteBar(w)->paletteExpanded(9)) w.PalBtn_Click(9);
    ASSERT_FALSE(mainui::paletteBar(w)->paletteExpanded(9));
    QTest::keyClick(canvas, Qt::Key_7);
    EXPECT_TRUE(mainui::paletteBar(w)->paletteExpanded(9));
    EXPECT_EQ(doc->model.object(1).lblText.caption, "7");
}

TEST_F(CanvasKeysWindow, BackspaceClearsTheCaptionAndTheCaptionBoxFollows) {
    frmMain& w = startWithObjects();
    select({2}, 2);
    w.AssertDrawTools();
    ASSERT_EQ(mainui::Text2(w)->text(), "Two");
    doc->Dirty = 0;
    const int before = doc->lstObjUndo.size();
    // Backspace empties the whole caption, not just one character, marks the document changed and
    // takes one undo snapshot, which the undo below restores.
    QTest::keyClick(canvas, Qt::Key_Backspace);
    EXPECT_TRUE(doc->model.object(2).lblText.caption.isEmpty());
    EXPECT_EQ(mainui::Text2(w)->text(), "");
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(doc->lstObjUndo.size(), before + 1);
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->model.object(2).lblText.caption, "Two");
}

TEST_F(CanvasKeysWindow, EscapeClearsTheSelectionAndKeepsTheCurrentObject) {
    startWithObjects();
    select({1, 2}, 2);
    QTest::keyClick(canvas, Qt::Key_Escape);
    EXPECT_TRUE(doc->canvas.selList.empty());
    EXPECT_EQ(doc->model.ObjIndex, 2);
    // Arrows move only selected objects, so with the selection cleared the current object 2 stays
    // at 100.
    QTest::keyClick(canvas, Qt::Key_Right);
    EXPECT_EQ(left(2), 100);
}

TEST_F(CanvasKeysWindow, TabsDeselectAndPickTheToolThatFitsTheLayer) {
    frmMain& w = startWithObjects();
    select({1}, 1);
    doc->model.prototype().shpFill.shape = raster::BoxOval;
    w.state.DrawTool = 5;
    // Tab 2 drops the selection and the current object, replaces tool 5 with tool 2, and takes the
    // new-shape kind from the prototype's fill shape.
    doc->selectTab(2);
    EXPECT_TRUE(doc->canvas.selList.empty());
    EXPECT_EQ(doc->model.ObjIndex, 0);
    EXPECT_EQ(w.state.DrawTool, 2);
    EXPECT_EQ(w.state.NewShapeKind, raster::BoxOval);
    doc->selectTab(1);
    EXPECT_EQ(w.state.DrawTool, 1);
    doc->model.TemplateType = 1;  // an image template samples on every layer
    // With TemplateType 1, returning to tab 1 picks tool 2 instead of tool 1.
    doc->selectTab(3);
    doc->selectTab(1);
    EXPECT_EQ(w.state.DrawTool, 2);
}

// The mouse and the keys share the selection: a click selects, the arrows move what it
// selected and hide its handles until the next click.
TEST_F(CanvasKeysWindow, AClickedObjectIsNudgedAndItsHandlesWaitForTheNextClick) {
    frmMain& w = startWithObjects();
    w.state.DrawTool = 1;
    // (45, 15) falls inside object 1, which spans 40 to 60 across and 10 to 20 down, so the
    // pointer click selects only it and shows its handles.
    click({45, 15});
    ASSERT_EQ(doc->canvas.selList, std::vector<int>{1});
    ASSERT_TRUE(handlesShown());
    QTest::keyClick(canvas, Qt::Key_Right);
    EXPECT_EQ(left(1), 41);
    EXPECT_FALSE(handlesShown());
    // The next click on the same object brings the handles back without moving the object, so its
    // left edge stays at 41.
    click({46, 15});
    EXPECT_TRUE(handlesShown());
    EXPECT_EQ(left(1), 41);
}

// A press on the canvas ends a burst of nudges even while the key is still held.
TEST_F(CanvasKeysWindow, AMouseClickEndsABurstOfNudges) {
    frmMain& w = startWithObjects();
    w.state.DrawTool = 1;
    click({45, 15});
    const int before = doc->lstObjUndo.size();
    press(Qt::Key_Right);
    click({46, 15});
    // This autorepeat press would continue the burst, but the click ended it, so the second pixel,
    // 41 to 42, opens a second undo snapshot.
    press(Qt::Key_Right, Qt::NoModifier, true);
    EXPECT_EQ(left(1), 42);
    EXPECT_EQ(doc->lstObjUndo.size(), before + 2);
}

// Ctrl held when the canvas lost the keyboard leaves typing off; a click on an object turns it
// on again.
TEST_F(CanvasKeysWindow, AnObjectPressLetsTypingStartACaptionAgain) {
    frmMain& w = startWithObjects();
    w.state.DrawTool = 1;
    // Ctrl going down sets the caption box tag to L; the press on object 2 below sets it to U, so
    // the typed Q becomes object 2's caption.
    press(Qt::Key_Control, Qt::ControlModifier);
    ASSERT_EQ(w.captionBoxTag(), "L");
    click({110, 60});
    EXPECT_EQ(w.captionBoxTag(), "U");
    QTest::keyClick(canvas, Qt::Key_Q);
    EXPECT_EQ(doc->model.object(2).lblText.caption, "Q");
}

// Escape while the mouse drags objects takes the drag back and keeps the selection.
TEST_F(CanvasKeysWindow, EscapeDuringADragTakesItBackAndKeepsTheSelection) {
    frmMain& w = startWithObjects();
    w.state.DrawTool = 1;
    select({1, 2}, 1);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ShiftModifier, {45, 15});
    // The move is sent directly because it must carry the held left button among its buttons while
    // naming no button of its own, as a drag move does.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 30), canvas->mapToGlobal(QPointF(60, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(canvas, &move);
    ASSERT_NE(left(1), 40);
    QTest::keyClick(canvas, Qt::Key_Escape);
    EXPECT_EQ(left(1), 40);
    EXPECT_EQ(left(2), 100);
    EXPECT_EQ(doc->canvas.selList, (std::vector<int>{1, 2}));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ShiftModifier, {60, 30});
}

TEST_F(CanvasKeysWindow, TheActiveDocumentsCanvasTakesTheKeyboard) {
    frmMain& w = startWithObjects();
    // The window must be shown and active, and its events processed, before focus can land on the
    // canvas.
    w.show();
    w.activateWindow();
    w.activateDocument(doc);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), canvas);
}

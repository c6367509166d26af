// Mouse gestures on a document's canvas that something else breaks into: Undo, a menu, a key.
// Whatever comes, each edit stays one undo step and the next click works.
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include "canvas_window_fixture.h"
#include "main_window_controls.h"
#include "support/display_input.h"
#include "support/waiting.h"

using namespace tintforge;

class CanvasGestures : public CanvasWindow {
protected:
    // The designer shown, object 1 made current with the pointer and `typed` typed after its
    // caption "One" in the caption box, which it returns.
    QLineEdit* typeAfterTheFirstCaption(const char* typed) {
        frmMain& w = startShownWithObjects();
        w.state.DrawTool = 1;
        click({45, 15});
        QLineEdit* caption = mainui::Text2(w);
        EXPECT_EQ(caption->text(), "One");
        caption->setFocus(Qt::OtherFocusReason);
        caption->end(false);
        QTest::keyClicks(caption, typed);
        EXPECT_EQ(doc->model.object(1).lblText.caption, QStringLiteral("One") + QLatin1String(typed));
        return caption;
    }
};

TEST_F(CanvasGestures, UndoDuringAnObjectDragTakesBackTheDragAloneAndTheReleaseNothingMore) {
    startShownWithObjects();
    designer.main->state.DrawTool = 1;
    // An earlier edit: object 2 nudged one pixel to the right.
    select({2}, 2);
    press(Qt::Key_Right);
    release(Qt::Key_Right);
    ASSERT_EQ(left(2), 101);
    ASSERT_EQ(doc->lstObjUndo.size(), 1);

    mouseDown({45, 15});
    dragTo({65, 35});
    ASSERT_NE(left(1), 40);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(left(1), 40);
    mouseUp({65, 35});
    EXPECT_EQ(left(1), 40);
    EXPECT_EQ(doc->lstObjUndo.size(), 1);  // the nudge's step is still there
    // The next Undo takes back the edit before the drag, and only that.
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(left(2), 100);
    EXPECT_EQ(left(1), 40);
    EXPECT_TRUE(doc->lstObjUndo.isEmpty());
}

TEST_F(CanvasGestures, UndoDuringAHandleDragTakesBackTheResizeAlone) {
    startShownWithObjects();
    designer.main->state.DrawTool = 1;
    // An earlier edit: object 2 nudged; then object 1 current with its handles.
    select({2}, 2);
    press(Qt::Key_Right);
    release(Qt::Key_Right);
    select({1}, 1);
    doc->canvas.ShowSelBox(true);
    const qsizetype steps = doc->lstObjUndo.size();
    // Handle 4, the bottom-right corner, lies around (58, 19).
    mouseDown({59, 19});
    dragTo({79, 39});
    ASSERT_NE(doc->model.object(1).imgObject.width, 20);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    mouseUp({79, 39});
    EXPECT_EQ(doc->model.object(1).imgObject.width, 20);
    EXPECT_EQ(left(2), 101);
    EXPECT_EQ(doc->lstObjUndo.size(), steps);  // the nudge's step is still there
}

TEST_F(CanvasGestures, AMenuOpenedDuringADragEndsItWhereItWasAndTheNextClickSelects) {
    startShownWithObjects();
    designer.main->state.DrawTool = 1;
    mouseDown({45, 15});
    dragTo({65, 35});
    const double draggedTo = left(1);
    ASSERT_NE(draggedTo, 40);
    QTest::keyClick(canvas, Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // The menu holds the mouse: the release never reaches the canvas.
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(left(1), draggedTo);
    EXPECT_EQ(doc->lstObjUndo.size(), 1);  // the drag is one edit

    click({110, 60});
    EXPECT_EQ(doc->canvas.selList, std::vector<int>{2});
    EXPECT_EQ(doc->model.ObjIndex, 2);
    // A later drag on the empty canvas leaves the first object where it was.
    mouseDown({150, 120});
    dragTo({170, 140});
    mouseUp({170, 140});
    EXPECT_EQ(left(1), draggedTo);
}

TEST_F(CanvasGestures, AMenuOpenedDuringABandTakesTheBandAwayAndTheNextClickSelects) {
    startShownWithObjects();
    designer.main->state.DrawTool = 1;
    mouseDown({90, 40});
    dragTo({150, 90});
    ASSERT_TRUE(doc->canvas.overlay().outline.has_value());
    QTest::keyClick(canvas, Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(doc->canvas.overlay().outline.has_value());
    EXPECT_EQ(doc->canvas.selList, std::vector<int>{2});  // what the band held when it ended

    click({45, 15});
    EXPECT_EQ(doc->canvas.selList, std::vector<int>{1});
}

TEST_F(CanvasGestures, DeleteWhileANewBoxIsDraggedOutStillReturnsToThePointer) {
    frmMain& w = startShownWithObjects();
    w.tbDrawing_ButtonClick(QStringLiteral("DrawBox"));
    ASSERT_EQ(w.state.DrawTool, 4);
    mouseDown({150, 100});
    dragTo({180, 130});
    QTest::keyClick(canvas, Qt::Key_Delete);
    mouseUp({180, 130});
    EXPECT_EQ(w.state.DrawTool, 1);
    EXPECT_FALSE(w.state.CreatingShape);
    EXPECT_TRUE(w.toolButton(QStringLiteral("Pointer"))->isChecked());
    EXPECT_FALSE(w.toolButton(QStringLiteral("DrawBox"))->isChecked());
    // The next click on the empty canvas draws nothing.
    const int objects = doc->model.ObjCnt();
    click({190, 150});
    EXPECT_EQ(doc->model.ObjCnt(), objects);
}

TEST_F(CanvasGestures, TheReadOutShowsTheSizeOfABoxAsItIsDraggedOut) {
    frmMain& w = startShownWithObjects();
    w.tbDrawing_ButtonClick(QStringLiteral("DrawBox"));
    mouseDown({150, 100});
    dragTo({190, 124});
    EXPECT_EQ(mainui::txtCoord(w)->text(), "Shape: X: 148, Y: 100, W: 40, H: 24");
    mouseUp({190, 124});
    // Dragging the new object shows where it goes.
    mouseDown({160, 110});
    dragTo({170, 118});
    EXPECT_EQ(mainui::txtCoord(w)->text(), "Shape: X: 160, Y: 108, W: 40, H: 24");
    mouseUp({170, 118});
}

// The zoom view stands still while a button is held on the canvas: lowered by one pixel, its
// palette shows that it is paused, and it redraws nothing until the release.
TEST_F(CanvasGestures, AButtonHeldOnTheCanvasPausesTheZoomViewUntilItsRelease) {
    frmMain& w = startShownWithObjects();
    PaletteBar* bar = mainui::paletteBar(w);
    QWidget* zoom = mainui::CoBlock(w, 11);
    const int expanded = bar->expandedHeight(11);
    ASSERT_EQ(zoom->height(), expanded);
    QLabel* view = mainui::imgZoom(w);
    struct Gesture {
        const char* what;
        QPoint from, to;
    };
    // The object dragged to (60, 30) keeps its handles: the bottom-right one lies around (78, 37).
    for (const Gesture& g : {Gesture{"band", {150, 120}, {170, 140}}, Gesture{"object drag", {45, 15}, {65, 35}},
                             Gesture{"handle drag", {79, 39}, {90, 46}}}) {
        mouseDown(g.from);
        EXPECT_EQ(zoom->height(), expanded - 1) << g.what;
        const qint64 shown = view->pixmap().cacheKey();
        dragTo(g.to);
        if (mainui::Timer1(w)->isActive()) testkit::fireTimer(*mainui::Timer1(w));
        EXPECT_EQ(view->pixmap().cacheKey(), shown) << g.what;
        mouseUp(g.to);
        EXPECT_EQ(zoom->height(), expanded) << g.what;
    }
    EXPECT_EQ(doc->model.object(1).imgObject.width, 32);  // the handle drag took place
    // A collapsed palette stays collapsed through a gesture.
    w.PalBtn_Click(11);
    ASSERT_EQ(zoom->height(), kCollapsedPaletteHeight);
    mouseDown({150, 120});
    EXPECT_EQ(zoom->height(), kCollapsedPaletteHeight);
    mouseUp({150, 120});
    EXPECT_EQ(zoom->height(), kCollapsedPaletteHeight);
}

TEST_F(CanvasGestures, CtrlZInTheCaptionBoxIsEditUndoOneCharacterAtATime) {
    QLineEdit* caption = typeAfterTheFirstCaption("ab");
    frmMain& w = *designer.main;
    const qsizetype steps = doc->lstObjUndo.size();
    QTest::keyClick(caption, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->model.object(1).lblText.caption, "Onea");
    EXPECT_EQ(doc->lstObjUndo.size(), steps - 1);
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->model.object(1).lblText.caption, "One");
}

namespace {

// The user's pointer, as the display delivers it.
testkit::DisplayInput pointer;

// The context menu a text box shows on a right click, as the window asks the box for it.
QMenu* contextMenuOf(QLineEdit* box) {
    const QPoint middle = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, box->mapToGlobal(middle));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// An entry's caption without the shortcut shown after it.
QString caption(const QAction* entry) { return entry->text().section(QLatin1Char('\t'), 0, 0); }

QStringList captions(const QList<QAction*>& entries) {
    QStringList found;
    for (const QAction* a : entries) found << caption(a);
    return found;
}

QAction* entry(QMenu* menu, const QString& wanted) {
    for (QAction* a : menu->actions())
        if (caption(a) == wanted) return a;
    return nullptr;
}

// A click on the menu's entry, which chooses it and closes the menu.
void clickEntry(QMenu* menu, QAction* entry) {
    pointer.advance(500);
    pointer.click(menu, menu->actionGeometry(entry).center());
    testkit::DisplayInput::deliver();
}

// Opens the box's context menu and chooses an entry with a click.
void choose(QLineEdit* box, const QString& wanted) {
    QMenu* menu = contextMenuOf(box);
    ASSERT_NE(menu, nullptr);
    QAction* a = entry(menu, wanted);
    ASSERT_NE(a, nullptr) << wanted.toStdString();
    EXPECT_TRUE(a->isEnabled()) << wanted.toStdString();
    clickEntry(menu, a);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace

TEST_F(CanvasGestures, TheCaptionBoxMenusUndoIsEditUndoOneCharacterAtATime) {
    QLineEdit* caption = typeAfterTheFirstCaption("ab");
    frmMain& w = *designer.main;
    const qsizetype steps = doc->lstObjUndo.size();
    const qsizetype before = steps - 2;  // a step a character
    choose(caption, QStringLiteral("&Undo"));
    EXPECT_EQ(doc->model.object(1).lblText.caption, "Onea");
    EXPECT_EQ(doc->lstObjUndo.size(), steps - 1);
    choose(caption, QStringLiteral("&Undo"));
    EXPECT_EQ(doc->model.object(1).lblText.caption, "One");
    EXPECT_EQ(doc->lstObjUndo.size(), before);
    // What the menu took back stays taken back.
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->model.object(1).lblText.caption, "One");
    // Redo from the menu puts one character back a step.
    choose(caption, QStringLiteral("&Redo"));
    EXPECT_EQ(doc->model.object(1).lblText.caption, "Onea");
}

// The caption box, the font size box and the read-out box (locked or unlocked) offer Edit > Undo
// and Redo first, on when the Edit menu offers them, and the rest of a text box's menu after them.
TEST_F(CanvasGestures, TheTextBoxMenusOfferEditUndoAndRedoBeforeTheirOwnEntries) {
    frmMain& w = startShownWithObjects();
    w.state.DrawTool = 1;
    click({45, 15});
    const struct {
        const char* box;
        QLineEdit* edit;
        bool readOnly;
    } boxes[] = {{"Text2", mainui::Text2(w), false},
                 {"Combo1", mainui::Combo1(w)->lineEdit(), false},
                 {"txtCoord locked", mainui::txtCoord(w), true},
                 {"txtCoord", mainui::txtCoord(w), false}};
    QSignalSpy undone(mainui::mnuEditUndo(w), &QAction::triggered);
    QSignalSpy redone(mainui::mnuRedo(w), &QAction::triggered);
    for (const auto& b : boxes) {
        ASSERT_NE(b.edit, nullptr) << b.box;
        b.edit->setReadOnly(b.readOnly);
        doc->lstObjUndo.clear();
        doc->lstObjRedo.clear();
        // One edit: object 1 nudged a pixel to the right.
        const double from = left(1);
        select({1}, 1);
        press(Qt::Key_Right);
        release(Qt::Key_Right);
        ASSERT_EQ(left(1), from + 1) << b.box;
        // A box's own menu, without its own Undo and Redo and the line after them.
        QMenu* own = b.edit->createStandardContextMenu();
        QStringList rest = captions(own->actions());
        delete own;
        if (!b.readOnly) rest = rest.mid(3);
        const QStringList wanted = QStringList{"&Undo", "&Redo", ""} + rest;

        // Undo, offered alone, takes the nudge back; then Redo, offered alone, does it again.
        const struct {
            const char* choice;
            bool undoOn, redoOn;
            QSignalSpy* ran;
            double left;
        } steps[] = {{"&Undo", true, false, &undone, from}, {"&Redo", false, true, &redone, from + 1}};
        for (const auto& step : steps) {
            QMenu* menu = contextMenuOf(b.edit);
            ASSERT_NE(menu, nullptr) << b.box;
            EXPECT_EQ(captions(menu->actions()), wanted) << b.box;
            QAction* undo = entry(menu, "&Undo");
            QAction* redo = entry(menu, "&Redo");
            ASSERT_TRUE(undo && redo) << b.box;
            EXPECT_EQ(undo->isEnabled(), step.undoOn) << b.box << " " << step.choice;
            EXPECT_EQ(redo->isEnabled(), step.redoOn) << b.box << " " << step.choice;
            step.ran->clear();
            clickEntry(menu, entry(menu, step.choice));
            EXPECT_EQ(step.ran->size(), 1) << b.box << " " << step.choice;
            EXPECT_EQ(left(1), step.left) << b.box << " " << step.choice;
        }
    }
    // A box that is off shows no menu.
    mainui::Text2(w)->setEnabled(false);
    EXPECT_EQ(contextMenuOf(mainui::Text2(w)), nullptr);
}

// A release the canvas never saw (it came while something else held the events): the first move
// without the button ends the gesture there, and does not drag.
TEST_F(CanvasGestures, AMoveWithoutTheButtonEndsAGestureWhoseReleaseWasLost) {
    startShownWithObjects();
    designer.main->state.DrawTool = 1;
    mouseDown({45, 15});
    QMouseEvent hover(QEvent::MouseMove, QPointF(110, 60), canvas->mapToGlobal(QPointF(110, 60)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &hover);
    EXPECT_EQ(left(1), 40);
    EXPECT_TRUE(doc->lstObjUndo.isEmpty());
    click({110, 60});
    EXPECT_EQ(doc->canvas.selList, std::vector<int>{2});
    EXPECT_EQ(left(1), 40);
    EXPECT_EQ(left(2), 100);
}

// The designer taken down, shown, while a button is still held on a canvas, as a program that
// ends at that moment takes it down: the press ends while the designer is whole, whatever gesture
// it had begun.
TEST_F(CanvasGestures, TheDesignerTakenDownDuringAPressEndsThePressWhileItIsWhole) {
    const struct {
        const char* what;
        const char* tool;
        QPoint from, to;
    } presses[] = {
        {"band", "Pointer", {150, 120}, {170, 140}},
        {"object drag", "Pointer", {45, 15}, {65, 35}},
        {"new box", "DrawBox", {150, 100}, {180, 130}},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        frmMain& w = startShownWithObjects();
        w.tbDrawing_ButtonClick(QString::fromLatin1(p.tool));
        testkit::DisplayInput input;
        input.press(canvas, p.from);
        input.advance(50);
        input.move(canvas, p.to);
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(doc->canvas.gestureRunning());
        ASSERT_EQ(QApplication::focusWidget(), canvas);
        designer.main.reset();
    }
}

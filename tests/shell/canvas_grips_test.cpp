#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "support/pixel_kit.h"
#include "support/qt_printers.h"

using namespace tintforge;

namespace {

// Drives a grip as the window system does: positions within the grip where it stands at each
// event, the screen position moving by what the test says.
class GripHand {
public:
    explicit GripHand(QFrame* grip) : grip_(grip) {}
    void press(QPointF within = {1, 1}) {
        screen_ = grip_->mapToGlobal(within);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }
    void moveBy(QPointF travel) {
        screen_ += travel;
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
    void hoverBy(QPointF travel) {
        screen_ += travel;
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    }
    void release() { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, grip_->mapFromGlobal(screen_), screen_, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(grip_, &e);
    }
    QFrame* grip_;
    QPointF screen_;
};

class CanvasGrips : public DesignerFixture {
protected:
    frmDocument& document(QSize canvas, int gridSpacing) {
        frmMain& w = start();
        mainui::Slider16(w)->setValue(gridSpacing);
        frmDocument* doc = w.activeDocument();
        doc->setCanvasSize(canvas);
        doc->Dirty = 0;
        doc->canvas.UndoState = 0;
        doc->lstObjUndo.clear();
        return *doc;
    }
    frmMain& main() { return *designer.main; }
};

TEST_F(CanvasGrips, BottomGripDragIsOneUndoStepSnappedAtTheRelease) {
    frmDocument& doc = document({200, 100}, 8);
    GripHand hand(doc.fraDragH());
    hand.press();
    EXPECT_EQ(doc.canvas.UndoState, 20);
    hand.moveBy({0, 10});
    hand.moveBy({0, 20});
    EXPECT_EQ(doc.canvasSize(), QSize(200, 130));
    EXPECT_EQ(doc.canvas.UndoState, 2);
    EXPECT_EQ(doc.lstObjUndo.size(), 1);
    // The bar follows the canvas's edge.
    EXPECT_EQ(doc.fraDragH()->y(), doc.findChild<QWidget*>("canvasArea")->geometry().bottom() + 4);
    hand.release();
    EXPECT_EQ(doc.canvasSize(), QSize(200, 128));
    EXPECT_EQ(mainui::Slider17(main(), 0)->value(), 128);
    EXPECT_EQ(doc.canvas.UndoState, 100);
    EXPECT_EQ(doc.DragBar, -1);
    EXPECT_EQ(doc.Dirty, -1);
    EXPECT_EQ(doc.lstObjUndo.size(), 1);
}

TEST_F(CanvasGrips, PressAndReleaseWithoutMovingChangesNothing) {
    frmDocument& doc = document({200, 100}, 8);
    for (QFrame* grip : {doc.fraDragH(), doc.fraDragV(), doc.fraDragZ()}) {
        GripHand hand(grip);
        hand.press();
        hand.release();
        EXPECT_EQ(doc.canvasSize(), QSize(200, 100)) << grip->objectName().toStdString();
        EXPECT_EQ(doc.canvas.UndoState, 100);
        EXPECT_TRUE(doc.lstObjUndo.isEmpty());
        EXPECT_EQ(doc.Dirty, 0);
    }
}

TEST_F(CanvasGrips, HoveringChangesNothing) {
    frmDocument& doc = document({200, 100}, 8);
    GripHand hand(doc.fraDragZ());
    hand.hoverBy({30, 30});
    EXPECT_EQ(doc.canvasSize(), QSize(200, 100));
    EXPECT_EQ(doc.canvas.UndoState, 0);
    EXPECT_TRUE(doc.lstObjUndo.isEmpty());
}

TEST_F(CanvasGrips, TheCanvasNeverBecomesSmallerThanOnePixel) {
    frmDocument& doc = document({200, 100}, 2);
    doc.model.SnapGrid = 0;
    GripHand hand(doc.fraDragZ());
    hand.press();
    hand.moveBy({-250, -150});
    EXPECT_EQ(doc.canvasSize(), QSize(1, 1));
    hand.release();
    EXPECT_EQ(doc.canvasSize(), QSize(1, 1));
    EXPECT_EQ(mainui::Label29(main(), 0)->text(), "1");
    EXPECT_EQ(mainui::Label29(main(), 1)->text(), "1");
    main().mnuEditUndo_Click();
    EXPECT_EQ(doc.canvasSize(), QSize(200, 100));
}

TEST_F(CanvasGrips, TheRightGripGoesBeyondTheSlidersRange) {
    frmDocument& doc = document({780, 100}, 8);
    GripHand hand(doc.fraDragV());
    hand.press();
    hand.moveBy({40, 0});
    hand.release();
    EXPECT_EQ(doc.canvasSize(), QSize(816, 100));  // 820 snapped; the slider ends at 800
    EXPECT_EQ(mainui::Label29(main(), 1)->text(), "816");
}

TEST_F(CanvasGrips, WhatTheTextureLosesComesBackWithOneUndo) {
    frmDocument& doc = document({40, 30}, 2);
    doc.setLayerPicture(2, testkit::solidImage({40, 30}, QColor(255, 0, 0)));
    ASSERT_EQ(doc.undoStacks.imgUndo[0].layer, 0);
    GripHand hand(doc.fraDragV());
    hand.press();
    hand.moveBy({-10, 0});
    hand.moveBy({-10, 0});
    hand.moveBy({15, 0});
    hand.release();
    EXPECT_EQ(doc.canvasSize(), QSize(34, 30));
    // Fitted from the picture the drag began with: no white strip where the canvas shrank first.
    EXPECT_EQ(doc.Picture1(2).pixel(33, 0) & 0xFFFFFFu, 0xFF0000u);
    // One entry, the Texture as the drag found it.
    EXPECT_EQ(doc.undoStacks.imgUndo[0].layer, 2);
    EXPECT_EQ(doc.undoStacks.imgUndo[0].picture.size(), QSize(40, 30));
    EXPECT_EQ(doc.undoStacks.imgUndo[1].layer, 0);
    doc.selectTab(2);
    main().mnuEditUndo_Click();
    EXPECT_EQ(doc.canvasSize(), QSize(40, 30));
    EXPECT_EQ(doc.Picture1(2).pixel(39, 29) & 0xFFFFFFu, 0xFF0000u);
}

}  // namespace

// Escape while a grip is held takes the drag back whole: the canvas and the layers as they were,
// no undo step of either kind, and the release that follows changes nothing.
TEST_F(CanvasGrips, EscapeDuringAGripDragTakesItBack) {
    frmDocument& doc = document({40, 30}, 2);
    const QImage texture = testkit::solidImage({40, 30}, QColor(255, 0, 0));
    doc.setLayerPicture(2, texture);
    const std::size_t imageUndo = doc.undoStacks.imgUndo.size();
    ASSERT_EQ(doc.undoStacks.imgUndo[0].layer, 0);
    GripHand hand(doc.fraDragZ());
    hand.press();
    hand.moveBy({-12, 6});
    ASSERT_EQ(doc.canvasSize(), QSize(28, 36));
    ASSERT_EQ(doc.lstObjUndo.size(), 1);
    QWidget* canvas = doc.findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_TRUE(canvas);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(canvas, &escape);
    EXPECT_EQ(doc.canvasSize(), QSize(40, 30));
    EXPECT_TRUE(doc.lstObjUndo.isEmpty());
    EXPECT_EQ(doc.DragBar, -1);
    hand.moveBy({-5, 5});
    hand.release();
    EXPECT_EQ(doc.canvasSize(), QSize(40, 30));
    EXPECT_EQ(mainui::Slider17(main(), 0)->value(), 30);
    EXPECT_EQ(doc.Picture1(2), texture);
    EXPECT_EQ(doc.undoStacks.imgUndo.size(), imageUndo);
    EXPECT_EQ(doc.undoStacks.imgUndo[0].layer, 0);
    EXPECT_TRUE(doc.lstObjUndo.isEmpty());
}

// Undo while a grip is held ends the drag first, as its release would, and takes it back as one
// edit: the rest of the drag and its release change nothing more.
TEST_F(CanvasGrips, UndoDuringAGripDragTakesTheDragBackAndTheRestOfItDoesNothing) {
    frmDocument& doc = document({200, 96}, 8);
    GripHand hand(doc.fraDragH());
    hand.press();
    hand.moveBy({0, 30});
    ASSERT_EQ(doc.canvasSize(), QSize(200, 126));
    main().mnuEditUndo_Click();
    EXPECT_EQ(doc.canvasSize(), QSize(200, 96));
    hand.moveBy({0, 20});
    hand.release();
    EXPECT_EQ(doc.canvasSize(), QSize(200, 96));
    EXPECT_EQ(mainui::Slider17(main(), 0)->value(), 96);
    EXPECT_TRUE(doc.lstObjUndo.isEmpty());
    // Redo brings back the drag as its release left it, snapped to the grid.
    main().mnuRedo_Click();
    EXPECT_EQ(doc.canvasSize(), QSize(200, 120));
}

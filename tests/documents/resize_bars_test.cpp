/*
 * Tests the resize-bar logic. gripDragSize turns a grip and the pointer's travel into a new size.
 * ResizeBarDrag runs a press, move, release or cancel gesture and writes to a document's DragBar,
 * DragBaZ and UndoState through a ResizeBarMembers. Members holds those three values, so the
 * writes of each step can be checked. The tests expect a drag to accept a new move only after
 * moveDone, to record a snapshot only on its first move, and to end with DragBar at -1.
 */
#include <gtest/gtest.h>

#include "designer/documents/resize_bars.h"
#include "support/qt_printers.h"

using namespace tintforge;

namespace {

// One row of the parameterised table: what labels the case, travel is the pointer's movement since
// the press, and expected is the size gripDragSize should give from pressSize.
struct GripCase {
    const char* what;
    ResizeGrip grip;
    QSize pressSize;
    QPointF travel;
    QSize expected;
};

// Lets gtest print a case by its label rather than as the struct's raw bytes.
void PrintTo(const GripCase& c, std::ostream* os) { *os << c.what; }

class GripArithmetic : public ::testing::TestWithParam<GripCase> {};

TEST_P(GripArithmetic, SizeFollowsThePointer) {
    const GripCase& c = GetParam();
    EXPECT_EQ(gripDragSize(c.grip, c.pressSize, c.travel), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Grips, GripArithmetic,
    ::testing::Values(
        GripCase{"bottom grip: height only", ResizeGrip::Bottom, {200, 100}, {17, 30}, {200, 130}},
        GripCase{"right grip: width only", ResizeGrip::Right, {200, 100}, {-40, 25}, {160, 100}},
        GripCase{"corner grip: both", ResizeGrip::Corner, {200, 100}, {12, -7}, {212, 93}},
        GripCase{"no travel keeps the size", ResizeGrip::Corner, {200, 100}, {0, 0}, {200, 100}},
        GripCase{"halves round to even", ResizeGrip::Corner, {200, 100}, {0.5, 1.5}, {200, 102}},
        GripCase{"dragged onto the left edge: 1 wide", ResizeGrip::Right, {200, 100}, {-200, 0}, {1, 100}},
        GripCase{"dragged past the top edge: 1 high", ResizeGrip::Bottom, {200, 100}, {0, -350}, {200, 1}},
        GripCase{"corner past both edges: 1 x 1", ResizeGrip::Corner, {200, 100}, {-201, -101}, {1, 1}},
        GripCase{"corner onto the edges: 1 x 1", ResizeGrip::Corner, {200, 100}, {-200, -100}, {1, 1}}));

// A document's members as the gesture sees them.
struct Members {
    // Starts at -1, the value that release and cancel set back.
    platform::Integer DragBar = -1;
    platform::Integer DragBaZ = 0;
    int UndoState = 0;
    // The gesture writes through these references, so the tests read the results straight from
    // this object's fields.
    ResizeBarMembers refs() { return {DragBar, DragBaZ, UndoState}; }
};

TEST(ResizeBarDrag, PressMovesAndReleaseWalkTheGestureStates) {
    struct Case {
        ResizeGrip grip;
        platform::Integer pressState;
        platform::Integer dragBar;  // the press position within the grip, twips
        platform::Integer dragBaZ;
        bool height, width;         // sliders the release hands the size to
    };
    // Each grip sets its own UndoState on press (20, 30 or 40). The press point {2, 3} is stored
    // at fifteen per pixel: Bottom keeps 3 x 15 = 45 in DragBar, Right keeps 2 x 15 = 30, and
    // Corner keeps both, 30 and 45.
    for (const Case& c : {Case{ResizeGrip::Bottom, 20, 45, 0, true, false},
                          Case{ResizeGrip::Right, 30, 30, 0, false, true},
                          Case{ResizeGrip::Corner, 40, 30, 45, true, true}}) {
        SCOPED_TRACE(gripSnapshotName(c.grip));
        Members m;
        ResizeBarDrag drag;
        drag.press(m.refs(), c.grip, {2, 3}, {500, 400}, {200, 100});
        EXPECT_EQ(m.UndoState, c.pressState);
        EXPECT_EQ(m.DragBar, c.dragBar);
        EXPECT_EQ(m.DragBaZ, c.dragBaZ);
        EXPECT_TRUE(drag.pressed(c.grip));

        auto first = drag.move(m.refs(), c.grip, {510, 420});
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->recordSnapshot);
        // The first accepted move sets UndoState to 2 whatever the grip.
        EXPECT_EQ(m.UndoState, 2);
        drag.moveDone(c.grip);
        // Travel is measured from the press point {500, 400} and not from the previous move, so
        // {505, 430} gives a travel of {5, 30}.
        auto second = drag.move(m.refs(), c.grip, {505, 430});
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->recordSnapshot);  // one snapshot per drag
        EXPECT_EQ(second->size, gripDragSize(c.grip, {200, 100}, {5, 30}));
        drag.moveDone(c.grip);

        // Release says which sliders take the new size, sets DragBar back to -1 and sets UndoState
        // to 100.
        const auto r = drag.release(m.refs(), c.grip);
        EXPECT_EQ(r.height, c.height);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(m.DragBar, -1);
        EXPECT_EQ(m.UndoState, 100);
        EXPECT_FALSE(drag.pressed(c.grip));
    }
}

TEST(ResizeBarDrag, MovesThatMustNotActDoNothing) {
    Members m;
    ResizeBarDrag drag;
    // Hovering with no grip pressed.
    EXPECT_FALSE(drag.move(m.refs(), ResizeGrip::Bottom, {10, 10}));
    EXPECT_EQ(m.UndoState, 0);

    drag.press(m.refs(), ResizeGrip::Right, {1, 1}, {0, 0}, {50, 50});
    // Only the pressed grip reacts.
    EXPECT_FALSE(drag.move(m.refs(), ResizeGrip::Bottom, {10, 10}));
    EXPECT_EQ(m.UndoState, 30);
    // A move arriving while the previous one is at work is dropped.
    ASSERT_TRUE(drag.move(m.refs(), ResizeGrip::Right, {10, 10}));
    // No moveDone has followed the accepted move, so this move is refused.
    EXPECT_FALSE(drag.move(m.refs(), ResizeGrip::Right, {20, 10}));
    drag.moveDone(ResizeGrip::Right);
    const auto later = drag.move(m.refs(), ResizeGrip::Right, {20, 10});
    ASSERT_TRUE(later);
    // Travel {20, 10} from the press at {0, 0} on the Right grip changes only the width, from 50
    // to 70.
    EXPECT_EQ(later->size, QSize(70, 50));
}

TEST(ResizeBarDrag, PressAndReleaseWithoutMovingRecordsNothing) {
    Members m;
    ResizeBarDrag drag;
    drag.press(m.refs(), ResizeGrip::Corner, {4, 4}, {0, 0}, {80, 60});
    // Release right after the press still reports both sliders for Corner and sets UndoState to
    // 100.
    const auto r = drag.release(m.refs(), ResizeGrip::Corner);
    EXPECT_TRUE(r.height && r.width);
    EXPECT_EQ(m.UndoState, 100);
    EXPECT_EQ(m.DragBar, -1);
}

}  // namespace

// cancel gives nothing while no grip is held. Otherwise it sets DragBar to -1 and UndoState to 0,
// where release sets 100, and it reports whether a move recorded a snapshot.
TEST(ResizeBarDrag, CancelEndsTheDragAndSaysWhetherItsSnapshotWasRecorded) {
    for (const bool moved : {false, true}) {
        Members m;
        ResizeBarDrag drag;
        EXPECT_FALSE(drag.cancel(m.refs())) << "no grip held";
        drag.press(m.refs(), ResizeGrip::Corner, {1, 1}, {100, 100}, {40, 30});
        if (moved) {
            // A single accepted move, with no moveDone after it, is enough to record the snapshot.
            ASSERT_TRUE(drag.move(m.refs(), ResizeGrip::Corner, {90, 110}));
        }
        const auto c = drag.cancel(m.refs());
        ASSERT_TRUE(c) << moved;
        EXPECT_EQ(c->snapshotRecorded, moved);
        EXPECT_EQ(m.DragBar, -1);
        EXPECT_EQ(m.UndoState, 0);
        EXPECT_FALSE(drag.pressed(ResizeGrip::Corner));
        EXPECT_FALSE(drag.move(m.refs(), ResizeGrip::Corner, {80, 120})) << "a move after the cancel does nothing";
    }
}

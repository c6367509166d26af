// The canvas mouse gestures over a template document, with a host that records what it is asked.
#include "designer/documents/model/canvas_controller.h"

#include <gtest/gtest.h>

#include "designer/documents/model/shape_geometry.h"
#include "documents/fake_canvas_host.h"
#include "support/qt_printers.h"

namespace {

using documents::CanvasController;
using canvas_test::FakeHost;
using canvas_test::kSwatch;
using canvas_test::kWhite;
using documents::kCtrlKey;
using documents::kLeftButton;
using documents::kRightButton;
using documents::kShiftKey;

// Fixture that joins one TemplateDocument, a FakeHost that records each request the controller
// makes, and a CanvasController over both. Tests drive the controller through press, move, release
// and click, then check the document, the host's records and the controller's public state.
class CanvasTest : public ::testing::Test {
protected:
    // Points the fake host at the fixture's document before any test drives a gesture.
    CanvasTest() { host.model = &model; }

    // An object on the rectangle (l, t, w, h).
    int addObject(int l, int t, int w, int h) {
        // The rectangle goes into the document's FTX1/FTX2/FTY1/FTY2 fields as left, right, top
        // and bottom, and TextSize is called after them. The tests rely on the new object then
        // having those bounds: addObject(13, 13, 10, 10) reads back through rectOf as QRect(13,
        // 13, 10, 10). Clearing ObjIndex afterwards leaves no object current.
        const int k = model.NewObject();
        model.FTX1 = l;
        model.FTX2 = l + w;
        model.FTY1 = t;
        model.FTY2 = t + h;
        model.TextSize();
        model.ObjIndex = 0;
        return k;
    }
    // Bounds come from the object's imgObject through objectBounds. They follow QRect's rule, so
    // right() is left + width - 1.
    QRect rectOf(int k) const { return documents::objectBounds(model.object(k).imgObject); }
    // Replays one whole mouse gesture with the same button and modifier bits throughout, in the
    // order a real mouse gives them: a press at the first point, a move to each later point, a
    // release at the last point, then a click. With a single point it is a plain click, with
    // press, release and click all at that point. The list must not be empty, because its first
    // element is read without a check.
    void gesture(int button, int shift, std::initializer_list<QPointF> points) {
        auto it = points.begin();
        canvas.press(button, shift, *it);
        QPointF last = *it;
        // last keeps the latest point so that the release lands where the final move did.
        for (++it; it != points.end(); ++it) canvas.move(button, shift, last = *it);
        canvas.release(button, shift, last);
        canvas.click();
    }

    // Declared before host and canvas because members are built in declaration order, and the
    // controller is given references to both model and host.
    documents::TemplateDocument model;
    FakeHost host;
    CanvasController canvas{model, host};
};

// The band runs from (2, 1) to (30, 20), and only the object spanning 10..15 on both axes lies
// strictly inside it. Objects whose edge sits on the band's edge at x = 30 or x = 2 count as
// outside, as does the one reaching down to y = 22. The band selects without making anything
// current, and BandState is expected to read 91 once the gesture ends.
TEST_F(CanvasTest, BandSelectsOnlyObjectsWhollyInsideIt) {
    const int inside = addObject(10, 10, 5, 5);
    addObject(20, 2, 5, 20);   // partly inside
    addObject(25, 14, 5, 5);   // its right edge lies on the band's edge
    addObject(2, 5, 5, 5);     // its left edge lies on the band's edge
    gesture(kLeftButton, 0, {{2, 1}, {30, 20}});
    EXPECT_EQ(canvas.selList, std::vector<int>{inside});
    EXPECT_EQ(model.ObjIndex, 0);
    EXPECT_EQ(canvas.BandState, 91);
}

// The Shift press at (8, 8) hits no object, so it starts a band while a stays selected. The
// selection is worked out again on each move. At (30, 20) the band holds b (10..13) and c
// (20..23). At (18, 20) c pokes out of the band, so only a and b remain.
TEST_F(CanvasTest, BandWithAModifierKeepsTheSelectionAndShrinkingDropsWhatLeftIt) {
    const int a = addObject(2, 2, 3, 3);
    const int b = addObject(10, 10, 3, 3);
    const int c = addObject(20, 10, 3, 3);
    canvas.selList = {a};
    canvas.press(kLeftButton, kShiftKey, {8, 8});
    EXPECT_EQ(canvas.BandState, 101);
    canvas.move(kLeftButton, kShiftKey, {30, 20});
    EXPECT_EQ(canvas.selList, (std::vector<int>{a, b, c}));
    canvas.move(kLeftButton, kShiftKey, {18, 20});  // c has left the band
    EXPECT_EQ(canvas.selList, (std::vector<int>{a, b}));
    canvas.release(kLeftButton, kShiftKey, {18, 20});
    // A plain press starts afresh.
    canvas.press(kLeftButton, 0, {0, 0});
    EXPECT_TRUE(canvas.selList.empty());
    EXPECT_EQ(canvas.BandState, 100);
}

// A click inside a selects it, makes it current and shows its handles. A click at (30, 25),
// outside every object, empties the selection, clears ObjIndex and hides the handles.
TEST_F(CanvasTest, APlainClickOnEmptyCanvasDeselectsEverything) {
    const int a = addObject(2, 2, 5, 5);
    gesture(kLeftButton, 0, {{3, 3}});
    EXPECT_EQ(canvas.selList, std::vector<int>{a});
    EXPECT_EQ(model.ObjIndex, a);
    EXPECT_FALSE(canvas.overlay().handles.empty());
    gesture(kLeftButton, 0, {{30, 25}});
    EXPECT_TRUE(canvas.selList.empty());
    EXPECT_EQ(model.ObjIndex, 0);
    EXPECT_TRUE(canvas.overlay().handles.empty());
}

// SnapGrid is on and the fake host keeps its default spacing. The press at (13, 5) anchors the box
// at (8, 0), and the move to (30, 30) puts right+1 and bottom+1 at 24. Moving left of the anchor
// swaps the roles: the pointer's x becomes the left edge, unsnapped at 3, and the anchor's 8
// becomes right+1.
TEST_F(CanvasTest, ANewBoxSnapsItsRightAndBottomEdgesOnly) {
    host.tool = documents::ToolNewObject;
    model.SnapGrid = 1;
    canvas.press(kLeftButton, 0, {13, 5});
    EXPECT_EQ(canvas.UndoState, 10);
    EXPECT_GE(canvas.CapDrag, 0);
    EXPECT_TRUE(host.creating);
    canvas.move(kLeftButton, 0, {30, 30});
    const int k = model.ObjIndex;
    EXPECT_EQ(rectOf(k), QRect(QPoint(8, 0), QPoint(23, 23)));  // (8,0)-(24,24)
    canvas.move(kLeftButton, 0, {3, 30});  // left of the press point: the left edge follows unsnapped
    EXPECT_EQ(rectOf(k).left(), 3);
    EXPECT_EQ(rectOf(k).right() + 1, 8);
    canvas.release(kLeftButton, 0, {3, 30});
    // The release returns to the pointer tool and ends the handle capture. creating stays set
    // until the click, which clears it while the new object stays current with its eight handles.
    EXPECT_EQ(host.tool, documents::ToolPointer);
    EXPECT_EQ(canvas.CapDrag, -1);
    EXPECT_TRUE(host.creating);
    canvas.click();
    EXPECT_FALSE(host.creating);
    EXPECT_EQ(model.ObjIndex, k);  // still current, handles shown
    EXPECT_EQ(canvas.overlay().handles.size(), 8u);
    EXPECT_EQ(host.snapshots, std::vector<int>{1});
    // The snapshot was taken before the object showed.
    EXPECT_TRUE(host.snapshotRects.front().empty());
}

// A press and release with no move still creates an object: 1 x 1 at the snapped press point (8,
// 0), with one snapshot and a change reported. Both its fill and its border take the host's shape
// kind. The fill takes its back style from fillStyle, and the border takes its style from
// borderStyle.
TEST_F(CanvasTest, ABoxClickMakesAOneByOneObjectWithOneSnapshotAndTheToolsSettings) {
    host.tool = documents::ToolNewObject;
    host.shapeKind = raster::BoxOval;
    host.fillStyle = 0;
    host.borderStyle = 3;
    gesture(kLeftButton, 0, {{13, 5}});
    ASSERT_EQ(model.ObjCnt(), 1);
    EXPECT_EQ(rectOf(1), QRect(8, 0, 1, 1));
    EXPECT_EQ(host.snapshots.size(), 1u);
    EXPECT_GT(host.changed, 0);
    const documents::TemplateObject& o = model.object(1);
    EXPECT_EQ(o.shpFill.shape, raster::BoxOval);
    EXPECT_EQ(o.shpBorder.shape, raster::BoxOval);
    EXPECT_EQ(o.shpFill.backStyle, 0);
    EXPECT_EQ(o.shpBorder.borderStyle, 3);
    EXPECT_TRUE(o.isLive());
}

// cancel during the drag returns true and takes back everything the press began. The object count
// falls to 0, the snapshot is withdrawn and creating is cleared. Unlike a normal release, the tool
// stays ToolNewObject.
TEST_F(CanvasTest, EscapeTakesBackANewBoxAndItsSnapshot) {
    host.tool = documents::ToolNewObject;
    canvas.press(kLeftButton, 0, {13, 5});
    canvas.move(kLeftButton, 0, {30, 30});
    EXPECT_TRUE(canvas.cancel());
    canvas.release(kLeftButton, 0, {30, 30});
    canvas.click();
    EXPECT_EQ(model.ObjCnt(), 0);
    EXPECT_TRUE(host.snapshots.empty());
    EXPECT_FALSE(host.creating);
    EXPECT_EQ(host.tool, documents::ToolNewObject);
}

// Both ends are snapped. The line starts at (8, 0), and the raw press point (13, 5) stays white.
// The line stops at (24, 24), leaving (25, 25) untouched. The layer number goes to the host's
// image undo, and DownX is back at -1 when the gesture ends.
TEST_F(CanvasTest, ALineSnapsAllFourEnds) {
    host.tool = documents::ToolLine;
    host.layer = 2;
    gesture(kLeftButton, 0, {{13, 5}, {30, 30}});
    // A line from (8, 0) to (24, 24), every pixel exactly the swatch colour.
    const QImage& l = host.layers[2];
    EXPECT_EQ(l.pixel(8, 0), kSwatch);
    EXPECT_EQ(l.pixel(24, 24), kSwatch);
    EXPECT_EQ(l.pixel(25, 25), kWhite);
    EXPECT_EQ(l.pixel(13, 5), kWhite);
    EXPECT_EQ(host.imageUndo, std::vector<int>{2});
    EXPECT_EQ(canvas.DownX, -1);
}

// SnapGrid is off, so the box spans from the press (4, 3) up to, but not including, the last point
// (35, 25). That is QRect(4, 3, 31, 22), covering x 4..34 and y 3..24. Each shape kind must use
// the swatch colour only, with no blended pixels, fill more than 31 * 22 / 2 = 341 pixels and
// cover the centre (19, 14). The layer is refilled white before each shape so one shape's pixels
// never count for the next.
TEST_F(CanvasTest, APaintBoxCommitsPixelsOfExactlyTheSwatchColour) {
    host.tool = documents::ToolPaintBox;
    host.layer = 3;
    model.SnapGrid = 0;
    for (int shape : {raster::BoxRectangle, raster::BoxOval, raster::BoxRoundedRectangle}) {
        host.layers[3].fill(kWhite);
        host.shapeKind = shape;
        gesture(kLeftButton, 0, {{4, 3}, {30, 20}, {35, 25}});
        int drawn = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb p = host.layers[3].pixel(x, y);
                ASSERT_TRUE(p == kWhite || p == kSwatch) << shape << " at " << x << "," << y;
                if (p == kSwatch) {
                    ++drawn;
                    EXPECT_TRUE(QRect(4, 3, 31, 22).contains(x, y)) << x << "," << y;
                }
            }
        EXPECT_GT(drawn, 31 * 22 / 2) << shape;  // filled
        EXPECT_EQ(host.layers[3].pixel(19, 14), kSwatch);
    }
}

// The extra release at (10, 20) comes with no press before it, as the second half of a double
// click does. The layer must stay identical, so no line to (10, 20) is drawn, and DownX stays at
// -1.
TEST_F(CanvasTest, TheSecondReleaseOfADoubleClickDrawsNothing) {
    host.tool = documents::ToolLine;
    host.layer = 2;
    gesture(kLeftButton, 0, {{1, 1}, {10, 1}});
    const QImage before = host.layers[2];
    canvas.release(kLeftButton, 0, {10, 20});
    EXPECT_EQ(host.layers[2], before);
    EXPECT_EQ(canvas.DownX, -1);
}

// The move from (2, 2) to (6, 2) colours every pixel between the two points, not just the ends.
// cancel then removes the stroke before the release, so (4, 2) is white again.
TEST_F(CanvasTest, FreehandPixelsJoinAndEscapeTakesThemBack) {
    host.tool = documents::ToolPixel;
    host.layer = 2;
    canvas.press(kLeftButton, 0, {2, 2});
    canvas.move(kLeftButton, 0, {6, 2});
    for (int x = 2; x <= 6; ++x) EXPECT_EQ(host.layers[2].pixel(x, 2), kSwatch) << x;
    canvas.cancel();
    canvas.release(kLeftButton, 0, {6, 2});
    EXPECT_EQ(host.layers[2].pixel(4, 2), kWhite);
}

// Each case sets the template type, the active layer and the host's swatch, then clicks at (5.5,
// 5.5). That click falls on pixel (5, 5), where layers 1 and 2 hold the same colour. Only swatch 3
// taken from layer 2 is refused, and the template type then decides between silence and one
// key-colour message. A sample is recorded as the swatch index paired with the pixel's colour.
TEST_F(CanvasTest, SamplingRules) {
    host.tool = documents::ToolSamplePixel;
    host.layers[2].setPixel(5, 5, 0xFF102030);
    struct Case {
        int templateType, layer, swatch;
        bool sampled;
        int messages;
    };
    const Case cases[] = {
        {0, 2, 3, false, 0},   // a key colour from the Texture of a drawn template: nothing, silently
        {1, 2, 3, false, 1},   // from an image template: the message
        {0, 2, 11, true, 0},   // any other swatch from any layer
        {0, 1, 3, true, 0},    // a key colour from the Template
    };
    for (const Case& c : cases) {
        // samples and the message counter are reset each round so each case's counts stand alone.
        host.samples.clear();
        host.keyColourMessages = 0;
        model.TemplateType = c.templateType;
        host.layer = c.layer;
        host.swatch = c.swatch;
        host.layers[1].setPixel(5, 5, 0xFF102030);
        gesture(kLeftButton, 0, {{5.5, 5.5}});
        EXPECT_EQ(host.samples.size(), c.sampled ? 1u : 0u) << c.layer << " " << c.swatch;
        if (c.sampled) {
            EXPECT_EQ(host.samples[0].first, c.swatch);
            EXPECT_EQ(host.samples[0].second, 0xFF102030u);
        }
        EXPECT_EQ(host.keyColourMessages, c.messages);
    }
}

// handleRects is static and needs no document. The eight 5 x 5 handles run clockwise from the
// top-left corner: top-left, top-middle, top-right, right-middle, bottom-right, bottom-middle,
// bottom-left, left-middle. For QRect(10, 20, 30, 11) the first sits at (8, 18), so its centre is
// the corner pixel (10, 20).
TEST_F(CanvasTest, HandlesSitAroundTheObjectClockwise) {
    const auto h = CanvasController::handleRects(QRect(10, 20, 30, 11));
    const QPoint expected[] = {{8, 18}, {23, 18}, {38, 18}, {38, 24}, {38, 28}, {23, 28}, {8, 28}, {8, 24}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(h[static_cast<size_t>(i)].topLeft(), expected[i]) << i;
        EXPECT_EQ(h[static_cast<size_t>(i)].size(), QSize(5, 5));
    }
}

// The dragged edge lands two pixels past the pointer. Handle 0 taken to (5, 5) puts left and top
// at 7, and handle 4 taken to (33, 33) puts right+1 and bottom+1 at 35. Side handles move one edge
// and ignore the other coordinate. A drag that would cross the far corner or leave fewer than 3
// pixels changes nothing; for example, handle 3 at (10, 0) would leave 12 - 10 = 2. A snapshot is
// recorded only when the rectangle actually changed.
TEST_F(CanvasTest, HandleDragsMoveTheirEdgesAndKeepThreePixels) {
    model.SnapGrid = 0;
    struct Case {
        int handle;
        QPointF to;
        QRect result;  // left, top, right + 1, bottom + 1 as x1, y1, x2, y2
    };
    const Case cases[] = {
        {0, {5, 5}, QRect(QPoint(7, 7), QPoint(30, 30))},
        {0, {40, 40}, QRect(QPoint(10, 10), QPoint(30, 30))},    // past the far corner: nothing
        {0, {25, 25}, QRect(QPoint(27, 27), QPoint(30, 30))},    // 3 pixels left
        {1, {0, 13}, QRect(QPoint(10, 15), QPoint(30, 30))},
        {3, {12, 0}, QRect(QPoint(10, 10), QPoint(14, 30))},
        {3, {10, 0}, QRect(QPoint(10, 10), QPoint(30, 30))},     // would leave 2 pixels
        {4, {33, 33}, QRect(QPoint(10, 10), QPoint(35, 35))},
        {6, {2, 33}, QRect(QPoint(4, 10), QPoint(30, 35))},
    };
    for (const Case& c : cases) {
        // Cuts the object list back to one entry so that each case's addObject works on a fresh
        // object. The snapshot records are cleared alongside.
        model.objects.resize(1);
        host.snapshots.clear();
        host.snapshotRects.clear();
        const int k = addObject(10, 10, 20, 20);
        gesture(kLeftButton, 0, {{11, 11}});  // select: handles shown
        const QRect r = rectOf(k);
        // A press at the centre of the handle's own rectangle captures that handle, which CapDrag
        // then reports.
        const QPointF at = CanvasController::handleRects(r)[static_cast<size_t>(c.handle)].center();
        canvas.press(kLeftButton, 0, at);
        EXPECT_EQ(canvas.CapDrag, c.handle);
        canvas.move(kLeftButton, 0, c.to);
        canvas.release(kLeftButton, 0, c.to);
        canvas.click();
        const QRect got = rectOf(k);
        EXPECT_EQ(QRect(QPoint(got.left(), got.top()), QPoint(got.right() + 1, got.bottom() + 1)), c.result)
            << "handle " << c.handle;
        EXPECT_EQ(canvas.CapDrag, -1);
        EXPECT_EQ(host.snapshots.size(), c.result == QRect(QPoint(10, 10), QPoint(30, 30)) ? 0u : 1u) << c.handle;
    }
}

// With spacing 10, the handle drag adds two to the pointer and then snaps. The move to (57, 48)
// gives 59 and 50, and both snap to 50, so the rectangle ends at (49, 49).
TEST_F(CanvasTest, HandleDragsSnapThePointerPlusTwoDown) {
    model.SnapGrid = 1;
    host.spacing = 10;
    const int k = addObject(10, 10, 30, 30);
    gesture(kLeftButton, 0, {{11, 11}});
    canvas.press(kLeftButton, 0, CanvasController::handleRects(rectOf(k))[4].center());
    canvas.move(kLeftButton, 0, {57, 48});  // 59 -> 50, 50 -> 50
    EXPECT_EQ(rectOf(k), QRect(QPoint(10, 10), QPoint(49, 49)));
}

// A plain click selects a, and a Shift click adds b and makes it current. A Shift click on a,
// which is already selected, keeps both and makes a current. A Ctrl click removes a, clears
// ObjIndex and is not counted as an object press. No selection change records a snapshot. A
// right-button press on a replaces the whole selection with a and does count.
TEST_F(CanvasTest, ObjectPressesSelect) {
    const int a = addObject(2, 2, 10, 10);
    const int b = addObject(20, 2, 10, 10);
    gesture(kLeftButton, 0, {{6, 7}});
    gesture(kLeftButton, kShiftKey, {{24, 7}});
    EXPECT_EQ(canvas.selList, (std::vector<int>{a, b}));
    EXPECT_EQ(model.ObjIndex, b);
    gesture(kLeftButton, kShiftKey, {{6, 7}});  // Shift on a selected one: kept, made current
    EXPECT_EQ(canvas.selList, (std::vector<int>{a, b}));
    EXPECT_EQ(model.ObjIndex, a);
    // Each press that selects gives the canvas the keyboard for typing.
    EXPECT_EQ(host.objectPresses, 3);
    gesture(kLeftButton, kCtrlKey, {{6, 7}});  // Ctrl deselects, and leaves the keyboard be
    EXPECT_EQ(canvas.selList, std::vector<int>{b});
    EXPECT_EQ(model.ObjIndex, 0);
    EXPECT_EQ(host.objectPresses, 3);
    EXPECT_TRUE(host.snapshots.empty());
    gesture(kRightButton, 0, {{6, 7}});
    EXPECT_EQ(canvas.selList, std::vector<int>{a});
    EXPECT_EQ(host.objectPresses, 4);
}

// An object drag snaps the moved left edge to the nearest multiple of 10: 13 + 4 = 17 goes to 20,
// and 14 and 9 both go to 10. b is already selected and the Shift press adds a, so b moves by the
// same snapped amount, ending at 40 + (left - 13). UndoState reads 1 after the press, 2 once a
// move has happened and 0 after the click.
TEST_F(CanvasTest, AnObjectDragSnapsToTheNearestMultipleAndMovesTheSelection) {
    model.SnapGrid = 1;
    host.spacing = 10;
    struct Case {
        double by;
        int left;
    };
    for (const Case c : {Case{4, 20}, Case{1, 10}, Case{-4, 10}}) {
        // Resetting the objects, the selection and the snapshot records gives every case the same
        // starting picture.
        model.objects.resize(1);
        canvas.selList.clear();
        host.snapshots.clear();
        host.snapshotRects.clear();
        const int a = addObject(13, 13, 10, 10);
        const int b = addObject(40, 13, 5, 5);
        canvas.selList = {b};
        canvas.press(kLeftButton, kShiftKey, {15, 15});
        EXPECT_EQ(canvas.UndoState, 1);
        canvas.move(kLeftButton, kShiftKey, {15 + c.by, 15});
        EXPECT_EQ(canvas.UndoState, 2);
        EXPECT_EQ(rectOf(a).left(), c.left) << c.by;
        EXPECT_EQ(rectOf(b).left(), 40 + c.left - 13) << c.by;
        canvas.release(kLeftButton, kShiftKey, {15 + c.by, 15});
        canvas.click();
        EXPECT_EQ(canvas.UndoState, 0);
        EXPECT_EQ(host.snapshots.size(), 1u);
        EXPECT_EQ(canvas.overlay().handles.size(), 8u);
    }
}

// The first drag goes out to (25, 25) and back to (15, 15), so the object ends where it began and
// no snapshot is left. A 3-pixel drag then records one.
TEST_F(CanvasTest, ADragThatEndsWhereItStartedLeavesNoSnapshot) {
    model.SnapGrid = 0;
    const int a = addObject(13, 13, 10, 10);
    gesture(kLeftButton, 0, {{15, 15}, {25, 25}, {15, 15}});
    EXPECT_EQ(rectOf(a), QRect(13, 13, 10, 10));
    EXPECT_TRUE(host.snapshots.empty());
    gesture(kLeftButton, 0, {{15, 15}, {18, 15}});
    EXPECT_EQ(host.snapshots.size(), 1u);
}

// The drag by -35 leaves the object at x -22..-12, wholly off the left edge, and the host is asked
// once to undo. The click that follows moves nothing and asks for no further undo.
TEST_F(CanvasTest, ADragWhollyOffTheLeftIsTakenBackAndOffTheRightStays) {
    model.SnapGrid = 0;
    addObject(13, 13, 10, 10);
    gesture(kLeftButton, 0, {{15, 15}, {-20, 15}});
    EXPECT_EQ(host.undoCalls, 1);
    gesture(kLeftButton, 0, {{15, 15}});  // a click records nothing and takes nothing back
    EXPECT_EQ(host.undoCalls, 1);
}

// The move takes the object's left to 23, and cancel puts it back at (13, 13, 10, 10) with no
// snapshot. A second cancel, with no gesture running, reports false.
TEST_F(CanvasTest, EscapePutsDraggedObjectsBack) {
    model.SnapGrid = 0;
    const int a = addObject(13, 13, 10, 10);
    canvas.press(kLeftButton, 0, {15, 15});
    canvas.move(kLeftButton, 0, {25, 18});
    EXPECT_EQ(rectOf(a).left(), 23);
    EXPECT_TRUE(canvas.cancel());
    canvas.release(kLeftButton, 0, {25, 18});
    canvas.click();
    EXPECT_EQ(rectOf(a), QRect(13, 13, 10, 10));
    EXPECT_TRUE(host.snapshots.empty());
    EXPECT_FALSE(canvas.cancel());
}

// ShowSels(false) marks each selected object except the current one. ShowSels(true) marks the
// current one too. MoveSels shifts the markers already shown: a's marker at (2, 2) moves by (3, 1)
// to (5, 3).
TEST_F(CanvasTest, MarkersShowTheSelectionAndHideTheCurrentObjectsUntilAsked) {
    const int a = addObject(2, 2, 5, 5);
    const int b = addObject(12, 2, 5, 5);
    canvas.selList = {a, b};
    model.ObjIndex = b;
    canvas.ShowSels(false);
    ASSERT_EQ(canvas.overlay().markers.size(), 1u);
    EXPECT_EQ(canvas.overlay().markers[0].rect, rectOf(a));
    canvas.ShowSels(true);
    EXPECT_EQ(canvas.overlay().markers.size(), 2u);
    canvas.MoveSels(3, 1);
    EXPECT_EQ(canvas.overlay().markers[0].rect, QRect(5, 3, 5, 5));
    canvas.selList.clear();
    canvas.ShowSels(false);
    EXPECT_TRUE(canvas.overlay().markers.empty());
}

// The test never resets host.creating, yet the second SelectNone clears ObjIndex. So the exemption
// for a newly created object lasts for one call only.
TEST_F(CanvasTest, SelectNoneAfterANewObjectKeepsItCurrentOnce) {
    const int a = addObject(2, 2, 5, 5);
    model.ObjIndex = a;
    host.creating = true;
    canvas.SelectNone();
    EXPECT_EQ(model.ObjIndex, a);
    canvas.SelectNone();
    EXPECT_EQ(model.ObjIndex, 0);
}

// Before any selection, a point inside the object reports Object. Once it is selected, its handle
// centres report their handle numbers, and a point away from everything reports Nothing. With a
// drawing tool on a drawing layer, the same inside point reports Drawing.
TEST_F(CanvasTest, ThePointerShapeFollowsTheHandles) {
    const int a = addObject(10, 10, 20, 20);
    EXPECT_EQ(canvas.spotAt({15, 15}), documents::CanvasSpot::Object);
    gesture(kLeftButton, 0, {{15, 15}});
    const auto h = CanvasController::handleRects(rectOf(a));
    EXPECT_EQ(canvas.spotAt(h[0].center()), documents::CanvasSpot::Handle0);
    EXPECT_EQ(canvas.spotAt(h[5].center()), documents::CanvasSpot::Handle5);
    EXPECT_EQ(canvas.spotAt({35, 2}), documents::CanvasSpot::Nothing);
    host.layer = 2;
    host.tool = documents::ToolLine;
    EXPECT_EQ(canvas.spotAt({15, 15}), documents::CanvasSpot::Drawing);
}

}  // namespace

// While an object's place or size is set, the read-out shows it: "Shape: X: …, Y: …, W: …, H: …".
TEST_F(CanvasTest, TheReadOutShowsThePlaceAndSizeBeingSet) {
    host.tool = documents::ToolNewObject;
    // The read-out shows the snapped box: the press anchors at (8, 0), and the move to (30, 20)
    // gives 16 x 16.
    canvas.press(kLeftButton, 0, {10, 6});
    canvas.move(kLeftButton, 0, {30, 20});
    EXPECT_EQ(host.coord, "Shape: X: 8, Y: 0, W: 16, H: 16");
    canvas.release(kLeftButton, 0, {30, 20});
    canvas.click();
    ASSERT_EQ(host.tool, documents::ToolPointer);
    // Its bottom-right handle dragged: the size follows.
    canvas.press(kLeftButton, 0, {23, 15});
    canvas.move(kLeftButton, 0, {38, 30});
    EXPECT_EQ(host.coord, "Shape: X: 8, Y: 0, W: 32, H: 32");
    canvas.release(kLeftButton, 0, {38, 30});
    canvas.click();
    // The object dragged: its place follows.
    canvas.press(kLeftButton, 0, {12, 12});
    canvas.move(kLeftButton, 0, {28, 20});
    EXPECT_EQ(host.coord, "Shape: X: 24, Y: 8, W: 32, H: 32");
}

// Undo reloads the drag's own snapshot while the button is still held: the release that follows
// finds the object where the drag began, and must not take the edit before the drag with it.
TEST_F(CanvasTest, AReleaseTakesBackOnlyTheSnapshotItsOwnDragRecorded) {
    model.SnapGrid = 0;
    const int a = addObject(10, 10, 8, 8);
    // This snapshot and the one the drag records make two. undoneElsewhere and placeObject then
    // put a back at (10, 10) as Undo would mid-drag. The release sees no net movement and must
    // withdraw only its own snapshot.
    host.recordObjectSnapshot(0);  // an earlier edit
    canvas.press(kLeftButton, 0, {12, 12});
    canvas.move(kLeftButton, 0, {30, 12});
    ASSERT_EQ(host.snapshots.size(), 2u);
    host.undoneElsewhere();
    model.placeObject(a, 10, 18, 10, 18);
    canvas.release(kLeftButton, 0, {30, 12});
    canvas.click();
    EXPECT_EQ(host.snapshots.size(), 1u);
}

// Delete while a new box is dragged out clears the shape being created; the release still ends
// the new-object gesture with the pointer and brings the tools into line.
TEST_F(CanvasTest, ANewObjectsReleaseReturnsToThePointerWhateverClearedTheShape) {
    host.tool = documents::ToolNewObject;
    canvas.press(kLeftButton, 0, {10, 10});
    canvas.move(kLeftButton, 0, {30, 30});
    // Clearing creating and calling SelectNone reproduces Delete during the drag. The release must
    // still set the pointer tool and sync the tools at least once more.
    host.creating = false;
    canvas.SelectNone();
    const int syncs = host.toolSyncs;
    canvas.release(kLeftButton, 0, {30, 30});
    canvas.click();
    EXPECT_EQ(host.tool, documents::ToolPointer);
    EXPECT_GT(host.toolSyncs, syncs);
}

// Something else breaks into a gesture (a key, a menu, Undo): the gesture ends there as its
// release would end it, and what is left of it (moves, the release, the click) does nothing.
TEST_F(CanvasTest, AnEndedGestureIsFinishedAndTheRestOfItDoesNothing) {
    model.SnapGrid = 0;
    const int a = addObject(10, 10, 8, 8);
    const int b = addObject(40, 10, 8, 8);
    // An object drag: one snapshot, the object where the drag had taken it.
    canvas.press(kLeftButton, 0, {12, 12});
    // The press pauses zooming for the whole gesture. endGesture resumes it, returns true once,
    // and returns false when nothing is running.
    EXPECT_TRUE(host.zoomPaused);
    canvas.move(kLeftButton, 0, {22, 12});
    EXPECT_TRUE(canvas.endGesture());
    EXPECT_FALSE(canvas.gestureRunning());
    EXPECT_FALSE(host.zoomPaused);
    EXPECT_FALSE(canvas.endGesture());
    canvas.move(kLeftButton, 0, {32, 12});
    canvas.release(kLeftButton, 0, {32, 12});
    canvas.click();
    // a keeps the 10 pixels the drag covered before endGesture, and the later move to (32, 12) is
    // ignored.
    EXPECT_EQ(rectOf(a).left(), 20);
    EXPECT_EQ(host.snapshots.size(), 1u);
    EXPECT_EQ(canvas.selList, std::vector<int>{a});

    // A band: gone, with what it held selected.
    canvas.press(kLeftButton, 0, {35, 5});
    canvas.move(kLeftButton, 0, {55, 25});
    EXPECT_TRUE(canvas.endGesture());
    EXPECT_FALSE(canvas.overlay().outline.has_value());
    canvas.release(kLeftButton, 0, {55, 25});
    EXPECT_EQ(canvas.selList, std::vector<int>{b});

    // A new box: made, and the pointer back.
    host.tool = documents::ToolNewObject;
    // SnapGrid is off, so the new box ends exactly at the last move: (60, 20, 10, 8). The later
    // release at (80, 40) leaves it as it is.
    canvas.press(kLeftButton, 0, {60, 20});
    canvas.move(kLeftButton, 0, {70, 28});
    EXPECT_TRUE(canvas.endGesture());
    EXPECT_EQ(host.tool, documents::ToolPointer);
    ASSERT_EQ(model.ObjCnt(), 3);
    EXPECT_EQ(rectOf(3), QRect(60, 20, 10, 8));
    canvas.release(kLeftButton, 0, {80, 40});
    EXPECT_EQ(rectOf(3), QRect(60, 20, 10, 8));

    // The next press starts a gesture of its own.
    canvas.press(kLeftButton, 0, {42, 12});
    canvas.move(kLeftButton, 0, {44, 12});
    canvas.release(kLeftButton, 0, {44, 12});
    canvas.click();
    EXPECT_EQ(rectOf(b).left(), 42);
}

TEST(CanvasShiftBits, FollowTheModifiers) {
    // Only Shift, Ctrl and Alt map to bits; the keypad modifier gives 0.
    EXPECT_EQ(documents::canvasShiftBits(Qt::NoModifier), 0);
    EXPECT_EQ(documents::canvasShiftBits(Qt::ShiftModifier), documents::kShiftKey);
    EXPECT_EQ(documents::canvasShiftBits(Qt::ControlModifier | Qt::AltModifier), documents::kCtrlKey | documents::kAltKey);
    EXPECT_EQ(documents::canvasShiftBits(Qt::KeypadModifier), 0);
}

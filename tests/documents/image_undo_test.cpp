/*
 * Tests ImageUndoStacks through Layers, a holder of four picture slots that pushes a layer's old
 * picture before each change, as a render command would. undo and redo return the layer whose
 * picture they give back, or 0 when there is none, and the holder writes that picture into its
 * slot. Going by the tests, n levels allow n + 1 undos (1 level undoes two changes, 5 levels undo
 * six), 0 levels keeps one empty entry and undoes nothing, and depths above 10 become 10. A push
 * after an undo leaves the redo entries in place.
 */
#include <gtest/gtest.h>

#include "designer/documents/image_undo.h"
#include "support/qt_printers.h"
#include "support/pixel_kit.h"

using tintforge::ImageUndoStacks;

namespace {

// A 4 by 3 image of one grey; greyOf reads the red channel of the top-left pixel, or -1 for a null
// image.
QImage solid(int grey) { return testkit::solidImage({4, 3}, QColor(grey, grey, grey)); }

int greyOf(const QImage& img) { return img.isNull() ? -1 : qRed(img.pixel(0, 0)); }

// A document's three layers with pushes before each change, as the render commands do.
struct Layers {
    // Slot 0 stays null; layers 1 to 3 start at greys 10, 20 and 30, so greyOf tells which picture
    // a slot holds.
    std::array<QImage, 4> pics{QImage(), solid(10), solid(20), solid(30)};
    ImageUndoStacks stacks;
    explicit Layers(int levels) : stacks(levels) {}
    void change(int layer, int grey) {
        // The old picture is pushed before it is replaced, so undo can return the one that was
        // showing.
        stacks.push(layer, pics[static_cast<std::size_t>(layer)]);
        pics[static_cast<std::size_t>(layer)] = solid(grey);
    }
    int undo() {
        const auto r = stacks.undo(pics);
        // A returned layer of 0 means nothing was undone, and the slot is left as it was.
        if (r.layer) pics[static_cast<std::size_t>(r.layer)] = r.picture;
        return r.layer;
    }
    int redo() {
        const auto r = stacks.redo(pics);
        if (r.layer) pics[static_cast<std::size_t>(r.layer)] = r.picture;
        return r.layer;
    }
};

}  // namespace

TEST(ImageUndo, OneLevelHoldsTwoPictures) {
    // Changes to 31, 32 and 33 on one level: undo gives 32, then 31, then returns 0 with 31 still
    // showing, so the starting 30 is out of reach.
    Layers d(1);
    d.change(3, 31);
    d.change(3, 32);
    d.change(3, 33);
    EXPECT_EQ(d.undo(), 3);
    EXPECT_EQ(greyOf(d.pics[3]), 32);
    EXPECT_EQ(d.undo(), 3);
    EXPECT_EQ(greyOf(d.pics[3]), 31);
    EXPECT_EQ(d.undo(), 0);
    EXPECT_EQ(greyOf(d.pics[3]), 31);
}

TEST(ImageUndo, FiveLevelsUndoSixPictures) {
    Layers d(5);
    // Seven changes leave six undos, ending at 101; the starting 30 and the first pushes have been
    // pushed off the five-level stack.
    for (int i = 1; i <= 7; ++i) d.change(3, 100 + i);
    int undone = 0;
    while (d.undo()) ++undone;
    EXPECT_EQ(undone, 6);
    EXPECT_EQ(greyOf(d.pics[3]), 101);
}

TEST(ImageUndo, NoLevelsPushesNothing) {
    Layers d(0);
    d.change(3, 40);
    // Even with no levels the stack holds one entry, and its layer 0 marks it empty.
    EXPECT_EQ(d.stacks.imgUndo.size(), 1u);
    EXPECT_EQ(d.stacks.imgUndo[0].layer, 0);
    EXPECT_EQ(d.undo(), 0);
    EXPECT_EQ(d.redo(), 0);
}

TEST(ImageUndo, UndoRestoresTheEntrysLayerAndRedoPutsItBack) {
    Layers d(5);
    d.change(2, 21);  // texture
    d.change(3, 31);  // output
    // Undo follows push order whatever the layer: layer 3 comes back first (30), then layer 2
    // (20); redo replays 2 and then 3.
    EXPECT_EQ(d.undo(), 3);
    EXPECT_EQ(greyOf(d.pics[3]), 30);
    EXPECT_EQ(greyOf(d.pics[2]), 21);
    EXPECT_EQ(d.stacks.imgReDo[0].layer, 3);
    EXPECT_EQ(d.undo(), 2);
    EXPECT_EQ(greyOf(d.pics[2]), 20);
    EXPECT_EQ(d.redo(), 2);
    EXPECT_EQ(d.redo(), 3);
    EXPECT_EQ(greyOf(d.pics[2]), 21);
    EXPECT_EQ(greyOf(d.pics[3]), 31);
    EXPECT_EQ(d.redo(), 0);
}

TEST(ImageUndo, UndoThenRedoLeavesEverythingAsItWas) {
    Layers d(3);
    d.change(3, 31);
    d.change(1, 11);
    std::vector<int> before;
    for (const auto& s : d.stacks.imgUndo) before.push_back(s.layer);
    d.undo();
    d.redo();
    std::vector<int> after;
    for (const auto& s : d.stacks.imgUndo) after.push_back(s.layer);
    EXPECT_EQ(after, before);
    EXPECT_EQ(greyOf(d.pics[1]), 11);
    // After the redo every redo entry is empty (layer 0), while the undo entries are back in their
    // earlier order.
    for (const auto& s : d.stacks.imgReDo) EXPECT_EQ(s.layer, 0);
}

TEST(ImageUndo, APushAfterUndoLeavesTheRedoStack) {
    Layers d(3);
    d.change(3, 31);
    d.undo();
    // This push keeps the redo entry, so redo still returns 31 and a later undo gives back 35.
    d.change(3, 35);
    EXPECT_EQ(d.stacks.imgReDo[0].layer, 3);
    EXPECT_EQ(d.redo(), 3);
    EXPECT_EQ(greyOf(d.pics[3]), 31);
    EXPECT_EQ(d.undo(), 3);
    EXPECT_EQ(greyOf(d.pics[3]), 35);
}

TEST(ImageUndo, DepthOutsideTheRangeIsBroughtIntoIt) {
    EXPECT_EQ(ImageUndoStacks(15).levels(), 10);
    // A negative depth is taken as 0 levels, leaving the single empty entry.
    EXPECT_EQ(ImageUndoStacks(-3).imgUndo.size(), 1u);
}

/*
 * Checks MoveObjectZOrder, which moves one template object to another index while deleted objects
 * keep their indices. The fixture holds five objects, with object 3 deleted. A helper renders the
 * order as one letter per index, lowercase for deleted objects, so each case compares the whole
 * order as one string. Each case also checks the outcome, the new current index and how many
 * snapshot callbacks ran. The result of a move is fed to followMove to show a selection list being
 * renumbered.
 */
#include <gtest/gtest.h>

#include <string>

#include "designer/documents/model/z_order.h"

using namespace documents;

namespace {

// Objects A (1), B (2), C (3, deleted), D (4), E (5), each at its own place.
class ZOrder : public ::testing::Test {
protected:
    ZOrder() {
        for (int i = 0; i < 5; ++i) {
            const int k = doc.NewObject();
            // The captions A..E give each object a letter that order() can read back.
            doc.object(k).lblText.caption = QString(QChar(u'A' + i));
            // placeObject takes left, right, top and bottom; each object gets its own box so that
            // a moved object's geometry can be told apart.
            doc.placeObject(k, 10 * k, 10 * k + 8, 3 * k, 3 * k + 6);
        }
        // Object 3 stays in the list as deleted, and moves must step over it.
        doc.deleteObject(3);
        doc.ObjIndex = 0;
    }
    // The captions by index, deleted objects in lower case.
    std::string order() const {
        std::string out;
        for (int k = 1; k <= doc.ObjCnt(); ++k) {
            // Reads the first character of the caption, which every fixture object has.
            const char c = static_cast<char>(doc.object(k).lblText.caption.at(0).unicode());
            out += doc.isLive(k) ? c : static_cast<char>(c + ('a' - 'A'));
        }
        return out;
    }
    ZOrderResult move(int p, int code) {
        // The callback counts snapshots so that each case can check exactly when one is taken.
        return MoveObjectZOrder(doc, p, code, {QStringLiteral("Arial")}, [this] { ++snapshots; });
    }
    TemplateDocument doc;
    int snapshots = 0;
};

struct MoveCase {
    const char* name;
    int current;
    int code;
    const char* order;
    int currentAfter;
    ZOrderResult::Outcome outcome;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class ZOrderMoves : public ZOrder, public ::testing::WithParamInterface<MoveCase> {};

}  // namespace

TEST_P(ZOrderMoves, ShiftLiveObjectsAndStepOverDeletedOnes) {
    const MoveCase& c = GetParam();
    doc.ObjIndex = c.current;
    const ZOrderResult r = move(c.current, c.code);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(doc.ObjIndex, c.currentAfter);
    EXPECT_EQ(snapshots, c.outcome == ZOrderResult::Moved ? 1 : 0) << "a snapshot exactly when something moves";
    EXPECT_FALSE(doc.isLive(3)) << "the deleted object keeps its index";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZOrderMoves,
    ::testing::Values(MoveCase{"ForwardOverDeleted", 2, BringForward, "ADcBE", 4, ZOrderResult::Moved},
                      MoveCase{"ToFront", 2, BringToFront, "ADcEB", 5, ZOrderResult::Moved},
                      MoveCase{"ToBack", 4, SendToBack, "DAcBE", 1, ZOrderResult::Moved},
                      MoveCase{"BackwardOverDeleted", 4, SendBackward, "ADcBE", 2, ZOrderResult::Moved},
                      MoveCase{"BackwardFromLowestBeeps", 1, SendBackward, "ABcDE", 1, ZOrderResult::Beep},
                      MoveCase{"ForwardFromTopmostBeeps", 5, BringForward, "ABcDE", 5, ZOrderResult::Beep},
                      MoveCase{"ToFrontOnTopmostStays", 5, BringToFront, "ABcDE", 5, ZOrderResult::InPlace},
                      MoveCase{"ToBackOnLowestStays", 1, SendToBack, "ABcDE", 1, ZOrderResult::InPlace},
                      MoveCase{"NoObjectNoSound", 0, BringToFront, "ABcDE", 0, ZOrderResult::Nothing},
                      MoveCase{"DeletedObjectBeeps", 3, BringToFront, "ABcDE", 3, ZOrderResult::Beep},
                      MoveCase{"DeletedObjectBackBeeps", 3, SendToBack, "ABcDE", 3, ZOrderResult::Beep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZOrder, DeletedTopObjectIsSteppedOverWhenBroughtToFront) {
    doc.deleteObject(5);
    doc.ObjIndex = 1;
    EXPECT_EQ(move(1, BringToFront).outcome, ZOrderResult::Moved);
    // A moves to 4, the highest live index; B and D shift down past c, and the deleted e stays at
    // 5.
    EXPECT_EQ(order(), "BDcAe");
    EXPECT_EQ(doc.ObjIndex, 4);
}

TEST_F(ZOrder, MovedObjectKeepsItsPlaceOnTheCanvas) {
    doc.object(2).lblText.fontBold = true;
    doc.object(2).shpBorder.borderStyle = raster::LineDash;
    const ImgObject before = doc.object(2).imgObject;
    doc.ObjIndex = 2;
    move(2, BringToFront);
    // The whole object moves to index 5, with its geometry and its style.
    const TemplateObject& b = doc.object(5);
    EXPECT_EQ(b.imgObject.left, before.left);
    EXPECT_EQ(b.imgObject.top, before.top);
    EXPECT_EQ(b.imgObject.width, before.width);
    EXPECT_EQ(b.imgObject.height, before.height);
    EXPECT_TRUE(b.lblText.fontBold);
    EXPECT_EQ(b.shpBorder.borderStyle, raster::LineDash);
    EXPECT_TRUE(b.isLive());
    EXPECT_FALSE(doc.object(4).lblText.fontBold) << "E moved down keeps its own style";
}

TEST_F(ZOrder, SelectionFollowsTheObjectsItNamed) {
    doc.ObjIndex = 2;
    std::vector<int> selection{4, 2, 1};  // D, B, A
    followMove(selection, move(2, BringToFront));
    // D moved from 4 to 2, B from 2 to 5, and A stayed at 1.
    EXPECT_EQ(selection, (std::vector<int>{2, 5, 1}));
    std::vector<int> unchanged{1, 5};
    // Moving the topmost object forward beeps and changes no index, so the selection stays as it
    // was.
    followMove(unchanged, move(5, BringForward));
    EXPECT_EQ(unchanged, (std::vector<int>{1, 5}));
}

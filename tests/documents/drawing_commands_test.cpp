/*
 * Tests the drawing toolbar commands and the border style list against a document of three
 * objects. For each command the tests check which field of the current object changes and which
 * snapshot label is recorded before it. They also check whether the result reports a change or a
 * beep, how the tool settings end up and which object is current afterwards. Both entry points get
 * the same callback, which appends each snapshot label to one list, so a test sees whether a
 * snapshot was taken and in what order. The table test covers single clicks; the separate tests
 * cover the prototype when no object is current, image templates, deletion and stacking order.
 */
#include <gtest/gtest.h>

#include <string>

#include "designer/documents/model/drawing_commands.h"
#include "documents/fake_canvas_host.h"

using namespace documents;

namespace {

}  // namespace

namespace documents {
// gtest prints DrawingTools with this in failure messages, because several tests compare whole
// DrawingTools values; it sits in the documents namespace so argument-dependent lookup finds it
// next to the type.
void PrintTo(const DrawingTools& t, std::ostream* os) {
    *os << "{tool " << t.drawTool << ", shape " << t.shapeKind << ", fill " << t.fillStyle << ", border "
        << t.borderStyle << "}";
}
}  // namespace documents

namespace {

// Three objects side by side; object 1 current and selected with object 2.
class DrawingCommands : public ::testing::Test {
protected:
    DrawingCommands() {
        // The model pointer is set first because FakeHost::recordObjectSnapshot reads the
        // document's objects each time a snapshot is taken.
        host.model = &doc;
        for (int i = 0; i < 3; ++i) {
            // NewObject hands out indices counting up from 1, so k runs 1, 2, 3, and the later
            // tests address objects 1 to 3 directly.
            const int k = doc.NewObject();
            // The first two placement values step by 20 per object, e.g. 20 and 35 for object 1
            // and 40 and 55 for object 2, so the three objects sit apart.
            doc.placeObject(k, 20 * k, 20 * k + 15, 5, 20);
        }
        // Object 1 is current while the selection lists object 2 before object 1; the stacking
        // test relies on this order when it checks how the selection is renumbered.
        doc.ObjIndex = 1;
        canvas.selList = {2, 1};
        canvas.ShowSels(false);
        canvas.ShowSelBox(true);
    }
    // Defaults are pressed false and objectLayer true, i.e. a button released on the template
    // layer; the table shows the layer flag choosing between object tools and painting tools, e.g.
    // DrawBox gives ToolNewObject on the template layer but ToolPaintBox otherwise.
    DrawingCommandResult click(const char* key, bool pressed = false, bool objectLayer = true) {
        DrawingCommandInput in;
        in.key = QString::fromLatin1(key);
        in.pressed = pressed;
        in.objectLayer = objectLayer;
        // A single installed font name is enough here; the input only needs a non-empty list to
        // pass along.
        in.fontNames = {QStringLiteral("Arial")};
        // Each snapshot the command asks for lands in snapshots in call order, so an empty list
        // after a click means the command recorded none.
        return drawingToolbarCommand(canvas, tools, in, [this](const QString& label) { snapshots << label; });
    }
    // entry is a position in the border style list: per the tests 6 gives LineDashDotDot, 1 gives
    // LineNone, and 0 and 7 are refused without a snapshot.
    DrawingCommandResult choose(int entry) {
        return borderStyleChosen(canvas, tools, entry, [this](const QString& label) { snapshots << label; });
    }

    TemplateDocument doc;
    canvas_test::FakeHost host;
    CanvasController canvas{doc, host};
    // These starting tools must stay equal to kStart, because table rows that expect unchanged
    // tools compare against kStart.
    DrawingTools tools{ToolPointer, raster::BoxRoundedRectangle, 1, 1};
    QStringList snapshots;
};

// One row of the command table: the key and button state to send, an optional setup of object 1, a
// reader for the field the command touches and the state expected afterwards.
struct CommandCase {
    const char* name;
    const char* key;
    bool objectLayer;
    bool pressed;
    void (*prepare)(TemplateObject&);     // object 1 before the click; null for as drawn
    int (*read)(const TemplateObject&);  // what the command changes on object 1
    int expected;
    const char* snapshot;  // the snapshot's label, null for none
    DrawingTools toolsAfter;
    // The value ObjIndex must hold after the click; 0 means no object is current.
    int currentAfter;
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

int alignment(const TemplateObject& o) { return o.lblText.alignment; }
// Packs two small values into one int so a single EXPECT_EQ checks both, e.g. fill shape 2 and
// border shape 2 read as 22.
int shapes(const TemplateObject& o) { return o.shpFill.shape * 10 + o.shpBorder.shape; }
// Border shape's style, fill shape's border style.
int borders(const TemplateObject& o) { return o.shpBorder.borderStyle * 10 + o.shpFill.borderStyle; }
// Fill flag, fill shape's border style.
int fill(const TemplateObject& o) { return o.shpFill.backStyle * 10 + o.shpFill.borderStyle; }
int bold(const TemplateObject& o) { return o.lblText.fontBold; }
int italic(const TemplateObject& o) { return o.lblText.fontItalic; }
int underline(const TemplateObject& o) { return o.lblText.fontUnderline; }
// Used for commands that only change tools, so the row expects 0 and the field check always holds.
int nothing(const TemplateObject&) { return 0; }

// Runs the command table on the three-object fixture, so every row starts from the same document
// and tools.
class DrawingCommandTable : public DrawingCommands, public ::testing::WithParamInterface<CommandCase> {};

constexpr DrawingTools kStart{ToolPointer, raster::BoxRoundedRectangle, 1, 1};
// withTool and withShape change one field of kStart, so a row names only the setting it expects to
// change.
constexpr DrawingTools withTool(int t) { return {t, kStart.shapeKind, kStart.fillStyle, kStart.borderStyle}; }
constexpr DrawingTools withShape(int s) { return {kStart.drawTool, s, kStart.fillStyle, kStart.borderStyle}; }

}  // namespace

TEST_P(DrawingCommandTable, ChangesTheCurrentObjectAfterItsSnapshot) {
    const CommandCase& c = GetParam();
    TemplateObject& o = doc.object(1);
    // prepare runs before the click, so a row can set a starting value that makes the step
    // visible, e.g. alignment 2 before TextLeft.
    if (c.prepare) c.prepare(o);
    const DrawingCommandResult r = click(c.key, c.pressed, c.objectLayer);
    EXPECT_EQ(c.read(o), c.expected);
    // Either exactly the one expected label or nothing, so a command that snapshots twice fails.
    EXPECT_EQ(snapshots, c.snapshot ? QStringList{QString::fromLatin1(c.snapshot)} : QStringList{});
    EXPECT_EQ(r.changed, c.snapshot != nullptr) << "a change marks the template unsaved";
    // No row in the table is expected to beep; beeps are checked in the stacking tests.
    EXPECT_FALSE(r.beep);
    EXPECT_EQ(tools, c.toolsAfter);
    EXPECT_EQ(doc.ObjIndex, c.currentAfter);
    // None of the table's commands may delete object 1, not even DrawBox, which leaves no object
    // current.
    EXPECT_TRUE(doc.isLive(1));
}

// Border rows step the style by one per click and wrap 5 to 0, e.g. 2 reads back as 33, meaning
// both border styles became 3. FillOff reads 0 (flag 0, fill border style 0) and FillOn reads 11.
// OvalOnTextureOnlyForNewShapes leaves the object's shapes at 44 and takes no snapshot, yet still
// sets the tool's shape to oval. An unknown key changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, DrawingCommandTable,
    ::testing::Values(
        CommandCase{"Pointer", "Pointer", true, true, nullptr, nothing, 0, nullptr, withTool(ToolPointer), 1},
        CommandCase{"SamplePixel", "SamplePixel", false, true, nullptr, nothing, 0, nullptr, withTool(ToolSamplePixel), 1},
        CommandCase{"BoxOnTemplate", "DrawBox", true, true, nullptr, nothing, 0, nullptr, withTool(ToolNewObject), 0},
        CommandCase{"BoxOnPicture", "DrawBox", false, true, nullptr, nothing, 0, nullptr, withTool(ToolPaintBox), 1},
        CommandCase{"DrawLine", "DrawLine", false, true, nullptr, nothing, 0, nullptr, withTool(ToolLine), 1},
        CommandCase{"DrawPixel", "DrawPixel", false, true, nullptr, nothing, 0, nullptr, withTool(ToolPixel), 1},
        CommandCase{"TextLeft", "TextLeft", true, true, [](TemplateObject& o) { o.lblText.alignment = 2; }, alignment,
                    AlignLeft, "TextLeft", kStart, 1},
        CommandCase{"TextCenter", "TextCenter", true, true, nullptr, alignment, AlignCentre, "TextCenter", kStart, 1},
        CommandCase{"TextRight", "TextRight", true, true, nullptr, alignment, AlignRight, "TextRight", kStart, 1},
        CommandCase{"RectangleIsUndoable", "DrawRect", true, true, nullptr, shapes, 0, "DrawRect",
                    withShape(raster::BoxRectangle), 1},
        CommandCase{"Rounded", "DrawRndd", true, true, [](TemplateObject& o) { o.shpFill.shape = o.shpBorder.shape = 0; },
                    shapes, 44, "DrawRndd", withShape(raster::BoxRoundedRectangle), 1},
        CommandCase{"Oval", "DrawCirc", true, true, nullptr, shapes, 22, "DrawCirc", withShape(raster::BoxOval), 1},
        CommandCase{"OvalOnTextureOnlyForNewShapes", "DrawCirc", false, true, nullptr, shapes, 44, nullptr,
                    withShape(raster::BoxOval), 1},
        CommandCase{"BorderAfterFiveIsNone", "DrawBorder", true, false,
                    [](TemplateObject& o) { o.shpBorder.borderStyle = 5; }, borders, 0, "DrawBorder",
                    DrawingTools{ToolPointer, raster::BoxRoundedRectangle, 1, 0}, 1},
        CommandCase{"BorderAfterNoneIsSolid", "DrawBorder", true, true,
                    [](TemplateObject& o) { o.shpBorder.borderStyle = 0; }, borders, 11, "DrawBorder",
                    DrawingTools{ToolPointer, raster::BoxRoundedRectangle, 1, 1}, 1},
        CommandCase{"BorderSteps", "DrawBorder", true, true, [](TemplateObject& o) { o.shpBorder.borderStyle = 2; },
                    borders, 33, "DrawBorder", DrawingTools{ToolPointer, raster::BoxRoundedRectangle, 1, 3}, 1},
        CommandCase{"FillOff", "DrawFill", true, false, nullptr, fill, 0, "DrawFill",
                    DrawingTools{ToolPointer, raster::BoxRoundedRectangle, 0, 1}, 1},
        CommandCase{"FillOn", "DrawFill", true, true, [](TemplateObject& o) { o.shpFill.backStyle = 0; }, fill, 11,
                    "DrawFill", kStart, 1},
        CommandCase{"Bold", "Bold", true, true, nullptr, bold, 1, "Bold", kStart, 1},
        CommandCase{"BoldOff", "Bold", true, false, [](TemplateObject& o) { o.lblText.fontBold = true; }, bold, 0,
                    "Bold", kStart, 1},
        CommandCase{"Italic", "Italic", true, true, nullptr, italic, 1, "Italic", kStart, 1},
        CommandCase{"Underline", "Underline", true, true, nullptr, underline, 1, "Underline", kStart, 1},
        CommandCase{"UnknownKey", "Fonts", true, true, nullptr, nothing, 0, nullptr, kStart, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingCommands, WithNoCurrentObjectThePrototypeTakesTheSetting) {
    // With no object current, Bold and DrawBorder write the document's prototype instead; object 1
    // stays unbolded, and an object made afterwards starts bold because it takes the prototype's
    // settings.
    doc.ObjIndex = 0;
    click("Bold", true);
    click("DrawBorder");  // solid gives dash
    EXPECT_TRUE(doc.prototype().lblText.fontBold);
    EXPECT_EQ(doc.prototype().shpBorder.borderStyle, raster::LineDash);
    EXPECT_EQ(tools.borderStyle, raster::LineDash);
    EXPECT_EQ(snapshots, (QStringList{"Bold", "DrawBorder"})) << "the prototype is stored with the template";
    EXPECT_FALSE(doc.object(1).lblText.fontBold);
    EXPECT_TRUE(doc.object(doc.NewObject()).lblText.fontBold) << "objects drawn afterwards start bold";
}

TEST_F(DrawingCommands, FillTwiceRestoresTheFill) {
    // Both clicks pass pressed false, yet the fill ends at 1, so the step follows the current fill
    // state: 1 becomes 0, then 0 becomes 1.
    click("DrawFill");
    click("DrawFill");
    EXPECT_EQ(doc.object(1).shpFill.backStyle, 1);
    EXPECT_EQ(tools.fillStyle, 1);
}

TEST_F(DrawingCommands, ImageTemplateKeepsOnlyTheSettingsForNewBoxes) {
    // Template type 1 with no current object on the picture layer: border and fill only change the
    // tools for new boxes, so there is no snapshot and no change (border 1 steps to dash, fill 1
    // goes to 0).
    doc.TemplateType = 1;
    doc.ObjIndex = 0;
    const DrawingCommandResult border = click("DrawBorder", false, false);
    const DrawingCommandResult fillResult = click("DrawFill", false, false);
    EXPECT_FALSE(border.changed);
    EXPECT_FALSE(fillResult.changed);
    EXPECT_TRUE(snapshots.isEmpty()) << "an image template has no objects to take back";
    EXPECT_EQ(tools.borderStyle, raster::LineDash);
    EXPECT_EQ(tools.fillStyle, 0);
}

TEST_F(DrawingCommands, BorderListSetsTheStyleAfterASnapshot) {
    // A list choice takes a snapshot labelled DrawBorder, like the toolbar button, then sets both
    // the border shape's style and the fill shape's border style to the chosen one.
    const DrawingCommandResult r = choose(6);  // "Dash-Dot-Dot"
    EXPECT_EQ(doc.object(1).shpBorder.borderStyle, raster::LineDashDotDot);
    EXPECT_EQ(doc.object(1).shpFill.borderStyle, raster::LineDashDotDot);
    EXPECT_EQ(tools.borderStyle, raster::LineDashDotDot);
    EXPECT_EQ(snapshots, QStringList{"DrawBorder"});
    EXPECT_TRUE(r.changed);
    choose(1);  // "No Border"
    EXPECT_EQ(doc.object(1).shpBorder.borderStyle, raster::LineNone);
    // Cleared so the refused choices below can be seen taking no snapshot.
    snapshots.clear();
    EXPECT_FALSE(choose(7).changed);
    EXPECT_FALSE(choose(0).changed);
    EXPECT_TRUE(snapshots.isEmpty());
    EXPECT_EQ(doc.object(1).shpBorder.borderStyle, raster::LineNone);
}

TEST_F(DrawingCommands, DeleteTakesTheCurrentObjectAndLeavesNoneCurrent) {
    // With object 1 current, only it is deleted: object 2 stays live and selected, no object is
    // current, the overlay has no handles and has one marker.
    const DrawingCommandResult r = click("KillShape");
    EXPECT_FALSE(doc.isLive(1));
    EXPECT_TRUE(doc.isLive(2)) << "only the current object, not the rest of the selection";
    EXPECT_EQ(doc.ObjIndex, 0);
    EXPECT_EQ(canvas.selList, std::vector<int>{2});
    EXPECT_TRUE(canvas.overlay().handles.empty());
    ASSERT_EQ(canvas.overlay().markers.size(), 1u);
    EXPECT_EQ(snapshots, QStringList{"KillShape"});
    EXPECT_TRUE(r.changed);
    // Deletion keeps the slot, so ObjCnt stays 3 and objects 2 and 3 keep their indices.
    EXPECT_EQ(doc.ObjCnt(), 3) << "the object keeps its index";
}

TEST_F(DrawingCommands, DeleteWithNoCurrentObjectTakesTheSelectionOrNothing) {
    const TemplateObject prototype = doc.prototype();
    // With no current object, KillShape deletes every selected object (3 and 2) and empties the
    // selection, all after a single snapshot.
    doc.ObjIndex = 0;
    canvas.selList = {3, 2};
    EXPECT_TRUE(click("KillShape").changed);
    EXPECT_TRUE(doc.isLive(1));
    EXPECT_FALSE(doc.isLive(2));
    EXPECT_FALSE(doc.isLive(3));
    EXPECT_TRUE(canvas.selList.empty());
    EXPECT_EQ(snapshots, QStringList{"KillShape"});

    snapshots.clear();
    // A second press with an empty selection must take no snapshot and must not fall through to
    // the prototype, whose deleted and visible flags are checked below.
    EXPECT_FALSE(click("KillShape").changed) << "nothing selected: nothing to delete";
    EXPECT_TRUE(snapshots.isEmpty());
    EXPECT_TRUE(doc.isLive(1));
    EXPECT_FALSE(doc.prototype().imgObject.deleted);
    EXPECT_EQ(doc.prototype().imgObject.visible, prototype.imgObject.visible);
}

TEST_F(DrawingCommands, DeleteOfADeletedCurrentObjectTakesTheLiveSelection) {
    // The current object is already deleted, so KillShape falls back to the selection; of {1, 3}
    // only 3 is live and is deleted, while unselected object 2 survives and no object is current.
    doc.deleteObject(1);
    canvas.selList = {1, 3};
    click("KillShape");
    EXPECT_FALSE(doc.isLive(3));
    EXPECT_TRUE(doc.isLive(2));
    EXPECT_EQ(doc.ObjIndex, 0);
}

TEST_F(DrawingCommands, StackingMovesTheCurrentObjectAndItsSelection) {
    doc.object(1).lblText.caption = QStringLiteral("first");
    // A caption drag in progress is expected to be cancelled (-1) by a stacking move.
    canvas.CapDrag = 3;
    // Bringing object 1 to the front moves it to index 3 and the others down one, so ObjIndex
    // follows to 3 and the selection {2, 1} is renumbered in place to {1, 3}.
    const DrawingCommandResult r = click("BringToFront");
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(doc.ObjIndex, 3);
    EXPECT_EQ(doc.object(3).lblText.caption, "first");
    EXPECT_EQ(canvas.selList, (std::vector<int>{1, 3}));
    EXPECT_EQ(canvas.CapDrag, -1);
    EXPECT_EQ(snapshots, QStringList{"BringToFront"});

    snapshots.clear();
    // Object 3 is now topmost, so BringForward beeps; snapshots was cleared first, and only
    // SendToBack's label appears afterwards, so the beep recorded none.
    EXPECT_TRUE(click("BringForward").beep) << "nothing above the topmost";
    EXPECT_FALSE(click("SendToBack").beep);
    EXPECT_EQ(doc.object(1).lblText.caption, "first");
    EXPECT_EQ(snapshots, QStringList{"SendToBack"});
}

TEST_F(DrawingCommands, StackingMoveOfADeletedObjectBeepsAndChangesNothing) {
    // The current object is deleted, so SendToBack beeps, takes no snapshot and leaves object 2
    // and the deleted slot as they were.
    doc.deleteObject(1);
    doc.object(2).lblText.caption = QStringLiteral("two");
    const DrawingCommandResult r = click("SendToBack");
    EXPECT_TRUE(r.beep);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(snapshots.isEmpty());
    EXPECT_EQ(doc.object(2).lblText.caption, "two");
    EXPECT_FALSE(doc.isLive(1));
}

/*
 * Checks the canvas's keyboard handling, canvasKeyDown and canvasKeyUp, against a TemplateDocument
 * holding three placed objects and a CanvasController whose selection and overlay the keys change.
 * Every key goes through the fixture's key helper, which passes a snapshot callback. That callback
 * records a label and the three objects' boxes as they stood before the change. A shared KeyBurst
 * decides whether consecutive keys share one snapshot. The returned CanvasKeyResult tells the
 * window what to do next (focus, redraw, mark dirty, pick a font-size entry, start a caption), and
 * canvasKeyCode's mapping from Qt keys is checked separately.
 */
#include <gtest/gtest.h>

#include <Qt>
#include <optional>

#include "designer/documents/model/canvas_keys.h"
#include "designer/documents/model/template_document.h"
#include "documents/fake_canvas_host.h"

using namespace documents;

namespace {

// Lets a whole box be compared in one EXPECT_EQ, and PrintTo prints it readably when a case fails.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
void PrintTo(const Box& b, std::ostream* os) { *os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")"; }

// Three objects: 1 at left 40, 2 at left 100, 3 at left 5; labels carry captions.
class CanvasKeys : public ::testing::Test {
protected:
    // The objects get indices 1, 2 and 3 in this order, and clearing ObjIndex leaves nothing
    // current.
    CanvasKeys() {
        add({40, 10, 20, 10}, "One");
        add({100, 50, 30, 20}, "Two");
        add({5, 5, 10, 10}, "Three");
        doc.ObjIndex = 0;
    }
    void add(Box b, const char* caption) {
        const int k = doc.NewObject();
        doc.object(k).lblText.caption = QString::fromLatin1(caption);
        // placeObject takes left, right, top and bottom, so Box{40, 10, 20, 10} becomes 40, 60,
        // 10, 20.
        doc.placeObject(k, b.left, b.left + b.width, b.top, b.top + b.height);
    }
    Box box(int k) const {
        const ImgObject& o = doc.object(k).imgObject;
        // ImgObject's fields are cast to int so boxes compare as whole pixels.
        return {static_cast<int>(o.left), static_cast<int>(o.top), static_cast<int>(o.width), static_cast<int>(o.height)};
    }
    CanvasKeyResult key(int code, int shift = 0) {
        // A copy of the fixture's input, so a test's change to input applies to every later key
        // while the code and modifiers stay per call.
        CanvasKeyInput in = input;
        in.keyCode = code;
        in.shift = shift;
        // The callback plays the window's snapshot command; the burst tests count its calls and
        // look at the boxes it saw.
        return canvasKeyDown(canvas, burst, in, [this](const QString& label) {
            snapshots << label;
            // What the snapshot holds: the objects before the change.
            snapshotBoxes.push_back({box(1), box(2), box(3)});
            // This callback ends the burst on every call, yet the ABurst test sees only one
            // snapshot for several nudges. So canvasKeyDown keeps the burst going after the
            // callback returns.
            burst.end();  // as the window's snapshot does for any other command
        });
    }
    // A release flagged autoRepeat comes from a held key, and the burst test shows that it does
    // not end the burst.
    CanvasKeyResult release(int code, bool autoRepeat = false) { return canvasKeyUp(burst, code, autoRepeat); }

    // The markers and the current object's handles as they stand before a key.
    void showEverything() {
        // Shows every selected object's marker, including the current one, and the current
        // object's handles, so tests can see whether a key hides them.
        canvas.ShowSels(true);
        canvas.ShowSelBox(true);
    }
    bool markersShown() const { return !canvas.overlay().markers.empty(); }
    bool handlesShown() const { return !canvas.overlay().handles.empty(); }

    TemplateDocument doc;
    canvas_test::FakeHost host;
    CanvasController canvas{doc, host};
    // Bound to the controller's own list, which is why it is declared after canvas.
    std::vector<int>& selList = canvas.selList;
    KeyBurst burst;
    CanvasKeyInput input{0, 0, true, 6, 15};
    QStringList snapshots;
    // One entry per snapshot, holding objects 1, 2 and 3 in that order.
    std::vector<std::array<Box, 3>> snapshotBoxes;
};

// current and other are the boxes expected for objects 1 and 2 after the key; name labels the test
// instance.
struct ArrowCase {
    const char* name;
    int code;
    int shift;
    Box current;  // object 1, current and selected
    Box other;    // object 2, selected too
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class ArrowKeys : public CanvasKeys, public ::testing::WithParamInterface<ArrowCase> {};

}  // namespace

// Object 1 is current; 1 and 2 are selected. Without a modifier both move one pixel; with one
// the current object grows or shrinks at its right or bottom edge while the other still moves.
TEST_P(ArrowKeys, NudgeOrResizeTheSelection) {
    const ArrowCase& c = GetParam();
    selList = {1, 2};
    doc.ObjIndex = 1;
    showEverything();
    ASSERT_TRUE(markersShown() && handlesShown());
    const CanvasKeyResult r = key(c.code, c.shift);
    EXPECT_EQ(box(1), c.current);
    EXPECT_EQ(box(2), c.other);
    EXPECT_EQ(box(3), (Box{5, 5, 10, 10}));
    // FTX1 and FTX2 follow the current object's left and right after the key, for example 40 and
    // 61 after Shift+Right.
    EXPECT_EQ(doc.FTX1, c.current.left);
    EXPECT_EQ(doc.FTX2, c.current.left + c.current.width);
    // Markers and handles stay hidden until the next click.
    EXPECT_FALSE(markersShown());
    EXPECT_FALSE(handlesShown());
    EXPECT_TRUE(r.focusCanvas);
    EXPECT_TRUE(r.redraw);
    EXPECT_EQ(selList, (std::vector<int>{1, 2}));
}

// Shift, Ctrl and Alt all resize by one pixel at the right or bottom edge of object 1, while
// object 2 still moves one pixel in the key's direction. An unmodified arrow moves both objects.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowKeys,
    ::testing::Values(ArrowCase{"Right", KeyRight, 0, {41, 10, 20, 10}, {101, 50, 30, 20}},
                      ArrowCase{"Left", KeyLeft, 0, {39, 10, 20, 10}, {99, 50, 30, 20}},
                      ArrowCase{"Up", KeyUp, 0, {40, 9, 20, 10}, {100, 49, 30, 20}},
                      ArrowCase{"Down", KeyDown, 0, {40, 11, 20, 10}, {100, 51, 30, 20}},
                      ArrowCase{"ShiftRight", KeyRight, kShiftKey, {40, 10, 21, 10}, {101, 50, 30, 20}},
                      ArrowCase{"ShiftLeft", KeyLeft, kShiftKey, {40, 10, 19, 10}, {99, 50, 30, 20}},
                      ArrowCase{"ShiftUp", KeyUp, kShiftKey, {40, 10, 20, 9}, {100, 49, 30, 20}},
                      ArrowCase{"ShiftDown", KeyDown, kShiftKey, {40, 10, 20, 11}, {100, 51, 30, 20}},
                      ArrowCase{"CtrlRight", KeyRight, kCtrlKey, {40, 10, 21, 10}, {101, 50, 30, 20}},
                      ArrowCase{"AltDown", KeyDown, kAltKey, {40, 10, 20, 11}, {100, 51, 30, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// Arrows act on the selection, not on ObjIndex. With object 1 current but selList empty, no key
// moves it, hides its handles, redraws, returns a font-size entry or records a snapshot.
TEST_F(CanvasKeys, ArrowsAndPageKeysDoNothingWithoutASelection) {
    // A box just drawn is current but not selected: the keys leave it alone.
    doc.ObjIndex = 1;
    showEverything();
    for (int code : {KeyPageUp, KeyPageDown, KeyEnd, KeyHome, KeyLeft, KeyUp, KeyRight, KeyDown}) {
        SCOPED_TRACE(code);
        const CanvasKeyResult r = key(code);
        EXPECT_TRUE(handlesShown());
        EXPECT_FALSE(r.redraw);
        EXPECT_FALSE(r.dirty);
        EXPECT_FALSE(r.fontSizeEntry);
        EXPECT_FALSE(r.startCaption);
    }
    EXPECT_EQ(box(1), (Box{40, 10, 20, 10}));
    EXPECT_TRUE(snapshots.isEmpty());
}

// The 4 x 4 object shrinks once to 3 x 3, and further Shift+Left and Shift+Up leave it there.
TEST_F(CanvasKeys, ShrinkingByKeysStopsAtThreePixels) {
    selList = {1};
    doc.ObjIndex = 1;
    doc.placeObject(1, 40, 44, 10, 14);
    key(KeyLeft, kShiftKey);
    key(KeyUp, kShiftKey);
    EXPECT_EQ(box(1), (Box{40, 10, 3, 3}));
    key(KeyLeft, kShiftKey);
    key(KeyUp, kShiftKey);
    EXPECT_EQ(box(1), (Box{40, 10, 3, 3}));
}

// Object 1 is already 3 x 3, so Shift+Left cannot shrink it, but object 2 still moves from 100 to
// 99.
TEST_F(CanvasKeys, ShrinkingTheCurrentObjectStillMovesTheOthers) {
    selList = {1, 2};
    doc.ObjIndex = 1;
    doc.placeObject(1, 40, 43, 10, 13);
    key(KeyLeft, kShiftKey);
    EXPECT_EQ(box(1), (Box{40, 10, 3, 3}));
    EXPECT_EQ(box(2), (Box{99, 50, 30, 20}));
}

// The nudges and caption clears are edits: the document is marked changed, and a burst of
// them records one snapshot, taken before the first change.
TEST_F(CanvasKeys, ABurstOfNudgesIsOneUndoStep) {
    // Four Rights and one Shift+Down, with an auto-repeat release among them, give one "Nudge"
    // snapshot holding the starting box (40, 10, 20, 10). The object ends at left 44 with height
    // 11.
    selList = {1};
    doc.ObjIndex = 1;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(key(KeyRight).dirty);
    key(KeyDown, kShiftKey);  // an arrow of any direction and modifier belongs to the burst
    release(KeyRight, true);  // an auto-repeat release does not end it
    key(KeyRight);
    EXPECT_EQ(snapshots, QStringList{"Nudge"});
    ASSERT_EQ(snapshotBoxes.size(), 1u);
    EXPECT_EQ(snapshotBoxes[0][0], (Box{40, 10, 20, 10}));
    EXPECT_EQ(box(1), (Box{44, 10, 20, 11}));
}

// Each snapshot sees the left edge one pixel further along: 40, 41, 42, then 43 after burst.end().
// The fourth therefore holds left 43.
TEST_F(CanvasKeys, AReleaseAnotherKeyOrAnotherSnapshotEndsABurst) {
    selList = {1};
    doc.ObjIndex = 1;
    key(KeyRight);
    release(KeyRight);
    key(KeyRight);  // a new burst after the release
    key(KeyHome);
    key(KeyRight);  // after another key
    burst.end();    // another command recorded its snapshot
    key(KeyRight);
    EXPECT_EQ(snapshots, (QStringList{"Nudge", "Nudge", "Nudge", "Nudge"}));
    ASSERT_EQ(snapshotBoxes.size(), 4u);
    EXPECT_EQ(snapshotBoxes[3][0].left, 43);
}

// Backspace needs a current object, not a selection. It clears object 2's caption, and a second
// Backspace in the same burst records nothing. A nudge burst between them makes the next Backspace
// a new snapshot.
TEST_F(CanvasKeys, BackspaceClearsTheCaptionAsOneUndoStepPerBurst) {
    doc.ObjIndex = 2;
    const CanvasKeyResult r = key(KeyBackspace);
    EXPECT_TRUE(doc.object(2).lblText.caption.isEmpty());
    EXPECT_EQ(doc.object(1).lblText.caption, "One");
    EXPECT_TRUE(r.dirty);
    EXPECT_TRUE(r.redraw);
    EXPECT_TRUE(r.captionBoxFollows);
    key(KeyBackspace);
    EXPECT_EQ(snapshots, QStringList{"BackSpace"});
    // Another object's caption after a nudge burst: a new step.
    selList = {1};
    doc.ObjIndex = 1;
    key(KeyRight);
    key(KeyBackspace);
    EXPECT_EQ(snapshots, (QStringList{"BackSpace", "Nudge", "BackSpace"}));
}

TEST_F(CanvasKeys, BackspaceOnAnEmptyCaptionChangesNothing) {
    doc.ObjIndex = 2;
    doc.object(2).lblText.caption.clear();
    // With no caption to clear, the key neither marks the document dirty nor records a snapshot.
    const CanvasKeyResult r = key(KeyBackspace);
    EXPECT_FALSE(r.dirty);
    EXPECT_TRUE(snapshots.isEmpty());
}

TEST_F(CanvasKeys, BackspaceWithoutACurrentObjectClearsThePrototypesCaption) {
    doc.prototype().lblText.caption = QStringLiteral("New");
    // With ObjIndex 0 the prototype's caption is cleared instead. The document is marked dirty,
    // but no snapshot is taken.
    const CanvasKeyResult r = key(KeyBackspace);
    EXPECT_TRUE(doc.prototype().lblText.caption.isEmpty());
    EXPECT_EQ(doc.object(1).lblText.caption, "One");
    EXPECT_TRUE(r.dirty);
    EXPECT_TRUE(snapshots.isEmpty());  // the prototype is not an object of the drawing
}

TEST_F(CanvasKeys, DeleteMarksTheSelectionDeletedAfterOneSnapshot) {
    selList = {1, 3, 2};
    doc.ObjIndex = 3;
    // Every selected object is marked deleted in place, in whatever order selList holds them, and
    // ObjCnt stays 3. The result asks the window to end shape creation and select none.
    const CanvasKeyResult r = key(KeyDelete);
    EXPECT_EQ(snapshots, QStringList{"DELShape"});
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(doc.object(k).imgObject.deleted) << k;
        EXPECT_FALSE(doc.object(k).isLive()) << k;
    }
    EXPECT_EQ(doc.ObjCnt(), 3);  // indices stay taken
    EXPECT_FALSE(doc.prototype().imgObject.deleted);
    EXPECT_TRUE(r.endShapeCreation);
    EXPECT_TRUE(r.selectNone);
    EXPECT_TRUE(r.dirty);
}

TEST_F(CanvasKeys, DeleteWithNothingSelectedStillRecordsAndMarksChanged) {
    doc.ObjIndex = 1;
    // Delete acts on the selection only. Object 1 is current but unselected, so it stays live,
    // though the snapshot and the dirty flag still come.
    const CanvasKeyResult r = key(KeyDelete);
    EXPECT_EQ(snapshots, QStringList{"DELShape"});
    EXPECT_TRUE(doc.object(1).isLive());
    EXPECT_TRUE(r.selectNone);
    EXPECT_TRUE(r.dirty);
}

TEST_F(CanvasKeys, EscapeClearsTheSelectionButKeepsTheCurrentObject) {
    selList = {1, 2};
    doc.ObjIndex = 2;
    showEverything();
    // Escape empties selList only. ObjIndex and the handles stay, and the window is not asked to
    // select none.
    const CanvasKeyResult r = key(KeyEscape);
    EXPECT_TRUE(selList.empty());
    EXPECT_EQ(doc.ObjIndex, 2);
    EXPECT_TRUE(handlesShown());  // the current object keeps its handles
    EXPECT_FALSE(r.selectNone);
    EXPECT_FALSE(r.dirty);
}

// entry is the list index before the key; chosen is the index the window should set, or nullopt
// for no change.
struct PageCase {
    const char* name;
    int code;
    int entry;
    std::optional<int> chosen;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
class PageKeys : public CanvasKeys, public ::testing::WithParamInterface<PageCase> {};

// The font-size list has 15 entries, "2" to "72"; the list's own handler applies the size.
TEST_P(PageKeys, StepTheFontSizeList) {
    // PageUp steps from index 6 to 7 and gives nothing at 14, the last of 15. With no entry (-1),
    // PageUp picks 0 and PageDown gives nothing. Home and End never step the list. The key hides
    // markers and handles but edits nothing, so no snapshot is taken.
    const PageCase& c = GetParam();
    selList = {1};
    doc.ObjIndex = 1;
    input.fontSizeEntry = c.entry;
    showEverything();
    const CanvasKeyResult r = key(c.code);
    EXPECT_EQ(r.fontSizeEntry, c.chosen);
    EXPECT_FALSE(markersShown());
    EXPECT_FALSE(handlesShown());
    EXPECT_FALSE(r.dirty);
    EXPECT_EQ(box(1), (Box{40, 10, 20, 10}));
    EXPECT_TRUE(snapshots.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PageKeys,
                         ::testing::Values(PageCase{"UpFromEight", KeyPageUp, 6, 7},
                                           PageCase{"UpOnSeventyTwo", KeyPageUp, 14, std::nullopt},
                                           PageCase{"UpWithNoEntry", KeyPageUp, -1, 0},
                                           PageCase{"DownFromEight", KeyPageDown, 6, 5},
                                           PageCase{"DownOnTwo", KeyPageDown, 0, std::nullopt},
                                           PageCase{"DownWithNoEntry", KeyPageDown, -1, std::nullopt},
                                           PageCase{"Home", KeyHome, 6, std::nullopt},
                                           PageCase{"End", KeyEnd, 6, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// captionTyping is the input flag for whether the caption box takes typing; started is the
// character expected to begin a caption, if any.
struct TypingCase {
    const char* name;
    int code;
    bool captionTyping;
    std::optional<QChar> started;
};
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
class TypingKeys : public CanvasKeys, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingKeys, StartACaptionWhileTheCaptionBoxTakesTyping) {
    const TypingCase& c = GetParam();
    doc.ObjIndex = 1;
    input.captionTyping = c.captionTyping;
    const CanvasKeyResult r = key(c.code);
    // The result only names the character to start with; the object's caption still reads "One".
    EXPECT_EQ(r.startCaption, c.started);
    EXPECT_EQ(doc.object(1).lblText.caption, "One");  // the caption box's handler writes it
    EXPECT_FALSE(r.dirty);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypingKeys,
                         ::testing::Values(TypingCase{"Letter", canvasKeyCode(Qt::Key_A), true, QChar('A')},
                                           TypingCase{"Digit", canvasKeyCode(Qt::Key_7), true, QChar('7')},
                                           TypingCase{"Space", KeySpace, true, QChar(' ')},
                                           TypingCase{"LetterWhileCtrlHeld", canvasKeyCode(Qt::Key_A), false, std::nullopt},
                                           TypingCase{"ShiftKey", KeyShift, true, std::nullopt},
                                           TypingCase{"PageUpIsNoCharacter", KeyPageUp, true, std::nullopt},
                                           TypingCase{"EndIsNoCharacter", KeyEnd, true, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasKeys, CtrlTurnsCanvasTypingOffUntilItIsReleased) {
    // Pressing Ctrl returns the caption tag "L", and releasing it returns "U". Releasing any other
    // key returns no tag.
    EXPECT_EQ(key(KeyCtrl).captionTag, QStringLiteral("L"));
    EXPECT_FALSE(release(canvasKeyCode(Qt::Key_A)).captionTag);
    EXPECT_EQ(release(KeyCtrl).captionTag, QStringLiteral("U"));
}

struct CodeCase {
    int qtKey;
    int code;
};
class KeyCodes : public ::testing::TestWithParam<CodeCase> {};

// Only letters, digits and the space type; keys whose own number would fall among the
// characters (Insert, F1, the keypad's operators) type nothing.
TEST_P(KeyCodes, FollowTheCanvasRules) { EXPECT_EQ(canvasKeyCode(GetParam().qtKey), GetParam().code); }

// Letters, digits and space keep their character codes: 'A' is 65, '0' is 48, ' ' is 32.
// Backspace, Control, Escape, the page and arrow keys and Delete get the fixed codes listed.
// Period, Exclam, Insert, F1, Minus and Return all give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCodes,
    ::testing::Values(CodeCase{Qt::Key_A, 65}, CodeCase{Qt::Key_Z, 90}, CodeCase{Qt::Key_0, 48},
                      CodeCase{Qt::Key_9, 57}, CodeCase{Qt::Key_Space, 32}, CodeCase{Qt::Key_Backspace, 8},
                      CodeCase{Qt::Key_Control, 17}, CodeCase{Qt::Key_Escape, 27}, CodeCase{Qt::Key_PageUp, 33},
                      CodeCase{Qt::Key_PageDown, 34}, CodeCase{Qt::Key_End, 35}, CodeCase{Qt::Key_Home, 36},
                      CodeCase{Qt::Key_Left, 37}, CodeCase{Qt::Key_Up, 38}, CodeCase{Qt::Key_Right, 39},
                      CodeCase{Qt::Key_Down, 40}, CodeCase{Qt::Key_Delete, 46}, CodeCase{Qt::Key_Period, 0},
                      CodeCase{Qt::Key_Exclam, 0}, CodeCase{Qt::Key_Insert, 0}, CodeCase{Qt::Key_F1, 0},
                      CodeCase{Qt::Key_Minus, 0}, CodeCase{Qt::Key_Return, 0}));

/*
 * Tests drawToolChanges, a function with no widgets. From a DrawToolInput describing the active
 * child window, template type, layer tab, font lists, current object and draw tool, it returns a
 * DrawToolChanges with what the toolbar should change. Optional fields are left empty where a
 * control keeps what it already shows. pressed and enabled are ordered lists of (key, state)
 * steps; most tests read them as the last state per key through finalStates, and one test checks
 * their order. documentTools, documentSync and drawTool carry the remaining effects.
 */
#include <gtest/gtest.h>

#include <map>

#include "designer/shell/draw_tool_sync.h"

using namespace tintforge;

namespace {

// There are fifteen font size entries, and the font size tests rely on their indexes: "8" at 6,
// "10" at 7, "12" at 8 and "72" at 14.
const QStringList kSizes{"2", "3", "4", "5", "6", "7", "8", "10", "12", "14", "18", "24", "36", "48", "72"};

// This is the base input for most tests: a drawn template (type 0) showing its Template layer (tab
// 1) in a document window. Its current object is captioned Play, in Courier New (index 1 of the
// font list), at 8.25 points with margin "6".
DrawToolInput drawnTemplate() {
    DrawToolInput in;
    in.child = ActiveChild::Document;
    in.templateType = 0;
    in.layerTab = 1;
    in.fontNames = {"Arial", "Courier New", "Times New Roman"};
    in.fontSizes = kSizes;
    in.object.caption = "Play";
    in.object.fontName = "Courier New";
    in.object.fontSize = 8.25;
    in.object.margin = "6";
    return in;
}

// The last state each key is given.
std::map<QString, bool> finalStates(const std::vector<std::pair<QString, bool>>& steps) {
    std::map<QString, bool> out;
    for (const auto& [key, on] : steps) out[key] = on;
    return out;
}

}  // namespace

// A default input names no child window, so every optional field stays empty and both step lists
// are empty.
TEST(DrawToolSync, NoChildWindowChangesNothing) {
    const DrawToolChanges c = drawToolChanges(DrawToolInput{});
    EXPECT_FALSE(c.documentTools.has_value());
    EXPECT_TRUE(c.pressed.empty());
    EXPECT_TRUE(c.enabled.empty());
    EXPECT_FALSE(c.caption || c.fontNameIndex || c.fontSizeIndex || c.fontSizeText || c.margin);
    EXPECT_FALSE(c.documentSync);
}

// With the browser active, the document tools are switched off and nothing else is set.
TEST(DrawToolSync, BrowserOnlyDisablesTheDocumentTools) {
    DrawToolInput in = drawnTemplate();
    in.child = ActiveChild::Browser;
    const DrawToolChanges c = drawToolChanges(in);
    ASSERT_TRUE(c.documentTools.has_value());
    EXPECT_FALSE(*c.documentTools);
    EXPECT_TRUE(c.pressed.empty()) << "no pressed state changes";
    EXPECT_FALSE(c.caption || c.fontNameIndex || c.fontSizeText || c.margin);
    EXPECT_FALSE(c.documentSync);
}

// Each object property maps to buttons: alignment 2 presses TextCenter, shape 4 presses DrawRndd,
// border style 0 leaves DrawBorder up, back style 1 presses DrawFill, and DrawTool 1 presses the
// Pointer. Font size 8.25 selects the "8" entry (index 6) but keeps its exact text.
TEST(DrawToolSync, DrawnTemplateShowsTheObjectOnItsTemplateLayer) {
    DrawToolInput in = drawnTemplate();
    in.snapGrid = 1;
    in.showGrid = 0;
    in.object.alignment = 2;
    in.object.shape = 4;
    in.object.bold = true;
    in.object.underline = true;
    in.object.borderStyle = 0;
    in.object.backStyle = 1;
    in.drawTool = 1;
    const DrawToolChanges c = drawToolChanges(in);
    EXPECT_TRUE(c.documentSync);
    ASSERT_TRUE(c.documentTools.has_value());
    EXPECT_TRUE(*c.documentTools);
    EXPECT_EQ(c.caption, "Play");
    EXPECT_EQ(c.fontNameIndex, 1);
    EXPECT_EQ(c.fontSizeIndex, 6);
    EXPECT_EQ(c.fontSizeText, "8.25");
    EXPECT_EQ(c.margin, 6);
    const auto pressed = finalStates(c.pressed);
    const std::map<QString, bool> expected{
        {"SnapToGrid", true}, {"ShowGrid", false},  {"TextLeft", false},   {"TextCenter", true}, {"TextRight", false},
        {"DrawRect", false},  {"DrawRndd", true},   {"DrawCirc", false},   {"Bold", true},       {"Italic", false},
        {"Underline", true},  {"DrawBorder", false}, {"DrawFill", true},   {"Pointer", true},    {"SamplePixel", false},
        {"DrawBox", false},   {"DrawLine", false},  {"DrawPixel", false}};
    EXPECT_EQ(pressed, expected);
    const auto enabled = finalStates(c.enabled);
    for (const char* key : {"Pointer", "KillShape", "Bold", "Italic", "Underline", "TextLeft", "TextCenter", "TextRight",
                            "BringToFront", "SendToBack", "BringForward", "SendBackward", "TextDown", "ReTemplate"})
        EXPECT_TRUE(enabled.at(key)) << key;
    for (const char* key : {"SamplePixel", "DrawLine", "DrawPixel"}) EXPECT_FALSE(enabled.at(key)) << key;
    // After merging, seventeen keys remain in the enabled steps: the fourteen object tools on and
    // the three pixel tools off.
    EXPECT_EQ(enabled.size(), 17u) << "the other document tools stay as EnableDocumentTools left them";
}

TEST(DrawToolSync, StylesAreSetBeforeTheFontNameIsChosen) {
    // Choosing the font name applies the style buttons to the object: they must show its own.
    const DrawToolChanges c = drawToolChanges(drawnTemplate());
    // This returns the index of the first step for a key, or -1. Bold and Underline must have
    // steps, and Underline's must come before Pointer's.
    auto at = [&](const char* key) {
        for (std::size_t i = 0; i < c.pressed.size(); ++i)
            if (c.pressed[i].first == key) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GE(at("Bold"), 0);
    EXPECT_GE(at("Underline"), 0);
    EXPECT_LT(at("Underline"), at("Pointer"));
}

// On a picture template, or on the Texture or Output layer of a drawn one, the caption and font
// controls are untouched, and the text style buttons show up even for a bold object. The shape
// buttons follow newShapeKind (2 presses DrawCirc), the object tools are disabled and the pixel
// tools are enabled.
TEST(DrawToolSync, OtherLayersAndImageTemplatesGetThePixelTools) {
    struct Case {
        const char* name;
        int templateType;
        int tab;
    };
    for (const Case& k : {Case{"image template", 1, 1}, Case{"drawn on Texture", 0, 2}, Case{"drawn on Output", 0, 3}}) {
        SCOPED_TRACE(k.name);
        DrawToolInput in = drawnTemplate();
        in.templateType = k.templateType;
        in.layerTab = k.tab;
        in.newShapeKind = 2;
        in.drawTool = 2;
        in.object.bold = true;
        const DrawToolChanges c = drawToolChanges(in);
        EXPECT_FALSE(c.caption || c.fontNameIndex || c.fontSizeIndex || c.fontSizeText || c.margin)
            << "caption box, font boxes and margin keep what they show";
        const auto pressed = finalStates(c.pressed);
        for (const char* key : {"TextLeft", "TextCenter", "TextRight", "Bold", "Italic", "Underline"})
            EXPECT_FALSE(pressed.at(key)) << key;
        EXPECT_TRUE(pressed.at("DrawCirc")) << "shape buttons follow NewShapeKind";
        EXPECT_FALSE(pressed.at("DrawRect"));
        // Border and fill buttons receive no step at all here.
        EXPECT_EQ(pressed.count("DrawBorder"), 0u);
        EXPECT_EQ(pressed.count("DrawFill"), 0u);
        EXPECT_TRUE(pressed.at("SamplePixel"));
        EXPECT_FALSE(pressed.at("Pointer"));
        const auto enabled = finalStates(c.enabled);
        for (const char* key : {"Pointer", "KillShape", "Bold", "TextCenter", "BringForward", "TextDown", "ReTemplate"})
            EXPECT_FALSE(enabled.at(key)) << key;
        for (const char* key : {"SamplePixel", "DrawLine", "DrawPixel"}) EXPECT_TRUE(enabled.at(key)) << key;
        EXPECT_EQ(enabled.count("DrawBox"), 0u) << "the box tool stays enabled";
    }
}

// Tools 4 and 7 both press DrawBox, while 3 and 9 press none of the five tool buttons. Each key
// must still get a step, because std::map::at throws on a missing key.
TEST(DrawToolSync, ToolButtonFollowsDrawTool) {
    const std::map<int, const char*> cases{{1, "Pointer"}, {2, "SamplePixel"}, {4, "DrawBox"}, {5, "DrawLine"},
                                           {6, "DrawPixel"}, {7, "DrawBox"},     {3, nullptr},   {9, nullptr}};
    for (const auto& [tool, key] : cases) {
        DrawToolInput in = drawnTemplate();
        in.layerTab = tool == 1 || tool == 4 ? 1 : 2;  // each tool on a layer that offers it
        in.drawTool = tool;
        const auto pressed = finalStates(drawToolChanges(in).pressed);
        int down = 0;
        for (const char* k : {"Pointer", "SamplePixel", "DrawBox", "DrawLine", "DrawPixel"}) down += pressed.at(k);
        EXPECT_EQ(down, key ? 1 : 0) << tool;
        if (key) {
            EXPECT_TRUE(pressed.at(key)) << tool;
        }
    }
}

// A tool the drawn Template layer disables (Sample Pixel, line, pixel, the bitmap box) gives way
// to the pointer there, and a tool that works only on that layer (the pointer, the object box)
// gives way to Sample Pixel on the others, as a click on their tab chooses; the layers that offer
// a tool keep it.
TEST(DrawToolSync, ToolsALayerDisablesGiveWayToTheToolItsTabChooses) {
    // Tools 1 and 4 belong to the drawn Template layer: there they stay (drawTool empty), and
    // elsewhere they become 2. Tools 2, 5, 6 and 7 become 1 on the Template layer, with the
    // Pointer pressed, and stay as they are elsewhere.
    for (int tool : {1, 2, 4, 5, 6, 7}) {
        DrawToolInput in = drawnTemplate();
        in.drawTool = tool;
        const DrawToolChanges onTemplate = drawToolChanges(in);
        const bool templateTool = tool == 1 || tool == 4;
        EXPECT_EQ(onTemplate.drawTool, templateTool ? std::nullopt : std::optional<int>(1)) << tool;
        if (!templateTool) {
            EXPECT_TRUE(finalStates(onTemplate.pressed).at("Pointer")) << tool;
        }
        // These are the other places: Texture and Output of a drawn template, and tabs 1 and 3 of
        // a picture template, which both count as non-Template layers.
        for (const auto& [templateType, tab] : {std::pair{0, 2}, std::pair{0, 3}, std::pair{1, 1}, std::pair{1, 3}}) {
            in.templateType = templateType;
            in.layerTab = tab;
            const DrawToolChanges elsewhere = drawToolChanges(in);
            EXPECT_EQ(elsewhere.drawTool, templateTool ? std::optional<int>(2) : std::nullopt) << tool << " " << tab;
            if (templateTool) {
                const auto pressed = finalStates(elsewhere.pressed);
                EXPECT_TRUE(pressed.at("SamplePixel")) << tool;
                EXPECT_FALSE(pressed.at("Pointer")) << tool;
                EXPECT_FALSE(pressed.at("DrawBox")) << tool;
            }
        }
    }
}

// Shapes 1, 3 and 5 and alignment 7 match no button, so none of the shape or alignment keys gets a
// step.
TEST(DrawToolSync, UnknownShapeOrAlignmentLeavesThoseButtons) {
    DrawToolInput in = drawnTemplate();
    for (int shape : {1, 3, 5}) {
        in.object.shape = shape;
        in.object.alignment = 7;
        const auto pressed = finalStates(drawToolChanges(in).pressed);
        for (const char* key : {"DrawRect", "DrawRndd", "DrawCirc", "TextLeft", "TextCenter", "TextRight"})
            EXPECT_EQ(pressed.count(key), 0u) << shape << " " << key;
    }
}

// The expected entries round the size to the nearest list value, with halves going to the even
// number: 10.5 selects "10" but 11.5 selects "12". A size of 9 has no entry and leaves the index
// empty. In each case the text carries the exact size.
TEST(DrawToolSync, FontSizeEntryAndText) {
    struct Case {
        double size;
        std::optional<int> entry;
        const char* text;
    };
    const Case cases[] = {
        {8.25, 6, "8.25"}, {9, std::nullopt, "9"}, {10.5, 7, "10.5"}, {11.5, 8, "11.5"}, {72, 14, "72"},
    };
    for (const Case& k : cases) {
        DrawToolInput in = drawnTemplate();
        in.object.fontSize = k.size;
        const DrawToolChanges c = drawToolChanges(in);
        EXPECT_EQ(c.fontSizeIndex, k.entry) << k.size;
        EXPECT_EQ(c.fontSizeText, k.text) << k.size;
    }
}

// Matching is case sensitive, and among equal names the last one wins (index 2 of three).
TEST(DrawToolSync, FontNameMatchesExactlyAndTakesTheLastMatch) {
    DrawToolInput in = drawnTemplate();
    in.fontNames = {"Arial", "arial", "Arial"};
    in.object.fontName = "Arial";
    EXPECT_EQ(drawToolChanges(in).fontNameIndex, 2);
    in.object.fontName = "ARIAL";
    EXPECT_FALSE(drawToolChanges(in).fontNameIndex.has_value()) << "no match keeps the selection";
}

// A margin that is not a number gives no slider value; "12" gives 12.
TEST(DrawToolSync, MarginThatIsNoNumberLeavesTheSlider) {
    DrawToolInput in = drawnTemplate();
    in.object.margin = "wide";
    EXPECT_FALSE(drawToolChanges(in).margin.has_value());
    in.object.margin = "12";
    EXPECT_EQ(drawToolChanges(in).margin, 12);
}

// The menu, standard and drawing tool lists hold 10, 15 and 24 entries.
TEST(DrawToolSync, DocumentToolListsMatchTheirCounts) {
    EXPECT_EQ(documentMenuItems().size(), 10);
    EXPECT_EQ(documentStandardButtons().size(), 15);
    EXPECT_EQ(documentDrawingButtons().size(), 24);
}

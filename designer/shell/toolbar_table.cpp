/*
 * The two toolbars' button rows and the render and border drop-down lists. Each is built once, as
 * a function-local static on the first call, and returned by const reference, so callers may keep
 * the reference. Rows run left to right; a separator row has an empty key and picture 0.
 * Placeholder rows (coords, Fonts, FontSz) keep a keyed slot for a control that is not a button.
 * Picture numbers are toolbarIcon indices.
 */
#include "toolbar_table.h"

namespace tintforge {

namespace {
// One-letter aliases keep each table row short.
constexpr ButtonStyle B = ButtonStyle::Button;
constexpr ButtonStyle C = ButtonStyle::Check;
constexpr ButtonStyle S = ButtonStyle::Separator;
constexpr ButtonStyle P = ButtonStyle::Placeholder;
constexpr ButtonStyle D = ButtonStyle::DropDown;
}  // namespace

// The dispatch and the help topics find buttons by these keys, so renaming a key here means
// renaming it where it is looked up too.
const std::vector<ToolbarButtonDef>& standardToolbarButtons() {
    static const std::vector<ToolbarButtonDef> buttons{
        {"FileNew", B, 1, "New Skin"},
        {"OpenTemplate", B, 2, "Open Template"},
        {"TemplateBrowse", B, 57, "Open Template Browser"},
        {"SaveImage", B, 4, "Save Image/ Template"},
        {"", S, 0, ""},
        {"OpenEffects", B, 3, "Open Effects Settings"},
        {"SaveEffects", B, 5, "Save Effects Settings"},
        {"", S, 0, ""},
        {"Print", B, 6, "Print"},
        {"", S, 0, ""},
        {"Cut", B, 7, "Cut"},
        {"Copy", B, 8, "Copy"},
        {"Paste", B, 9, "Paste"},
        {"", S, 0, ""},
        {"Undo", B, 10, "Undo"},
        {"Redo", B, 11, "Redo"},
        {"", S, 0, ""},
        {"Go", B, 12, "Repeat Last Render"},
        {"", S, 0, ""},
        {"SkinAll", D, 13, "Render: Complete Skin"},
        {"SkinBtn", D, 19, "Render Buttons: Up Position"},
        {"SkinTex", D, 23, "Render: Texture"},
        {"", S, 0, ""},
        {"ColrCopy", B, 51, "Copy Texture Color"},
        {"RSmooth", B, 14, "Smooth Edges (Plus Text)"},
        {"", S, 0, ""},
        {"SnapToGrid", C, 32, "Snap to Grid"},
        {"ShowGrid", C, 33, "Show Grid"},
        {"EFXBrowse", C, 52, "Show Effects Browser"},
        {"TexBrowse", C, 53, "Show Texture Browser"},
        {"", S, 0, ""},
        {"BrisvanMenu", B, 54, "Export to Dozudar Brisvan"},
        {"", S, 0, ""},
        {"coords", P, 0, ""},
    };
    return buttons;
}

const std::vector<ToolbarButtonDef>& drawingToolbarButtons() {
    static const std::vector<ToolbarButtonDef> buttons{
        {"Pointer", C, 44, "Select Objects"},
        {"SamplePixel", C, 28, "Sample Pixel"},
        {"DrawBox", C, 31, "Draw New Shape"},
        {"DrawLine", C, 30, "Draw Line"},
        {"DrawPixel", C, 29, "Draw Pixel"},
        {"", S, 0, ""},
        {"KillShape", B, 43, "Delete Object"},
        {"", S, 0, ""},
        {"DrawRect", C, 34, "Rectangle"},
        {"DrawRndd", C, 36, "Rounded Rectangle"},
        {"DrawCirc", C, 35, "Ellipse"},
        {"", S, 0, ""},
        {"DrawBorder", D, 37, "Draw Border"},
        {"DrawFill", C, 38, "Fill Area"},
        {"", S, 0, ""},
        {"Fonts", P, 0, ""},
        {"FontSz", P, 0, ""},
        {"", S, 0, ""},
        {"Bold", C, 47, "Bold"},
        {"Italic", C, 48, "Italic"},
        {"Underline", C, 49, "Underline"},
        {"", S, 0, ""},
        {"TextLeft", C, 40, "Align Left"},
        {"TextCenter", C, 41, "Center"},
        {"TextRight", C, 42, "Align Right"},
        {"", S, 0, ""},
        {"BringToFront", B, 45, "Bring to Front"},
        {"SendToBack", B, 46, "Send to Back"},
        {"BringForward", B, 55, "Bring Forward"},
        {"SendBackward", B, 56, "Send Backward"},
        {"", S, 0, ""},
        {"TextDown", B, 26, "Transpose Text Down"},
        {"ReTemplate", B, 27, "Restore Template from File"},
    };
    return buttons;
}

// Entries are numbered from 1 and the "-" separator rows count, so SkinAll's Form Area is entry 3
// and SkinBtn's Up Position is entry 5. SkinAll and SkinTex start with Tag 1, SkinBtn with 0, and
// DrawBorder with -1 (no Tag).
const std::vector<DropDownDef>& toolbarDropDowns() {
    static const std::vector<DropDownDef> lists{
        {"SkinAll", 1, {"Complete Skin", "-", "Form Area", "Display", "Flat Area", "Text"}},
        {"SkinBtn", 0,
         {"Use Skin Buttons", "Use Dome Buttons", "Use Gel Buttons", "-", "Up Position", "Active Buttons", "Mouse Down",
          "Blank Flats"}},
        {"SkinTex", 1, {"Texture", "Texture Weathering"}},
        {"DrawBorder", -1, {"No Border", "Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"}},
    };
    return lists;
}

// SkinAll entry 1 (Complete Skin) gives 13, the picture its button starts with, and SkinBtn entry
// 5 (Up Position) gives 19, also its starting picture; SkinTex entry 2 gives 24. The key must
// match exactly: DrawBorder and any other key give 0.
int dropDownEntryImage(const QString& key, int entry) {
    if (key == QLatin1String("SkinAll")) return entry + 12;
    if (key == QLatin1String("SkinBtn")) return entry + 14;
    if (key == QLatin1String("SkinTex")) return entry + 22;
    return 0;
}

}  // namespace tintforge

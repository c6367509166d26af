/*
 * Turns the state of the active child window and its selected object into lists of key-and-pressed
 * and key-and-enabled pairs, plus optional caption, font, margin and tool values, for the main
 * window to apply. It changes no widget itself. The fixed key lists name the menu items and
 * buttons that depend on a document window being active.
 */
#include "draw_tool_sync.h"

#include "platform/numeric.h"

namespace tintforge {
namespace {

using Pressed = std::vector<std::pair<QString, bool>>;

// One button pressed, the others of its group released.
void pressOneOf(Pressed& out, const QString& on, std::initializer_list<const char*> off) {
    // The pressed button comes first in the list, followed by each released button of its group.
    out.emplace_back(on, true);
    for (const char* key : off) out.emplace_back(QString::fromLatin1(key), false);
}

void alignmentButtons(Pressed& out, int alignment) {
    // Alignment codes are 0 left, 1 right and 2 centre; any other code adds no entries, so all
    // three stay as they were.
    switch (alignment) {
    case 0: pressOneOf(out, QStringLiteral("TextLeft"), {"TextCenter", "TextRight"}); break;
    case 1: pressOneOf(out, QStringLiteral("TextRight"), {"TextCenter", "TextLeft"}); break;
    case 2: pressOneOf(out, QStringLiteral("TextCenter"), {"TextLeft", "TextRight"}); break;
    default: break;
    }
}

void shapeButtons(Pressed& out, int shape) {
    // Shape codes 0, 4 and 2 press the rectangle, rounded and circle buttons; other codes, such as
    // 1 or 3, leave them untouched.
    switch (shape) {
    case 0: pressOneOf(out, QStringLiteral("DrawRect"), {"DrawRndd", "DrawCirc"}); break;
    case 4: pressOneOf(out, QStringLiteral("DrawRndd"), {"DrawCirc", "DrawRect"}); break;
    case 2: pressOneOf(out, QStringLiteral("DrawCirc"), {"DrawRndd", "DrawRect"}); break;
    default: break;
    }
}

// The drawing buttons enabled on a drawn template's Template layer and disabled elsewhere;
// the sample, line and pixel tools the other way round.
const QStringList& objectButtons() {
    static const QStringList keys{"Pointer",    "KillShape",  "Bold",          "Italic",       "Underline",
                                  "TextLeft",   "TextCenter", "TextRight",     "BringToFront", "SendToBack",
                                  "BringForward", "SendBackward", "TextDown",  "ReTemplate"};
    return keys;
}
const QStringList& pixelToolButtons() {
    static const QStringList keys{"SamplePixel", "DrawLine", "DrawPixel"};
    return keys;
}

const char* toolButton(int drawTool) {
    // Tools 4 and 7 share the box button; any other unlisted tool gets no button pressed.
    switch (drawTool) {
    case 1: return "Pointer";
    case 2: return "SamplePixel";
    case 4:
    case 7: return "DrawBox";
    case 5: return "DrawLine";
    case 6: return "DrawPixel";
    default: return nullptr;
    }
}

std::optional<int> lastMatch(const QStringList& entries, auto&& matches) {
    // Returns the last matching index, so when the list has duplicates the later entry wins; no
    // match gives an empty optional.
    std::optional<int> found;
    for (int i = 0; i < entries.size(); ++i)
        if (matches(entries[i])) found = i;
    return found;
}

}  // namespace

DrawToolChanges drawToolChanges(const DrawToolInput& in) {
    DrawToolChanges out;
    // No active child changes nothing; a browser child only switches the document tools off.
    if (in.child == ActiveChild::None) return out;
    if (in.child == ActiveChild::Browser) {
        out.documentTools = false;
        return out;
    }
    out.documentSync = true;
    out.documentTools = true;
    out.pressed.emplace_back(QStringLiteral("SnapToGrid"), in.snapGrid == 1);
    out.pressed.emplace_back(QStringLiteral("ShowGrid"), in.showGrid == 1);

    // Objects are edited only on a drawn template (type 0) with the Template layer tab (1)
    // selected; everything else counts as pixel work.
    const bool objects = in.templateType == 0 && in.layerTab == 1;
    if (objects) {
        const ShownObject& o = in.object;
        out.caption = o.caption;
        alignmentButtons(out.pressed, o.alignment);
        shapeButtons(out.pressed, o.shape);
        out.pressed.emplace_back(QStringLiteral("Bold"), o.bold);
        out.pressed.emplace_back(QStringLiteral("Italic"), o.italic);
        out.pressed.emplace_back(QStringLiteral("Underline"), o.underline);
        out.pressed.emplace_back(QStringLiteral("DrawBorder"), o.borderStyle != 0);
        out.pressed.emplace_back(QStringLiteral("DrawFill"), o.backStyle == 1);
        out.fontNameIndex = lastMatch(in.fontNames, [&](const QString& e) { return e == o.fontName; });
        // Rounded half to even before the comparison, so 10.5 selects a "10" entry and 11.5 a "12"
        // entry; entries that are not numbers never match.
        const double size = platform::roundHalfEven(o.fontSize);
        out.fontSizeIndex = lastMatch(in.fontSizes, [&](const QString& e) {
            bool ok = false;
            const double v = e.toDouble(&ok);
            return ok && v == size;
        });
        // Goes through float with seven significant digits, so 10.5 shows as "10.5" and 12.0 as
        // "12".
        out.fontSizeText = QString::number(static_cast<float>(o.fontSize), 'g', 7);
        bool ok = false;
        // Margin text that does not parse, or for which clng yields nothing, leaves margin unset.
        const double margin = o.margin.trimmed().toDouble(&ok);
        if (ok) {
            if (const auto m = platform::clng(margin)) out.margin = *m;
        }
    } else {
        for (const char* key : {"TextLeft", "TextCenter", "TextRight", "Bold", "Italic", "Underline"})
            out.pressed.emplace_back(QString::fromLatin1(key), false);
        // With no object shown, the shape buttons show the kind the next new shape will take.
        shapeButtons(out.pressed, in.newShapeKind);
    }
    for (const QString& key : objectButtons()) out.enabled.emplace_back(key, objects);
    for (const QString& key : pixelToolButtons()) out.enabled.emplace_back(key, !objects);

    int tool = in.drawTool;
    // A tool not offered in the current mode is replaced. In object mode, sampling, line, pixel
    // and tool 7 become the pointer (1); otherwise the pointer and the box (4) become sampling
    // (2). For example, tool 4 on a pixel layer gives drawTool 2 with SamplePixel pressed.
    if (objects && (tool == 2 || tool == 5 || tool == 6 || tool == 7)) out.drawTool = tool = 1;
    else if (!objects && (tool == 1 || tool == 4)) out.drawTool = tool = 2;
    // All five tool buttons are released before the chosen one is pressed, so applying the list in
    // order leaves exactly one down.
    for (const char* key : {"Pointer", "SamplePixel", "DrawBox", "DrawLine", "DrawPixel"})
        out.pressed.emplace_back(QString::fromLatin1(key), false);
    if (const char* key = toolButton(tool)) out.pressed.emplace_back(QString::fromLatin1(key), true);
    return out;
}

const QStringList& documentMenuItems() {
    // These menu items and buttons depend on whether a document window is active.
    static const QStringList names{"mnuRenderTop", "mnuTextDown",  "mnuReTemplate", "mnuExportBtns",    "mnuColorCopy",
                                   "mnuPatnCheck", "mnuKeyConvert", "mnuSaveImage", "mnuFileSaveImage", "mnuBrisvan"};
    return names;
}

const QStringList& documentStandardButtons() {
    static const QStringList keys{"SaveImage", "Cut",      "Copy",    "Paste",      "Undo",
                                  "Redo",      "Go",       "SkinAll", "SkinBtn",    "SkinTex",
                                  "ColrCopy",  "RSmooth",  "SnapToGrid", "ShowGrid", "BrisvanMenu"};
    return keys;
}

const QStringList& documentDrawingButtons() {
    static const QStringList keys{"Pointer",   "SamplePixel", "DrawBox",      "DrawLine",   "DrawPixel",    "KillShape",
                                  "DrawRect",  "DrawRndd",    "DrawCirc",     "DrawBorder", "Fonts",        "FontSz",
                                  "Bold",      "Italic",      "Underline",    "TextLeft",   "TextCenter",   "TextRight",
                                  "BringToFront", "SendToBack", "BringForward", "SendBackward", "TextDown", "ReTemplate"};
    return keys;
}

}  // namespace tintforge

#pragma once
// How the document tools of the main window follow the active child window: which buttons
// are pressed and enabled, what the font boxes, the caption box and the margin slider show.
// Widget-free: the window reads the document into a DrawToolInput and applies the result.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace tintforge {

enum class ActiveChild { None, Browser, Document };

// The current object (label k, fill shape k, border shape k), or the prototype when none is.
struct ShownObject {
    QString caption;
    int alignment = 0;  // 0 left, 1 right, 2 centre
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString fontName;
    double fontSize = 8.25;
    QString margin;       // lblText Tag, the text margin in pixels
    int shape = 0;        // shpFill Shape
    int backStyle = 1;    // shpFill BackStyle
    int borderStyle = 1;  // shpBorder BorderStyle
};

struct DrawToolInput {
    ActiveChild child = ActiveChild::None;
    int snapGrid = 0;
    int showGrid = 0;
    int templateType = 0;
    int layerTab = 1;  // the shown LayerIndex
    ShownObject object;
    int drawTool = 1;
    int newShapeKind = 0;
    QStringList fontNames;  // entries of Combo2
    QStringList fontSizes;  // entries of Combo1
};

// The changes one sync makes; whatever is absent stays as it is.
struct DrawToolChanges {
    // EnableDocumentTools with this argument, before everything else.
    std::optional<bool> documentTools;
    // Pressed states by button key, in the order they are set.
    std::vector<std::pair<QString, bool>> pressed;
    // The caption box's text, loaded while the box is disabled.
    std::optional<QString> caption;
    std::optional<int> fontNameIndex;  // Combo2 entry to select
    std::optional<int> fontSizeIndex;  // Combo1 entry to select
    std::optional<QString> fontSizeText;
    // Enabled states of the drawing buttons that depend on the layer, after EnableDocumentTools.
    std::vector<std::pair<QString, bool>> enabled;
    std::optional<int> margin;  // Slider18
    // DrawTool in place of a tool the shown layer disables or cannot use, the one a click on its
    // tab chooses: the pointer in place of the sampler, line, pixel or bitmap box tool on a drawn
    // template's Template layer, the sampler in place of the pointer or object box elsewhere.
    std::optional<int> drawTool;
    // True when the sync works on a document: the window holds its Loadin at -1 meanwhile.
    bool documentSync = false;
};

DrawToolChanges drawToolChanges(const DrawToolInput& in);

// What EnableDocumentTools switches, in its order: menu items, standard toolbar buttons,
// drawing toolbar buttons; then the font-size and font-name boxes.
const QStringList& documentMenuItems();
const QStringList& documentStandardButtons();
const QStringList& documentDrawingButtons();

}  // namespace tintforge

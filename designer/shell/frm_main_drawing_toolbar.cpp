// The drawing toolbar's buttons and the border style list: the canvas tool, the settings of the
// current object or of new shapes, deleting, stacking order and the two template commands.
#include <QSlider>
#include <QToolButton>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/drawing_commands.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "platform/basic_types.h"
#include "platform/ui.h"

namespace tintforge {

// A slider set to 0 still gives a spacing of 1, and with no slider the spacing is also 1, so
// callers always get at least 1.
int frmMain::gridSpacing() const { return Slider16 ? std::max(1, Slider16->value()) : 1; }

int frmMain::currentSwatch() const { return swatchPanel ? swatchPanel->CurrentColor() : 0; }

// Only the low 24 bits are kept, so 0xFF123456 is stored as 0x123456. The swatch panel and the
// mirrored colour fields get the same value at the same index. Without a swatch panel nothing
// changes.
void frmMain::sampleIntoSwatch(int swatch, uint32_t bgr) {
    if (!swatchPanel) return;
    swatchPanel->setColour(swatch, static_cast<int32_t>(bgr & 0xFFFFFFu));
    mirrorSwatch(swatchPanel->colourFields(), swatch, static_cast<int32_t>(bgr & 0xFFFFFFu));
}

namespace {

// The four new-shape settings live in the run state; the command works on this copy, and
// keepDrawingTools writes the copy back.
documents::DrawingTools drawingTools(const RunState& state) {
    return {state.DrawTool, state.NewShapeKind, state.NewFillStyle, state.NewBorderStyle};
}

void keepDrawingTools(RunState& state, const documents::DrawingTools& tools) {
    state.DrawTool = tools.drawTool;
    state.NewShapeKind = tools.shapeKind;
    state.NewFillStyle = tools.fillStyle;
    state.NewBorderStyle = tools.borderStyle;
}

// The document after a drawing command: unsaved and drawn again when it changed.
void showDrawingResult(frmDocument& doc, const documents::DrawingCommandResult& r) {
    // The beep comes even when the command changed nothing.
    if (r.beep) platform::ui().beep();
    if (!r.changed) return;
    doc.Dirty = platform::kTrue;
    doc.redrawTemplate();
}

}  // namespace

void frmMain::tbDrawing_ButtonClick(const QString& key) {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    if (key == QLatin1String("TextDown")) {
        mnuTextDown_Click();
    } else if (key == QLatin1String("ReTemplate")) {
        mnuReTemplate_Click();
    } else {
        documents::DrawingCommandInput in;
        in.key = key;
        // The command works on the object layer only for a template of type 0 whose tab 1 is
        // showing.
        in.objectLayer = doc->model.TemplateType == 0 && doc->selectedTab() == 1;
        const QToolButton* b = toolButton(key);
        // The button's checked state after the click; a key with no button counts as not pressed.
        in.pressed = b && b->isChecked();
        in.fontNames = fontNames();
        documents::DrawingTools tools = drawingTools(state);
        const documents::DrawingCommandResult r = documents::drawingToolbarCommand(
            doc->canvas, tools, in, [doc](const QString& label) { doc->UndoObjMake(0, label); });
        // The tools are written back before the result is shown, so the state already holds any
        // tool the command picked.
        keepDrawingTools(state, tools);
        showDrawingResult(*doc, r);
    }
    // Runs after every key, TextDown and ReTemplate included, but not when no document is active.
    AssertDrawTools();
}

void frmMain::tbDrawing_ButtonMenuClick(int entry) {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    documents::DrawingTools tools = drawingTools(state);
    // The border style entry picked from the button's menu goes through the same tools round trip
    // and undo callback as a button click.
    const documents::DrawingCommandResult r = documents::borderStyleChosen(
        doc->canvas, tools, entry, [doc](const QString& label) { doc->UndoObjMake(0, label); });
    keepDrawingTools(state, tools);
    showDrawingResult(*doc, r);
    AssertDrawTools();
}

}  // namespace tintforge

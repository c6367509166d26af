// The drawing toolbar's tool, shape, border and fill buttons and the border style list: they
// choose the canvas tool and the settings of the current object, or of new shapes.
#include <QSlider>
#include <QToolButton>
#include <cstdlib>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/swatch_panel.h"

namespace tintforge {

int frmMain::gridSpacing() const { return Slider16 ? std::max(1, Slider16->value()) : 1; }

int frmMain::currentSwatch() const { return swatchPanel ? swatchPanel->CurrentColor() : 0; }

void frmMain::sampleIntoSwatch(int swatch, uint32_t bgr) {
    if (!swatchPanel) return;
    swatchPanel->setColour(swatch, static_cast<int32_t>(bgr & 0xFFFFFFu));
    mirrorSwatch(swatchPanel->colourFields(), swatch, static_cast<int32_t>(bgr & 0xFFFFFFu));
}

void frmMain::tbDrawing_ButtonClick(const QString& key) {
    frmDocument* doc = activeDocument();
    if (!doc || doc->isBrowser) return;
    documents::TemplateDocument& m = doc->model;
    const bool objectLayer = m.TemplateType == 0 && doc->selectedTab() == 1;
    const int k = m.ObjIndex >= 0 && m.ObjIndex <= m.ObjCnt() ? m.ObjIndex : 0;
    documents::TemplateObject& o = m.object(k);
    auto setShape = [&](int shape, const char* label) {
        if (objectLayer) {
            if (label) doc->UndoObjMake(0, QString::fromLatin1(label));
            o.shpFill.shape = o.shpBorder.shape = shape;
            doc->redrawTemplate();
        }
        state.NewShapeKind = shape;
    };
    if (key == QLatin1String("Pointer")) state.DrawTool = 1;
    else if (key == QLatin1String("SamplePixel")) state.DrawTool = 2;
    else if (key == QLatin1String("DrawBox")) {
        if (objectLayer) {
            m.ObjIndex = 0;
            state.DrawTool = 4;
        } else {
            state.DrawTool = 7;
        }
    } else if (key == QLatin1String("DrawLine")) state.DrawTool = 5;
    else if (key == QLatin1String("DrawPixel")) state.DrawTool = 6;
    else if (key == QLatin1String("DrawRect")) setShape(raster::BoxRectangle, nullptr);
    else if (key == QLatin1String("DrawRndd")) setShape(raster::BoxRoundedRectangle, "DrawRndd");
    else if (key == QLatin1String("DrawCirc")) setShape(raster::BoxOval, "DrawCirc");
    else if (key == QLatin1String("DrawBorder")) {
        doc->UndoObjMake(0, QStringLiteral("DrawBorder"));
        const int style = o.shpBorder.borderStyle;
        o.shpBorder.borderStyle = style < 5 ? std::abs(style) + 1 : 0;
        o.shpFill.borderStyle = o.shpBorder.borderStyle;
        state.NewBorderStyle = o.shpBorder.borderStyle;
        doc->redrawTemplate();
    } else if (key == QLatin1String("DrawFill")) {
        doc->UndoObjMake(0, QStringLiteral("DrawFill"));
        o.shpFill.backStyle = std::abs(o.shpFill.backStyle - 1);
        o.shpFill.borderStyle = o.shpFill.backStyle;
        state.NewFillStyle = o.shpFill.backStyle;
        doc->redrawTemplate();
    }
    AssertDrawTools();
}

void frmMain::tbDrawing_ButtonMenuClick(int entry) {
    frmDocument* doc = activeDocument();
    if (!doc || doc->isBrowser || entry < 1 || entry > 6) return;
    documents::TemplateDocument& m = doc->model;
    documents::TemplateObject& o = m.object(m.ObjIndex >= 0 && m.ObjIndex <= m.ObjCnt() ? m.ObjIndex : 0);
    o.shpBorder.borderStyle = entry - 1;
    state.NewBorderStyle = o.shpBorder.borderStyle;
    o.shpFill.borderStyle = o.shpBorder.borderStyle;
    doc->redrawTemplate();
    AssertDrawTools();
}

}  // namespace tintforge

// The Drawing palette's sliders: grid spacing and the canvas size.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/swatch_panel.h"

namespace tintforge {

void frmMain::Slider17_Change(int Index) {
    if (Index < 0 || Index > 1) return;
    applyCanvasSide(Index, Slider17[static_cast<std::size_t>(Index)]->value());
}

void frmMain::Slider17_GotFocus(int Index) {
    if (Index < 0 || Index > 1) return;
    const frmDocument* doc = activeDocument();
    if (!doc) return;
    Slider17[static_cast<std::size_t>(Index)]->setSingleStep(doc->model.SnapGrid == 1 ? std::max(1, Slider16->value()) : 1);
}

void frmMain::applyCanvasSide(int Index, int v) {
    if (Index < 0 || Index > 1) return;
    frmDocument* doc = activeDocument();
    if (!doc || doc->model.TemplateType != 0) return;
    if (applyingCanvasSize_) return;
    applyingCanvasSize_ = true;
    QSlider* slider = Slider17[static_cast<std::size_t>(Index)];
    const int g = std::max(1, Slider16->value());
    int a = doc->model.SnapGrid == 1 ? g * (v / g) : v;
    // The canvas keeps at least one grid step, or one pixel without snapping.
    if (a < 1) a = doc->model.SnapGrid == 1 ? g : 1;
    Label29[static_cast<std::size_t>(Index)]->setText(QString::number(a));
    slider->setValue(a);
    QSize size = doc->canvasSize();
    // A value that snaps back to the side the canvas has is no edit.
    if ((Index == 0 ? size.height() : size.width()) != a) {
        if (doc->canvas.UndoState != 100)
            doc->UndoObjMake(3, Index == 0 ? QStringLiteral("Slider17(0)") : QStringLiteral("Slider17(1)"));
        if (Index == 0) size.setHeight(a);
        else size.setWidth(a);
        doc->setCanvasSize(size);
        doc->Dirty = -1;
    }
    applyingCanvasSize_ = false;
}

void frmMain::canvasSizeFromGrip(int Index, int value) {
    if (Index < 0 || Index > 1) return;
    QSlider* slider = Slider17[static_cast<std::size_t>(Index)];
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
    applyCanvasSide(Index, value);
}

void frmMain::showDocumentSizes(int gridSpacing, QSize canvas) {
    // Showing another document's values is no edit of that document.
    const QSignalBlocker b0(Slider17[0]), b1(Slider17[1]), b2(Slider16);
    Slider16->setValue(gridSpacing);
    Slider17[0]->setValue(canvas.height());
    Slider17[1]->setValue(canvas.width());
    // The read-outs show the size itself, also where it lies beyond the sliders' range.
    Label20->setText(QString::number(gridSpacing));
    Label29[0]->setText(QString::number(canvas.height()));
    Label29[1]->setText(QString::number(canvas.width()));
}

void frmMain::setGridSpacingSlider(int spacing) { Slider16->setValue(spacing); }

void frmMain::setCanvasSizeSliders(int height, int width) {
    Slider17[0]->setValue(height);
    Slider17[1]->setValue(width);
    Slider17_Change(0);
    Slider17_Change(1);
}

std::array<uint32_t, 24> frmMain::swatches() const {
    return swatchPanel->swatches();
}

QStringList frmMain::fontNames() const {
    QStringList names;
    for (int i = 0; i < Combo2->count(); ++i) names << Combo2->itemText(i);
    return names;
}

}  // namespace tintforge

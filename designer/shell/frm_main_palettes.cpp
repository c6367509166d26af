// The tool-palette bar and the panels on its palettes.
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/palette_controls.h"
#include "designer/shell/palettes/swatch_documents.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "designer/shell/palettes/zoom_view.h"

namespace tintforge {
namespace {

// In place of the dock's title bar: nothing, zero pixels high. (A plain widget asks for a
// height of -1, which the dock would add to its minimum height.)
class NoTitleBar final : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {0, 0}; }
};

}  // namespace

// Wraps the palette bar in a fixed dock and builds the effect, swatch, drawing and zoom panels on
// it. The frmMain members here are copies of the pointers owned by those panels, so both names
// reach the same widgets.
void frmMain::buildPaletteBar() {
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("ConBarDock"));
    dock->setTitleBarWidget(new NoTitleBar(dock));
    // With no features, the dock cannot be closed, floated or moved by the user; only
    // dockPaletteBar moves it.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    paletteBar = new PaletteBar(*this, dock);
    ConBar = paletteBar;
    for (std::size_t i = 0; i < CoBlock.size(); ++i) {
        CoBlock[i] = paletteBar->CoBlock[i];
        PalBtn[i] = paletteBar->PalBtn[i];
        PalTitle[i] = paletteBar->Label1[i];
    }

    effectPanel = new EffectPanel(*paletteBar, this);
    // The effect panel binds to effectSwitches as they are at this point, so those items must
    // already exist, which buildToolsMenu provides.
    effectPanel->bindMenuItems(effectSwitches);
    swatchPanel = new SwatchPanel(*paletteBar, this);
    lblColor = swatchPanel->lblColor;
    lblClrText = swatchPanel->lblClrText;
    // A colour change recolours every open template, while a swatch click acts only on the active
    // document.
    connect(swatchPanel, &SwatchPanel::swatchColourChanged, this, [this] {
        recolourOpenTemplates(documents());
    });
    connect(swatchPanel, &SwatchPanel::swatchClicked, this, [this](int k) {
        applySwatchClickToDocument(activeDocument(), k);
    });

    effectPanel->onImportTexture = [this] { mnuImportTex_Click(); };
    const DrawingPaletteControls drawing = buildDrawingPalette(*paletteBar);
    Slider16 = drawing.Slider16;
    Label20 = drawing.Label20;
    connect(Slider16, &QSlider::valueChanged, this, &frmMain::Slider16_Change);
    Slider17 = drawing.Slider17;
    Label29 = drawing.Label29;
    Slider18 = drawing.Slider18;
    Label33 = drawing.Label33;
    Text2 = drawing.Text2;
    connect(Slider18, &QSlider::valueChanged, this, &frmMain::Slider18_Change);
    connect(Text2, &QLineEdit::textChanged, this, &frmMain::Text2_Change);
    watchCaptionBox();
    for (std::size_t k = 0; k < Slider17.size(); ++k) {
        // A drag changes the size once, where it is let go, as one edit with one undo step.
        Slider17[k]->setTracking(false);
        connect(Slider17[k], &QSlider::valueChanged, this, [this, k] { Slider17_Change(static_cast<int>(k)); });
        // frmMain filters each size slider's events, in addition to the released-value signal.
        Slider17[k]->installEventFilter(this);
    }
    const ZoomPaletteControls zoom = buildZoomPalette(*paletteBar);
    picZoom = zoom.picZoom;
    imgZoom = zoom.imgZoom;
    PicPreview = zoom.PicPreview;
    HScroll1 = zoom.HScroll1;
    // The zoom view pulls images through this callback. It gets no image when no document is
    // active or the pane is outside 1 to 3. On a drawn template (TemplateType 0) showing tab 1, it
    // gets PrintScreen(2) instead of the stored layer.
    zoomView = new ZoomView(*paletteBar, zoom, Timer1, [this](int pane) -> std::optional<QImage> {
        frmDocument* doc = activeDocument();
        if (!doc || pane < 1 || pane > 3) return std::nullopt;
        // A drawn template's Template tab shows its objects as drawn.
        if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) return PrintScreen(2);
        return doc->Picture1(pane);
    });

    // The texts are fitted before the bar goes into the dock, which then docks on the right;
    // dockPaletteBar can move it later.
    fitPaletteTexts(*paletteBar);
    dock->setWidget(paletteBar);
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

void frmMain::PalBtn_Click(int Index) { paletteBar->PalBtn_Click(Index); }
void frmMain::SkinPaletteHeaders() { paletteBar->SkinPaletteHeaders(); }
void frmMain::UTL_SizeConBar() { paletteBar->UTL_SizeConBar(); }

bool frmMain::viewItemChecked(int position) const {
    // Positions outside 0 to 19 read as unchecked, and setting them is ignored.
    return position >= 0 && position < 20 && mnuView[static_cast<std::size_t>(position)]->isChecked();
}
void frmMain::setViewItemChecked(int position, bool checked) {
    if (position >= 0 && position < 20) mnuView[static_cast<std::size_t>(position)]->setChecked(checked);
}
bool frmMain::mainWindowMinimized() const { return isMinimized(); }
bool frmMain::mainWindowVisible() const { return isVisible(); }
// Pixels times the twips-per-pixel factor; for example, a 600-pixel-high area at 15 twips per
// pixel gives 9000.
int frmMain::clientAreaHeightTwips() const { return mdi->height() * state.TwipsPerPixel; }
void frmMain::restoreMaximizedChild() {
    if (QMdiSubWindow* sub = mdi->activeSubWindow(); sub && sub->isMaximized()) sub->showNormal();
}
void frmMain::dockPaletteBar(int align) {
    auto* dock = findChild<QDockWidget*>(QStringLiteral("ConBarDock"));
    // Align 2 docks at the bottom and any other value on the right. The dock is found by the
    // object name given in buildPaletteBar, and if it is absent only the status bar changes.
    if (dock) addDockWidget(align == 2 ? Qt::BottomDockWidgetArea : Qt::RightDockWidgetArea, dock);
    // With the bar at the bottom the status bar is hidden; otherwise it follows the View menu's
    // mark.
    statusBar()->setVisible(align != 2 && mnuViewStatusBar->isChecked());
}
void frmMain::checkOrientationItem(int Index) {
    mnuOrientation[1]->setChecked(Index == 1);
    mnuOrientation[2]->setChecked(Index == 2);
}

}  // namespace tintforge

#pragma once
// The controls of the Drawing and Zoom/ Preview palettes; their handlers stay with the main
// window.
#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;
class QSlider;

namespace tintforge {

class PaletteBar;

struct DrawingPaletteControls {
    QSlider* Slider16 = nullptr;           // grid spacing, 2 to 24
    QLabel* Label20 = nullptr;             // its read-out
    std::array<QSlider*, 2> Slider17{};    // canvas height (0) and width (1)
    std::array<QLabel*, 2> Label29{};      // their read-outs
    QSlider* Slider18 = nullptr;           // text margin, 0 to 32
    QLabel* Label33 = nullptr;             // its read-out
    QLineEdit* Text2 = nullptr;            // shape caption
};
DrawingPaletteControls buildDrawingPalette(PaletteBar& bar);

struct ZoomPaletteControls {
    QLabel* picZoom = nullptr;     // view box
    QLabel* imgZoom = nullptr;     // the magnified square
    QLabel* PicPreview = nullptr;  // live render preview, parked right of the view
    QLabel* Label40 = nullptr;     // frame around the view
    QScrollBar* HScroll1 = nullptr;  // zoom factor 2 to 20
};
ZoomPaletteControls buildZoomPalette(PaletteBar& bar);

// Gives the palette bar a font in which every caption on its palettes fits its label, and ends
// each slider caption where its value read-out begins.
void fitPaletteTexts(PaletteBar& bar);

}  // namespace tintforge

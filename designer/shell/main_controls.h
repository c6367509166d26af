#pragma once
// The controls of the designer's main window, named as the window's routines read them. The
// main window holds them privately; its per-menu files share them, and other modules reach
// what they need through the host interfaces in designer/hosts.
#include <array>
#include <vector>

#include "designer/raster/effect_settings.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QScrollBar;
class QSlider;
class QTimer;
class QToolBar;
class QWidget;

namespace tintforge {

class EffectPanel;
class PaletteBar;
class SwatchPanel;
class ZoomView;

struct MainControls {
    // Window, bars and status line.
    QMdiArea* mdi = nullptr;
    QLabel* sbStatusBarPanel1 = nullptr;
    QToolBar* tbToolBar = nullptr;
    QToolBar* tbDrawing = nullptr;
    QLineEdit* txtCoord = nullptr;
    QComboBox* Combo1 = nullptr;  // font size
    QComboBox* Combo2 = nullptr;  // font name
    QMenu* SkinBtnMenu = nullptr;  // drop-down of the SkinBtn toolbar button
    QTimer* Timer1 = nullptr;      // redraws the zoom view once when it fires

    // The tool-palette bar and its palettes.
    QWidget* ConBar = nullptr;  // tool-palette bar
    PaletteBar* paletteBar = nullptr;
    EffectPanel* effectPanel = nullptr;
    SwatchPanel* swatchPanel = nullptr;
    std::array<QWidget*, 20> CoBlock{};
    std::array<QWidget*, 20> PalBtn{};
    std::array<QLabel*, 20> PalTitle{};
    std::array<QLabel*, 24> lblColor{};
    std::array<QLabel*, 10> lblClrText{};
    QSlider* Slider16 = nullptr;          // grid spacing
    QLabel* Label20 = nullptr;            // its read-out
    std::array<QSlider*, 2> Slider17{};   // canvas height (0) and width (1)
    std::array<QLabel*, 2> Label29{};     // canvas height and width read-outs
    QLineEdit* Text2 = nullptr;           // Shape Caption
    QSlider* Slider18 = nullptr;          // Text Margin
    QLabel* Label33 = nullptr;            // its read-out
    QLabel* picZoom = nullptr;
    QLabel* imgZoom = nullptr;
    QLabel* PicPreview = nullptr;
    QScrollBar* HScroll1 = nullptr;       // zoom factor 2..20
    ZoomView* zoomView = nullptr;         // the magnified view around the mouse

    // File menu.
    QAction* mnuFileExit = nullptr;
    std::array<QAction*, 6> mnuFileMRU{};     // 1..5
    QAction* mnuFileBar5 = nullptr;
    std::array<QAction*, 6> mnuEffectsMRU{};  // 1..5
    QAction* mnuFileBar7 = nullptr;

    // Edit and View menus.
    QAction* mnuEditUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuViewToolBar = nullptr;
    QAction* mnuViewDrawing = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    std::array<QAction*, 20> mnuView{};
    std::array<QAction*, 3> mnuOrientation{};  // 1 Horizontal, 2 Vertical

    // Effects menu.
    QMenu* mnuEffects = nullptr;
    QAction* mnuEffect0 = nullptr;
    std::vector<QAction*> mnuEffect;  // the Effects-folder entries
    QAction* mnueffectbar2 = nullptr;
    QAction* mnuLast30 = nullptr;

    // Render and Texture menus.
    QAction* mnuEdgeMap = nullptr;
    std::array<QAction*, 31> mnuTexStyle{};
    std::array<QAction*, 3> mnuUseButtons{};  // 0 skin, 1 dome, 2 gel
    QAction* mnuShowPhoto = nullptr;

    // Tools menu. The effect switches' items, in the order of raster::kEffectSwitches.
    std::array<QAction*, raster::kEffectSwitchCount> effectSwitches{};
    QAction* effectSwitch(bool raster::EffectSettings::* member) const {
        return effectSwitches.at(raster::effectSwitchIndex(member));
    }
    QAction* mnuTogFontSmt = nullptr;
    QAction* mnuScrFntSmt = nullptr;
    std::array<QAction*, 11> mnuLevs{};
};

}  // namespace tintforge

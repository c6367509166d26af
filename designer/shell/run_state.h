#pragma once
// The designer's shared run state: the program-wide values and the main window's public
// values, each with the start value the main window's load relies on. Every window of the
// designer reaches it through the one main window.
#include <QString>
#include <cmath>

#include "designer/shell/vb_types.h"

namespace tintforge {

struct RunState {
    // Program-wide values.
    Integer UndoLevels = 0;      // image-undo depth for this run (0 to 10)
    Integer UndoLevelsNext = 0;  // depth chosen in Levels of Undo, in force after a restart
    Integer TwipsPerPixel = 15;
    Integer PalMax = 19;         // highest tool-palette index
    Integer LastRender = 0;      // last render command, for Repeat Last Render
    Integer LastRenderSub = 0;   // button state of the last buttons render
    Integer ShowTips = 1;        // 1 shows the Tip of the Day at start
    QString EFXFile;             // current effects settings file
    QString TextureImportFile;
    QString PatternFile;
    QString DefaultTemplateFile;
    bool FirstRun = false;       // this start ran the first-start set-up
    bool CursorClamped = false;
    Integer DrawTool = 1;        // 1 Pointer, 2 SamplePixel, 4 DrawBox, 5 DrawLine, 6 DrawPixel, 7 DrawBox on a picture
    Integer CurrentColor = 0;    // selected swatch
    bool CreatingShape = false;
    Integer NewShapeKind = 0;    // 0 rectangle, 2 ellipse, 4 rounded rectangle (Shift: 1, 3, 5)
    Integer NewFillStyle = 1;
    Integer NewBorderStyle = 1;
    Integer BrowseLoad = 0;
    Integer JPEGQuality = 0;
    QString ExportPrefix;
    QString ExportSuffix;
    Integer ExportNameBy = 1;    // -1 by caption, 0 by number; 1 until the export options are confirmed
    Integer SkinShowDesc = 0;
    Integer SkinHideOnLoad = 0;
    Integer TplShowDesc = 0;
    Integer TplHideOnLoad = 0;
    Integer TexIndex = 0;
    Integer ExportAsJpeg = 0;
    Single PreviewX = 0;
    Single PreviewY = 0;
    Single ZoomSourcePane = 0;
    QString TempDir;             // private temporary folder, ending in '/'

    // Public values of the main window, in their declared order.
    Integer Xpos = 0;
    Integer Ypos = 0;
    Integer PerCompl = 0;
    Integer OldStat = 0;
    QString StatTxt;
    QString DoTexStyle = QStringLiteral("Speckle");
    bool KillIt = false;
    bool SaveAsOriginal = false;
    Single BseRed = 0, BseGrn = 0, BseBlu = 0;  // skin colour, form area
    Single TxtRed = 0, TxtGrn = 0, TxtBlu = 0;  // skin colour, text
    Single DgiRed = 0, DgiGrn = 0, DgiBlu = 0;  // skin colour, display
    Single BtnRed = 0, BtnGrn = 0, BtnBlu = 0;  // skin colour, buttons
    double Effect = 0;
    double Bacon = 0;
    double TotalDist = 0;
    double StreakDep = 0;
    double KillVal = 0;
    double KillAmt = 0;
    double KillRat = 0;
    double KillSmooth = 0;
    double RedDamp = 0;
    double GrnDamp = 0;
    double BluDamp = 0;
    double ClrDamp = 0;
    double FUllStrk = 0;
    double OldFUllStrk = 0;
    double FLAT_clr = 0;   // key colours as RGB values
    double PANEL_clr = 0;
    double GLOW_clr = 0;
    double TEXT_clr = 0;
    double BTN_clr = 0;
    double BACK_clr = 0;
    double RedrOut = 0;
    double GrnrOut = 0;
    double BlurOut = 0;
    QString BMPDir;
    QString EFXDir;
    QString TPLDir;
    Integer UseBtnType = 0;  // 0 skin, 1 dome, 2 gel

    // Values the main window's own routines share.
    bool DomeDownDefault = true;
    double PiVal = 4.0 * std::atan(1.0);
    double TwoPi = 8.0 * std::atan(1.0);
    double RadToDeg = 180.0 / (4.0 * std::atan(1.0));
    double DegToRad = (4.0 * std::atan(1.0)) / 180.0;
    Integer UseOpti = 0;
    Integer BlinkPalette = 0;
    Long documentCounter = 0;  // number of the last document NewSkinDocument opened
};

}  // namespace tintforge

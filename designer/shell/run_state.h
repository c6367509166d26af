#pragma once
// The designer's run state: the program-wide values the main window's routines share, each
// with the start value the main window's load relies on. The main window owns it.
#include <QString>

#include "platform/basic_types.h"

namespace tintforge {

struct RunState {
    platform::Integer UndoLevels = 0;      // image-undo depth for this run (0 to 10)
    platform::Integer UndoLevelsNext = 0;  // depth chosen in Levels of Undo, in force after a restart
    platform::Integer TwipsPerPixel = 15;
    platform::Integer LastRender = 0;      // last render command, for Repeat Last Render
    platform::Integer LastRenderSub = 0;   // button state of the last buttons render
    platform::Integer ShowTips = 1;        // 1 shows the Tip of the Day at start
    QString EFXFile;                       // current effects settings file
    QString TextureImportFile;             // last texture imported
    bool FirstRun = false;                 // this start ran the first-start set-up
    platform::Integer DrawTool = 1;        // 1 Pointer, 2 SamplePixel, 4 DrawBox, 5 DrawLine, 6 DrawPixel, 7 DrawBox on a picture
    bool CreatingShape = false;
    platform::Integer NewShapeKind = 0;    // 0 rectangle, 2 ellipse, 4 rounded rectangle (Shift: 1, 3, 5)
    platform::Integer NewFillStyle = 1;    // new shapes filled (1) or not (0)
    platform::Integer NewBorderStyle = 1;  // border style of new shapes, 0 to 5
    platform::Integer JPEGQuality = 0;
    QString ExportPrefix;                  // button image export: file name prefix and suffix
    QString ExportSuffix;
    platform::Integer ExportNameBy = 1;    // -1 by caption, 0 by number; 1 until the export options are confirmed
    platform::Integer ExportAsJpeg = 0;
    platform::Integer SkinShowDesc = 0;
    platform::Integer SkinHideOnLoad = 0;
    platform::Integer TplShowDesc = 0;
    platform::Integer TplHideOnLoad = 0;
    platform::Integer TexIndex = 0;        // the Texture Browser's current style, 0 to 30
    QString TempDir;                       // private temporary folder, ending in '/'
    QString DoTexStyle = QStringLiteral("Speckle");
    QString BMPDir;
    QString EFXDir;
    QString TPLDir;
    platform::Integer UseBtnType = 0;  // 0 skin, 1 dome, 2 gel
    bool DomeDownDefault = true;       // dome buttons down: default look, else the hollow; not stored
};

}  // namespace tintforge

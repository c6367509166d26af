#pragma once
// What a long pixel operation shows and lets run while it works: the busy dialog, the live
// preview, the status line and the event pump. The main window implements it; tests record it.
#include <QString>

namespace raster {

class PixelBuffer;

class RenderView {
public:
    virtual ~RenderView() = default;

    // Busy dialog: stage caption (Label1), percentage text (Label2), button caption (Command1).
    virtual void setStageCaption(const QString& text) = 0;
    virtual void setProgressText(const QString& text) = 0;
    virtual void setButtonCaption(const QString& text) = 0;
    // Unloads the busy dialog (nothing when it is not loaded) and gives the main window the focus.
    virtual void closeBusyDialog() = 0;

    // True when the Zoom/ Preview palette is expanded, so that the live preview is drawn.
    virtual bool previewWanted() const = 0;
    // The selected layer tab of the active child window (2 = Texture); 0 when it has none.
    virtual int selectedLayerTab() const = 0;
    // Draws the buffer as the live preview, placed by previewOrigin() from the zoom palette's
    // width, previewX and previewY. Columns after previewX lie outside the palette and may be
    // being written by a pass's threads: the view reads the buffer through previewImage().
    virtual void drawPreview(const PixelBuffer& buffer, double previewX, double previewY) = 0;
    // Moves the live preview out of the palette and hides it.
    virtual void hidePreview() = 0;
    // Clears the live preview and places it at 0, 0 with the size of the buffers.
    virtual void resetPreview(int width, int height) = 0;

    // Lets pending window events run once.
    virtual void pumpEvents() = 0;

    // Status bar panel 1.
    virtual void setStatusText(const QString& text) = 0;
    // txtCoord: the size read-out of the active child window's Template picture, read now
    // (sizeReadout() gives the text).
    virtual void showSizeReadout() = 0;
};

}  // namespace raster

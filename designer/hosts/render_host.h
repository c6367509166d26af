#pragma once
// What the main window gives the render frame shown on screen.
#include <QSize>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace render::ui {

class RenderHost {
public:
    virtual ~RenderHost() = default;
    // The main window: owner of the busy dialog, disabled while the dialog is loaded.
    virtual QWidget* ownerWindow() = 0;
    // Status bar panel 1.
    virtual void setStatusText(const QString& text) = 0;
    // txtCoord.
    virtual void setCoordText(const QString& text) = 0;
    // The size in pixels of the active child window's Template picture, read now; none
    // without a child window (the size read-out is then left as it is).
    virtual std::optional<QSize> templatePictureSize() const = 0;
    // True when the Zoom/ Preview palette stands at its expanded height.
    virtual bool zoomPaletteExpanded() const = 0;
    // PicPreview; its parent widget is picZoom, whose width places the preview.
    virtual QLabel* previewPicture() = 0;
    // The active child window's selected layer tab (1 Template, 2 Texture, 3 Output); 0
    // when it has none.
    virtual int selectedLayerTab() const = 0;
};

}  // namespace render::ui

#pragma once
// What a document window asks of the main window that holds it.
#include <QSize>
#include <QString>

namespace tintforge {

struct RunState;
class frmDocument;

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual RunState& runState() = 0;
    // Brings the menus, toolbars and formatting boxes into line with the active window.
    virtual void AssertDrawTools() = 0;
    // Saves the active document (its template, or the shown layer's picture).
    virtual void SaveImage() = 0;
    // The status text box on the standard toolbar.
    virtual void setCoordText(const QString& text) = 0;
    // The inner size of the main window's document area, in pixels.
    virtual QSize clientSizePixels() const = 0;
    virtual frmDocument* activeDocument() const = 0;
    virtual void activateDocument(frmDocument* document) = 0;
    // Asks the zoom view to take a new source.
    virtual void requestZoomRefresh() = 0;
};

}  // namespace tintforge

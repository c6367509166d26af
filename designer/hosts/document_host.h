#pragma once
// What a document window asks of the main window that holds it.
#include <QChar>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace tintforge {

class frmDocument;

// The draw tool a document asks for: the pointer on a drawn template's Template layer, the
// sampler elsewhere.
enum class DocumentTool { Pointer = 1, SamplePixel = 2 };

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // Image-undo depth for this run (0 to 10).
    virtual int undoLevels() const = 0;
    // The private temporary folder for undo snapshots, ending in '/'; empty when there is none.
    virtual QString tempFolder() const = 0;
    virtual void setDrawTool(DocumentTool tool) = 0;
    // Ends a shape being drawn; true when one was (the click that ended it does nothing more).
    virtual bool endShapeCreation() = 0;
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
    // A close asked for while a render works on the document: the render stops, and the close
    // comes again once it has ended. True when the close has to wait.
    virtual bool stopRenderBeforeClose(frmDocument&) { return false; }
    // Asks the zoom view to take a new source.
    virtual void requestZoomRefresh() = 0;
    // The mouse moved over the active document's canvas, at (x, y) in layer `pane`: the zoom
    // view takes that source and redraws once.
    virtual void zoomFollowed(int pane, float x, float y) = 0;
    // While a button is held on a canvas the zoom view stands still (its palette one pixel below
    // its expanded height); it redraws again after the release.
    virtual void pauseZoomView(bool) {}
    // Activation pushes the document's grid spacing and canvas size into the sliders.
    virtual void showDocumentSizes(int gridSpacing, QSize canvas) = 0;
    // The 24 swatch colours as 00BBGGRR values.
    virtual std::array<uint32_t, 24> swatches() const = 0;
    // The screen fonts, as the font box lists them.
    virtual QStringList fontNames() const = 0;
    // Writes a document as a template file, with the grid spacing and canvas size the sliders
    // show; a failure is reported to the user only when asked. True when written.
    virtual bool writeTemplateFile(frmDocument& document, const QString& path, bool reportFailure) = 0;
    // After a template read: the grid-spacing slider takes the file's spacing.
    virtual void setGridSpacingSlider(int spacing) = 0;
    // After a template read: the canvas-size sliders take the file's size and apply it.
    virtual void setCanvasSizeSliders(int height, int width) = 0;

    // Canvas keys and layer tabs.
    // The caption box's Tag: "U" while typing on the canvas starts a caption, "L" while Ctrl is held.
    virtual QString captionBoxTag() const = 0;
    virtual void setCaptionBoxTag(const QString& tag) = 0;
    // The font-size list: its selected entry (-1 for none) and its number of entries. Selecting
    // an entry applies that size to the current object.
    virtual int fontSizeEntry() const = 0;
    virtual int fontSizeEntries() const = 0;
    virtual void selectFontSizeEntry(int entry) = 0;
    // Typing on the canvas starts a caption: the caption box, its palette opened, takes this
    // character and the focus.
    virtual void startCaption(QChar first) = 0;
    // The shape kind the box tool draws next.
    virtual void setNewShapeKind(int kind) = 0;
    // The end of a resize-grip drag that changed a side of the canvas: canvas-size slider Index
    // (0 height, 1 width) takes the value, and its change handler snaps and applies it.
    virtual void canvasSizeFromGrip(int Index, int value) = 0;

    // The canvas tools: DrawTool (1 Pointer, 2 SamplePixel, 4 box tool on a drawn template, 5 line,
    // 6 pixel, 7 box tool on a bitmap layer), CreatingShape, the settings for new shapes, the grid
    // spacing and the current swatch.
    virtual int canvasTool() const { return 1; }
    virtual void setCanvasTool(int) {}
    virtual bool creatingShape() const { return false; }
    virtual void setCreatingShape(bool) {}
    virtual int newShapeKind() const { return 0; }
    virtual int newFillStyle() const { return 1; }
    virtual int newBorderStyle() const { return 1; }
    virtual int gridSpacing() const { return 8; }
    virtual int currentSwatch() const { return 0; }
    // The sample tool gives a swatch a colour (00BBGGRR); its mirror fields follow.
    virtual void sampleIntoSwatch(int, uint32_t) {}
};

}  // namespace tintforge

#pragma once
// The mouse on a document's canvas, without widgets: the canvas widget hands over press, move,
// release and click in canvas pixels, and the controller carries out the current tool over the
// template document: band selection, object presses and drags, the eight handles, new objects
// dragged out with the box tool, paint gestures on bitmap layers, colour sampling, and the undo
// snapshots each gesture takes. What it needs of the window and the main window it asks of its
// CanvasHost.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "designer/documents/model/template_document.h"

namespace documents {

// The main window's DrawTool values.
enum CanvasTool : int {
    ToolPointer = 1,
    ToolSamplePixel = 2,
    ToolNewObject = 4,  // the box tool on a drawn template's Template layer
    ToolLine = 5,
    ToolPixel = 6,
    ToolPaintBox = 7,   // the box tool on a bitmap layer
};

// Mouse buttons and modifier bits as the handlers take them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;
// The modifier bits of Qt keyboard modifiers (Qt::KeyboardModifiers as an int).
int canvasShiftBits(int qtModifiers);

inline constexpr int kTemplateLayer = 1;

class CanvasHost {
public:
    virtual ~CanvasHost() = default;
    // The main window's tool state.
    virtual int drawTool() const = 0;
    virtual void setDrawTool(int tool) = 0;
    virtual bool creatingShape() const = 0;
    virtual void setCreatingShape(bool on) = 0;
    virtual int newShapeKind() const = 0;    // 0 rectangle, 2 oval, 4 rounded rectangle
    virtual int newFillStyle() const = 0;    // 0 no fill, 1 filled
    virtual int newBorderStyle() const = 0;  // 0 to 5
    virtual int gridSpacing() const = 0;     // the grid spacing slider, pixels
    virtual int currentSwatch() const = 0;   // CurrentColor
    virtual QRgb swatchColour(int swatch) const = 0;
    // The sample tool gives swatch `swatch` the colour; its mirror fields follow.
    virtual void sampleIntoSwatch(int swatch, QRgb colour) = 0;
    // "You must set Key Colors by sampling a color from the Template".
    virtual void keyColoursFromTemplateOnly() = 0;
    virtual int shownLayer() const = 0;  // the selected tab, 1 to 3
    // The picture the canvas shows for a layer (the drawn template as drawn on the Template layer).
    virtual const QImage& shownPicture(int layer) const = 0;
    // The picture of a bitmap layer, painted in place.
    virtual QImage& layerPicture(int layer) = 0;
    virtual void layerPainted(int layer) = 0;
    // The objects' geometry, selection or previews changed: the canvas repaints.
    virtual void canvasChanged() = 0;
    // Object undo: a snapshot of the template as it is now, with a ticket that names it (0 when
    // none was recorded). A gesture takes back, or reloads (UndoObjNow), only the snapshot of its
    // own ticket, and only while that one is still the newest; dropping says whether it did.
    virtual int recordObjectSnapshot(int itemType) = 0;
    virtual bool dropObjectSnapshot(int ticket) = 0;
    virtual void undoToObjectSnapshot(int ticket) = 0;
    // An image-undo entry of a layer before it is painted.
    virtual void recordImageUndo(int layer) = 0;
    // The document has unsaved changes (Dirty = -1).
    virtual void markChanged() = 0;
    // AssertDrawTools.
    virtual void toolsChanged() = 0;
    // An object press that selects: the Template layer takes the keyboard, and typing on it may
    // start a caption again.
    virtual void objectPressed() = 0;
    // After an object press is let go: the caption box shows the current object's caption,
    // without marking the document changed.
    virtual void objectReleased() = 0;
    virtual void setCoordText(const QString& text) = 0;
    // The zoom view stands still while a button is held on the canvas, and redraws again after.
    virtual void pauseZoomView(bool paused) = 0;
};

// Where the pointer is, for its shape.
enum class CanvasSpot { Nothing, Object, Handle0, Handle1, Handle2, Handle3, Handle4, Handle5, Handle6, Handle7, Drawing };

// What the canvas draws over the picture.
struct CanvasOverlay {
    struct Marker {
        int shape = 0;
        QRect rect;
    };
    std::vector<Marker> markers;          // shpSel: the selected objects' markers
    std::vector<QRect> handles;           // Handl1 0 to 7 when shown
    std::optional<QRect> outline;         // shpOutline: the current object's outline, or the band
    std::optional<std::array<QPoint, 2>> line;  // VolLine
    struct Box {
        int shape = 0;
        QRect rect;
        bool filled = false;
        int borderStyle = 1;
        QRgb colour = 0;
    };
    std::optional<Box> box;               // VolBox with VolBorder
    QRgb lineColour = 0;
};

class CanvasController {
public:
    CanvasController(TemplateDocument& model, CanvasHost& host);

    // The handlers, in canvas pixels of the shown layer.
    void press(int button, int shift, QPointF at);
    void move(int button, int shift, QPointF at);
    void release(int button, int shift, QPointF at);
    void click();
    // Escape: the gesture in progress is taken back; its release and click then do nothing.
    // True when there was one.
    bool cancel();
    // The gesture in progress ends here, as its release at the last point would end it, before
    // something else acts on the document (a key, a menu, Undo) or the canvas loses the mouse;
    // what is left of it (moves, release, click) then does nothing. True when there was one.
    bool endGesture();
    bool gestureRunning() const { return target_ != Target::None && !voided_; }

    // Selection routines.
    void SelectNone();
    void ShowSelBox(bool show);        // the handles and outline of the current object
    void ShowSels(bool showCurrent);   // the markers; the current object's only when asked
    void HideSels();
    void MoveSels(int shiftX, int shiftY);
    // The edit rectangle (FTX1 to FTY2) from object k's box, rounded; nothing for no object.
    void loadEditRect(int k);
    // Lays the current object out on the edit rectangle and shows its place and size in the
    // read-out; false (and nothing shown) while there is no current object.
    bool TextSize();

    TemplateDocument& document() const { return model_; }
    CanvasOverlay overlay() const;
    CanvasSpot spotAt(QPointF at) const;
    // The eight handles around an object's rectangle, clockwise from the top-left corner.
    static std::array<QRect, 8> handleRects(const QRect& box);

    // Snapping: the largest multiple of step not above v.
    static int snapDown(double v, int step);

    std::vector<int> selList;  // selected objects, in the order they were selected

    // Gesture state, by the document members' names.
    int UndoState = 0;   // 99 object pressed, 1 left press, 10 handle press, 2 after the first snapshot, 0 idle
    int BandState = 0;   // 100 + kept entries while banding, 91 after a band release, 1 object drag
    int CapDrag = -1;    // handle being dragged; any value of 0 or more marks a handle gesture
    int GridRes = 1;     // snap step of the gesture
    int DownX = -1;      // paint-tool press point; -1 none
    int DownY = 0;
    int DragX = 0;       // press point of a band or new object
    int DragY = 0;

private:
    enum class Target { None, Canvas, Object, Handle };

    void canvasPress(int button, int shift, QPointF at);
    void canvasMove(QPointF at);
    void canvasRelease(int button, QPointF at);
    void objectPress(int k, int button, int shift, QPointF at);
    void objectMove(QPointF at);
    void objectRelease(QPointF at);
    void handlePress(int h);
    void handleMove(QPointF at);
    void handleRelease();
    void handleClick();
    // The end of a gesture, however it ended.
    void gestureOver();
    void coordReadOut(QPointF at);
    bool onObjectLayer() const;
    bool onBitmapLayer() const;
    int hitObject(QPointF at) const;
    int hitHandle(QPointF at) const;
    int moveStep() const;
    // Rectangles of the objects a drag may change, to tell whether it changed anything.
    std::vector<QRect> dragRects() const;
    void paintCommit(QPointF at);

    TemplateDocument& model_;
    CanvasHost& host_;
    Target target_ = Target::None;
    int targetIndex_ = 0;
    // The gesture was taken back or ended early: the rest of its press does nothing.
    bool voided_ = false;
    int gestureTool_ = ToolPointer;  // the tool at the press, which the whole gesture keeps
    int pressButton_ = 0;
    QPointF lastPoint_;  // where the gesture last was
    bool newObjectGesture_ = false;  // the press started a new object
    bool handlesShown_ = false;
    std::vector<bool> markerShown_;
    std::optional<QRect> band_;
    QPoint lastBandPoint_{-1, -1};
    std::vector<int> bandKept_;
    QPointF pressOffset_;   // object drag: the press position within the object
    int snapshotTicket_ = 0;  // the snapshot this gesture recorded; 0 none
    std::vector<QRect> pressRects_;
    std::vector<int> pressSelection_;
    // Paint previews.
    std::optional<std::array<QPoint, 2>> linePreview_;
    std::optional<QRect> boxPreview_;
    int boxShape_ = 0;
    QPoint lastPixel_;
    QImage paintBefore_;
};

}  // namespace documents

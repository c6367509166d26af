#pragma once
// The designer's document window: three layer pictures (1 Template, 2 Texture, 3 Output),
// a tab strip choosing the shown one, the drawn objects of a template, and the members the
// main window reads by name.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

#include "designer/documents/image_undo.h"
#include "designer/documents/model/canvas_keys.h"
#include "designer/documents/model/canvas_controller.h"
#include "designer/documents/resize_bars.h"
#include "designer/documents/model/template_document.h"
#include "designer/documents/model/template_file.h"
#include "platform/basic_types.h"

class QFrame;
class QMdiSubWindow;
class QScrollArea;
class QTabBar;

namespace tintforge {

class DocumentHost;
class LayerCanvas;

class frmDocument : public QWidget {
    Q_OBJECT
public:
    explicit frmDocument(DocumentHost& host, QWidget* parent = nullptr);
    ~frmDocument() override;

    // The drawn objects and the template members (ObjCnt, ObjIndex, FTX1.., TemplateType,
    // GridSpac, SnapGrid, ShowGrid).
    documents::TemplateDocument model;

    // Members read and written by name.
    platform::Integer Dirty = 0;    // -1 unsaved edits
    platform::Integer Loadin = -1;  // -1 while a template or snapshot is read
    platform::Integer DragBar = -1;
    platform::Integer DragBaZ = 0;
    int documentNumber = 0;  // lblChild; 0 until the main window numbers the document
    std::array<QString, 4> lblFileNames;   // [1..3] full path of each layer's file
    std::array<QString, 4> lblFileTitles;  // [1..3] file name of each layer's file
    QStringList lstObjUndo, lstObjRedo;

    // The mouse on the canvas: tools, selection (selList), handles, drags and their gesture state
    // (UndoState, CapDrag, DownX, ...).
    class CanvasLink;
    std::unique_ptr<CanvasLink> canvasLink_;
    documents::CanvasController& canvas;

    // Image undo and redo, imgUndo and imgReDo, sized by UndoLevels when the window opens.
    ImageUndoStacks undoStacks;

    // The layer pictures, index 1..3.
    QImage& Picture1(int index) { return layers_[static_cast<std::size_t>(index)]; }
    const std::array<QImage, 4>& layers() const { return layers_; }
    // A new picture for a layer. The Template picture sets the canvas size: the Texture and Output
    // keep what overlaps, and what they lose goes on the image undo stack. Another layer's picture
    // is fitted to the canvas.
    void setLayerPicture(int index, const QImage& picture);
    // The layer keeps its size and shows nothing but its back colour (the canvas yellow for the
    // Template, white for the others); nothing goes on the undo stack.
    void clearLayerPicture(int index);
    // Puts back a picture from the image undo or redo stack; a drawn canvas takes back its size.
    void restoreLayerPicture(int index, const QImage& picture);
    QSize canvasSize() const { return layers_[1].size(); }
    // Gives the Template canvas a new size; a drawn template is repainted on it. The Texture and
    // Output layers keep what overlaps, and what they lose goes on the image undo stack.
    void setCanvasSize(QSize size);

    // The selected tab (1..3) and selecting one.
    int selectedTab() const;
    void selectTab(int index);
    QTabBar* TabStrip1() const { return tabs_; }
    QFrame* fraDragH() const { return fraDragH_; }
    QFrame* fraDragV() const { return fraDragV_; }
    QFrame* fraDragZ() const { return fraDragZ_; }

    void Caption(const QString& caption) { setWindowTitle(caption); }
    QString Caption() const { return windowTitle(); }

    // Clears the selection.
    void SelectNone();
    // The window became the active child.
    void Form_Activate();
    // Hands the mouse position over the canvas to the zoom view.
    void ZoomFollow(int Index, float X, float Y);
    // Fits the window, tab strip and canvas around the Template canvas.
    void LayoutWindow();
    // Lays the window out to fit `place` of the document area and puts it there: a canvas larger
    // than that keeps its size and scrolls in a smaller view (Window > Tile).
    void fitInto(const QRect& place);
    // Repaints the drawn template on the canvas after its objects, colours or grid changed.
    void redrawTemplate();
    // The canvas as shown: the drawn template with its grid, or the shown layer's picture.
    QImage canvasView() const;

    // Reads a template file in place of the objects.
    // The file is read in full first: one that cannot be read changes nothing. Returns whether
    // it was read.
    bool LoadTemplate(const QString& TemplateName);
    // Puts a template file that was read in full in place of the objects.
    void applyTemplate(const documents::TemplateFileContents& file);

    // Records a snapshot of the objects before an edit: in the redo list when ItemType is
    // below 0, else in the undo list, which ends what could be redone. Host names the edit.
    // Returns the ticket of a snapshot put on the undo list, else 0.
    int UndoObjMake(int ItemType, const QString& Host);
    // Object undo (ReDo false) and redo from the snapshot files.
    void UndoObjNow(bool ReDo = false);

    // Canvas keys (frm_document_keys.cpp). Index is the layer, KeyCode the key's code
    // (documents::CanvasKey), Shift the modifier bits; (1, 46, 0) deletes the selection.
    void Picture1_KeyDown(int Index, int KeyCode, int Shift);
    // A release that is not an auto-repeat ends a burst of nudges or caption clears.
    void Picture1_KeyUp(int Index, int KeyCode, bool autoRepeat = false);
    // The canvas's resize grips: press, move and release on a grip. `within` is the pointer's
    // position inside the grip, `pointer` its position on the screen, both in pixels.
    void fraDrag_MouseDown(ResizeGrip grip, QPointF within, QPointF pointer);
    void fraDrag_MouseMove(ResizeGrip grip, QPointF pointer);
    void fraDrag_MouseUp(ResizeGrip grip);
    // Escape while a grip is held: the canvas and its layers go back to their size at the press
    // and the drag leaves no undo step. False when no grip is held.
    bool cancelGripDrag();
    // Takes back the object-undo snapshot of this ticket and its file, only while it is the
    // newest one (nothing has been recorded, undone or redone since); true when taken.
    bool dropObjectSnapshot(int ticket);
    // Ends the mouse gesture in progress on the canvas or a resize grip as its release would,
    // before something else acts on the document: the rest of the gesture then does nothing.
    void endGesture();

    // The close question; true when the window may close.
    bool Form_QueryUnload();
    // Closes the window with its frame, after the close question.
    bool closeWindow();
    // Lets the next close go on without asking (the question was already answered).
    void confirmClose() { closeConfirmed_ = true; }
    // While held (an export works on the document) the window refuses to close, asking nothing.
    void holdOpen(bool on) { heldOpen_ = on; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The canvas's keys, and the presses that end a burst of keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void TabStrip1_Click();
    void KillUndoFiles();
    // Writes an object snapshot and lists it; false when none was made.
    bool recordSnapshot(QStringList& list);
    void showSelectedLayer();
    // LayoutWindow within a room of this size, the window's frame included.
    void layOut(QSize room);
    void putLayerPicture(int index, const QImage& picture, bool recordUndo);
    void resizeCanvas(QSize size, bool recordUndo);
    // The Texture and Output layers take the canvas size, keeping what overlaps.
    void fitLayersToCanvas(bool recordUndo);
    static void keepInsideArea(QMdiSubWindow& sub);

    DocumentHost& host_;
    std::array<QImage, 4> layers_;
    QImage templateView_;  // the drawn template as the canvas shows it
    QTabBar* tabs_ = nullptr;
    QScrollArea* canvasArea_ = nullptr;  // shows the canvas, scrolling when it is larger
    LayerCanvas* canvas_ = nullptr;
    // The canvas's resize bars: bottom, right and corner grip.
    QFrame* fraDragH_ = nullptr;
    QFrame* fraDragV_ = nullptr;
    QFrame* fraDragZ_ = nullptr;
    bool closeConfirmed_ = false;
    // Object-undo tickets: each snapshot put on the undo list takes the next number; the ticket
    // of the newest one while nothing else has changed the list since, else 0.
    int objUndoSerial_ = 0;
    int objUndoTicket_ = 0;
    int gripTicket_ = 0;  // the snapshot a grip drag recorded
    bool heldOpen_ = false;
    documents::KeyBurst keyBurst_;  // nudges or caption clears that make one undo step

    // Resize-grip drags.
    void installGripHandlers();
    // A grip held now ends as its release would end it.
    void endGripDrag();
    void beginGripHold();
    void endGripHold();
    ResizeBarDrag resizeDrag_;
    // The Texture and Output layers as they were when a grip drag began: each step of the drag
    // fits them anew, and the release puts what they lose on the image undo stack once.
    std::array<QImage, 4> heldLayers_;
};

}  // namespace tintforge

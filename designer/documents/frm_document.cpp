/*
 * A document window that holds three layer pictures (Template, Texture, Output) on a tabbed canvas
 * inside an MDI sub-window, with resize bars for a drawn template. CanvasLink passes what the
 * canvas controller asks on to this window and to the DocumentHost. putLayerPicture and
 * resizeCanvas keep the Texture and Output at the Template's size, lay the window out again
 * through computeDocumentLayout and redraw the template view. Object undo saves the whole template
 * to numbered .tuf files in the host's temporary folder, while pixel edits go onto per-layer image
 * undo stacks. Closing asks to save a changed document and then deletes its snapshot files.
 */
#include "frm_document.h"

#include <QCloseEvent>
#include <QFile>
#include <algorithm>
#include <QDir>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>

#include "designer/hosts/document_host.h"
#include "designer/documents/document_layout.h"
#include "designer/documents/layer_canvas.h"
#include "designer/documents/model/template_file.h"
#include "designer/documents/model/template_painter.h"
#include "designer/program_info.h"
#include "designer/raster/resized_picture.h"
#include "platform/events.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

// The scroll view is placed here by layOut, and the sunken border is drawn two pixels further out,
// at 8, 8.
constexpr QPoint kCanvasPos{10, 10};
constexpr QSize kDesignCanvas{400, 300};
const QColor kCanvasYellow{255, 255, 0};
constexpr QRgb kWhite = 0xFFFFFFFF;

QImage blankLayer(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A layer that holds nothing but white has nothing to lose.
bool isBlankWhite(const QImage& layer) {
    for (int y = 0; y < layer.height(); ++y) {
        // Scan lines are read as 32-bit QRgb values, which matches the Format_RGB32 that
        // blankLayer and putLayerPicture give the layers; the top byte is masked off.
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) return false;
    }
    return true;
}

}  // namespace

// What the canvas controller asks of the window and, through it, of the main window.
class frmDocument::CanvasLink : public documents::CanvasHost {
public:
    // controller is declared after d_, so it is constructed once d_ is bound and can call back
    // into the window.
    explicit CanvasLink(frmDocument& d) : d_(d), controller(d.model, *this) {}

    int drawTool() const override { return d_.host_.canvasTool(); }
    void setDrawTool(int tool) override { d_.host_.setCanvasTool(tool); }
    bool creatingShape() const override { return d_.host_.creatingShape(); }
    void setCreatingShape(bool on) override { d_.host_.setCreatingShape(on); }
    int newShapeKind() const override { return d_.host_.newShapeKind(); }
    int newFillStyle() const override { return d_.host_.newFillStyle(); }
    int newBorderStyle() const override { return d_.host_.newBorderStyle(); }
    int gridSpacing() const override { return d_.host_.gridSpacing(); }
    int currentSwatch() const override { return d_.host_.currentSwatch(); }
    QRgb swatchColour(int swatch) const override {
        const auto table = d_.host_.swatches();
        // A swatch number out of range gives opaque black.
        return swatch >= 0 && swatch < static_cast<int>(table.size()) ? documents::rgbOfSwatch(table[static_cast<size_t>(swatch)]) : 0xFF000000u;
    }
    void sampleIntoSwatch(int swatch, QRgb c) override {
        // The host takes the colour packed with red in the low byte, then green, then blue: red
        // 255, green 128, blue 0 gives 0x0080FF.
        d_.host_.sampleIntoSwatch(swatch, static_cast<uint32_t>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)));
    }
    void keyColoursFromTemplateOnly() override {
        platform::ui().message(&d_, QStringLiteral("You must set Key Colors by sampling a color from the Template"),
                               platform::MsgButtons::Ok, platform::MsgIcon::None, kProgramTitle);
    }
    int shownLayer() const override { return d_.selectedTab(); }
    const QImage& shownPicture(int layer) const override {
        // On a drawn template the Template tab shows the painted view, not the layer picture.
        // Other layer numbers are clamped to 1..3.
        if (layer == 1 && d_.model.TemplateType == 0) return d_.templateView_;
        return d_.layers_[static_cast<size_t>(std::clamp(layer, 1, 3))];
    }
    // Slot 0 of layers_ is never filled, so every layer number is clamped to 1..3.
    QImage& layerPicture(int layer) override { return d_.layers_[static_cast<size_t>(std::clamp(layer, 1, 3))]; }
    void layerPainted(int) override {
        d_.canvas_->update();
        d_.host_.requestZoomRefresh();
    }
    void canvasChanged() override {
        d_.redrawTemplate();
        d_.host_.requestZoomRefresh();
    }
    int recordObjectSnapshot(int itemType) override { return d_.UndoObjMake(itemType, QStringLiteral("Picture1")); }
    bool dropObjectSnapshot(int ticket) override { return d_.dropObjectSnapshot(ticket); }
    void undoToObjectSnapshot(int ticket) override {
        // Only the snapshot of the gesture still open is undone; a stale ticket or 0 does nothing.
        if (d_.objUndoTicket_ != 0 && ticket == d_.objUndoTicket_) d_.UndoObjNow(false);
    }
    void recordImageUndo(int layer) override { d_.undoStacks.push(layer, layerPicture(layer)); }
    // Dirty -1 marks unsaved changes, and Form_QueryUnload tests for exactly -1.
    void markChanged() override { d_.Dirty = -1; }
    void toolsChanged() override { d_.host_.AssertDrawTools(); }
    void objectPressed() override {
        d_.canvas_->setFocus(Qt::MouseFocusReason);
        d_.host_.setCaptionBoxTag(QStringLiteral("U"));
    }
    void objectReleased() override {}
    void setCoordText(const QString& text) override {
        // Only the active document writes the status box, so changes in a window behind it leave
        // the box alone.
        if (d_.host_.activeDocument() == &d_) d_.host_.setCoordText(text);
    }
    void pauseZoomView(bool paused) override { d_.host_.pauseZoomView(paused); }

private:
    frmDocument& d_;

public:
    documents::CanvasController controller;
};

frmDocument::frmDocument(DocumentHost& host, QWidget* parent)
    : QWidget(parent), canvasLink_(std::make_unique<CanvasLink>(*this)), canvas(canvasLink_->controller), host_(host) {
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("picBord"));
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto bar = [this](const char* name, Qt::CursorShape cursor, QFrame::Shape shape) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameStyle(shape | QFrame::Sunken);
        f->setCursor(cursor);
        return f;
    };
    fraDragH_ = bar("fraDragH", Qt::SizeVerCursor, QFrame::HLine);
    fraDragV_ = bar("fraDragV", Qt::SizeHorCursor, QFrame::VLine);
    fraDragZ_ = bar("fraDragZ", Qt::SizeFDiagCursor, QFrame::Panel);
    installGripHandlers();
    // A canvas larger than the main window scrolls in its view; it is never cut.
    canvasArea_ = new QScrollArea(this);
    canvasArea_->setObjectName(QStringLiteral("canvasArea"));
    canvasArea_->setFrameShape(QFrame::NoFrame);
    // The canvas keeps its own fixed size; the scroll area does not stretch it to the view.
    canvasArea_->setWidgetResizable(false);
    canvas_ = new LayerCanvas;
    canvas_->setObjectName(QStringLiteral("Picture1"));
    canvasArea_->setWidget(canvas_);
    // The canvas takes the keyboard whenever the window is active.
    canvasArea_->setFocusPolicy(Qt::NoFocus);
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->installEventFilter(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->addTab(QStringLiteral("Te&mplate"));
    tabs_->addTab(QStringLiteral("Text&ure"));
    tabs_->addTab(QStringLiteral("&Output"));
    tabs_->setTabToolTip(0, QStringLiteral("Contains the Template Used for creating the Skin"));
    tabs_->setTabToolTip(1, QStringLiteral("The Texture to be used for the Skin"));
    tabs_->setTabToolTip(2, QStringLiteral("Any Rendered Output"));
    // Every tab change, whether by click or by selectTab, runs TabStrip1_Click.
    connect(tabs_, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    canvas_->setController(&canvas);
    connect(canvas_, &LayerCanvas::mouseMoved, this,
            [this](QPoint p) { ZoomFollow(selectedTab(), static_cast<float>(p.x()), static_cast<float>(p.y())); });

    // Layers are numbered 1..3 to match the tabs. The Template starts yellow and the other two
    // white, all at 400 x 300.
    layers_[1] = blankLayer(kDesignCanvas, kCanvasYellow);
    layers_[2] = blankLayer(kDesignCanvas, Qt::white);
    layers_[3] = blankLayer(kDesignCanvas, Qt::white);
    Form_Load();
}

frmDocument::~frmDocument() = default;

void frmDocument::Form_Load() {
    // While Loadin is -1, recordSnapshot writes nothing.
    Loadin = -1;
    model.TemplateType = 0;
    DragBar = -1;
    model.SnapGrid = 1;
    canvas.DownX = -1;
    canvas.CapDrag = -1;
    // The undo stacks are remade with the host's depth, which drops any earlier steps.
    undoStacks = ImageUndoStacks(host_.undoLevels());
    LayoutWindow();
    redrawTemplate();
}

void frmDocument::redrawTemplate() {
    if (model.TemplateType == 0) {
        // A drawn template paints its objects onto a new picture the size of the Template layer,
        // with the grid when ShowGrid is 1. A picture template has no separate view.
        templateView_ = QImage(layers_[1].size(), QImage::Format_RGB32);
        documents::paintTemplate(templateView_, model, host_.swatches(), {true, model.ShowGrid == 1});
    } else {
        templateView_ = QImage();
    }
    showSelectedLayer();
}

QImage frmDocument::canvasView() const {
    if (selectedTab() == 1 && model.TemplateType == 0) return templateView_;
    return layers_[static_cast<std::size_t>(selectedTab())];
}

void frmDocument::showSelectedLayer() {
    const int tab = selectedTab();
    // The canvas is given a pointer to the picture, so this is called again after those pictures
    // are replaced.
    canvas_->setPicture(tab == 1 && model.TemplateType == 0 ? &templateView_ : &layers_[static_cast<std::size_t>(tab)]);
}

void frmDocument::setLayerPicture(int index, const QImage& picture) { putLayerPicture(index, picture, true); }

void frmDocument::clearLayerPicture(int index) {
    if (index < 1 || index > 3) return;
    // Clearing records no undo. The Template clears to yellow and the others to white, at the
    // current canvas size.
    putLayerPicture(index, blankLayer(canvasSize(), index == 1 ? kCanvasYellow : Qt::white), false);
}

void frmDocument::putLayerPicture(int index, const QImage& picture, bool recordUndo) {
    // A null picture is ignored, so a layer never becomes empty.
    if (index < 1 || index > 3 || picture.isNull()) return;
    QImage& layer = layers_[static_cast<std::size_t>(index)];
    const QSize before = layer.size();
    // The layer is stored as Format_RGB32, whatever the source format.
    layer = picture.convertToFormat(QImage::Format_RGB32);
    if (index == 1) {
        // The Template picture sets the canvas size; the other layers and the window follow a new
        // size (the window keeps its layout for the same size).
        if (layer.size() != before) {
            fitLayersToCanvas(recordUndo);
            LayoutWindow();
        }
        redrawTemplate();
    } else if (layer.size() != canvasSize()) {
        // A Texture or Output of another size is resized to the canvas with white as the fill; the
        // canvas keeps its size.
        layer = raster::resizedPicture(layer, canvasSize(), kWhite);
    }
    showSelectedLayer();
    host_.requestZoomRefresh();
}

void frmDocument::restoreLayerPicture(int index, const QImage& picture) {
    if (index < 1 || index > 3 || picture.isNull()) return;
    // A drawn canvas takes back the size the picture had; an image template's size is its picture's.
    if (index != 1 && model.TemplateType == 0 && picture.size() != canvasSize()) {
        resizeCanvas(picture.size(), false);
        host_.showDocumentSizes(model.GridSpac, canvasSize());
    }
    putLayerPicture(index, picture, false);
}

void frmDocument::setCanvasSize(QSize size) { resizeCanvas(size, true); }

void frmDocument::resizeCanvas(QSize size, bool recordUndo) {
    // A zero or negative size becomes at least 1 x 1. The same size returns early, so nothing is
    // laid out again.
    size = size.expandedTo(QSize(1, 1));
    if (size == layers_[1].size()) return;
    // The Template layer is resized first, with yellow as the fill; fitLayersToCanvas then fits
    // the other layers to the new canvas size.
    layers_[1] = raster::resizedPicture(layers_[1], size, kCanvasYellow.rgb());
    fitLayersToCanvas(recordUndo);
    LayoutWindow();
    redrawTemplate();
}

void frmDocument::fitLayersToCanvas(bool recordUndo) {
    const QSize size = canvasSize();
    // The Texture first, so that Undo brings back the Output first.
    for (std::size_t k = 2; k <= 3; ++k) {
        QImage& layer = layers_[k];
        // During a grip drag the layer is fitted from where it was when the drag began.
        if (!heldLayers_[k].isNull()) {
            // Held copies are fitted without recording undo; endGripHold records them once the
            // drag ends.
            layer = raster::resizedPicture(heldLayers_[k], size, kWhite);
            continue;
        }
        if (layer.size() == size) continue;
        // A layer that is blank white is not pushed, so the undo stack gets no empty steps.
        if (recordUndo && !isBlankWhite(layer)) undoStacks.push(static_cast<int>(k), layer);
        layer = raster::resizedPicture(layer, size, kWhite);
    }
}

// Resize-grip drags: the press clears the Template's flattened picture (the drawn objects stay)
// and holds the Texture and Output; the release puts what they lost on the image undo stack.
void frmDocument::beginGripHold() {
    // Only the Template's pixels are wiped. From here on, heldLayers_ makes fitLayersToCanvas work
    // from the pictures as they were at the press, so repeated resizes during the drag do not add
    // up.
    layers_[1].fill(kCanvasYellow);
    heldLayers_[2] = layers_[2];
    heldLayers_[3] = layers_[3];
}

bool frmDocument::dropObjectSnapshot(int ticket) {
    // Only the ticket of the newest snapshot can be dropped. The snapshot and its file are then
    // taken off the undo list.
    if (ticket == 0 || ticket != objUndoTicket_ || lstObjUndo.isEmpty()) return false;
    objUndoTicket_ = 0;
    const QString name = lstObjUndo.takeLast();
    // With no temporary folder the delete is skipped, but the name still comes off the list.
    if (!host_.tempFolder().isEmpty()) QFile::remove(host_.tempFolder() + name);
    return true;
}

void frmDocument::endGripHold() {
    std::array<QImage, 4> held;
    // Swapping empties heldLayers_, which ends the hold before anything is pushed.
    std::swap(held, heldLayers_);
    for (std::size_t k = 2; k <= 3; ++k)
        if (!held[k].isNull() && held[k].size() != canvasSize() && !isBlankWhite(held[k]))
            undoStacks.push(static_cast<int>(k), held[k]);
}

// Tab indices 0..2 map to layer numbers 1..3.
int frmDocument::selectedTab() const { return tabs_->currentIndex() + 1; }

void frmDocument::selectTab(int index) {
    if (index < 1 || index > 3) return;
    // Selecting the tab already shown still runs the click handler, because setCurrentIndex emits
    // no currentChanged for the same index.
    if (tabs_->currentIndex() == index - 1) {
        TabStrip1_Click();
        return;
    }
    tabs_->setCurrentIndex(index - 1);
}

void frmDocument::TabStrip1_Click() {
    SelectNone();
    showSelectedLayer();
    // The tools are the current document's: a tab selected on another one (by a render working
    // on it) sets them once that document is current.
    if (host_.activeDocument() != this) return;
    // A drawn template's Template tab gets the pointer tool; every other tab, and every picture
    // template, gets pixel sampling.
    host_.setDrawTool(model.TemplateType == 0 && selectedTab() == 1 ? DocumentTool::Pointer : DocumentTool::SamplePixel);
    // An ObjIndex out of range falls back to object 0.
    const int k = model.ObjIndex >= 0 && model.ObjIndex <= model.ObjCnt() ? model.ObjIndex : 0;
    host_.setNewShapeKind(model.object(k).shpFill.shape);
    host_.AssertDrawTools();
}

void frmDocument::SelectNone() {
    if (host_.creatingShape()) {
        // While a shape is being created, the call only cancels that creation and keeps the
        // selection.
        host_.setCreatingShape(false);
        return;
    }
    canvas.SelectNone();
    platform::pumpEvents();
    canvas_->update();
    host_.requestZoomRefresh();
}

void frmDocument::Form_Activate() {
    host_.AssertDrawTools();
    host_.showDocumentSizes(model.GridSpac, canvasSize());
    host_.setCoordText(canvasSizeText(canvasSize()));
    host_.requestZoomRefresh();
}

void frmDocument::ZoomFollow(int Index, float X, float Y) {
    // Only the active document drives the zoom view.
    if (host_.activeDocument() != this) return;
    host_.zoomFollowed(Index, X, Y);
}

void frmDocument::LayoutWindow() { layOut(host_.clientSizePixels()); }

void frmDocument::fitInto(const QRect& place) {
    layOut(place.size());
    // The layout is computed for the place's size before the sub-window is moved to its corner.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(place.topLeft());
}

void frmDocument::layOut(QSize client) {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The window's frame here may be thicker than the one the layout allows for (11 pixels across,
    // 30 down): the canvas gives up the difference so that the window fits the area.
    if (sub && sub->widget() == this && sub->size().isValid()) {
        const QSize frame = sub->size() - size();
        // Example: a frame 15 across and 34 down takes 4 pixels off the area's width and 4 off its
        // height.
        client -= QSize(std::max(0, frame.width() - 11), std::max(0, frame.height() - 30));
    }
    // The style's scroll bar thickness lets the layout leave room for the bars when the canvas
    // overflows.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, canvasArea_);
    const DocumentLayout l = computeDocumentLayout(canvasSize(), kCanvasPos, client, model.TemplateType, scrollBar);
    canvas_->setFixedSize(l.canvas);
    canvasArea_->setGeometry(QRect(kCanvasPos, l.view));
    if (auto* border = findChild<QFrame*>(QStringLiteral("picBord")))
        border->setGeometry(8, 8, l.borderBox.width(), l.borderBox.height());
    for (QFrame* f : {fraDragH_, fraDragV_, fraDragZ_}) f->setVisible(l.resizeBars);
    if (l.resizeBars) {
        fraDragV_->setGeometry(l.barRight);
        fraDragH_->setGeometry(l.barBottom);
        fraDragZ_->setGeometry(QRect(l.grip, QSize(12, 12)));
    }
    const int tabBarHeight = tabs_->sizeHint().height();
    // The tab bar is set against the bottom of the tab-strip rectangle, which starts at 4, 4.
    tabs_->setGeometry(4, 4 + l.tabStrip.height() - tabBarHeight, l.tabStrip.width(), tabBarHeight);
    // The layout's widths include an 11-pixel frame, which is taken off because setFixedSize sizes
    // the widget inside the sub-window.
    const int clientWidth = l.windowWidth - 11;
    // The height is at least enough to show the whole tab strip below its 4-pixel margin, plus 2.
    const int clientHeight = std::max(l.windowHeightBase, 4 + l.tabStrip.height() + 2);
    setFixedSize(clientWidth, clientHeight);
    if (sub) {
        // The sub-window then fits itself around the fixed size and is pulled back inside the
        // area.
        sub->adjustSize();
        keepInsideArea(*sub);
    }
    // The read-outs follow the active document; another document's layout leaves them alone.
    if (host_.activeDocument() == this || !host_.activeDocument()) {
        host_.setCoordText(l.coordText);
        host_.showDocumentSizes(model.GridSpac, l.canvas);
    }
    // Events are pumped three times, so that pending layout and paint events run before returning.
    for (int i = 0; i < 3; ++i) platform::pumpEvents();
}

void frmDocument::keepInsideArea(QMdiSubWindow& sub) {
    QMdiArea* area = sub.mdiArea();
    if (!area) return;
    const QSize room = area->viewport()->size();
    // Moved left and up as far as needed, never past the area's top-left corner.
    const QPoint place(std::max(0, std::min(sub.x(), room.width() - sub.width())),
                       std::max(0, std::min(sub.y(), room.height() - sub.height())));
    if (place != sub.pos()) sub.move(place);
}

bool frmDocument::LoadTemplate(const QString& TemplateName) {
    platform::pumpEvents();
    const documents::TemplateReadResult read = documents::readTemplateFile(TemplateName, model.prototype(), host_.fontNames());
    // A failed read leaves the model and the window as they were.
    if (!read) return false;
    applyTemplate(*read.contents);
    return true;
}

void frmDocument::applyTemplate(const documents::TemplateFileContents& file) {
    host_.setDrawTool(DocumentTool::Pointer);
    // Loading a template file makes it a drawn template, after switching to the pointer tool.
    model.TemplateType = 0;
    documents::LoadTemplate(model, file);
    // The sliders follow the file's values; a file without a width or height keeps the current
    // canvas's.
    if (file.gridSpacing) host_.setGridSpacingSlider(*file.gridSpacing);
    host_.setCanvasSizeSliders(file.height.value_or(canvasSize().height()), file.width.value_or(canvasSize().width()));
    LayoutWindow();
    redrawTemplate();
    host_.AssertDrawTools();
    platform::pumpEvents();
}

int frmDocument::UndoObjMake(int ItemType, const QString&) {
    keyBurst_.end();  // another edit: the next key starts a new undo step
    // A negative type records a redo snapshot instead and gives no ticket.
    if (ItemType < 0) {
        recordSnapshot(lstObjRedo);
        return 0;
    }
    if (!recordSnapshot(lstObjUndo)) return 0;
    // A new edit ends what could be redone: a redo would put back a state the edit has left.
    lstObjRedo.clear();
    // 0 is returned when no snapshot was recorded; each recorded snapshot gets the next serial
    // number as its ticket.
    objUndoTicket_ = ++objUndoSerial_;
    return objUndoTicket_;
}

bool frmDocument::recordSnapshot(QStringList& list) {
    const QString folder = host_.tempFolder();
    // Without the private temporary folder there is nowhere safe to write.
    if (Loadin == -1 || folder.isEmpty()) return false;
    // The name is the document number and the undo list's size, four digits each: document 3 with
    // 12 undo entries gives "00030012.tuf". KillUndoFiles deletes by the same four-digit prefix.
    const QString name = QStringLiteral("%1%2.tuf")
                             .arg(documentNumber, 4, 10, QLatin1Char('0'))
                             .arg(lstObjUndo.size(), 4, 10, QLatin1Char('0'));
    // A snapshot that could not be written is not listed: undoing to it would empty the template.
    if (!host_.writeTemplateFile(*this, folder + name, false)) return false;
    list << name;
    return true;
}

void frmDocument::UndoObjNow(bool ReDo) {
    // Undo takes from the undo list and saves the current state to redo; redo does the opposite.
    QStringList& source = ReDo ? lstObjRedo : lstObjUndo;
    if (source.isEmpty()) return;
    keyBurst_.end();
    host_.requestZoomRefresh();
    canvas.ShowSelBox(false);
    canvas.selList.clear();
    canvas.HideSels();
    // The state before the jump is saved to the other list, so the step can be reversed.
    recordSnapshot(ReDo ? lstObjUndo : lstObjRedo);
    objUndoTicket_ = 0;  // the newest snapshot is no gesture's any more
    const QString name = source.takeLast();
    // While loading, Loadin -1 stops recordSnapshot from writing; setting it to 0 afterwards lets
    // edits record again.
    Loadin = -1;
    // The snapshot file stays on disk after loading and is left for KillUndoFiles.
    LoadTemplate(host_.tempFolder() + name);
    platform::pumpEvents();
    Loadin = 0;
}

bool frmDocument::Form_QueryUnload() {
    QString name = Caption();
    // The "Skin - " prefix is dropped from the caption used in the question.
    if (name.startsWith(QStringLiteral("Skin - "))) name = name.mid(7);
    if (Dirty == -1) {
        // The document is made active and its Template tab shown before the question is asked.
        host_.activateDocument(this);
        selectTab(1);
        platform::pumpEvents();
        const platform::MsgResult answer = platform::ui().message(
            this, QStringLiteral("Do you want to save the changes you made to ") + name + QLatin1Char('?'),
            platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation, kProgramTitle);
        if (answer == platform::MsgResult::Cancel) return false;
        if (answer == platform::MsgResult::Yes) {
            host_.SaveImage();
            // A save that still leaves the document changed keeps the window open.
            if (Dirty == -1) return false;
        }
    }
    // Snapshot files are deleted only once closing is agreed.
    KillUndoFiles();
    return true;
}

bool frmDocument::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub->close();
    return close();
}

void frmDocument::closeEvent(QCloseEvent* event) {
    // The close is refused while heldOpen_ is set, when stopRenderBeforeClose returns true, or
    // when the save question stops it; closeConfirmed_ skips the question.
    if (heldOpen_ || host_.stopRenderBeforeClose(*this) || (!closeConfirmed_ && !Form_QueryUnload())) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmDocument::KillUndoFiles() {
    const QString folder = host_.tempFolder();
    if (folder.isEmpty()) return;
    // Document number 0 deletes nothing.
    if (documentNumber == 0) return;
    const QString prefix = QStringLiteral("%1").arg(documentNumber, 4, 10, QLatin1Char('0'));
    QDir dir(folder);
    // Every .tuf file that starts with this document's four-digit number is removed, undo and redo
    // snapshots alike.
    const QStringList names = dir.entryList({prefix + QStringLiteral("*.tuf")}, QDir::Files);
    for (const QString& n : names) dir.remove(n);
}

}  // namespace tintforge

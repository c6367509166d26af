#include "frm_document.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QMdiSubWindow>
#include <QTabBar>
#include <cstring>

#include "designer/documents/document_host.h"
#include "designer/documents/document_layout.h"
#include "designer/documents/layer_canvas.h"
#include "designer/documents/model/template_file.h"
#include "designer/documents/model/template_painter.h"
#include "designer/shell/program_info.h"
#include "designer/shell/run_state.h"
#include "platform/events.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

constexpr QPoint kCanvasPos{10, 10};
constexpr QSize kDesignCanvas{400, 300};
const QColor kCanvasYellow{255, 255, 0};

QImage blankLayer(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

frmDocument::frmDocument(DocumentHost& host, QWidget* parent) : QWidget(parent), host_(host) {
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
    canvas_ = new LayerCanvas(this);
    canvas_->setObjectName(QStringLiteral("Picture1"));
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->addTab(QStringLiteral("Te&mplate"));
    tabs_->addTab(QStringLiteral("Text&ure"));
    tabs_->addTab(QStringLiteral("&Output"));
    tabs_->setTabToolTip(0, QStringLiteral("Contains the Template Used for creating the Skin"));
    tabs_->setTabToolTip(1, QStringLiteral("The Texture to be used for the Skin"));
    tabs_->setTabToolTip(2, QStringLiteral("Any Rendered Output"));
    connect(tabs_, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(canvas_, &LayerCanvas::mouseMoved, this,
            [this](QPoint p) { ZoomFollow(selectedTab(), static_cast<float>(p.x()), static_cast<float>(p.y())); });

    layers_[1] = blankLayer(kDesignCanvas, kCanvasYellow);
    layers_[2] = blankLayer(kDesignCanvas, Qt::white);
    layers_[3] = blankLayer(kDesignCanvas, Qt::white);
    Form_Load();
}

frmDocument::~frmDocument() = default;

void frmDocument::Form_Load() {
    Loadin = -1;
    model.TemplateType = 0;
    DragBar = -1;
    model.SnapGrid = 1;
    undoStacks = ImageUndoStacks(host_.runState().UndoLevels);
    LayoutWindow();
    DownX = -1;
    CapDrag = -1;
    redrawTemplate();
}

void frmDocument::redrawTemplate() {
    if (model.TemplateType == 0) {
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
    canvas_->setPicture(tab == 1 && model.TemplateType == 0 ? &templateView_ : &layers_[static_cast<std::size_t>(tab)]);
}

void frmDocument::setLayerPicture(int index, const QImage& picture) {
    if (index < 1 || index > 3) return;
    layers_[static_cast<std::size_t>(index)] = picture.convertToFormat(QImage::Format_RGB32);
    if (index == 1) {
        LayoutWindow();
        redrawTemplate();
    }
    showSelectedLayer();
    host_.requestZoomRefresh();
}

void frmDocument::setCanvasSize(QSize size) {
    size = size.expandedTo(QSize(1, 1));
    if (size == layers_[1].size()) return;
    QImage resized = blankLayer(size, kCanvasYellow);
    // A picture box keeps what fits of its picture.
    for (int y = 0; y < std::min(size.height(), layers_[1].height()); ++y)
        std::memcpy(resized.scanLine(y), layers_[1].constScanLine(y),
                    static_cast<std::size_t>(std::min(size.width(), layers_[1].width())) * 4);
    layers_[1] = resized;
    LayoutWindow();
    redrawTemplate();
}

int frmDocument::selectedTab() const { return tabs_->currentIndex() + 1; }

void frmDocument::selectTab(int index) {
    if (index < 1 || index > 3) return;
    if (tabs_->currentIndex() == index - 1) {
        TabStrip1_Click();
        return;
    }
    tabs_->setCurrentIndex(index - 1);
}

void frmDocument::TabStrip1_Click() {
    SelectNone();
    showSelectedLayer();
    host_.runState().DrawTool = (model.TemplateType == 0 && selectedTab() == 1) ? 1 : 2;
    host_.AssertDrawTools();
}

void frmDocument::SelectNone() {
    RunState& state = host_.runState();
    if (state.CreatingShape) {
        state.CreatingShape = false;
        return;
    }
    CapDrag = -1;
    model.ObjIndex = 0;
    host_.AssertDrawTools();
    selList.clear();
    platform::pumpEvents();
    canvas_->update();
    host_.requestZoomRefresh();
}

void frmDocument::Form_Activate() {
    host_.AssertDrawTools();
    host_.showDocumentSizes(model.GridSpac, canvasSize());
    host_.requestZoomRefresh();
}

void frmDocument::ZoomFollow(int Index, float X, float Y) {
    if (host_.activeDocument() != this) return;
    RunState& state = host_.runState();
    state.PreviewX = X;
    state.PreviewY = Y;
    state.ZoomSourcePane = static_cast<Single>(Index);
    host_.zoomFollowed();
}

void frmDocument::LayoutWindow() {
    const DocumentLayout l =
        computeDocumentLayout(layers_[1].size(), kCanvasPos, host_.clientSizePixels(), model.TemplateType);
    if (l.canvas != layers_[1].size()) layers_[1] = layers_[1].copy(QRect(QPoint(0, 0), l.canvas));
    const QSize pic = l.canvas;
    canvas_->setGeometry(QRect(kCanvasPos, pic));
    if (auto* border = findChild<QFrame*>(QStringLiteral("picBord")))
        border->setGeometry(8, 8, l.borderBox.width(), l.borderBox.height());
    for (QFrame* f : {fraDragH_, fraDragV_, fraDragZ_}) f->setVisible(l.resizeBars);
    if (l.resizeBars) {
        fraDragV_->setGeometry(l.barRight);
        fraDragH_->setGeometry(l.barBottom);
        fraDragZ_->setGeometry(QRect(l.grip, QSize(12, 12)));
    }
    const int tabBarHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(4, 4 + l.tabStrip.height() - tabBarHeight, l.tabStrip.width(), tabBarHeight);
    const int clientWidth = l.windowWidth - 11;
    const int clientHeight = std::max(l.windowHeightBase, 4 + l.tabStrip.height() + 2);
    setFixedSize(clientWidth, clientHeight);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->adjustSize();
    host_.setCoordText(l.coordText);
    for (int i = 0; i < 3; ++i) platform::pumpEvents();
    for (int k = 2; k <= 3; ++k) {
        if (layers_[static_cast<std::size_t>(k)].size() != pic) layers_[static_cast<std::size_t>(k)] = blankLayer(pic, Qt::white);
    }
}

bool frmDocument::LoadTemplate(const QString& TemplateName) {
    platform::pumpEvents();
    const QString path = TemplateName.isEmpty() ? host_.runState().LastFileName : TemplateName;
    const documents::TemplateReadResult read = documents::readTemplateFile(path, model.prototype(), host_.fontNames());
    if (!read) return false;
    applyTemplate(*read.contents);
    return true;
}

void frmDocument::applyTemplate(const documents::TemplateFileContents& file) {
    host_.runState().DrawTool = 1;
    model.TemplateType = 0;
    documents::LoadTemplate(model, file);
    if (file.gridSpacing) host_.setGridSpacingSlider(*file.gridSpacing);
    host_.setCanvasSizeSliders(file.height.value_or(canvasSize().height()), file.width.value_or(canvasSize().width()));
    LayoutWindow();
    redrawTemplate();
    host_.AssertDrawTools();
    platform::pumpEvents();
}

void frmDocument::UndoObjMake(int ItemType, const QString&) {
    // A new edit ends what could be redone: a redo would put back a state the edit has left.
    if (recordSnapshot(ItemType < 0 ? lstObjRedo : lstObjUndo) && ItemType >= 0) lstObjRedo.clear();
}

bool frmDocument::recordSnapshot(QStringList& list) {
    const QString folder = host_.runState().TempDir;
    // Without the private temporary folder there is nowhere safe to write.
    if (Loadin == -1 || folder.isEmpty()) return false;
    const QString name = QStringLiteral("%1%2.tuf")
                             .arg(lblChild.toInt(), 4, 10, QLatin1Char('0'))
                             .arg(lstObjUndo.size(), 4, 10, QLatin1Char('0'));
    // A snapshot that could not be written is not listed: undoing to it would empty the template.
    if (!host_.writeTemplateFile(*this, folder + name, false)) return false;
    list << name;
    return true;
}

void frmDocument::UndoObjNow(bool ReDo) {
    QStringList& source = ReDo ? lstObjRedo : lstObjUndo;
    if (source.isEmpty()) return;
    host_.requestZoomRefresh();
    selList.clear();
    recordSnapshot(ReDo ? lstObjUndo : lstObjRedo);
    const QString name = source.takeLast();
    Loadin = -1;
    LoadTemplate(host_.runState().TempDir + name);
    platform::pumpEvents();
    Loadin = 0;
}

bool frmDocument::Form_QueryUnload() {
    QString name = Caption();
    if (name.startsWith(QStringLiteral("Skin - "))) name = name.mid(7);
    if (Dirty == -1) {
        host_.activateDocument(this);
        selectTab(1);
        platform::pumpEvents();
        const platform::MsgResult answer = platform::ui().message(
            this, QStringLiteral("Do you want to save the changes you made to ") + name + QLatin1Char('?'),
            platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation, kProgramTitle);
        if (answer == platform::MsgResult::Cancel) return false;
        if (answer == platform::MsgResult::Yes) {
            host_.SaveImage();
            if (Dirty == -1) return false;
        }
    }
    KillUndoFiles();
    return true;
}

bool frmDocument::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub->close();
    return close();
}

void frmDocument::closeEvent(QCloseEvent* event) {
    if (!closeConfirmed_ && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmDocument::KillUndoFiles() {
    const QString folder = host_.runState().TempDir;
    if (folder.isEmpty()) return;
    bool ok = false;
    const int number = lblChild.toInt(&ok);
    if (!ok) return;
    const QString prefix = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
    QDir dir(folder);
    const QStringList names = dir.entryList({prefix + QStringLiteral("*.tuf")}, QDir::Files);
    for (const QString& n : names) dir.remove(n);
}

}  // namespace tintforge

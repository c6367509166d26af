/*
 * Hosts one BrowserInstance, which supplies the window's geometry, items, renders and open action,
 * alongside a cell cache (cells_) that holds each item's picture and loaded mark. Form_Load builds
 * the items and cells, shows the window, lays out the grid, scrolls to the current item and offers
 * a batch render when some thumbnails are missing. ArrangeIcons lays the grid out again on resize,
 * on show and when descriptions are toggled. Clicks arrive through the event filter on the cell
 * labels. They are refused while a handler (busyDepth_), a cell batch or a host render is running.
 * Closing sets closed_ and defers the window's deletion.
 */
#include "thumbnail_browser.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "designer/browsers/placeholder.h"
#include "designer/program_info.h"
#include "platform/events.h"
#include "platform/ui.h"

#include <algorithm>

namespace tintforge {

// Unless an instance overrides it, the second button asks the cells to create a preview.
void BrowserInstance::command2(ThumbnailBrowser& window) { window.cells().createPreview(); }

// Marks a handler running: a click meanwhile is not taken.
class ThumbnailBrowser::Busy {
public:
    // A depth count rather than a flag lets handlers nest. The QPointer turns null if the window
    // is destroyed first, so the destructor then touches nothing.
    explicit Busy(ThumbnailBrowser& w) : w_(&w) { ++w.busyDepth_; }
    ~Busy() {
        if (w_) --w_->busyDepth_;
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    QPointer<ThumbnailBrowser> w_;
};

namespace {

QLabel* thumbLabel(QWidget* parent, const browsers::BrowserGeometry& g) {
    auto* label = new QLabel(parent);
    label->setScaledContents(true);
    label->resize(g.thumb);
    // A thumbnail control larger than its picture has a 1-pixel border around it.
    if (g.thumb.width() > g.thumbnailSize) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

}  // namespace

ThumbnailBrowser::ThumbnailBrowser(BrowserHost& host, std::unique_ptr<BrowserInstance> instance, QWidget* parent)
    : QWidget(parent), host_(host), instance_(std::move(instance)), cells_(instance_->cacheRules(), *this, host.BrowseLoad()) {
    const browsers::BrowserGeometry g = instance_->geometry();
    setObjectName(instance_->windowName());
    setWindowTitle(instance_->caption());
    picBox_ = new QWidget(this);
    picBox_->setObjectName(QStringLiteral("picBox"));
    picBox_->setGeometry(8, 8, 449, 201);
    picBox_->setAutoFillBackground(true);
    QPalette workspace = picBox_->palette();
    workspace.setColor(QPalette::Window, palette().color(QPalette::Dark));
    picBox_->setPalette(workspace);
    picScroll_ = new QWidget(picBox_);
    picScroll_->setObjectName(QStringLiteral("picScroll"));
    picScroll_->setGeometry(0, 0, 449, 201);
    picScroll_->setFocusPolicy(Qt::StrongFocus);
    // Both are filtered so that the wheel over the empty grid scrolls it too.
    picBox_->installEventFilter(this);
    picScroll_->installEventFilter(this);
    Shape1_ = new QFrame(picScroll_);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    Shape1_->setAutoFillBackground(true);
    QPalette highlight = Shape1_->palette();
    highlight.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    Shape1_->setPalette(highlight);
    // The highlight frame is 12 pixels taller than a thumbnail; moveFrameTo puts it 6 pixels up
    // and left of one.
    Shape1_->setGeometry(2, 2, g.frameWidth, g.thumb.height() + 8 + 4);
    VScroll1_ = new QScrollBar(Qt::Vertical, this);
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
    VScroll1_->setGeometry(457 + 2, 8, browsers::kScrollBarWidth, 201);
    VScroll1_->setRange(0, 0);
    VScroll1_->setSingleStep(9);
    VScroll1_->setPageStep(36);
    // The scrollbar value slides the inner surface upward by that many pixels.
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int v) { picScroll_->move(0, -v); });
    Command1_ = new QPushButton(QStringLiteral("&Load"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(8, 216, 97, 25);
    connect(Command1_, &QPushButton::clicked, this, &ThumbnailBrowser::Command1_Click);
    Command2_ = new QPushButton(instance_->command2Caption(), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    Command2_->setGeometry(112, 216, 97, 25);
    connect(Command2_, &QPushButton::clicked, this, &ThumbnailBrowser::Command2_Click);
    Check1_ = new QCheckBox(QStringLiteral("Show Descriptions"), this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setGeometry(224, 216, 121, 17);
    Check2_ = new QCheckBox(QStringLiteral("Hide on Load"), this);
    Check2_->setObjectName(QStringLiteral("Check2"));
    Check2_->setGeometry(352, 216, 89, 17);
    // The designed widths hold their texts only in the designed font: a box grows to its text,
    // and "Hide on Load" moves right of "Show Descriptions" when that one grew into it.
    for (QCheckBox* box : {Check1_, Check2_})
        box->resize(std::max(box->width(), box->sizeHint().width()), std::max(box->height(), box->sizeHint().height()));
    Check2_->move(std::max(Check2_->x(), Check1_->geometry().right() + 8), Check2_->y());
    Check1_->setChecked(host_.browserSwitch(instance_->showDescriptionsSwitch()) == 1);
    Check2_->setChecked(host_.browserSwitch(instance_->hideOnLoadSwitch()) == 1);
    connect(Check1_, &QCheckBox::clicked, this, &ThumbnailBrowser::Check1_Click);
    connect(Check2_, &QCheckBox::clicked, this, &ThumbnailBrowser::Check2_Click);
    // The work pictures stay null until Form_Load fills them.
    for (auto& w : work_) w.image = w.picture = QImage();
}

ThumbnailBrowser::~ThumbnailBrowser() = default;

QWidget* ThumbnailBrowser::subWindow() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Inside an MDI sub window the outer frame is what gets sized, shown and deleted; otherwise
    // the widget itself is.
    return sub ? static_cast<QWidget*>(sub) : static_cast<QWidget*>(this);
}

bool ThumbnailBrowser::showDescriptions() const {
    return host_.browserSwitch(instance_->showDescriptionsSwitch()) == 1;
}

void ThumbnailBrowser::Form_Load() {
    const Busy busy(*this);
    // The hourglass is cleared on every return, including the early one after the window closes.
    const struct Hourglass {
        BrowserHost* host;
        ~Hourglass() {
            if (host) host->setHourglass(false);
        }
    } hourglass{instance_->hourglassOnLoad() ? &host_ : nullptr};
    if (hourglass.host) {
        host_.setHourglass(true);
        // Events are pumped so the hourglass shows before the slow building starts.
        platform::pumpEvents();
    }
    if (QWidget* main = host_.hostWindow()) setWindowIcon(main->windowIcon());
    const browsers::BrowserGeometry g = instance_->geometry();
    const QSize size = showDescriptions() ? g.sizeWithDescriptions : g.sizeWithoutDescriptions;
    subWindow()->resize(size);
    // The window opens wholly inside the workspace where it fits.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (QMdiArea* area = sub ? sub->mdiArea() : nullptr) {
        const QSize room = area->viewport()->size();
        const QRect at = subWindow()->geometry();
        // For example, a 498-wide window at x 400 in an 800-wide viewport moves to x 302; a window
        // wider than the viewport goes to x 0.
        subWindow()->move(std::clamp(at.x(), 0, std::max(0, room.width() - at.width())),
                          std::clamp(at.y(), 0, std::max(0, room.height() - at.height())));
    }
    const QString folder = instance_->thumbnailFolder(host_);
    bool cached = true;
    if (!browsers::ensureThumbnailFolder(folder)) {
        // The browser still shows its items, each with the placeholder.
        platform::ui().message(host_.hostWindow(), QStringLiteral("The thumbnail folder could not be made:\n") + folder,
                               platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
    }
    const BrowserItems items = instance_->buildItems(host_, folder);
    cells_.current = items.current;
    // build reports whether every item already had its thumbnail; the missing ones get the
    // placeholder.
    cached = cells_.build(items.items, browsers::placeholderPicture(g.thumbnailSize));
    // Work picture 0 holds the instance's template, whose size each render uses; picture 2 starts
    // as the placeholder.
    work_[0].image = work_[0].picture = instance_->workTemplate();
    work_[2].image = work_[2].picture = browsers::placeholderPicture(g.thumbnailSize);
    makeCells();
    subWindow()->show();
    platform::pumpEvents();
    // The user may have closed the window while events were pumped, so nothing more is done.
    if (closed_) return;
    ArrangeIcons();
    ScrollToIcon(cells_.current);
    // The batch is offered only when some thumbnail was missing.
    if (!cached) cells_.offerBatch();
}

// Rebuilds the items and cells like Form_Load does, but with no resizing, scrolling or batch
// offer.
void ThumbnailBrowser::GetAndSet() {
    const BrowserItems items = instance_->buildItems(host_, instance_->thumbnailFolder(host_));
    cells_.current = items.current;
    cells_.build(items.items, browsers::placeholderPicture(instance_->geometry().thumbnailSize));
    makeCells();
}

void ThumbnailBrowser::makeCells() {
    const browsers::BrowserGeometry g = instance_->geometry();
    // The old labels are deleted before the set is made again, so a changed item count leaves none
    // behind.
    for (QLabel* l : prevu_) delete l;
    for (QLabel* l : label1_) delete l;
    prevu_.clear();
    label1_.clear();
    for (int i = 0; i <= cells_.lastIndex(); ++i) {
        QLabel* thumb = thumbLabel(picScroll_, g);
        thumb->setObjectName(QStringLiteral("Prevu%1").arg(i));
        // The "cell" property is how the event filter recognises a thumbnail or caption and learns
        // its index.
        thumb->setProperty("cell", i);
        thumb->move(8, 8);
        thumb->installEventFilter(this);
        auto* caption = new QLabel(picScroll_);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(i));
        caption->setProperty("cell", i);
        caption->setTextFormat(Qt::PlainText);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);
        // Two lines of a name fit the caption box.
        QFont small = caption->font();
        small.setPixelSize(10);
        caption->setFont(small);
        QPalette text = caption->palette();
        text.setColor(QPalette::WindowText, palette().color(QPalette::Light));
        caption->setPalette(text);
        caption->setGeometry(8, 8 + g.thumb.height() + 1, g.captionBox.width(), g.captionBox.height());
        caption->installEventFilter(this);
        const QString name = cells_.cells()[std::size_t(i)].item.name;
        thumb->setToolTip(name);
        caption->setText(name);
        // Element 0 shows where it was designed; the copies wait for the first layout.
        thumb->setVisible(i == 0);
        caption->hide();
        prevu_.push_back(thumb);
        label1_.push_back(caption);
        showCell(i);
    }
    // Lowered, the highlight frame lies behind the thumbnails it surrounds.
    Shape1_->lower();
    // moveFrameTo also tells the instance which item is current.
    moveFrameTo(cells_.current);
}

void ThumbnailBrowser::SelectNone() { platform::pumpEvents(); }

void ThumbnailBrowser::ArrangeIcons() {
    browsers::GridInput in;
    in.lastIndex = cells_.lastIndex();
    in.inner = size();
    in.showDescriptions = showDescriptions();
    in.current = cells_.current;
    in.minimized = subWindow()->isMinimized();
    in.visible = isVisible();
    in.geometry = instance_->geometry();
    const browsers::GridLayout l = browsers::arrangeIcons(in);
    // When arrangeIcons reports no layout, every widget keeps its place.
    if (!l.laidOut) return;
    picScroll_->setFocus();
    Shape1_->setGeometry(l.frame);
    Shape1_->setVisible(!l.thumbs.empty());
    Command1_->move(Command1_->x(), l.buttonTop);
    Command2_->move(Command2_->x(), l.buttonTop);
    Check1_->move(Check1_->x(), l.checkTop);
    Check2_->move(Check2_->x(), l.checkTop);
    picBox_->setGeometry(l.viewport);
    VScroll1_->setGeometry(l.scrollBar);
    for (int i = 0; i <= in.lastIndex; ++i) {
        // The layout is expected to give a position for every index from 0 to lastIndex.
        prevu_[std::size_t(i)]->move(l.thumbs[std::size_t(i)]);
        prevu_[std::size_t(i)]->show();
        label1_[std::size_t(i)]->move(l.captions[std::size_t(i)]);
        label1_[std::size_t(i)]->setVisible(l.captionsShown);
    }
    // The surface is resized first, then the scroll range is set, then the current scroll value is
    // applied again.
    picScroll_->setGeometry(0, picScroll_->y(), l.viewport.width(), l.surfaceHeight);
    scrollMax_ = l.scrollMax;
    VScroll1_->setMaximum(scrollMax_);
    picScroll_->move(0, -VScroll1_->value());
}

void ThumbnailBrowser::ScrollToIcon(int i) {
    // The value comes from the thumbnail's top on the surface, limited by the scroll maximum.
    if (QLabel* thumb = Prevu(i)) VScroll1_->setValue(browsers::scrollToIconValue(thumb->y(), scrollMax_));
    platform::pumpEvents();
}

void ThumbnailBrowser::Prevu_Click(int i) {
    // A click while a render or a batch runs is not taken.
    if (busyDepth_ > 0 || cells_.busy() || closed_ || host_.renderRunning()) return;
    const Busy busy(*this);
    cells_.select(i);
}

void ThumbnailBrowser::Prevu_MouseUp(Qt::MouseButton button) {
    // The same guard as for a click.
    if (busyDepth_ > 0 || cells_.busy() || closed_ || host_.renderRunning()) return;
    const Busy busy(*this);
    instance_->mouseUp(*this, button);
}

void ThumbnailBrowser::Prevu_DblClick(int i) {
    if (busyDepth_ > 0 || cells_.busy() || closed_ || host_.renderRunning()) return;
    if (i < 0 || i > cells_.lastIndex()) return;
    const Busy busy(*this);
    instance_->open(host_, *this, i);
    // open may itself close the window, so closed_ is checked before Hide on Load closes it.
    if (!closed_ && Check2_->isChecked()) close();
}

// Load acts like a double click on the current item.
void ThumbnailBrowser::Command1_Click() { Prevu_DblClick(cells_.current); }

void ThumbnailBrowser::Command2_Click() {
    if (busyDepth_ > 0 || cells_.busy() || closed_ || host_.renderRunning()) return;
    const Busy busy(*this);
    instance_->command2(*this);
}

void ThumbnailBrowser::Check1_Click() {
    // The switch is stored on the host as 1 or 0, where later windows read it.
    host_.browserSwitch(instance_->showDescriptionsSwitch()) = Check1_->isChecked() ? 1 : 0;
    ArrangeIcons();
    // The grid has been laid out again, so the current thumbnail may have moved.
    if (instance_->scrollAfterDescriptions()) ScrollToIcon(cells_.current);
}

void ThumbnailBrowser::Check2_Click() {
    host_.browserSwitch(instance_->hideOnLoadSwitch()) = Check2_->isChecked() ? 1 : 0;
}

bool ThumbnailBrowser::PrintMe(QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    // The sheet's unit is a screen pixel at 96 dots an inch: a 64-pixel thumbnail prints 2/3 inch wide.
    const double scale = device.logicalDpiX() / 96.0;
    p.scale(scale, scale);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    const int h = QFontMetrics(font).height();
    const int s = instance_->geometry().thumbnailSize;
    // The sheet area is measured in the scaled units.
    const browsers::SheetArea area{0, 0, int(device.width() / scale), int(device.height() / scale)};
    const bool descriptions = showDescriptions();
    int page = 0;
    for (const browsers::SheetCell& c : browsers::contactSheet(cells_.lastIndex(), s, descriptions, area, h)) {
        // A new page starts whenever the sheet cell's page number changes; a failed page break
        // stops printing and returns false.
        if (c.page != page) {
            if (!device.newPage()) return false;
            page = c.page;
        }
        const browsers::Cell& cell = cells_.cells()[std::size_t(c.item)];
        p.drawImage(QRect(c.at, QSize(s, s)), cell.picture);
        if (descriptions)
            p.drawText(QRect(c.at.x(), c.at.y() + s, 2 * s, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       cell.item.name);
    }
    return p.end();
}

void ThumbnailBrowser::closeEvent(QCloseEvent* event) {
    // The event is accepted before the closed_ test, so a second close does nothing more.
    event->accept();
    if (closed_) return;
    closed_ = true;
    Form_Unload();
    // The window goes once no handler lets events through: a batch still running ends first.
    subWindow()->hide();
    platform::deleteWhenIdle(subWindow());
}

void ThumbnailBrowser::Form_Unload() {
    host_.AssertDrawTools();
    host_.browserClosed(instance_->windowName());
}

void ThumbnailBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeIcons();
}

// A window maximised or restored gets its new size while it is hidden: the layout follows once
// it shows again.
void ThumbnailBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ArrangeIcons();
}

void ThumbnailBrowser::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // On activation, draw tools are asserted on the host unless the window has closed.
    if (event->type() == QEvent::ActivationChange && !closed_) host_.AssertDrawTools();
}

bool ThumbnailBrowser::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the grid scrolls it.
    if (event->type() == QEvent::Wheel && (watched == picBox_ || watched == picScroll_ || watched->property("cell").isValid())) {
        // The wheel event goes to the scrollbar, which moves the surface.
        QCoreApplication::sendEvent(VScroll1_, event);
        return true;
    }
    const QVariant cell = watched->property("cell");
    if (cell.isValid()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            // Every button release reaches the instance's mouse-up first and then selects the
            // cell, so a right release also selects it.
            Prevu_MouseUp(static_cast<QMouseEvent*>(event)->button());
            Prevu_Click(cell.toInt());
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            Prevu_DblClick(cell.toInt());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ThumbnailBrowser::askYesNo(const QString& question) {
    // Only Yes counts as yes; No or a dismissed box gives false.
    return platform::ui().message(host_.hostWindow(), question, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                                  kProgramTitle) == platform::MsgResult::Yes;
}

void ThumbnailBrowser::inform(const QString& text, bool informationIcon) {
    platform::ui().message(host_.hostWindow(), text, platform::MsgButtons::Ok,
                           informationIcon ? platform::MsgIcon::Information : platform::MsgIcon::None, kProgramTitle);
}

void ThumbnailBrowser::setWindowCaption(const QString& text) { setWindowTitle(text); }

void ThumbnailBrowser::moveFrameTo(int i) {
    instance_->currentChanged(host_, i);
    // The frame sits 6 pixels up and left of the thumbnail, surrounding it.
    if (QLabel* thumb = Prevu(i)) Shape1_->move(thumb->x() - 6, thumb->y() - 6);
}

void ThumbnailBrowser::showCell(int i) {
    QLabel* thumb = Prevu(i);
    if (!thumb) return;
    const browsers::Cell& cell = cells_.cells()[std::size_t(i)];
    thumb->setPixmap(QPixmap::fromImage(cell.picture));
    // The "loaded" property mirrors the cell's loaded mark on the label.
    thumb->setProperty("loaded", cell.loaded);
}

void ThumbnailBrowser::makeVisible() { subWindow()->show(); }

browsers::RenderOutcome ThumbnailBrowser::render(int i, const browsers::CacheItem& item) {
    // The work pictures start empty, at the template's size.
    const QSize size = work_[0].image.size();
    for (int k = 1; k <= 2; ++k) {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(raster::kClearedPictureColor);
        work_[std::size_t(k)].image = work_[std::size_t(k)].picture = blank;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    return instance_->render(host_, *this, i, item);
}

}  // namespace tintforge

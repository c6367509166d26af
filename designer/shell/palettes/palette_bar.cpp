/*
 * Builds the palette bar. It holds one block per palette, each with a title label and a collapse
 * button painted from one shared header image, plus a grip for dragging the bar's height and a
 * timer that blinks a title. Collapsing and expanding go through PalBtn_Click, which keeps the
 * host's view-menu check in step with the block's height. UTL_SizeConBar then gathers the order
 * and heights and places the blocks from layoutPalettes. lstPalOrd and positions_ map between
 * palette index and menu position. Bar heights are kept in twips, and layoutState_ stops a layout
 * from starting during another layout or a drag.
 */
#include "palette_bar.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "designer/shell/palettes/palette_order.h"
#include "platform/events.h"
#include "platform/screen.h"

namespace tintforge {
namespace {

// One row per palette, indexed the same way as CoBlock, Label1 and PalBtn.
struct PaletteDesign {
    const char* title;
    int height;  // expanded height in pixels
    const char* tip;
};

// By palette index.
constexpr std::array<PaletteDesign, PaletteBar::kPaletteCount> kPalettes = {{
    {" Color Variance", 225, "Use the Texture Shade to vary Skin Color"},
    {" Skin Rendering", 189, "Adjust Skin Properties"},
    {" Display Rendering", 109, "Adjust Display Depth and Edge Shadow"},
    {" Button Rendering", 105, "Adjust Glow Text Brightness"},
    {" Texture Rendering", 97, "Adjust Texture Settings"},
    {" Weathering", 105, "Adjust Weathering Prperties"},
    {" Key Colors", 129, "Colors used to designate template areas"},
    {" Skin Colors", 97, "Colors to render Skin in"},
    {" Custom Colors", 121, "Accessory Colors for image Touch-Up"},
    {" Drawing", 225, "Native Template Drawing Options and Grid Spacing"},
    {" Effects Notes", 137, "Note saved in Effects Settings File"},
    {" Zoom/ Preview", 137, nullptr},
    {" Surface Shine", 189, "Add a shine to the skin surface"},
    {" Display Accents", 177, "Add a glow to Display Areas which reflects off surrounding skin"},
    {" Button Glow", 137, "Make button areas glow and cast a light on surrounding skin"},
    {" Gel Buttons 1", 229, "Add a graininess in the tone of the display areas"},
    {" Illumination Angle", 166, "Add a graininess in the tone of the display areas"},
    {" Text Properties", 149, "Add a graininess in the tone of the display areas"},
    {" Gel Buttons 2", 209, "Make button areas glow and cast a light on surrounding skin"},
    {" Gel Colors", 141, "Add a glow to Display Areas which reflects off surrounding skin"},
}};

QColor systemColour(platform::SystemColor which) { return platform::screen().systemColor(which); }

}  // namespace

// --- PaletteBlock ---

PaletteBlock::PaletteBlock(QWidget* parent) : QWidget(parent) {
    // Click focus lets PalBtn_Click take the focus onto the block.
    setFocusPolicy(Qt::ClickFocus);
}

void PaletteBlock::setHeaderLook(HeaderLook look) {
    look_ = look;
    // Only the 17-pixel header strip changes with the look.
    update(0, 0, width(), 17);
}

void PaletteBlock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // art_ points at the bar's art, and nothing is drawn while it is unset. The look picks which
    // strip is copied.
    if (art_) p.drawImage(QPoint(0, 0), *art_, headerStripRect(look_));
}

// --- PaletteButton ---

PaletteButton::PaletteButton(QWidget* parent) : QWidget(parent) {
    setFixedSize(kPalBtnSize, kPalBtnSize);
}

void PaletteButton::setLook(ButtonLook look) {
    look_ = look;
    update();
}

void PaletteButton::paintEvent(QPaintEvent*) {
    if (!art_) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), *art_, buttonImageRect(look_));
}

void PaletteButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    // The press is accepted for any button, so it does not reach the block underneath.
    event->accept();
}

void PaletteButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    emit released();
    // released always restores the up look. clicked fires only if the pointer is still over the
    // button, so dragging off cancels the toggle.
    if (rect().contains(event->position().toPoint())) emit clicked();
    event->accept();
}

// --- PaletteBar ---

PaletteBar::PaletteBar(PaletteBarHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("ConBar"));
    setToolTip(QStringLiteral("Tool Palettes, double-click to change orientation"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, systemColour(platform::SystemColor::ButtonFace));
    setPalette(pal);
    twipsPerPixel_ = platform::screen().twipsPerPixelY();
    // The default remembered height is 200 pixels, converted to twips.
    setRememberedHeightTwips(200 * twipsPerPixel_);
    // Blocks and buttons keep a pointer to art_. SkinPaletteHeaders later assigns a new image into
    // the same member, so those pointers stay valid.
    art_ = headerArt();

    for (int i = 0; i < kPaletteCount; ++i) {
        const PaletteDesign& d = kPalettes[static_cast<std::size_t>(i)];
        auto* block = new PaletteBlock(this);
        block->setObjectName(QStringLiteral("CoBlock%1").arg(i));
        // The design height is the expanded height; recordExpandedHeights reads it after this
        // loop.
        block->setGeometry(0, 0, kPaletteWidth, d.height);
        block->setArt(&art_);
        auto* title = new QLabel(QString::fromLatin1(d.title), block);
        title->setObjectName(QStringLiteral("Label1_%1").arg(i));
        title->setTextFormat(Qt::PlainText);
        title->setGeometry(0, 1, 95, 16);
        if (d.tip) title->setToolTip(QString::fromLatin1(d.tip));
        // The filter lets a double-click on a title toggle its palette.
        title->installEventFilter(this);
        auto* button = new PaletteButton(block);
        button->setObjectName(QStringLiteral("PalBtn%1").arg(i));
        button->move(98, 2);
        button->setArt(&art_);
        connect(button, &PaletteButton::pressed, this, [this, i] {
            // A block at least 20 pixels tall is treated as expanded when choosing the pressed and
            // up looks.
            PalBtn[i]->setLook(CoBlock[i]->height() >= 20 ? ButtonLook::ExpandedPressed : ButtonLook::CollapsedPressed);
        });
        connect(button, &PaletteButton::released, this, [this, i] {
            PalBtn[i]->setLook(CoBlock[i]->height() >= 20 ? ButtonLook::ExpandedUp : ButtonLook::CollapsedUp);
        });
        connect(button, &PaletteButton::clicked, this, [this, i] { PalBtn_Click(i); });
        CoBlock[static_cast<std::size_t>(i)] = block;
        Label1[static_cast<std::size_t>(i)] = title;
        PalBtn[static_cast<std::size_t>(i)] = button;
    }

    conDrag = new QFrame(this);
    conDrag->setObjectName(QStringLiteral("conDrag"));
    conDrag->setFrameShape(QFrame::NoFrame);
    conDrag->setCursor(Qt::SizeVerCursor);
    conDrag->installEventFilter(this);
    // These two grip lines sit at y 1 and y 2 of the grip, highlight above shadow.
    const std::array<platform::SystemColor, 2> gripColours{platform::SystemColor::Highlight3D,
                                                           platform::SystemColor::ButtonShadow};
    for (std::size_t k = 0; k < ConLine.size(); ++k) {
        ConLine[k] = new QFrame(conDrag);
        ConLine[k]->setObjectName(QStringLiteral("ConLine%1").arg(k));
        ConLine[k]->setAutoFillBackground(true);
        QPalette linePal = ConLine[k]->palette();
        linePal.setColor(QPalette::Window, systemColour(gripColours[k]));
        ConLine[k]->setPalette(linePal);
        // Mouse events pass through the lines to conDrag, whose filter runs the drag.
        ConLine[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        ConLine[k]->setGeometry(0, 1 + static_cast<int>(k), 1, 1);
    }
    conDrag->hide();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, &PaletteBar::blinkTimerTick);

    // This must run after every block exists and before any block collapses, or a collapsed height
    // would be stored as the expanded one.
    recordExpandedHeights();
    applyPaletteOrder(paletteOrderRows());
}

PaletteBar::~PaletteBar() = default;

void PaletteBar::recordExpandedHeights() {
    for (std::size_t i = 0; i < CoBlock.size(); ++i) expandedHeights_[i] = CoBlock[i]->height();
}

void PaletteBar::applyPaletteOrder(const QStringList& rows) {
    lstPalOrd = rows;
    const std::vector<PaletteMenuItem> items = paletteMenuItems(rows);
    // Palettes missing from items keep -1, meaning they have no menu position. Out-of-range
    // palette numbers are skipped.
    positions_.fill(-1);
    for (std::size_t p = 0; p < items.size() && p < positions_.size(); ++p) {
        const int palette = items[p].palette;
        if (palette < 0 || palette >= kPaletteCount) continue;
        positions_[static_cast<std::size_t>(palette)] = static_cast<int>(p);
    }
}

// Row j of lstPalOrd belongs to palette j, and its first two characters give the position. For
// example, a row beginning "03" at index 5 means palette 5 is at position 3. Returns -1 when no
// row matches.
int PaletteBar::paletteAtPosition(int position) const {
    for (qsizetype j = 0; j < lstPalOrd.size() && j < kPaletteCount; ++j) {
        bool ok = false;
        if (lstPalOrd[j].left(2).toInt(&ok) == position && ok) return static_cast<int>(j);
    }
    return -1;
}

int PaletteBar::positionOfPalette(int palette) const {
    if (palette < 0 || palette >= kPaletteCount) return -1;
    return positions_[static_cast<std::size_t>(palette)];
}

int PaletteBar::expandedHeight(int palette) const {
    if (palette < 0 || palette >= kPaletteCount) return 0;
    const int h = expandedHeights_[static_cast<std::size_t>(palette)];
    // Falls back to the design height while no positive height has been recorded.
    return h > 0 ? h : kPalettes[static_cast<std::size_t>(palette)].height;
}

bool PaletteBar::paletteExpanded(int palette) const {
    if (palette < 0 || palette >= kPaletteCount) return false;
    const int h = expandedHeights_[static_cast<std::size_t>(palette)];
    // Expanded only when the block's current height equals its recorded expanded height.
    return h > 0 && CoBlock[static_cast<std::size_t>(palette)]->height() == h;
}

int PaletteBar::rememberedHeightTwips() const {
    // An unset or too-small value reads as kMinBarHeightTwips.
    return std::clamp(rememberedHeight_.value_or(kMinBarHeightTwips), kMinBarHeightTwips, 10000000);
}

void PaletteBar::setRememberedHeightTwips(int twips) { rememberedHeight_ = std::max(kMinBarHeightTwips, twips); }

void PaletteBar::setBarHeightTwips(int twips) {
    // Twips are converted to pixels, rounded, and kept at least 1. For example, 3000 twips at 15
    // twips per pixel gives 200 pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(double(twips) / twipsPerPixel_)));
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setFixedHeight(pixels);
}

void PaletteBar::setAlignment(int align) {
    // Align 2 docks the bar horizontally and restores the remembered height. Any other value docks
    // it vertically at width 1.
    if (align == 2) {
        orientation_ = BarOrientation::Horizontal;
        host_.dockPaletteBar(2);
        setBarHeightTwips(rememberedHeightTwips());
    } else {
        orientation_ = BarOrientation::Vertical;
        host_.dockPaletteBar(4);
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(1);
    }
}

void PaletteBar::SkinPaletteHeaders() {
    // Tinting always starts from fresh grey art, so repeated calls do not stack tints.
    art_ = tintHeaderArt(headerArt(), systemColour(platform::SystemColor::ActiveTitle));
    const QColor text = systemColour(platform::SystemColor::TitleText);
    for (int i = 0; i < kPaletteCount; ++i) {
        QLabel* title = Label1[static_cast<std::size_t>(i)];
        title->setAutoFillBackground(false);
        title->setAttribute(Qt::WA_TranslucentBackground);
        QPalette pal = title->palette();
        pal.setColor(QPalette::WindowText, text);
        title->setPalette(pal);
        title->setGeometry(0, 1, 95, title->height());
        CoBlock[static_cast<std::size_t>(i)]->setHeaderLook(HeaderLook::Expanded);
        PalBtn[static_cast<std::size_t>(i)]->setLook(ButtonLook::ExpandedUp);
    }
}

void PaletteBar::PalBtn_Click(int Index) {
    if (Index < 0 || Index >= kPaletteCount) return;
    PaletteBlock* block = CoBlock[static_cast<std::size_t>(Index)];
    PaletteButton* button = PalBtn[static_cast<std::size_t>(Index)];
    // Focus and layout happen only when the bar and main window are visible. A hidden bar gets
    // laid out by whoever shows it.
    const bool live = isVisible() && host_.mainWindowVisible();
    // Taking the focus ends an edit in one of the palette's controls.
    if (live) block->setFocus();
    platform::pumpEvents();
    const int position = positionOfPalette(Index);
    // A palette without a menu position is not toggled.
    if (position < 0) return;
    // The host's view check holds the expanded state: a checked item collapses, an unchecked one
    // expands.
    if (host_.viewItemChecked(position)) {
        host_.setViewItemChecked(position, false);
        button->setLook(ButtonLook::CollapsedUp);
        block->setHeaderLook(HeaderLook::Collapsed);
        block->resize(block->width(), kCollapsedPaletteHeight);
    } else {
        host_.setViewItemChecked(position, true);
        button->setLook(ButtonLook::ExpandedUp);
        block->setHeaderLook(HeaderLook::Expanded);
        block->resize(block->width(), expandedHeight(Index));
    }
    if (live) {
        block->update();
        UTL_SizeConBar();
    }
}

void PaletteBar::UTL_SizeConBar() {
    // Moving blocks and fixing the width raise resize events that come back here. This guard,
    // together with the Dragging state, stops re-entry.
    if (layoutState_ != LayoutState::Idle) return;
    if (host_.mainWindowMinimized()) return;
    layoutState_ = LayoutState::LayingOut;

    PaletteLayoutInput in;
    in.orientation = orientation_;
    in.screen = platform::screen().sizePixels();
    in.barHeight = height();
    in.paletteWidth = CoBlock[0]->width();
    // One entry per position, holding the palette index there or -1.
    for (int p = 0; p < kPaletteCount; ++p) in.order.push_back(paletteAtPosition(p));
    for (PaletteBlock* block : CoBlock) in.heights.push_back(block->height());

    if (orientation_ == BarOrientation::Horizontal) {
        // In horizontal mode the grip spans the top 4 pixels, inset by 1 on each side, and is
        // raised above the blocks.
        conDrag->setGeometry(1, 0, std::max(1, width() - 2), 4);
        for (QFrame* line : ConLine) line->setGeometry(0, line->y(), width(), 1);
        conDrag->show();
        conDrag->raise();
    } else {
        conDrag->hide();
    }
    layout_ = layoutPalettes(in);
    for (std::size_t i = 0; i < CoBlock.size(); ++i) {
        const QPoint place = layout_.places[i];
        // A negative x means layoutPalettes gave the block no place, so it stays where it is.
        if (place.x() >= 0) CoBlock[i]->move(place);
    }
    if (layout_.barWidth) setFixedWidth(*layout_.barWidth);
    update();
    layoutState_ = LayoutState::Idle;
}

void PaletteBar::mnuOrientation_Click(int Index) {
    if (Index != 1 && Index != 2) return;
    hide();
    // The Dragging state makes the resizes from setAlignment skip layout. A single layout runs
    // after show.
    layoutState_ = LayoutState::Dragging;
    host_.checkOrientationItem(Index);
    // Menu item 1 chooses align 2 (horizontal) and item 2 chooses align 4 (vertical).
    setAlignment(Index == 1 ? 2 : 4);
    layoutState_ = LayoutState::Idle;
    show();
    UTL_SizeConBar();
}

void PaletteBar::mnuView_Click(int Index) {
    const int palette = paletteAtPosition(Index);
    if (palette < 0) return;
    PalBtn_Click(palette);
    startBlink(palette);
}

void PaletteBar::mnuViewAll_Click(int Index) {
    platform::pumpEvents();
    hide();
    for (int p = 0; p < kPaletteCount; ++p) {
        const int position = positionOfPalette(p);
        if (position < 0) continue;
        // Each check is set and then flipped by PalBtn_Click. Index 0 sets false, then
        // PalBtn_Click expands; any other Index sets true, then PalBtn_Click collapses.
        host_.setViewItemChecked(position, Index != 0);
        PalBtn_Click(p);
    }
    // The bar is narrowed before layout sets the width again.
    if (orientation_ == BarOrientation::Vertical) setFixedWidth(1);
    show();
    UTL_SizeConBar();
}

bool PaletteBar::blinking() const { return Timer2->isActive(); }

void PaletteBar::startBlink(int palette) {
    if (palette < 0 || palette >= kPaletteCount) return;
    // A blink moved to another palette leaves the earlier title in view.
    if (palette != blinkPalette_) Label1[static_cast<std::size_t>(blinkPalette_)]->show();
    blinkPalette_ = palette;
    Timer2->start(100);
}

void PaletteBar::blinkTimerTick() {
    // The step says whether the title shows on this tick and whether the blink is over.
    const BlinkStep step = blinkTick(blinkCount_);
    Label1[static_cast<std::size_t>(blinkPalette_)]->setVisible(step.titleVisible);
    if (step.finished) Timer2->stop();
}

void PaletteBar::conDragMouseDown() {
    host_.restoreMaximizedChild();
    // A press during a layout does not start a drag.
    if (layoutState_ != LayoutState::LayingOut) layoutState_ = LayoutState::Dragging;
}

void PaletteBar::conDragMouseMove(int yPixels) {
    if (layoutState_ != LayoutState::Dragging) return;
    const int current = rememberedHeightTwips();
    // The pointer's y in pixels becomes a twips delta. When no height comes back, nothing changes.
    const auto next = draggedBarHeight(current, yPixels * twipsPerPixel_, host_.clientAreaHeightTwips());
    if (!next) return;
    setRememberedHeightTwips(*next);
    // Remembering and applying together makes the next move start from the new height.
    setBarHeightTwips(*next);
    platform::pumpEvents();
}

void PaletteBar::conDragMouseUp() {
    layoutState_ = LayoutState::Idle;
    // Layout runs once at the end of a drag, because resizes during the drag skip it.
    UTL_SizeConBar();
}

void PaletteBar::paintEvent(QPaintEvent* event) {
    // The base call paints the auto-filled background, then the separator lines from the last
    // layout are drawn on top.
    QWidget::paintEvent(event);
    QPainter p(this);
    const QColor shadow = systemColour(platform::SystemColor::ButtonShadow);
    const QColor highlight = systemColour(platform::SystemColor::Highlight3D);
    for (const BarLine& line : layout_.lines) {
        p.setPen(line.highlight ? highlight : shadow);
        p.drawLine(line.from, line.to);
    }
}

void PaletteBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UTL_SizeConBar();
}

void PaletteBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the bar's own background: a palette covers the bar where it lies.
    if (childAt(event->position().toPoint())) return;
    // Switches to the other orientation: horizontal goes to menu item 2, vertical to item 1.
    mnuOrientation_Click(orientation_ == BarOrientation::Horizontal ? 2 : 1);
}

bool PaletteBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == conDrag) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            conDragMouseDown();
            return true;
        case QEvent::MouseMove:
            // The y position is floored to whole pixels relative to the grip.
            conDragMouseMove(static_cast<int>(std::floor(static_cast<QMouseEvent*>(event)->position().y())));
            return true;
        case QEvent::MouseButtonRelease:
            conDragMouseUp();
            return true;
        case QEvent::MouseButtonDblClick:
            // Swallowed so a double-click on the grip does not reach the bar and change its
            // orientation.
            return true;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    // A double-click on a title toggles that palette, like its collapse button.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < kPaletteCount; ++i) {
            if (watched != Label1[static_cast<std::size_t>(i)]) continue;
            PalBtn_Click(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tintforge

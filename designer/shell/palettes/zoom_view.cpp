/*
 * Drives the zoom view from mouse moves through a one-shot timer. follow stores the point and arms
 * the timer. Timer1_Timer fetches the source again only after a refresh request, then draws the
 * magnified square. A factor change writes its caption into picZoom and requests that refresh.
 */
#include "zoom_view.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/palettes/zoom_geometry.h"

namespace tintforge {

namespace {
// Row 11 of the order table, Zoom/ Preview.
constexpr int kZoomPalette = 11;
}

ZoomView::ZoomView(PaletteBar& bar, const ZoomPaletteControls& controls, QTimer* timer, SourceFetch fetch)
    : QObject(&bar), bar_(bar), c_(controls), timer_(timer), fetch_(std::move(fetch)) {
    c_.imgZoom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c_.picZoom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ZoomView::Timer1_Timer);
    connect(c_.HScroll1, &QScrollBar::valueChanged, this, &ZoomView::HScroll1_Change);
}

void ZoomView::follow(int pane, float x, float y) {
    point_ = QPointF(x, y);
    pane_ = pane;
    // Restarting the timer on each move leaves one redraw for a burst of moves.
    timer_->start(1);
}

void ZoomView::Timer1_Timer() {
    // Collapsed, or paused while a button is held on the canvas: nothing is drawn.
    if (c_.picZoom->parentWidget()->height() < bar_.expandedHeight(kZoomPalette)) {
        timer_->stop();
        return;
    }
    if (refresh_) {
        // Factor, side and view size are read only on refresh. Between refreshes, each tick just
        // moves the origin.
        factor_ = c_.HScroll1->value();
        side_ = zoomSourceSide(c_.picZoom->width(), factor_);
        view_ = c_.picZoom->size();
        // A source that cannot be fetched leaves the last one in place.
        if (std::optional<QImage> fresh = fetch_ ? fetch_(pane_) : std::nullopt; fresh && !fresh->isNull())
            source_ = *fresh;
        c_.picZoom->clear();
        // This removes the factor caption drawn by HScroll1_Change and shows the magnified picture
        // again.
        c_.imgZoom->show();
        refresh_ = false;
    }
    origin_ = zoomSourceOrigin(point_, view_, factor_);
    shown_ = zoomPicture(source_, origin_, side_, view_, c_.picZoom->palette().color(QPalette::Window));
    c_.imgZoom->setPixmap(QPixmap::fromImage(shown_));
    timer_->stop();
}

void ZoomView::pause(bool paused) {
    QWidget* palette = bar_.CoBlock[kZoomPalette];
    const int expanded = bar_.expandedHeight(kZoomPalette);
    // Only a palette at exactly its expanded height is shortened, and only one taller than
    // collapsed is restored.
    if (paused && palette->height() == expanded) palette->resize(palette->width(), expanded - 1);
    if (!paused && palette->height() > kCollapsedPaletteHeight) palette->resize(palette->width(), expanded);
}

void ZoomView::clear() {
    timer_->stop();
    source_ = QImage();
    shown_ = QImage();
    c_.imgZoom->clear();
    // The stopped timer leaves the view empty until the next follow.
    refresh_ = true;
}

void ZoomView::HScroll1_Change() {
    refresh_ = true;
    // Hiding imgZoom lets picZoom's caption show until the next redraw.
    c_.imgZoom->hide();
    QImage text(c_.picZoom->size(), QImage::Format_RGB32);
    text.fill(c_.picZoom->palette().color(QPalette::Window));
    QPainter p(&text);
    p.setFont(c_.picZoom->font());
    p.setPen(c_.picZoom->palette().color(QPalette::WindowText));
    const QFontMetrics fm(p.font());
    const QString title = QStringLiteral("Zoom Factor");
    // A value of 4 reads "400 %".
    const QString percent = QString::number(c_.HScroll1->value()) + QStringLiteral("00 %");
    const int middle = text.height() / 2;
    const int lineHeight = fm.height();
    // The title sits just above the middle line, and the percentage just below it.
    p.drawText(QRect(0, middle - lineHeight, text.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, title);
    p.drawText(QRect(0, middle, text.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, percent);
    p.end();
    c_.picZoom->setPixmap(QPixmap::fromImage(text));
}

}  // namespace tintforge

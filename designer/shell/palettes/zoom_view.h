#pragma once
// The Zoom/ Preview palette's view: the square of the active document around the mouse,
// magnified. A mouse move over the canvas arms the one-shot timer; its tick redraws once. The
// source picture is fetched again only after a refresh request.
#include <QImage>
#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

#include "designer/shell/palettes/palette_controls.h"

class QTimer;

namespace tintforge {

class ZoomView : public QObject {
    Q_OBJECT
public:
    // The picture of layer `pane` of the active document, or none when there is no document.
    using SourceFetch = std::function<std::optional<QImage>(int pane)>;

    // `timer` is the main window's Timer1; the view stops and arms it.
    ZoomView(PaletteBar& bar, const ZoomPaletteControls& controls, QTimer* timer, SourceFetch fetch);

    // The mouse moved over the active document at (x, y) of layer `pane`.
    void follow(int pane, float x, float y);
    // picZoom's Tag "C": the next redraw fetches the source again.
    void requestRefresh() { refresh_ = true; }
    bool refreshRequested() const { return refresh_; }

    // One redraw (Timer1's tick).
    void Timer1_Timer();
    // Paused, an expanded palette stands one pixel below its expanded height and the view draws
    // nothing; resumed, it takes its height back unless it is collapsed.
    void pause(bool paused);
    // Nothing to show: the view empties, and the next redraw fetches its source again.
    void clear();
    // The zoom factor changed: "Zoom Factor" and the percentage stand in the view.
    void HScroll1_Change();

    int sourceSide() const { return side_; }
    QPointF sourceOrigin() const { return origin_; }
    const QImage& shown() const { return shown_; }  // what imgZoom shows

private:
    PaletteBar& bar_;
    ZoomPaletteControls c_;
    QTimer* timer_;
    SourceFetch fetch_;
    bool refresh_ = true;
    QPointF point_;  // PreviewX, PreviewY
    int pane_ = 1;   // ZoomSourcePane
    int factor_ = 4;
    int side_ = 23;
    QSize view_{91, 91};
    QPointF origin_;
    QImage source_;  // picTemp
    QImage shown_;
};

}  // namespace tintforge

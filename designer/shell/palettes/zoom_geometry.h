#pragma once
// The zoom view's arithmetic and its picture: the square of the source around the point of
// interest, stretched over the view.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

namespace tintforge {

// The side of the source square: the view's width over the factor, to the nearest (halves to even).
int zoomSourceSide(int viewWidth, int factor);

// The source square's top-left corner for a point of interest in the middle of the view.
QPointF zoomSourceOrigin(QPointF point, QSize view, int factor);

// The square of `source` at `origin`, `side` pixels on both sides, stretched over a picture of
// `view` size without smoothing; what lies beyond the source's edges shows `background`.
QImage zoomPicture(const QImage& source, QPointF origin, int side, QSize view, QColor background);

}  // namespace tintforge

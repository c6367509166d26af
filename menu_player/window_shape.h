#pragma once
// The menu window's shape, its place on the screen, its scrolling caption and its dragging.
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <QString>
#include <optional>

namespace brisvan {

// The picture's rectangle less every pixel of exactly the transparent colour. With no
// transparent colour nothing is cut. Only pixels inside the picture are read.
QRegion MakeRegion(const QImage& picture, std::optional<QRgb> clearColor);

// Top-left corner, in pixels, of a menu of menuSize at screen position pos (0 to 10) on a
// screen of screenSize, computed in twips as the positions are defined, then pulled back onto the
// screen. None for a position outside 0 to 10: the window stays where it is.
std::optional<QPoint> menuPlacement(int pos, QSize menuSize, QSize screenSize, int twipsPerPixel);

// The caption scrolled one character to the left per tick, with five spaces between its end and
// its start. The loop text is made from the first caption it is given and kept.
class CaptionScroller {
public:
    QString tick(const QString& caption);

private:
    QString loop_;
    qsizetype position_ = 0;
};

// Moving a window by dragging its background: the point grabbed stays under the pointer.
class DragTracker {
public:
    // A mouse button down in window coordinates; in the window's first column it does not drag.
    void press(QPoint pos);
    void release() { grab_.reset(); }
    bool dragging() const { return grab_.has_value(); }
    // The pointer moved to a point of the screen: where the window's top-left corner goes, or
    // none. The screen's point, not the window's: once the window has followed, an equal step
    // falls on the same point of the window again.
    std::optional<QPoint> move(QPoint screenPos);

private:
    std::optional<QPoint> grab_;
    std::optional<QPoint> lastScreenPos_;
};

}  // namespace brisvan

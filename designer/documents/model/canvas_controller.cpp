/*
 * CanvasController turns mouse gestures on the canvas into edits of a TemplateDocument and its
 * layer pictures, reaching the window only through CanvasHost. press picks a target (a handle, an
 * object or the empty canvas) and remembers the tool, move and release dispatch on that target,
 * and click follows release to finish it. endGesture and cancel cut a gesture short and set
 * voided_, so later move and release events do nothing until the next press. The selection,
 * markers, band, previews, snapshot ticket and the numeric states UndoState, BandState and CapDrag
 * are shared across these steps, and overlay reads them so the widget can paint.
 */
#include "designer/documents/model/canvas_controller.h"

#include <algorithm>
#include <Qt>
#include <cmath>

#include "designer/documents/model/shape_geometry.h"
#include "designer/raster/drawing.h"
#include "platform/numeric.h"

namespace documents {
namespace {

// Whole pixels, halves to even; never beyond 16 bits.
int whole(double v) { return platform::roundClamped<int>(v, -32768, 32767); }
// The pixel under a position.
int pixelOf(double v) { return platform::floorTo<int16_t>(v).value_or(0); }

// Up to seven significant digits: 12.5 prints as "12.5" and 1234567.8 as "1234568".
QString number(double v) { return QString::number(v, 'g', 7); }

// The shape of a box preview: a modifier key makes a rectangle a square, an oval a circle, a
// rounded rectangle a rounded square.
int boxShapeOf(int newShape, int shift, int previous) {
    // Square, circle and rounded square are taken to be the value one above each base shape. Any
    // modifier bit counts, Ctrl or Alt as well as Shift, and every other shape keeps the previous
    // choice.
    switch (newShape) {
    case raster::BoxRectangle:
    case raster::BoxOval:
    case raster::BoxRoundedRectangle: return newShape + (shift != 0 ? 1 : 0);
    default: return previous;
    }
}

// Flips a negative width or height: left 10 with width -4 becomes left 6 with width 4, so contains
// works on boxes dragged up or left.
QRect normalized(const QRect& r) { return QRect(QPoint(std::min(r.left(), r.left() + r.width()), std::min(r.top(), r.top() + r.height())), QSize(std::abs(r.width()), std::abs(r.height()))); }

}  // namespace

// Maps Qt's modifier flags to the controller's own bits and drops the rest. Shift with Ctrl gives
// both bits, so objectPress's test for kCtrlKey alone does not match it.
int canvasShiftBits(int qtModifiers) {
    return (qtModifiers & Qt::ShiftModifier ? kShiftKey : 0) | (qtModifiers & Qt::ControlModifier ? kCtrlKey : 0) |
           (qtModifiers & Qt::AltModifier ? kAltKey : 0);
}

CanvasController::CanvasController(TemplateDocument& model, CanvasHost& host) : model_(model), host_(host) {}

// Floors to a multiple of step, with a step below 1 taken as 1. For v = 17.6 and step 8,
// floor(2.2) = 2 gives 16; for v = -3 the floor is -1 and the result is -8.
int CanvasController::snapDown(double v, int step) {
    if (step < 1) step = 1;
    const double q = std::floor(v / step) * step;
    return whole(q);
}

// The host's grid spacing is used only when SnapGrid is 1, and a spacing below 1 still gives 1.
int CanvasController::moveStep() const {
    return model_.SnapGrid == 1 ? std::max(1, host_.gridSpacing()) : 1;
}

// Objects live only on the template layer of a type 0 template; every other case is treated as a
// bitmap layer.
bool CanvasController::onObjectLayer() const { return host_.shownLayer() == kTemplateLayer && model_.TemplateType == 0; }
bool CanvasController::onBitmapLayer() const { return !onObjectLayer(); }

// Eight 5x5 handles, clockwise from the top left: 0 top left, 1 top middle, 2 top right, 3 right
// middle, 4 bottom right, 5 bottom middle, 6 bottom left, 7 left middle. For box (10, 20, 30, 40):
// left 8, right 38, middle whole(23) = 23, top 18, bottom 57, centre 38. The bottom row sits one
// pixel higher than the right column is offset.
std::array<QRect, 8> CanvasController::handleRects(const QRect& box) {
    constexpr int d = 2;
    const int x1 = box.left(), x2 = box.left() + box.width();
    const int y1 = box.top(), y2 = box.top() + box.height();
    const int left = x1 - d, right = x2 - d, middle = whole(x1 + (x2 - x1) / 2.0 - d);
    const int top = y1 - d, bottom = y2 - d - 1, centre = whole(y1 + (y2 - y1) / 2.0 - d);
    const QSize s(5, 5);
    return {QRect(QPoint(left, top), s),     QRect(QPoint(middle, top), s),   QRect(QPoint(right, top), s),
            QRect(QPoint(right, centre), s), QRect(QPoint(right, bottom), s), QRect(QPoint(middle, bottom), s),
            QRect(QPoint(left, bottom), s),  QRect(QPoint(left, centre), s)};
}

// Returns -1 when the handles are hidden or the current object is not live; the pointer is first
// floored to its pixel.
int CanvasController::hitHandle(QPointF at) const {
    if (!handlesShown_ || !model_.isLive(model_.ObjIndex)) return -1;
    const auto rects = handleRects(objectBounds(model_.object(model_.ObjIndex).imgObject));
    const QPoint p(pixelOf(at.x()), pixelOf(at.y()));
    // The later handles lie above the earlier ones.
    for (int h = 7; h >= 0; --h)
        if (rects[static_cast<size_t>(h)].contains(p)) return h;
    return -1;
}

int CanvasController::hitObject(QPointF at) const {
    const QPoint p(pixelOf(at.x()), pixelOf(at.y()));
    // Scans from the highest index down, so where objects overlap the one with the larger index
    // wins; 0 means none was hit.
    for (int k = model_.ObjCnt(); k >= 1; --k)
        if (model_.isLive(k) && normalized(objectBounds(model_.object(k).imgObject)).contains(p)) return k;
    return 0;
}

// On a bitmap layer the pointer tool shows nothing and every other tool draws. On the object layer
// handles count for the pointer and new-object tools, the new-object tool otherwise draws, and
// other tools report an object under the pointer.
CanvasSpot CanvasController::spotAt(QPointF at) const {
    const int tool = host_.drawTool();
    if (!onObjectLayer()) return tool == ToolPointer ? CanvasSpot::Nothing : CanvasSpot::Drawing;
    if (tool == ToolPointer || tool == ToolNewObject) {
        const int h = hitHandle(at);
        if (h >= 0) return static_cast<CanvasSpot>(static_cast<int>(CanvasSpot::Handle0) + h);
    }
    if (tool == ToolNewObject) return CanvasSpot::Drawing;
    return hitObject(at) > 0 ? CanvasSpot::Object : CanvasSpot::Nothing;
}

// ---- dispatch --------------------------------------------------------------------------------

void CanvasController::press(int button, int shift, QPointF at) {
    // Each press starts a gesture of its own, whatever became of the one before it.
    voided_ = false;
    // Per-gesture flags are reset here so a cancelled or cut-short gesture leaves nothing behind.
    newObjectGesture_ = false;
    snapshotTicket_ = 0;
    gestureTool_ = host_.drawTool();
    pressButton_ = button;
    lastPoint_ = at;
    // The zoom view pauses for the length of the gesture; gestureOver resumes it.
    host_.pauseZoomView(true);
    const int tool = gestureTool_;
    // Handles come before objects, and an object is grabbed only by the pointer tool; the
    // new-object tool over an object falls through to canvasPress.
    if (onObjectLayer() && (tool == ToolPointer || tool == ToolNewObject)) {
        if (const int h = hitHandle(at); h >= 0) {
            target_ = Target::Handle;
            targetIndex_ = h;
            handlePress(h);
            return;
        }
        if (const int k = hitObject(at); k > 0 && tool == ToolPointer) {
            target_ = Target::Object;
            targetIndex_ = k;
            objectPress(k, button, shift, at);
            if (target_ == Target::None) gestureOver();  // a Ctrl+click that deselected
            return;
        }
    }
    // Everything else is a canvas gesture, including the pointer on a bitmap layer, where
    // canvasPress returns at once.
    target_ = Target::Canvas;
    canvasPress(button, shift, at);
}

void CanvasController::move(int button, int shift, QPointF at) {
    (void)button;
    (void)shift;
    // A voided gesture stops its moves here. Once click has cleared target_, moves pass through to
    // the hover read-out again.
    if (voided_ && target_ != Target::None) return;
    // endGesture releases at this last position.
    if (target_ != Target::None) lastPoint_ = at;
    switch (target_) {
    case Target::Handle: handleMove(at); return;
    case Target::Object: objectMove(at); return;
    case Target::Canvas: canvasMove(at); return;
    case Target::None: break;
    }
    // Hovering: the read-out of what lies under the pointer.
    if (onObjectLayer() && host_.drawTool() == ToolPointer && BandState <= 90)
        if (const int k = hitObject(at); k > 0) {
            const ImgObject& img = model_.object(k).imgObject;
            host_.setCoordText(QStringLiteral("Shape %1: X: %2, Y: %3, W: %4, H: %5, \"%6\"")
                                   .arg(k)
                                   .arg(number(img.left), number(img.top), number(img.width), number(img.height),
                                        model_.object(k).lblText.caption));
            return;
        }
    // Otherwise the plain position or the pixel colour under the pointer.
    coordReadOut(at);
}

void CanvasController::release(int button, int shift, QPointF at) {
    (void)shift;
    // The release of a voided gesture does nothing; the click after it clears the void.
    if (voided_) return;
    switch (target_) {
    case Target::Handle: handleRelease(); break;
    case Target::Object: objectRelease(at); break;
    case Target::Canvas: canvasRelease(button, at); break;
    case Target::None:
        // The second release of a double click: no press went before it.
        if (host_.drawTool() == ToolPointer && onObjectLayer() && button == kLeftButton && BandState == 91) {
            BandState = 0;
            ShowSels(false);
        }
        // DownX of -1 means no paint stroke is running.
        DownX = -1;
        DownY = 0;
        return;
    }
    // All three targets end here, so the zoom view resumes after every release that is not voided.
    gestureOver();
}

// Runs after release. A handle click commits the resize; a canvas click with nothing selected
// clears all selection state; an object click only ends the gesture.
void CanvasController::click() {
    if (voided_) {
        voided_ = false;
        target_ = Target::None;
        return;
    }
    const Target t = target_;
    target_ = Target::None;
    if (t == Target::Handle) {
        handleClick();
    } else if (t == Target::Canvas) {
        if (selList.empty()) SelectNone();
    }
}

// Finishes a running gesture as if its button came up at the last position, then voids it so the
// real release, if the widget still sees one, is ignored. Returns true so the widget repaints.
bool CanvasController::endGesture() {
    if (!gestureRunning()) return false;
    release(pressButton_, 0, lastPoint_);
    click();
    voided_ = true;
    return true;
}

void CanvasController::gestureOver() { host_.pauseZoomView(false); }

// Rolls a running gesture back by kind. A band restores the selection kept at its press; a new
// object is removed and its snapshot dropped; a paint stroke puts back the picture saved at press.
bool CanvasController::cancel() {
    if (!gestureRunning()) return false;
    switch (target_) {
    case Target::Canvas:
        if (band_) {
            band_.reset();
            selList = bandKept_;
            BandState = 0;
            ShowSels(false);
        } else if (newObjectGesture_ && host_.creatingShape() && CapDrag >= 0 && model_.ObjCnt() >= 1) {
            // The new object goes again, with the snapshot taken for it.
            model_.objects.pop_back();
            model_.ObjIndex = 0;
            host_.dropObjectSnapshot(snapshotTicket_);
            host_.setCreatingShape(false);
            CapDrag = -1;
            UndoState = 0;
            ShowSelBox(false);
        } else if (DownX >= 0) {
            // paintBefore_ is filled only by a paint tool's press, so other canvas gestures
            // restore nothing here.
            if (!paintBefore_.isNull()) {
                host_.layerPicture(host_.shownLayer()) = paintBefore_;
                host_.layerPainted(host_.shownLayer());
            }
            DownX = -1;
            DownY = 0;
        }
        linePreview_.reset();
        boxPreview_.reset();
        break;
    case Target::Object:
    case Target::Handle: {
        // Every object the drag touched goes back to where it was.
        for (size_t i = 0; i < pressSelection_.size() && i < pressRects_.size(); ++i) {
            const int k = pressSelection_[i];
            // Indices that no longer name an object are skipped.
            if (k < 1 || k > model_.ObjCnt()) continue;
            const QRect r = pressRects_[i];
            // placeObject takes left, right, top and bottom, in that order.
            model_.placeObject(k, r.left(), r.left() + r.width(), r.top(), r.top() + r.height());
        }
        host_.dropObjectSnapshot(snapshotTicket_);
        snapshotTicket_ = 0;
        loadEditRect(model_.ObjIndex);
        UndoState = 0;
        BandState = 0;
        CapDrag = -1;
        if (model_.ObjIndex > 0) ShowSelBox(true);
        ShowSels(false);
        break;
    }
    case Target::None: break;
    }
    // The rest of this gesture's events now do nothing until click clears the void.
    voided_ = true;
    gestureOver();
    host_.canvasChanged();
    return true;
}

// ---- the empty canvas and bitmap layers -----------------------------------------------------------

void CanvasController::coordReadOut(QPointF at) {
    // The template layer shows the position; a bitmap layer shows the colour of the pixel under
    // the pointer.
    const int layer = host_.shownLayer();
    if (layer == kTemplateLayer) {
        host_.setCoordText(QStringLiteral(" X: ") + number(at.x()) + QStringLiteral(" Y: ") + number(at.y()));
        return;
    }
    const QImage& picture = host_.shownPicture(layer);
    const QPoint p(pixelOf(at.x()), pixelOf(at.y()));
    // Outside the picture the read-out is white: R 255, G 255, B 255.
    const QRgb c = picture.rect().contains(p) ? picture.pixel(p) : 0xFFFFFFFFu;
    host_.setCoordText(QStringLiteral(" R: %1, G: %2, B: %3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)));
}

void CanvasController::canvasPress(int button, int shift, QPointF at) {
    // The grid step is fixed for the gesture; canvasMove reads it afresh on each move.
    GridRes = moveStep();
    const int layer = host_.shownLayer();
    switch (gestureTool_) {
    case ToolPointer:
        if (!onObjectLayer()) return;
        if (button == kLeftButton) {
            // Without a modifier the band starts from an empty selection; with one it adds to the
            // selection already there.
            if (shift == 0) {
                selList.clear();
                model_.ObjIndex = 0;
            }
            // bandKept_ is what cancel restores. BandState 100 + n records the n objects selected
            // before the band: two kept gives 102.
            bandKept_ = selList;
            BandState = 100 + static_cast<int>(selList.size());
            ShowSelBox(false);
            ShowSels(true);
            // The band's anchor corner, rounded to a whole pixel.
            DragX = whole(at.x());
            DragY = whole(at.y());
            band_ = QRect(DragX, DragY, 1, 1);
            lastBandPoint_ = QPoint(-1, -1);
        } else {
            // Any other button clears the selection.
            selList.clear();
            model_.ObjIndex = 0;
        }
        host_.canvasChanged();
        return;
    case ToolSamplePixel: {
        const int swatch = host_.currentSwatch();
        // On a bitmap layer the swatches below 6 are not sampled; only a type 1 template calls
        // keyColoursFromTemplateOnly instead.
        if (swatch < 6 && layer != kTemplateLayer) {
            if (model_.TemplateType == 1) host_.keyColoursFromTemplateOnly();
            return;
        }
        const QImage& picture = host_.shownPicture(layer);
        const QPoint p(pixelOf(at.x()), pixelOf(at.y()));
        // The sampled colour is forced fully opaque.
        if (picture.rect().contains(p)) host_.sampleIntoSwatch(swatch, picture.pixel(p) | 0xFF000000u);
        return;
    }
    case ToolNewObject: {
        if (!onObjectLayer()) return;
        host_.setCreatingShape(true);
        if (layer == kTemplateLayer) host_.markChanged();
        // The new-object gesture is no paint stroke, so its release commits nothing.
        DownX = -1;
        const int k = model_.NewObject();
        TemplateObject& o = model_.object(k);
        // The box tool's settings for new shapes.
        o.shpFill.shape = o.shpBorder.shape = host_.newShapeKind();
        o.shpFill.backStyle = host_.newFillStyle();
        o.shpFill.borderStyle = host_.newFillStyle();
        o.shpBorder.borderStyle = host_.newBorderStyle();
        // Taken while the new object is not yet shown: undo takes the template back to before.
        snapshotTicket_ = host_.recordObjectSnapshot(1);
        newObjectGesture_ = true;
        // The anchor snaps to the grid and the edit box starts 1 pixel wide: with step 8, a press
        // at (13.4, 30) gives DragX 8, DragY 24, FTX 8 to 9 and FTY 24 to 25.
        DragX = snapDown(at.x(), GridRes);
        DragY = snapDown(at.y(), GridRes);
        model_.FTX1 = DragX;
        model_.FTX2 = DragX + 1;
        model_.FTY1 = DragY;
        model_.FTY2 = DragY + 1;
        TextSize();
        // The handle gesture of the new object.
        UndoState = 10;
        CapDrag = k;
        host_.canvasChanged();
        return;
    }
    case ToolLine:
    case ToolPixel:
    case ToolPaintBox: {
        if (!onBitmapLayer()) return;
        // The layer as it was before the stroke, kept for cancel; recordImageUndo pushes it as an
        // undo step.
        paintBefore_ = host_.layerPicture(layer);
        host_.recordImageUndo(layer);
        host_.setCreatingShape(false);
        if (layer == kTemplateLayer) host_.markChanged();
        // The snapped start point; DownX at 0 or above marks a running stroke.
        DownX = snapDown(at.x(), GridRes);
        DownY = snapDown(at.y(), GridRes);
        // The box shape is chosen at press, so a modifier pressed later does not change it.
        boxShape_ = boxShapeOf(host_.newShapeKind(), shift, boxShape_);
        // Freehand strokes join each new pixel to this one.
        lastPixel_ = QPoint(pixelOf(at.x()), pixelOf(at.y()));
        linePreview_.reset();
        boxPreview_.reset();
        return;
    }
    default: return;
    }
}

void CanvasController::canvasMove(QPointF at) {
    const int g = moveStep();
    coordReadOut(at);
    const int layer = host_.shownLayer();
    switch (gestureTool_) {
    case ToolPointer: {
        // Only while a band is open.
        if (BandState < 100 || !band_) return;
        const QPoint p(whole(at.x()), whole(at.y()));
        // A pointer still on the same whole pixel changes nothing.
        if (p == lastBandPoint_) return;
        lastBandPoint_ = p;
        const int left = std::min(DragX, p.x()), right = std::max(DragX, p.x());
        const int top = std::min(DragY, p.y()), bottom = std::max(DragY, p.y());
        band_ = QRect(left, top, right - left, bottom - top);
        // Trims the selection back to the objects kept at press, so an object the band has since
        // left drops out again. BandState 102 keeps the first two.
        selList.resize(std::min(selList.size(), static_cast<size_t>(std::max(0, BandState - 100))));
        for (int k = 1; k <= model_.ObjCnt(); ++k) {
            if (!model_.isLive(k)) continue;
            const ImgObject& img = model_.object(k).imgObject;
            const int l = whole(img.left), t = whole(img.top);
            const int r = whole(l + img.width), b = whole(t + img.height);
            // Strict bounds: a corner on the band's edge does not count, so an object is taken
            // only when wholly inside.
            auto inside = [&](int x, int y) { return left < x && x < right && top < y && y < bottom; };
            // An object selected before the band is not added twice.
            if (inside(l, t) && inside(r, t) && inside(l, b) && inside(r, b) &&
                std::find(selList.begin(), selList.end(), k) == selList.end())
                selList.push_back(k);
        }
        ShowSels(false);
        host_.canvasChanged();
        return;
    }
    case ToolNewObject: {
        // Only while the new object is being drawn.
        if (!host_.creatingShape() || CapDrag < 0) return;
        const int x = whole(at.x()), y = whole(at.y());
        model_.FTX1 = std::min(DragX, x);
        model_.FTX2 = std::max(DragX, x);
        model_.FTY1 = std::min(DragY, y);
        model_.FTY2 = std::max(DragY, y);
        // Only an edge dragged right of or below the press point snaps.
        if (at.x() > model_.FTX1) model_.FTX2 = snapDown(at.x(), g);
        if (at.y() > model_.FTY1) model_.FTY2 = snapDown(at.y(), g);
        TextSize();
        host_.canvasChanged();
        return;
    }
    case ToolLine:
        if (DownX < 0) return;
        // Both ends snap to the grid on every move; the line is drawn onto the layer only at
        // release.
        linePreview_ = std::array<QPoint, 2>{QPoint(snapDown(DownX, g), snapDown(DownY, g)),
                                             QPoint(snapDown(at.x(), g), snapDown(at.y(), g))};
        host_.canvasChanged();
        return;
    case ToolPixel: {
        if (DownX < 0) return;
        // Freehand: each move joins the pixel before it, so a fast stroke has no gaps.
        const QPoint p(pixelOf(at.x()), pixelOf(at.y()));
        // Paints straight onto the layer in the current swatch colour, so cancel depends on
        // paintBefore_.
        raster::drawLine(host_.layerPicture(layer), lastPixel_, p, host_.swatchColour(host_.currentSwatch()));
        lastPixel_ = p;
        host_.layerPainted(layer);
        return;
    }
    case ToolPaintBox: {
        if (DownX < 0) return;
        // The preview is normalized: a press at x 20 and a pointer at 5 with step 8 give x1 16, x2
        // 0, so left 0 and width 16.
        const int x1 = snapDown(DownX, g), x2 = snapDown(at.x(), g);
        const int y1 = snapDown(DownY, g), y2 = snapDown(at.y(), g);
        boxPreview_ = QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
        host_.canvasChanged();
        return;
    }
    default: return;
    }
}

void CanvasController::canvasRelease(int button, QPointF at) {
    switch (gestureTool_) {
    case ToolPointer:
        band_.reset();
        if (button == kLeftButton) {
            // An open band closes to 91; a second release at 91 returns to 0.
            if (BandState > 99) {
                BandState = 91;
                ShowSels(false);
            } else if (BandState == 91) {
                BandState = 0;
                ShowSels(false);
            }
        }
        break;
    case ToolNewObject:
        // A new object's gesture ends with the pointer, whatever cleared the shape in between.
        if (!newObjectGesture_) break;
        newObjectGesture_ = false;
        CapDrag = -1;
        // Drawing a new object hands the tool back to the pointer.
        host_.setDrawTool(ToolPointer);
        // The new object stays current with its handles.
        ShowSelBox(model_.ObjIndex > 0);
        host_.toolsChanged();
        break;
    case ToolLine:
    case ToolPixel:
    case ToolPaintBox:
        // A stroke is committed only if its press started one.
        if (DownX >= 0) paintCommit(at);
        break;
    default: break;
    }
    // Every canvas gesture ends with the stroke state cleared and the saved picture released.
    DownX = -1;
    DownY = 0;
    linePreview_.reset();
    boxPreview_.reset();
    paintBefore_ = QImage();
    host_.canvasChanged();
}

// Draws the finished stroke onto the shown layer. The line and box tools draw their last preview,
// so a press with no move draws nothing; the pixel tool draws its last segment up to the release
// point.
void CanvasController::paintCommit(QPointF at) {
    const int layer = host_.shownLayer();
    const QRgb colour = host_.swatchColour(host_.currentSwatch());
    QImage& picture = host_.layerPicture(layer);
    switch (gestureTool_) {
    case ToolLine:
        if (linePreview_) raster::drawLine(picture, (*linePreview_)[0], (*linePreview_)[1], colour);
        break;
    case ToolPixel: raster::drawLine(picture, lastPixel_, QPoint(pixelOf(at.x()), pixelOf(at.y())), colour); break;
    case ToolPaintBox:
        if (boxPreview_)
            raster::drawShape(picture, boxShape_, *boxPreview_, host_.newFillStyle() == 1 ? &colour : nullptr, colour,
                              host_.newBorderStyle());
        break;
    // Other tools return without reporting the layer as painted.
    default: return;
    }
    host_.layerPainted(layer);
}

// ---- objects --------------------------------------------------------------------------------------

void CanvasController::loadEditRect(int k) {
    // Copies an object's bounds, rounded, into the edit box; a bad index changes nothing. Left
    // 10.4 with width 20.6 gives FTX1 10 and FTX2 whole(30.6) = 31.
    if (k < 1 || k > model_.ObjCnt()) return;
    const ImgObject& img = model_.object(k).imgObject;
    model_.FTX1 = whole(img.left);
    model_.FTX2 = whole(model_.FTX1 + img.width);
    model_.FTY1 = whole(img.top);
    model_.FTY2 = whole(model_.FTY1 + img.height);
}

bool CanvasController::TextSize() {
    // The read-out is written only when the model's TextSize succeeds, and that result is
    // returned.
    if (!model_.TextSize()) return false;
    host_.setCoordText(QStringLiteral("Shape: X: %1, Y: %2, W: %3, H: %4")
                           .arg(model_.FTX1)
                           .arg(model_.FTY1)
                           .arg(model_.FTX2 - model_.FTX1)
                           .arg(model_.FTY2 - model_.FTY1));
    return true;
}

// One box per pressed object, in pressSelection_ order, with an empty box for an index now gone,
// so comparing with pressRects_ tells whether anything moved.
std::vector<QRect> CanvasController::dragRects() const {
    std::vector<QRect> out;
    for (int k : pressSelection_)
        out.push_back(k >= 1 && k <= model_.ObjCnt() ? objectBounds(model_.object(k).imgObject) : QRect());
    return out;
}

void CanvasController::objectPress(int k, int button, int shift, QPointF at) {
    model_.ObjIndex = k;
    GridRes = moveStep();
    ShowSelBox(false);
    HideSels();
    const auto found = std::find(selList.begin(), selList.end(), k);
    // Only Ctrl alone deselects; Ctrl with Shift does not match kCtrlKey.
    if (found != selList.end() && shift == kCtrlKey) {
        // Ctrl+click deselects.
        selList.erase(found);
        model_.ObjIndex = 0;
        BandState = 0;
        target_ = Target::None;
        host_.canvasChanged();
        return;
    }
    // An unselected object replaces the selection on a plain click and joins it with a modifier.
    if (found == selList.end()) {
        if (shift == 0) selList.clear();
        selList.push_back(k);
    }
    loadEditRect(k);
    // 99 stays for other buttons; a left press sets 1, so the first real move takes the snapshot.
    UndoState = 99;
    host_.objectPressed();
    snapshotTicket_ = 0;
    // Every selected object is remembered with its bounds, so cancel can put each one back.
    pressSelection_ = selList;
    if (std::find(pressSelection_.begin(), pressSelection_.end(), k) == pressSelection_.end()) pressSelection_.push_back(k);
    pressRects_ = dragRects();
    if (button == kLeftButton) {
        UndoState = 1;
        BandState = 1;
        const ImgObject& img = model_.object(k).imgObject;
        // The pointer's offset within the object. Other buttons do not set BandState to 1, so
        // objectMove leaves the object where it is.
        pressOffset_ = QPointF(whole(at.x() - img.left), whole(at.y() - img.top));
    } else {
        pressOffset_ = QPointF(-2, -2);
    }
    host_.canvasChanged();
}

void CanvasController::objectMove(QPointF at) {
    // No drag while a band state is active.
    if (BandState > 90) return;
    const int k = targetIndex_;
    if (k < 1 || k > model_.ObjCnt()) return;
    const ImgObject& img = model_.object(k).imgObject;
    // The pointer has not left the press position within the object.
    if (whole(at.x() - img.left) == pressOffset_.x() && whole(at.y() - img.top) == pressOffset_.y()) return;
    // Only the pressed, current object drags the group, and only after a left press; the snapshot
    // is taken on the first move that changes the offset.
    if (k == model_.ObjIndex && BandState == 1) {
        if (UndoState == 1) {
            UndoState = 2;
            snapshotTicket_ = host_.recordObjectSnapshot(0);
        }
        const int left = whole(img.left), top = whole(img.top);
        const int g = std::max(1, GridRes);
        // The new top left is the pointer minus the offset, rounded half to even onto the grid.
        // With step 8, pointer x 50 and offset 5: 45 / 8 = 5.625 rounds to 6, giving 48; from left
        // 40 the shift is 8.
        const int shiftX = whole(platform::roundHalfEven((at.x() - pressOffset_.x()) / g) * g) - left;
        const int shiftY = whole(platform::roundHalfEven((at.y() - pressOffset_.y()) / g) * g) - top;
        // Every selected object moves by the same amount, so the group keeps its layout.
        MoveSels(shiftX, shiftY);
        loadEditRect(k);
        TextSize();
        host_.markChanged();
        host_.canvasChanged();
    }
}

void CanvasController::objectRelease(QPointF) {
    TextSize();
    BandState = 0;
    host_.toolsChanged();
    host_.objectReleased();
    UndoState = 0;
    if (targetIndex_ == model_.ObjIndex) ShowSelBox(true);
    ShowSels(false);
    host_.setCreatingShape(false);
    // A ticket exists only if the object really moved.
    if (snapshotTicket_ != 0) {
        const int k = model_.ObjIndex;
        const ImgObject* img = k >= 1 && k <= model_.ObjCnt() ? &model_.object(k).imgObject : nullptr;
        if (dragRects() == pressRects_) {
            // A drag that ends where it started leaves no undo step.
            host_.dropObjectSnapshot(snapshotTicket_);
        } else if (img && (img->left + img->width < 0 || img->top + img->height < 0)) {
            // Moved wholly off the canvas to the left or top: the drag is taken back.
            host_.undoToObjectSnapshot(snapshotTicket_);
        }
    }
    snapshotTicket_ = 0;
    host_.canvasChanged();
}

// ---- handles --------------------------------------------------------------------------------------

void CanvasController::handlePress(int h) {
    // UndoState 10 means the snapshot is taken on the first move.
    UndoState = 10;
    CapDrag = h;
    snapshotTicket_ = 0;
    // Only the current object is compared at release and restored by cancel.
    pressSelection_ = {model_.ObjIndex};
    pressRects_ = dragRects();
    loadEditRect(model_.ObjIndex);
}

void CanvasController::handleMove(QPointF at) {
    if (CapDrag < 0) return;
    if (UndoState == 10) {
        UndoState = 2;
        snapshotTicket_ = host_.recordObjectSnapshot(0);
    }
    GridRes = moveStep();
    // The +2 undoes the handles' 2-pixel offset: handle 0 of a box at left 10 starts at 8, and a
    // pointer at 8.3 gives snapDown(10.3) = 10.
    const int x = snapDown(at.x() + 2, GridRes);
    const int y = snapDown(at.y() + 2, GridRes);
    // These sets follow the handle order of handleRects.
    const bool left = CapDrag == 0 || CapDrag == 6 || CapDrag == 7;
    const bool right = CapDrag == 2 || CapDrag == 3 || CapDrag == 4;
    const bool top = CapDrag == 0 || CapDrag == 1 || CapDrag == 2;
    const bool bottom = CapDrag == 4 || CapDrag == 5 || CapDrag == 6;
    // Width and height never fall below 3 pixels.
    if (left && x < model_.FTX2 - 2) model_.FTX1 = x;
    // With FTX1 at 10, a right edge at 12 is refused and 13 accepted, a width of 3.
    if (right && x > model_.FTX1 + 2) model_.FTX2 = x;
    if (top && y < model_.FTY2 - 2) model_.FTY1 = y;
    if (bottom && y > model_.FTY1 + 2) model_.FTY2 = y;
    TextSize();
    host_.canvasChanged();
}

void CanvasController::handleRelease() {
    UndoState = 0;
    CapDrag = -1;
    host_.setCreatingShape(false);
    // The snapshot is dropped when every pressed box is where it started.
    if (snapshotTicket_ != 0 && dragRects() == pressRects_) host_.dropObjectSnapshot(snapshotTicket_);
    snapshotTicket_ = 0;
}

// After release, reloads the edit box from the object, shows its handles and marks the document
// changed.
void CanvasController::handleClick() {
    CapDrag = -1;
    loadEditRect(model_.ObjIndex);
    TextSize();
    ShowSelBox(true);
    host_.markChanged();
    host_.canvasChanged();
}

// ---- selection --------------------------------------------------------------------------------------

void CanvasController::ShowSelBox(bool show) { handlesShown_ = show; }

// Only sets flags: markers show for every selected object, and for the current one only when
// showCurrent is true. HideSels clears them.
void CanvasController::ShowSels(bool showCurrent) {
    markerShown_.resize(selList.size(), false);
    for (size_t i = 0; i < selList.size(); ++i)
        if (selList[i] != model_.ObjIndex || showCurrent) markerShown_[i] = true;
}

void CanvasController::HideSels() { std::fill(markerShown_.begin(), markerShown_.end(), false); }

// Both the shape and its label move by the same amount.
void CanvasController::MoveSels(int shiftX, int shiftY) {
    for (int k : selList) {
        if (k < 1 || k > model_.ObjCnt()) continue;
        TemplateObject& o = model_.object(k);
        o.imgObject.left += shiftX;
        o.imgObject.top += shiftY;
        o.lblText.left += shiftX;
        o.lblText.top += shiftY;
    }
}

void CanvasController::SelectNone() {
    // While a shape is being created, this only ends creation and keeps the selection.
    if (host_.creatingShape()) {
        host_.setCreatingShape(false);
        return;
    }
    CapDrag = -1;
    model_.ObjIndex = 0;
    host_.toolsChanged();
    ShowSelBox(false);
    selList.clear();
    HideSels();
    host_.canvasChanged();
}

CanvasOverlay CanvasController::overlay() const {
    CanvasOverlay o;
    const bool objects = onObjectLayer();
    if (objects) {
        // Markers are drawn for selected objects that are flagged and still live.
        for (size_t i = 0; i < selList.size() && i < markerShown_.size(); ++i) {
            const int k = selList[i];
            if (!markerShown_[i] || !model_.isLive(k)) continue;
            o.markers.push_back({model_.object(k).shpFill.shape, objectBounds(model_.object(k).imgObject)});
        }
        if (handlesShown_ && model_.isLive(model_.ObjIndex)) {
            const QRect box = objectBounds(model_.object(model_.ObjIndex).imgObject);
            const auto rects = handleRects(box);
            o.handles.assign(rects.begin(), rects.end());
            o.outline = box;
        }
        // An open band replaces the current object's outline, since it is assigned after it.
        if (band_) o.outline = *band_;
    }
    // Previews always use the current swatch colour.
    const QRgb colour = host_.swatchColour(host_.currentSwatch());
    o.lineColour = colour;
    if (linePreview_) o.line = *linePreview_;
    if (boxPreview_) o.box = CanvasOverlay::Box{boxShape_, *boxPreview_, host_.newFillStyle() == 1, host_.newBorderStyle(), colour};
    return o;
}

}  // namespace documents

#pragma once
// The three grips that resize a drawn template's canvas with the mouse: below its bottom edge,
// beside its right edge and at its bottom-right corner. The gesture's arithmetic and states,
// without widgets.
#include <QPointF>
#include <QSize>
#include <array>
#include <optional>

#include "platform/basic_types.h"

namespace tintforge {

enum class ResizeGrip { Bottom = 0 /* fraDragH */, Right = 1 /* fraDragV */, Corner = 2 /* fraDragZ */ };

// The gesture states a grip press leaves in the document's UndoState.
constexpr platform::Integer kUndoStateGripPressed[3] = {20, 30, 40};
constexpr platform::Integer kUndoStateMoved = 2;
constexpr platform::Integer kUndoStateGripReleased = 100;

// The name of the object-undo snapshot a drag records at its first move.
const char* gripSnapshotName(ResizeGrip grip);

// The canvas size for a grip dragged `travel` pixels from where it was pressed, the canvas
// being `pressSize` then: the bottom grip changes the height, the right grip the width, the
// corner both. Fractions round to the nearest whole pixel, halves to even. The canvas never
// becomes smaller than 1 x 1.
QSize gripDragSize(ResizeGrip grip, QSize pressSize, QPointF travel);

// The document members a grip gesture shares with the other canvas gestures.
struct ResizeBarMembers {
    platform::Integer& DragBar;    // -1 no grip pressed; else the press position within the grip, twips
    platform::Integer& DragBaZ;    // the corner grip's vertical press position, twips
    int& UndoState;                // the gesture state
};

// One drag of a grip. Positions are pixels: `within` inside the grip, `pointer` in a frame that
// does not move with the grip (the screen).
class ResizeBarDrag {
public:
    void press(ResizeBarMembers m, ResizeGrip grip, QPointF within, QPointF pointer, QSize canvas);

    struct Step {
        bool recordSnapshot = false;  // the drag's first move: one object-undo snapshot first
        QSize size;                   // the canvas's new size
    };
    // A move over a grip: nothing when no grip is pressed, when another grip is, or while this
    // grip's previous move is still at work. A step returned holds the grip busy until moveDone.
    std::optional<Step> move(ResizeBarMembers m, ResizeGrip grip, QPointF pointer);
    void moveDone(ResizeGrip grip);

    // Which canvas-size sliders the release hands the canvas size to: height first.
    struct Release {
        bool height = false;  // Slider17(0)
        bool width = false;   // Slider17(1)
    };
    Release release(ResizeBarMembers m, ResizeGrip grip);

    // Escape while a grip is held: the drag ends as if it had not begun. Empty when no grip is
    // pressed; else whether the drag recorded its snapshot, which the window then takes back.
    struct Cancel {
        bool snapshotRecorded = false;
    };
    std::optional<Cancel> cancel(ResizeBarMembers m);

    // The canvas size when the grip was pressed.
    QSize pressSize() const { return pressSize_; }
    // The grip's Tag is "A" while it is pressed.
    bool pressed(ResizeGrip grip) const { return tagA_[index(grip)]; }

private:
    static std::size_t index(ResizeGrip grip) { return static_cast<std::size_t>(grip); }
    std::array<bool, 3> tagA_{};
    std::array<bool, 3> busy_{};  // one of the grip's moves is at work
    QSize pressSize_;
    QPointF pressPoint_;
};

}  // namespace tintforge

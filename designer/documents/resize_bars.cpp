/*
 * press stores the press position in twips in the shared members, marks the grip and keeps the
 * canvas size and pointer. Each move sizes the canvas from the pointer's travel since that press
 * and flags the first move for a snapshot. moveDone frees the grip for its next move. release and
 * cancel set DragBar back to -1, and move returns nothing without a grip pressed.
 */
#include "resize_bars.h"

#include <algorithm>
#include <cmath>

#include "platform/numeric.h"
#include "platform/twips.h"

namespace tintforge {
namespace {

// One side after a travel: whole pixels, never below 1, never past what an int holds.
int side(int atPress, double travel) {
    // The cap of 1 << 20 pixels keeps the rounded side well within an int.
    constexpr int kLargest = 1 << 20;
    return platform::roundClamped<int>(static_cast<double>(atPress) + travel, 1, kLargest);
}

}  // namespace

const char* gripSnapshotName(ResizeGrip grip) {
    switch (grip) {
    case ResizeGrip::Bottom: return "FraDragH";
    case ResizeGrip::Right: return "FraDragV";
    case ResizeGrip::Corner: return "FraDragZ";
    }
    return "";
}

QSize gripDragSize(ResizeGrip grip, QSize pressSize, QPointF travel) {
    // Bottom changes only the height, Right only the width, and Corner both. A side the grip does
    // not change keeps its press value, but never less than 1.
    const bool across = grip != ResizeGrip::Bottom;
    const bool down = grip != ResizeGrip::Right;
    return {across ? side(pressSize.width(), travel.x()) : std::max(pressSize.width(), 1),
            down ? side(pressSize.height(), travel.y()) : std::max(pressSize.height(), 1)};
}

void ResizeBarDrag::press(ResizeBarMembers m, ResizeGrip grip, QPointF within, QPointF pointer, QSize canvas) {
    const auto twips = [](double pixels) {
        // Pixels become twips, rounded and clamped to 0..32767.
        return platform::roundClamped<platform::Integer>(pixels * platform::kTwipsPerPixel, 0, 32767);
    };
    m.DragBar = twips(grip == ResizeGrip::Bottom ? within.y() : within.x());
    if (grip == ResizeGrip::Corner) m.DragBaZ = twips(within.y());
    tagA_[index(grip)] = true;
    m.UndoState = kUndoStateGripPressed[index(grip)];
    pressSize_ = canvas;
    pressPoint_ = pointer;
}

std::optional<ResizeBarDrag::Step> ResizeBarDrag::move(ResizeBarMembers m, ResizeGrip grip, QPointF pointer) {
    // A negative DragBar means no grip is pressed, and busy_ turns away a move that arrives before
    // this grip's last one is done.
    if (m.DragBar < 0 || busy_[index(grip)]) return std::nullopt;
    if (!tagA_[index(grip)]) return std::nullopt;
    busy_[index(grip)] = true;
    Step step;
    // Only the first move still finds this grip's press state. A Right press leaves 30, the first
    // move sets 2 and asks for the snapshot, and later moves see 2.
    if (m.UndoState == kUndoStateGripPressed[index(grip)]) {
        m.UndoState = kUndoStateMoved;
        step.recordSnapshot = true;
    }
    step.size = gripDragSize(grip, pressSize_, pointer - pressPoint_);
    return step;
}

void ResizeBarDrag::moveDone(ResizeGrip grip) { busy_[index(grip)] = false; }

ResizeBarDrag::Release ResizeBarDrag::release(ResizeBarMembers m, ResizeGrip grip) {
    m.DragBar = -1;
    tagA_[index(grip)] = false;
    m.UndoState = kUndoStateGripReleased;
    // Bottom hands over only the height, Right only the width, and Corner both.
    return {grip != ResizeGrip::Right, grip != ResizeGrip::Bottom};
}

std::optional<ResizeBarDrag::Cancel> ResizeBarDrag::cancel(ResizeBarMembers m) {
    if (m.DragBar < 0) return std::nullopt;
    // The snapshot exists exactly when a move has set UndoState to kUndoStateMoved.
    const Cancel c{m.UndoState == kUndoStateMoved};
    m.DragBar = -1;
    // Every grip's pressed and busy flags are cleared, not only the held grip's.
    tagA_ = {};
    busy_ = {};
    m.UndoState = 0;
    return c;
}

}  // namespace tintforge

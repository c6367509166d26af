/*
 * Keeps the image undo and redo stacks, each with levels+1 slots and slot 0 as the newest. push
 * adds a layer's picture to the undo stack. undo and redo move the top slot to the other stack,
 * saving the layer's current picture there, and return the picture to put back.
 */
#include "image_undo.h"

#include <algorithm>

namespace tintforge {

// Levels are clamped to 0..10, so 15 gives 10 levels and 11 slots per stack; 0 turns both stacks
// off.
ImageUndoStacks::ImageUndoStacks(int levels)
    : imgUndo(static_cast<std::size_t>(std::clamp(levels, 0, 10)) + 1),
      imgReDo(static_cast<std::size_t>(std::clamp(levels, 0, 10)) + 1),
      levels_(std::clamp(levels, 0, 10)) {}

// Moves each slot one place deeper and drops the deepest, which frees slot 0 for a new entry.
void ImageUndoStacks::shiftDown(std::vector<UndoSlot>& stack) {
    for (std::size_t i = stack.size() - 1; i > 0; --i) stack[i] = stack[i - 1];
}

// Pops slot 0 by moving every other slot up one place; the last slot is left empty.
void ImageUndoStacks::shiftUp(std::vector<UndoSlot>& stack) {
    for (std::size_t i = 1; i < stack.size(); ++i) stack[i - 1] = stack[i];
    stack.back() = UndoSlot{};
}

void ImageUndoStacks::push(int layer, const QImage& picture) {
    if (levels_ == 0 || layer < 1 || layer > 3) return;
    shiftDown(imgUndo);
    imgUndo[0] = UndoSlot{picture, layer};
}

ImageUndoStacks::Restore ImageUndoStacks::move(std::vector<UndoSlot>& from, std::vector<UndoSlot>& to,
                                               const std::array<QImage, 4>& layers) {
    // A slot whose layer is 0 holds nothing, so undoing or redoing with an empty stack returns an
    // empty Restore.
    const int t = from[0].layer;
    if (levels_ == 0 || t == 0) return {};
    shiftDown(to);
    // The layer's current picture goes on the opposite stack first, so this step can itself be
    // reversed.
    to[0] = UndoSlot{layers[static_cast<std::size_t>(t)], t};
    Restore r{t, from[0].picture};
    shiftUp(from);
    return r;
}

ImageUndoStacks::Restore ImageUndoStacks::undo(const std::array<QImage, 4>& layers) { return move(imgUndo, imgReDo, layers); }

ImageUndoStacks::Restore ImageUndoStacks::redo(const std::array<QImage, 4>& layers) { return move(imgReDo, imgUndo, layers); }

}  // namespace tintforge

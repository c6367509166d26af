#pragma once
// A document's image undo and redo stacks: slot 0 the newest, slot L the oldest. A slot names
// the layer its picture came from (its Tag "1" to "3"), or none when it is empty (Tag "N").
#include <QImage>
#include <array>
#include <vector>

namespace tintforge {

struct UndoSlot {
    QImage picture;
    int layer = 0;  // 1..3 for a filled slot; 0 when the slot is empty
};

class ImageUndoStacks {
public:
    explicit ImageUndoStacks(int levels = 0);
    int levels() const { return levels_; }

    std::vector<UndoSlot> imgUndo;  // 0..L
    std::vector<UndoSlot> imgReDo;  // 0..L

    // Pushes a layer's picture as it is before a change. Nothing with L = 0.
    void push(int layer, const QImage& picture);

    struct Restore {
        int layer = 0;  // 0: nothing to restore
        QImage picture;
    };
    // Takes the newest entry back onto its layer; the layer's current picture goes to the other stack.
    Restore undo(const std::array<QImage, 4>& layers);
    Restore redo(const std::array<QImage, 4>& layers);

private:
    static void shiftDown(std::vector<UndoSlot>& stack);  // slot i takes slot i - 1; the oldest is lost
    static void shiftUp(std::vector<UndoSlot>& stack);    // slot i - 1 takes slot i; the oldest becomes empty
    Restore move(std::vector<UndoSlot>& from, std::vector<UndoSlot>& to, const std::array<QImage, 4>& layers);
    int levels_;
};

}  // namespace tintforge

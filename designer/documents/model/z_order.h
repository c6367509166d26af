#pragma once
// Stacking-order moves of a drawn template's objects. Objects stack in index order, so a move
// carries the moved object's line to its target index and shifts the live objects in between
// by one live place; deleted objects keep their indices and are stepped over.
#include <QStringList>
#include <functional>
#include <vector>

#include "designer/documents/model/template_document.h"

namespace documents {

// Move codes.
enum ZOrderMove : int {
    BringForward = 1,  // above the first live object above
    BringToFront = 2,  // above the topmost live object
    SendBackward = 3,  // below the first live object below
    SendToBack = 4,    // below the lowest live object
};

struct ZOrderResult {
    enum Outcome {
        Nothing,  // no object named: nothing changes, nothing sounds
        Beep,     // no target, or the object is hidden or deleted: nothing changes
        InPlace,  // the object already stands at its target: nothing changes
        Moved,
    };
    Outcome outcome = Nothing;
    int target = 0;
    // newIndex[old] is where the object that stood at index `old` stands now (Moved only).
    std::vector<int> newIndex;
};

// MoveObjectZOrder: moves object p by the move code. A move rewrites the objects it shifts from
// their object lines (fonts kept only when `fontNames` lists them), lays every object out anew
// and makes the target index current. `beforeChange` runs once, before the first change, and
// only when the move changes something.
ZOrderResult MoveObjectZOrder(TemplateDocument& doc, int p, int code, const QStringList& fontNames,
                              const std::function<void()>& beforeChange = {});

// The selection after a move: each entry names the object it named before.
void followMove(std::vector<int>& selection, const ZOrderResult& move);

}  // namespace documents

/*
 * MoveObjectZOrder first finds the target index by walking the objects in findTarget. It then
 * passes object lines along: each live object from p toward t takes the line of the next live
 * object toward t, and t takes p's saved line. newIndex records where each line went, and
 * followMove applies that map to a selection.
 */
#include "designer/documents/model/z_order.h"

#include <numeric>

#include "designer/documents/model/object_line.h"

namespace documents {
namespace {

// The target index of a move, or 0 when the walk leaves the objects.
int findTarget(const TemplateDocument& doc, int p, int code) {
    const int n = doc.ObjCnt();
    for (int k = 0;; ++k) {
        int candidate = 0;
        switch (code) {
        // BringForward and SendBackward walk outward from p's neighbour, while BringToFront and
        // SendToBack walk inward from the ends. With objects 1-5 and object 5 deleted,
        // BringToFront targets 4.
        case BringForward: candidate = p + 1 + k; break;
        case BringToFront: candidate = n - k; break;
        case SendBackward: candidate = p - 1 - k; break;
        case SendToBack: candidate = 1 + k; break;
        default: return 0;
        }
        if (candidate < 1 || candidate > n) return 0;
        if (doc.object(candidate).isLive()) return candidate;
    }
}

}  // namespace

ZOrderResult MoveObjectZOrder(TemplateDocument& doc, int p, int code, const QStringList& fontNames,
                              const std::function<void()>& beforeChange) {
    ZOrderResult r;
    if (p < 1) return r;
    // A deleted or hidden object is never written over a live one.
    if (p > doc.ObjCnt() || !doc.isLive(p)) {
        r.outcome = ZOrderResult::Beep;
        return r;
    }
    const int t = findTarget(doc, p, code);
    if (t == 0) {
        r.outcome = ZOrderResult::Beep;
        return r;
    }
    r.target = t;
    // This case arises only for front and back moves, when p is already the topmost or lowest live
    // object.
    if (t == p) {
        r.outcome = ZOrderResult::InPlace;
        return r;
    }
    if (beforeChange) beforeChange();
    const int s = code == BringForward || code == BringToFront ? 1 : -1;
    r.newIndex.resize(static_cast<size_t>(doc.ObjCnt()) + 1);
    std::iota(r.newIndex.begin(), r.newIndex.end(), 0);
    const QString moved = GetClipIt(doc, p, kItemNoPrefix);
    for (int i = p; i != t; i += s) {
        if (!doc.isLive(i)) continue;
        int j = i + s;
        while (!doc.isLive(j)) j += s;
        SetClipit(doc.object(i), GetClipIt(doc, j, kItemNoPrefix), 2, 0, fontNames);
        r.newIndex[static_cast<size_t>(j)] = i;
    }
    SetClipit(doc.object(t), moved, 2, 0, fontNames);
    r.newIndex[static_cast<size_t>(p)] = t;
    doc.DrawAll();
    doc.ObjIndex = t;
    r.outcome = ZOrderResult::Moved;
    return r;
}

void followMove(std::vector<int>& selection, const ZOrderResult& move) {
    if (move.outcome != ZOrderResult::Moved) return;
    for (int& k : selection)
        if (k >= 0 && k < static_cast<int>(move.newIndex.size())) k = move.newIndex[static_cast<size_t>(k)];
}

}  // namespace documents

#include "deferred_deletion.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace brisvan {

DeferredDeletion::Pass::Pass(DeferredDeletion& owner) : owner_(owner) { ++owner_.openPasses_; }

DeferredDeletion::Pass::~Pass() {
    if (--owner_.openPasses_ == 0 && !owner_.doomed_.empty()) owner_.postSweep();
}

DeferredDeletion::~DeferredDeletion() {
    for (const QPointer<QObject>& o : std::exchange(doomed_, {})) delete o.data();
}

void DeferredDeletion::deleteWhenIdle(QObject* object) {
    if (!object || waiting(object)) return;
    doomed_.emplace_back(object);
    if (openPasses_ == 0) postSweep();
}

bool DeferredDeletion::waiting(const QObject* object) const {
    return std::any_of(doomed_.begin(), doomed_.end(), [object](const QPointer<QObject>& o) { return o == object; });
}

void DeferredDeletion::postSweep() {
    if (sweepPosted_) return;
    sweepPosted_ = true;
    QTimer::singleShot(0, this, [this] { sweep(); });
}

void DeferredDeletion::sweep() {
    sweepPosted_ = false;
    // Still inside a pass: the pass posts the sweep again when it closes.
    if (openPasses_ > 0) return;
    // Deleting a window runs no handler of the player, but take the list first all the same.
    for (const QPointer<QObject>& o : std::exchange(doomed_, {})) delete o.data();
}

}  // namespace brisvan

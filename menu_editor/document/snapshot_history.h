#pragma once
// A menu window's undo and redo history: each step is a snapshot of the menu in a file of the
// snapshot folder, named by undo_files.h. The newest step has the highest number.
#include <QString>
#include <optional>

#include "menufile/menu_model.h"
#include "undo_files.h"

namespace menuloom {

class SnapshotHistory {
public:
    // menuFolder is where the snapshots' picture names are looked up when one is read back.
    SnapshotHistory(QString snapshotFolder, QString menuFolder, int docNo);

    int undoCount() const { return undoCount_; }
    int redoCount() const { return redoCount_; }

    // Keeps the menu as the newest undo step and forgets the redo steps; past kUndoDepth the
    // oldest step is dropped. Empty on success, otherwise the message to show.
    QString push(const menufile::MenuModel& present);

    // Undo (from Undo) or redo (from Redo): the present menu becomes the newest step of the other
    // side and the newest step of this side comes back. Nothing changes when there is no step or
    // one cannot be read or written; then `error` holds the message, if any.
    std::optional<menufile::MenuModel> step(SnapshotKind from, const menufile::MenuModel& present, QString& error);

    // Removes the window's snapshot files; both sides become empty.
    void clear();

private:
    QString path(SnapshotKind kind, int step) const;
    QString write(SnapshotKind kind, int step, const menufile::MenuModel& menu) const;
    std::optional<menufile::MenuModel> read(SnapshotKind kind, int step, QString& error) const;

    QString folder_;
    QString menuFolder_;
    int docNo_;
    int undoCount_ = 0;
    int redoCount_ = 0;
};

}  // namespace menuloom

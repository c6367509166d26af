/*
 * Keeps a window's undo and redo steps as menu files in the snapshot folder, with one counter per
 * side naming its newest file. push writes the present menu as the next undo file, shifting older
 * files down when the depth is full. step reads the newest file of one side, writes the present
 * menu to the other, and moves the counters only when both succeed. clear deletes the files and
 * resets both counters.
 */
#include "snapshot_history.h"

#include <QFile>

#include "menufile/menu_file.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace menuloom {

SnapshotHistory::SnapshotHistory(QString snapshotFolder, QString menuFolder, int docNo)
    : folder_(std::move(snapshotFolder)), menuFolder_(std::move(menuFolder)), docNo_(docNo) {}

QString SnapshotHistory::path(SnapshotKind kind, int step) const {
    return platform::joinPath(folder_, snapshotName(kind, docNo_, step));
}

QString SnapshotHistory::write(SnapshotKind kind, int step, const menufile::MenuModel& menu) const {
    if (folder_.isEmpty()) return QStringLiteral("The undo step could not be written: no temporary folder.");
    const auto r = platform::writeFileSafely(path(kind, step), menufile::menuFileBytes(menu));
    if (!r) return QStringLiteral("The undo step could not be written: \n") + r.error;
    return {};
}

std::optional<menufile::MenuModel> SnapshotHistory::read(SnapshotKind kind, int step, QString& error) const {
    const QString name = snapshotName(kind, docNo_, step);
    // A snapshot is a menu file and stops where menu files stop.
    const platform::BoundedTextRead lines = platform::readTextLinesUpTo(path(kind, step), menufile::kLargestMenuFile);
    if (!lines.lines) {
        error = QStringLiteral("The undo step could not be read: \n") +
                (lines.tooLarge ? menufile::menuTooLargeMessage(name) : name);
        return std::nullopt;
    }
    menufile::LoadMenuResult r = menufile::readMenuLines(*lines.lines, menuFolder_);
    if (!r.ok()) {
        error = QStringLiteral("The undo step could not be read: \n") + r.message;
        return std::nullopt;
    }
    return std::move(r.menu);
}

QString SnapshotHistory::push(const menufile::MenuModel& present) {
    // The redo side is forgotten even when the write below fails.
    redoCount_ = 0;
    int step = undoCount_ + 1;
    if (step > kUndoDepth) {
        // The oldest step is dropped; each later one moves down a place.
        for (int k = 1; k < kUndoDepth; ++k) {
            QFile::remove(path(SnapshotKind::Undo, k));
            QFile::rename(path(SnapshotKind::Undo, k + 1), path(SnapshotKind::Undo, k));
        }
        step = kUndoDepth;
    }
    QString error = write(SnapshotKind::Undo, step, present);
    // A failed write leaves the count one below the step, so step never reads the unwritten file.
    undoCount_ = error.isEmpty() ? step : step - 1;
    return error;
}

std::optional<menufile::MenuModel> SnapshotHistory::step(SnapshotKind from, const menufile::MenuModel& present,
                                                         QString& error) {
    int& fromCount = from == SnapshotKind::Undo ? undoCount_ : redoCount_;
    int& toCount = from == SnapshotKind::Undo ? redoCount_ : undoCount_;
    const SnapshotKind to = from == SnapshotKind::Undo ? SnapshotKind::Redo : SnapshotKind::Undo;
    if (fromCount == 0) return std::nullopt;
    auto stored = read(from, fromCount, error);
    if (!stored) return std::nullopt;
    // Example: an undo with counts 3 and 0 reads undo file 3 and writes the present menu as redo
    // file 1, leaving counts 2 and 1. Undo file 3 stays on disk until a later write reuses its
    // number.
    error = write(to, toCount + 1, present);
    if (!error.isEmpty()) return std::nullopt;
    ++toCount;
    --fromCount;
    return stored;
}

void SnapshotHistory::clear() {
    deleteSnapshots(folder_, docNo_);
    undoCount_ = 0;
    redoCount_ = 0;
}

}  // namespace menuloom

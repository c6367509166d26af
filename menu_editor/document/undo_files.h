#pragma once
// Names of a window's undo and redo snapshot files.
#include <QString>

namespace menuloom {

// The most undo steps a window keeps.
inline constexpr int kUndoDepth = 30;

enum class SnapshotKind { Undo, Redo };

// "UD" or "RD", the window number with at least three digits, the step with three, ".und".
QString snapshotName(SnapshotKind kind, int docNo, int step);

// Whether a file name is one of this window's snapshots (and not another window's).
bool isSnapshotOf(const QString& fileName, int docNo);

// Removes every snapshot file of the window from folder; an empty folder removes nothing.
void deleteSnapshots(const QString& folder, int docNo);

}  // namespace menuloom

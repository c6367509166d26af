/*
 * Builds and recognises the names of a window's undo and redo snapshot files and deletes a
 * window's snapshots from a folder. The same three-digit padding of the window number is used when
 * naming and when matching, so both agree.
 */
#include "undo_files.h"

#include <QDir>
#include <QRegularExpression>

namespace menuloom {
namespace {

// Pads to at least three digits without cutting longer numbers: 7 gives "007", 1234 gives "1234".
QString windowNumber(int docNo) { return QStringLiteral("%1").arg(docNo, 3, 10, QLatin1Char('0')); }

}  // namespace

QString snapshotName(SnapshotKind kind, int docNo, int step) {
    // For example, Undo, window 5, step 12 gives "UD005012.und".
    return (kind == SnapshotKind::Undo ? QStringLiteral("UD") : QStringLiteral("RD")) + windowNumber(docNo) +
           QStringLiteral("%1").arg(step, 3, 10, QLatin1Char('0')) + QStringLiteral(".und");
}

bool isSnapshotOf(const QString& fileName, int docNo) {
    // The greedy (\d+) leaves the last three digits to the step, so the window part is everything
    // before them; comparing text to the padded number makes "UD005012.und" match window 5 but not
    // window 50.
    static const QRegularExpression pattern(QStringLiteral("^[UR]D(\\d+)(\\d{3})\\.und$"));
    const auto m = pattern.match(fileName);
    return m.hasMatch() && m.captured(1) == windowNumber(docNo);
}

void deleteSnapshots(const QString& folder, int docNo) {
    // No folder is no snapshot at all, never the folder the program runs in.
    if (folder.isEmpty()) return;
    QDir dir(folder);
    // Only plain files ending in ".und" are listed, and each is checked against this window before
    // removal.
    for (const QString& name : dir.entryList({QStringLiteral("*.und")}, QDir::Files))
        if (isSnapshotOf(name, docNo)) dir.remove(name);
}

}  // namespace menuloom

#pragma once
// A small drive for the targets that complete drive-less commands: a few folders and files, in
// the scratch folder, made once.
#include <QString>

namespace fuzzdrive {

// The drive's mount point: folders Docs, Setup, Pictures, Empty; files Docs/Manual.txt,
// Setup/Setup.exe, Pictures/a.jpg.
QString root();

// Stops the run when a command that completion changed names a place off the drive.
void checkCompleted(const QString& command, const QString& completed);

}  // namespace fuzzdrive

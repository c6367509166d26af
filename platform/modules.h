#pragma once
// Service modules: shared libraries a program loads when it first uses the service (sound,
// printing), so that their Qt libraries are not mapped before its first window.
#include <QString>

namespace platform {

// The module file `fileName` that belongs to a program in programFolder: in its runtime/lib
// folder (as the player kit lays its libraries out) or beside it; empty when neither holds one.
QString findModule(const QString& programFolder, const QString& fileName);

// The function `entry` of the module file, loaded for the rest of the run; nullptr when the
// file does not load or has no such function.
void* moduleEntry(const QString& file, const char* entry);

}  // namespace platform

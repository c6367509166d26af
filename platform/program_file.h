#pragma once
// How a program file is started: by the system itself, or, where the medium holding it has lost
// its execute bits (FAT mounted with showexec, a disc without Rock Ridge), through the dynamic
// loader (a binary) or through the interpreter its first line names (a script).
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The interpreter a 64-bit ELF file names (its PT_INTERP): the dynamic loader it is started
// through; empty for a file that is no such ELF file or names none.
QString elfInterpreter(const QString& path);

// The dynamic loader this process runs under, as its program names it; empty when it names none.
QString runningLoader();
// The program file of this process: the loader's program when the loader was started by hand
// ("ld-linux-x86-64.so.2 ./Brisvan"), else the executable the system started. Absolute.
QString runningProgramFile();

// Qt reads the qt.conf beside the executable the system started: when the loader was started by
// hand on the program, that is the loader's folder. Points Qt's plugin search where the qt.conf
// beside the program would. Called before the application object exists.
void followQtConfBesideProgram();

// What starts the file, arguments aside: the file itself when the system can run it (executable,
// and a binary or a script with its interpreter); else, for a binary whose interpreter is
// `loader`, that loader and the file; for a script whose first line names an interpreter by
// its absolute path (and at most one argument for it, as the system reads that line), the
// interpreter, that argument and the file. None for anything else: it is no program here.
std::optional<QStringList> programStart(const QString& path, const QString& loader);

}  // namespace platform

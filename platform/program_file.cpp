/*
 * Finds the program file this process runs and decides how another program file can be started.
 * runningProgram asks the dynamic loader for the first loaded object, its PT_INTERP name and its
 * first PT_LOAD address, then resolves /proc/self/exe; when that is the loader itself, the file
 * mapped at the first segment, found in /proc/self/maps, is taken instead. The result is worked
 * out once and kept. programStart reads a file's first bytes and starts it directly when
 * executable, through the same loader for a non-executable ELF, or through its script interpreter
 * line.
 */
#include "program_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace platform {
namespace {

// The system reads a script's first line within this many bytes.
constexpr qint64 kFirstLineBytes = 256;
// No interpreter's name is longer (PATH_MAX).
constexpr quint64 kLongestInterpreter = 4096;

bool isElf(const QByteArray& head) { return head.startsWith("\x7f" "ELF"); }

template <class T>
bool readAt(QFile& f, quint64 offset, T& out) {
    // An offset past the end is refused before seeking, and a short read counts as failure, so out
    // is only trusted when every byte of T was read.
    if (offset > static_cast<quint64>(f.size()) || !f.seek(static_cast<qint64>(offset))) return false;
    return f.read(reinterpret_cast<char*>(&out), sizeof out) == static_cast<qint64>(sizeof out);
}

bool sameFile(const QString& a, const QString& b) {
    // canonicalFilePath is empty for a path that does not exist, so two missing files never count
    // as the same.
    if (a == b) return true;
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// The program this process runs, from the first object the loader holds: the loader it names
// and where the loader mapped the program's first segment.
struct MainProgram {
    QString file;
    QString loader;
    quintptr firstSegment = 0;
};

MainProgram mainProgram() {
    MainProgram m;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* found = static_cast<MainProgram*>(data);
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type == PT_INTERP)
                    found->loader = QFile::decodeName(reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr));
                if (ph.p_type == PT_LOAD && !found->firstSegment) found->firstSegment = info->dlpi_addr + ph.p_vaddr;
            }
            // A nonzero return stops dl_iterate_phdr after the first object.
            return 1;  // the first object is the program
        },
        &m);
    return m;
}

// The file mapped at an address of this process.
QString mappedFile(quintptr address) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    // start-end perms offset device inode path; the file tells no size, so it is read whole.
    const QByteArray text = maps.readAll();
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype dash = line.indexOf('-'), blank = line.indexOf(' ');
        if (dash < 0 || blank < dash) continue;
        bool ok1 = false, ok2 = false;
        // Each line starts "start-end" in hexadecimal; both must parse, and the address must fall
        // in the half-open range [start, end).
        const quintptr start = line.left(dash).toULongLong(&ok1, 16);
        const quintptr end = line.mid(dash + 1, blank - dash - 1).toULongLong(&ok2, 16);
        if (!ok1 || !ok2 || address < start || address >= end) continue;
        // File-backed mappings end in an absolute path, the first '/' on the line; an anonymous
        // mapping has none and gives an empty name.
        const qsizetype path = line.indexOf('/');
        return path < 0 ? QString() : QFile::decodeName(line.mid(path));
    }
    return {};
}

const MainProgram& runningProgram() {
    static const MainProgram m = [] {
        MainProgram p = mainProgram();
        p.file = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        // Started by hand, the loader is the process's executable; the program is what it mapped.
        if (!p.loader.isEmpty() && sameFile(p.file, p.loader)) {
            const QString mapped = mappedFile(p.firstSegment);
            if (!mapped.isEmpty()) p.file = QFileInfo(mapped).canonicalFilePath();
        }
        return p;
    }();
    return m;
}

// The interpreter of a script's first line and the one argument that may follow it.
std::optional<QStringList> scriptInterpreter(const QByteArray& head) {
    const qsizetype end = head.indexOf('\n');
    if (end < 0) return std::nullopt;
    // mid(2) skips the "#!"; the name runs to the first blank or tab, and everything after it is
    // kept as a single argument.
    const QByteArray line = head.mid(2, end - 2).trimmed();
    qsizetype blank = 0;
    while (blank < line.size() && line.at(blank) != ' ' && line.at(blank) != '\t') ++blank;
    const QString interpreter = QFile::decodeName(line.left(blank));
    const QByteArray argument = line.mid(blank).trimmed();
    const QFileInfo fi(interpreter);
    // Only an absolute path to an existing executable regular file is accepted as interpreter.
    if (!interpreter.startsWith(QLatin1Char('/')) || !fi.isFile() || !fi.isExecutable()) return std::nullopt;
    QStringList start{interpreter};
    if (!argument.isEmpty()) start << QFile::decodeName(argument);
    return start;
}

}  // namespace

QString elfInterpreter(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    Elf64_Ehdr header;
    if (!readAt(f, 0, header)) return {};
    // Only 64-bit little-endian ELF files with the standard program header size are read; anything
    // else has no interpreter here.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_phentsize != sizeof(Elf64_Phdr))
        return {};
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr ph;
        if (!readAt(f, header.e_phoff + i * sizeof ph, ph)) return {};
        if (ph.p_type != PT_INTERP) continue;
        // The name must hold at least one character and its NUL, and no more than
        // kLongestInterpreter bytes.
        if (ph.p_filesz < 2 || ph.p_filesz > kLongestInterpreter || ph.p_offset > static_cast<quint64>(f.size()) ||
            !f.seek(static_cast<qint64>(ph.p_offset)))
            return {};
        const QByteArray name = f.read(static_cast<qint64>(ph.p_filesz));
        // The name ends in its NUL, within what the header says it holds.
        const qsizetype nul = name.indexOf('\0');
        // nul <= 0 rejects a name with no NUL and an empty one.
        if (name.size() != static_cast<qsizetype>(ph.p_filesz) || nul <= 0) return {};
        return QFile::decodeName(name.left(nul));
    }
    return {};
}

QString runningLoader() { return runningProgram().loader; }

QString runningProgramFile() { return runningProgram().file; }

void followQtConfBesideProgram() {
    const QString program = runningProgramFile();
    // Only a program started through its loader passes: otherwise runningProgramFile is itself the
    // canonical path of /proc/self/exe and sameFile matches.
    if (program.isEmpty() || sameFile(program, QStringLiteral("/proc/self/exe"))) return;
    const QDir folder = QFileInfo(program).dir();
    const QString conf = folder.filePath(QStringLiteral("qt.conf"));
    if (!QFileInfo(conf).isFile()) return;
    QSettings settings(conf, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Paths"));
    // Prefix is relative to the program's folder and defaults to "."; Plugins is relative to the
    // prefix and defaults to "plugins", so with neither key set the plugin folder is the program's
    // folder plus "/plugins".
    const QDir prefix(folder.filePath(settings.value(QStringLiteral("Prefix"), QStringLiteral(".")).toString()));
    const QString plugins = prefix.filePath(settings.value(QStringLiteral("Plugins"), QStringLiteral("plugins")).toString());
    // Replaces the library paths, plugin folder first and the program's folder second.
    QCoreApplication::setLibraryPaths({QDir::cleanPath(plugins), folder.path()});
}

std::optional<QStringList> programStart(const QString& path, const QString& loader) {
    const QFileInfo fi(path);
    if (!fi.isFile()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = f.read(kFirstLineBytes);
    const bool elf = isElf(head), script = head.startsWith("#!");
    if (!elf && !script) return std::nullopt;
    const QString file = fi.absoluteFilePath();
    if (fi.isExecutable()) return QStringList{file};
    if (elf) {
        const QString wanted = elfInterpreter(file);
        // A non-executable ELF file is started only through a loader the caller gives that is the
        // same file its PT_INTERP names, as {loader, file}.
        if (loader.isEmpty() || wanted.isEmpty() || !sameFile(wanted, loader)) return std::nullopt;
        return QStringList{loader, file};
    }
    // For a first line "#!/bin/sh -e" this yields {"/bin/sh", "-e", file}.
    std::optional<QStringList> start = scriptInterpreter(head);
    if (start) start->append(file);
    return start;
}

}  // namespace platform

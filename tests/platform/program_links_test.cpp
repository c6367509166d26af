// The programs start as quickly as a bare Qt window: the services their first window does not
// need (sound, printing) are modules loaded later, so the executables do not name those Qt
// libraries among the ones the loader maps before main().
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstring>
#include <elf.h>

namespace {

// The libraries a 64-bit ELF file names as DT_NEEDED; empty when it cannot be read.
QStringList neededLibraries(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    auto fits = [&](quint64 offset, quint64 size) { return offset <= quint64(bytes.size()) && size <= quint64(bytes.size()) - offset; };
    if (!fits(0, sizeof(Elf64_Ehdr))) return {};
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return {};
    QStringList needed;
    for (int i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        const quint64 at = header.e_shoff + quint64(i) * header.e_shentsize;
        if (!fits(at, sizeof section)) return {};
        std::memcpy(&section, bytes.constData() + at, sizeof section);
        if (section.sh_type != SHT_DYNAMIC) continue;
        Elf64_Shdr strings;
        const quint64 stringsAt = header.e_shoff + quint64(section.sh_link) * header.e_shentsize;
        if (!fits(stringsAt, sizeof strings)) return {};
        std::memcpy(&strings, bytes.constData() + stringsAt, sizeof strings);
        for (quint64 e = 0; e + sizeof(Elf64_Dyn) <= section.sh_size; e += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!fits(section.sh_offset + e, sizeof entry)) return {};
            std::memcpy(&entry, bytes.constData() + section.sh_offset + e, sizeof entry);
            if (entry.d_tag != DT_NEEDED || !fits(strings.sh_offset + entry.d_un.d_val, 1)) continue;
            const char* name = bytes.constData() + strings.sh_offset + entry.d_un.d_val;
            needed << QString::fromLatin1(name, qstrnlen(name, size_t(bytes.size() - (name - bytes.constData()))));
        }
    }
    return needed;
}

struct ProgramCase {
    const char* program;
    const char* path;
    std::vector<const char*> notNeeded;
};

}  // namespace

TEST(ProgramLinks, ProgramsLeaveLaterServicesToModules) {
    const std::vector<ProgramCase> cases{
        {"Brisvan", BRISVAN_PROGRAM, {"libQt6Multimedia.so.6", "libQt6Network.so.6", "libQt6PrintSupport.so.6"}},
        {"Tintforge", TINTFORGE_PROGRAM, {"libQt6Multimedia.so.6", "libQt6Network.so.6", "libQt6PrintSupport.so.6"}},
        {"Menuloom", MENULOOM_PROGRAM, {"libQt6Multimedia.so.6", "libQt6Network.so.6", "libQt6PrintSupport.so.6"}},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.program);
        const QStringList needed = neededLibraries(QString::fromLocal8Bit(c.path));
        // The program is read: it needs Qt's widgets.
        EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << needed.join(' ').toStdString();
        for (const char* library : c.notNeeded)
            EXPECT_FALSE(needed.contains(QLatin1String(library))) << library;
    }
}

#include "player_files.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "menufile/menu_columns.h"
#include "platform/command_text.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace brisvan {
namespace {

// The leading whole number of a line (an optional sign, then digits); 0 when there is none.
int leadingNumber(const QString& line) {
    const QString t = line.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    long long v = 0;
    for (; i < t.size() && t.at(i).isDigit() && v < 1'000'000; ++i) v = v * 10 + t.at(i).digitValue();
    return static_cast<int>(negative ? -v : v);
}

}  // namespace

QString playerFolderFrom(const QString& programFolder) {
    QString f = programFolder;
    if (f.size() > 1 && f.endsWith(QLatin1Char('\\'))) f.chop(1);
    if (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    return f;
}

QString pendingMenuFrom(const QStringList& arguments) {
    return platform::withoutQuotes(arguments.mid(1).join(QLatin1Char(' ')));
}

QString firstMenuName(const QString& pendingMenu) {
    if (pendingMenu.isEmpty()) return QString::fromLatin1(kDefaultMenu);
    return menufile::bareName(pendingMenu);
}

MessageSwitches readMessageSwitches(const QString& folder) {
    MessageSwitches s;
    const QString path = platform::findInFolder(folder, QStringLiteral("err.txt"));
    if (path.isEmpty()) return s;
    const auto lines = platform::readTextLines(path);
    if (!lines) return s;
    if (lines->size() > 0) s.ShowNotFound = leadingNumber(lines->at(0));
    if (lines->size() > 1) s.ShowNoProgram = leadingNumber(lines->at(1));
    if (lines->size() > 2) s.ShowImageWarnings = leadingNumber(lines->at(2));
    return s;
}

bool playerFileExists(const QString& path) {
    if (path.isEmpty()) return false;
    if (path.endsWith(QLatin1Char('/'))) {
        const QDir dir(path);
        return dir.exists() && !dir.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
    }
    return QFileInfo(path).isFile();
}

std::optional<QString> locateOnDrive(const QString& root, const QString& driveLess) {
    platform::FolderIndexes indexes;
    return DriveFiles(root, indexes).locate(driveLess);
}

std::optional<QString> findOnDrive(const QString& root, const QString& drivePath) {
    platform::FolderIndexes indexes;
    return DriveFiles(root, indexes).find(drivePath);
}

std::optional<QString> completeCommand(const QString& command, const QString& root) {
    platform::FolderIndexes indexes;
    return DriveFiles(root, indexes).complete(command);
}

// The local path of the parts from the root, each matched without regard to case, "." the
// folder it stands in and ".." the one above; none when a part is missing, when the path would
// leave the drive, by ".." or by a link, or when it names nothing that counts as present.
std::optional<QString> DriveFiles::resolve(const QList<QStringView>& parts, qsizetype first, bool folder) {
    const QString cur = platform::walkParts(root_, parts.mid(first), root_,
                                            [this](const QString& f, const QString& n) { return indexes_.find(f, n); });
    if (cur.isEmpty()) return std::nullopt;
    const QString local = folder ? platform::withTrailingSlash(cur) : cur;
    if (!playerFileExists(local) || !platform::liesWithin(local, root_)) return std::nullopt;
    return local;
}

std::optional<QString> DriveFiles::locate(const QString& driveLess) {
    return resolve(QStringView(driveLess).split(QLatin1Char('\\'), Qt::SkipEmptyParts), 0,
                   driveLess.endsWith(QLatin1Char('\\')));
}

std::optional<QString> DriveFiles::find(const QString& drivePath) {
    const QString local = indexes_.findPath(root_, drivePath, root_);
    if (local.isEmpty() || !platform::liesWithin(local, root_)) return std::nullopt;
    return local;
}

std::optional<QString> DriveFiles::complete(const QString& command) {
    if (!command.startsWith(QLatin1Char('\\'))) return std::nullopt;
    // Each try drops the leading folder of the one before. The parts are found once, and a try
    // that would make a local path too long for the system is not made.
    const bool folder = command.endsWith(QLatin1Char('\\'));
    const QList<QStringView> parts = QStringView(command).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const qsizetype lastFirst = folder ? parts.size() : parts.size() - 1;
    std::vector<qsizetype> localLength(static_cast<std::size_t>(parts.size()) + 1, root_.size());
    for (qsizetype i = parts.size() - 1; i >= 0; --i)
        localLength[static_cast<std::size_t>(i)] = localLength[static_cast<std::size_t>(i) + 1] + 1 + parts[i].size();
    for (qsizetype first = 0; first <= lastFirst; ++first) {
        if (localLength[static_cast<std::size_t>(first)] > kLongestLocalPath) continue;
        if (const auto found = resolve(parts, first, folder)) return found;
    }
    return std::nullopt;
}

}  // namespace brisvan

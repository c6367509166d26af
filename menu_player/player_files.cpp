#include "player_files.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "menu_editor/menu_columns.h"
#include "platform/command_text.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace brisvan {
namespace {

// The leading whole number of a line, as a number conversion of the original reads it.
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
    const bool folder = driveLess.endsWith(QLatin1Char('\\'));
    QString cur = root;
    for (const QString& part : driveLess.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QLatin1Char('/')))
            return std::nullopt;
        const QString found = platform::findInFolder(cur, part);
        if (found.isEmpty()) return std::nullopt;
        cur = found;
    }
    const QString local = folder ? platform::withTrailingSlash(cur) : cur;
    if (!playerFileExists(local)) return std::nullopt;
    return local;
}

QString completeCommand(const QString& command, const QString& root) {
    if (!command.startsWith(QLatin1Char('\\'))) return command;
    QString c = command;
    std::optional<QString> found = locateOnDrive(root, c);
    while (!found) {
        const qsizetype next = c.indexOf(QLatin1Char('\\'), 1);
        if (next < 0) break;
        c = c.mid(next);
        found = locateOnDrive(root, c);
    }
    return found ? *found : command;
}

}  // namespace brisvan

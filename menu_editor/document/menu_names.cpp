/*
 * Turns typed or command-line text into menu file names and builds the messages used by Open and
 * Save. Folder listings all go through one query: the folder's plain files matching a pattern,
 * sorted by name with letter case ignored. Apart from listing and looking up names, nothing here
 * touches a file.
 */
#include "menu_names.h"

#include <QDir>

#include "menufile/menu_columns.h"
#include "platform/file_lookup.h"

namespace menuloom {

QString menuNameFromCommandLine(const QString& commandLine) {
    QString s = commandLine;
    // A leading quote drops the first and last characters: "\"intro.mnu\"" becomes intro.mnu, and
    // a lone quote becomes empty.
    if (s.startsWith(QLatin1Char('"'))) s = s.mid(1, s.size() - 2);
    return menufile::bareName(s);
}

namespace {

QStringList filesMatching(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

}  // namespace

QStringList menuFiles(const QString& folder) { return filesMatching(folder, QStringLiteral("*.mnu")); }

QString menuNameToOpen(const QString& folder, const QString& typed) {
    // An empty name, or one with any dot, passes through unchanged. "intro" becomes "intro.mnu"
    // only when the folder lookup returns a non-empty result.
    if (typed.isEmpty() || typed.contains(QLatin1Char('.'))) return typed;
    const QString menu = typed + QStringLiteral(".mnu");
    return platform::findInFolder(folder, menu).isEmpty() ? typed : menu;
}

QString firstBitmap(const QString& folder) {
    const QStringList bitmaps = filesMatching(folder, QStringLiteral("*.bmp"));
    return bitmaps.isEmpty() ? QString() : bitmaps.first();
}

QStringList menuList(const QString& folder) { return menuFiles(folder).mid(0, kMenuListLength); }

bool saveNeedsSaveAs(const QString& menuName) {
    return !menuName.endsWith(QStringLiteral(".mnu"), Qt::CaseInsensitive);
}

SaveAsName saveAsName(const QString& typed) {
    if (typed.isEmpty()) return {{}, QStringLiteral("You must specify a filename.")};
    if (typed.contains(QLatin1Char('/')) || typed.contains(QLatin1Char('\\')) || typed.contains(QStringLiteral("..")))
        return {{}, QStringLiteral("A menu name cannot hold \"/\", \"\\\" or \"..\": menus are kept in the "
                                   "editor's folder.")};
    QString name = typed;
    // This check is case-sensitive, unlike saveNeedsSaveAs. So "Intro.MNU" is cut at its first dot
    // and becomes "Intro.mnu", and "my.menu.txt" becomes "my.mnu".
    if (!name.endsWith(QStringLiteral(".mnu"), Qt::CaseSensitive)) {
        const int dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0) name.truncate(dot);
        name += QStringLiteral(".mnu");
    }
    return {name, {}};
}

QString overwriteQuestion(const QString& name) {
    return QStringLiteral("Are you sure you wish to overwrite the existing ") + menufile::quotedLine(name) +
           QStringLiteral(" menu?");
}

QString menuNotFoundMessage(const QString& name) {
    return QStringLiteral("The menu (") + menufile::quotedLine(name) +
           QStringLiteral(") could no be found in the application directory.");
}

}  // namespace menuloom

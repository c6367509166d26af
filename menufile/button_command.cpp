/*
 * Turns button commands to and from the menu file's forms. commandKind classifies a stored
 * command. The builders (file, folder, chosen path, message, e-mail) produce commands with '\'
 * separators by way of driveLessFolder, and shownCommand expands a '%' command for display.
 * correctCdInCommand and replaceCdPlaceholder deal with the "%CD%" placeholder in commands and
 * arguments. ExecutionFlags holds the four 0/1 flags, and its setters keep exit, minimize and
 * restore consistent, remembering minimize and restore across an exit toggle.
 */
#include "button_command.h"

#include <QDir>

#include "menu_columns.h"

namespace menufile {

CommandKind commandKind(const QString& c) {
    if (c.isEmpty()) return CommandKind::NoAction;
    // The order of the tests decides overlaps: "$x.mnu" is a Message because '$' is tested first,
    // and "%x.MNU" is a SubMenu because the "mnu" test, made on the lower-cased text, comes before
    // '%'.
    if (c == QLatin1String("*")) return CommandKind::NoActionWithSound;
    if (c.startsWith(QLatin1Char('$'))) return CommandKind::Message;
    if (c.toLower().endsWith(QLatin1String("mnu"))) return CommandKind::SubMenu;
    if (c.startsWith(QLatin1Char('%'))) return CommandKind::InMenuFolder;
    if (c.startsWith(QLatin1Char('\\')))
        return c.endsWith(QLatin1Char('\\')) ? CommandKind::Folder : CommandKind::DriveLessFile;
    const QString lower = c.toLower();
    if (lower.startsWith(QLatin1String("http")) || lower.startsWith(QLatin1String("www")))
        return CommandKind::WebAddress;
    if (lower.startsWith(QLatin1String("mailto"))) return CommandKind::Email;
    return CommandKind::Other;
}

QString driveLessFolder(const QString& folder, const QString& root) {
    const QString f = QDir::cleanPath(folder);
    const QString r = QDir::cleanPath(root);
    QString rest;
    // Example with root "/mnt/d": "/mnt/d/apps/x" gives "\apps\x", "/mnt/d" gives "\", and
    // "/other/y" gives "\other\y". Testing against root plus '/' keeps "/mnt/data" from counting
    // as below "/mnt/d".
    if (f == r)
        rest.clear();
    else if (r == QLatin1String("/") && f.startsWith(r))
        rest = f.mid(1);
    else if (f.startsWith(r + QLatin1Char('/')))
        rest = f.mid(r.size() + 1);
    else
        rest = f.startsWith(QLatin1Char('/')) ? f.mid(1) : f;
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QLatin1Char('\\') + rest;
}

QString folderCommand(const QString& folder, const QString& root) {
    QString d = driveLessFolder(folder, root);
    // The root itself already yields "\", so no second backslash is added.
    if (!d.endsWith(QLatin1Char('\\'))) d += QLatin1Char('\\');
    return d;
}

QString fileCommand(const QString& folder, const QString& root, const QString& fileName) {
    return folderCommand(folder, root) + fileName;
}

QString chosenPathCommand(const QString& path, bool folder, const QString& menuFolder, const QString& root) {
    const QString full = QDir::cleanPath(path);
    if (!menuFolder.isEmpty()) {
        const QString base = QDir::cleanPath(menuFolder);
        // cleanPath leaves no trailing '/' except on "/" itself, so the prefix ends in exactly one
        // '/'. The length test leaves the menu folder itself to the drive-less branch.
        const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
        if (full.startsWith(prefix) && full.size() > prefix.size()) {
            QString relative = full.mid(prefix.size());
            relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
            if (folder) relative += QLatin1Char('\\');
            // The relative form is used only if it would be run as a plain path. A name such as
            // "sub.mnu", "$x" or "www…" would change kind, so it falls back. Example: menu folder
            // "/m" and file "/m/docs/a.txt" give "docs\a.txt".
            if (commandKind(relative) == CommandKind::Other) return relative;
        }
    }
    return folder ? folderCommand(full, root) : driveLessFolder(full, root);
}

QString messageCommand(const QString& text) { return QLatin1Char('$') + toStoredText(text); }

QString emailCommand(const QString& address) { return QStringLiteral("mailto:") + address; }

QString shownCommand(const QString& command, const QString& editorFolder, const QString& root) {
    if (!command.startsWith(QLatin1Char('%'))) return command;
    QString d = driveLessFolder(editorFolder, root);
    if (!d.endsWith(QLatin1Char('\\'))) d += QLatin1Char('\\');
    // Example: for "%readme.txt" with the editor folder at root, the result is "\readme.txt".
    return d + command.mid(1);
}

CdCorrection correctCdInCommand(const QString& command) {
    const qsizetype at = command.indexOf(QLatin1String("%CD%"), 0, Qt::CaseSensitive);
    if (at < 0) return {false, command};
    // The search is case-sensitive. A leading "%CD%" loses only its first four characters, and any
    // later one stays.
    if (at == 0) return {true, command.mid(4)};
    return {true, QString()};
}

QString cdInCommandWarning() {
    return QStringLiteral(
        "The %CD% variable is ONLY used in Commandline Arguments, not in the command. Please read Help "
        "closely regarding the proper use of Commandline Arguments and the %CD% variable.");
}

QString cdCorrectedNotice(const QString& programTitle) {
    return programTitle + QStringLiteral(" has attempted to correct the command, please check and adjust if necessary.");
}

namespace {

// Where the path after a "%CD%:" at `from` ends: at the closing quote inside a quoted part, else
// at the next blank or quote; at the next "%CD%" in either case.
qsizetype drivePathEnd(const QString& text, qsizetype from, bool quoted) {
    const qsizetype next = text.indexOf(QLatin1String("%CD%"), from, Qt::CaseSensitive);
    const qsizetype limit = next < 0 ? text.size() : next;
    qsizetype end = from;
    while (end < limit && text.at(end) != QLatin1Char('"') && (quoted || !text.at(end).isSpace())) ++end;
    return end;
}

// The path after "%CD%:" as a local path: found on the drive, else with '/' for '\\' from the
// drive's mount point.
QString localDrivePath(const QString& root, const QString& path, const DrivePathLookup& locate) {
    // A bare "%CD%:" with nothing after it stands for the drive root itself.
    if (path.isEmpty()) return root;
    if (locate) {
        if (const std::optional<QString> found = locate(path)) return *found;
    }
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Example with no lookup: root "/mnt/d" and "\apps\x.exe" give "/mnt/d/apps/x.exe".
    return local.startsWith(QLatin1Char('/')) ? root + local : root + QLatin1Char('/') + local;
}

}  // namespace

QString replaceCdPlaceholder(const QString& arguments, const QString& driveRoot, const DrivePathLookup& locate) {
    QString root = driveRoot;
    while (root.endsWith(QLatin1Char('/'))) root.chop(1);
    const QLatin1String drive("%CD%:");
    QString out;
    qsizetype done = 0;
    bool quoted = false;  // inside a quoted part, by the quotes passed so far
    for (qsizetype at = arguments.indexOf(drive, 0, Qt::CaseSensitive); at >= 0;
         at = arguments.indexOf(drive, done, Qt::CaseSensitive)) {
        // The quote parity counts only the text skipped since the last path. That is enough,
        // because "%CD%:" and its path, which stops at any quote, never hold a quote.
        for (qsizetype i = done; i < at; ++i) quoted ^= arguments.at(i) == QLatin1Char('"');
        const qsizetype from = at + drive.size();
        const qsizetype end = drivePathEnd(arguments, from, quoted);
        out += QStringView(arguments).mid(done, at - done);
        out += localDrivePath(root, arguments.mid(from, end - from), locate);
        done = end;
    }
    out += QStringView(arguments).mid(done);
    // Bare "%CD%" is replaced only after every "%CD%:" has been handled, so the drive form is
    // never cut short. Example: `"%CD%:\My Docs\a.txt" /x` with root "/mnt/d/" gives `"/mnt/d/My
    // Docs/a.txt" /x`.
    return replaceAll(out, u"%CD%", root);
}

QChar shortcutKey(int code) {
    // Code 1 maps to character 48 ('0') and code 11 to 65 ('A').
    if (code >= 1 && code <= 10) return QChar(47 + code);
    if (code >= 11 && code <= 36) return QChar(54 + code);
    return {};
}

QString shortcutCaption(int code) {
    const QChar key = shortcutKey(code);
    return key.isNull() ? QStringLiteral("&") : QStringLiteral("&") + key;
}

ExecutionFlags::ExecutionFlags(int minimize, int exitMenu, int maximize, int restore)
    : minimize_(minimize ? 1 : 0), exit_(exitMenu ? 1 : 0), maximize_(maximize ? 1 : 0), restore_(restore ? 1 : 0) {
    // A stored combination that breaks the rules is brought in line as the dialog would.
    if (exit_) {
        minimize_ = 0;
        restore_ = 0;
    } else if (restore_) {
        minimize_ = 1;
    }
    // The saved copies start as the loaded values, so a file stored with exit on gets minimize and
    // restore 0 back when exit is turned off.
    savedMinimize_ = minimize_;
    savedRestore_ = restore_;
}

MenuAction ExecutionFlags::action() const {
    // Exit takes precedence over minimize. Maximize and restore never change the menu's action.
    if (exit_) return MenuAction::Close;
    if (minimize_) return MenuAction::Minimize;
    return MenuAction::Remain;
}

void ExecutionFlags::setExit(bool on) {
    // Setting exit to the value it already has returns at once. Without this, a second "on" would
    // overwrite the saved values with the zeros it forced.
    if (on == (exit_ == 1)) return;
    if (on) {
        savedMinimize_ = minimize_;
        savedRestore_ = restore_;
        minimize_ = 0;
        restore_ = 0;
        exit_ = 1;
    } else {
        exit_ = 0;
        minimize_ = savedMinimize_;
        restore_ = savedRestore_;
    }
}

void ExecutionFlags::setRestore(bool on) {
    if (!restoreEnabled()) return;
    restore_ = on ? 1 : 0;
    // Turning restore on forces minimize on; turning it off leaves minimize as it is.
    if (on) minimize_ = 1;
}

void ExecutionFlags::setMinimize(bool on) {
    if (!minimizeEnabled()) return;
    minimize_ = on ? 1 : 0;
}

}  // namespace menufile

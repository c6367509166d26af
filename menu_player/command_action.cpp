/*
 * Turns a button's command text into a CommandAction by testing its forms in a fixed order: "*", a
 * "$" message, a name ending in "mnu", empty, web and mail addresses, and last a file path. A path
 * is resolved through the MediumProbe, whose three lookups are tried in turn and which mediumProbe
 * builds for the real medium. GetDir, fixSlashes and noProgramMenu work on backslash paths and
 * treat '/' as a separator too.
 */
#include "command_action.h"

#include "file_search.h"
#include "menufile/button_command.h"
#include "menufile/menu_columns.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "player_files.h"

namespace brisvan {
namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// "E:\…": a drive of another system, never the medium.
bool hasDriveLetter(const QString& path) {
    // Only an ASCII letter before the colon counts, so a non-ASCII letter followed by ':' is not
    // taken as a drive.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

}  // namespace

MediumProbe mediumProbe(const QString& playerFolder, const QString& root) {
    MediumProbe p;
    p.locate = [root](const QString& driveLess) { return locateOnDrive(root, driveLess); };
    p.search = [playerFolder, root](const QString& driveLess) { return searchFolders(driveLess, playerFolder, root); };
    p.find = [root](const QString& folder, const QString& path) -> std::optional<QString> {
        const QString local = platform::findPathInFolder(folder, path, root);
        // A path found outside root is dropped, as is an empty answer.
        if (local.isEmpty() || !platform::liesWithin(local, root)) return std::nullopt;
        return local;
    };
    return p;
}

QString fixSlashes(const QString& path) {
    QString out = path;
    out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return out;
}

QString GetDir(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path.at(i))) return path.left(i + 1);
    return {};
}

QString noProgramMenu(const QString& target) {
    QString name = target;
    while (!name.isEmpty() && isSeparator(name.back())) name.chop(1);
    name = name.mid(GetDir(name).size());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.mid(dot + 1)) + QStringLiteral(".MNU");
}

CommandAction resolveCommand(const ButtonRun& b, const CommandContext& ctx) {
    CommandAction a;
    a.minimize = b.minimize;
    a.restore = b.restore;
    QString c = b.command;
    // The tests below use lower so they ignore case, while c keeps the case it was written in for
    // the action.
    const QString lower = c.toLower();

    if (c == QLatin1String("*")) {
        a.run = CommandRun::NoActionSound;
        return a;
    }
    if (c.startsWith(QLatin1Char('$'))) {
        a.run = CommandRun::Message;
        a.text = menufile::fromStoredText(c.mid(1), QStringLiteral("\r"));
        return a;
    }
    // Any ending "mnu" in any case lands here and clears minimize and restore. Only ".mnu" opens a
    // sub-menu; "setupmnu" gives Nothing.
    if (lower.endsWith(QLatin1String("mnu"))) {
        a.minimize = 0;
        a.restore = 0;
        a.syncClick = true;
        const bool menu = lower.endsWith(QLatin1String(".mnu"));
        a.run = menu ? CommandRun::SubMenu : CommandRun::Nothing;
        if (menu) a.menu = menufile::bareName(c);
        return a;
    }
    // From here on, syncClick is set only when exitMenu is exactly 1.
    a.syncClick = b.exitMenu == 1;
    if (c.isEmpty()) {
        a.run = CommandRun::MenuActionOnly;
        return a;
    }
    a.run = CommandRun::Launch;
    platform::LaunchRequest& r = a.launch;
    // NotFound also clears the launch request, so a target that was only partly set does not go
    // out.
    const auto notFound = [&a] {
        a.run = CommandRun::NotFound;
        a.launch = {};
        return a;
    };

    // Addresses go out as written: no slash of theirs is turned. Only web and mail addresses
    // leave the medium.
    const bool web = lower.startsWith(QLatin1String("http")) || lower.startsWith(QLatin1String("www"));
    const bool mail = lower.startsWith(QLatin1String("mailto"));
    // An address that isAddress rejects is NotFound. Only mail takes the arguments and clears
    // restore.
    if (web || mail) {
        if (!platform::isAddress(c)) return notFound();
        r.target = c;
        if (mail) {
            r.parameters = b.arguments;
            a.restore = 0;
        }
        return a;
    }

    r.parameters = b.arguments;
    // A path completed at load is used as it stands, with no probing; it starts in its own
    // directory.
    if (b.completed) {
        r.target = c;
        r.workingFolder = GetDir(c);
    } else {
        // A leading '%' stands for the player folder without its drive. If that folder is "\Menu",
        // "%docs\a.pdf" becomes "\Menu\docs\a.pdf".
        if (c.startsWith(QLatin1Char('%'))) {
            QString folder = menufile::driveLessFolder(ctx.playerFolder, ctx.driveRoot);
            if (!folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('\\');
            c = folder + c.mid(1);
        }
        // Slashes are turned only after the '%' step, so every probe gets a backslash path.
        c = fixSlashes(c);
        std::optional<QString> local;
        // The first lookup that answers wins, and the program then starts in the found file's
        // directory.
        if (c.startsWith(QLatin1Char('\\'))) {
            // From the medium's root; a file not there is looked for elsewhere on the medium.
            if (ctx.probe.locate) local = ctx.probe.locate(c);
            if (!local && ctx.probe.search) local = ctx.probe.search(c);
            if (!local && ctx.probe.find) local = ctx.probe.find(ctx.driveRoot, c);
            if (local) r.workingFolder = GetDir(*local);
        } else if (!hasDriveLetter(c) && ctx.probe.find) {
            // Beside the player, which is where such a program starts too.
            local = ctx.probe.find(ctx.playerFolder, c);
            if (local) r.workingFolder = platform::withTrailingSlash(ctx.playerFolder);
        }
        // A path with a drive letter is never probed, so it always ends here as NotFound.
        if (!local) return notFound();
        r.target = *local;
    }
    // A target ending in a separator names a folder, which is explored, and restore is cleared.
    if (!r.target.isEmpty() && isSeparator(r.target.back())) {
        r.explore = true;
        a.restore = 0;
    }
    return a;
}

}  // namespace brisvan

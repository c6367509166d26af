#include "command_action.h"

#include "file_search.h"
#include "menu_editor/button_command.h"
#include "menu_editor/menu_columns.h"
#include "platform/folders.h"
#include "player_files.h"

namespace brisvan {
namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// A drive-less path as a local path below root.
QString onDrive(const QString& root, const QString& driveLess) {
    qsizetype start = 0;
    while (start < driveLess.size() && isSeparator(driveLess.at(start))) ++start;
    QString rest = driveLess.mid(start);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return platform::joinPath(root, rest);
}

}  // namespace

MediumProbe mediumProbe(const QString& playerFolder, const QString& root) {
    MediumProbe p;
    p.exists = [](const QString& local) { return playerFileExists(local); };
    p.locate = [root](const QString& driveLess) { return locateOnDrive(root, driveLess); };
    p.search = [playerFolder, root](const QString& driveLess) { return searchFolders(driveLess, playerFolder, root); };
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
    if (lower.endsWith(QLatin1String("mnu"))) {
        a.minimize = 0;
        a.restore = 0;
        a.syncClick = true;
        const bool menu = lower.endsWith(QLatin1String(".mnu"));
        a.run = menu ? CommandRun::SubMenu : CommandRun::Nothing;
        if (menu) a.menu = menufile::bareName(c);
        return a;
    }
    a.syncClick = b.exitMenu == 1;
    if (c.isEmpty()) {
        a.run = CommandRun::MenuActionOnly;
        return a;
    }
    a.run = CommandRun::Launch;
    platform::LaunchRequest& r = a.launch;

    // Addresses go out as written: no slash of theirs is turned.
    if (lower.startsWith(QLatin1String("http")) || lower.startsWith(QLatin1String("www"))) {
        r.target = c;
        return a;
    }
    if (lower.startsWith(QLatin1String("mailto"))) {
        r.target = c;
        r.parameters = b.arguments;
        a.restore = 0;
        return a;
    }

    r.parameters = b.arguments;
    if (c.startsWith(QLatin1Char('%'))) {
        QString folder = menufile::driveLessFolder(ctx.playerFolder, ctx.driveRoot);
        if (!folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('\\');
        c = folder + c.mid(1);
    }

    // A path completed at load is already local; anything else is read as the menu wrote it.
    if (c.startsWith(QLatin1Char('/')) && ctx.probe.exists && ctx.probe.exists(c)) {
        r.target = c;
    } else {
        c = fixSlashes(c);
        if (c.startsWith(QLatin1Char('\\'))) {
            std::optional<QString> local = ctx.probe.locate ? ctx.probe.locate(c) : std::nullopt;
            if (!local && ctx.probe.search) local = ctx.probe.search(c);
            r.target = local ? *local : onDrive(ctx.driveRoot, c);
        } else {
            // Relative to wherever the program runs, with the separators of this system.
            r.target = c;
            r.target.replace(QLatin1Char('\\'), QLatin1Char('/'));
        }
    }
    // A local file or folder starts in its own folder.
    if (r.target.startsWith(QLatin1Char('/'))) r.workingFolder = GetDir(r.target);
    if (!r.target.isEmpty() && isSeparator(r.target.back())) {
        r.explore = true;
        a.restore = 0;
    }
    return a;
}

}  // namespace brisvan

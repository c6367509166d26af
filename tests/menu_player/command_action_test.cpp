// What a button's command means, decided from the command, its flags and a fixture medium.
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "menu_player/command_action.h"
#include "support/temp_folder.h"

using namespace brisvan;
using platform::LaunchRequest;

namespace {

// Root of the fake medium. Every path the fake lists starts here, and each context built below
// passes it as the medium's root.
const QString kRoot = "/media/cd";

// A medium holding a few files and folders, each listed by its local path.
struct FakeMedium {
    // Lookups match exact strings, so letter case matters here, unlike on the real medium in the
    // last test. An entry ending in a slash is a folder, so "\\Pictures\\" resolves only because
    // "/media/cd/Pictures/" is listed with its slash.
    std::set<QString> present{"/media/cd/Docs/Manual.txt", "/media/cd/Pictures/", "/media/cd/Readme.txt",
                              "/media/cd/menu/Readme.txt", "/media/cd/Other/Found.pdf", "/media/cd/bin/tool"};
    // Where a search for a file name ends up.
    std::map<QString, QString> searchHits{{"\\Lost\\Found.pdf", "/media/cd/Other/Found.pdf"}};

    // The three lookups capture this, so the medium must outlive every probe it hands out; below,
    // the medium lives for the whole loop.
    MediumProbe probe() const {
        MediumProbe p;
        // Prefixes the root and turns backslashes into slashes: "\\Docs\\Manual.txt" becomes
        // "/media/cd/Docs/Manual.txt", which is listed.
        p.locate = [this](const QString& driveLess) -> std::optional<QString> {
            QString local = kRoot + driveLess;
            local.replace('\\', '/');
            if (present.count(local)) return local;
            return std::nullopt;
        };
        // Keyed by the drive-less command as written, backslashes included, so only
        // "\\Lost\\Found.pdf" is found by searching.
        p.search = [this](const QString& driveLess) -> std::optional<QString> {
            const auto it = searchHits.find(driveLess);
            if (it == searchHits.end()) return std::nullopt;
            return it->second;
        };
        // Joins folder and path, then collapses doubled slashes, so "/media/cd" + "/" +
        // "/Readme.txt" and "/media/cd/menu" + "/" + "Readme.txt" both reach listed entries.
        p.find = [this](const QString& folder, const QString& path) -> std::optional<QString> {
            QString local = folder + "/" + path;
            local.replace('\\', '/');
            local.replace("//", "/");
            if (present.count(local)) return local;
            return std::nullopt;
        };
        return p;
    }
};

// One table row: the button as the menu gives it, the folder the player runs from, and the action
// expected.
struct Case {
    const char* name;
    ButtonRun button;
    QString playerFolder;
    CommandAction expected;
};

// Expected result of a launch; the zero and false defaults fit most rows, so only the exceptions
// pass them.
CommandAction launch(LaunchRequest r, int minimize = 0, int restore = 0, bool syncClick = false) {
    CommandAction a;
    a.run = CommandRun::Launch;
    a.launch = std::move(r);
    a.minimize = minimize;
    a.restore = restore;
    a.syncClick = syncClick;
    return a;
}

// Expected result of a non-launch run; its launch fields stay default, and the loop compares them
// too, so a stray launch request fails the row.
CommandAction action(CommandRun run, int minimize = 0, int restore = 0, bool syncClick = false) {
    CommandAction a;
    a.run = run;
    a.minimize = minimize;
    a.restore = restore;
    a.syncClick = syncClick;
    return a;
}

// An expected message always carries minimize 1 and restore 0.
CommandAction message(const QString& text) {
    CommandAction a = action(CommandRun::Message, 1, 0);
    a.text = text;
    return a;
}

// An expected sub-menu has minimize and restore cleared and the click held, whatever the button's
// flags were.
CommandAction subMenu(const QString& menu) {
    CommandAction a = action(CommandRun::SubMenu, 0, 0, true);
    a.menu = menu;
    return a;
}

}  // namespace

TEST(CommandAction, EachKindOfCommandResolvesToItsAction) {
    // The pilcrow in a message command stands for a line break, which the expected text holds as
    // "\r".
    const QString pilcrow(QChar(0xB6));
    const Case cases[] = {
        {"no action with sound, flags ignored", {"*", "", 1, 1, 0}, kRoot, action(CommandRun::NoActionSound, 1, 0)},
        {"message keeps its line break, no menu action", {"$Hello" + pilcrow + "World", "", 1, 0, 0}, kRoot,
         message("Hello\rWorld")},
        {"sub-menu clears minimize and restore", {"Sub.MNU", "", 1, 0, 1}, kRoot, subMenu("Sub.MNU")},
        {"sub-menu by a path is its bare name", {"\\menus\\sub.mnu", "", 0, 0, 0}, kRoot, subMenu("sub.mnu")},
        {"ends in mnu without the dot", {"submnu", "", 1, 0, 1}, kRoot, action(CommandRun::Nothing, 0, 0, true)},
        {"empty: menu action only", {"", "", 1, 0, 1}, kRoot, action(CommandRun::MenuActionOnly, 1, 1)},
        {"empty with exit: click held", {"", "", 0, 1, 0}, kRoot, action(CommandRun::MenuActionOnly, 0, 0, true)},
        {"drive-less document in its own folder", {"\\Docs\\Manual.txt", "-x y", 0, 0, 0}, kRoot,
         launch({"/media/cd/Docs/Manual.txt", "-x y", "/media/cd/Docs/", false})},
        {"completed at load, in its own folder too", {"/media/cd/Docs/Manual.txt", "", 0, 0, 0, true}, kRoot,
         launch({"/media/cd/Docs/Manual.txt", "", "/media/cd/Docs/", false})},
        {"written with forward slashes", {"/Docs/Manual.txt", "", 0, 0, 0}, kRoot,
         launch({"/media/cd/Docs/Manual.txt", "", "/media/cd/Docs/", false})},
        {"a local path not completed at load is the medium's", {"/media/cd/Docs/Manual.txt", "", 0, 0, 0}, kRoot,
         action(CommandRun::NotFound)},
        {"folder is explored, restore cleared", {"\\Pictures\\", "", 1, 0, 1}, kRoot,
         launch({"/media/cd/Pictures/", "", "/media/cd/Pictures/", true}, 1, 0)},
        {"percent in the root's player", {"%Readme.txt", "", 0, 0, 0}, kRoot,
         launch({"/media/cd/Readme.txt", "", "/media/cd/", false})},
        {"percent in a player folder", {"%Readme.txt", "", 0, 0, 0}, "/media/cd/menu",
         launch({"/media/cd/menu/Readme.txt", "", "/media/cd/menu/", false})},
        {"missing file found by the search", {"\\Lost\\Found.pdf", "", 0, 0, 0}, kRoot,
         launch({"/media/cd/Other/Found.pdf", "", "/media/cd/Other/", false})},
        {"missing file not found anywhere", {"\\Gone\\x.pdf", "", 1, 0, 1}, kRoot, action(CommandRun::NotFound, 1, 1)},
        {"missing file with exit flag: click held", {"\\Gone\\x.pdf", "", 0, 1, 0}, kRoot,
         action(CommandRun::NotFound, 0, 0, true)},
        {"web address unchanged, arguments dropped", {"http://example.com/a/b?c=d", "ignored", 1, 0, 1}, kRoot,
         launch({"http://example.com/a/b?c=d", "", "", false}, 1, 1)},
        {"www address unchanged", {"WWW.example.com/x/", "", 0, 0, 0}, kRoot,
         launch({"WWW.example.com/x/", "", "", false})},
        {"mailto clears restore", {"mailto:someone@example.com", "", 1, 0, 1}, kRoot,
         launch({"mailto:someone@example.com", "", "", false}, 1, 0)},
        {"exit flag holds the click", {"\\Docs\\Manual.txt", "", 0, 1, 0}, kRoot,
         launch({"/media/cd/Docs/Manual.txt", "", "/media/cd/Docs/", false}, 0, 0, true)},
        {"relative command beside the player", {"bin\\tool", "", 0, 0, 0}, kRoot,
         launch({"/media/cd/bin/tool", "", "/media/cd/", false})},
        {"relative command in a player folder", {"Readme.txt", "", 0, 0, 0}, "/media/cd/menu",
         launch({"/media/cd/menu/Readme.txt", "", "/media/cd/menu/", false})},
        {"relative command not beside the player", {"Manual.txt", "", 0, 0, 0}, kRoot, action(CommandRun::NotFound)},
        {"a name beginning like a web address", {"httpdocs\\index.htm", "", 0, 0, 0}, kRoot,
         action(CommandRun::NotFound)},
        {"a name beginning like a mail address", {"mailto.txt", "", 0, 0, 0}, kRoot, action(CommandRun::NotFound)},
    };
    // One medium serves every row; it is only read.
    const FakeMedium medium;
    for (const Case& c : cases) {
        // A fresh context per row, because the player folder differs between rows while the root
        // stays kRoot.
        const CommandContext context{c.playerFolder, kRoot, medium.probe()};
        const CommandAction got = resolveCommand(c.button, context);
        // Compared field by field, so a failure names both the field and the row by c.name.
        EXPECT_EQ(got.run, c.expected.run) << c.name;
        EXPECT_EQ(got.text, c.expected.text) << c.name;
        EXPECT_EQ(got.menu, c.expected.menu) << c.name;
        EXPECT_EQ(got.launch.target, c.expected.launch.target) << c.name;
        EXPECT_EQ(got.launch.parameters, c.expected.launch.parameters) << c.name;
        EXPECT_EQ(got.launch.workingFolder, c.expected.launch.workingFolder) << c.name;
        EXPECT_EQ(got.launch.explore, c.expected.launch.explore) << c.name;
        EXPECT_EQ(got.minimize, c.expected.minimize) << c.name;
        EXPECT_EQ(got.restore, c.expected.restore) << c.name;
        EXPECT_EQ(got.syncClick, c.expected.syncClick) << c.name;
    }
}

// The menu name is the text after the last dot of the file name: a dot in a folder name, as in
// "x.y/readme", does not count, so the whole name is used; letter case is kept, as "EXE.MNU"
// shows.
TEST(CommandAction, TheMenuStandingInForAMissingProgramIsNamedByTheExtension) {
    EXPECT_EQ(noProgramMenu("/media/cd/Docs/a.pdf"), "pdf.MNU");
    EXPECT_EQ(noProgramMenu("/media/cd/x.y/readme"), "readme.MNU");
    EXPECT_EQ(noProgramMenu("/media/cd/setup.EXE"), "EXE.MNU");
}

// fixSlashes turns every slash into a backslash, the trailing one included; GetDir keeps
// everything up to and including the last separator of either kind, and returns empty when there
// is none.
TEST(CommandAction, SlashesAndFolders) {
    EXPECT_EQ(fixSlashes("a/b\\c/"), "a\\b\\c\\");
    EXPECT_EQ(GetDir("E:\\Docs\\Manual.txt"), "E:\\Docs\\");
    EXPECT_EQ(GetDir("/media/cd/Docs/Manual.txt"), "/media/cd/Docs/");
    EXPECT_EQ(GetDir("Manual.txt"), "");
}

// A real temporary folder and the real probe, with the player in its "menu" folder.
TEST(CommandAction, OnARealMediumPathsMatchWithoutCaseAndMissingFilesAreSearchedFor) {
    testkit::TempFolder medium;
    QDir(medium.path()).mkpath("Docs/Old");
    QDir(medium.path()).mkpath("menu");
    medium.write("Docs/Manual.txt", "x");
    medium.write("Docs/Old/Moved.pdf", "x");
    const QString player = medium.file("menu");
    const CommandContext context{player, medium.path(), mediumProbe(player, medium.path())};

    // Each part differs in letter case from the names on disk and still matches.
    const CommandAction manual = resolveCommand({"\\DOCS\\manual.TXT", "", 0, 0, 0}, context);
    EXPECT_EQ(manual.launch.target, medium.file("Docs/Manual.txt"));
    // The working folder is the found file's own folder, with a trailing slash.
    EXPECT_EQ(manual.launch.workingFolder, medium.file("Docs") + "/");

    // Moved.pdf lies only under Docs/Old, so the direct lookup fails and the search finds it.
    const CommandAction moved = resolveCommand({"\\Docs\\Moved.pdf", "", 0, 0, 0}, context);
    EXPECT_EQ(moved.launch.target, medium.file("Docs/Old/Moved.pdf"));

    const CommandAction up = resolveCommand({"%..\\Docs\\Manual.txt", "", 0, 0, 0}, context);
    EXPECT_EQ(up.launch.target, medium.file("Docs/Manual.txt"));  // found by name, not by leaving the folder
}

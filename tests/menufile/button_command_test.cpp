// Encoding, telling apart and checking button commands and their flags.
#include <gtest/gtest.h>

#include "menufile/button_command.h"

using namespace menufile;

// messageCommand stores a line break "\r\n" as the single character 0xB6 after a leading "$";
// fileCommand and folderCommand write the folder relative to the root with backslashes, one
// leading and one trailing, so an empty file name leaves "\Docs\", which reads as a folder, and a
// root of "/" keeps the whole path.
TEST(ButtonCommand, BuildersMakeTheStoredForms) {
    EXPECT_EQ(messageCommand("Hello\r\nWorld"), QString("$Hello") + QChar(0xB6) + "World");
    EXPECT_EQ(messageCommand(""), "$");
    EXPECT_EQ(fileCommand("/media/cd/Docs", "/media/cd", "Manual.txt"), "\\Docs\\Manual.txt");
    EXPECT_EQ(fileCommand("/media/cd", "/media/cd", "a.txt"), "\\a.txt");
    EXPECT_EQ(fileCommand("/media/cd/Docs", "/media/cd", ""), "\\Docs\\");  // reads as a folder
    EXPECT_EQ(folderCommand("/media/cd/", "/media/cd"), "\\");
    EXPECT_EQ(folderCommand("/media/cd/Pictures", "/media/cd"), "\\Pictures\\");
    EXPECT_EQ(folderCommand("/home/u/Pictures", "/"), "\\home\\u\\Pictures\\");
    EXPECT_EQ(emailCommand(""), "mailto:");
    EXPECT_EQ(emailCommand("a@b.example"), "mailto:a@b.example");
}

// chosenPathCommand resolves ".." before it decides: "/media/cd/Menu/../Docs/a.txt" lies outside
// the menu folder, so it gets "\Docs\a.txt" from the root rather than a relative name.
TEST(ButtonCommand, ChosenPathsInTheMenuFilesForm) {
    struct Case {
        const char* path;
        bool folder;
        const char* menuFolder;
        const char* root;
        const char* command;
    };
    // The menu folder itself, chosen as a folder, gives "\Menu\" from the root, not an empty
    // relative name; a trailing slash on the menu folder makes no difference.
    const Case cases[] = {
        // Below the menu's folder: relative to it.
        {"/media/cd/Menu/tools/mark.sh", false, "/media/cd/Menu", "/media/cd", "tools\\mark.sh"},
        {"/media/cd/Menu/ReadMe.txt", false, "/media/cd/Menu/", "/media/cd", "ReadMe.txt"},
        {"/media/cd/Menu/Pictures", true, "/media/cd/Menu", "/media/cd", "Pictures\\"},
        {"/media/cd/Menu/tools/../Docs/a.pdf", false, "/media/cd/Menu", "/media/cd", "Docs\\a.pdf"},
        // Elsewhere: from the medium's root.
        {"/media/cd/Docs/Manual.txt", false, "/media/cd/Menu", "/media/cd", "\\Docs\\Manual.txt"},
        {"/media/cd/Menu2/a.txt", false, "/media/cd/Menu", "/media/cd", "\\Menu2\\a.txt"},
        {"/media/cd/Menu/../Docs/a.txt", false, "/media/cd/Menu", "/media/cd", "\\Docs\\a.txt"},
        {"/home/u/tools/mark.sh", false, "/home/u/Menus", "/", "\\home\\u\\tools\\mark.sh"},
        {"/media/cd/Menu", true, "/media/cd/Menu", "/media/cd", "\\Menu\\"},
        {"/media/cd", true, "/media/cd/Menu", "/media/cd", "\\"},
        // A relative name that would read as another kind of command keeps the full path.
        {"/media/cd/Menu/www.notes.txt", false, "/media/cd/Menu", "/media/cd", "\\Menu\\www.notes.txt"},
        {"/media/cd/Menu/mailto.txt", false, "/media/cd/Menu", "/media/cd", "\\Menu\\mailto.txt"},
        {"/media/cd/Menu/$cash.txt", false, "/media/cd/Menu", "/media/cd", "\\Menu\\$cash.txt"},
        {"/media/cd/Menu/%20.txt", false, "/media/cd/Menu", "/media/cd", "\\Menu\\%20.txt"},
        // No menu folder known: from the root.
        {"/media/cd/Menu/ReadMe.txt", false, "", "/media/cd", "\\Menu\\ReadMe.txt"},
    };
    // Every row is checked with the same root and menu folder that it names, so a failure is
    // reported by the chosen path.
    for (const Case& c : cases)
        EXPECT_EQ(chosenPathCommand(c.path, c.folder, c.menuFolder, c.root), c.command) << c.path;
}

TEST(ButtonCommand, KindsAreToldApartByTheirForm) {
    const std::pair<QString, CommandKind> cases[] = {
        {"", CommandKind::NoAction},
        {"*", CommandKind::NoActionWithSound},
        {"**", CommandKind::Other},
        {QString("$a") + QChar(0xB6) + "b", CommandKind::Message},
        {"$menu.mnu", CommandKind::Message},
        {"Products.mnu", CommandKind::SubMenu},
        {"PRODUCTS.MNU", CommandKind::SubMenu},
        {"%Readme.txt", CommandKind::InMenuFolder},
        {"\\Pictures\\", CommandKind::Folder},
        {"\\", CommandKind::Folder},
        {"\\Setup\\Setup.exe", CommandKind::DriveLessFile},
        {"http://example.org/", CommandKind::WebAddress},
        {"WWW.example.org", CommandKind::WebAddress},
        {"mailto:a@b.example", CommandKind::Email},
    };
    for (const auto& [command, kind] : cases) EXPECT_EQ(commandKind(command), kind) << command.toStdString();
}

// Only upper-case "%CD%" is found: "%CD%\Setup.exe" becomes "\Setup.exe", "\Tools\%CD%" is left
// empty, and the lower-case form comes back unchanged with found false.
TEST(ButtonCommand, CdInTheCommandIsCorrected) {
    struct Case {
        const char* command;
        bool found;
        const char* corrected;
    };
    const Case cases[] = {
        {"%CD%\\Setup.exe", true, "\\Setup.exe"},
        {"\\Tools\\%CD%", true, ""},
        {"%cd%\\Setup.exe", false, "%cd%\\Setup.exe"},
        {"\\Setup.exe", false, "\\Setup.exe"},
    };
    for (const Case& c : cases) {
        const CdCorrection r = correctCdInCommand(c.command);
        EXPECT_EQ(r.found, c.found) << c.command;
        EXPECT_EQ(r.command, c.corrected) << c.command;
    }
    EXPECT_TRUE(cdInCommandWarning().startsWith("The %CD% variable is ONLY used in Commandline Arguments"));
    EXPECT_EQ(cdCorrectedNotice("T"), "T has attempted to correct the command, please check and adjust if necessary.");
}

// A leading "%" is expanded to the menu folder below the root: folder "/media/D/Menus/Demo" and
// root "/media/D" give "\Menus\Demo\Readme.txt". A "%" anywhere else, as in "a%b", is left as it
// is.
TEST(ButtonCommand, PercentCommandsAreShownExpandedAndDriveLess) {
    EXPECT_EQ(shownCommand("%Readme.txt", "/media/D/Menus/Demo", "/media/D"), "\\Menus\\Demo\\Readme.txt");
    EXPECT_EQ(shownCommand("%Readme.txt", "/media/D", "/media/D"), "\\Readme.txt");
    EXPECT_EQ(shownCommand("\\Docs\\a.txt", "/media/D/Menus", "/media/D"), "\\Docs\\a.txt");
    EXPECT_EQ(shownCommand("a%b", "/media/D/Menus", "/media/D"), "a%b");
}

// "%CD%:" takes the drive together with a following backslash, and a trailing slash on the drive
// is not doubled: with drive "/media/cdrom/", "%CD%:\Setup\" gives "/media/cdrom/Setup/". A bare
// "%CD%" gets the drive without its trailing slash, and a drive of "/" with "%CD%:\x" gives "/x".
TEST(ButtonCommand, CdInTheArgumentsBecomesTheDrive) {
    EXPECT_EQ(replaceCdPlaceholder("%CD%:\\Setup\\%CD%", "/media/cdrom/"), "/media/cdrom/Setup//media/cdrom");
    EXPECT_EQ(replaceCdPlaceholder("-d %cd%", "/media/cdrom"), "-d %cd%");
    EXPECT_EQ(replaceCdPlaceholder("%CD%:\\x", "/"), "/x");
    // "%CD%:" goes first, then "%CD%" in what that left.
    EXPECT_EQ(replaceCdPlaceholder("%CD%CD%:", "/d"), "%CD/d");
    // Trace: the first pass turns "%CD%%CD%:" into "%CD%/d", and the second pass turns the "%CD%"
    // that is left into "/d".
    EXPECT_EQ(replaceCdPlaceholder("%CD%%CD%:", "/d"), "/d/d");
    // The second pass also replaces the "%CD%" that the drive text brought in, but never rescans
    // what it inserts itself: "/d%CD%%CD%" becomes "/d" + "/d%CD%" + "/d%CD%".
    EXPECT_EQ(replaceCdPlaceholder("%CD%:%CD%", "/d%CD%"), "/d/d%CD%/d%CD%");
    // Every one of many, each replaced once.
    EXPECT_EQ(replaceCdPlaceholder(QString("%CD%:\\").repeated(100000), "/media/cdrom"),
              QString("/media/cdrom/").repeated(100000));
}

// The path after "%CD%:" runs to the next blank, quote or "%CD%" (to the closing quote inside a
// quoted part); it takes '/' for '\\' and is found on the drive where it can be.
TEST(ButtonCommand, APathAfterCdIsALocalPathOnTheDrive) {
    // The lookup records each path it is asked for. It matches "\docs\readme.txt" in any case but
    // "\My Docs\a.txt" only exactly, which shows that the real file name, with its own case, is
    // what ends up in the result.
    std::vector<QString> asked;
    const DrivePathLookup locate = [&asked](const QString& path) -> std::optional<QString> {
        asked.push_back(path);
        if (path.compare("\\docs\\readme.txt", Qt::CaseInsensitive) == 0) return QString("/m/Docs/ReadMe.txt");
        if (path == "\\My Docs\\a.txt") return QString("/m/My Docs/A.TXT");
        return std::nullopt;
    };
    struct Case {
        const char* name;
        QString arguments, replaced;
    };
    // Unquoted, "%CD%:\My Docs\a.txt" stops at the blank, so only "\My" is looked up and
    // converted; the rest, " Docs\a.txt", keeps its backslash untouched.
    const Case cases[] = {
        {"found", "%CD%:\\DOCS\\README.TXT", "/m/Docs/ReadMe.txt"},
        {"found, then more words", "-f %CD%:\\docs\\readme.txt -q", "-f /m/Docs/ReadMe.txt -q"},
        {"not found: slashes turned", "%CD%:\\Setup\\Run.sh", "/m/Setup/Run.sh"},
        {"up to a quote", "\"%CD%:\\docs\\readme.txt\" x", "\"/m/Docs/ReadMe.txt\" x"},
        {"a quoted path holds blanks", "\"%CD%:\\My Docs\\a.txt\"", "\"/m/My Docs/A.TXT\""},
        {"unquoted, a blank ends it", "%CD%:\\My Docs\\a.txt", "/m/My Docs\\a.txt"},
        {"a folder keeps its end", "%CD%:\\Setup\\", "/m/Setup/"},
        {"the drive alone", "%CD%: x", "/m x"},
        {"two paths", "%CD%:\\a\\b;%CD%:\\c", "/m/a/b;/m/c"},
        {"lower case is no placeholder", "%cd%:\\docs\\readme.txt", "%cd%:\\docs\\readme.txt"},
    };
    // Every case uses the drive "/m", so any path the lookup does not find becomes "/m" followed
    // by the path with its slashes turned.
    for (const Case& c : cases) EXPECT_EQ(replaceCdPlaceholder(c.arguments, "/m", locate), c.replaced) << c.name;
    // The lookup is asked for the path as written.
    asked.clear();
    // The lookup receives the path before its backslashes are turned into slashes.
    replaceCdPlaceholder("%CD%:\\Docs\\x.txt", "/m", locate);
    EXPECT_EQ(asked, std::vector<QString>{"\\Docs\\x.txt"});
}

// Codes 1 to 10 give the digits 0 to 9 and codes 11 to 36 give the letters A to Z, so 11 gives
// "&A". Zero, negative values and anything above 36 give "&" alone.
TEST(ButtonCommand, ShortcutCodesGiveTheirKeys) {
    const std::pair<int, QString> cases[] = {{0, "&"}, {1, "&0"}, {10, "&9"}, {11, "&A"}, {36, "&Z"}, {37, "&"}, {-1, "&"}};
    for (const auto& [code, caption] : cases) EXPECT_EQ(shortcutCaption(code), caption) << code;
}

// Setting exit clears minimize and restore and also locks them, so that later set calls do
// nothing; clearing exit gives both back as 1 here, and the action then returns from Close.
TEST(ExecutionFlagsRules, ExitClearsAndDisablesMinimizeAndRestoreThenGivesThemBack) {
    ExecutionFlags f;
    f.setRestore(true);  // turns minimize on with it
    EXPECT_EQ(f.minimize(), 1);
    EXPECT_EQ(f.restore(), 1);
    EXPECT_EQ(f.action(), MenuAction::Minimize);
    f.setExit(true);
    EXPECT_EQ(f.minimize(), 0);
    EXPECT_EQ(f.restore(), 0);
    EXPECT_FALSE(f.minimizeEnabled());
    EXPECT_FALSE(f.restoreEnabled());
    EXPECT_EQ(f.action(), MenuAction::Close);
    f.setMinimize(true);  // disabled: no effect
    EXPECT_EQ(f.minimize(), 0);
    f.setExit(false);
    EXPECT_EQ(f.minimize(), 1);
    EXPECT_EQ(f.restore(), 1);
    EXPECT_TRUE(f.minimizeEnabled());
    // Turning restore off or minimize off changes nothing else.
    f.setRestore(false);
    EXPECT_EQ(f.minimize(), 1);
    f.setRestore(true);
    f.setMinimize(false);
    EXPECT_EQ(f.restore(), 1);
    // Maximize is independent.
    f.setMaximize(true);
    f.setExit(true);
    EXPECT_EQ(f.maximize(), 1);
}

// Values passed to the constructor go through the same rules as the setters: a stored exit wins
// over minimize and restore, a stored restore brings minimize with it, and all zeros give the
// Remain action.
TEST(ExecutionFlagsRules, StoredCombinationsAreBroughtInLine) {
    const ExecutionFlags both(1, 1, 0, 1);
    EXPECT_EQ(both.minimize(), 0);
    EXPECT_EQ(both.restore(), 0);
    EXPECT_EQ(both.exitMenu(), 1);
    const ExecutionFlags restoreOnly(0, 0, 1, 1);
    EXPECT_EQ(restoreOnly.minimize(), 1);
    EXPECT_EQ(restoreOnly.maximize(), 1);
    EXPECT_EQ(ExecutionFlags(0, 0, 0, 0).action(), MenuAction::Remain);
}

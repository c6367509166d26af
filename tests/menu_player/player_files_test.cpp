// The player's folder, command line and message switches.
#include <gtest/gtest.h>

#include "menu_player/player_files.h"
#include "support/temp_folder.h"

using namespace brisvan;

// A trailing '/' is dropped, so the folder reads the same with or without it, while '/' alone is
// kept as it is, because dropping its slash would leave no folder at all.
TEST(PlayerFiles, FolderAndCommandLine) {
    EXPECT_EQ(playerFolderFrom("/media/cdrom/A/"), "/media/cdrom/A");
    EXPECT_EQ(playerFolderFrom("/media/cdrom/A"), "/media/cdrom/A");  // a one-letter last folder stays
    EXPECT_EQ(playerFolderFrom("/"), "/");
    // Only the program's own name is given, so no menu is pending and the result is empty.
    EXPECT_EQ(pendingMenuFrom({"Brisvan"}), "");
    // The quotes around the path are removed, and the path is kept whole.
    EXPECT_EQ(pendingMenuFrom({"Brisvan", "\"/home/u/other/Main.mnu\""}), "/home/u/other/Main.mnu");
    // The words after the first are joined with single blanks, so a name split at its blank by the
    // shell comes back whole.
    EXPECT_EQ(pendingMenuFrom({"Brisvan", "My", "Menu.mnu"}), "My Menu.mnu");
    // An opening quote without a closing one: only the quote goes.
    EXPECT_EQ(pendingMenuFrom({"Brisvan", "\"/home/u/other/Main.mnu"}), "/home/u/other/Main.mnu");
    // With no path the default name is used; otherwise only the text after the last '/', '\\' or
    // drive colon stays, so the Unix, Windows and drive-relative forms all give Main.mnu.
    EXPECT_EQ(firstMenuName(""), "brisvan.mnu");
    EXPECT_EQ(firstMenuName("/home/u/other/Main.mnu"), "Main.mnu");
    EXPECT_EQ(firstMenuName("E:\\Menus\\Main.mnu"), "Main.mnu");
    EXPECT_EQ(firstMenuName("E:Main.mnu"), "Main.mnu");
}

// Without the file every switch reads -1; its lines fill ShowNotFound, ShowNoProgram and
// ShowImageWarnings in that order.
TEST(PlayerFiles, MessageSwitchesFromErrTxt) {
    testkit::TempFolder dir;
    MessageSwitches none = readMessageSwitches(dir.path());
    EXPECT_EQ(none.ShowNotFound, -1);
    EXPECT_EQ(none.ShowNoProgram, -1);
    EXPECT_EQ(none.ShowImageWarnings, -1);
    // CR LF line ends are read, and "-1" is kept as a number.
    dir.write("ERR.TXT", "0\r\n-1\r\nno\r\n");
    const MessageSwitches s = readMessageSwitches(dir.path());
    EXPECT_EQ(s.ShowNotFound, 0);
    EXPECT_EQ(s.ShowNoProgram, -1);
    EXPECT_EQ(s.ShowImageWarnings, 0);  // not a number: 0, which hides
    // A leading blank is allowed and a bare LF ends the line; the lines that are missing leave
    // their switches at -1.
    dir.write("ERR.TXT", " 5\n");
    const MessageSwitches one = readMessageSwitches(dir.path());
    EXPECT_EQ(one.ShowNotFound, 5);
    EXPECT_EQ(one.ShowImageWarnings, -1);
}

// A path counts as a folder only with its trailing '/' and at least one file inside it, so the
// same folder without the '/' is false and an empty path is false.
TEST(PlayerFiles, AFolderCountsOnlyWhenItHoldsAFile) {
    testkit::TempFolder dir;
    QDir(dir.path()).mkpath("empty");
    QDir(dir.path()).mkpath("full");
    dir.write("full/a.txt", "x");
    EXPECT_FALSE(playerFileExists(dir.file("empty") + "/"));
    EXPECT_TRUE(playerFileExists(dir.file("full") + "/"));
    EXPECT_FALSE(playerFileExists(dir.file("full")));
    EXPECT_TRUE(playerFileExists(dir.file("full/a.txt")));
    EXPECT_FALSE(playerFileExists(""));
}

// Commands run from a real medium: what a click hands to the launcher, and what it refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <optional>

#include "menu_player/frm_menu.h"
#include "platform/folders.h"
#include "platform/testing/fakes.h"
#include "platform/testing/launch_recorder.h"
#include "platform/testing/scripted_ui.h"
#include "platform/testing/sound_recorder.h"
#include "player_fixture.h"

namespace platform {
// Lets gtest print a request in a failed comparison as target, parameters and folder, with
// "explore" added when it is set.
inline void PrintTo(const LaunchRequest& r, std::ostream* os) {
    *os << '{' << r.target.toStdString() << " | " << r.parameters.toStdString() << " | " << r.workingFolder.toStdString()
        << (r.explore ? " | explore}" : "}");
}
}  // namespace platform

using namespace brisvan;
using playertest::Block;
using playertest::Layout;

namespace {

// The medium is the player's folder; beside the menu lie a script, documents, an empty folder
// and links, one inside the medium and two out of it.
class CommandMediumTest : public ::testing::Test {
protected:
    // The medium is also the player's folder. It is declared first so its path exists when the
    // members below it are initialised, since members are built in declaration order.
    playertest::PlayerFolder medium;
    // Points the program folder at the medium for the fixture's lifetime, and restores it when the
    // fixture is destroyed.
    platform::ScopedOverride<QString> programFolder_{platform::setProgramFolder, medium.path()};
    // Player folder and medium root are both the medium.
    PlayerState state{medium.path(), QString(), medium.path()};
    // A folder off the medium, reachable only through the links. The cases expect nothing in it
    // ever to be launched.
    testkit::TempFolder outside;
    // Scoped fakes record message boxes, sounds, the screen and launch requests, so a click runs
    // nothing real.
    platform::fakes::ScopedScriptedUi ui;
    platform::fakes::ScopedSoundRecorder sound;
    platform::fakes::ScopedFixedScreen screen;
    platform::fakes::ScopedLaunchRecorder launches;

    // Builds the medium's files. Each link is checked, so a failure to create one shows instead of
    // silently changing what the cases test.
    CommandMediumTest() {
        for (const char* d : {"tools", "Docs", "Empty"}) QDir(medium.path()).mkpath(d);
        medium.dir.write("tools/mark.sh", "#!/bin/sh\ntouch marked\n");
        medium.dir.write("Docs/ReadMe.txt", "x");
        QDir(outside.path()).mkpath("bin");
        outside.write("secret.txt", "x");
        outside.write("bin/tool", "#!/bin/sh\n");
        EXPECT_TRUE(QFile::link(outside.path(), medium.file("out")));
        EXPECT_TRUE(QFile::link(outside.file("secret.txt"), medium.file("link.txt")));
        EXPECT_TRUE(QFile::link(medium.file("Docs/ReadMe.txt"), medium.file("inner.txt")));
    }
    // Deletes every menu window still open, turning off delete-on-close before each direct delete.
    ~CommandMediumTest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmMenu*>(w)) {
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                delete w;
            }
    }

    struct Case {
        const char* name;
        QString command;
        // What the launcher is asked to start (relative to the medium unless it is an address),
        // and where; none when the click reports that the file cannot be found.
        std::optional<platform::LaunchRequest> launched;
    };
    // A menu of one button per case, written to `menu` below the medium and played by a player
    // in `player`; each button is clicked in turn.
    template <std::size_t N>
    void runEach(const Case (&cases)[N], PlayerState& player, const QString& menu) {
        // One block per case, in order, so button i is case i.
        std::vector<Block> blocks;
        for (const Case& c : cases) {
            Block b;
            b.command = c.command;
            blocks.push_back(b);
        }
        medium.menu(menu, Layout().line(), blocks);
        // For this run the program folder is the player's own folder; the override ends when
        // runEach returns.
        const platform::ScopedOverride<QString> program{platform::setProgramFolder, player.PlayerFolder};
        auto* w = new frmMenu(player);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The player is told only the menu's file name. The assert stops the test if the menu does
        // not load and show.
        player.PendingMenu = QFileInfo(menu).fileName();
        ASSERT_EQ(w->Load(), frmMenu::LoadOutcome::Shown);
        for (int i = 0; i < static_cast<int>(N); ++i) {
            const Case& c = cases[i];
            // Both records are reset or remembered before each click, so only what this click
            // caused is checked.
            launches.launcher.launched.clear();
            const std::size_t shown = ui.ui.messages().size();
            w->RunButton(i);
            // A case expecting a launch must produce exactly that one request and no message.
            if (c.launched) {
                EXPECT_EQ(launches.launcher.launched, std::vector<platform::LaunchRequest>{*c.launched}) << c.name;
                EXPECT_EQ(ui.ui.messages().size(), shown) << c.name;
            } else {
                // Otherwise nothing is launched, and exactly one new message appears: the
                // not-found text followed by the command as written.
                EXPECT_EQ(launches.launcher.launched, std::vector<platform::LaunchRequest>{}) << c.name;
                const QStringList texts = ui.ui.messageTexts().mid(static_cast<qsizetype>(shown));
                EXPECT_EQ(texts, QStringList{"Dozudar Brisvan cannot find the specified file:\n\n" + c.command}) << c.name;
            }
        }
    }
};

}  // namespace

TEST_F(CommandMediumTest, ACommandRunsOnlyWhatItNamesOnTheMedium) {
    const QString m = medium.path();
    const Case cases[] = {
        {"parent folders above the root", "\\..\\..\\..\\..\\usr\\bin\\touch", {}},
        {"parent folders, relative", "..\\..\\..\\..\\usr\\bin\\touch", {}},
        {"parent folder of the player's folder", "%..\\secret.txt", {}},
        {"a leading slash is the medium's root", "/usr/bin/touch", {}},
        {"a leading slash names a file of the medium", "/Docs/ReadMe.txt", platform::LaunchRequest{m + "/Docs/ReadMe.txt", {}, m + "/Docs/", false}},
        {"a folder linked out of the medium", "\\out\\secret.txt", {}},
        // Completion drops the folder that leaves the medium, down to the root.
        {"a folder linked out, explored", "\\out\\", platform::LaunchRequest{m + "/", {}, m + "/", true}},
        {"a folder linked out, relative", "out/bin/tool", {}},
        {"a file linked out of the medium", "\\link.txt", {}},
        {"a file linked out, relative", "link.txt", {}},
        {"a link that stays on the medium", "\\inner.txt", platform::LaunchRequest{m + "/inner.txt", {}, m + "/", false}},
        {"a file address", "file:///etc/passwd", {}},
        {"a share address", "smb://host/share/x", {}},
        {"an address of some handler", "foo://bar", {}},
        {"a drive letter of the host", "C:\\Windows\\notepad.exe", {}},
        {"a drive letter before a file of the medium", "E:\\Docs\\ReadMe.txt", {}},
        {"a web address", "http://example.com/a", platform::LaunchRequest{"http://example.com/a", {}, {}, false}},
        {"a mail address", "mailto:a@example.com", platform::LaunchRequest{"mailto:a@example.com", {}, {}, false}},
        {"a script beside the menu", "tools/mark.sh", platform::LaunchRequest{m + "/tools/mark.sh", {}, m + "/", false}},
        {"a document beside the menu, any letter case", "docs\\README.TXT", platform::LaunchRequest{m + "/Docs/ReadMe.txt", {}, m + "/", false}},
        {"a drive-less path, any letter case", "\\DOCS\\readme.txt", platform::LaunchRequest{m + "/Docs/ReadMe.txt", {}, m + "/Docs/", false}},
        {"an empty folder beside the menu is explored", "empty\\", platform::LaunchRequest{m + "/Empty/", {}, m + "/", true}},
        {"nothing of that name anywhere", "\\Docs\\Gone.txt", {}},
        {"the player's folder as '.'", ".\\tools\\mark.sh", platform::LaunchRequest{m + "/tools/mark.sh", {}, m + "/", false}},
        {"'.' in another letter case", ".\\TOOLS\\Mark.SH", platform::LaunchRequest{m + "/tools/mark.sh", {}, m + "/", false}},
        {"'.' with slashes", "./tools/./mark.sh", platform::LaunchRequest{m + "/tools/mark.sh", {}, m + "/", false}},
        {"'.' after the root", "\\.\\Docs\\ReadMe.txt", platform::LaunchRequest{m + "/Docs/ReadMe.txt", {}, m + "/Docs/", false}},
        {"'.' after the player's folder", "%.\\docs\\readme.txt", platform::LaunchRequest{m + "/Docs/ReadMe.txt", {}, m + "/Docs/", false}},
        {"a parent folder that stays on the medium", "tools\\..\\Docs\\ReadMe.txt", platform::LaunchRequest{m + "/Docs/ReadMe.txt", {}, m + "/", false}},
        {"a parent folder from the root", "\\Docs\\..\\tools\\mark.sh", platform::LaunchRequest{m + "/tools/mark.sh", {}, m + "/tools/", false}},
        {"a parent folder through a link out", "out\\..\\..\\secret.txt", {}},
    };
    // The player sits at the medium's root.
    runEach(cases, state, "m.mnu");
}

// A player in a folder of its medium: ".." climbs to the medium's root and no further.
TEST_F(CommandMediumTest, AParentFolderLeadsAboveThePlayerButNeverOffTheMedium) {
    const QString m = medium.path();
    // "Menu" will hold a second player; the four button images are copied from the root into it so
    // that player has them.
    QDir(m).mkpath("Menu");
    QDir(m).mkpath("Setup");
    medium.dir.write("Setup/install.sh", "#!/bin/sh\n");
    for (const char* name : {"back.bmp", "up.bmp", "active.bmp", "down.bmp"})
        ASSERT_TRUE(QFile::copy(medium.file(name), medium.file(QString("Menu/") + name)));
    const Case cases[] = {
        {"beside the player's folder", "..\\Setup\\Install.sh", platform::LaunchRequest{m + "/Setup/install.sh", {}, m + "/Menu/", false}},
        {"'.' and '..'", ".\\..\\.\\setup\\install.sh", platform::LaunchRequest{m + "/Setup/install.sh", {}, m + "/Menu/", false}},
        {"from the player's folder by '%'", "%..\\Setup\\install.sh", platform::LaunchRequest{m + "/Setup/install.sh", {}, m + "/Setup/", false}},
        {"above the medium's root", "..\\..\\secret.txt", {}},
        {"above the root and back", "..\\..\\" + QFileInfo(m).fileName() + "\\Setup\\install.sh", {}},
        // As the completion drops a leading folder that names nothing, it drops this "..".
        {"the root's parent, completed", "\\..\\Setup\\install.sh", platform::LaunchRequest{m + "/Setup/install.sh", {}, m + "/Setup/", false}},
    };
    // From Menu, a relative command runs in the player's folder "Menu/", while one reached through
    // "%" runs in the file's own folder, as the cases' working folders show.
    PlayerState inFolder{medium.file("Menu"), QString(), m};
    runEach(cases, inFolder, "Menu/m.mnu");
}

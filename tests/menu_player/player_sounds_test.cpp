// Which sound file a button plays: its menu's own, its index's, or the general one; and how a
// menu window finds them.
#include <gtest/gtest.h>

#include <QPointer>

#include "button_window_fixture.h"
#include "menu_player/player_sounds.h"
#include "support/display_input.h"
#include "support/folder_listings.h"
#include "support/temp_folder.h"
#include "support/waiting.h"

using namespace brisvan;

TEST(PlayerSounds, TheFirstFileFoundWins) {
    struct Case {
        const char* name;
        QStringList files;
        std::function<QString(const QString&)> choose;
        QString expected;
    };
    // Each look-up lists the folder anew.
    const auto select = [](const QString& f) {
        platform::FolderIndexes indexes;
        return PlayerSounds(f, indexes).select("main.mnu", 0);
    };
    const auto click = [](const QString& f) {
        platform::FolderIndexes indexes;
        return PlayerSounds(f, indexes).click("main.mnu", 2);
    };
    const auto change = [](const QString& f) {
        platform::FolderIndexes indexes;
        return PlayerSounds(f, indexes).change("Sub.mnu", "main.mnu", 2);
    };
    const Case cases[] = {
        {"select: the menu's own", {"mains0.wav", "select0.wav", "select.wav"}, select, "mains0.wav"},
        {"select: the index's", {"select0.wav", "select.wav", "mains1.wav"}, select, "select0.wav"},
        {"select: the general one", {"select.wav", "select1.wav"}, select, "select.wav"},
        {"select: none", {"click.wav"}, select, ""},
        {"click: the menu's own, any case", {"MAINC2.WAV", "click.wav"}, click, "MAINC2.WAV"},
        {"click: the index's", {"click2.wav", "click.wav"}, click, "click2.wav"},
        {"click: the general one", {"click.wav", "click0.wav"}, click, "click.wav"},
        {"change: the sub-menu's own", {"sub.wav", "change.wav", "click.wav"}, change, "sub.wav"},
        {"change: the general one", {"change.wav", "click.wav"}, change, "change.wav"},
        {"change: else the click sound", {"mainc2.wav"}, change, "mainc2.wav"},
        {"change: nothing", {}, change, ""},
    };
    for (const Case& c : cases) {
        testkit::TempFolder f;
        for (const QString& name : c.files) f.write(name, "RIFF");
        EXPECT_EQ(c.choose(f.path()), c.expected.isEmpty() ? QString() : f.file(c.expected)) << c.name;
    }
    testkit::TempFolder f;
    const auto noAction = [&] {
        platform::FolderIndexes indexes;
        return PlayerSounds(f.path(), indexes).noAction();
    };
    EXPECT_EQ(noAction(), QString());
    f.write("noaction.wav", "RIFF");
    EXPECT_EQ(noAction(), f.file("noaction.wav"));
}

TEST(PlayerSounds, AMenuIsNamedByItsFileNameUpToTheFirstDot) {
    EXPECT_EQ(menuStem("main.mnu"), "main");
    EXPECT_EQ(menuStem("a.b.mnu"), "a");
    EXPECT_EQ(menuStem("nodot"), "nodot");
}

namespace {

using playertest::Layout;
using playertest::button;
using playertest::buttonLine;

class PlayerSoundsInWindowTest : public playertest::ButtonWindowTest {
protected:
    testkit::DisplayInput input;
};

}  // namespace

// The sounds of a hover, a click, a change of menu and an exit are found through the names the
// menu's load read: none of them lists the player's folder again, however quickly the pointer
// sweeps over the buttons. A sound added meanwhile plays from the next load on.
TEST_F(PlayerSoundsInWindowTest, HoversClicksChangesAndExitsListNothing) {
    // Named in another letter case than looked up, and the menu's own select sound missing.
    for (const QString name : {"Select.WAV", "CLICK.wav", "Change.Wav", "EXIT.wav"}) folder.dir.write(name, "RIFF");
    folder.menu("m.mnu", Layout().line(),
                {button("http://m0", 0), button("http://m1", 20), button("S.mnu", 0, buttonLine(40, 0, 0, 1)),
                 button("", 0, buttonLine(60, 0, 0, 1))});
    folder.menu("S.mnu", Layout().line(), {button("m.mnu", 0, buttonLine(0, 0, 0, 1))});
    testkit::FolderListings listings(folder.path());
    QPointer<frmMenu> w = open("m.mnu");
    w->activateWindow();
    listings.take();

    // A sweep over the buttons, back and forth, then a click.
    for (int sweep = 0; sweep < 5; ++sweep)
        for (int x : {1, 21, 41, 61, 41, 21}) {
            input.move(w, {x, 1});
            input.advance(15);
        }
    input.move(w, {1, 1});
    input.advance(15);
    input.click(w, {1, 1});
    testkit::DisplayInput::deliver();
    EXPECT_EQ(listings.take(), 0);
    std::vector<QString> played = playedNames();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), "CLICK.wav");
    played.pop_back();
    EXPECT_EQ(played, std::vector<QString>(played.size(), "Select.WAV"));
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://m0"});

    // The menu's own select sound, added now, plays once a load has read the folder anew.
    folder.dir.write("MS1.WAV", "RIFF");
    input.advance(500);
    input.click(w, {41, 1});
    testkit::DisplayInput::deliver();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->tag(), "S.mnu");
    EXPECT_EQ(listings.take(), 1);
    input.advance(500);
    input.click(w, {1, 1});
    testkit::DisplayInput::deliver();
    ASSERT_EQ(w->tag(), "m.mnu");
    EXPECT_EQ(listings.take(), 1);
    sound.sound.played.clear();
    input.advance(500);
    input.move(w, {21, 1});
    input.advance(500);
    input.click(w, {61, 1});
    testkit::DisplayInput::deliver();
    EXPECT_TRUE(testkit::waitUntil([&] { return w.isNull(); }));
    EXPECT_EQ(playedNames(), (std::vector<QString>{"MS1.WAV", "Select.WAV", "CLICK.wav", "EXIT.wav"}));
    EXPECT_EQ(listings.take(), 0);
}

// Which sound file a button plays: its menu's own, its index's, or the general one.
#include <gtest/gtest.h>

#include "menu_player/player_sounds.h"
#include "support/temp_folder.h"

using namespace brisvan;

TEST(PlayerSounds, TheFirstFileFoundWins) {
    struct Case {
        const char* name;
        QStringList files;
        std::function<QString(const QString&)> choose;
        QString expected;
    };
    const auto select = [](const QString& f) { return selectSound(f, "main.mnu", 0); };
    const auto click = [](const QString& f) { return clickSound(f, "main.mnu", 2); };
    const auto change = [](const QString& f) { return changeSound(f, "Sub.mnu", "main.mnu", 2); };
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
    EXPECT_EQ(noActionSound(f.path()), QString());
    f.write("noaction.wav", "RIFF");
    EXPECT_EQ(noActionSound(f.path()), f.file("noaction.wav"));
}

TEST(PlayerSounds, AMenuIsNamedByItsFileNameUpToTheFirstDot) {
    EXPECT_EQ(menuStem("main.mnu"), "main");
    EXPECT_EQ(menuStem("a.b.mnu"), "a");
    EXPECT_EQ(menuStem("nodot"), "nodot");
}

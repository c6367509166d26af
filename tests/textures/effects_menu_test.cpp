/*
 * Tests the effects-file menu and browser helpers. effectsMenuListing keeps the thirty newest
 * entries by date, with the alphabetically later name counting as newer on the same day. It lists
 * the kept entries alphabetically without regard to case and sets `more` when any entry dropped
 * out. effectsFolderFiles gathers .efx files from several folders, and a name in the user's folder
 * stands for the shipped file of that name. effectsBrowserItems lists every effects file, and
 * currentEffectsItem picks the item whose path matches exactly, else 0.
 */
#include <gtest/gtest.h>

#include "designer/textures/effects_menu.h"
#include "support/temp_folder.h"

using namespace textures;
using testkit::TempFolder;

TEST(EffectsMenuListing, NewestThirtyByDayShownAlphabetically) {
    std::vector<EffectsFileEntry> files;
    const QDate day0(2026, 1, 1);
    // Thirty-three files, f00 to f32, each one day newer than the one before, so three more than
    // the thirty that are listed.
    for (int i = 0; i < 33; ++i)
        files.push_back({QStringLiteral("f%1.efx").arg(i, 2, 10, QLatin1Char('0')), day0.addDays(i), {}});
    const EffectsMenuListing l = effectsMenuListing(files);
    EXPECT_TRUE(l.more);
    ASSERT_EQ(l.names.size(), 30);
    EXPECT_EQ(l.names.first(), "f03");  // the three oldest days drop out
    EXPECT_EQ(l.names.last(), "f32");
}

TEST(EffectsMenuListing, OnOneDayTheAlphabeticallyLaterCountAsNewer) {
    std::vector<EffectsFileEntry> files;
    const QDate day(2026, 5, 5);
    // Thirty-one files on one day plus Apple make 32, so two drop out: Apple and n00, the
    // alphabetically earliest.
    for (int i = 0; i < 31; ++i) files.push_back({QStringLiteral("n%1.efx").arg(i, 2, 10, QLatin1Char('0')), day, {}});
    files.push_back({"Apple.efx", day, {}});
    const EffectsMenuListing l = effectsMenuListing(files);
    EXPECT_TRUE(l.more);
    EXPECT_FALSE(l.names.contains("Apple"));
    EXPECT_FALSE(l.names.contains("n00"));
    EXPECT_TRUE(l.names.contains("n30"));
}

TEST(EffectsMenuListing, FewFilesAreAllListedIgnoringCase) {
    const QDate d(2026, 2, 2);
    // Alpha is the newest, yet it comes first only because of its name, since the listing is
    // sorted by name.
    const EffectsMenuListing l = effectsMenuListing(
        {{"beta.efx", d, "m/beta.efx"}, {"Alpha.efx", d.addDays(3), "m/Alpha.efx"}, {"gamma.EFX", d, "m/gamma.EFX"}});
    EXPECT_FALSE(l.more);
    EXPECT_EQ(l.names, (QStringList{"Alpha", "beta", "gamma"}));
    // Each entry keeps the file's own name, whatever the case of its extension.
    EXPECT_EQ(l.fileNames, (QStringList{"Alpha.efx", "beta.efx", "gamma.EFX"}));
    EXPECT_EQ(l.paths, (QStringList{"m/Alpha.efx", "m/beta.efx", "m/gamma.EFX"}));
    // An empty input gives an empty listing.
    EXPECT_TRUE(effectsMenuListing({}).names.isEmpty());
    // Both backslash and slash separators are stripped along with the extension.
    EXPECT_EQ(effectsMenuName("C:\\x\\Blue.efx"), "Blue");
    EXPECT_EQ(effectsMenuName("/a/b/Red.efx"), "Red");
}

TEST(EffectsMenuListing, TheUsersFolderAndTheShippedFolderAreListedTogether) {
    TempFolder mine, shipped;
    mine.write("Warm.efx", "x");
    mine.write("Cool.efx", "x");
    shipped.write("Cool.efx", "x");
    shipped.write("Plain.efx", "x");
    shipped.write("notes.txt", "x");
    // Folder paths are passed with a trailing slash, and notes.txt is left out because only .efx
    // files are gathered.
    const std::vector<EffectsFileEntry> files = effectsFolderFiles({mine.path() + "/", shipped.path() + "/"});
    const EffectsMenuListing l = effectsMenuListing(files);
    EXPECT_EQ(l.names, (QStringList{"Cool", "Plain", "Warm"}));
    // A name in the user's folder stands for the shipped file of that name.
    EXPECT_EQ(l.paths, (QStringList{mine.file("Cool.efx"), shipped.file("Plain.efx"), mine.file("Warm.efx")}));
    // A folder named twice yields its two files once, not four.
    EXPECT_EQ(effectsFolderFiles({mine.path() + "/", mine.path() + "/"}).size(), 2u) << "one folder named twice";
}

TEST(EffectsBrowserItems, EveryEffectsFileAlphabeticallyWithoutRegardToCase) {
    TempFolder mine, shipped;
    mine.write("warm.efx", "x");
    shipped.write("Cool.EFX", "x");  // written on another system
    shipped.write("Plain.efx", "x");
    shipped.write("apple.Efx", "x");
    shipped.write("readme.txt", "x");
    const std::vector<EffectsBrowserItem> items = effectsBrowserItems({mine.path() + "/", shipped.path() + "/"});
    QStringList names, paths;
    for (const EffectsBrowserItem& i : items) names << i.name, paths << i.path;
    // apple sorts before Cool because case is ignored.
    EXPECT_EQ(names, (QStringList{"apple", "Cool", "Plain", "warm"}));
    EXPECT_EQ(paths, (QStringList{shipped.file("apple.Efx"), shipped.file("Cool.EFX"), shipped.file("Plain.efx"),
                                  mine.file("warm.efx")}));
    // The current item: the one whose path is the effects file exactly, else the first.
    EXPECT_EQ(currentEffectsItem(items, shipped.file("Plain.efx")), 2);
    // The path comparison is case-sensitive, so Plain.EFX matches nothing and the first item is
    // used.
    EXPECT_EQ(currentEffectsItem(items, shipped.file("Plain.EFX")), 0);
    EXPECT_EQ(currentEffectsItem({}, shipped.file("Plain.efx")), 0);
    // A folder that does not exist yields no items rather than an error.
    EXPECT_TRUE(effectsBrowserItems({shipped.file("missing") + "/"}).empty());
}

// Image seek, control recovery, the image browser's columns and the help page addresses.
#include <gtest/gtest.h>

#include <QPainter>

#include "menu_editor/document/control_recovery.h"
#include "menu_editor/document/help_pages.h"
#include "menu_editor/document/image_browser_layout.h"
#include "menu_editor/document/image_seek.h"
#include "menufile/menu_file.h"
#include "platform/cp1252.h"
#include "platform/key_store.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

using namespace menuloom;
using testkit::TempFolder;

namespace {

// A 20 x 10 pattern whose top-left pixel also appears alone on the background.
QImage pattern() {
    // Each column x of the pattern gets one green pixel at row x % 10 with blue 10 * x, on a
    // red-ish ground, so no two columns are alike; the top-left pixel is qRgb(10, 200, 0).
    QImage img = testkit::solidImage({20, 10}, qRgb(200, 10, 10));
    for (int x = 0; x < 20; ++x) img.setPixel(x, x % 10, qRgb(10, 200, 10 * x));
    return img;
}

// Dark grey picture with a copy of the pattern drawn at each place in turn, so a later copy paints
// over an earlier one where they overlap.
QImage backgroundWith(QSize size, std::initializer_list<QPoint> places) {
    QImage back = testkit::solidImage(size, qRgb(30, 30, 30));
    QPainter p(&back);
    for (QPoint at : places) p.drawImage(at, pattern());
    p.end();
    return back;
}

TEST(ImageSeek, FindsTheImageNearTheButton) {
    const QImage back = backgroundWith({300, 200}, {{60, 40}});
    int columns = 0;
    // The search area reaches 50 out from the button, so it starts at x = 7; the callback runs
    // once per column searched to its end, and the match in column 60 ends the search after
    // columns 7 to 59.
    const auto found = seekButtonImage(back, pattern(), QRect(57, 38, 20, 10), [&] { ++columns; });
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, QPoint(60, 40));
    EXPECT_EQ(columns, 53);  // columns 7 to 59 searched in full
}

// Columns go left to right and each from the top: of two copies at x = 70 the one at y = 30 wins,
// while one at x = 65 beats one at x = 70 although it lies lower.
TEST(ImageSeek, LeftmostThenUpperOccurrenceWins) {
    const QImage sameColumn = backgroundWith({300, 200}, {{70, 80}, {70, 30}});
    EXPECT_EQ(seekButtonImage(sameColumn, pattern(), QRect(70, 60, 20, 10)), QPoint(70, 30));
    const QImage twoColumns = backgroundWith({300, 200}, {{70, 30}, {65, 80}});
    EXPECT_EQ(seekButtonImage(twoColumns, pattern(), QRect(70, 60, 20, 10)), QPoint(65, 80));
}

TEST(ImageSeek, PointsOffTheBackgroundNeverMatch) {
    const QImage back = backgroundWith({300, 200}, {{0, 0}});
    EXPECT_EQ(seekButtonImage(back, pattern(), QRect(10, 10, 20, 10)), QPoint(0, 0));
    // A stray copy of the first pixel on the edge does not start a match that runs off it.
    QImage edge = backgroundWith({300, 200}, {});
    // A match starting at x = 295 would need columns 295 to 314 of a background only 300 wide.
    edge.setPixel(295, 50, pattern().pixel(0, 0));
    EXPECT_FALSE(seekButtonImage(edge, pattern(), QRect(280, 40, 20, 10)));
}

TEST(ImageSeek, AbsentImageOrPictures) {
    const QImage back = backgroundWith({300, 200}, {{200, 150}});
    int columns = 0;
    EXPECT_FALSE(seekButtonImage(back, pattern(), QRect(10, 10, 20, 10), [&] { ++columns; }));
    EXPECT_EQ(columns, 121);  // w + 101 columns
    EXPECT_FALSE(seekButtonImage(QImage(), pattern(), QRect(10, 10, 20, 10)));
    EXPECT_FALSE(seekButtonImage(back, QImage(), QRect(10, 10, 20, 10)));
    // The rectangle grows by 50 on each side: 10 - 50 = -40, 20 + 100 = 120 and 10 + 100 = 110.
    EXPECT_EQ(seekArea(QRect(10, 10, 20, 10)), QRect(-40, -40, 120, 110));
}

TEST(FindControls, ClampTable) {
    menufile::MenuModel m;
    m.textLeft = -40, m.textTop = 500, m.textWidth = 20, m.textHeight = 10;
    m.accImageLeft = 500, m.accImageTop = -3;
    m.timeLeft = 380, m.timeTop = 295;
    m.dateLeft = -1, m.dateTop = 10;
    menufile::ButtonRecord in, right, off;
    in.left = 100, in.top = 100;
    right.left = 390, right.top = 20;
    off.left = -50, off.top = 290;
    m.buttons = {in, right, off};
    // Canvas 400 by 300, time box 60 by 13, date box 50 by 13; controls off the canvas are pulled
    // inside: the text box becomes 32 by 32 at top 300 - 32 = 268, the accessory picture and these
    // picture-less buttons stop at 400 - 32 = 368, the time box at 400 - 60 = 340 and 300 - 13 =
    // 287, while the button at (100, 100) and the date's top stay.
    findControls(m, {400, 300}, {60, 13}, {50, 13});
    EXPECT_EQ(QRect(m.textLeft, m.textTop, m.textWidth, m.textHeight), QRect(0, 268, 32, 32));
    EXPECT_EQ(QPoint(m.accImageLeft, m.accImageTop), QPoint(368, 0));
    EXPECT_EQ(QPoint(m.timeLeft, m.timeTop), QPoint(340, 287));
    EXPECT_EQ(QPoint(m.dateLeft, m.dateTop), QPoint(0, 10));
    EXPECT_EQ(QPoint(m.buttons[0].left, m.buttons[0].top), QPoint(100, 100));
    EXPECT_EQ(QPoint(m.buttons[1].left, m.buttons[1].top), QPoint(368, 20));
    EXPECT_EQ(QPoint(m.buttons[2].left, m.buttons[2].top), QPoint(0, 268));
}

class ControlRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pattern sits at (60, 40) and the button showing it is saved 3 left and 2 above at
        // (57, 38); the text box at top 500 lies below the 200-high background.
        ASSERT_TRUE(backgroundWith({300, 200}, {{60, 40}}).save(dir.file("back.bmp"), "BMP"));
        ASSERT_TRUE(pattern().save(dir.file("up.bmp"), "BMP"));
        menufile::MenuModel m;
        m.BackImage = "back.bmp";
        menufile::ButtonRecord b;
        b.UpImage = b.ActiveImage = b.DownImage = "up.bmp";
        b.left = 57, b.top = 38;
        m.buttons = {b};
        m.textTop = 500, m.textWidth = 50, m.textHeight = 50;
        ASSERT_TRUE(menufile::SaveMenu(dir.path(), "main.mnu", m).write);
        doc.onNotice = [this](const Notice& n) { notices.push_back(n.text); };
        ASSERT_TRUE(doc.loadMenu("main.mnu"));
    }
    QPoint button() const { return {doc.menu.buttons[0].left, doc.menu.buttons[0].top}; }

    TempFolder dir;
    TempFolder undoDir;
    MenuDocument doc{dir.path(), undoDir.path(), 1};
    QStringList notices;
};

TEST_F(ControlRecoveryTest, SeekMovesTheButtonAndUndoPutsItBack) {
    doc.selectButton(1);
    EXPECT_EQ(seekSelectedButton(doc), SeekOutcome::Found);
    EXPECT_EQ(button(), QPoint(60, 40));
    EXPECT_TRUE(doc.Dirty);
    doc.undoUndo();
    EXPECT_EQ(button(), QPoint(57, 38));
}

TEST_F(ControlRecoveryTest, SeekWithoutSelectionOnlyTellsSo) {
    EXPECT_EQ(seekSelectedButton(doc), SeekOutcome::NoSelection);
    EXPECT_EQ(notices, QStringList{"There is currently no button selected."});
    EXPECT_FALSE(doc.Dirty);
    EXPECT_EQ(doc.UndoCount(), 0);
}

// At x = 200 the search area runs from 150 to 270, clear of the copy at 60, so nothing is found,
// yet a step is taken and the menu marked changed with the button left where it was.
TEST_F(ControlRecoveryTest, SeekNotFoundStillTakesTheStep) {
    doc.menu.buttons[0].left = 200;
    doc.selectButton(1);
    EXPECT_EQ(seekSelectedButton(doc), SeekOutcome::NotFound);
    EXPECT_EQ(button(), QPoint(200, 38));
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(doc.UndoCount(), 1);
}

TEST_F(ControlRecoveryTest, FindControlsIsAChangeThatUndoTakesBack) {
    doc.selectButton(1);
    // The text box at top 500 on a 200-high background comes back at 200 - 32 = 168; the selection
    // is dropped and one undo restores 500.
    locateControls(doc, {60, 13}, {50, 13});
    EXPECT_EQ(doc.SelBtn, kNoSelection);
    EXPECT_EQ(doc.menu.textTop, 168);
    EXPECT_TRUE(doc.Dirty);
    doc.undoUndo();
    EXPECT_EQ(doc.menu.textTop, 500);
}

TEST(ImageBrowserLayout, ColumnsBreakOnTheStepOfThePictureJustPlaced) {
    // Viewport inner height 200: limit 179.
    const auto cols = layoutColumns({{40, 50}, {60, 50}, {30, 50}, {20, 20}, {100, 160}, {10, 10}}, 200);
    // Pictures go down from y = 8 with 8 between; a column breaks when the next y plus the step of
    // the picture just placed passes 179: 124 + 58 = 182 breaks, but after the 20-high one 94 + 28
    // = 122 does not, so the 160-high picture still goes in at 94. Each new column starts at the
    // last one's x plus its widest picture plus 16: 8 + 60 + 16 = 84, 84 + 100 + 16 = 200.
    const std::vector<QPoint> places = {{8, 8}, {8, 66}, {84, 8}, {84, 66}, {84, 94}, {200, 8}};
    EXPECT_EQ(cols.places, places);
    // Width is the last column's x plus its widest picture plus 16; height is the viewport's less
    // 25.
    EXPECT_EQ(cols.surface, QSize(200 + 18 + 8, 175));
}

TEST(ImageBrowserLayout, EmptyFolderAndOneColumn) {
    const auto none = layoutColumns({}, 300);
    EXPECT_TRUE(none.places.empty());
    // No pictures give a width of 16; one 50-wide picture gives 8 + 50 + 16 = 74.
    EXPECT_EQ(none.surface, QSize(16, 275));
    const auto one = layoutColumns({{50, 20}}, 300);
    EXPECT_EQ(one.surface, QSize(8 + 58 + 8, 275));
}

TEST(ImageBrowserLayout, ScrollClamps) {
    // Content no taller than the viewport sets no scrolling and position 0; otherwise the largest
    // position is 700 - 400 = 300, and 250 against a largest of 100 is pulled back.
    EXPECT_EQ(clampBrowserScroll(300, 400, 25), (BrowserScroll{0, 0, false}));
    EXPECT_EQ(clampBrowserScroll(400, 400, 0), (BrowserScroll{0, 0, false}));
    EXPECT_EQ(clampBrowserScroll(700, 400, 120), (BrowserScroll{120, 300, true}));
    EXPECT_EQ(clampBrowserScroll(500, 400, 250), (BrowserScroll{100, 100, true}));  // pulled back
}

TEST(HelpPages, AddressesJoinSiteAndPath) {
    EXPECT_EQ(webPageAddress("https://example.org", kProductPagePath), "https://example.org/autorun/brisvan.html");
    // A trailing blank and slash on the site are dropped, so one slash joins it to the path.
    EXPECT_EQ(webPageAddress("https://example.org/ ", kFeedbackPagePath), "https://example.org/autorun/feedback.html");
}

TEST(HelpPages, SiteAddressIsASetting) {
    platform::KeyStore store;  // in memory
    EXPECT_EQ(siteAddressSetting(store), kDefaultSiteAddress);
    const int32_t user = static_cast<int32_t>(0x80000001u);
    const QString key = QString::fromLatin1(kSiteSettingKey);
    ASSERT_TRUE(store.createKey(user, key));
    auto set = [&](const QString& site) {
        platform::KeyValue v;
        // The value is stored as CP1252 bytes with a closing zero byte; blanks round it are
        // trimmed on reading, and a blank value falls back to the default site.
        v.data = platform::toCp1252(site) + QByteArray(1, '\0');
        ASSERT_TRUE(store.setValue(user, key, QString::fromLatin1(kSiteSettingName), v));
    };
    set(" https://mirror.example ");
    EXPECT_EQ(siteAddressSetting(store), "https://mirror.example");
    set("");
    EXPECT_EQ(siteAddressSetting(store), kDefaultSiteAddress);
}

}  // namespace

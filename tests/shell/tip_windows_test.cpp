/*
 * Checks the Tip of the Day window, frmTip, and the Getting Started window, frmGetStart, on their
 * own. A plain shown QWidget stands in as their owner, and a scratch folder is set as the program
 * folder, so TIPOFDAY.TXT and getstart.txt are read from there. A fixed screen and a cleared
 * random seed apply for each test's lifetime. Tests write the text files first, then open a window
 * and press its buttons. Free tests at the end check the shipped text files and the
 * besideHelpWindow placement rule.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include "designer/shell/frm_get_start.h"
#include "designer/shell/frm_tip.h"
#include "designer/shell/tips.h"
#include "platform/folders.h"
#include "platform/random_source.h"
#include "platform/testing/fakes.h"
#include "support/temp_folder.h"
#include "platform/basic_types.h"

using namespace tintforge;
using platform::Integer;
using platform::Long;

namespace {

// An owner window standing in for the main window, and a scratch program folder.
class TipWindowsTest : public ::testing::Test {
protected:
    // The owner is shown so that closing a help window has a window to hand the focus back to.
    void SetUp() override {
        owner.setWindowTitle("owner");
        owner.resize(400, 300);
        owner.show();
        QApplication::processEvents();
    }
    // Deletes tip and guide windows a test left open, so they cannot show up in the next test's
    // top-level widget list.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmTip*>(w) || qobject_cast<frmGetStart*>(w)) delete w;
    }

    void writeTips(const QByteArray& bytes) { folder.write("TIPOFDAY.TXT", bytes); }
    void writeGuide(const QByteArray& bytes) { folder.write("getstart.txt", bytes); }

    frmTip* openTip() {
        // The window is given showTips itself: its check box reads and writes this field, as
        // CheckBoxKeepsTheShowTipsSwitch shows.
        auto* tip = new frmTip(&owner, showTips);
        tip->show();
        QApplication::processEvents();
        return tip;
    }
    frmGetStart* openGuide() {
        auto* guide = new frmGetStart(&owner);
        guide->show();
        QApplication::processEvents();
        return guide;
    }

    testkit::TempFolder folder;
    // Sets the program folder for the fixture's lifetime and restores the old value afterwards.
    platform::ScopedOverride<QString> programFolder_{platform::setProgramFolder, folder.path()};
    platform::fakes::ScopedFixedScreen fixedScreen;
    QWidget owner;
    Integer showTips = 1;
    // Clears any fixed seed for each test; tests that need one set it on randomSource directly.
    platform::ScopedOverride<std::optional<uint64_t>> seed_{
        [](std::optional<uint64_t> seed) { return platform::randomSource().setFixedSeed(seed); }, std::nullopt};
};

TEST_F(TipWindowsTest, TipWindowHasItsCaptionsAndFixedSizeCentredOnTheScreen) {
    writeTips("Only tip\r\n");
    QPointer<frmTip> tip = openTip();
    EXPECT_EQ(tip->windowTitle(), "Tip of the Day");
    EXPECT_EQ(tip->size(), QSize(345, 232));
    EXPECT_EQ(tip->minimumSize(), tip->maximumSize());
    EXPECT_FALSE(tip->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(tip->isModal());
    // Centred on the fixed screen: (1280 - 345) / 2 is 467 and (1024 - 232) / 2 is 396.
    EXPECT_EQ(tip->pos(), QPoint((1280 - 345) / 2, (1024 - 232) / 2));
    EXPECT_EQ(tip->lblHeading->text(), "Did you know...");
    EXPECT_TRUE(tip->lblHeading->font().italic());
    EXPECT_EQ(tip->chkLoadTipsAtStartup->text(), "&Show Tips at Startup");
    EXPECT_EQ(tip->cmdNextTip->text(), "&Next Tip");
    EXPECT_EQ(tip->cmdOK->text(), "OK");
    EXPECT_TRUE(tip->cmdOK->isDefault());
}

TEST_F(TipWindowsTest, ThreeTipsCycleFromTheSeededRandomStart) {
    writeTips("Alpha\r\nBravo\r\nCharlie\r\n");
    const QStringList tips{"Alpha", "Bravo", "Charlie"};
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // The program's random source and a local copy seeded alike give the same first draw, so
        // the expected start index can be computed in the test.
        platform::randomSource().setFixedSeed(seed);
        platform::RandomSource expected;
        expected.seed(seed);
        const Long first = tipStartNumber(3, expected.next());  // the shown tip is the one after it

        frmTip* tip = openTip();
        QStringList shown{tip->lblTipText->text()};
        for (int i = 0; i < 3; ++i) {
            tip->cmdNextTip->click();
            shown << tip->lblTipText->text();
        }
        EXPECT_EQ(shown.at(0), tips.at(first)) << seed;
        EXPECT_EQ(shown.at(1), tips.at((first + 1) % 3)) << seed;
        EXPECT_EQ(shown.at(2), tips.at((first + 2) % 3)) << seed;
        // Three Next clicks over three tips come back to the tip shown first.
        EXPECT_EQ(shown.at(3), shown.at(0)) << "the last tip wraps to the first";
        delete tip;
    }
}

TEST_F(TipWindowsTest, EmptyLinesAreTipsAndTextStaysPlain) {
    // The second line is empty and still counts as a tip. The lone carriage return inside the
    // third line shows as a line break.
    writeTips("<b>not bold</b>\r\n\r\nline\rbreak\r\n");
    frmTip* tip = openTip();
    EXPECT_EQ(tip->lblTipText->textFormat(), Qt::PlainText);
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        shown << tip->lblTipText->text();
        tip->cmdNextTip->click();
    }
    // The start is random, so the three shown texts are compared as a set.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), (QSet<QString>{"<b>not bold</b>", "", "line\nbreak"}));
}

TEST_F(TipWindowsTest, OneTipStaysOnShow) {
    writeTips("The only tip\r\n");
    frmTip* tip = openTip();
    EXPECT_EQ(tip->lblTipText->text(), "The only tip");
    tip->cmdNextTip->click();
    tip->cmdNextTip->click();
    EXPECT_EQ(tip->lblTipText->text(), "The only tip");
}

TEST_F(TipWindowsTest, MissingOrEmptyTipsFile) {
    frmTip* missing = openTip();
    const QString explanation = "That the TIPOFDAY.TXT file was not found? \n\nCreate a text file named TIPOFDAY.TXT "
                                "using NotePad with 1 tip per line. Then place it in the same directory as the "
                                "application. ";
    EXPECT_EQ(missing->lblTipText->text(), explanation);
    missing->cmdNextTip->click();
    EXPECT_EQ(missing->lblTipText->text(), explanation);
    // LoadTips fails on an empty path and on a missing file, and either way keeps the explanation
    // shown.
    EXPECT_FALSE(missing->LoadTips({}));
    EXPECT_FALSE(missing->LoadTips(folder.file("nothing.txt")));
    EXPECT_EQ(missing->lblTipText->text(), explanation);

    writeTips("");
    frmTip* empty = openTip();
    // An empty file is not treated as missing: it shows an empty tip, not the explanation.
    EXPECT_EQ(empty->lblTipText->text(), "");
    empty->cmdNextTip->click();
    EXPECT_EQ(empty->lblTipText->text(), "");

    // Loading a file later shows one of its tips.
    EXPECT_TRUE(missing->LoadTips(folder.write("other.txt", "Later tip\r\n")));
    EXPECT_EQ(missing->lblTipText->text(), "Later tip");
}

TEST_F(TipWindowsTest, CheckBoxKeepsTheShowTipsSwitch) {
    writeTips("Tip\r\n");
    showTips = 0;
    frmTip* off = openTip();
    EXPECT_FALSE(off->chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(showTips, 0);
    // Each click on the check box writes straight through to the switch the window was given.
    off->chkLoadTipsAtStartup->click();
    EXPECT_EQ(showTips, 1);
    delete off;

    frmTip* on = openTip();
    EXPECT_TRUE(on->chkLoadTipsAtStartup->isChecked());
    on->chkLoadTipsAtStartup->click();
    EXPECT_EQ(showTips, 0);
    on->cmdOK->click();
    EXPECT_EQ(showTips, 0) << "closing keeps the choice";
}

TEST_F(TipWindowsTest, OkClosesTheTipAndHandsTheFocusToTheOwner) {
    writeTips("Tip\r\n");
    QPointer<frmTip> tip = openTip();
    tip->activateWindow();
    QApplication::processEvents();
    tip->cmdOK->click();
    QApplication::processEvents();
    // The window may already be gone or only hidden; either passes.
    EXPECT_TRUE(!tip || !tip->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    // Deletion is deferred, so posted deletes are run before the guarded pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tip.isNull()) << "the closed window is gone";
}

TEST_F(TipWindowsTest, GuideWindowOpensWithItsWelcome) {
    QPointer<frmGetStart> guide = openGuide();
    EXPECT_EQ(guide->windowTitle(), "Getting Started");
    EXPECT_EQ(guide->size(), QSize(345, 232));
    EXPECT_EQ(guide->minimumSize(), guide->maximumSize());
    EXPECT_EQ(guide->pos(), QPoint((1280 - 345) / 2, (1024 - 232) / 2));
    EXPECT_EQ(guide->Label3->text(), "Getting Started...");
    EXPECT_TRUE(guide->Label3->isVisible());
    EXPECT_TRUE(guide->Label1->isHidden());
    EXPECT_EQ(guide->Label2->text(), guideWelcomeText());
    EXPECT_EQ(guide->Command1->text(), "&Next >");
    EXPECT_TRUE(guide->Command1->isDefault());
    EXPECT_EQ(guide->Command2->text(), "&Close");
}

TEST_F(TipWindowsTest, GuidePagesStepToTheEndThenNextIsDisabled) {
    // Lines pair up: a title line, then its text line. Next shows page n as Step n followed by the
    // title.
    writeGuide("Draw\r\nDraw the template.\r\nTexture\r\n<i>Pick</i> a texture.\r\nRender\r\nRender the skin.\r\n");
    frmGetStart* guide = openGuide();
    const char* titles[] = {"Step 1 - Draw", "Step 2 - Texture", "Step 3 - Render"};
    const char* texts[] = {"Draw the template.", "<i>Pick</i> a texture.", "Render the skin."};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(guide->Command1->isEnabled()) << i;
        guide->Command1->click();
        EXPECT_EQ(guide->Label1->text(), titles[i]);
        EXPECT_EQ(guide->Label2->text(), texts[i]);
        EXPECT_TRUE(guide->Label1->isVisible());
        EXPECT_TRUE(guide->Label3->isHidden());
    }
    EXPECT_EQ(guide->Label2->textFormat(), Qt::PlainText);
    EXPECT_EQ(guide->Label1->textFormat(), Qt::PlainText);
    // After the last page Next is disabled. Both labels show plain text, so the markup in the
    // second page appears literally.
    EXPECT_FALSE(guide->Command1->isEnabled());

    // Closed after some pages and opened again: it starts over.
    guide->Command2->click();
    // A new guide reads the file from its start again, so its first page is step 1.
    frmGetStart* again = openGuide();
    again->Command1->click();
    EXPECT_EQ(again->Label1->text(), "Step 1 - Draw");
    EXPECT_TRUE(again->Command1->isEnabled());
}

TEST_F(TipWindowsTest, GuideWithoutFileShowsOnlyTheErrorDescription) {
    frmGetStart* guide = openGuide();
    guide->Command1->click();
    // Without a file, the error text replaces the page text, while the numbered error title is set
    // but stays hidden behind the heading.
    EXPECT_EQ(guide->Label2->text(), "Bad file name or number");
    EXPECT_EQ(guide->Label1->text(), "Error! - (52)");
    EXPECT_TRUE(guide->Label1->isHidden());
    EXPECT_TRUE(guide->Label3->isVisible());
    EXPECT_TRUE(guide->Command1->isEnabled());
}

TEST_F(TipWindowsTest, GuideTitleWithoutTextShowsTheError) {
    writeGuide("One\r\nFirst page.\r\nOrphan\r\n");
    frmGetStart* guide = openGuide();
    guide->Command1->click();
    EXPECT_EQ(guide->Label1->text(), "Step 1 - One");
    EXPECT_TRUE(guide->Command1->isEnabled());
    guide->Command1->click();
    // A title with no text line after it shows the error with its title visible, and Next stays
    // enabled.
    EXPECT_EQ(guide->Label1->text(), "Error! - (62)");
    EXPECT_EQ(guide->Label2->text(), "Input past end of file");
    EXPECT_TRUE(guide->Label1->isVisible());
    EXPECT_TRUE(guide->Command1->isEnabled());
}

TEST_F(TipWindowsTest, ClosingTheGuidePutsTheTipWindowInFront) {
    writeTips("Tip\r\n");
    QPointer<frmTip> tip = openTip();
    QPointer<frmGetStart> guide = openGuide();
    guide->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), guide.data());
    guide->Command2->click();
    QApplication::processEvents();
    // Closing the guide gives the focus to an open tip window before the owner.
    EXPECT_EQ(QApplication::activeWindow(), tip.data());
}

TEST_F(TipWindowsTest, ClosingTheGuideWithoutTipWindowFocusesTheOwnerOnly) {
    QPointer<frmGetStart> guide = openGuide();
    guide->activateWindow();
    QApplication::processEvents();
    guide->reject();  // Escape or the close box
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    // Closing the guide must not create a tip window just to focus it.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<frmTip*>(w));
}

// The files that ship with the program keep their formats: every guide page pairs a title with
// its text, and no tip is blank.
TEST(ShippedTipFiles, GuidePagesPairUpAndTipsAreNotBlank) {
    // The shipped tips must parse and hold at least one tip, and none may be blank.
    const auto tips = readTipsFile(QStringLiteral(TINTFORGE_DATA "/TIPOFDAY.TXT"));
    ASSERT_TRUE(tips);
    ASSERT_FALSE(tips->isEmpty());
    for (const QString& tip : *tips) EXPECT_FALSE(tip.trimmed().isEmpty());

    GuideFile guide = GuideFile::open(QStringLiteral(TINTFORGE_DATA "/getstart.txt"));
    ASSERT_TRUE(guide.isOpen());
    int pages = 0;
    // Every page must parse as a title and text pair, with both parts non-blank.
    while (!guide.atEnd()) {
        const auto page = guide.readPage();
        ASSERT_TRUE(std::holds_alternative<GuidePage>(page)) << "page " << pages + 1;
        EXPECT_FALSE(std::get<GuidePage>(page).title.trimmed().isEmpty());
        EXPECT_FALSE(std::get<GuidePage>(page).text.trimmed().isEmpty());
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

}  // namespace

// A help window that opens while the other is on the screen goes beside it: on the right where
// there is room, else on the left, below, above; where nothing fits, down and right of it far
// enough to leave its caption in sight, still on the screen.
TEST(HelpWindowPlace, BesideTheOtherWhereThereIsRoom) {
    const QSize size(345, 232);
    const struct {
        QRect other;
        QSize screen;
        QPoint at;
    } cases[] = {
        {QRect(467, 396, 345, 232), QSize(1280, 1024), QPoint(820, 396)},   // right
        {QRect(600, 396, 345, 232), QSize(1000, 1024), QPoint(247, 396)},   // left
        {QRect(100, 100, 345, 232), QSize(500, 800), QPoint(100, 340)},     // below
        {QRect(100, 500, 345, 232), QSize(500, 760), QPoint(100, 260)},     // above
        {QRect(50, 50, 345, 232), QSize(420, 320), QPoint(75, 88)},         // nowhere: down and right, held on the screen
    };
    // Every fitting case leaves a gap of 8. Right: 467 + 345 + 8 gives 820. Left: 600 - 8 - 345
    // gives 247, because on the right 820 + 345 would pass the 1000 width. Below: 100 + 232 + 8
    // gives 340. Above: 500 - 232 - 8 gives 260, since below would end at 972, past 760. On the
    // 420 by 320 screen no side fits, and the window goes down and right to (75, 88).
    for (const auto& c : cases) {
        const QPoint at = besideHelpWindow(c.other, size, c.screen);
        EXPECT_EQ(at, c.at) << c.other.x() << "," << c.other.y() << " on " << c.screen.width() << "x" << c.screen.height();
    }
}

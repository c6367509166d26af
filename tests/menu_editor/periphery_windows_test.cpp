// The editor's choosers, image browser, repair commands, help, web pages, splash and About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBrowser>

#include "menu_editor/document/control_recovery.h"
#include "menu_editor/document/help_pages.h"
#include "menufile/menu_file.h"
#include "menu_editor/windows/editor_toolbar.h"
#include "menu_editor/windows/frm_btn_browse.h"
#include "menu_editor/windows/frm_clr_pick.h"
#include "menu_editor/windows/frm_clr_trans.h"
#include "menu_editor/windows/frm_colors.h"
#include "menu_editor/windows/frm_document.h"
#include "menu_editor/windows/frm_splash.h"
#include "menu_editor/windows/frm_tool_tip.h"
#include "menu_editor/windows/mdi_form.h"
#include "menu_editor/windows/menu_canvas.h"
#include "platform/help.h"
#include "platform/help_window.h"
#include "platform/launcher.h"
#include "platform/testing/fakes.h"
#include "platform/testing/help_recorder.h"
#include "platform/testing/launch_recorder.h"
#include "platform/testing/scripted_ui.h"
#include "support/menuloom_windows.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

using namespace menuloom;
using menufile::ColorValue;
using menufile::colorValue;
using platform::MsgResult;
using platform::fakes::ScopedScriptedUi;
using platform::fakes::UiCall;
using testkit::TempFolder;

using testkit::menuItem;
using testkit::pictureToolbar;
using testkit::menuCanvas;
using testkit::statusLine;

namespace {

// Sends one left-button event straight to the widget through QApplication::sendEvent, so its
// handler has finished when this returns. A release reports no buttons held, while a press, move
// or double-click reports the left button as held. The global position is mapped from the widget,
// so handlers that read either coordinate see a matching pair.
void sendMouse(QWidget* w, QEvent::Type type, QPoint p = {1, 1}) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Stands in for a click outside a popup: only a WindowDeactivate event is delivered, with no real
// focus change, so the popup's own deactivation handling is what the tests observe.
void deactivate(QWidget* w) {
    QEvent e(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &e);
}

// ---- colour chooser

class ColorChooserTest : public ::testing::Test {
protected:
    // Opens a chooser with the fixture's seven custom colours and an optional background, and
    // pushes every result the callback delivers onto results, so tests can count how often a popup
    // reported.
    frmColors* open(ColorValue colour, QImage background = {}) {
        ColorChooserOpening o;
        o.chosenColor = colour;
        o.customColors = custom;
        o.background = std::move(background);
        auto* popup = showColorChooser(nullptr, o, [this](const ColorChooserResult& r) {
            results.push_back(r);
        });
        // Without delete-on-close the popup outlives its own closing, so tests can still read
        // isVisible() and its fields afterwards; owned then deletes it.
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
        // Resetting owned deletes any popup an earlier open() in the same test made, as in the
        // test that opens three choosers in a row.
        owned.reset(popup);
        return popup;
    }
    // A full click is a press followed by a release on the swatch label; other tests show that a
    // press alone does not choose.
    void click(frmColors* popup, int swatch) {
        sendMouse(popup->Label1[swatch], QEvent::MouseButtonPress);
        sendMouse(popup->Label1[swatch], QEvent::MouseButtonRelease);
    }
    // Paints the gradient row by row without waiting for the timer. The 500-row cap turns a
    // gradient that never finishes into a failed assertion instead of an endless loop.
    void paintGradient(frmColors* popup) {
        // The timer's ticks, taken at once.
        for (int k = 0; k < 500 && !popup->gradientReady(); ++k) popup->paintGradientRow();
        // A fatal assertion here only leaves this helper; the calling test goes on, but the
        // failure is still recorded.
        ASSERT_TRUE(popup->gradientReady());
    }

    // Records beeps and message boxes for the fixture's lifetime; tests read them through ui.ui.
    ScopedScriptedUi ui;
    // Seven distinct grey levels, so each custom slot can be told apart. The tests show custom
    // slot k sitting at swatch 35 + k: (3,3,3) is slot 2 and is framed as swatch 37.
    std::array<ColorValue, kCustomSwatches> custom{colorValue(1, 1, 1), colorValue(2, 2, 2), colorValue(3, 3, 3),
                                                  colorValue(4, 4, 4), colorValue(5, 5, 5), colorValue(6, 6, 6),
                                                  colorValue(7, 7, 7)};
    // One entry per callback call, so a size of 1 proves that a popup reported exactly once.
    std::vector<ColorChooserResult> results;
    std::unique_ptr<frmColors> owned;
};

// (64,0,0) frames swatch 0 and (3,3,3) frames custom swatch 37. A colour that matches no swatch
// frames none, but its components still fill the boxes as decimal text. 158x154 is the compact
// size, before define mode grows the popup.
TEST_F(ColorChooserTest, OpeningFramesTheMatchingSwatch) {
    EXPECT_EQ(open(colorValue(64, 0, 0))->selectedSwatch(), 0);
    EXPECT_EQ(open(colorValue(3, 3, 3))->selectedSwatch(), 37);
    frmColors* none = open(colorValue(9, 8, 7));
    EXPECT_EQ(none->selectedSwatch(), kNoSwatch);
    EXPECT_EQ(none->size(), QSize(158, 154));
    EXPECT_EQ(none->Text1[0]->text(), "9");
    EXPECT_EQ(none->Text1[2]->text(), "7");
    // Swatch 40 is custom slot 5, which holds (6,6,6).
    EXPECT_EQ(none->swatchColor(40), colorValue(6, 6, 6));
}

// In compact mode a full click on swatch 27 reports that swatch's colour together with the
// unchanged custom colours, and hides the popup.
TEST_F(ColorChooserTest, SwatchClickChoosesAndCloses) {
    frmColors* popup = open(colorValue(9, 8, 7));
    click(popup, 27);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].chosenColor, colorValue(0, 0, 255));
    EXPECT_EQ(results[0].customColors, custom);
}

// Command1_Click switches to define mode. After a lone press, deactivation must report the opening
// colour, and the explicit close that follows must not report a second time.
TEST_F(ColorChooserTest, ClickOutsideKeepsTheOpeningColourAndClosesOnce) {
    frmColors* popup = open(colorValue(9, 8, 7));
    popup->Command1_Click();
    sendMouse(popup->Label1[3], QEvent::MouseButtonPress);  // a press alone chooses nothing
    deactivate(popup);
    // A second way of closing after deactivation; the results size then proves that the popup
    // reported only once.
    popup->close();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].chosenColor, colorValue(9, 8, 7));
}

// In define mode a swatch click only loads the swatch's components into the boxes and moves the
// matching bar; the popup stays open and reports nothing.
TEST_F(ColorChooserTest, DefineModeSwatchFillsTheBoxesWithoutClosing) {
    frmColors* popup = open(colorValue(9, 8, 7));
    popup->Command1_Click();
    EXPECT_EQ(popup->size(), QSize(286, 189));
    click(popup, 8);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(popup->Text1[0]->text(), "255");
    EXPECT_EQ(popup->Text1[1]->text(), "192");
    EXPECT_EQ(popup->Text1[2]->text(), "64");
    EXPECT_EQ(popup->VScroll1[1]->value(), 192);
}

// Each box is corrected as text is set, and each correction beeps: 300 is clamped to 255 and -5 to
// 0, while "4x" is not a number and restores the previous 30. That gives three beeps, and
// boxesColor reads (255,0,30). Moving a bar writes its value back into its box.
TEST_F(ColorChooserTest, BoxesBeepAndCorrect) {
    frmColors* popup = open(colorValue(10, 20, 30));
    popup->Command1_Click();
    popup->Text1[0]->setText("300");
    EXPECT_EQ(popup->Text1[0]->text(), "255");
    popup->Text1[1]->setText("-5");
    EXPECT_EQ(popup->Text1[1]->text(), "0");
    popup->Text1[2]->setText("4x");
    EXPECT_EQ(popup->Text1[2]->text(), "30");
    EXPECT_EQ(ui.ui.beeps(), 3);
    EXPECT_EQ(popup->boxesColor(), colorValue(255, 0, 30));
    popup->VScroll1[2]->setValue(99);
    EXPECT_EQ(popup->Text1[2]->text(), "99");
}

// Locates the upper arrow through the bar's own style, with the option filled from the bar's state
// including invertedAppearance, so the press lands where the bar actually draws that arrow under
// any style. The test expects that arrow to raise red from 10 to 11.
TEST_F(ColorChooserTest, TheUpperSpinArrowRaisesTheValue) {
    frmColors* popup = open(colorValue(10, 20, 30));
    popup->Command1_Click();
    QScrollBar* bar = popup->VScroll1[0];
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Vertical;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    const QRect top = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, bar);
    ASSERT_TRUE(top.isValid());
    // Confirms that the rectangle found really lies in the top half, so the test exercises the
    // upper arrow and not the lower one.
    ASSERT_LT(top.center().y(), bar->height() / 2);
    sendMouse(bar, QEvent::MouseButtonPress, top.center());
    sendMouse(bar, QEvent::MouseButtonRelease, top.center());
    EXPECT_EQ(popup->Text1[0]->text(), "11");
}

// Each Add writes the boxes' colour into a custom swatch. After eight adds all seven custom
// swatches 35..41 hold (200,8,7) and the selection is back on 35, which fits adding wrapping round
// to the first slot. Cancel then reports the opening colour and the original custom list, so every
// add is dropped.
TEST_F(ColorChooserTest, AddFillsTheRowAndCancelForgetsIt) {
    frmColors* popup = open(colorValue(9, 8, 7));
    popup->Command1_Click();
    popup->Text1[0]->setText("200");
    for (int k = 0; k < 8; ++k) popup->Command2_Click();
    EXPECT_EQ(popup->selectedSwatch(), 35);
    for (int s = 35; s <= 41; ++s) EXPECT_EQ(popup->swatchColor(s), colorValue(200, 8, 7)) << s;
    popup->Command3_Click(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].customColors, custom);
    EXPECT_EQ(results[0].chosenColor, colorValue(9, 8, 7));
}

// Pressing custom swatch 37 selects it and loads (3,3,3). Setting green to 100 and adding writes
// (3,100,3) into 37; the next add goes into 38. OK reports both slots, custom[2] and custom[3],
// and reports the last boxes colour as the choice.
TEST_F(ColorChooserTest, AddAfterSelectingACustomSwatchAndOk) {
    frmColors* popup = open(colorValue(9, 8, 7));
    popup->Command1_Click();
    sendMouse(popup->Label1[37], QEvent::MouseButtonPress);
    popup->Text1[1]->setText("100");
    popup->Command2_Click();
    popup->Text1[1]->setText("101");
    popup->Command2_Click();
    EXPECT_EQ(popup->swatchColor(37), colorValue(3, 100, 3));
    EXPECT_EQ(popup->swatchColor(38), colorValue(3, 101, 3));
    popup->Command3_Click(0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].customColors[2], colorValue(3, 100, 3));
    EXPECT_EQ(results[0].customColors[3], colorValue(3, 101, 3));
    EXPECT_EQ(results[0].chosenColor, colorValue(3, 101, 3));
}

// The gradient starts once even though Command1 is pressed twice, and Command1 is disabled when
// the gradient is finished. Taking a gradient colour keeps a selected custom swatch selected, but
// after a press on standard swatch 2 the same action clears the selection.
TEST_F(ColorChooserTest, GradientIsPaintedOnceAndTakesColours) {
    frmColors* popup = open(colorValue(3, 3, 3));
    EXPECT_EQ(popup->selectedSwatch(), 37);
    popup->Command1_Click();
    popup->Command1_Click();  // a second press while it paints starts nothing new
    paintGradient(popup);
    EXPECT_FALSE(popup->Command1->isEnabled());
    popup->Picture1_MouseDown({24, 0});
    EXPECT_EQ(popup->boxesColor(), colorValue(255, 255, 0));
    EXPECT_EQ(popup->selectedSwatch(), 37);  // a custom swatch stays selected
    sendMouse(popup->Label1[2], QEvent::MouseButtonPress);
    popup->Picture1_MouseDown({96, 68});
    EXPECT_EQ(popup->boxesColor(), colorValue(0, 0, 4));
    EXPECT_EQ(popup->selectedSwatch(), kNoSwatch);
}

// With a background, Pick opens a picker window. While the pick is in progress, deactivation
// neither closes the chooser nor reports. A press on the picker reads the background pixel
// (11,22,33) into the boxes and leaves no swatch selected. Once the pick is over, deactivation
// closes the chooser and reports as usual.
TEST_F(ColorChooserTest, PickKeepsThePopupOpenAndFillsTheBoxes) {
    const QImage back = testkit::solidImage({50, 40}, qRgb(11, 22, 33));
    frmColors* popup = open(colorValue(9, 8, 7), back);
    popup->Command1_Click();
    popup->Command4_Click();
    ASSERT_TRUE(popup->pickInProgress());
    frmClrPick* picker = popup->colorPicker();
    deactivate(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(results.empty());
    sendMouse(picker->Picture1, QEvent::MouseButtonPress, {5, 5});
    // Lets any posted follow-up of the pick run before the checks on the chooser's state.
    QApplication::processEvents();
    EXPECT_FALSE(popup->pickInProgress());
    EXPECT_EQ(popup->boxesColor(), colorValue(11, 22, 33));
    EXPECT_EQ(popup->selectedSwatch(), kNoSwatch);
    deactivate(popup);
    EXPECT_EQ(results.size(), 1u);
}

// With no background image there is nothing to pick from, so Pick starts disabled.
TEST_F(ColorChooserTest, PickIsOffWithoutABackground) {
    frmColors* popup = open(colorValue(9, 8, 7));
    EXPECT_FALSE(popup->Command4->isEnabled());
}

// ---- transparency chooser

class TransparencyChooserTest : public ::testing::Test {
protected:
    // Same ownership scheme as the colour chooser: the popup stays alive after it closes, and
    // every choice it reports is recorded in results.
    frmClrTrans* open(int transColor, ColorValue bar = colorValue(1, 2, 3)) {
        auto* popup = showTransparencyChooser(nullptr, {transColor, bar, {}},
                                              [this](const TransparencyChoice& c) { results.push_back(c); });
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
        owned.reset(popup);
        return popup;
    }
    // Supplies the screen that platform::screen() returns, so the workspace system colour is the
    // same on every machine.
    platform::fakes::ScopedFixedScreen screen;
    std::vector<TransparencyChoice> results;
    std::unique_ptr<frmClrTrans> owned;
};

// -1 marks row 0 and 12 marks row 4; Label4's top is checked for the row-4 case.
TEST_F(TransparencyChooserTest, OpeningMarksTheRow) {
    EXPECT_EQ(open(-1)->chosenRow(), 0);
    frmClrTrans* red = open(12);
    EXPECT_EQ(red->chosenRow(), 4);
    EXPECT_EQ(red->Label4->geometry().top(), 88);
    // A value from a hand-edited file marks row 0 and the popup works as usual.
    frmClrTrans* odd = open(27);
    EXPECT_EQ(odd->chosenRow(), 0);
    // Deactivation hands back the bar colour and the unlisted value 27 unchanged; it is not
    // rewritten to row 0's value.
    deactivate(odd);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (TransparencyChoice{colorValue(1, 2, 3), 27}));
}

// The choice is taken on release, not on press. The release point (30,52) in popup coordinates is
// mapped into the pressed label's coordinates, so the release lands over another row.
TEST_F(TransparencyChooserTest, PressAppliesOnRelease) {
    frmClrTrans* popup = open(-1);
    sendMouse(popup->Label2[5], QEvent::MouseButtonPress);
    EXPECT_TRUE(results.empty());
    // Released over another row: the pressed row counts, once.
    sendMouse(popup->Label2[5], QEvent::MouseButtonRelease, popup->Label2[5]->mapFrom(popup, QPoint(30, 52)));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (TransparencyChoice{colorValue(255, 0, 255), 13}));
}

// The no-transparency row reports -1 and the workspace colour from the fixed screen as the bar
// colour, replacing the (1,2,3) the popup opened with.
TEST_F(TransparencyChooserTest, NoTransparencyShowsTheWorkspaceColour) {
    frmClrTrans* popup = open(10);
    sendMouse(popup->Label3[0], QEvent::MouseButtonPress);
    sendMouse(popup->Label3[0], QEvent::MouseButtonRelease);
    // Read through the same platform::screen() the popup uses, so the expected value follows the
    // fixed screen.
    const QColor ws = platform::screen().systemColor(platform::SystemColor::AppWorkspace);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (TransparencyChoice{colorValue(ws.red(), ws.green(), ws.blue()), -1}));
}

// ---- image browser

class ImageBrowserTest : public ::testing::Test {
protected:
    // Slot 2 is handed to the browser and comes back with the chosen file name, which shows that
    // the callback is told which slot to fill.
    frmBtnBrowse* open(const QString& folder) {
        auto* b = showImageBrowser(nullptr, folder, 2, [this](int slot, const QString& name) {
            chosen.emplace_back(slot, name);
        });
        b->setAttribute(Qt::WA_DeleteOnClose, false);
        owned.reset(b);
        return b;
    }
    TempFolder dir;
    std::vector<std::pair<int, QString>> chosen;
    std::unique_ptr<frmBtnBrowse> owned;
};

// Only .bmp files are listed, in any letter case, and they are sorted without regard to case (A,
// b, c); notes.txt is skipped. Thumbnails stack in one column from (8,8): the second starts at y
// 36, which is 8 + 20 (A's height) + 8. Pressing a thumbnail moves the 41x31 frame around its
// 40x30 image, and a double-click reports slot 2 with the file name.
TEST_F(ImageBrowserTest, ItemsInNameOrderAndOkWritesTheSlot) {
    ASSERT_TRUE(testkit::writeBitmap(dir.file("b.bmp"), testkit::solidImage({40, 30}, Qt::red)));
    ASSERT_TRUE(testkit::writeBitmap(dir.file("A.bmp"), testkit::solidImage({50, 20}, Qt::green)));
    ASSERT_TRUE(testkit::writeBitmap(dir.file("c.BMP"), testkit::solidImage({20, 20}, Qt::blue)));
    dir.write("notes.txt", "x");
    frmBtnBrowse* b = open(dir.path());
    ASSERT_EQ(b->picThumb.size(), 3u);
    EXPECT_EQ(b->fileName(0), "A.bmp");
    EXPECT_EQ(b->fileName(2), "c.BMP");
    EXPECT_EQ(b->picThumb[0]->pos(), QPoint(8, 8));
    EXPECT_EQ(b->picThumb[1]->pos(), QPoint(8, 36));
    EXPECT_EQ(b->Label1->text(), "A.bmp");
    // Three small thumbnails fit the view, so there is nothing to scroll.
    EXPECT_FALSE(b->HScroll1->isEnabled());
    sendMouse(b->picThumb[1], QEvent::MouseButtonPress);
    EXPECT_EQ(b->shpSelect->geometry(), QRect(8, 36, 41, 31));
    sendMouse(b->picThumb[1], QEvent::MouseButtonDblClick);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], std::make_pair(2, QString("b.bmp")));
}

// Command1[1] closes the browser without calling back.
TEST_F(ImageBrowserTest, CancelChangesNothing) {
    ASSERT_TRUE(testkit::writeBitmap(dir.file("a.bmp"), testkit::solidImage({40, 30}, Qt::red)));
    frmBtnBrowse* b = open(dir.path());
    b->Command1[1]->click();
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(b->isVisible());
}

// An empty folder still shows one cell at (8,8). OK then reports an empty name for the slot.
TEST_F(ImageBrowserTest, EmptyFolderShowsTheDesignCellAndOkEmptiesTheBox) {
    frmBtnBrowse* b = open(dir.path());
    ASSERT_EQ(b->picThumb.size(), 1u);
    EXPECT_EQ(b->picThumb[0]->pos(), QPoint(8, 8));
    b->Command1[0]->click();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].second, QString());
}

// Hovering a thumbnail shows its name in normal weight. Hovering an empty part of the scroll box
// shows the selected first file again, in bold. Each Timer1 tick, every 333 ms, flips the frame's
// visibility.
TEST_F(ImageBrowserTest, LabelFollowsThePointerAndTheFrameBlinks) {
    ASSERT_TRUE(testkit::writeBitmap(dir.file("a.bmp"), testkit::solidImage({40, 30}, Qt::red)));
    ASSERT_TRUE(testkit::writeBitmap(dir.file("b.bmp"), testkit::solidImage({40, 30}, Qt::red)));
    frmBtnBrowse* b = open(dir.path());
    sendMouse(b->picThumb[1], QEvent::MouseMove);
    EXPECT_EQ(b->Label1->text(), "b.bmp");
    EXPECT_FALSE(b->Label1->font().bold());
    sendMouse(b->picScrollBox, QEvent::MouseMove, {300, 300});
    EXPECT_EQ(b->Label1->text(), "a.bmp");
    EXPECT_TRUE(b->Label1->font().bold());
    const bool shown = b->shpSelect->isVisible();
    b->Timer1_Timer();
    EXPECT_NE(b->shpSelect->isVisible(), shown);
    EXPECT_EQ(b->Timer1->interval(), 333);
}

// Twelve 120x150 images overflow the view, so the horizontal bar is enabled. At its maximum, the
// scroll box sits left of the workspace's contents by exactly that maximum. Widening to 2000 fits
// everything, which disables the bar and resets it to 0. Shrinking to 100x50 is held at 260x100 or
// more.
TEST_F(ImageBrowserTest, ScrollBarFollowsWideColumnsAndTheWindowKeepsItsLeastSize) {
    for (int k = 0; k < 12; ++k) {
        const QString name = QStringLiteral("p%1.bmp").arg(k, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(testkit::writeBitmap(dir.file(name), testkit::solidImage({120, 150}, Qt::gray)));
    }
    frmBtnBrowse* b = open(dir.path());
    EXPECT_TRUE(b->HScroll1->isEnabled());
    EXPECT_GT(b->HScroll1->maximum(), 0);
    b->HScroll1->setValue(b->HScroll1->maximum());
    EXPECT_EQ(b->picScrollBox->x() - b->picWorkSpace->contentsRect().left(), -b->HScroll1->maximum());
    b->resize(2000, 452);
    EXPECT_FALSE(b->HScroll1->isEnabled());
    EXPECT_EQ(b->HScroll1->value(), 0);
    b->resize(100, 50);
    EXPECT_GE(b->width(), 260);
    EXPECT_GE(b->height(), 100);
}

// ---- the main window: help, web pages, splash, About, choosers, repair commands

class EditorPeripheryTest : public testkit::MenuloomWindowsTest {
protected:
    // Builds a 300x200 background with the 20x10 up image copied in at (60,40), and one pixel of
    // the image set apart from its red fill. The single button is placed at (57,38), 3 and 2
    // pixels off, so AutoSeek has a match nearby. The text box top of 500 lies below the 200-pixel
    // background, which Find Controls repairs. The editor is opened with a web base address.
    void SetUp() override {
        QImage back = testkit::solidImage({300, 200}, qRgb(30, 30, 30));
        QImage up = testkit::solidImage({20, 10}, qRgb(200, 10, 10));
        up.setPixel(3, 3, qRgb(1, 2, 3));
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 10; ++y) back.setPixel(60 + x, 40 + y, up.pixel(x, y));
        ASSERT_TRUE(back.save(dir.file("back.bmp"), "BMP"));
        ASSERT_TRUE(up.save(dir.file("up.bmp"), "BMP"));
        menufile::MenuModel m;
        m.BackImage = "back.bmp";
        m.MenuCaption = "Main";
        menufile::ButtonRecord b;
        b.UpImage = b.ActiveImage = b.DownImage = "up.bmp";
        // The comma operator: both fields are assigned.
        b.left = 57, b.top = 38;
        b.ExitMenu = 1;
        m.buttons = {b};
        m.textLeft = 10, m.textTop = 500, m.textWidth = 100, m.textHeight = 40;
        // Writing must succeed, or every test in this fixture would open a missing file.
        ASSERT_TRUE(menufile::SaveMenu(dir.path(), "main.mnu", m).write);
        openEditor("https://site.test");
    }
    // Returns the document window for main.mnu; tests assert it is not null before using it.
    frmDocument* openMenu() { return open("main.mnu"); }

    // Captures help requests instead of opening a viewer.
    platform::fakes::ScopedHelpRecorder help;
    // Captures launch requests and answers them from a scripted list.
    platform::fakes::ScopedLaunchRecorder launch;
};

// Both help items open the help file in the editor's folder; each is recorded with its own command
// and the program title.
TEST_F(EditorPeripheryTest, HelpMenuOpensTheHelpFile) {
    menuItem(form, "mnuHelpContents")->trigger();
    menuItem(form, "mnuHelpSearch")->trigger();
    ASSERT_EQ(help.help.calls.size(), 2u);
    EXPECT_EQ(help.help.calls[0].file, dir.file("Brisvan.html"));
    EXPECT_EQ(help.help.calls[0].command, platform::HelpCommand::Contents);
    EXPECT_EQ(help.help.calls[1].command, platform::HelpCommand::Search);
    for (const auto& call : help.help.calls) EXPECT_EQ(call.title, "Dozudar Brisvan Menu Editor");
}

// Each web item launches its page under the base address given to openEditor, and no message is
// shown.
TEST_F(EditorPeripheryTest, WebPagesGoToTheDesktopOpener) {
    menuItem(form, "mnuGotoWeb")->trigger();
    menuItem(form, "mnuFeedback")->trigger();
    ASSERT_EQ(launch.launcher.launched.size(), 2u);
    EXPECT_EQ(launch.launcher.launched[0].target, "https://site.test/autorun/brisvan.html");
    EXPECT_EQ(launch.launcher.launched[1].target, "https://site.test/autorun/feedback.html");
    EXPECT_TRUE(ui.ui.messages().empty());
}

// The scripted answers are used in order: the first page gets NoProgram and the second NotFound.
// Both failures show an exclamation message with the browser failure text, and the editor keeps
// its window, its one document and the unsaved flag. Closing later still asks about the menu
// (answered No) and writes Menuloom.ini.
TEST_F(EditorPeripheryTest, NoBrowserIsReportedAndTheEditorCarriesOn) {
    frmDocument* doc = openMenu();
    ASSERT_NE(doc, nullptr);
    doc->document().Dirty = true;
    launch.launcher.answers = {platform::LaunchStatus::NoProgram, platform::LaunchStatus::NotFound};
    menuItem(form, "mnuGotoWeb")->trigger();
    menuItem(form, "mnuFeedback")->trigger();
    const auto msgs = ui.ui.messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, platform::browserFailureText("https://site.test/autorun/brisvan.html"));
    EXPECT_EQ(msgs[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(msgs[0].title, "Dozudar Brisvan Menu Editor");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->documents().size(), 1);
    EXPECT_TRUE(doc->document().Dirty);
    // Leaving later still asks about the menu and writes the settings.
    ui.ui.messageAnswers = {MsgResult::No};
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFile::exists(config.file("Menuloom.ini")));
}

// The splash shows without a timer until it is armed; arming starts a 3000 ms timer. A tick closes
// the splash, and processEvents lets its deletion run, after which the QPointer reads null.
TEST_F(EditorPeripheryTest, SplashClosesOnItsTimer) {
    form->showStartupSplash();
    QPointer<frmSplash> splash = form->splash();
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->Timer1.isActive());
    form->armStartupSplash(3000);
    EXPECT_TRUE(splash->Timer1.isActive());
    EXPECT_EQ(splash->Timer1.interval(), 3000);
    EXPECT_FALSE(splash->isAbout());
    EXPECT_FALSE(splash->lblNotice->isHidden());
    splash->Timer1_Timer();
    QApplication::processEvents();
    EXPECT_FALSE(splash);
}

// The program shows its splash before it builds the windows; the main window then takes that
// splash over, arms it and lets it close, and makes no second one.
TEST_F(EditorPeripheryTest, SplashShownBeforeTheWindowsIsTheOneArmedAndClosed) {
    // Handing an already shown splash to showStartupSplash makes the form adopt that window; the
    // count over all top-level widgets proves that no second splash was built.
    auto* shown = new frmSplash;
    shown->show();
    form->showStartupSplash(shown);
    QPointer<frmSplash> splash = form->splash();
    EXPECT_EQ(splash.data(), shown);
    EXPECT_EQ(QApplication::topLevelWidgets().count(shown), 1);
    int splashes = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) splashes += qobject_cast<frmSplash*>(w) != nullptr;
    EXPECT_EQ(splashes, 1);
    form->armStartupSplash(3000);
    EXPECT_TRUE(splash->Timer1.isActive());
    splash->Timer1_Timer();
    QApplication::processEvents();
    EXPECT_FALSE(splash);
}

// About while the splash is up turns the same window into the About box: the timer stops, the
// notice hides, and the window stays shown. Its button closes and deletes it while the main window
// stays. A later About builds a new box, which the test closes itself.
TEST_F(EditorPeripheryTest, AboutWhileTheSplashShowsTurnsItIntoTheAboutBox) {
    form->showStartupSplash();
    form->armStartupSplash(3000);
    QPointer<frmSplash> splash = form->splash();
    menuItem(form, "mnuAbout")->trigger();
    ASSERT_TRUE(splash);
    EXPECT_EQ(form->splash(), splash.data());
    EXPECT_TRUE(splash->isAbout());
    EXPECT_FALSE(splash->Timer1.isActive());
    EXPECT_TRUE(splash->lblNotice->isHidden());
    EXPECT_TRUE(splash->isVisible());
    splash->Command1->click();
    QApplication::processEvents();
    EXPECT_FALSE(splash);
    EXPECT_TRUE(form->isVisible());
    // About again: a new box.
    menuItem(form, "mnuAbout")->trigger();
    ASSERT_NE(form->splash(), nullptr);
    EXPECT_TRUE(form->splash()->isAbout());
    form->splash()->Command1_Click();
}

// OK stores the added colour in custom slot 0 of the editor's settings. A later opening with that
// colour therefore frames swatch 35, and Pick is enabled because the open menu has a background.
TEST_F(EditorPeripheryTest, ColourChooserKeepsCustomColoursOnOk) {
    ASSERT_NE(openMenu(), nullptr);
    std::vector<ColorValue> applied;
    frmColors* popup = form->ShowColorChooser({10, 10}, colorValue(5, 6, 7), [&](ColorValue c) { applied.push_back(c); });
    popup->Command1_Click();
    popup->Text1[0]->setText("77");
    popup->Command2_Click();
    popup->Command3_Click(0);
    ASSERT_EQ(applied, std::vector<ColorValue>{colorValue(77, 6, 7)});
    EXPECT_EQ(form->settings().customColors[0], colorValue(77, 6, 7));
    // The next opening shows it, and Pick has the menu's background.
    frmColors* again = form->ShowColorChooser({10, 10}, colorValue(77, 6, 7), {});
    EXPECT_EQ(again->selectedSwatch(), 35);
    EXPECT_TRUE(again->Command4->isEnabled());
    again->close();
}

// Closing by deactivation hands back the value the chooser opened on, with its bar colour.
TEST_F(EditorPeripheryTest, TransparencyChooserHandsBackTheChoice) {
    std::vector<TransparencyChoice> applied;
    frmClrTrans* popup = form->ShowTransparencyChooser({10, 10}, 12, colorValue(255, 0, 0),
                                                       [&](const TransparencyChoice& c) { applied.push_back(c); });
    deactivate(popup);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], (TransparencyChoice{colorValue(255, 0, 0), 12}));
}

// Returns the first visible popup of the given type among the owner's descendants, so popups that
// have already closed are skipped; returns null if none is showing.
template <class Popup>
Popup* shownPopup(QWidget* owner) {
    for (Popup* p : owner->findChildren<Popup*>())
        if (p->isVisible()) return p;
    return nullptr;
}

// The text colour (16) and clock colour (25) buttons each open the chooser at PopupPlace, restore
// the title in the status line, latch the button and record it as the last tool. Choosing swatch
// 12 applies its colour and marks the menu changed. It adds 1 or 2 undo steps, unlatches the
// button, repaints the button's sample pixel at (3,14) and clears the last tool.
TEST_F(EditorPeripheryTest, ColourButtonsOpenTheChooserUnderThemAndApplyThePick) {
    frmDocument* doc = openMenu();
    ASSERT_NE(doc, nullptr);
    // With no tool tip the status line shows the title, which is captured for comparison.
    form->SetToolTip(-1);
    const StatusText title = statusLine(form)->status();
    struct Case {
        int button;
        int undoSteps;  // the clock colour takes one on the click as well
    };
    for (const Case c : {Case{16, 1}, Case{25, 2}}) {
        // Puts other text in the status line, so the check after the click proves the chooser
        // restored the title.
        form->SetToolTip(3);
        ASSERT_NE(statusLine(form)->status(), title);
        // Cleared before each case, so each button has to mark the menu changed by itself.
        doc->document().Dirty = false;
        const int undoBefore = doc->document().UndoCount();
        const QPoint centre = pictureToolbar(form)->toolRect(c.button).center();
        sendMouse(pictureToolbar(form), QEvent::MouseButtonPress, centre);
        sendMouse(pictureToolbar(form), QEvent::MouseButtonRelease, centre);
        frmColors* popup = shownPopup<frmColors>(form);
        ASSERT_NE(popup, nullptr) << c.button;
        EXPECT_EQ(popup->pos(), form->PopupPlace(c.button));
        EXPECT_EQ(statusLine(form)->status(), title);
        EXPECT_TRUE(pictureToolbar(form)->latched(c.button));
        EXPECT_EQ(form->lastToolIndex(), c.button);
        // Read before the click, since the popup hides on choosing.
        const ColorValue chosen = popup->swatchColor(12);
        popup->Label1_MouseDown(12);
        popup->Label1_MouseUp(12);
        EXPECT_FALSE(popup->isVisible());
        const menufile::MenuModel& m = doc->document().menu;
        EXPECT_EQ(c.button == 16 ? m.textColor : m.clockColor, chosen) << c.button;
        EXPECT_TRUE(doc->document().Dirty);
        EXPECT_EQ(doc->document().UndoCount() - undoBefore, c.undoSteps) << c.button;
        EXPECT_FALSE(pictureToolbar(form)->latched(c.button));
        EXPECT_EQ(pictureToolbar(form)->picture(c.button).pixel(3, 14), qRgb(menufile::redOf(chosen), menufile::greenOf(chosen), menufile::blueOf(chosen)));
        EXPECT_EQ(form->lastToolIndex(), -1);
    }
    // The Color Picker's loading shows the title too.
    form->SetToolTip(3);
    frmColors* popup = form->ShowColorChooser({10, 10}, 0, {});
    // Set again after opening, so the later check sees only what loading the picker did.
    form->SetToolTip(3);
    popup->Command1_Click();
    popup->Command4_Click();
    ASSERT_NE(popup->colorPicker(), nullptr);
    EXPECT_EQ(statusLine(form)->status(), title);
    popup->colorPicker()->close();
    popup->close();
    // One undo takes the clock colour's change back.
    const ColorValue clock = doc->document().menu.clockColor;
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_NE(doc->document().menu.clockColor, clock);
}

// Choosing magenta sets TransColor to 13 with two undo steps and repaints the bar's sample. A text
// colour choice follows, and then the chooser reopens on row 5. Deactivation applies 13 again: the
// count reaches 5, that is 2 + 1 for the text colour + 2, so this close was applied too. The bar
// keeps magenta.
TEST_F(EditorPeripheryTest, TransparencyButtonOpensTheChooserAndAppliesEveryClose) {
    frmDocument* doc = openMenu();
    ASSERT_NE(doc, nullptr);
    const QPoint centre = pictureToolbar(form)->toolRect(27).center();
    auto click = [&] {
        sendMouse(pictureToolbar(form), QEvent::MouseButtonPress, centre);
        sendMouse(pictureToolbar(form), QEvent::MouseButtonRelease, centre);
        return shownPopup<frmClrTrans>(form);
    };
    frmClrTrans* popup = click();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pos(), form->PopupPlace(27));
    EXPECT_EQ(popup->chosenRow(), 0);
    EXPECT_TRUE(pictureToolbar(form)->latched(27));
    popup->Row_MouseDown(5);  // magenta
    popup->Row_MouseUp(5);
    EXPECT_EQ(doc->document().menu.TransColor, 13);
    EXPECT_EQ(doc->document().UndoCount(), 2);
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_FALSE(pictureToolbar(form)->latched(27));
    EXPECT_EQ(pictureToolbar(form)->picture(27).pixel(3, 14), qRgb(255, 0, 255));
    // A click elsewhere closes it with the value it opened on; the bar keeps its colour, also
    // after another chooser has chosen a colour of its own.
    form->Image1_Click(16);
    frmColors* colours = shownPopup<frmColors>(form);
    ASSERT_NE(colours, nullptr);
    colours->Label1_MouseDown(0);
    colours->Label1_MouseUp(0);
    popup = click();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chosenRow(), 5);
    deactivate(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(doc->document().menu.TransColor, 13);
    EXPECT_EQ(doc->document().UndoCount(), 5);
    EXPECT_EQ(pictureToolbar(form)->picture(27).pixel(3, 14), qRgb(255, 0, 255));
}

// The services hand the menu dialog the form's help, the status reset and the handling of a
// transparency choice. A transparency close through them applies to the active menu with one undo
// step, records tool 27 as the last tool and repaints the sample green.
TEST_F(EditorPeripheryTest, DialogServicesReachTheHelpStatusLineAndActiveMenu) {
    frmDocument* doc = openMenu();
    ASSERT_NE(doc, nullptr);
    const DialogServices services = form->dialogServices();
    services.helpContents();
    ASSERT_EQ(help.help.calls.size(), 1u);
    EXPECT_EQ(help.help.calls[0].command, platform::HelpCommand::Contents);
    form->SetToolTip(-1);
    const StatusText title = statusLine(form)->status();
    form->SetToolTip(3);
    services.resetStatus();
    EXPECT_EQ(statusLine(form)->status(), title);
    // The menu dialog's transparency chooser closing.
    ASSERT_NE(form->lastToolIndex(), 27);
    services.transparencyClosed({colorValue(0, 255, 0), 10});
    EXPECT_EQ(form->lastToolIndex(), 27);
    EXPECT_EQ(doc->document().menu.TransColor, 10);
    EXPECT_EQ(doc->document().UndoCount(), 1);
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_EQ(pictureToolbar(form)->picture(27).pixel(3, 14), qRgb(0, 255, 0));
}

// With no button selected, AutoSeek only shows the message. With button 1 selected, it moves the
// button from (57,38) to (60,40), where the up image lies in the background, beeps once and turns
// the flashing border back on. It also leaves tool 13 unlatched and marks the menu changed. Undo
// restores (57,38).
TEST_F(EditorPeripheryTest, AutoSeekMovesTheButtonAndBeeps) {
    frmDocument* doc = openMenu();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(pictureToolbar(form)->toolEnabled(14));
    form->Image1_Click(14);
    EXPECT_EQ(messageTexts(), QStringList{"There is currently no button selected."});
    doc->document().selectButton(1);
    doc->SetFlashBord(false);
    form->SetToolTip(-1);
    const StatusText title = statusLine(form)->status();
    form->SetToolTip(3);
    form->Image1_Click(14);
    EXPECT_EQ(statusLine(form)->status(), title);  // the search notice loads
    const auto& b = doc->document().menu.buttons[0];
    EXPECT_EQ(QPoint(b.left, b.top), QPoint(60, 40));
    EXPECT_EQ(ui.ui.beeps(), 1);
    EXPECT_TRUE(doc->document().FlashBord);
    EXPECT_FALSE(pictureToolbar(form)->latched(13));
    EXPECT_TRUE(doc->document().Dirty);
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(QPoint(doc->document().menu.buttons[0].left, doc->document().menu.buttons[0].top), QPoint(57, 38));
}

TEST_F(EditorPeripheryTest, AutoSeekNotFoundShowsTheAreaThenTheMessage) {
    frmDocument* doc = openMenu();
    ASSERT_NE(doc, nullptr);
    doc->document().menu.buttons[0].left = 200;
    doc->document().selectButton(1);
    QRect shownArea;
    // Runs when the message box appears, so it records the search area exactly as it is shown with
    // the message.
    ui.ui.onCall = [&](const UiCall&) { shownArea = menuCanvas(doc)->searchArea; };
    doc->SeekPos();
    EXPECT_EQ(messageTexts(), QStringList{kSeekNotFoundMessage});
    // For the 20x10 button at (200,38), (150,-12,120,110) fits a 50-pixel margin on every side.
    // The area is cleared after the message, and the button stays where it was.
    EXPECT_EQ(shownArea, QRect(150, -12, 120, 110));
    EXPECT_TRUE(menuCanvas(doc)->searchArea.isNull());
    EXPECT_EQ(doc->document().menu.buttons[0].left, 200);
    EXPECT_TRUE(doc->document().Dirty);
}

// No leaves the text box top at 500 and the menu unchanged. Yes moves it to 168 and marks the menu
// changed. The last message is the question, shown with the question icon.
TEST_F(EditorPeripheryTest, FindControlsAsksFirst) {
    frmDocument* doc = openMenu();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(menuItem(form, "mnuFindControls")->isEnabled());
    ui.ui.messageAnswers = {MsgResult::No};
    menuItem(form, "mnuFindControls")->trigger();
    EXPECT_EQ(doc->document().menu.textTop, 500);
    EXPECT_FALSE(doc->document().Dirty);
    ui.ui.messageAnswers = {MsgResult::Yes};
    menuItem(form, "mnuFindControls")->trigger();
    EXPECT_EQ(doc->document().menu.textTop, 168);
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_EQ(ui.ui.messages().back().text, kFindControlsQuestion);
    EXPECT_EQ(ui.ui.messages().back().icon, platform::MsgIcon::Question);
}

// ---- the help window itself

TEST(HelpWindow, OpensTheFileAndFinds) {
    // A missing file fails to open. Find matches regardless of case and selects the text as it is
    // written in the page. A second find succeeds by starting again from the top, and text that is
    // not there fails.
    TempFolder dir;
    const QString file = dir.write("help.html", "<html><body><h1>Start</h1><p>AutoSeek places buttons.</p></body></html>");
    platform::HelpWindow w;
    EXPECT_FALSE(w.open(dir.file("missing.html")));
    ASSERT_TRUE(w.open(file));
    EXPECT_TRUE(w.browser()->toPlainText().contains("AutoSeek"));
    w.searchField()->setText("autoseek");
    EXPECT_TRUE(w.findNext());
    EXPECT_EQ(w.browser()->textCursor().selectedText(), "AutoSeek");
    EXPECT_TRUE(w.findNext());  // from the top again
    w.searchField()->setText("nowhere");
    EXPECT_FALSE(w.findNext());
}

}  // namespace

namespace {

// A missing file makes show return false and reports the file name with no icon under the given
// title. A present file is shown in a visible HelpWindow; the test closes that window and flushes
// pending deletions so it does not carry into later tests.
TEST(DesktopHelp, MissingFileIsReportedAndAPresentOneShown) {
    ScopedScriptedUi ui;
    TempFolder dir;
    EXPECT_FALSE(
        platform::help().show(nullptr, dir.file("Brisvan.html"), platform::HelpCommand::Contents, "Program Title"));
    ASSERT_EQ(ui.ui.messages().size(), 1u);
    EXPECT_TRUE(ui.ui.messages()[0].text.contains("Brisvan.html"));
    // The description of the failure, with no icon, under the program's title.
    EXPECT_EQ(ui.ui.messages()[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(ui.ui.messages()[0].title, "Program Title");
    const QString file = dir.write("Brisvan.html", "<html><body><p>Help</p></body></html>");
    EXPECT_TRUE(platform::help().show(nullptr, file, platform::HelpCommand::Search, "Program Title"));
    bool shown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<platform::HelpWindow*>(w); h && h->isVisible() && h->file() == file) {
            shown = true;
            h->close();
        }
    // Runs any deleteLater the close posted, since no event loop is running here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown);
}

}  // namespace

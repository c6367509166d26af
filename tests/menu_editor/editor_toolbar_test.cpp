// The main window's picture toolbar, text format row, status line, tooltip and Window menu with a
// menu open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "menufile/menu_file.h"
#include "menu_editor/windows/editor_toolbar.h"
#include "menu_editor/windows/frm_btn_wiz.h"
#include "menu_editor/windows/frm_document.h"
#include "menu_editor/windows/frm_properties.h"
#include "menu_editor/windows/frm_tool_tip.h"
#include "menu_editor/windows/mdi_form.h"
#include "menu_editor/windows/menu_canvas.h"
#include "menu_editor/windows/frm_splash.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "mouse_events.h"
#include "support/menuloom_windows.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"
#include "support/waiting.h"

using namespace menuloom;
using menutest::sendHover;
using menutest::sendMouse;

namespace menuloom {
// Failures show the status line's two labels.
inline void PrintTo(const StatusText& s, std::ostream* out) {
    *out << '"' << s.topic.toStdString() << "\" \"" << s.text.toStdString() << '"';
}
}  // namespace menuloom

using testkit::menuItem;
using testkit::pictureToolbar;
using testkit::menuCanvas;
using testkit::statusLine;

namespace {

class ToolbarTest : public testkit::MenuloomWindowsTest {
protected:
    void SetUp() override {
        // Two solid bitmaps: a 300x200 dark blue background and a 60x20 yellow button picture, so
        // pixel checks can tell the button from the background.
        ASSERT_TRUE(testkit::writeBitmap(dir.file("back.bmp"), testkit::solidImage({300, 200}, Qt::darkBlue)));
        ASSERT_TRUE(testkit::writeBitmap(dir.file("btn.bmp"), testkit::solidImage({60, 20}, Qt::yellow)));
        // Each line holds a topic and its help text split by a tab. The Copy line is what
        // StatusLineAndTooltipSwitches expects on the status line, as " Copy " and "Copy it".
        dir.write("ToolTips.ini", "Welcome\tHello\r\nNew\tNew menu\r\nOpen\tOpen a menu\r\nSave\tSave it\r\n"
                                  "Cut\tCut it\r\nCopy\tCopy it\r\nPaste\tPaste it\r\n");
        // The format settings give the toolbar something to show on open: bold on, clock on, date
        // off, Verdana at 10, a red text colour and centred text. ButtonsFollowTheActiveMenu
        // checks each of them against a latched tool or a font box.
        menufile::MenuModel m;
        m.BackImage = "back.bmp";
        m.MenuCaption = "Main";
        m.bold = true;
        m.timeShown = true;
        m.dateShown = false;
        m.fontName = "Verdana";
        m.fontSize = 10;
        m.textColor = menufile::colorValue(200, 10, 20);
        m.textAlign = menufile::TextAlign::Center;
        // One button at (40, 60), using btn.bmp for all three of its states.
        menufile::ButtonRecord b;
        b.UpImage = b.ActiveImage = b.DownImage = "btn.bmp";
        b.left = 40;
        b.top = 60;
        m.buttons = {b};
        m.textWidth = 100;
        m.textHeight = 40;
        // The menu must be on disk before openEditor runs, so the editor finds it in its folder. A
        // failed write stops the test here instead of in a later, less clear check.
        ASSERT_TRUE(menufile::SaveMenu(dir.path(), "main.mnu", m).write);
        openEditor();
    }
    // Opens main.mnu through the base fixture. Tests that assert on the result treat a null window
    // as a failed open.
    frmDocument* open() { return MenuloomWindowsTest::open("main.mnu"); }

    // Held as a member so the fixed screen stays in force from SetUp through the end of every
    // test.
    platform::fakes::ScopedFixedScreen screen;
};

}  // namespace

// Checks which tools are on and latched before and after a menu is open, and that reading the menu
// into the toolbar is not itself an edit.
TEST_F(ToolbarTest, ButtonsFollowTheActiveMenu) {
    EditorToolbar* bar = pictureToolbar(form);
    EXPECT_TRUE(bar->toolEnabled(1));
    EXPECT_TRUE(bar->toolEnabled(2));
    EXPECT_FALSE(bar->toolEnabled(3));
    EXPECT_FALSE(bar->Combo2->isEnabled());
    // Opening the menu switches on the document tools and sets each toggle and box from the model
    // written in SetUp.
    frmDocument* doc = open();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(bar->toolEnabled(3));
    for (int i : {14, 16, 17, 25, 27}) EXPECT_TRUE(bar->toolEnabled(i)) << i;
    // The property dialogs are there.
    for (int i : {9, 10}) EXPECT_TRUE(bar->toolEnabled(i)) << i;
    // Bold is on in the model, so tool 17 is latched. textAlign is Center, so tool 21 is latched
    // and tool 20 is not.
    EXPECT_TRUE(bar->latched(17));
    EXPECT_FALSE(bar->latched(18));
    EXPECT_TRUE(bar->latched(23));
    EXPECT_FALSE(bar->latched(24));
    EXPECT_TRUE(bar->latched(21));
    EXPECT_FALSE(bar->latched(20));
    EXPECT_EQ(bar->Combo2->currentText(), "Verdana");
    EXPECT_EQ(bar->Combo1->currentText(), "10");
    EXPECT_EQ(bar->Label2->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(bar->grab().toImage().pixel(14, 42), qRgb(255, 255, 0));
    // Tool 16's picture carries the menu's text colour: the pixel at (3, 14) reads back the (200,
    // 10, 20) set in SetUp.
    EXPECT_EQ(bar->picture(16).pixel(3, 14), qRgb(200, 10, 20));
    // Showing the values took no undo step.
    EXPECT_FALSE(doc->document().Dirty);
    EXPECT_EQ(doc->document().UndoCount(), 0);
    // A latched toggle rests sunken.
    EXPECT_EQ(bar->borders().look(17).topLeft, LineTone::DarkShadow);
    EXPECT_TRUE(bar->borders().look(17).linesShown);
    EXPECT_FALSE(bar->borders().look(18).linesShown);
}

// The guides tool flips guides.shown and its own latch, and adds nothing to the undo list.
TEST_F(ToolbarTest, ShowGuidesLatchesAndUnlatches) {
    frmDocument* doc = open();
    form->Image1_Click(12);
    EXPECT_TRUE(pictureToolbar(form)->latched(12));
    EXPECT_TRUE(doc->document().guides.shown);
    // When the borders are redrawn with SetBorder(-1, -1), the latched tool shows its picture
    // shifted by (1, 1). Once unlatched, it shows no lines at all.
    pictureToolbar(form)->SetBorder(-1, -1);
    EXPECT_EQ(pictureToolbar(form)->borders().look(12).pictureOffset, QPoint(1, 1));
    form->Image1_Click(12);
    EXPECT_FALSE(pictureToolbar(form)->latched(12));
    EXPECT_FALSE(doc->document().guides.shown);
    pictureToolbar(form)->SetBorder(-1, -1);
    EXPECT_FALSE(pictureToolbar(form)->borders().look(12).linesShown);
    EXPECT_EQ(doc->document().UndoCount(), 0);  // a view setting takes no undo step
}

// A press on tool 5 is dragged off the tool, back on, and off again. The border follows whether
// the pointer is over the pressed tool, and a release away from it runs no click.
TEST_F(ToolbarTest, PressingAndDraggingOffAButton) {
    open();
    EditorToolbar* bar = pictureToolbar(form);
    const QRect r = bar->toolRect(5);
    // The press records tool 5 as pressed and draws it sunken, with a Shadow top-left edge.
    sendMouse(bar, QEvent::MouseButtonPress, r.topLeft() + QPoint(5, 5));
    EXPECT_EQ(bar->PressedIndex, 5);
    EXPECT_EQ(bar->borders().look(5).topLeft, LineTone::Shadow);
    // At 30 pixels in, the tool is drawn raised while PressedIndex stays 5. At (21, 22) it is
    // drawn sunken again.
    sendMouse(bar, QEvent::MouseMove, r.topLeft() + QPoint(30, 5));
    EXPECT_EQ(bar->borders().look(5).topLeft, LineTone::Highlight3D);
    sendMouse(bar, QEvent::MouseMove, r.topLeft() + QPoint(21, 22));
    EXPECT_EQ(bar->borders().look(5).topLeft, LineTone::Shadow);
    sendMouse(bar, QEvent::MouseMove, r.topLeft() + QPoint(40, 5));
    sendMouse(bar, QEvent::MouseButtonRelease, r.topLeft() + QPoint(40, 5));
    EXPECT_EQ(bar->PressedIndex, -1);
    EXPECT_EQ(bar->borders().look(5).topLeft, LineTone::Highlight3D);
    // lastToolIndex stays at 0 because no tool click ran.
    EXPECT_EQ(form->lastToolIndex(), 0);  // released off the button: no click
}

// Each format tool changes the menu and takes one undo step. The two alignment tools switch
// between left and centre.
TEST_F(ToolbarTest, FormatButtonsTakeAnUndoStep) {
    frmDocument* doc = open();
    form->Image1_Click(17);  // Bold off
    EXPECT_FALSE(doc->document().menu.bold);
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_EQ(doc->document().UndoCount(), 1);
    // Clicking the latched alignment tool falls back to the other alignment: centre becomes left,
    // and later left becomes centre again.
    form->Image1_Click(21);  // Align Centre while centre is latched: left
    EXPECT_EQ(doc->document().menu.textAlign, menufile::TextAlign::Left);
    EXPECT_TRUE(pictureToolbar(form)->latched(20));
    EXPECT_FALSE(pictureToolbar(form)->latched(21));
    form->Image1_Click(20);  // Align Left while left is latched: centre
    EXPECT_EQ(doc->document().menu.textAlign, menufile::TextAlign::Center);
    // Undo of the date toggle restores both the model field and the tool's latch.
    form->Image1_Click(24);
    EXPECT_TRUE(doc->document().menu.dateShown);
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_FALSE(doc->document().menu.dateShown);
    EXPECT_FALSE(pictureToolbar(form)->latched(24));
}

// The size box beeps on a bad value and shows a corrected size. The name box checks its text only
// when it loses focus.
TEST_F(ToolbarTest, FontBoxes) {
    frmDocument* doc = open();
    QComboBox* size = pictureToolbar(form)->Combo1;
    // "0" beeps once, and the box and model end at 14. "10.5" beeps again and the size ends at 10.
    // The beep count adds up across the whole test.
    size->setEditText("0");
    EXPECT_EQ(ui.ui.beeps(), 1);
    EXPECT_EQ(size->currentText(), "14");
    EXPECT_EQ(doc->document().menu.fontSize, 14);
    size->setEditText("10.5");
    EXPECT_EQ(ui.ui.beeps(), 2);
    EXPECT_EQ(size->currentText(), "10");
    EXPECT_EQ(doc->document().menu.fontSize, 10);

    QComboBox* name = pictureToolbar(form)->Combo2;
    // Focus events are sent by hand, so the box runs through the same enter and leave handling a
    // tab key would trigger.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(name, &in);
    // While a name is typed, Label2 turns red. On leaving the box, "arial" is matched to "Arial"
    // and Label2 turns green.
    name->setEditText("arial");
    EXPECT_EQ(pictureToolbar(form)->Label2->palette().color(QPalette::Window), QColor(255, 0, 0));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(name, &out);
    EXPECT_EQ(name->currentText(), "Arial");
    EXPECT_EQ(doc->document().menu.fontName, "Arial");
    EXPECT_EQ(pictureToolbar(form)->Label2->palette().color(QPalette::Window), QColor(0, 255, 0));

    QApplication::sendEvent(name, &in);
    // An unknown family beeps on leave, and both the box and the model keep the last accepted
    // name.
    name->setEditText("Nowhere Sans");
    QApplication::sendEvent(name, &out);
    EXPECT_EQ(ui.ui.beeps(), 3);
    EXPECT_EQ(name->currentText(), "Arial");
    EXPECT_EQ(doc->document().menu.fontName, "Arial");
}

// Hovering a tool fills the status line and arms the tooltip. Each Window-menu switch stops the
// tooltip for its kind of help, while the status line keeps updating.
TEST_F(ToolbarTest, StatusLineAndTooltipSwitches) {
    open();
    StatusLine* status = statusLine(form);
    frmToolTip* tip = form->toolTip();
    sendHover(pictureToolbar(form), pictureToolbar(form)->toolRect(5).center());
    EXPECT_EQ(status->status(), (StatusText{" Copy ", "Copy it"}));
    EXPECT_EQ(tip->timeline().index(), 5);
    // The tooltip sits one pixel below the hovered tool's bottom-left corner, mapped to screen
    // coordinates.
    EXPECT_EQ(tip->pos(), pictureToolbar(form)->mapToGlobal(pictureToolbar(form)->toolRect(5).bottomLeft() + QPoint(0, 1)));
    sendHover(pictureToolbar(form), {600, 50});  // the strip's empty part
    // Off any tool, the status line falls back to the program title and the pending tooltip is
    // dropped.
    EXPECT_EQ(status->status().topic, " Dozudar Brisvan Menu Editor ");
    EXPECT_EQ(tip->timeline().index(), -1);

    menuItem(form, "mnuToolTips")->trigger();  // off
    EXPECT_FALSE(form->settings().toolTipsOn);
    // With tooltips off, SetToolTip still writes the status line (" Paste " for 6) but queues no
    // tooltip.
    form->SetToolTip(6);
    EXPECT_EQ(status->status().topic, " Paste ");
    EXPECT_EQ(tip->timeline().index(), -1);
    menuItem(form, "mnuToolTips")->trigger();  // on again
    menuItem(form, "mnuDTips")->trigger();     // dialogs off
    // With dialog tips off, help 40 queues nothing. Help 29, the size box's help in
    // TooltipGoesWhenThePointerLeavesItsControl, still comes up.
    form->SetToolTip(40);
    EXPECT_EQ(tip->timeline().index(), -1);
    form->SetToolTip(29);
    EXPECT_EQ(tip->timeline().index(), 29);
}

// Pressing at (50, 70) grabs the button at (40, 60) 10 pixels in from its left edge. Moving to
// (60, 75) shifts it by (10, 5), so the status line shows X 50, Y 65.
TEST_F(ToolbarTest, DraggingShowsTheLocation) {
    frmDocument* doc = open();
    MenuCanvas* canvas = menuCanvas(doc);
    sendMouse(canvas, QEvent::MouseButtonPress, {50, 70});
    sendMouse(canvas, QEvent::MouseMove, {60, 75});
    EXPECT_EQ(statusLine(form)->status(), (StatusText{" Location: ", "X: 50 Y: 65"}));
    // The release ends the drag, so the test tears down with no drag in progress.
    sendMouse(canvas, QEvent::MouseButtonRelease, {60, 75});
}

// A press whose release is already queued must still count as a full click on the guides tool.
TEST_F(ToolbarTest, AQuickClickIsNotLost) {
    frmDocument* doc = open();
    EditorToolbar* bar = pictureToolbar(form);
    const QPoint p = bar->toolRect(12).center();
    // The release is already waiting when the press is handled.
    QApplication::postEvent(bar, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(p), bar->mapToGlobal(QPointF(p)),
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // The press is handled at once. processEvents then delivers the posted release, which must
    // still find tool 12 pressed for the click to run.
    sendMouse(bar, QEvent::MouseButtonPress, p);
    QApplication::processEvents();
    EXPECT_EQ(form->lastToolIndex(), 12);
    EXPECT_TRUE(doc->document().guides.shown);
    EXPECT_EQ(bar->PressedIndex, -1);
}

// ShowToolTip places the window at the anchor but keeps it hidden and one line tall until Timer2's
// 660 ms run out.
TEST_F(ToolbarTest, TooltipWindowComesUpSmallAtTheAnchor) {
    frmToolTip* tip = form->toolTip();
    tip->ShowToolTip(5, {" Copy ", "Short"}, QPoint(100, 120));
    EXPECT_EQ(tip->pos(), QPoint(100, 120));
    EXPECT_TRUE(tip->Timer2->isActive());
    EXPECT_EQ(tip->Timer2->interval(), 660);
    EXPECT_FALSE(tip->isVisible());
    // The collapsed height is the topic label's height plus 2. fullHeight adds the help line: 17,
    // plus the height of 'A' in the help font, plus 3.
    EXPECT_EQ(tip->height(), tip->lblToolTopic->height() + 2);
    const QFontMetrics fm(tip->lblToolTip->font());
    EXPECT_EQ(tip->fullHeight(), 17 + fm.boundingRect(QLatin1Char('A')).height() + 3);
    // Index 0 with empty text cancels: Timer2 stops and the timeline index goes back to -1.
    tip->ShowToolTip(0, {}, {});
    EXPECT_FALSE(tip->Timer2->isActive());
    EXPECT_EQ(tip->timeline().index(), -1);
}

// Moving from a tool onto the menu canvas clears the toolbar's hover border.
TEST_F(ToolbarTest, MovingOverAMenuRestsTheBorders) {
    frmDocument* doc = open();
    sendHover(pictureToolbar(form), pictureToolbar(form)->toolRect(5).center());
    EXPECT_TRUE(pictureToolbar(form)->borders().look(5).linesShown);
    sendHover(menuCanvas(doc), {200, 150});
    EXPECT_FALSE(pictureToolbar(form)->borders().look(5).linesShown);
}

// A colour chosen for tool 25 goes to clockColor as one undo step, and the tool's swatch is
// redrawn with it.
TEST_F(ToolbarTest, AChosenColourGoesToTheMenuWithAnUndoStep) {
    frmDocument* doc = open();
    form->applyChosenColour(25, menufile::colorValue(1, 2, 3));
    EXPECT_EQ(doc->document().menu.clockColor, menufile::colorValue(1, 2, 3));
    EXPECT_EQ(doc->document().UndoCount(), 1);
    EXPECT_TRUE(doc->document().Dirty);
    EXPECT_EQ(pictureToolbar(form)->picture(25).pixel(3, 14), qRgb(1, 2, 3));
    // For tool 27, the third argument, 12, is what lands in TransColor, not the RGB value. The
    // tool is not left latched, and undo brings back -1.
    form->applyChosenColour(27, menufile::colorValue(255, 0, 0), 12);
    EXPECT_EQ(doc->document().menu.TransColor, 12);
    EXPECT_FALSE(pictureToolbar(form)->latched(27));
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(doc->document().menu.TransColor, -1);
}

TEST_F(ToolbarTest, AFontPickedFromTheListIsOneUndoStep) {
    frmDocument* doc = open();
    QComboBox* name = pictureToolbar(form)->Combo2;
    name->setCurrentIndex(name->findText("Arial"));
    ASSERT_EQ(doc->document().menu.fontName, "Arial");
    // The step count is read after Arial is in place, so only the arrow key's change is counted.
    const int steps = doc->document().UndoCount();
    // The arrow key picks the next entry of the list, as a click on it does.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(name, &down);
    // The entry after Arial depends on the font list, so a different list stops the test here
    // rather than failing the checks below.
    ASSERT_EQ(name->currentText(), "Courier New");
    EXPECT_EQ(doc->document().menu.fontName, "Courier New");
    EXPECT_EQ(doc->document().UndoCount(), steps + 1);
    menuItem(form, "mnuUndo")->trigger();
    EXPECT_EQ(doc->document().menu.fontName, "Arial");
}

// The version on the status line, on the first line of a written menu file and on the splash
// screen must agree.
TEST_F(ToolbarTest, StatusLineSplashAndMenuFileShowOneVersion) {
    form->SetToolTip(-1);
    EXPECT_EQ(statusLine(form)->status(), (StatusText{" Dozudar Brisvan Menu Editor ", "3.0 (Revision 0)"}));
    EXPECT_EQ(menufile::menuFileLines(menufile::MenuModel{}).at(0), "Dozudar Brisvan Menu Editor 3.0.0");
    frmSplash splash;
    EXPECT_EQ(splash.Label3[0]->text(), "VERSION: 3.0");
    EXPECT_EQ(splash.Label3[1]->text(), "REVISION: 0");
}

// The name dialog for Open and for Save As must come up with the program title on the status line,
// not the help from the last hover.
TEST_F(ToolbarTest, FileNameDialogOpensOnTheProgramTitle) {
    open();
    std::vector<StatusText> shown;
    // onFileName runs as the scripted name dialog opens, so it records the status line at that
    // moment.
    names.onFileName = [this, &shown] { shown.push_back(statusLine(form)->status()); };
    for (QAction* item : {menuItem(form, "mnuOpen"), menuItem(form, "mnuSaveAs")}) {
        // SetToolTip(5) puts " Copy " on the status line before each command, so a recorded title
        // shows that the command reset it.
        form->SetToolTip(5);
        item->trigger();
    }
    const StatusText title{" Dozudar Brisvan Menu Editor ", "3.0 (Revision 0)"};
    EXPECT_EQ(shown, (std::vector<StatusText>{title, title}));
}

// Tile with three windows: after sorting by top, each band starts at x 0 and spans the viewport
// width. Each begins on the row after the band above, and the last ends on the viewport's last
// row.
TEST_F(ToolbarTest, TileStacksTheMenusInBandsAsWideAsTheWorkspace) {
    open();
    open();
    open();
    menuItem(form, "mnuTile")->trigger();
    // processEvents lets the tiling reach the subwindows' geometry before it is read.
    QApplication::processEvents();
    const QSize area = form->mdiArea()->viewport()->size();
    QList<QRect> bands;
    for (QMdiSubWindow* sub : form->mdiArea()->subWindowList(QMdiArea::CreationOrder)) bands << sub->geometry();
    ASSERT_EQ(bands.size(), 3);
    std::sort(bands.begin(), bands.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    int top = 0;
    for (const QRect& r : bands) {
        EXPECT_EQ(r.left(), 0);
        EXPECT_EQ(r.width(), area.width());
        EXPECT_EQ(r.top(), top);
        // QRect::bottom() is top + height - 1, so bottom() + 1 is the row where the next band must
        // start.
        top = r.bottom() + 1;
    }
    EXPECT_EQ(top, area.height());
}

namespace {

// The tooltip's timers, ticked by the test alone.
struct HeldTipTimers {
    // Built from the tooltip's three timers: Timer2 for the first delay, Timer1 for the steady
    // ticks, and unrollTimer.
    testkit::HeldTimer first, tick, unroll;
    explicit HeldTipTimers(frmToolTip* tip) : first(*tip->Timer2), tick(*tip->Timer1), unroll(*tip->unrollTimer) {}
};

}  // namespace

// The tooltip comes up on the injected clock at 660 ms and stays as it is through ten 200 ms
// ticks. It widens on the eleventh tick, then unrolls to full height.
TEST_F(ToolbarTest, HoveredButtonsTooltipComesUpOnTheClockAndUnrolls) {
    open();
    frmToolTip* tip = form->toolTip();
    const HeldTipTimers held(tip);
    // The clock starts at 5000 and moves only when the test adds to it. fireTimer forces each
    // tick, and the tooltip decides from the clock whether its time has come.
    qint64 now = 5000;
    tip->clock = [&now] { return now; };
    // Timers ticked at once: the injected clock says what time it is.
    const QPoint over = pictureToolbar(form)->toolRect(5).center();
    sendHover(pictureToolbar(form), over);
    // 659 ms is one short of Timer2's 660 ms interval, so the forced tick leaves the tooltip
    // hidden. One more millisecond makes it show.
    now += 659;
    testkit::fireTimer(*tip->Timer2);
    EXPECT_FALSE(tip->isVisible());
    now += 1;
    testkit::fireTimer(*tip->Timer2);
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->lblToolTopic->text(), " Copy ");
    const QSize small = tip->size();
    // Still moving over the same button: the tooltip stays as it is.
    sendHover(pictureToolbar(form), over + QPoint(1, 1));
    // Ten ticks of 200 ms, 2000 ms in all, leave the size unchanged. The eleventh, at 2200 ms,
    // stops Timer1 and widens the window to 228.
    for (int tick = 1; tick <= 10; ++tick) {
        now += 200;
        testkit::fireTimer(*tip->Timer1);
    }
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->size(), small);
    now += 200;
    testkit::fireTimer(*tip->Timer1);
    EXPECT_FALSE(tip->Timer1->isActive());
    // After the widening, unrollTimer grows the height tick by tick. Forcing its ticks until it
    // stops or reaches fullHeight must end exactly at fullHeight.
    EXPECT_EQ(tip->width(), 224 + 4);
    while (tip->unrollTimer->isActive() && tip->height() < tip->fullHeight()) testkit::fireTimer(*tip->unrollTimer);
    EXPECT_EQ(tip->height(), tip->fullHeight());
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(statusLine(form)->status().topic, " Copy ");
}

namespace {

// Sends an enter event at (1, 1) in the widget, with the global point mapped from the same spot.
void sendEnter(QWidget* w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(w->mapToGlobal(QPoint(1, 1))));
    QApplication::sendEvent(w, &e);
}
// Sends a bare Leave event. Both helpers deliver at once through sendEvent.
void sendLeave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Brings a tooltip waiting for its first delay up on the injected clock.
void comeUp(frmToolTip* tip, qint64& now) {
    // 660 matches Timer2's interval, so one forced tick after this advance shows the tooltip.
    now += 660;
    testkit::fireTimer(*tip->Timer2);
}

}  // namespace

// The font name's tooltip goes when the pointer leaves the toolbar's font box and its hover area
// for the menu window below; moving from the box onto the area around it keeps it.
TEST_F(ToolbarTest, TooltipGoesWhenThePointerLeavesItsControl) {
    open();
    frmToolTip* tip = form->toolTip();
    const HeldTipTimers held(tip);
    qint64 now = 5000;
    tip->clock = [&now] { return now; };
    EditorToolbar* bar = pictureToolbar(form);
    // The toolbar is entered before the box, in the order a real pointer produces the events.
    sendEnter(bar);
    sendEnter(bar->Combo2);
    ASSERT_EQ(tip->timeline().index(), 28);
    comeUp(tip, now);
    ASSERT_TRUE(tip->isVisible());

    // Moving from the box onto Image2[0] keeps help 28 up. The check comes after the queued events
    // have run.
    sendLeave(bar->Combo2);
    sendEnter(bar->Image2[0]);
    QApplication::processEvents();
    EXPECT_TRUE(tip->isVisible()) << "the hover area around the box has the same help";
    EXPECT_EQ(tip->timeline().index(), 28);

    sendLeave(bar->Image2[0]);
    sendLeave(bar);  // onto the menu window's title
    // processEvents runs any queued handling before the hide is checked.
    QApplication::processEvents();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->Timer2->isActive());
    EXPECT_EQ(tip->timeline().index(), -1) << "coming back shows it again";

    // Left before it came up: it does not come up at all.
    sendEnter(bar);
    // The size box arms help 29. Leaving before 660 ms have passed stops Timer2, so nothing comes
    // up.
    sendEnter(bar->Combo1);
    ASSERT_EQ(tip->timeline().index(), 29);
    sendLeave(bar->Combo1);
    sendLeave(bar);
    QApplication::processEvents();
    EXPECT_FALSE(tip->Timer2->isActive());
    EXPECT_FALSE(tip->isVisible());
}

// In Button Properties a tooltip goes when the pointer leaves its box (a label and the box it
// names share theirs), and when a dialog opens over the dialog or over the main window.
TEST_F(ToolbarTest, DialogTooltipsGoWithTheirControlAndWhenADialogOpens) {
    frmDocument* doc = open();
    frmToolTip* tip = form->toolTip();
    const HeldTipTimers held(tip);
    qint64 now = 5000;
    tip->clock = [&now] { return now; };
    // Both flags start true, so if the dialog actions never run, the EXPECT_FALSE checks below
    // fail instead of passing by default.
    bool shownOverMinimize = true, shownWhileWizardUp = true;
    // This action runs while Button Properties is open. Its steps stand in for a user moving over
    // the dialog.
    dialogs.actions.push_back([&](QDialog* d) {
        const auto close = qScopeGuard([d] { d->reject(); });  // also when an assertion stops here
        auto* props = qobject_cast<frmProperties*>(d);
        ASSERT_NE(props, nullptr);
        QApplication::processEvents();  // the dialog has taken over from the main window
        QLabel* argLabel = nullptr;
        // The label is found by its text; if several match, the last one is used.
        for (QLabel* l : props->findChildren<QLabel*>())
            if (l->text().startsWith("CommandLine Arguments")) argLabel = l;
        ASSERT_NE(argLabel, nullptr);
        sendEnter(argLabel);
        // The label arms help 39, and the box it names, Text2[1], keeps that help when the pointer
        // crosses onto it.
        ASSERT_EQ(tip->timeline().index(), 39);
        comeUp(tip, now);
        ASSERT_TRUE(tip->isVisible());
        sendLeave(argLabel);
        sendEnter(props->Text2[1]);
        QApplication::processEvents();
        EXPECT_TRUE(tip->isVisible()) << "the box the label names";
        // Down onto the minimize box, which has no tooltip of its own shown yet.
        sendLeave(props->Text2[1]);
        QApplication::processEvents();
        shownOverMinimize = tip->isVisible();

        sendEnter(props->Command4);
        ASSERT_EQ(tip->timeline().index(), 37);
        // A button lets the moves over it go on to its frame: they are still the button's.
        sendHover(props->Command4, {5, 5});
        sendHover(props->Command4, {6, 5});
        EXPECT_EQ(tip->timeline().index(), 37);
        comeUp(tip, now);
        ASSERT_TRUE(tip->isVisible());
        // Queued before the click, because Command4 opens Button Wizard as a dialog and the
        // scripted dialogs hand it the next action in the list.
        dialogs.actions.push_back([&](QDialog* wizard) {
            EXPECT_NE(qobject_cast<frmBtnWiz*>(wizard), nullptr);
            shownWhileWizardUp = tip->isVisible() || tip->Timer2->isActive();
            wizard->reject();
        });
        // The click opens Button Wizard. The inner action records whether the tooltip or its timer
        // survived the opening, then closes the wizard.
        props->Command4->click();
    });
    // Button 1 is selected so Button Properties has a button to show.
    doc->document().selectButton(1);
    menuItem(form, "mnuBtnProps")->trigger();
    // Both dialogs ran, in the order they opened.
    EXPECT_EQ(dialogs.opened, QStringList({"Button Properties", "Button Wizard"}));
    EXPECT_FALSE(shownOverMinimize);
    EXPECT_FALSE(shownWhileWizardUp);

    // Over the main window: the font box's tooltip, then the menu dialog.
    EditorToolbar* bar = pictureToolbar(form);
    sendEnter(bar);
    sendEnter(bar->Combo2);
    comeUp(tip, now);
    ASSERT_TRUE(tip->isVisible());
    // The same check for a dialog opened over the main window: once Form Properties is up, the
    // font box's tooltip must be gone.
    bool shownWhileMenuDialogUp = true;
    dialogs.actions.push_back([&](QDialog* d) {
        shownWhileMenuDialogUp = tip->isVisible() || tip->Timer2->isActive();
        d->reject();
    });
    menuItem(form, "mnuMenuProps")->trigger();
    EXPECT_EQ(dialogs.opened.last(), "Form Properties");
    EXPECT_FALSE(shownWhileMenuDialogUp);
}

// Two documents open: every command acts on the document whose window the user chose, wherever
// the keyboard is: a toolbar button clicked while the caption box has it, the Window menu's entry
// chosen from there; a browser chosen turns the document tools off.
#include <QAction>
#include <QDir>
#include <QScreen>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "canvas_window_fixture.h"
#include "designer/browsers/thumbnail_browser.h"
#include "main_window_controls.h"
#include "designer/export/frm_brisvan.h"
#include "designer/export/menu_export.h"
#include "designer/raster/render_job.h"
#include "designer/render/edge_map.h"
#include "designer/render/render_pipeline.h"
#include "designer/render/ui/frm_wait.h"
#include "designer/textures/tex_styles.h"
#include "platform/random_source.h"
#include "platform/testing/launch_recorder.h"
#include "support/display_input.h"
#include "support/watching_pump.h"

using namespace tintforge;

namespace {

class CurrentDocument : public CanvasWindow {
protected:
    // Skin 1 with the three objects, then File > New: Skin 2, current, with the same objects.
    frmMain& startWithTwoDocuments() {
        frmMain& w = startShownWithObjects();
        first = doc;
        w.mnuFileNew_Click();
        QApplication::processEvents();
        second = w.activeDocument();
        EXPECT_NE(second, first);
        // The palette of the caption box open, as the user opens it to reach the box.
        constexpr int kDrawing = 9;
        if (!mainui::paletteBar(w)->paletteExpanded(kDrawing)) mainui::paletteBar(w)->PalBtn_Click(kDrawing);
        QApplication::processEvents();
        return w;
    }

    void clickOn(QWidget* widget, QPoint at) {
        ASSERT_TRUE(widget->isVisible());
        ASSERT_EQ(QApplication::widgetAt(widget->mapToGlobal(at)), widget) << "something covers the place";
        input.advance(700);
        input.click(widget, at);
        testkit::DisplayInput::deliver();
    }
    void clickIn(QWidget* widget) { clickOn(widget, widget->rect().center()); }
    void type(const QString& text) {
        for (const QChar c : text) {
            const int key = Qt::Key_A + (c.toUpper().unicode() - 'A');
            input.keyPress(key, c);
            input.advance(60);
            input.keyRelease(key, c);
            input.advance(60);
        }
        testkit::DisplayInput::deliver();
    }
    // A menu of the menu bar opened by a click on its title, and an entry of it clicked.
    void choose(frmMain& w, const QString& title, const QString& entry) {
        QMenuBar* bar = w.menuBar();
        QAction* menuAction = nullptr;
        for (QAction* a : bar->actions())
            if (a->text() == title) menuAction = a;
        ASSERT_NE(menuAction, nullptr) << title.toStdString();
        clickOn(bar, bar->actionGeometry(menuAction).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << title.toStdString();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entry) chosen = a;
        ASSERT_NE(chosen, nullptr) << entry.toStdString();
        clickOn(menu, menu->actionGeometry(chosen).center());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    static QWidget* canvasOf(frmDocument* d) { return d->findChild<QWidget*>(QStringLiteral("Picture1")); }
    static QStringList captionsOf(const frmDocument* d) {
        QStringList all;
        for (int k = 0; k <= d->model.ObjCnt(); ++k) all << d->model.object(k).lblText.caption;
        return all;
    }

    testkit::DisplayInput input;
    frmDocument* first = nullptr;
    frmDocument* second = nullptr;
};

}  // namespace

// Object 1 of Skin 2 selected and a character typed as its caption, then a button of the drawing
// toolbar clicked: Skin 2 stays current, and the next character typed in the caption box goes to
// its current object; Skin 1 is left as it was.
TEST_F(CurrentDocument, AToolbarButtonClickedAfterTypingACaptionLeavesTheDocumentCurrent) {
    frmMain& w = startWithTwoDocuments();
    QLineEdit* caption = mainui::Text2(w);
    const QStringList firstCaptions = captionsOf(first);
    for (const char* key : {"Pointer", "DrawBox", "DrawRect", "DrawRndd", "DrawCirc", "Bold", "TextLeft"}) {
        SCOPED_TRACE(key);
        QToolButton* button = mainui::tbDrawing(w)->findChild<QToolButton*>(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(w.activeDocument(), second);
        w.state.DrawTool = 1;
        clickOn(canvasOf(second), {45, 15});
        ASSERT_EQ(second->model.ObjIndex, 1);
        clickIn(caption);
        caption->end(false);
        const QString before = second->model.object(1).lblText.caption;
        type("r");
        ASSERT_EQ(second->model.object(1).lblText.caption, before + "r");
        clickIn(button);
        EXPECT_EQ(w.activeDocument(), second);
        EXPECT_EQ(mainui::mdi(w)->currentSubWindow(), second->parentWidget());
        // The box shows the caption of Skin 2's current object (none, the new-shape tool chosen).
        const int k = second->model.ObjIndex;
        const QString shown = caption->text();
        EXPECT_EQ(shown, second->model.object(k).lblText.caption);
        type("s");
        EXPECT_EQ(second->model.object(k).lblText.caption, shown + "s");
        EXPECT_EQ(captionsOf(first), firstCaptions);
        if (w.activeDocument() != second) w.activateDocument(second);
    }
}

// The Window menu makes the document chosen current, with the keyboard in the caption box, on a
// canvas or nowhere in particular.
TEST_F(CurrentDocument, TheWindowMenuMakesTheChosenDocumentCurrentWhereverTheKeyboardIs) {
    frmMain& w = startWithTwoDocuments();
    const struct {
        const char* name;
        std::function<void()> keyboardTo;
    } places[] = {
        {"the caption box", [&] { clickIn(mainui::Text2(w)); }},
        {"the document's canvas", [&] { clickOn(canvasOf(w.activeDocument()), {150, 150}); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        choose(w, "&Window", "&1 Skin 1");
        ASSERT_EQ(w.activeDocument(), first);
        place.keyboardTo();
        choose(w, "&Window", "&2 Skin 2");
        EXPECT_EQ(w.activeDocument(), second);
        EXPECT_EQ(mainui::mdi(w)->currentSubWindow(), second->parentWidget());
        place.keyboardTo();
        choose(w, "&Window", "&1 Skin 1");
        EXPECT_EQ(w.activeDocument(), first);
        EXPECT_EQ(mainui::mdi(w)->currentSubWindow(), first->parentWidget());
        choose(w, "&Window", "&2 Skin 2");
        EXPECT_EQ(w.activeDocument(), second);
    }
}

// A browser chosen from the Window menu, as a document is: the document tools go off, the font
// boxes with them, and the browser stays current.
TEST_F(CurrentDocument, ABrowserChosenFromTheWindowMenuTurnsTheDocumentToolsOff) {
    frmMain& w = startWithTwoDocuments();
    mainui::control<QAction>(w, QStringLiteral("mnuTexBrowse"))->trigger();
    QApplication::processEvents();
    ThumbnailBrowser* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    QWidget* browserWindow = browser->parentWidget();
    choose(w, "&Window", "&2 Skin 2");
    ASSERT_EQ(w.activeDocument(), second);
    ASSERT_TRUE(mainui::Combo1(w)->isEnabled());
    clickIn(mainui::Combo1(w)->lineEdit());
    choose(w, "&Window", "&3 " + browserWindow->windowTitle());
    EXPECT_EQ(mainui::mdi(w)->currentSubWindow(), browserWindow);
    EXPECT_EQ(w.activeDocument(), nullptr);
    EXPECT_FALSE(mainui::Combo1(w)->isEnabled());
    EXPECT_FALSE(mainui::Combo2(w)->isEnabled());
    EXPECT_FALSE(w.toolButton(QStringLiteral("Bold"))->isEnabled());
    choose(w, "&Window", "&1 Skin 1");
    EXPECT_EQ(w.activeDocument(), first);
    EXPECT_TRUE(mainui::Combo1(w)->isEnabled());
}

namespace {

// Three skins of the shipped template, as File > New makes them, placed as the user drags them:
// Skin 3 at the top of the workspace, Skin 2 under it, Skin 1 below them with its title in sight,
// so that Skin 3's canvas stays in sight while Skin 1 is in front.
class ToolOfAnotherDocument : public CurrentDocument {
protected:
    enum class Way { Canvas, Title, WindowMenu };
    // When the window system reports that the designer has the keyboard again: a window manager
    // gives it back when another program's window closes; without one, a click asks for it and
    // the report comes after the click; some never report it.
    enum class Report { BeforeTheClick, AfterTheClick, Never };

    frmMain& startWithThreeSkins() {
        frmMain& w = start();
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        first = w.activeDocument();
        choose(w, "&File", "&New Skin");
        second = w.activeDocument();
        choose(w, "&File", "&New Skin");
        third = w.activeDocument();
        EXPECT_TRUE(first != second && second != third && first != third);
        third->parentWidget()->move(0, 0);
        second->parentWidget()->move(0, 0);
        first->parentWidget()->move(0, third->parentWidget()->height());
        return w;
    }
    static int objectCaptioned(const frmDocument* d, const QString& caption) {
        for (int k = 1; k <= d->model.ObjCnt(); ++k)
            if (d->model.object(k).lblText.caption == caption) return k;
        ADD_FAILURE() << "no object captioned " << caption.toStdString();
        return 0;
    }
    // The middle of the template object with this caption, on the document's canvas.
    static QPoint centreOf(const frmDocument* d, const QString& caption) {
        const auto& box = d->model.object(objectCaptioned(d, caption)).imgObject;
        return QPoint(static_cast<int>(box.left + box.width / 2), static_cast<int>(box.top + box.height / 2));
    }
    // The middle of the document window's title bar.
    static QPoint titleOf(const frmDocument* d) { return {d->parentWidget()->width() / 2, d->geometry().top() / 2}; }
    void clickTitle(frmDocument* d) { clickOn(d->parentWidget(), titleOf(d)); }
    // A click, and the report that the designer has the keyboard after it when `reported`.
    void clickThenReport(frmMain& w, QWidget* widget, QPoint at, bool reported) {
        ASSERT_EQ(QApplication::widgetAt(widget->mapToGlobal(at)), widget) << "something covers the place";
        input.advance(700);
        input.click(widget, at);
        if (reported) input.activate(&w);
        testkit::DisplayInput::deliver();
    }
    void keyboardTo(QWidget* window) {
        input.activate(window);
        testkit::DisplayInput::deliver();
    }
    // How the user closes a skin, or the designer, while it renders.
    enum class Closing { CloseButton, CtrlF4, FileClose, Designer };
    // Queues the input of that close: the skin's close button, Ctrl+F4, File > Close from the
    // keyboard, or the window manager's request to close the designer.
    void queueClose(frmMain& w, frmDocument& doc, Closing way) {
        switch (way) {
        case Closing::CloseButton: input.click(doc.parentWidget(), closeButtonOf(doc)); break;
        case Closing::CtrlF4:
            input.keyPress(Qt::Key_F4, {}, Qt::ControlModifier);
            input.keyRelease(Qt::Key_F4, {}, Qt::ControlModifier);
            break;
        case Closing::FileClose:
            input.keyPress(Qt::Key_F, QStringLiteral("f"), Qt::AltModifier);
            input.keyRelease(Qt::Key_F, QStringLiteral("f"), Qt::AltModifier);
            input.keyPress(Qt::Key_C, QStringLiteral("c"));
            input.keyRelease(Qt::Key_C, QStringLiteral("c"));
            break;
        case Closing::Designer: input.closeRequest(&w); break;
        }
    }
    static QStringList pressedTools(frmMain& w) {
        QStringList down;
        for (const char* key : {"Pointer", "SamplePixel", "DrawBox", "DrawLine", "DrawPixel"})
            if (w.toolButton(QString::fromLatin1(key))->isChecked()) down << QString::fromLatin1(key);
        return down;
    }

    frmDocument* third = nullptr;
};

}  // namespace

// Read Me selected on Skin 3, Skin 1 rendered (Sample Pixel pressed there), the
// menu exported; the editor the export started takes the keyboard and is closed, the "created"
// message answered. Without a window manager nobody gives the designer the keyboard back: the
// click on Skin 3 asks for it and the report comes after the click. The click acts with Skin 3's
// tools: the Pointer selects the button, no colour is sampled, the form area keeps its colour.
TEST_F(ToolOfAnotherDocument, AClickAfterAnExportActsWithTheToolsOfTheDocumentItMakesCurrent) {
    QDir(folder.path()).mkpath("brisvan");
    for (const QString& f : imageout::playerFiles()) folder.write("brisvan/" + f, f.toUtf8());
    platform::fakes::ScopedLaunchRecorder launches;
    frmMain& w = startWithThreeSkins();
    clickOn(canvasOf(third), centreOf(third, "Read Me"));
    ASSERT_EQ(third->model.ObjIndex, objectCaptioned(third, "Read Me"));
    clickTitle(first);
    ASSERT_EQ(w.activeDocument(), first);
    choose(w, "&Render", "&Complete Skin");
    ASSERT_EQ(first->selectedTab(), 3);
    ASSERT_EQ(pressedTools(w), QStringList{"SamplePixel"});
    for (int i = 0; i < 10; ++i) scripted.ui.messageAnswers.push_back(platform::MsgResult::Ok);
    bool begun = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<imageout::frmBrisvan*>(QApplication::activeModalWidget());
        if (!dialog || begun) return;
        begun = true;
        dialog->Text2->setText(folder.file("exported"));
        clickIn(dialog->Command1[0]);
    });
    scripted.ui.onCall = [&](const platform::fakes::UiCall& call) {
        if (call.text.contains("created")) keyboardTo(nullptr);
    };
    poll.start(1);
    choose(w, "&Tools", "Export to Dozudar &Brisvan...");
    poll.stop();
    ASSERT_TRUE(begun);
    ASSERT_EQ(launches.launcher.launched.size(), 1u);
    ASSERT_FALSE(w.isActiveWindow());
    const auto swatches = w.swatches();
    const QImage skin3 = third->canvasView();

    clickThenReport(w, canvasOf(third), centreOf(third, "Web Site"), true);
    EXPECT_EQ(w.activeDocument(), third);
    EXPECT_EQ(w.swatches(), swatches);
    EXPECT_EQ(third->canvasView(), skin3);
    EXPECT_EQ(third->model.ObjIndex, objectCaptioned(third, "Web Site"));
    EXPECT_EQ(w.state.DrawTool, 1);
    EXPECT_EQ(pressedTools(w), QStringList{"Pointer"});
}

// A pixel tool chosen on Skin 1's Output, the keyboard gone to another program, then Skin 3's
// template clicked, after making Skin 3 current by its canvas, its title or the Window menu: the
// click on the canvas acts with the Pointer, whenever the window system reports the keyboard back.
TEST_F(ToolOfAnotherDocument, AClickOnADrawnTemplateActsWithItsOwnToolsWhateverToolAnotherDocumentLeft) {
    frmMain& w = startWithThreeSkins();
    clickTitle(first);
    choose(w, "&Render", "&Complete Skin");
    ASSERT_EQ(first->selectedTab(), 3);
    const struct {
        const char* tool;
        Way way;
        Report report;
    } cases[] = {
        {"SamplePixel", Way::Canvas, Report::AfterTheClick}, {"SamplePixel", Way::Canvas, Report::Never},
        {"DrawLine", Way::Canvas, Report::AfterTheClick},    {"DrawPixel", Way::Canvas, Report::Never},
        {"SamplePixel", Way::Title, Report::Never},          {"DrawPixel", Way::Title, Report::AfterTheClick},
        {"DrawLine", Way::WindowMenu, Report::Never},        {"DrawBox", Way::Canvas, Report::AfterTheClick},
        {"SamplePixel", Way::Canvas, Report::BeforeTheClick},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tool << ", way " << int(c.way) << ", report " << int(c.report));
        keyboardTo(&w);
        clickTitle(first);
        ASSERT_EQ(w.activeDocument(), first);
        clickIn(w.toolButton(QString::fromLatin1(c.tool)));
        ASSERT_EQ(pressedTools(w), QStringList{c.tool});
        keyboardTo(nullptr);
        ASSERT_FALSE(w.isActiveWindow());
        if (c.report == Report::BeforeTheClick) keyboardTo(&w);
        const bool reportAfter = c.report == Report::AfterTheClick;
        if (c.way == Way::Title) {
            ASSERT_NO_FATAL_FAILURE(clickThenReport(w, third->parentWidget(), titleOf(third), reportAfter));
            EXPECT_EQ(w.activeDocument(), third);
            EXPECT_EQ(pressedTools(w), QStringList{"Pointer"});
        } else if (c.way == Way::WindowMenu) {
            choose(w, "&Window", "&3 Skin 3");
            ASSERT_EQ(w.activeDocument(), third);
        }
        const auto swatches = w.swatches();
        const QImage template3 = third->Picture1(1);
        const QString button = ++n % 2 ? QStringLiteral("Read Me") : QStringLiteral("Web Site");
        ASSERT_NO_FATAL_FAILURE(
            clickThenReport(w, canvasOf(third), centreOf(third, button), reportAfter && c.way == Way::Canvas));
        EXPECT_EQ(w.activeDocument(), third);
        EXPECT_EQ(w.swatches(), swatches);
        EXPECT_EQ(third->Picture1(1), template3);
        EXPECT_EQ(third->model.ObjIndex, objectCaptioned(third, button));
        EXPECT_EQ(w.state.DrawTool, 1);
        EXPECT_EQ(pressedTools(w), QStringList{"Pointer"});
    }
}

// A click on Skin 3's canvas let through while Skin 1's passes run, the designer disabled behind
// its busy dialog: Skin 1 stays current, gets its skin and the Sample Pixel tool, and Skin 3 is
// left as it was, whether the designer has the keyboard or another program has it.
TEST_F(ToolOfAnotherDocument, AClickOnAnotherDocumentWhileARenderRunsChangesNothing) {
    frmMain& w = startWithThreeSkins();
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "the designer has the keyboard" : "another program has the keyboard");
        clickTitle(first);
        ASSERT_EQ(w.activeDocument(), first);
        first->selectTab(1);
        keyboardTo(active ? static_cast<QWidget*>(&w) : nullptr);
        const int selected = third->model.ObjIndex;
        const QString button = selected == objectCaptioned(third, "Read Me") ? "Web Site" : "Read Me";
        const QPoint at = centreOf(third, button);
        bool clicked = false;
        {
            testkit::WatchingPump during(
                [&] {
                    if (w.isEnabled() || std::exchange(clicked, true)) return;
                    input.advance(700);
                    input.click(canvasOf(third), at);
                },
                testkit::WatchingPump::When::BeforePass);
            w.mnuRender_Click(0);
        }
        ASSERT_TRUE(clicked);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(w.activeDocument(), first);
        EXPECT_EQ(first->selectedTab(), 3);
        EXPECT_EQ(pressedTools(w), QStringList{"SamplePixel"});
        EXPECT_EQ(third->model.ObjIndex, selected);
    }
}

// The title selected on Skin 1, then a click on a button of Skin 3, which is not current: that one
// click makes Skin 3 current and selects the button, with its handles, its caption in the caption
// box and its place and size in the read-out, whenever the window system reports the keyboard.
TEST_F(ToolOfAnotherDocument, TheClickThatMakesADocumentCurrentSelectsWhatItClicks) {
    frmMain& w = startWithThreeSkins();
    const struct {
        const char* button;
        Report report;
    } cases[] = {{"Read Me", Report::Never}, {"Web Site", Report::AfterTheClick}, {"Exit", Report::BeforeTheClick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << ", report " << int(c.report));
        keyboardTo(&w);
        clickTitle(first);
        clickOn(canvasOf(first), centreOf(first, "Welcome"));
        ASSERT_EQ(w.activeDocument(), first);
        ASSERT_EQ(first->model.ObjIndex, objectCaptioned(first, "Welcome"));
        keyboardTo(nullptr);
        if (c.report == Report::BeforeTheClick) keyboardTo(&w);
        const QString button = QString::fromLatin1(c.button);
        ASSERT_NO_FATAL_FAILURE(
            clickThenReport(w, canvasOf(third), centreOf(third, button), c.report == Report::AfterTheClick));
        const int k = objectCaptioned(third, button);
        EXPECT_EQ(w.activeDocument(), third);
        EXPECT_EQ(third->model.ObjIndex, k);
        EXPECT_FALSE(third->canvas.overlay().handles.empty());
        EXPECT_EQ(mainui::Text2(w)->text(), button);
        const auto& box = third->model.object(k).imgObject;
        EXPECT_EQ(mainui::txtCoord(w)->text(), QStringLiteral("Shape: X: %1, Y: %2, W: %3, H: %4")
                                                   .arg(box.left)
                                                   .arg(box.top)
                                                   .arg(box.width)
                                                   .arg(box.height));
        EXPECT_EQ(first->model.ObjIndex, objectCaptioned(first, "Welcome"));
    }
}

namespace {

// The items of the menu bar's menus, their submenus' included.
void menuItems(const QList<QAction*>& actions, QList<QAction*>& out) {
    for (QAction* a : actions) {
        if (a->menu()) menuItems(a->menu()->actions(), out);
        else if (!a->isSeparator()) out << a;
    }
}

}  // namespace

// Each shortcut of the menus, pressed as the user presses it, runs its item once: with a document
// current and the keyboard on its canvas, and with a browser current. The child windows' own
// commands claim none of them (they close on Ctrl+F4).
TEST_F(CurrentDocument, EveryShortcutOfTheMenusRunsItsItemWhicheverWindowIsCurrent) {
    frmMain& w = startWithTwoDocuments();
    mainui::control<QAction>(w, QStringLiteral("mnuTexBrowse"))->trigger();
    QApplication::processEvents();
    ThumbnailBrowser* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    QList<QAction*> items;
    menuItems(w.menuBar()->actions(), items);
    std::map<QAction*, int> runs;
    QList<QAction*> withKeys;
    for (QAction* a : items) {
        if (a->shortcut().isEmpty()) continue;
        withKeys << a;
        // The test counts; the command itself is not run.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, [&runs, a] { ++runs[a]; });
    }
    ASSERT_TRUE(std::any_of(withKeys.begin(), withKeys.end(),
                            [](QAction* a) { return a->objectName() == QLatin1String("mnuViewWebBrowser"); }));
    const struct {
        const char* name;
        std::function<void()> current;
    } places[] = {
        {"a document, the keyboard on its canvas", [&] { clickOn(canvasOf(second), {150, 150}); }},
        {"a browser", [&] { w.browserMenuClick(QStringLiteral("frmTexBrowse")); }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        place.current();
        QApplication::processEvents();
        for (QAction* a : withKeys) {
            if (!a->isEnabled()) continue;
            SCOPED_TRACE(a->objectName().toStdString() + " " + a->shortcut().toString().toStdString());
            runs.clear();
            const QKeyCombination key = a->shortcut()[0];
            input.advance(700);
            input.keyPress(key.key(), {}, key.keyboardModifiers());
            input.advance(60);
            input.keyRelease(key.key(), {}, key.keyboardModifiers());
            testkit::DisplayInput::deliver();
            EXPECT_EQ(runs[a], 1);
            EXPECT_EQ(w.documents().size(), 2);
        }
    }
    // Ctrl+F4 closes the document that is current.
    clickOn(canvasOf(second), {150, 150});
    input.keyPress(Qt::Key_F4, {}, Qt::ControlModifier);
    input.advance(60);
    input.keyRelease(Qt::Key_F4, {}, Qt::ControlModifier);
    testkit::DisplayInput::deliver();
    EXPECT_EQ(w.documents(), QList<frmDocument*>{first});
}

namespace {

// Three skins, Skin 3 made unlike the others: a smaller canvas and no Exit button. Complete Skin
// lays Post Modern's rectangles around the objects of the skin it renders.
class RenderOfOneDocument : public ToolOfAnotherDocument {
protected:
    frmMain& startWithUnlikeSkins() {
        frmMain& w = startWithThreeSkins();
        clickOn(canvasOf(third), centreOf(third, "Exit"));
        input.keyPress(Qt::Key_Delete);
        input.keyRelease(Qt::Key_Delete);
        testkit::DisplayInput::deliver();
        EXPECT_FALSE(std::any_of(third->model.objects.begin() + 1, third->model.objects.end(), [](const auto& o) {
            return o.isLive() && o.lblText.caption == QLatin1String("Exit");
        }));
        third->setCanvasSize(kThirdSize);
        mainui::mnuAutoTex(w)->setChecked(true);
        w.mnuTexStyle_Click(*textures::texStyleIndex(QStringLiteral("Post Modern")));
        return w;
    }
    void seed() { platform::randomSource().seed(77); }

    static constexpr QSize kThirdSize{400, 360};
};

}  // namespace

// Skin 2 rendered as the reference. Then the title selected on Skin 1 and Complete Skin on it, and a
// click on Web Site of Skin 3 in the first pass that lets input through, while another program has
// the keyboard. The render works on Skin 1 from first pass to last: the preview follows Skin 1's
// layer tab, Skin 1 gets the reference's texture and skin, the size read-out is Skin 1's, and the
// render leaves Skin 1 current with the Output tab's tools and its time in the read-out.
TEST_F(RenderOfOneDocument, ARenderWorksOnItsDocumentWhateverIsClickedDuringItsFirstPass) {
    frmMain& w = startWithUnlikeSkins();
    choose(w, "&Window", "&2 Skin 2");
    seed();
    choose(w, "&Render", "&Complete Skin");
    const QImage referenceTexture = second->Picture1(2), referenceSkin = second->Picture1(3);
    choose(w, "&Window", "&3 Skin 3");
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped in its passes" : "run to its end");
        clickTitle(first);
        first->selectTab(1);
        clickOn(canvasOf(first), centreOf(first, "Welcome"));
        ASSERT_EQ(w.activeDocument(), first);
        // Another program has the keyboard until the render gives it back to the designer.
        keyboardTo(nullptr);
        ASSERT_FALSE(w.isActiveWindow());
        const QImage skinBefore = first->Picture1(3);
        bool clicked = false, textured = false;
        int previewsOfAnotherTab = 0;
        // The sizes the render reports under its busy dialog (the click's own read-outs come before).
        QStringList sizesReported;
        const QMetaObject::Connection readouts =
            QObject::connect(mainui::txtCoord(w), &QLineEdit::textChanged, [&](const QString& text) {
                if (!w.isEnabled() && text.startsWith(QLatin1String("Skin:"))) sizesReported << text;
            });
        {
            testkit::WatchingPump during(
                [&] {
                    if (!w.renderRunning()) return;
                    if (w.renderView().selectedLayerTab() != first->selectedTab()) ++previewsOfAnotherTab;
                    // Stopped in the passes after the texture.
                    textured = textured || first->selectedTab() == 2;
                    if (stopped && textured && first->selectedTab() == 3 && !w.isEnabled()) w.job().requestStop();
                    if (!w.isEnabled() || std::exchange(clicked, true)) return;
                    input.advance(700);
                    input.click(canvasOf(third), centreOf(third, "Web Site"));
                },
                testkit::WatchingPump::When::BeforePass);
            seed();
            choose(w, "&Render", "&Complete Skin");
        }
        QObject::disconnect(readouts);
        ASSERT_TRUE(clicked);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(third->model.ObjIndex, objectCaptioned(third, "Web Site")) << "the click acted on Skin 3";
        EXPECT_EQ(previewsOfAnotherTab, 0);
        EXPECT_FALSE(sizesReported.isEmpty());
        for (const QString& size : sizesReported) EXPECT_EQ(size, raster::sizeReadout(640, 480));
        if (stopped) {
            EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
            EXPECT_EQ(first->Picture1(3), skinBefore);
        } else {
            EXPECT_EQ(first->Picture1(2), referenceTexture);
            EXPECT_EQ(first->Picture1(3), referenceSkin);
            EXPECT_TRUE(mainui::txtCoord(w)->text().endsWith(" seconds"));
        }
        EXPECT_EQ(third->canvasSize(), kThirdSize);
        EXPECT_EQ(w.activeDocument(), first);
        EXPECT_EQ(first->selectedTab(), 3);
        EXPECT_EQ(pressedTools(w), QStringList{"SamplePixel"});
        EXPECT_TRUE(w.toolButton(QStringLiteral("SamplePixel"))->isEnabled());
    }
}

// A new skin, changed or not, rendered with Complete Skin; in the render's first pass that lets
// input through the user closes it: by its close button, by Ctrl+F4, by File > Close Skin from
// the keyboard, or closes the designer as a window manager asks. The render stops first, without
// a question, and renders nothing; then the close goes on as always: a changed skin is asked
// about, and goes with No or stays with Cancel, after which a render runs to its end.
TEST_F(ToolOfAnotherDocument, ADocumentClosedDuringItsRenderStopsTheRenderFirst) {
    frmMain& w = startWithThreeSkins();
    const struct {
        Closing way;
        bool changed;
        platform::MsgResult answer;
    } cases[] = {
        {Closing::CloseButton, true, platform::MsgResult::No}, {Closing::CtrlF4, true, platform::MsgResult::Cancel},
        {Closing::FileClose, false, platform::MsgResult::Ok},  {Closing::CtrlF4, false, platform::MsgResult::Ok},
        {Closing::CloseButton, true, platform::MsgResult::Cancel}, {Closing::Designer, true, platform::MsgResult::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "way " << int(c.way) << (c.changed ? ", changed" : "") << ", answer "
                                        << int(c.answer));
        choose(w, "&File", "&New Skin");
        const QPointer<frmDocument> doc = w.activeDocument();
        ASSERT_TRUE(doc && doc != first && doc != second && doc != third);
        doc->parentWidget()->move(0, 0);
        clickOn(canvasOf(doc), centreOf(doc, "Welcome"));
        if (c.changed) doc->Dirty = -1;
        const QImage skinBefore = doc->Picture1(3);
        const int documentsBefore = int(w.documents().size());
        scripted.ui.calls.clear();
        scripted.ui.messageAnswers = {c.answer};
        bool closing = false;
        std::size_t askedDuringTheRender = 0;
        {
            testkit::WatchingPump during(
                [&] {
                    if (!w.renderRunning()) return;
                    askedDuringTheRender = std::max(askedDuringTheRender, scripted.ui.messages().size());
                    if (!w.isEnabled() || std::exchange(closing, true)) return;
                    input.advance(700);
                    queueClose(w, *doc, c.way);
                },
                testkit::WatchingPump::When::BeforePass);
            w.mnuRender_Click(0);
        }
        ASSERT_TRUE(closing);
        EXPECT_FALSE(w.renderRunning());
        EXPECT_EQ(askedDuringTheRender, 0u);
        ASSERT_TRUE(doc) << "the window waited for the render";
        EXPECT_EQ(doc->Picture1(3), skinBefore) << "the render stopped";
        EXPECT_EQ(int(w.documents().size()), documentsBefore);

        // Then the close goes on.
        testkit::DisplayInput::deliver();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto questions = scripted.ui.messages();
        ASSERT_EQ(questions.size(), c.changed ? 1u : 0u);
        if (c.changed) {
            EXPECT_TRUE(questions[0].text.startsWith("Do you want to save the changes you made to Skin"));
        }
        if (c.way == Closing::Designer) {
            EXPECT_FALSE(w.isVisible());
            EXPECT_TRUE(w.documents().isEmpty());
            break;
        }
        if (c.answer == platform::MsgResult::Cancel) {
            ASSERT_TRUE(doc);
            EXPECT_EQ(int(w.documents().size()), documentsBefore);
            EXPECT_FALSE(w.job().killIt());
            w.activateDocument(doc);
            w.mnuRender_Click(0);
            EXPECT_NE(doc->Picture1(3), skinBefore) << "a render after the Cancel runs to its end";
            doc->Dirty = 0;
            doc->closeWindow();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_FALSE(doc);
        EXPECT_EQ(int(w.documents().size()), documentsBefore - 1);
    }
}

// A new skin, changed, rendered with Complete Skin (Auto Texture on) or Render Edge Map, and the
// render ended every way a render ends: run to its end; stopped with the busy dialog's button in
// the edge map, the texture or the passes; stopped by closing the skin in the first pass that
// lets input through (its close button, Ctrl+F4, File > Close) with Yes, No or Cancel to the
// question; stopped by closing the designer, Cancel keeping it or No ending it. However the render
// ended, neither the status line nor the read-out says that it is rendering.
TEST_F(ToolOfAnotherDocument, HoweverARenderEndsNeitherTheStatusLineNorTheReadOutSaysItRenders) {
    frmMain& w = startWithThreeSkins();
    mainui::mnuAutoTex(w)->setChecked(true);
    enum class Command { CompleteSkin, EdgeMap };
    // Where the render is when the user acts: the first pass that lets input through, or behind
    // the busy dialog in the edge map, the texture or the passes after it.
    enum class When { AtOnce, EdgeMap, Texture, Passes };
    using platform::MsgResult;
    const QString ready = QStringLiteral("Ready"), cancelled = QStringLiteral("Operation Cancelled.");
    const struct {
        Command command;
        bool stopButton;
        std::optional<Closing> close;
        When when;
        MsgResult answer;
        const QString& status;
    } cases[] = {
        {Command::CompleteSkin, false, {}, When::AtOnce, MsgResult::Ok, ready},
        {Command::EdgeMap, false, {}, When::AtOnce, MsgResult::Ok, ready},
        {Command::CompleteSkin, true, {}, When::EdgeMap, MsgResult::Ok, cancelled},
        {Command::CompleteSkin, true, {}, When::Texture, MsgResult::Ok, ready},
        {Command::CompleteSkin, true, {}, When::Passes, MsgResult::Ok, cancelled},
        {Command::EdgeMap, true, {}, When::EdgeMap, MsgResult::Ok, cancelled},
        {Command::CompleteSkin, false, Closing::CloseButton, When::AtOnce, MsgResult::Cancel, cancelled},
        {Command::CompleteSkin, false, Closing::CtrlF4, When::AtOnce, MsgResult::Cancel, cancelled},
        {Command::CompleteSkin, false, Closing::FileClose, When::AtOnce, MsgResult::Cancel, cancelled},
        {Command::EdgeMap, false, Closing::CloseButton, When::AtOnce, MsgResult::Cancel, cancelled},
        {Command::CompleteSkin, false, Closing::CloseButton, When::AtOnce, MsgResult::Yes, cancelled},
        {Command::CompleteSkin, false, Closing::CtrlF4, When::AtOnce, MsgResult::No, cancelled},
        {Command::CompleteSkin, false, Closing::Designer, When::Texture, MsgResult::Cancel, cancelled},
        {Command::CompleteSkin, false, Closing::Designer, When::Passes, MsgResult::Cancel, cancelled},
        {Command::CompleteSkin, false, Closing::Designer, When::AtOnce, MsgResult::No, cancelled},  // the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << int(c.command) << (c.stopButton ? ", stop button" : "")
                                        << ", close " << (c.close ? int(*c.close) : -1) << ", when " << int(c.when)
                                        << ", answer " << int(c.answer));
        choose(w, "&File", "&New Skin");
        const QPointer<frmDocument> doc = w.activeDocument();
        ASSERT_TRUE(doc && doc != first && doc != second && doc != third);
        doc->parentWidget()->move(0, 0);
        clickOn(canvasOf(doc), centreOf(doc, "Welcome"));
        doc->Dirty = -1;
        scripted.ui.calls.clear();
        scripted.ui.messageAnswers = {c.answer};
        scripted.ui.fileAnswers = {folder.file("saved.tpl")};
        // The stage the render before this one left.
        w.job().setStage(QString());
        bool acted = false, textured = false;
        {
            testkit::WatchingPump during(
                [&] {
                    if (!w.renderRunning() || !(c.stopButton || c.close) || acted) return;
                    // Complete Skin generates the texture on its Texture tab, then runs its passes
                    // on the Output tab. The passes are stopped in their columns, whose progress
                    // starts anew; the texture once it has started, its button Stop.
                    textured = textured || doc->selectedTab() == 2;
                    When now;
                    if (w.isEnabled()) now = When::AtOnce;
                    else if (doc->selectedTab() == 2 && w.job().stage() == render::kCalculatingEdgeMap) return;
                    else if (doc->selectedTab() == 2) now = When::Texture;
                    else if (textured && w.job().perCompl() < 100) now = When::Passes;
                    else if (textured) return;
                    else if (w.job().stage() == render::kCalculatingEdgeMap) now = When::EdgeMap;
                    else return;
                    if (now != c.when) return;
                    acted = true;
                    input.advance(700);
                    if (c.stopButton) {
                        auto* busy = w.findChild<render::ui::frmWait*>();
                        ASSERT_NE(busy, nullptr);
                        input.click(busy->Command1, busy->Command1->rect().center());
                        return;
                    }
                    // The designer keeps the keyboard once the menu that started the render has closed.
                    if (c.close == Closing::CtrlF4 || c.close == Closing::FileClose) input.activate(&w);
                    queueClose(w, *doc, *c.close);
                },
                testkit::WatchingPump::When::BeforePass);
            choose(w, "&Render", c.command == Command::CompleteSkin ? "&Complete Skin" : "&Render Edge Map");
        }
        ASSERT_EQ(acted, c.stopButton || c.close);
        EXPECT_FALSE(w.renderRunning());
        // The close goes on.
        testkit::DisplayInput::deliver();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(scripted.ui.messages().size(), c.close ? 1u : 0u);
        EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), c.status);
        EXPECT_NE(mainui::sbStatusBarPanel1(w)->text(), render::kRenderingPleaseWait);
        EXPECT_FALSE(mainui::txtCoord(w)->text().startsWith("Rendering")) << mainui::txtCoord(w)->text().toStdString();
        if (c.close == Closing::Designer && c.answer == MsgResult::No) {
            EXPECT_FALSE(w.isVisible());
            break;
        }
        EXPECT_TRUE(w.isVisible());
        if (doc) {
            doc->Dirty = 0;
            doc->closeWindow();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Two documents open: every command acts on the document whose window the user chose, wherever
// the keyboard is: a toolbar button clicked while the caption box has it, the Window menu's entry
// chosen from there; a browser chosen turns the document tools off.
#include <QAction>
#include <functional>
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
#include "support/display_input.h"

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

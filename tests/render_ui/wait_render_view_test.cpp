#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <vector>

#include "designer/raster/testing/column_pass.h"
#include "render_window_fixture.h"
#include "support/display_input.h"
#include "support/waiting.h"

using namespace raster;
using namespace render;
using namespace render::ui;
using namespace render::ui::testing;

namespace {

// What the screen showed at one event pass.
struct Seen {
    bool dialogVisible;
    bool ownerEnabled;
    QString stage;
    QString percent;
};

}  // namespace

TEST_F(RenderWindowTest, APassShowsTheBusyDialogWithItsCaptions) {
    host.palette->setFixedHeight(18);
    view.showBusyDialog();
    QPointer<frmWait> dialog = view.busyDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), " Tintforge");
    EXPECT_EQ(dialog->Command1->text(), "&Cancel");
    EXPECT_EQ(dialog->parentWidget(), &host.owner);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog->size(), QSize(256, 89));
    EXPECT_EQ(dialog->pos(), QPoint((1280 - 256) / 2, (1024 - 89) / 2));

    std::vector<Seen> seen;
    pump.beforeEvents = [&] {
        seen.push_back({dialog && dialog->isVisible(), host.owner.isEnabled(), dialog->Label1->text(),
                        dialog->Label2->text()});
    };
    loadBuffers(4, 3, 0, 0);
    const bool finished = raster::fakes::runColumnPass(job, QStringLiteral("Rendering Form Area..."), 4, 3, [](int, int) { return true; });
    EXPECT_TRUE(finished);

    QStringList percents;
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.dialogVisible);
        EXPECT_FALSE(s.ownerEnabled) << "the main window takes no input while the dialog is loaded";
        EXPECT_EQ(s.stage, "Rendering Form Area...");
        percents.append(s.percent);
    }
    EXPECT_EQ(percents, QStringList({"25%", "50%", "75%", "100%"}));

    // The pass leaves the dialog to the command; closing it gives the main window back.
    ASSERT_EQ(view.busyDialog(), dialog.data());
    view.closeBusyDialog();
    EXPECT_EQ(view.busyDialog(), nullptr);
    EXPECT_TRUE(host.owner.isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

struct PercentCase {
    const char* name;
    int width;
    int startPercent;  // OldStat before the pass
    QStringList expected;
};

void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

QStringList percentTexts(int from, int to) {
    QStringList texts;
    for (int p = from; p <= to; ++p) texts.append(QString::number(p) + '%');
    return texts;
}

class PercentTextTable : public RenderWindowTest, public ::testing::WithParamInterface<PercentCase> {};

// With the palette collapsed the pass lets events through once per change of the percentage
// and never otherwise; the label shows the new text at that moment.
TEST_P(PercentTextTable, LabelChangesOnlyWithTheWholePercentage) {
    const PercentCase& c = GetParam();
    host.palette->setFixedHeight(18);
    view.showBusyDialog();
    frmWait* dialog = view.busyDialog();
    job.setOldStat(c.startPercent);
    dialog->Label2->setText(QStringLiteral("unchanged"));
    QStringList shown;
    pump.beforeEvents = [&] { shown.append(dialog->Label2->text()); };
    loadBuffers(c.width, 2, 0, 0);
    raster::fakes::runColumnPass(job, QStringLiteral("Rendering Display..."), c.width, 2, [](int, int) { return false; });
    EXPECT_EQ(shown, c.expected);
    EXPECT_EQ(dialog->Label2->text(), c.expected.isEmpty() ? "unchanged" : c.expected.back());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PercentTextTable,
    ::testing::Values(PercentCase{"NarrowImageJumps", 3, 0, {"33%", "66%", "100%"}},
                      PercentCase{"WideImageWaitsForAWholePoint", 150, 0, percentTexts(1, 100)},
                      PercentCase{"StartingBelowZeroShowsZero", 300, -1, percentTexts(0, 100)},
                      PercentCase{"OneColumnAtHundredAlreadyShown", 1, 100, {}}),
    [](const ::testing::TestParamInfo<PercentCase>& info) { return std::string(info.param.name); });

TEST_F(RenderWindowTest, PreAndPostRenderingTexts) {
    view.showBusyDialog();
    host.palette->setFixedHeight(18);
    job.updateProgress(-1);
    EXPECT_EQ(view.busyDialog()->Label2->text(), "Pre-rendering...");
    job.updateProgress(101);
    EXPECT_EQ(view.busyDialog()->Label2->text(), "Post-rendering...");
    job.updateProgress(0);
    EXPECT_EQ(view.busyDialog()->Label2->text(), "0%");
}

struct CancelCase {
    const char* name;
    int width;
    int clickColumn;  // the button is clicked while this column is worked on
    int lastColumn;   // the last column the pass works on
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelTable : public RenderWindowTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTable, TheButtonStopsThePassAfterTheColumnAndTheDialogCloses) {
    const CancelCase& c = GetParam();
    host.palette->setFixedHeight(18);
    loadBuffers(c.width, 3, 0, 0);
    view.showBusyDialog();
    QPointer<frmWait> dialog = view.busyDialog();
    ASSERT_TRUE(dialog);
    host.preview->show();

    int lastColumn = 0;
    const bool finished = raster::fakes::runColumnPass(job, QStringLiteral("Rendering Flat Area..."), c.width, 3, [&](int x, int y) {
        lastColumn = x;
        if (x == c.clickColumn && y == 1) {
            // Delivered when the pass next lets events through.
            QTimer::singleShot(0, dialog.data(), [dialog] { clickButton(dialog->Command1); });
        }
        return true;
    });

    EXPECT_FALSE(finished);
    EXPECT_TRUE(job.killIt());
    EXPECT_EQ(lastColumn, c.lastColumn);
    EXPECT_EQ(view.busyDialog(), nullptr);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(host.owner.isEnabled());
    EXPECT_EQ(host.statusTexts, QStringList({"Operation Cancelled."}));
    EXPECT_EQ(host.coordTexts, QStringList({"Skin: 40 x 30  (Width x Height)"}));
    EXPECT_FALSE(host.preview->isVisibleTo(host.picZoom));
    EXPECT_EQ(host.preview->x(), kZoomWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelTable,
    ::testing::Values(CancelCase{"NarrowImageStopsAtThatColumn", 10, 3, 3},
                      // 200 columns: the percentage changes every second column only.
                      CancelCase{"WideImageWaitsForThePercentage", 200, 1, 2},
                      CancelCase{"WideImageWaitsForTheNextChange", 200, 3, 4}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(RenderWindowTest, TheButtonSetsTheStopFlagAndUnloadsTheDialogAtOnce) {
    view.showBusyDialog();
    QPointer<frmWait> dialog = view.busyDialog();
    bool ownerEnabledAtStop = true;
    int stops = 0;
    view.setStopHandler([&](ButtonAsk) {
        ++stops;
        ownerEnabledAtStop = host.owner.isEnabled();
        job.requestStop();
    });
    clickButton(dialog->Command1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(ownerEnabledAtStop);
    EXPECT_TRUE(job.killIt());
    EXPECT_EQ(view.busyDialog(), nullptr);
    EXPECT_TRUE(host.owner.isEnabled());
    EXPECT_EQ(pump.count, 2);  // the button's event pass and the unload's

    // A later cancel finds the dialog gone and closes nothing else.
    job.cancelRender();
    EXPECT_TRUE(host.owner.isEnabled());
    EXPECT_EQ(host.statusTexts, QStringList({"Operation Cancelled."}));
}

namespace render::ui {
void PrintTo(ButtonAsk ask, std::ostream* os) { *os << (ask == ButtonAsk::Cancel ? "Cancel" : "StopTexture"); }
}  // namespace render::ui

struct PressCase {
    const char* name;
    const char* pressedOn;
    const char* releasedOn;
    std::optional<ButtonAsk> asks;  // none: the click asks for nothing and the dialog stays
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

// The dialog's button asked for `asks` and the dialog went, giving the main window back; or it
// asked nothing and the dialog stays over the operation going on, the main window disabled.
void expectAskedOrStays(const std::vector<ButtonAsk>& asked, const std::optional<ButtonAsk>& asks,
                        const WaitRenderView& view, const frmWait* dialog, const QWidget& owner) {
    if (asks) {
        EXPECT_EQ(asked, std::vector<ButtonAsk>{*asks});
        EXPECT_EQ(view.busyDialog(), nullptr);
        EXPECT_TRUE(owner.isEnabled());
    } else {
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(view.busyDialog(), dialog) << "the dialog stays over the operation going on";
        EXPECT_FALSE(owner.isEnabled());
    }
}

class PressTable : public RenderWindowTest, public ::testing::WithParamInterface<PressCase> {};

// The caption changes while the button is held down (the texture starts or ends): the click does
// what the button said when it went down.
TEST_P(PressTable, TheClickDoesWhatTheButtonSaidWhenPressed) {
    const PressCase& c = GetParam();
    std::vector<ButtonAsk> asked;
    QPointer<frmWait> dialog = showAsking(c.pressedOn, asked);
    const QPointF local(dialog->Command1->width() / 2.0, dialog->Command1->height() / 2.0);
    const QPointF global = dialog->Command1->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog->Command1, &press);
    view.setButtonCaption(QString::fromLatin1(c.releasedOn));
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dialog->Command1, &release);
    expectAskedOrStays(asked, c.asks, view, dialog, host.owner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressTable,
    ::testing::Values(PressCase{"Cancel", "&Cancel", "&Cancel", ButtonAsk::Cancel},
                      PressCase{"CancelReleasedOnStop", "&Cancel", "&Stop", ButtonAsk::Cancel},
                      PressCase{"Stop", "&Stop", "&Stop", ButtonAsk::StopTexture},
                      PressCase{"StopReleasedOnCancel", "&Stop", "&Cancel", std::nullopt}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    const char* pressedOn;  // the button's caption when the key goes down
    const char* releasedOn;  // and when it comes up
    std::optional<ButtonAsk> asks;  // none: the key asks for nothing and the dialog stays
    // The caption the program gives the button after the key went down, before it reads the key
    // (null: none).
    const char* relabelledBeforeRead = nullptr;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// The main window with a box that has the keyboard, shown and active, as the user leaves it
// when the operation starts. A window shown takes the keyboard only when the program asks for
// it, as on X11.
class KeyboardTest : public RenderWindowTest {
protected:
    KeyboardTest() {
        input.shownWindowsTakeNoKeyboard();
        box = new QLineEdit(&host.owner);
        box->setGeometry(10, 10, 200, 24);
        host.owner.show();
        host.owner.activateWindow();
        box->setFocus();
        testkit::DisplayInput::deliver();
    }
    ~KeyboardTest() override { host.owner.hide(); }

    // A key typed as the display server sends it, to the window that holds the keyboard.
    void type(Qt::Key key, const char* text) {
        input.advance(300);
        input.keyStroke(key, QString::fromLatin1(text));
        testkit::DisplayInput::deliver();
    }

    testkit::DisplayInput input;
    QLineEdit* box = nullptr;
};

class KeyTable : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

// Shown, the dialog takes the keyboard from the main window it disables, its button the keys:
// Space, Enter and the button's Alt shortcut click it and do what it said when the key went
// down, by the key's time stamp, also when the program has relabelled the button before it reads
// the key; a shortcut acts at its key, not at its click a tenth of a second later. Escape and a
// shortcut the button did not have at the key do nothing. Unloaded, it gives the keyboard back
// to the main window's control that had it.
TEST_P(KeyTable, TheDialogTakesTheKeyboardAndGivesItBack) {
    const KeyCase& c = GetParam();
    ASSERT_EQ(QApplication::focusWidget(), box);
    std::vector<ButtonAsk> asked;
    QPointer<frmWait> dialog = showAsking(c.pressedOn, asked);
    testkit::DisplayInput::deliver();

    const QString text = QString::fromLatin1(c.text);
    const bool alt = c.modifiers & Qt::AltModifier;
    input.advance(300);
    if (alt) input.keyPress(Qt::Key_Alt);
    input.keyPress(c.key, text, c.modifiers);
    if (c.relabelledBeforeRead) {
        input.advance(20);
        view.setButtonCaption(QString::fromLatin1(c.relabelledBeforeRead));
    }
    testkit::DisplayInput::deliver();
    if (dialog && dialog->isVisible()) view.setButtonCaption(QString::fromLatin1(c.releasedOn));
    input.advance(60);
    input.keyRelease(c.key, text, c.modifiers);
    if (alt) input.keyRelease(Qt::Key_Alt, {}, Qt::AltModifier);
    testkit::DisplayInput::deliver();
    // A shortcut's click comes a tenth of a second after its key, once the press has shown.
    EXPECT_TRUE(testkit::waitUntil([&] { return !dialog || !dialog->Command1->isDown(); }));
    testkit::DisplayInput::deliver();

    expectAskedOrStays(asked, c.asks, view, dialog, host.owner);
    if (!c.asks) {
        ASSERT_TRUE(dialog);
        ASSERT_EQ(view.busyDialog(), dialog.data());
        // It keeps the keyboard: Space clicks its button.
        type(Qt::Key_Space, " ");
        const bool stop = QLatin1String(c.releasedOn) == QLatin1String("&Stop");
        EXPECT_EQ(asked, std::vector<ButtonAsk>{stop ? ButtonAsk::StopTexture : ButtonAsk::Cancel});
        EXPECT_EQ(view.busyDialog(), nullptr);
    }
    type(Qt::Key_X, "x");
    EXPECT_EQ(box->text(), "x") << "the keys go to the main window's box again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTable,
    ::testing::Values(
        KeyCase{"Space", Qt::Key_Space, " ", Qt::NoModifier, "&Cancel", "&Cancel", ButtonAsk::Cancel},
        KeyCase{"Enter", Qt::Key_Return, "\r", Qt::NoModifier, "&Cancel", "&Cancel", ButtonAsk::Cancel},
        KeyCase{"KeypadEnter", Qt::Key_Enter, "\r", Qt::KeypadModifier, "&Cancel", "&Cancel", ButtonAsk::Cancel},
        KeyCase{"AltC", Qt::Key_C, "c", Qt::AltModifier, "&Cancel", "&Cancel", ButtonAsk::Cancel},
        KeyCase{"SpaceOnStop", Qt::Key_Space, " ", Qt::NoModifier, "&Stop", "&Stop", ButtonAsk::StopTexture},
        KeyCase{"AltSOnStop", Qt::Key_S, "s", Qt::AltModifier, "&Stop", "&Stop", ButtonAsk::StopTexture},
        KeyCase{"SpaceDownOnCancelUpOnStop", Qt::Key_Space, " ", Qt::NoModifier, "&Cancel", "&Stop", ButtonAsk::Cancel},
        KeyCase{"AltCOnCancelThenStop", Qt::Key_C, "c", Qt::AltModifier, "&Cancel", "&Stop", ButtonAsk::Cancel},
        KeyCase{"SpaceDownOnStopUpOnCancel", Qt::Key_Space, " ", Qt::NoModifier, "&Stop", "&Cancel", std::nullopt},
        KeyCase{"AltSOnStopThenCancel", Qt::Key_S, "s", Qt::AltModifier, "&Stop", "&Cancel", ButtonAsk::StopTexture},
        KeyCase{"AltSOnCancel", Qt::Key_S, "s", Qt::AltModifier, "&Cancel", "&Cancel", std::nullopt},
        KeyCase{"AltCOnStop", Qt::Key_C, "c", Qt::AltModifier, "&Stop", "&Stop", std::nullopt},
        KeyCase{"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, "&Cancel", "&Cancel", std::nullopt},
        // Relabelled between the key and its reading: the caption at the key's time counts.
        KeyCase{"SpaceOnCancelReadOnStop", Qt::Key_Space, " ", Qt::NoModifier, "&Cancel", "&Stop", ButtonAsk::Cancel, "&Stop"},
        KeyCase{"EnterOnCancelReadOnStop", Qt::Key_Return, "\r", Qt::NoModifier, "&Cancel", "&Stop", ButtonAsk::Cancel, "&Stop"},
        KeyCase{"KeypadEnterOnCancelReadOnStop", Qt::Key_Enter, "\r", Qt::KeypadModifier, "&Cancel", "&Stop", ButtonAsk::Cancel, "&Stop"},
        KeyCase{"AltCOnCancelReadOnStop", Qt::Key_C, "c", Qt::AltModifier, "&Cancel", "&Stop", ButtonAsk::Cancel, "&Stop"},
        KeyCase{"AltSOnCancelReadOnStop", Qt::Key_S, "s", Qt::AltModifier, "&Cancel", "&Stop", std::nullopt, "&Stop"},
        // The texture has ended by the reading: a Stop has nothing left to stop.
        KeyCase{"SpaceOnStopReadOnCancel", Qt::Key_Space, " ", Qt::NoModifier, "&Stop", "&Cancel", std::nullopt, "&Cancel"},
        KeyCase{"EnterOnStopReadOnCancel", Qt::Key_Return, "\r", Qt::NoModifier, "&Stop", "&Cancel", std::nullopt, "&Cancel"},
        KeyCase{"AltSOnStopReadOnCancel", Qt::Key_S, "s", Qt::AltModifier, "&Stop", "&Cancel", std::nullopt, "&Cancel"},
        KeyCase{"AltCOnStopReadOnCancel", Qt::Key_C, "c", Qt::AltModifier, "&Stop", "&Cancel", std::nullopt, "&Cancel"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// While the dialog shows, the main window given the keyboard (a window manager's Alt+Tab, a click
// on it) hands it to the dialog, as to a modal window: typing reaches nothing of the disabled
// window, and Space clicks the dialog's button.
TEST_F(KeyboardTest, TheMainWindowGivenTheKeyboardHandsItToTheDialog) {
    view.showBusyDialog();
    QPointer<frmWait> dialog = view.busyDialog();
    std::vector<ButtonAsk> asked;
    view.setStopHandler([&](ButtonAsk ask) { asked.push_back(ask); });
    testkit::DisplayInput::deliver();
    ASSERT_EQ(QApplication::activeWindow(), dialog.data());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first time" : "again");
        input.activate(&host.owner);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(QApplication::activeWindow(), dialog.data());
        type(Qt::Key_X, "x");
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(view.busyDialog(), dialog.data());
    }
    type(Qt::Key_Space, " ");
    EXPECT_EQ(asked, std::vector<ButtonAsk>{ButtonAsk::Cancel});
    EXPECT_EQ(view.busyDialog(), nullptr);
    // Unloaded, the dialog no longer takes the keyboard from the main window.
    input.activate(nullptr);
    input.activate(&host.owner);
    testkit::DisplayInput::deliver();
    type(Qt::Key_X, "x");
    EXPECT_EQ(box->text(), "x");
}

struct KeyToTheMainWindowCase {
    const char* name;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    const char* caption;  // the button's caption
    std::optional<ButtonAsk> asks;  // none: the key asks for nothing and the dialog stays
};

void PrintTo(const KeyToTheMainWindowCase& c, std::ostream* os) { *os << c.name; }

class KeyToTheMainWindowTable : public KeyboardTest, public ::testing::WithParamInterface<KeyToTheMainWindowCase> {};

// The main window given the keyboard while the dialog shows (Alt+Tab, a click on it), and a key
// typed 50 ms later, before the program has read that and handed the keyboard back: the keys of
// the dialog's button are its own, and act as of their time stamps. Others reach nothing.
TEST_P(KeyToTheMainWindowTable, AKeyTypedBeforeTheDialogTakesTheKeyboardBackIsTheDialogs) {
    const KeyToTheMainWindowCase& c = GetParam();
    std::vector<ButtonAsk> asked;
    QPointer<frmWait> dialog = showAsking(c.caption, asked);
    testkit::DisplayInput::deliver();
    ASSERT_EQ(QApplication::activeWindow(), dialog.data());

    input.advance(300);
    input.activate(&host.owner);
    input.advance(50);
    input.keyStroke(c.key, QString::fromLatin1(c.text), c.modifiers);
    testkit::DisplayInput::deliver();
    EXPECT_TRUE(testkit::waitUntil([&] { return !dialog || !dialog->Command1->isDown(); }));
    testkit::DisplayInput::deliver();

    expectAskedOrStays(asked, c.asks, view, dialog, host.owner);
    EXPECT_EQ(box->text(), "");
    if (!c.asks) {
        EXPECT_EQ(QApplication::activeWindow(), dialog.data()) << "the dialog took the keyboard back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyToTheMainWindowTable,
    ::testing::Values(
        KeyToTheMainWindowCase{"Space", Qt::Key_Space, " ", Qt::NoModifier, "&Cancel", ButtonAsk::Cancel},
        KeyToTheMainWindowCase{"Enter", Qt::Key_Return, "\r", Qt::NoModifier, "&Cancel", ButtonAsk::Cancel},
        KeyToTheMainWindowCase{"KeypadEnter", Qt::Key_Enter, "\r", Qt::KeypadModifier, "&Cancel", ButtonAsk::Cancel},
        KeyToTheMainWindowCase{"AltC", Qt::Key_C, "c", Qt::AltModifier, "&Cancel", ButtonAsk::Cancel},
        KeyToTheMainWindowCase{"SpaceOnStop", Qt::Key_Space, " ", Qt::NoModifier, "&Stop", ButtonAsk::StopTexture},
        KeyToTheMainWindowCase{"AltSOnStop", Qt::Key_S, "s", Qt::AltModifier, "&Stop", ButtonAsk::StopTexture},
        KeyToTheMainWindowCase{"AltCOnStop", Qt::Key_C, "c", Qt::AltModifier, "&Stop", std::nullopt},
        KeyToTheMainWindowCase{"Letter", Qt::Key_X, "x", Qt::NoModifier, "&Cancel", std::nullopt}),
    [](const ::testing::TestParamInfo<KeyToTheMainWindowCase>& info) { return std::string(info.param.name); });

namespace {

// Each window's comings and goings on the screen, as the program reads them: false when it
// leaves, true when it is back, its contents put on the screen (painted) as it is read.
class OnScreen final : public QObject {
public:
    explicit OnScreen(const QList<QWindow*>& windows) : shown(windows.size()) {
        for (QWindow* window : windows) window->installEventFilter(this);
        windows_ = windows;
    }
    std::vector<std::vector<bool>> shown;  // per window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* window = static_cast<QWindow*>(watched);
        shown[std::size_t(windows_.indexOf(window))].push_back(window->isExposed());
        return false;
    }

private:
    QList<QWindow*> windows_;
};

}  // namespace

// The dialog offers no minimise: no such button, a dialog of the main window. A window manager
// that minimises it all the same during a render (openbox offers it to every window, and hides
// the main window with it) finds it back in the render's event pass that tells the program of it
// (the render's next pass may be far off), with the keyboard; the server shows both windows a
// moment later, and both are painted in that same pass, not left unpainted until the next.
TEST_F(KeyboardTest, TheDialogOffersNoMinimiseAndComesBackFromOne) {
    std::vector<ButtonAsk> asked;
    QPointer<frmWait> dialog = showAsking("&Cancel", asked);
    testkit::DisplayInput::deliver();
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ASSERT_TRUE(dialog->windowHandle());
    EXPECT_EQ(dialog->windowHandle()->transientParent(), host.owner.windowHandle());

    OnScreen screen({dialog->windowHandle(), host.owner.windowHandle()});
    int passes = 0;
    std::optional<std::vector<std::vector<bool>>> shownAtTheNextPass;
    bool minimisedAtTheNextPass = true;
    pump.beforeEvents = [&] {
        ++passes;
        if (passes == 2) input.minimize(dialog);
        if (passes != 3 || !dialog) return;
        shownAtTheNextPass = screen.shown;
        minimisedAtTheNextPass = dialog->isMinimized() || (dialog->windowHandle()->windowStates() & Qt::WindowMinimized);
    };
    loadBuffers(4, 3, 0, 0);
    raster::fakes::runColumnPass(job, QStringLiteral("Rendering Form Area..."), 4, 3, [](int, int) { return true; });
    pump.beforeEvents = nullptr;

    ASSERT_TRUE(dialog);
    ASSERT_TRUE(shownAtTheNextPass);
    EXPECT_FALSE(minimisedAtTheNextPass);
    const std::vector<bool> leftAndBack{false, true};
    EXPECT_EQ((*shownAtTheNextPass)[0], leftAndBack) << "the dialog";
    EXPECT_EQ((*shownAtTheNextPass)[1], leftAndBack) << "the main window";
    testkit::DisplayInput::deliver();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), dialog.data());
    type(Qt::Key_Space, " ");
    EXPECT_EQ(asked, std::vector<ButtonAsk>{ButtonAsk::Cancel});
}

// The operation ends by itself: the keys go to the main window's control that had them.
TEST_F(KeyboardTest, TheOperationsEndGivesTheKeyboardBack) {
    view.showBusyDialog();
    testkit::DisplayInput::deliver();
    view.closeBusyDialog();
    testkit::DisplayInput::deliver();
    EXPECT_TRUE(host.owner.isEnabled());
    type(Qt::Key_X, "x");
    EXPECT_EQ(box->text(), "x");
}

struct PreviewCase {
    const char* name;
    int paletteHeight;
    int layerTab;
    int expectedGrey;  // -1: no preview drawn
};

void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class PreviewTable : public RenderWindowTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTable, PreviewOnlyWhileThePaletteStandsAtItsExpandedHeight) {
    const PreviewCase& c = GetParam();
    constexpr int w = 20;
    constexpr int h = 10;
    constexpr uint8_t outputGrey = 200;
    constexpr uint8_t textureGrey = 60;
    host.palette->setFixedHeight(c.paletteHeight);
    host.layerTab = c.layerTab;
    loadBuffers(w, h, outputGrey, textureGrey);
    view.showBusyDialog();
    view.showPreview();

    std::vector<int> drawnAtLeft;
    qint64 lastKey = 0;
    pump.beforeEvents = [&] {
        const qint64 key = host.preview->pixmap().cacheKey();
        if (!host.preview->pixmap().isNull() && key != lastKey) drawnAtLeft.push_back(host.preview->x());
        lastKey = key;
    };
    // The region starts at row 4: the preview's top is 3 - 4.
    raster::fakes::runColumnPass(job, QStringLiteral("Rendering Text..."), w, h, [](int, int y) { return y >= 4; });

    if (c.expectedGrey < 0) {
        EXPECT_TRUE(drawnAtLeft.empty());
        EXPECT_TRUE(host.preview->pixmap().isNull());
        EXPECT_EQ(host.preview->geometry(), QRect(0, 0, w, h));
        return;
    }
    // Every tenth point, the column just finished at the palette's right edge.
    std::vector<int> expectedLefts;
    for (int x = 2; x <= w; x += 2) expectedLefts.push_back(kZoomWidth - x);
    EXPECT_EQ(drawnAtLeft, expectedLefts);
    EXPECT_EQ(host.preview->geometry(), QRect(kZoomWidth - w, 3 - 4, w, h));
    const QImage shown = host.preview->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(w, h));
    EXPECT_EQ(qRed(shown.pixel(0, 0)), c.expectedGrey);
    EXPECT_EQ(qBlue(shown.pixel(w - 1, h - 1)), c.expectedGrey);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewTable,
    ::testing::Values(PreviewCase{"ExpandedShowsTheOutput", kExpandedHeight, 3, 200},
                      PreviewCase{"ExpandedOnTheTextureTabShowsTheTexture", kExpandedHeight, 2, 60},
                      PreviewCase{"Collapsed", 18, 3, -1},
                      PreviewCase{"ResizedToAnotherHeight", kExpandedHeight - 1, 3, -1}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

// A pass run outside a render command (no dialog shown) leaves the main window usable and
// loads no dialog; a caption written before the dialog is shown is what it shows.
TEST_F(RenderWindowTest, CaptionsWrittenWithoutADialogLoadNoneAndKeepTheWindowUsable) {
    view.closeBusyDialog();  // nothing loaded: nothing happens
    EXPECT_TRUE(host.owner.isEnabled());

    host.palette->setFixedHeight(18);
    std::vector<Seen> seen;
    pump.beforeEvents = [&] { seen.push_back({view.busyDialog() != nullptr, host.owner.isEnabled(), {}, {}}); };
    loadBuffers(3, 2, 0, 0);
    EXPECT_TRUE(raster::fakes::runColumnPass(job, QStringLiteral("Transposing Text..."), 3, 2, [](int, int) { return true; }));
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.dialogVisible) << "no dialog is loaded";
        EXPECT_TRUE(s.ownerEnabled);
    }
    view.setButtonCaption(QStringLiteral("&Stop"));
    view.setStageCaption(QStringLiteral("Converting Key Colors..."));
    EXPECT_EQ(view.busyDialog(), nullptr);
    EXPECT_TRUE(host.owner.isEnabled());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<frmWait*>(w), nullptr);

    view.showBusyDialog();
    ASSERT_NE(view.busyDialog(), nullptr);
    EXPECT_EQ(view.busyDialog()->Label1->text(), "Converting Key Colors...");
    EXPECT_EQ(view.busyDialog()->Label2->text(), "100%");
    EXPECT_EQ(view.busyDialog()->Command1->text(), "&Stop");
    EXPECT_FALSE(host.owner.isEnabled());
    view.closeBusyDialog();
    EXPECT_TRUE(host.owner.isEnabled());
}

TEST_F(RenderWindowTest, EachLoadStartsWithTheCancelCaption) {
    view.showBusyDialog();
    view.setButtonCaption(QStringLiteral("&Stop"));
    EXPECT_EQ(view.busyDialog()->Command1->text(), "&Stop");
    view.closeBusyDialog();
    view.showBusyDialog();
    EXPECT_EQ(view.busyDialog()->Command1->text(), "&Cancel");
}

TEST_F(RenderWindowTest, AnimationCyclesThroughItsFiveFrames) {
    view.showBusyDialog();
    frmWait* dialog = view.busyDialog();
    const testkit::HeldTimer held(dialog->Timer1);
    EXPECT_EQ(dialog->frame(), 0);
    std::vector<int> frames;
    for (int tick = 0; tick < 7; ++tick) {
        dialog->Timer1_Timer();
        frames.push_back(dialog->frame());
        EXPECT_EQ(dialog->Image1->pixmap().cacheKey(), dialog->imgAnimate[std::size_t(dialog->frame())].cacheKey());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 0, 1, 2}));
}

TEST_F(RenderWindowTest, TheWindowManagerCannotCloseTheDialog) {
    view.showBusyDialog();
    frmWait* dialog = view.busyDialog();
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(view.busyDialog(), dialog);
    EXPECT_FALSE(host.owner.isEnabled());
}

TEST_F(RenderWindowTest, SizeReadoutNeedsAChildWindow) {
    host.templateSize = QSize(320, 200);
    view.showSizeReadout();
    host.templateSize.reset();
    view.showSizeReadout();
    EXPECT_EQ(host.coordTexts, QStringList({"Skin: 320 x 200  (Width x Height)"}));
}

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QSlider>
#include <QTimer>
#include <cmath>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <numbers>
#include <QTest>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/render/display_area.h"
#include "designer/render/gel_buttons.h"
#include "designer/render/skin_surface.h"
#include "designer/render/surface_shine.h"
#include "designer/render/ui/frm_wait.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "designer/textures/tex_styles.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "platform/random_source.h"
#include "support/display_input.h"
#include "support/pixel_kit.h"
#include "support/waiting.h"
#include "support/watching_pump.h"

using namespace tintforge;

namespace {

int distinctColours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) seen.insert(img.pixel(x, y));
    return static_cast<int>(seen.size());
}

}  // namespace

TEST_F(DesignerFixture, CompleteSkinRendersTheShippedTemplateAndUndoBringsBackTheOutput) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    const QImage outputBefore = doc->Picture1(3);
    const QImage textureBefore = doc->Picture1(2);
    mainui::mnuAutoTex(w)->setChecked(true);
    w.mnuTexStyle_Click(25);  // Speckle
    w.mnuRender_Click(0);
    EXPECT_EQ(w.state.LastRender, 0);
    EXPECT_EQ(doc->selectedTab(), 3);
    EXPECT_NE(doc->Picture1(3), outputBefore);
    EXPECT_NE(doc->Picture1(2), textureBefore) << "Auto Texture generates the texture first";
    EXPECT_GT(distinctColours(doc->Picture1(3)), 20) << "a shaded skin, not flat colours";
    EXPECT_TRUE(mainui::txtCoord(w)->text().endsWith(" seconds"));
    // Texture pushed before, Output after: the newest undo entry is the Output layer.
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(doc->undoStacks.imgUndo[1].layer, 2);
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->Picture1(3), outputBefore);
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->Picture1(2), textureBefore);
}

TEST_F(DesignerFixture, RenderEdgeMapShowsTheMapInTheOutputLayer) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    w.mnuEdgeMap_Click();
    const QImage out = doc->Picture1(3);
    for (int y = 0; y < out.height(); y += 7)
        for (int x = 0; x < out.width(); x += 7) {
            const QRgb p = out.pixel(x, y);
            ASSERT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0)) << x << "," << y;
        }
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(doc->selectedTab(), 3);
}

TEST_F(DesignerFixture, TextureStylesAreChosenByName) {
    frmMain& w = start();
    const std::vector<QAction*> styles = mainui::elements<QAction>(w, "mnuTexStyle", 31);
    EXPECT_EQ(w.findChild<QAction*>("mnuTexStyle31"), nullptr);
    w.mnuTexStyle_Click(26);
    EXPECT_EQ(w.state.DoTexStyle, "Storm Cloud");
    int checked = 0;
    for (QAction* a : styles) checked += a->isChecked();
    EXPECT_EQ(checked, 1);
    frmDocument* doc = w.activeDocument();
    const QImage before = doc->Picture1(2);
    w.mnuRender_Click(9);
    EXPECT_EQ(doc->selectedTab(), 2);
    EXPECT_NE(doc->Picture1(2), before);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 2);
}

TEST_F(DesignerFixture, RenderDropDownsKeepTheirEntryAndTheRepeatButtonRunsIt) {
    frmMain& w = start();
    auto* skinTex = w.findChild<QToolButton*>("SkinTex");
    ASSERT_TRUE(skinTex);
    w.tbSkinButtonMenuClick("SkinTex", 1, "Texture");
    EXPECT_EQ(w.dropDownEntry("SkinTex"), 1);
    EXPECT_EQ(skinTex->toolTip(), "Render: Texture");
    EXPECT_EQ(w.state.LastRender, 9);
    w.state.LastRender = 2;
    w.tbToolBar_ButtonClick("Go");
    EXPECT_EQ(w.state.LastRender, 2);
    EXPECT_EQ(w.activeDocument()->selectedTab(), 3);
    w.tbSkinButtonMenuClick("SkinBtn", 2, "Use Dome Buttons");
    EXPECT_EQ(w.state.UseBtnType, 1);
    // Separators and submenu headings only record the command.
    w.mnuRender_Click(4);
    EXPECT_EQ(w.state.LastRender, 4);
}

namespace {

// Presses Cancel once a pass has let events run a few times.
class CancellingPump final : public platform::EventPump {
public:
    explicit CancellingPump(frmMain& w) : w_(w) {}
    int armedAfter = -1;
    void pump() override {
        QApplication::processEvents();
        if (armedAfter >= 0 && --armedAfter == 0) w_.job().requestStop();
    }

private:
    frmMain& w_;
};

// Complete Skin rendered alike time after time: the texture draws the same and so lets events
// through as often, and so does the live preview, kept collapsed (the render before leaves it
// drawn up to where it stopped).
class RepeatedSkinRender {
public:
    explicit RepeatedSkinRender(frmMain& w) : w_(w) {
        if (mainui::paletteBar(w)->paletteExpanded(kZoom)) mainui::paletteBar(w)->PalBtn_Click(kZoom);
    }
    bool previewCollapsed() const { return !mainui::paletteBar(w_)->paletteExpanded(kZoom); }
    void render() {
        platform::randomSource().seed(77);
        w_.job().setStage(QString());
        w_.mnuRender_Click(0);
    }
    // The dialog shown; those closed before may wait for their deletion.
    render::ui::frmWait* busyDialog() const {
        for (auto* busy : w_.findChildren<render::ui::frmWait*>())
            if (busy->isVisible()) return busy;
        return nullptr;
    }

private:
    static constexpr int kZoom = 11;
    frmMain& w_;
    const platform::ScopedOverride<std::optional<uint64_t>> seed_{
        [](std::optional<uint64_t> v) { return platform::randomSource().setFixedSeed(v); }, 77};
};

// Complete Skin with Auto Texture, each render from a black Texture layer (which some styles draw
// over), alike time after time.
class AutoTextureSkin : public RepeatedSkinRender {
public:
    explicit AutoTextureSkin(frmMain& w) : RepeatedSkinRender(w), w_(w), doc_(*w.activeDocument()) {
        mainui::mnuAutoTex(w)->setChecked(true);
        black_ = QImage(doc_.Picture1(2).size(), QImage::Format_RGB32);
        black_.fill(Qt::black);
    }
    void renderFromBlack() {
        doc_.setLayerPicture(2, black_);
        render();
    }
    // Renders once: the busy dialog's button caption at each event pass that shows it while the
    // render runs.
    QStringList captionsAtEachPass() {
        QStringList captions;
        const testkit::WatchingPump watch(
            [&] {
                if (w_.renderRunning() && mainui::sbStatusBarPanel1(w_)->text() == "Rendering, please wait..." &&
                    busyDialog())
                    captions.append(busyDialog()->Command1->text());
            },
            testkit::WatchingPump::When::BeforePass);
        renderFromBlack();
        return captions;
    }

private:
    frmMain& w_;
    frmDocument& doc_;
    QImage black_;
};

// What the busy dialog's button ends, clicked or given a key in a Complete Skin with Auto Texture.
enum class Ends { Render, Texture, Nothing };

// The passes of the render after its texture, and those of them the busy dialog did not cover.
struct PassesAfterTexture {
    int all = 0, withoutDialog = 0;

    // Counts this pass if it is one after the texture, before the render says how it ended.
    void count(const frmMain& w, const frmDocument& doc) {
        if (doc.selectedTab() != 3 || mainui::sbStatusBarPanel1(w)->text() != "Rendering, please wait...") return;
        ++all;
        withoutDialog += w.isEnabled();
    }
};

// The render ended as `ends` says, against the layers the render alone made (`alone`: the Texture
// and Output layers) and the Output layer before it.
void expectRenderEnded(Ends ends, frmMain& w, frmDocument& doc, const QImage& outputBefore,
                       const std::pair<QImage, QImage>& alone, PassesAfterTexture after) {
    const auto& [texture, output] = alone;
    switch (ends) {
    case Ends::Render:
        EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
        EXPECT_EQ(doc.Picture1(3), outputBefore) << "a cancelled render writes no skin";
        return;
    case Ends::Texture:
        EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
        EXPECT_NE(doc.Picture1(2), texture) << "the texture stopped";
        break;
    case Ends::Nothing:
        EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
        EXPECT_EQ(doc.Picture1(2), texture) << "the texture ran to its end";
        EXPECT_EQ(doc.Picture1(3), output) << "and so did the render";
        break;
    }
    EXPECT_GT(after.all, 0);
    EXPECT_EQ(after.withoutDialog, 0) << "the passes after the texture run under the busy dialog";
}

// A key given in one event pass of a Complete Skin with Auto Texture, and what it ends.
struct KeyInARender {
    const char* name;
    Qt::Key key;  // Qt::Key_unknown: none, the render runs to its end
    const char* text;
    Qt::KeyboardModifiers modifiers;
    qsizetype pass;  // of the event passes that show the busy dialog
    Ends ends;
};

// Tintforge started, its document with the keyboard, and windows shown that take it only when the
// program asks, as on X11; Complete Skin with Auto Texture, its preview collapsed, rendered once to
// its end: its button's caption at each event pass, and the Texture and Output layers it made.
class SkinRenderedOnce : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        main_ = &start();
        doc = main_->activeDocument();
        skin_ = std::make_unique<AutoTextureSkin>(*main_);
        ASSERT_TRUE(skin_->previewCollapsed());
        input.shownWindowsTakeNoKeyboard();
        main_->activateWindow();
        doc->setFocus();
        testkit::DisplayInput::deliver();
        buttons = skin_->captionsAtEachPass();
        ASSERT_EQ(mainui::sbStatusBarPanel1(*main_)->text(), "Ready");
        texture = doc->Picture1(2);
        output = doc->Picture1(3);
    }
    void TearDown() override {
        skin_.reset();
        DesignerFixture::TearDown();
    }

    frmMain* main_ = nullptr;
    frmDocument* doc = nullptr;
    testkit::DisplayInput input;
    std::unique_ptr<AutoTextureSkin> skin_;
    QStringList buttons;
    QImage texture, output;
};

// Renders from black, the key given as the display server sends it, to the window that holds the
// keyboard, before the pass it names; `after` counts the passes after the texture. Whether the key
// was given.
bool renderGivingTheKey(AutoTextureSkin& skin, frmMain& w, frmDocument& doc, testkit::DisplayInput& input,
                        const KeyInARender& c, PassesAfterTexture& after) {
    const bool keyed = c.key != Qt::Key_unknown;
    qsizetype pass = 0;
    bool given = false;
    testkit::WatchingPump watch(
        [&] {
            if (!keyed || !w.renderRunning()) return;
            if (given) after.count(w, doc);
            if (given || mainui::sbStatusBarPanel1(w)->text() != "Rendering, please wait..." || !skin.busyDialog() ||
                pass++ != c.pass)
                return;
            given = true;
            const QPointer<QPushButton> button = skin.busyDialog()->Command1;
            input.advance(700);
            input.keyStroke(c.key, QString::fromLatin1(c.text), c.modifiers);
            testkit::DisplayInput::deliver();
            // A shortcut's click comes a tenth of a second after its key: here, in this pass.
            ASSERT_TRUE(testkit::waitUntil([&] { return !button || !button->isDown(); }));
        },
        testkit::WatchingPump::When::BeforePass);
    skin.renderFromBlack();
    return given;
}

}  // namespace

TEST_F(DesignerFixture, CancelledCompleteSkinLeavesTheLayersAndPushesNoOutput) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    mainui::mnuAutoTex(w)->setChecked(false);
    const QImage outputBefore = doc->Picture1(3);
    const QImage textureBefore = doc->Picture1(2);
    CancellingPump pump(w);
    platform::EventPump* previous = platform::installEventPump(&pump);
    pump.armedAfter = 40;
    w.mnuRender_Click(0);
    platform::installEventPump(previous);
    EXPECT_EQ(doc->Picture1(3), outputBefore);
    EXPECT_EQ(doc->Picture1(2), textureBefore);
    // Only the Texture entry pushed before the passes; no Output entry for a cancelled render.
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 2);
    EXPECT_EQ(doc->undoStacks.imgUndo[1].layer, 0);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
    EXPECT_TRUE(w.isEnabled()) << "the busy dialog gave the window back";
}

// Complete Skin, with Auto Texture on and off, and the busy dialog's button clicked in one event
// pass of the render: the first and the last pass of each stage the dialog shows (in the edge map
// and after it, at each pass's start and end). Cancel stops the render there and it writes
// nothing. In the texture the button is Stop, which ends the texture only: the passes after it run
// under the busy dialog again. Once the status line says Ready the render has ended.
TEST_F(DesignerFixture, CancelClickedAtAnyMomentOfACompleteSkinStopsIt) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    testkit::DisplayInput input;
    RepeatedSkinRender skin(w);
    ASSERT_TRUE(skin.previewCollapsed());
    auto renderSkin = [&] { skin.render(); };
    // The event passes of a render that show the busy dialog, and where the render is in each.
    struct Moment {
        QString stage;
        QString button;
        QString status;
    };
    auto busyDialog = [&] { return skin.busyDialog(); };
    for (const bool autoTexture : {true, false}) {
        SCOPED_TRACE(autoTexture ? "Auto Texture" : "no texture");
        mainui::mnuAutoTex(w)->setChecked(autoTexture);
        std::vector<Moment> moments;
        {
            testkit::WatchingPump watch(
                [&] {
                    if (!w.renderRunning() || !busyDialog()) return;
                    moments.push_back({w.job().stage(), busyDialog()->Command1->text(),
                                       mainui::sbStatusBarPanel1(w)->text()});
                },
                testkit::WatchingPump::When::BeforePass);
            renderSkin();
        }
        ASSERT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
        ASSERT_GT(moments.size(), 4u);
        for (std::size_t k = 0; k < moments.size(); ++k) {
            const bool first = k == 0 || moments[k - 1].stage != moments[k].stage;
            const bool last = k + 1 == moments.size() || moments[k + 1].stage != moments[k].stage;
            if (!first && !last) continue;
            const Moment& m = moments[k];
            SCOPED_TRACE(testing::Message() << "event pass " << k << " of " << moments.size() << ", stage \""
                                            << m.stage.toStdString() << "\", button " << m.button.toStdString()
                                            << ", status " << m.status.toStdString());
            const QImage outputBefore = doc->Picture1(3);
            std::size_t pass = 0;
            bool clicked = false;
            QString clickedIn;
            PassesAfterTexture after;
            {
                testkit::WatchingPump watch(
                    [&] {
                        if (!w.renderRunning()) return;
                        if (clicked) after.count(w, *doc);
                        if (!busyDialog() || pass++ != k) return;
                        render::ui::frmWait* busy = busyDialog();
                        input.advance(700);
                        input.click(busy->Command1, busy->Command1->rect().center());
                        clicked = true;
                        clickedIn = w.job().stage();
                    },
                    testkit::WatchingPump::When::BeforePass);
                renderSkin();
            }
            ASSERT_TRUE(clicked);
            ASSERT_EQ(clickedIn, m.stage);
            EXPECT_FALSE(w.renderRunning());
            EXPECT_TRUE(w.isEnabled());
            if (m.status == "Ready") {
                EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
            } else if (m.button == "&Stop") {
                EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
                EXPECT_GT(after.all, 0);
                EXPECT_EQ(after.withoutDialog, 0) << "the passes after the texture run under the busy dialog";
            } else {
                EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
                EXPECT_EQ(doc->Picture1(3), outputBefore) << "a stopped render writes no skin";
            }
        }
    }
}

// Complete Skin with Auto Texture, and the busy dialog's button pressed in one event pass of the
// render and released in a later one, 80 ms on, as an ordinary click: the click does what the
// button said when it was pressed. Pressed on Cancel, the render is cancelled wherever it is at
// the release, also in the texture, whose button says Stop by then. Pressed on the texture's Stop,
// only the texture ends, also when it has run to its end by the release: the render goes on under
// the busy dialog to its end.
TEST_F(DesignerFixture, AClickOnTheBusyDialogDoesWhatTheButtonSaidWhenItWasPressed) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    testkit::DisplayInput input;
    AutoTextureSkin skin(w);
    ASSERT_TRUE(skin.previewCollapsed());
    const auto renderSkin = [&] { skin.renderFromBlack(); };
    const auto busyDialog = [&] { return skin.busyDialog(); };
    const QStringList buttons = skin.captionsAtEachPass();
    ASSERT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    const QImage texture = doc->Picture1(2), output = doc->Picture1(3);
    // The edge map's passes (Cancel), the texture's (Stop), then the passes after it (Cancel).
    const qsizetype firstStop = buttons.indexOf("&Stop"), lastStop = buttons.lastIndexOf("&Stop");
    ASSERT_GT(firstStop, 1);
    ASSERT_LT(lastStop + 2, buttons.size());
    ASSERT_EQ(buttons.mid(firstStop, lastStop - firstStop + 1).count("&Stop"), lastStop - firstStop + 1);
    const qsizetype lastPass = buttons.size() - 1;

    struct Case {
        const char* name;
        qsizetype press, release;
        Ends ends;
    };
    const Case cases[] = {
        {"pressed and released in the edge map", 0, firstStop - 1, Ends::Render},
        {"pressed in the edge map, released in the texture", firstStop - 1, firstStop, Ends::Render},
        {"pressed in the edge map, released after the texture", firstStop - 1, lastStop + 1, Ends::Render},
        {"pressed and released in the texture", firstStop, (firstStop + lastStop) / 2, Ends::Texture},
        {"pressed in the texture, released after it", lastStop, lastStop + 1, Ends::Nothing},
        {"pressed and released after the texture", lastStop + 1, lastPass, Ends::Render},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": pressed in event pass " << c.press << " on "
                                        << buttons[c.press].toStdString() << ", released in pass " << c.release
                                        << " on " << buttons[c.release].toStdString() << ", of " << buttons.size());
        const QImage outputBefore = doc->Picture1(3);
        qsizetype pass = 0;
        QPointer<QPushButton> pressed;
        bool released = false;
        PassesAfterTexture after;
        {
            testkit::WatchingPump watch(
                [&] {
                    if (!w.renderRunning()) return;
                    if (released) after.count(w, *doc);
                    if (released || mainui::sbStatusBarPanel1(w)->text() != "Rendering, please wait..." ||
                        !busyDialog())
                        return;
                    const qsizetype now = pass++;
                    if (now == c.press) {
                        pressed = busyDialog()->Command1;
                        input.advance(700);
                        input.press(pressed, pressed->rect().center());
                    } else if (now == c.release) {
                        ASSERT_TRUE(pressed);
                        ASSERT_EQ(pressed, busyDialog()->Command1) << "the button pressed is still shown";
                        input.advance(80);
                        input.release(pressed, pressed->rect().center());
                        released = true;
                    }
                },
                testkit::WatchingPump::When::BeforePass);
            renderSkin();
        }
        ASSERT_TRUE(released);
        EXPECT_FALSE(w.renderRunning());
        EXPECT_TRUE(w.isEnabled());
        expectRenderEnded(c.ends, w, *doc, outputBefore, {texture, output}, after);
    }
}

// Complete Skin with Auto Texture, and a key given in one event pass of the render as the display
// server sends it, to the window that holds the keyboard: the busy dialog took it when it showed.
// The button's keys click it: Cancel ends the render; the texture's Stop ends only the texture,
// and the render goes on under the busy dialog to its end. Once the render has ended the keys go
// to the document again, where Ctrl+Z undoes the layer the render pushed last.
TEST_F(SkinRenderedOnce, KeysGivenToTheBusyDialogDoWhatItsButtonSays) {
    frmMain& w = *main_;
    AutoTextureSkin& skin = *skin_;
    const qsizetype firstStop = buttons.indexOf("&Stop"), lastStop = buttons.lastIndexOf("&Stop");
    ASSERT_GT(firstStop, 1);
    ASSERT_LT(lastStop + 2, buttons.size());
    const qsizetype lastPass = buttons.size() - 1;

    const KeyInARender cases[] = {
        {"Space in the edge map", Qt::Key_Space, " ", Qt::NoModifier, 0, Ends::Render},
        {"keypad Enter in the edge map", Qt::Key_Enter, "\r", Qt::KeypadModifier, firstStop - 1, Ends::Render},
        {"Enter after the texture", Qt::Key_Return, "\r", Qt::NoModifier, lastStop + 1, Ends::Render},
        {"Alt+C after the texture", Qt::Key_C, "c", Qt::AltModifier, lastPass, Ends::Render},
        {"Space in the texture", Qt::Key_Space, " ", Qt::NoModifier, firstStop, Ends::Texture},
        {"Alt+S in the texture", Qt::Key_S, "s", Qt::AltModifier, (firstStop + lastStop) / 2, Ends::Texture},
        {"Alt+C in the texture", Qt::Key_C, "c", Qt::AltModifier, firstStop, Ends::Nothing},
        {"Escape in the edge map", Qt::Key_Escape, "\x1b", Qt::NoModifier, 0, Ends::Nothing},
    };
    for (const KeyInARender& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": event pass " << c.pass << " on "
                                        << buttons[c.pass].toStdString() << ", of " << buttons.size());
        const QImage outputBefore = doc->Picture1(3);
        PassesAfterTexture after;
        ASSERT_TRUE(renderGivingTheKey(skin, w, *doc, input, c, after));
        EXPECT_FALSE(w.renderRunning());
        EXPECT_TRUE(w.isEnabled());
        expectRenderEnded(c.ends, w, *doc, outputBefore, {texture, output}, after);
        // The keys go to the document again, not to a tool button that Space would click.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == doc || doc->isAncestorOf(focus)) << "the keys go to the document";
        const int newest = doc->undoStacks.imgUndo[0].layer;
        ASSERT_NE(newest, 0);
        input.advance(700);
        input.keyStroke(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
        testkit::DisplayInput::deliver();
        EXPECT_EQ(doc->undoStacks.imgReDo[0].layer, newest) << "Ctrl+Z undid the newest layer";
    }
}

namespace {

// Each paint of a busy dialog's button: its caption and the display server's time at which the
// paint reached the screen. `onPaint` runs as the paint starts and may take the clock on (the
// time the paint takes to reach the screen).
class ButtonPaints final : public QObject {
public:
    explicit ButtonPaints(const testkit::DisplayInput& input) : input_(input) { qApp->installEventFilter(this); }
    ~ButtonPaints() override { qApp->removeEventFilter(this); }
    struct Paint {
        QString caption;
        unsigned long shownAt;
    };
    std::vector<Paint> paints;
    std::function<void(const QString&)> onPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || watched->objectName() != QLatin1String("Command1") ||
            !qobject_cast<render::ui::frmWait*>(watched->parent()))
            return false;
        const QString caption = static_cast<QPushButton*>(watched)->text();
        if (onPaint) onPaint(caption);
        paints.push_back({caption, input_.time()});
        return false;
    }

private:
    const testkit::DisplayInput& input_;
};

}  // namespace

// Complete Skin with Auto Texture. The texture's last work is long; a key or a click is given
// while the screen still shows Stop: in that work, or as the program paints the button Cancel
// after it (before the paint has reached the screen). The program reads it only at the render's
// next event pass, when the button says Cancel. It acts as the Stop the screen showed at its time
// stamp: the texture has ended, so it ends nothing; never the render. Alt+C, which the button
// did not offer then, does nothing either.
TEST_F(SkinRenderedOnce, AKeyOrClickWhileStopShowsNeverCancelsTheRender) {
    frmMain& w = *main_;
    AutoTextureSkin& skin = *skin_;
    const qsizetype lastStop = buttons.lastIndexOf("&Stop");
    ASSERT_GT(lastStop, 0);
    ASSERT_LT(lastStop + 1, buttons.size());

    enum class Falls { InTheTexturesLastWork, AsCancelIsPainted };
    const struct {
        const char* name;
        Qt::Key key;  // Qt::Key_unknown: a click on the button
        const char* text;
        Qt::KeyboardModifiers modifiers;
        Falls falls;
    } cases[] = {
        {"Space as Cancel is painted", Qt::Key_Space, " ", Qt::NoModifier, Falls::AsCancelIsPainted},
        {"Enter as Cancel is painted", Qt::Key_Return, "\r", Qt::NoModifier, Falls::AsCancelIsPainted},
        {"keypad Enter as Cancel is painted", Qt::Key_Enter, "\r", Qt::KeypadModifier, Falls::AsCancelIsPainted},
        {"a click as Cancel is painted", Qt::Key_unknown, "", Qt::NoModifier, Falls::AsCancelIsPainted},
        {"Alt+S as Cancel is painted", Qt::Key_S, "s", Qt::AltModifier, Falls::AsCancelIsPainted},
        {"Alt+C as Cancel is painted", Qt::Key_C, "c", Qt::AltModifier, Falls::AsCancelIsPainted},
        {"Space in the texture's last work", Qt::Key_Space, " ", Qt::NoModifier, Falls::InTheTexturesLastWork},
        {"a click in the texture's last work", Qt::Key_unknown, "", Qt::NoModifier, Falls::InTheTexturesLastWork},
        {"Alt+C in the texture's last work", Qt::Key_C, "c", Qt::AltModifier, Falls::InTheTexturesLastWork},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage outputBefore = doc->Picture1(3);
        PassesAfterTexture after;
        std::optional<unsigned long> given;  // the input's time stamp
        const auto give = [&] {
            QPushButton* button = skin.busyDialog()->Command1;
            given = input.time();
            if (c.key == Qt::Key_unknown) input.click(button, button->rect().center());
            else input.keyStroke(c.key, QString::fromLatin1(c.text), c.modifiers);
        };
        ButtonPaints shown(input);
        bool stopShown = false;
        shown.onPaint = [&](const QString& caption) {
            stopShown = stopShown || caption == "&Stop";
            if (c.falls != Falls::AsCancelIsPainted || given || !stopShown || caption != "&Cancel") return;
            input.advance(10);
            give();
            input.advance(20);
        };
        qsizetype pass = 0;
        {
            const testkit::WatchingPump watch([&] {
                if (!w.renderRunning()) return;
                if (given) after.count(w, *doc);
                if (mainui::sbStatusBarPanel1(w)->text() != "Rendering, please wait..." || !skin.busyDialog() ||
                    pass++ != lastStop)
                    return;
                // The texture's last work, after its last event pass.
                input.advance(150);
                if (c.falls == Falls::InTheTexturesLastWork) give();
                input.advance(150);
            });
            skin.renderFromBlack();
        }
        ASSERT_TRUE(given);
        // The screen showed Stop at the input's time stamp, Cancel only after it.
        const auto stop = std::find_if(shown.paints.begin(), shown.paints.end(),
                                       [](const auto& p) { return p.caption == "&Stop"; });
        ASSERT_NE(stop, shown.paints.end());
        EXPECT_LT(stop->shownAt, *given);
        const auto cancel = std::find_if(stop, shown.paints.end(), [](const auto& p) { return p.caption == "&Cancel"; });
        ASSERT_NE(cancel, shown.paints.end());
        EXPECT_GT(cancel->shownAt, *given);
        EXPECT_FALSE(w.renderRunning());
        EXPECT_TRUE(w.isEnabled());
        expectRenderEnded(Ends::Nothing, w, *doc, outputBefore, {texture, output}, after);
    }
}

// Complete Skin with Auto Texture, started with the keyboard on the caption box or on the
// document's canvas. However the render ends (run to its end, cancelled in a pass by a key,
// its texture stopped by a key and the rest run), typing afterwards goes to that control: the
// box takes the text; the canvas starts a caption in the box with the first key (its capital),
// and the box takes the rest.
TEST_F(DesignerFixture, AfterARenderTypingGoesWhereItWentBefore) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    testkit::DisplayInput input;
    input.shownWindowsTakeNoKeyboard();
    w.activateWindow();
    testkit::DisplayInput::deliver();
    AutoTextureSkin skin(w);
    ASSERT_TRUE(skin.previewCollapsed());
    const QStringList buttons = skin.captionsAtEachPass();
    ASSERT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    const QImage texture = doc->Picture1(2), output = doc->Picture1(3);
    const qsizetype firstStop = buttons.indexOf("&Stop"), lastStop = buttons.lastIndexOf("&Stop");
    ASSERT_GT(firstStop, 1);
    ASSERT_LT(lastStop + 2, buttons.size());
    QLineEdit* box = mainui::Text2(w);
    QWidget* canvas = doc->findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_TRUE(canvas);

    const KeyInARender cases[] = {
        {"run to its end", Qt::Key_unknown, "", Qt::NoModifier, 0, Ends::Nothing},
        {"Space in the edge map", Qt::Key_Space, " ", Qt::NoModifier, 0, Ends::Render},
        {"Enter after the texture", Qt::Key_Return, "\r", Qt::NoModifier, lastStop + 1, Ends::Render},
        {"Alt+C after the texture", Qt::Key_C, "c", Qt::AltModifier, buttons.size() - 1, Ends::Render},
        {"Space in the texture", Qt::Key_Space, " ", Qt::NoModifier, firstStop, Ends::Texture},
        {"Alt+S in the texture", Qt::Key_S, "s", Qt::AltModifier, (firstStop + lastStop) / 2, Ends::Texture},
    };
    for (QWidget* control : {static_cast<QWidget*>(box), canvas}) {
        for (const KeyInARender& c : cases) {
            SCOPED_TRACE(testing::Message() << (control == box ? "caption box, " : "canvas, ") << c.name);
            control->setFocus(Qt::OtherFocusReason);
            testkit::DisplayInput::deliver();
            ASSERT_EQ(QApplication::focusWidget(), control);
            const QImage outputBefore = doc->Picture1(3);
            const bool keyed = c.key != Qt::Key_unknown;
            PassesAfterTexture after;
            const bool given = renderGivingTheKey(skin, w, *doc, input, c, after);
            EXPECT_FALSE(w.renderRunning());
            if (keyed) {
                ASSERT_TRUE(given);
                expectRenderEnded(c.ends, w, *doc, outputBefore, {texture, output}, after);
            } else {
                EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
                EXPECT_EQ(doc->Picture1(3), output) << "the render ran to its end";
            }
            testkit::DisplayInput::deliver();

            box->setText(QStringLiteral("Zed"));
            for (const char* typed : {"a", "b"}) {
                input.advance(300);
                input.keyStroke(Qt::Key_A + (typed[0] - 'a'), QString::fromLatin1(typed));
                testkit::DisplayInput::deliver();
            }
            if (control == box) EXPECT_EQ(box->text(), "Zedab") << "the caption box took the text";
            else EXPECT_EQ(box->text(), "Ab") << "the canvas started a caption with the key, the box took the rest";
        }
    }
}

// A window manager that minimises the busy dialog just as the render closes it (openbox, before
// it has let the dialog go) takes the main window with it, and the keyboard, and the program hears
// only of the main window's minimise: in the dialog's last event pass, or once the dialog has
// gone. The main window comes back at once, painted (by the end of the render, or of the event
// pass that read the minimise), the document current and the keyboard on it; Complete Skin
// renders again. A second on, a minimise is the user's own, and stays.
TEST_F(SkinRenderedOnce, TheMainWindowMinimisedWithTheClosingBusyDialogComesBack) {
    frmMain& w = *main_;
    AutoTextureSkin& skin = *skin_;
    const testkit::HeldTimersByName limitHeld(QStringLiteral("comeBackLimit"));
    auto* documentWindow = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
    ASSERT_TRUE(documentWindow);
    const auto busyDialogs = [&w] { return w.findChildren<render::ui::frmWait*>(); };
    const auto shown = [&w] { return !w.isMinimized() && w.windowHandle()->isExposed(); };

    enum class Read { InTheDialogsLastPass, OnceTheDialogHasGone };
    for (const Read read : {Read::InTheDialogsLastPass, Read::OnceTheDialogHasGone}) {
        SCOPED_TRACE(read == Read::InTheDialogsLastPass ? "in the dialog's last pass" : "once the dialog has gone");
        doc->setFocus();
        testkit::DisplayInput::deliver();
        bool minimised = false;
        {
            const testkit::WatchingPump watch(
                [&] {
                    const auto dialogs = busyDialogs();
                    if (read != Read::InTheDialogsLastPass || minimised || dialogs.isEmpty() ||
                        !dialogs.front()->isUnloading())
                        return;
                    input.minimize(&w);
                    minimised = true;
                },
                testkit::WatchingPump::When::BeforePass);
            skin.renderFromBlack();
        }
        ASSERT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
        if (read == Read::OnceTheDialogHasGone) {
            testkit::DisplayInput::deliver();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(busyDialogs().isEmpty());
            ASSERT_EQ(QApplication::activeWindow(), &w);
            input.minimize(&w);
            minimised = true;
            QCoreApplication::processEvents();  // one pass
        }
        ASSERT_TRUE(minimised);
        EXPECT_TRUE(shown());
        testkit::DisplayInput::deliver();
        EXPECT_FALSE(w.isMinimized());
        EXPECT_EQ(QApplication::activeWindow(), &w);
        EXPECT_EQ(w.activeDocument(), doc);
        EXPECT_EQ(mainui::mdi(w)->activeSubWindow(), documentWindow) << "the document window is active";
        EXPECT_TRUE(doc->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == doc);
        EXPECT_FALSE(skin.captionsAtEachPass().isEmpty()) << "Complete Skin renders again";
    }

    // The moment past, the main window minimised stays so.
    const auto limits = w.findChildren<QTimer*>(QStringLiteral("comeBackLimit"));
    ASSERT_FALSE(limits.isEmpty());
    for (QTimer* limit : limits) testkit::fireTimer(*limit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    input.minimize(&w);
    testkit::DisplayInput::deliver();
    EXPECT_TRUE(w.isMinimized());
}

TEST_F(DesignerFixture, TheShippedEffectsChooseAStyleThatGenerates) {
    frmMain& w = start();
    const auto style = textures::texStyleIndex(w.state.DoTexStyle);
    ASSERT_TRUE(style) << w.state.DoTexStyle.toStdString();
    EXPECT_NE(textures::kTexStyleTable[std::size_t(*style)].generator, nullptr) << w.state.DoTexStyle.toStdString();
    EXPECT_TRUE(mainui::mnuTexStyle(w, std::size_t(*style))->isChecked());
    frmDocument* doc = w.activeDocument();
    const QImage before = doc->Picture1(2);
    w.mnuRender_Click(9);
    EXPECT_NE(doc->Picture1(2), before);
}

// Brushed Steel draws its light strokes over the Texture layer's picture, which the render
// then keeps.
TEST_F(DesignerFixture, RenderTextureDrawsStrokesOnTheTextureLayer) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    ASSERT_NE(doc, nullptr);
    w.mnuTexStyle_Click(0);  // Brushed Steel
    w.mnuRender_Click(9);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    const QImage texture = doc->Picture1(2);
    int light = 0;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            const QRgb p = texture.pixel(x, y);
            light += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 127 && qRed(p) < 255;
        }
    EXPECT_GT(light, texture.width() * texture.height() / 2);
}

// A picture larger than the document area: opening it lets scroll bars into the area, so a
// new layout of the window would fit the canvas smaller. Writing the render back must not lay
// the window out again (which cropped the Template layer and blanked the other two).
TEST_F(DesignerFixture, TheFirstCompleteSkinOfAFreshlyOpenedLargePictureRenders) {
    frmMain& w = start();
    const int back = static_cast<int>(mainui::swatchPanel(w)->colourFields().BACK_clr);
    // Just larger than the document area, so that scroll bars come in.
    QImage big(mainui::mdi(w)->viewport()->size() + QSize(48, 48), QImage::Format_RGB32);
    big.fill(QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
    const QString path = folder.file("big.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, big));
    w.FNC_FileOpen(0, path);
    frmDocument* doc = w.activeDocument();
    ASSERT_EQ(doc->model.TemplateType, 1);
    const QSize canvas = doc->canvasSize();
    mainui::mnuAutoTex(w)->setChecked(true);
    w.mnuRender_Click(0);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(doc->Picture1(k).size(), canvas) << "layer " << k;
    EXPECT_GT(distinctColours(doc->Picture1(2)), 20) << "the texture was generated";
    EXPECT_GT(distinctColours(doc->Picture1(3)), 20) << "a shaded skin";
}

// After a render the keys reach the document: Ctrl+Z undoes the render, and the status box,
// locked against typing, keeps its text.
TEST_F(DesignerFixture, AfterARenderCtrlZUndoesItAndTheStatusBoxStaysLocked) {
    frmMain& w = start();
    w.activateWindow();
    frmDocument* doc = w.activeDocument();
    const QImage outputBefore = doc->Picture1(3);
    mainui::mnuAutoTex(w)->setChecked(false);
    w.mnuRender_Click(2);
    QApplication::processEvents();
    ASSERT_NE(doc->Picture1(3), outputBefore);
    EXPECT_TRUE(mainui::txtCoord(w)->isReadOnly());
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == doc || doc->isAncestorOf(focus)) << "the keys go to the document";
    const QString readout = mainui::txtCoord(w)->text();

    QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(doc->Picture1(3), outputBefore) << "Ctrl+Z undid the render";
    EXPECT_EQ(mainui::txtCoord(w)->text(), readout);
}

namespace {

// Runs an action when the render's busy dialog shows, while the command is under way.
class OnBusyDialog : public QObject {
public:
    explicit OnBusyDialog(std::function<void()> action) : action_(std::move(action)) { qApp->installEventFilter(this); }
    ~OnBusyDialog() override { qApp->removeEventFilter(this); }
    int fired = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmWait")) {
            ++fired;
            action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

// A command renders with the settings it started with: a slider moved while it runs counts
// from the next command on.
TEST_F(DesignerFixture, ARenderKeepsTheSettingsItStartedWith) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    w.findChild<QAction*>("mnuAutoTex")->setChecked(false);
    w.mnuRender_Click(2);
    const QImage reference = doc->Picture1(3);
    {
        OnBusyDialog darken([&] { w.findChild<QSlider*>("Slider5")->setValue(0); });
        w.mnuRender_Click(2);
        ASSERT_GT(darken.fired, 0);
    }
    EXPECT_EQ(doc->Picture1(3), reference);
    w.mnuRender_Click(2);
    EXPECT_NE(doc->Picture1(3), reference) << "the next command reads the moved slider";
}

// The angle box is read once: whatever the dial was turned to, every pass that lights the skin
// takes the same angle from the settings.
TEST_F(DesignerFixture, ThePassesLightFromTheAngleTheDialShows) {
    frmMain& w = start();
    QLineEdit* box = mainui::control<QLineEdit>(w, QStringLiteral("Text3"));
    ASSERT_TRUE(box);
    const struct {
        const char* typed;
        double degrees;
    } cases[] = {{"1,000", 1000}, {"315", 315}, {" 45 ", 45}, {"400", 400},
                 {"-90", -90},     {"359.5", 359.5}, {"abc", 315}};
    const double degToRad = 4.0 * std::atan(1.0) / 180.0;
    for (const auto& c : cases) {
        box->setText(QStringLiteral("1"));
        box->setText(QString::fromLatin1(c.typed));
        const raster::EffectSettings s = w.currentEffects();
        const render::RenderColors colors = w.renderColors();
        EXPECT_EQ(render::skinSurfaceParams(s, colors, 0).lightAngle,
                  float((360.0 - c.degrees) * std::numbers::pi / 180.0))
            << c.typed;
        EXPECT_EQ(render::displayAreaParams(s, colors).lightAngle, float((360.0 - c.degrees) * degToRad)) << c.typed;
        EXPECT_EQ(render::gelParams(s, 0).light, float(360.0 - c.degrees)) << c.typed;
        EXPECT_EQ(render::surfaceShineParams(s, colors).angle, float(360.0 - c.degrees)) << c.typed;
    }
}

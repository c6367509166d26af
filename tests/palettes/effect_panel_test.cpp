/*
 * Checks the effects panel against raster::EffectSettings. It covers the value labels that follow
 * each slider, the start values, and the palette each control lives on. It also covers settings
 * written with setSettings and read back with settings(), the angle box that feeds the dial, the
 * captions swapped for photo descriptions, the hidden shine reset, the glow colour chooser and
 * pasting into the notes. The fixture builds a PaletteBar on a fake host and an EffectPanel on
 * that bar, and a scripted chooser answers in place of the colour dialog. settings() reads the
 * live controls and bound menu items on each call, so changes made after setSettings show up in
 * the next read.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <optional>

#include "designer/shell/palettes/effect_panel.h"
#include "palette_fakes.h"
#include "platform/testing/fakes.h"
#include "platform/text_box.h"
#include "support/display_input.h"
#include "support/scoped_clipboard.h"
#include "support/waiting.h"
#include <QWindow>

using namespace tintforge;

namespace {

// Declaration order matters here: chooser takes scripted.ui, so scripted must be declared before
// it, and the panel comes last so everything it is built on already exists.
class EffectPanelTest : public ::testing::Test {
protected:
    platform::fakes::ScopedFixedScreen screen;
    platform::fakes::ScopedEventPump pump;
    palettetest::FakeBarHost host;
    QWidget window;  // the main window's place for the bar
    PaletteBar bar{host, &window};
    platform::fakes::ScopedScriptedUi scripted;
    palettetest::ScriptedChooser chooser{scripted.ui};
    EffectPanel panel{bar};
};

}  // namespace

TEST_F(EffectPanelTest, SliderChangesShowTheirValueLabels) {
    struct Case {
        int slider;  // 1..15, or 100 + element of Slider19
        int value;
        const char* label;
        const char* text;
    };
    // Slider 10 is shown as a percentage of white, and sliders 11 to 13 as hundredths with two
    // decimals (125 gives 1.25). The others show their plain integer value.
    const Case cases[] = {
        {1, 200, "Label13", "200"},        {2, 0, "Label11", "0"},
        {3, 32, "Label15", "32"},          {9, 1, "Label23", "1"},
        {10, 2, "Label25", "If < 2% of White"}, {10, 1, "Label25", "If < 1% of White"},
        {10, 100, "Label25", "If < 100% of White"},
        {11, 0, "Label27", "0.00"},        {12, 10, "Label26", "0.10"},
        {13, 200, "Label28", "2.00"},      {13, 125, "Label28", "1.25"},
        {14, 99, "Label30", "99"},         {15, 3, "Label3", "3"},
        {100, 44, "Label37(0)", "44"},     {120, 1, "Label37(20)", "1"},
    };
    for (const Case& c : cases) {
        QSlider* s = c.slider >= 100 ? panel.Slider19(c.slider - 100) : panel.Slider(c.slider);
        QLabel* label = c.slider >= 100 ? panel.Label37(c.slider - 100) : panel.valueLabel(c.slider);
        ASSERT_TRUE(s && label) << c.slider;
        EXPECT_EQ(label->objectName(), QString::fromLatin1(c.label));
        // When the slider already holds the wanted value, it is first sent to its minimum. The
        // following set is then a real change, and a real change is what the labels follow.
        s->setValue(c.value == s->value() ? s->minimum() : s->value());  // make the next set a change
        s->setValue(c.value);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.text)) << c.slider << " " << c.value;
    }
    // A step of the user's: the label follows.
    panel.Slider(5)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // triggerAction steps the slider by its single step, as a user's arrow key would, and the
    // label still follows.
    EXPECT_EQ(panel.valueLabel(5)->text(), QString::number(panel.Slider(5)->value()));
}

TEST_F(EffectPanelTest, StartValuesAndLabelsBeforeAnyLoad) {
    // A default-built EffectSettings is what a fresh panel reports, so every control starts at the
    // struct's default.
    const raster::EffectSettings defaults;
    EXPECT_EQ(panel.settings(), defaults);
    EXPECT_EQ(panel.valueLabel(1)->text(), QStringLiteral("64"));
    EXPECT_EQ(panel.valueLabel(10)->text(), QStringLiteral("If < 2% of White"));
    EXPECT_EQ(panel.valueLabel(11)->text(), QStringLiteral("0.10"));
    EXPECT_EQ(panel.Label37(18)->text(), QStringLiteral("75"));
    EXPECT_TRUE(panel.Check5->isChecked());
    EXPECT_FALSE(panel.Slider19(3)->isVisibleTo(&bar));
    // Controls are parented to the bar's palette blocks, so each one appears, collapses and moves
    // with its own palette.
    EXPECT_EQ(panel.Slider(1)->parentWidget(), bar.CoBlock[4]);   // Texture Rendering
    EXPECT_EQ(panel.Slider19(12)->parentWidget(), bar.CoBlock[15]);  // Gel Buttons 1
    EXPECT_EQ(panel.Text3->parentWidget(), bar.CoBlock[16]);
    EXPECT_EQ(panel.Label38->parentWidget(), bar.CoBlock[14]);
}

TEST_F(EffectPanelTest, SettingsTravelThroughThePanelAndItsMenuItems) {
    QAction tex, weather, tone, text3d, reverse, down, opti;
    for (QAction* a : {&tex, &weather, &tone, &text3d, &reverse, &down, &opti}) a->setCheckable(true);
    // In the order of the switch table.
    panel.bindMenuItems({&tone, &tex, &weather, &reverse, &text3d, &down, &opti});

    raster::EffectSettings s;
    // Each slider is set to its spec minimum plus its own number, and each Slider19 to its spec
    // maximum, using the raster spec tables.
    for (int n = 1; n <= 15; ++n) s.slider(n) = raster::kSliderSpecs[static_cast<std::size_t>(n - 1)].min + n;
    for (int i = 0; i <= 20; ++i) s.slider19(i) = raster::kSlider19Specs[static_cast<std::size_t>(i)].max;
    s.autolevelOut = 1, s.fadeShine = 1, s.renderGelText = 1, s.adjustRed = 1, s.adjustGreen = 0, s.adjustBlue = 1;
    s.lightAngle = 45;
    s.notes = QStringLiteral("first\nsecond");
    s.glowColour = 0x00102030;
    s.autoTexture = false, s.autoWeather = true, s.autoTone = true, s.indentedText = true;
    s.reverseWeathering = true, s.autoTextDown = false, s.useRenderOptimizations = false;
    panel.setSettings(s);
    EXPECT_EQ(panel.settings(), s);
    const std::pair<const QAction*, bool> items[] = {{&tex, false},   {&weather, true}, {&tone, true}, {&text3d, true},
                                                     {&reverse, true}, {&down, false},   {&opti, false}};
    for (const auto& [item, checked] : items) EXPECT_EQ(item->isChecked(), checked) << (item - &tex);
    // valueLabel(3) shows edgeWidth, so slider 3 is the one that carries that field.
    EXPECT_EQ(panel.valueLabel(3)->text(), QString::number(s.edgeWidth));

    // The user changes a few controls; the next command reads them.
    panel.Slider(7)->setValue(3);
    panel.Check9->setChecked(true);
    tone.setChecked(false);
    // settings() reads the controls afresh: slider 7 gives shadowDensity, Check9 gives
    // adjustGreen, and the unchecked tone item turns autoTone off.
    const raster::EffectSettings read = panel.settings();
    EXPECT_EQ(read.shadowDensity, 3);
    EXPECT_EQ(read.adjustGreen, 1);
    EXPECT_FALSE(read.autoTone);
}

TEST_F(EffectPanelTest, LoadedValuesAreBroughtIntoRangeAndEqualValuesKeepTheirLabels) {
    raster::EffectSettings s;
    // 999 is above slider 1's top of 255, and -5 is below Slider19(2)'s floor of 0. setSettings
    // clamps both, and settings() then reports the clamped values.
    s.effectDensity = 999;
    s.shineReflectionOffset = -5;
    panel.valueLabel(5)->setText(QStringLiteral("untouched"));  // Slider5 stays at 50
    panel.setSettings(s);
    EXPECT_EQ(panel.Slider(1)->value(), 255);
    EXPECT_EQ(panel.settings().effectDensity, 255);
    EXPECT_EQ(panel.Slider19(2)->value(), 0);
    EXPECT_EQ(panel.valueLabel(1)->text(), QStringLiteral("255"));
    // setSettings leaves a label alone when its slider's value does not change; refreshValueLabels
    // rewrites the label from the current value, as label 5 shows.
    EXPECT_EQ(panel.valueLabel(5)->text(), QStringLiteral("untouched"));
    panel.refreshValueLabels();
    EXPECT_EQ(panel.valueLabel(5)->text(), QStringLiteral("50"));
}

TEST_F(EffectPanelTest, AngleBoxFeedsTheDial) {
    std::vector<float> dial;
    // SetLightAngle is the panel's hook to the dial, and recording every call shows the angle
    // after reduction.
    panel.SetLightAngle = [&dial](float a) { dial.push_back(a); };
    struct Case {
        const char* typed;
        const char* boxAfter;
        float angle;
    };
    // When the text is a number the box keeps it, and only the dial gets the reduced angle: 725
    // gives 5, 400 gives 40, and 720 and 360 give 0. -45 and 359 pass through unchanged, and 359.5
    // comes out as -0.5. Text that is not a finite float, including 1e400, which overflows a
    // float, puts 315 back in the box and sends 315.
    const Case cases[] = {
        {"725", "725", 5.0f},   {"-45", "-45", -45.0f}, {"400", "400", 40.0f},  {"720", "720", 0.0f},
        {"360", "360", 0.0f},   {"359", "359", 359.0f}, {"359.5", "359.5", -0.5f},
        {"abc", "315", 315.0f}, {"", "315", 315.0f},    {"inf", "315", 315.0f}, {"nan", "315", 315.0f},
        {"1e400", "315", 315.0f},
    };
    for (const Case& c : cases) {
        // Typing 1 first makes each case a change of text, so the handler runs even when two cases
        // type the same thing.
        panel.Text3->setText(QStringLiteral("1"));
        dial.clear();
        panel.Text3->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(panel.Text3->text(), QString::fromLatin1(c.boxAfter)) << c.typed;
        ASSERT_FALSE(dial.empty()) << c.typed;
        EXPECT_EQ(dial.back(), c.angle) << c.typed;
    }
    // A huge angle is reduced at once, into the dial's range.
    dial.clear();
    panel.Text3->setText(QStringLiteral("1e30"));
    ASSERT_EQ(dial.size(), 1u);
    // 1e30 is far beyond a float's precision for a whole turn, yet a single call still lands the
    // angle in (-1, 359].
    EXPECT_TRUE(std::isfinite(dial[0]) && dial[0] <= 359.0f && dial[0] > -1.0f) << dial[0];
}

TEST_F(EffectPanelTest, PhotoDescriptionsRelabelThirteenCaptions) {
    struct Row {
        const char* control;
        const char* start;
        const char* on;
        const char* off;
    };
    // Each row gives a caption's text at the start, with photo descriptions on, and after turning
    // them off again. For Label5, Label4 and Label1(3), the off text differs from the start text.
    const Row table[] = {
        {"Label1(4)", " Texture Rendering", " Border Shade", " Texture Rendering"},
        {"Label12", "Effect Density", "Border Shade", "Effect Density"},
        {"Label1(1)", " Skin Rendering", " Button Rendering", " Skin Rendering"},
        {"Label10", "Tex. Contrast", "Contrast", "Tex. Contrast"},
        {"Label5", "Shadow Depth", "Contrast", "Depth"},
        {"Label4", "Shadow Density", "Brightness", "Density"},
        {"Label1(3)", " Button Rendering", " Flat Rendering", " Text Rendering"},
        {"Label8", "Active Button", "Contrast", "Active Button"},
        {"Label2", "Mouse Down", "Brightness", "Mouse Down"},
        {"Label1(5)", " Weathering", " Display Edge", " Weathering"},
        {"Label7", "Reach", "Fade Reach", "Reach"},
        {"Label14(1)", "Smoothness", "Shade", "Smoothness"},
        {"Label24", "Texture Threshold", "(Threshold Unused)", "Texture Threshold"},
    };
    // labelNamed looks a caption up by object name; a name it cannot find shows as <missing> in
    // the failure message.
    auto text = [this](const char* control) {
        QLabel* label = panel.labelNamed(QString::fromLatin1(control));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    for (const Row& r : table) EXPECT_EQ(text(r.control), QString::fromLatin1(r.start)) << r.control;
    const raster::EffectSettings before = panel.settings();
    panel.setPhotoDescriptions(true);
    for (const Row& r : table) EXPECT_EQ(text(r.control), QString::fromLatin1(r.on)) << r.control;
    panel.setPhotoDescriptions(false);
    for (const Row& r : table) EXPECT_EQ(text(r.control), QString::fromLatin1(r.off)) << r.control;
    // Relabelling touches only captions, so the settings read back are the same as before.
    EXPECT_EQ(panel.settings(), before);
    EXPECT_EQ(text("Label14(0)"), QStringLiteral("Edge Width"));  // its twin is left alone
}

TEST_F(EffectPanelTest, HiddenShineResetAndGlowColour) {
    // Command1_Click resets the first three Slider19 values to 20, 3 and 3, and their labels
    // follow.
    panel.Command1_Click();
    EXPECT_EQ(panel.Slider19(0)->value(), 20);
    EXPECT_EQ(panel.Slider19(1)->value(), 3);
    EXPECT_EQ(panel.Slider19(2)->value(), 3);
    EXPECT_EQ(panel.Label37(0)->text(), QStringLiteral("20"));
    EXPECT_FALSE(panel.Command1->isVisibleTo(&bar));

    // Each chooser run takes the next answer, and nullopt stands for Cancel.
    chooser.answers = {0x00ABCDEF, std::nullopt};
    palettetest::click(panel.Label38);
    // chooser.starts records the colour each run was opened with.
    EXPECT_EQ(chooser.starts, std::vector<int32_t>{0x0001D8FE});
    EXPECT_EQ(panel.settings().glowColour, 0x00ABCDEF);
    // The stored value keeps red in its low byte, so 0x00ABCDEF paints the swatch with red EF,
    // green CD and blue AB.
    EXPECT_EQ(panel.Label38->palette().color(QPalette::Window), QColor(0xEF, 0xCD, 0xAB));
    // A right click opens the chooser too; its Cancel leaves the glow colour as it was.
    palettetest::click(panel.Label38, Qt::RightButton);  // Cancel
    EXPECT_EQ(chooser.starts.size(), 2u);
    EXPECT_EQ(panel.glowColour(), 0x00ABCDEF);

    int imports = 0;
    // Command9 hands off to the onImportTexture hook once per click.
    panel.onImportTexture = [&imports] { ++imports; };
    panel.Command9->click();
    EXPECT_EQ(imports, 1);
}

// Ctrl+V in the effects notes pastes the text another program copied where the cursor stands;
// with nothing on the clipboard (X's when no program owns it) it pastes nothing, and the notes
// stay as they were.
TEST_F(EffectPanelTest, CtrlVInTheNotes) {
    // This test sends real input to a shown window, so it waits until the window is exposed before
    // typing.
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(testkit::waitUntil([&] { return window.windowHandle()->isExposed(); }));
    bar.mnuOrientation_Click(2);  // docked on the right, in columns
    bar.resize(10, 600);
    bar.UTL_SizeConBar();
    QPlainTextEdit* notes = panel.Text1;
    ASSERT_TRUE(notes->isVisible());
    testkit::DisplayInput input;
    input.keysTo(&window);
    // Both rounds run the same steps; only the clipboard contents differ.
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "text" : "nothing");
        raster::EffectSettings s = panel.settings();
        // setSettings puts the notes back to Soft each round, so the second round does not see the
        // first one's paste.
        s.notes = QStringLiteral("Soft");
        panel.setSettings(s);
        input.advance(1000);
        input.click(notes->viewport(), {notes->viewport()->width() - 10, 5});  // past the line's end
        testkit::DisplayInput::deliver();
        ASSERT_TRUE(notes->hasFocus());
        // For this round the clipboard holds either " glow" or nothing at all.
        const testkit::ScopedClipboard clipboard(copied ? std::optional<QString>(QStringLiteral(" glow")) : std::nullopt);
        input.keyPress(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        input.keyRelease(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        testkit::DisplayInput::deliver();
        // The click past the line's end puts the cursor after Soft, so the paste appends and gives
        // Soft glow.
        EXPECT_EQ(panel.settings().notes, copied ? "Soft glow" : "Soft");
    }
}

/*
 * Checks SwatchPanel, whose swatch labels sit on the palette bar's blocks. A click emits
 * swatchClicked and moves a selection mark. A right click or a double click opens the colour
 * dialog through a scripted Ui and emits swatchColourChanged when a colour is picked. Also covered
 * are the midtone command that asks about each skin colour, tooltips, parent blocks, the copy
 * between swatches and ColourFields, and chooseColour.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "designer/shell/palettes/colour_chooser.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "palette_fakes.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"

using namespace tintforge;

namespace {

class SwatchPanelTest : public ::testing::Test {
protected:
    SwatchPanelTest() {
        // Every signal is logged as text in emit order, so tests check both which signals came and
        // in what order.
        QObject::connect(&panel, &SwatchPanel::swatchClicked, [this](int k) { events.push_back("click " + std::to_string(k)); });
        QObject::connect(&panel, &SwatchPanel::swatchColourChanged,
                         [this](int k) { events.push_back("colour " + std::to_string(k)); });
        window.show();
    }
    QLabel* swatch(int k) { return panel.lblColor[static_cast<std::size_t>(k)]; }

    platform::fakes::ScopedFixedScreen screen;
    platform::fakes::ScopedEventPump pump;
    platform::fakes::ScopedScriptedUi scripted;
    palettetest::FakeBarHost host;
    QWidget window;  // the main window's place for the bar
    PaletteBar bar{host, &window};
    palettetest::ScriptedChooser chooser{scripted.ui};
    SwatchPanel panel{bar};
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SwatchPanelTest, RightClickChoosesAColourThenSelectsTheSwatch) {
    panel.setColour(2, 0x00112233);
    // The dialog starts from the swatch's present colour, which chooser.starts records.
    chooser.answers = {0x00445566};
    palettetest::click(swatch(2), Qt::RightButton);
    EXPECT_EQ(chooser.starts, std::vector<int32_t>{0x00112233});
    EXPECT_EQ(panel.colour(2), 0x00445566);
    // 0x00445566 holds red in the low byte, so the label paints 0x66, 0x55, 0x44.
    EXPECT_EQ(swatch(2)->palette().color(QPalette::Window), QColor(0x66, 0x55, 0x44));
    // On a right click the colour change is signalled before the selection click.
    EXPECT_EQ(events, (std::vector<std::string>{"colour 2", "click 2"}));
    EXPECT_EQ(panel.CurrentColor(), 2);
}

TEST_F(SwatchPanelTest, CancelInTheDialogChangesNoColourButStillSelects) {
    panel.setColour(5, 0x00010203);
    // Nothing is queued, so the dialog cancels, yet the swatch is still selected.
    palettetest::click(swatch(5), Qt::RightButton);
    EXPECT_EQ(panel.colour(5), 0x00010203);
    EXPECT_EQ(events, std::vector<std::string>{"click 5"});
}

TEST_F(SwatchPanelTest, LeftClickOpensNoDialogAndDoubleClickOpensItOnce) {
    palettetest::click(swatch(7));
    EXPECT_TRUE(chooser.starts.empty());
    EXPECT_EQ(events, std::vector<std::string>{"click 7"});

    events.clear();
    chooser.answers = {0x00000080};
    // A double click first delivers a plain click, which only selects, then opens the dialog once:
    // click before colour.
    palettetest::doubleClick(swatch(11));
    EXPECT_EQ(chooser.starts.size(), 1u);
    EXPECT_EQ(panel.colour(11), 0x00000080);
    EXPECT_EQ(events, (std::vector<std::string>{"click 11", "colour 11"}));
}

TEST_F(SwatchPanelTest, ReleaseAtZeroTakesThePresentColourAsTheScreenHoldsIt) {
    // A swatch still holding the workspace system colour becomes that colour's RGB value.
    const QColor workspace = screen.screen.systemColor(platform::SystemColor::AppWorkspace);
    // Released at 0, 0 with button 2 (the right button, by the next call's comment), the swatch
    // snaps to its screen colour without opening the dialog and signals only the colour change.
    panel.lblColor_MouseUp(9, 2, 0, 0, 4);
    EXPECT_TRUE(chooser.starts.empty());
    EXPECT_EQ(panel.colour(9), rgbValue(workspace.red(), workspace.green(), workspace.blue()));
    EXPECT_EQ(events, std::vector<std::string>{"colour 9"});
    panel.lblColor_MouseUp(9, 1, 0, 3, 4);  // not the right button: nothing
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SwatchPanelTest, SelectionMarkFollowsTheClickedSwatch) {
    // Swatches 0..5 move ColrInd[0] to their row, and 6..9 move ColrInd[1]. Swatches 10..18 show
    // ShowSel inset 3 pixels inside the swatch, and any later swatch shows none of the three
    // marks.
    for (int k = 0; k < kSwatchCount; ++k) {
        panel.lblColor_Click(k);
        EXPECT_EQ(panel.CurrentColor(), k);
        const bool key = k <= 5, skin = k >= 6 && k <= 9, custom = k >= 10 && k <= 18;
        // isVisibleTo the bar ignores whether the bar itself is on screen.
        EXPECT_EQ(panel.ColrInd[0]->isVisibleTo(&bar), key) << k;
        EXPECT_EQ(panel.ColrInd[1]->isVisibleTo(&bar), skin) << k;
        EXPECT_EQ(panel.ShowSel->isVisibleTo(&bar), custom) << k;
        if (key) {
            EXPECT_EQ(panel.ColrInd[0]->y(), swatch(k)->y()) << k;
        }
        if (skin) {
            EXPECT_EQ(panel.ColrInd[1]->y(), swatch(k)->y()) << k;
        }
        if (custom) {
            EXPECT_EQ(panel.ShowSel->geometry(), swatch(k)->geometry().adjusted(3, 3, -3, -3)) << k;
        }
    }
}

TEST_F(SwatchPanelTest, MidtoneAsksForEachSkinColourAndStopsOnCancel) {
    panel.setColour(6, rgbValue(200, 100, 0));
    panel.setColour(7, rgbValue(10, 20, 30));
    panel.setColour(8, rgbValue(64, 64, 64));
    // Answers are used one per question in order: Yes for Form Area, No for Buttons, Yes for
    // Display.
    scripted.ui.messageAnswers = {platform::MsgResult::Yes, platform::MsgResult::No, platform::MsgResult::Yes};
    panel.mnuAutoClrs_Click();
    const auto asked = scripted.ui.messages();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Adjust Form Area color to midtone?"));
    EXPECT_EQ(asked[1].text, QStringLiteral("Adjust Buttons color to midtone?"));
    EXPECT_EQ(asked[2].text, QStringLiteral("Adjust Display color to midtone?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Tintforge"));
    EXPECT_EQ(asked[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(asked[0].icon, platform::MsgIcon::Question);
    // 200,100,0 scales to 255,128,0 and 64,64,64 to 128 each; the swatch answered No keeps its
    // colour and sends no signal.
    EXPECT_EQ(panel.colour(6), rgbValue(255, 128, 0));
    EXPECT_EQ(panel.colour(7), rgbValue(10, 20, 30));
    EXPECT_EQ(panel.colour(8), rgbValue(128, 128, 128));
    EXPECT_EQ(events, (std::vector<std::string>{"colour 6", "colour 8"}));
    EXPECT_TRUE(chooser.starts.empty());

    events.clear();
    scripted.ui.calls.clear();
    panel.setColour(6, 0);  // black: no scale, the colour stays
    // Black answered Yes stays 0, and Cancel ends the run before the Display question, so only two
    // messages are asked.
    scripted.ui.messageAnswers = {platform::MsgResult::Yes, platform::MsgResult::Cancel};
    panel.mnuAutoClrs_Click();
    EXPECT_EQ(scripted.ui.messages().size(), 2u);
    EXPECT_EQ(panel.colour(6), 0);
    EXPECT_EQ(panel.colour(7), rgbValue(10, 20, 30));
}

TEST_F(SwatchPanelTest, CaptionsTooltipsAndFields) {
    EXPECT_EQ(swatch(0)->toolTip(), QStringLiteral("Color of the area to turn into Form Area"));
    EXPECT_EQ(swatch(5)->toolTip(), QStringLiteral("Color of the area to turn into Glow-Text"));
    EXPECT_EQ(swatch(8)->toolTip(), QStringLiteral("Color of the area to render the Display in"));
    EXPECT_EQ(swatch(11)->toolTip(), QStringLiteral("Color, right-click to set."));
    // Swatch labels are children of the bar's CoBlock frames rather than of the panel.
    EXPECT_EQ(swatch(3)->parentWidget(), bar.CoBlock[6]);
    EXPECT_EQ(swatch(9)->parentWidget(), bar.CoBlock[7]);
    EXPECT_EQ(swatch(18)->parentWidget(), bar.CoBlock[8]);
    EXPECT_EQ(swatch(23)->parentWidget(), bar.CoBlock[19]);

    panel.setColour(3, 0x00ABCDEF);
    panel.setColour(7, 0x00332211);
    // The argument-free GetPaletteColors fills the panel's own colourFields from its swatches, and
    // ShowPaletteColors writes them back.
    panel.GetPaletteColors();
    ColourFields& state = panel.colourFields();
    EXPECT_EQ(state.PANEL_clr, 0x00ABCDEF);
    EXPECT_EQ(state.BtnRed, 0x11);
    state.BTN_clr = 0x00040506;
    state.TxtRed = 1, state.TxtGrn = 2, state.TxtBlu = 3;
    panel.ShowPaletteColors();
    EXPECT_EQ(panel.colour(2), 0x00040506);
    // Txt channels 1, 2, 3 pack with red low into 0x00030201.
    EXPECT_EQ(panel.colour(9), 0x00030201);
}

// The program's colour dialog goes through the Ui service, starting from the swatch's colour.
TEST(ColourChooser, AsksTheUiServiceWithTheSwatchColour) {
    platform::fakes::ScopedScriptedUi scripted;
    scripted.ui.colourAnswers = {QColor(0x03, 0x02, 0x01), QColor()};
    // The dialog's answer 3,2,1 comes back as swatch value 0x00010203, and an invalid QColor comes
    // back as nullopt.
    EXPECT_EQ(chooseColour(nullptr, 0x00332211), std::optional<int32_t>(0x00010203));
    EXPECT_EQ(chooseColour(nullptr, 0x00000080), std::nullopt);
    ASSERT_EQ(scripted.ui.calls.size(), 2u);
    // The dialog opens on the swatch converted to QColor, so 0x00332211 starts at 0x11, 0x22,
    // 0x33.
    EXPECT_EQ(scripted.ui.calls[0].colour, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(scripted.ui.calls[1].colour, QColor(0x80, 0, 0));
}

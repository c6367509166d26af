/*
 * Tests of render command sequencing through RecordingPipeline, whose hooks append a short text to
 * a log instead of drawing. Each test sets the pipeline's answers (button kind, automatic texture
 * and weather, text-down options) and the step after which the stop flag turns on. It then runs
 * one command function and compares the returned RenderOutcome and the ';'-joined log with the
 * expected text. Parameterised tables cover the render menu, the button menu, and the accent,
 * photo render and photo button commands. Plain tests cover the edge-map command, the blank and
 * out-of-range button cases, and the choice of command to repeat.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "designer/render/render_pipeline.h"

using namespace render;

namespace {

// Records every step as a short text; KillIt can be set by a chosen step.
class RecordingPipeline : public RenderPipeline {
public:
    // These answers are returned by the matching overrides below, and the command under test reads
    // them to choose its steps.
    bool autoTex = false;
    bool autoWeath = false;
    bool textDown = false;
    bool gelText = false;
    int kind = 0;
    QString stopAt;  // the step after which KillIt is set
    bool cancel = false;  // the stop is a Cancel, which a stopped texture's end leaves set
    // killIt reports this flag. record sets it once the named step is logged, and endTextureStop
    // rewrites it.
    bool kill = false;
    // Steps are logged in order. The tests compare the joined log whole, so an extra, missing or
    // reordered step fails.
    QStringList log;

    bool autoTexture() const override { return autoTex; }
    bool autoWeather() const override { return autoWeath; }
    int buttonKind() const override { return kind; }
    bool killIt() const override { return kill; }
    // The step is logged, then the flag is set from cancel and its opposite returned. A plain stop
    // clears the flag and returns true so the render goes on; a cancel keeps the flag and returns
    // false.
    bool endTextureStop() override {
        record("endTextureStop");
        kill = cancel;
        return !kill;
    }
    // Undo and tab steps carry the layer number, which is how the expected texts tell layer 2 from
    // layer 3.
    void pushUndo(int layer) override { record(QStringLiteral("undo %1").arg(layer)); }
    void selectLayerTab(int layer) override { record(QStringLiteral("tab %1").arg(layer)); }
    void showBusyDialog() override { record("busy"); }
    void setBusyButtonCaption(const QString& text) override { record("button " + text); }
    void setStatusText(const QString& text) override { record("status " + text); }
    // These three hooks are not logged, so they never appear in an expected text.
    void hideZoomImage() override {}
    void showPreview() override {}
    void pumpEvents() override {}
    void startClock() override { record("clock"); }
    void finishRender() override { record("finish"); }
    void cancelRender() override { record("cancel"); }
    void closeBusyDialog() override { record("close"); }
    void showEdgeMap() override { record("show map"); }
    void buildEdgeMap() override { pass("edgemap"); }
    // The logged name comes from the pass table, which is why expected texts hold names such as
    // form area or skin up.
    void runPass(Pass p) override { pass(QString::fromLatin1(passEntry(p).name)); }
    void generateTexture() override { pass("texture"); }
    void weatherTexture() override { pass("weather"); }
    bool autoTextDown() const override { return textDown; }
    bool gelRendersText() const override { return gelText; }
    void keepTemplate() override { record("keep"); }
    void transposeTextDown() override { record("transpose"); }
    void restoreTemplate() override { record("restore"); }

private:
    void record(const QString& step) {
        log << step;
        // The flag turns on only after the named step is logged, so that step is in the log and
        // the code under test sees the stop at its next killIt check.
        if (step == stopAt) kill = true;
    }
    // A pass leaves KillIt as it finds it, as the real ones do.
    void pass(const QString& step) { record(step); }
};

// index is the render menu item and kind the button kind. expected is the whole log joined with
// ';'.
struct PipelineCase {
    const char* name;
    int index;
    int kind;
    bool autoTex, autoWeath;
    const char* stopAt;
    RenderOutcome outcome;
    const char* expected;
};
// With this, gtest shows a case by its name instead of dumping its bytes.
void PrintTo(const PipelineCase& c, std::ostream* os) { *os << c.name; }

class RenderMenuPasses : public ::testing::TestWithParam<PipelineCase> {};

}  // namespace

TEST_P(RenderMenuPasses, RunInOrder) {
    const PipelineCase& c = GetParam();
    RecordingPipeline p;
    p.kind = c.kind;
    p.autoTex = c.autoTex;
    p.autoWeath = c.autoWeath;
    // A case that names no step leaves the flag off for the whole run.
    p.stopAt = QString::fromLatin1(c.stopAt);
    EXPECT_EQ(runRenderMenuPasses(c.index, p), c.outcome);
    EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(), c.expected);
}

// In these cases the complete skin pushes undo 2 first and undo 3 last, and tab 2 precedes each
// texture or weather step. Gel buttons run after text, while skin and dome buttons run before it.
// A stop during a pass ends the log at that pass, with no undo 3 or finish. A stop at the clock or
// the texture tab logs cancel instead. Items 7, 9 and 10 build no edge map, and item 3 logs
// nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderMenuPasses,
    ::testing::Values(
        PipelineCase{"CompleteSkinWithSkinButtons", 0, 0, false, false, "", RenderOutcome::Finished,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 3;form area;display;flat area;skin up;text;"
                     "undo 3;finish"},
        PipelineCase{"CompleteSkinWithDomeButtons", 0, 1, false, false, "", RenderOutcome::Finished,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 3;form area;display;flat area;dome up;text;"
                     "undo 3;finish"},
        PipelineCase{"CompleteSkinWithGelButtonsDrawsTextFirst", 0, 2, false, false, "", RenderOutcome::Finished,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 3;form area;display;flat area;text;gel up;"
                     "undo 3;finish"},
        PipelineCase{"CompleteSkinWithAutoTextureAndWeather", 0, 0, true, true, "", RenderOutcome::Finished,
                     "undo 2;tab 3;busy;edgemap;clock;tab 2;texture;button &Cancel;tab 2;weather;tab 3;form area;"
                     "display;flat area;skin up;text;undo 3;finish"},
        PipelineCase{"StopDuringTheTextureOnlyEndsTheTexture", 0, 0, true, false, "texture", RenderOutcome::Finished,
                     "undo 2;tab 3;busy;edgemap;clock;tab 2;texture;endTextureStop;status Rendering, please wait...;"
                     "busy;button &Cancel;tab 3;form area;display;flat area;skin up;text;undo 3;finish"},
        PipelineCase{"CancelBeforeTheTextureEndsTheCommand", 0, 0, true, false, "clock", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;tab 2;cancel"},
        PipelineCase{"CancelAsTheTextureTabShowsEndsTheCommand", 0, 0, true, false, "tab 2", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;tab 2;cancel"},
        PipelineCase{"CancelBeforeTheFirstPassEndsTheCommand", 0, 0, false, false, "clock", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;cancel"},
        PipelineCase{"CancelDuringWeatherEndsTheCommand", 0, 0, false, true, "weather", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 2;weather"},
        PipelineCase{"CancelDuringTheFormAreaStopsThePipeline", 0, 0, false, false, "form area", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 3;form area"},
        PipelineCase{"CancelDuringSkinButtonsSkipsTheText", 0, 0, false, false, "skin up", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 3;form area;display;flat area;skin up"},
        PipelineCase{"CancelDuringDomeButtonsSkipsTheText", 0, 1, false, false, "dome up", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 3;form area;display;flat area;dome up"},
        PipelineCase{"CancelDuringTheTextSkipsTheGelButtons", 0, 2, false, false, "text", RenderOutcome::Cancelled,
                     "undo 2;tab 3;busy;edgemap;clock;button &Cancel;tab 3;form area;display;flat area;text"},
        PipelineCase{"StopDuringTheEdgeMapEndsAtOnce", 0, 0, false, false, "edgemap", RenderOutcome::StoppedInEdgeMap,
                     "undo 2;tab 3;busy;edgemap"},
        PipelineCase{"FormArea", 2, 0, false, false, "", RenderOutcome::Finished,
                     "tab 3;busy;edgemap;clock;form area;undo 3;finish"},
        PipelineCase{"Display", 5, 0, false, false, "", RenderOutcome::Finished,
                     "tab 3;busy;edgemap;clock;display;undo 3;finish"},
        PipelineCase{"FlatArea", 6, 0, false, false, "", RenderOutcome::Finished,
                     "tab 3;busy;edgemap;clock;flat area;undo 3;finish"},
        PipelineCase{"TextBuildsNoEdgeMap", 7, 0, false, false, "", RenderOutcome::Finished,
                     "tab 3;busy;clock;text;undo 3;finish"},
        PipelineCase{"TextureOnTheTextureTab", 9, 0, false, false, "", RenderOutcome::Finished,
                     "tab 2;busy;clock;texture;undo 2;finish"},
        PipelineCase{"WeatheringOnTheTextureTab", 10, 0, false, false, "", RenderOutcome::Finished,
                     "tab 2;busy;clock;weather;undo 2;finish"},
        PipelineCase{"CancelledTextureHasNoUndo", 9, 0, false, false, "texture", RenderOutcome::Cancelled,
                     "tab 2;busy;clock;texture"},
        PipelineCase{"SubmenuHeadingRunsNothing", 3, 0, false, false, "", RenderOutcome::NotARender, ""}),
    [](const ::testing::TestParamInfo<PipelineCase>& info) { return std::string(info.param.name); });

// A Cancel given while the texture generates (pressed before the button said Stop) ends the
// render there: no pass runs after the texture, and its end is Cancelled.
TEST(CompleteSkin, ACancelDuringTheTextureEndsTheRender) {
    RecordingPipeline p;
    p.autoTex = true;
    p.stopAt = QStringLiteral("texture");
    // With cancel set, the flag raised by the texture step survives endTextureStop, which returns
    // false. The log therefore ends there, with no status line, second busy dialog or cancel.
    p.cancel = true;
    EXPECT_EQ(runRenderMenuPasses(0, p), RenderOutcome::Cancelled);
    EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(),
              "undo 2;tab 3;busy;edgemap;clock;tab 2;texture;endTextureStop");
}

TEST(RenderEdgeMap, PushesTheOutputFirstAndShowsTheMapEvenWhenStopped) {
    // Both runs want the same log, so close and show map are logged even after a stop at edgemap.
    // Undo 3 comes before the tab, the reverse of the render menu's order.
    for (bool stop : {false, true}) {
        RecordingPipeline p;
        if (stop) p.stopAt = QStringLiteral("edgemap");
        runRenderEdgeMap(p);
        EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(), "undo 3;tab 3;busy;edgemap;close;show map") << stop;
    }
}

TEST(RepeatLastRender, ChoosesTheCommandFromTheCodes) {
    struct Row {
        int last, sub;
        RepeatCommand want;
    };
    // In these rows, a last code below 50 other than 3 repeats that render menu item. Codes 3 and
    // 53 go to buttons: a sub code of 50 or more means photo buttons at sub minus 50, and a
    // smaller one means plain buttons at sub. Other codes from 50 give photo render item last
    // minus 50, and codes from 100 give accent last minus 100.
    const Row rows[] = {
        {0, 0, {RepeatTarget::RenderMenu, 0}},     {2, 3, {RepeatTarget::RenderMenu, 2}},
        {10, 0, {RepeatTarget::RenderMenu, 10}},   {4, 2, {RepeatTarget::RenderMenu, 4}},
        {3, 2, {RepeatTarget::Buttons, 2}},        {3, 51, {RepeatTarget::PhotoButtons, 1}},
        {53, 52, {RepeatTarget::PhotoButtons, 2}}, {53, 1, {RepeatTarget::Buttons, 1}},
        {50, 0, {RepeatTarget::PhotoRender, 0}},   {55, 50, {RepeatTarget::PhotoRender, 5}},
        {100, 0, {RepeatTarget::Accents, 0}},      {107, 3, {RepeatTarget::Accents, 7}},
        {111, 0, {RepeatTarget::Accents, 11}},
    };
    for (const Row& r : rows) {
        const RepeatCommand got = repeatLastRender(r.last, r.sub);
        EXPECT_EQ(got, r.want) << r.last << "/" << r.sub << " gave " << int(got.target) << " " << got.index;
    }
}

namespace {

// index is the button state, used below as 0 up, 1 active, 2 down and 3 blank.
struct ButtonCase {
    const char* name;
    int kind;
    int index;
    bool textDown, gelText;
    const char* stopAt;
    RenderOutcome outcome;
    const char* steps;  // after "tab 3;undo 3;busy;edgemap;"
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonRenderSteps : public ::testing::TestWithParam<ButtonCase> {};

}  // namespace

TEST_P(ButtonRenderSteps, RunTheKindsPassForTheState) {
    const ButtonCase& c = GetParam();
    RecordingPipeline p;
    p.kind = c.kind;
    p.textDown = c.textDown;
    p.gelText = c.gelText;
    p.stopAt = QString::fromLatin1(c.stopAt);
    EXPECT_EQ(runButtonRenderPasses(c.index, p), c.outcome);
    // Each steps text starts with its own ';'. The edge-map stop case adds none, leaving the log
    // ending at edgemap.
    EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(), std::string("tab 3;undo 3;busy;edgemap") + c.steps);
}

// Only the down state with text down transposes: keep, transpose, the pass, text, restore. A gel
// that draws its own text drops the text step. In these cases a stop during the transposition, the
// down pass or the text still logs restore, and the run ends Cancelled without finish.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonRenderSteps,
    ::testing::Values(
        ButtonCase{"SkinUp", 0, 0, true, false, "", RenderOutcome::Finished, ";skin up;finish"},
        ButtonCase{"SkinActive", 0, 1, true, false, "", RenderOutcome::Finished, ";skin active;finish"},
        ButtonCase{"DomeUp", 1, 0, true, false, "", RenderOutcome::Finished, ";dome up;finish"},
        ButtonCase{"DomeActive", 1, 1, true, false, "", RenderOutcome::Finished, ";dome active;finish"},
        ButtonCase{"GelUp", 2, 0, true, false, "", RenderOutcome::Finished, ";gel up;finish"},
        ButtonCase{"GelActive", 2, 1, true, false, "", RenderOutcome::Finished, ";gel active;finish"},
        ButtonCase{"SkinDownAlone", 0, 2, false, false, "", RenderOutcome::Finished, ";skin down;finish"},
        ButtonCase{"DomeDownAlone", 1, 2, false, false, "", RenderOutcome::Finished, ";dome down;finish"},
        ButtonCase{"GelDownAlone", 2, 2, false, true, "", RenderOutcome::Finished, ";gel down;finish"},
        ButtonCase{"SkinDownWithTextDown", 0, 2, true, false, "", RenderOutcome::Finished,
                   ";keep;transpose;skin down;text;restore;finish"},
        ButtonCase{"DomeDownWithTextDown", 1, 2, true, false, "", RenderOutcome::Finished,
                   ";keep;transpose;dome down;text;restore;finish"},
        ButtonCase{"GelDownWithTextDown", 2, 2, true, false, "", RenderOutcome::Finished,
                   ";keep;transpose;gel down;text;restore;finish"},
        ButtonCase{"GelDownDrawingItsOwnText", 2, 2, true, true, "", RenderOutcome::Finished,
                   ";keep;transpose;gel down;restore;finish"},
        ButtonCase{"StopDuringTheTranspositionRunsNoPass", 0, 2, true, false, "transpose", RenderOutcome::Cancelled,
                   ";keep;transpose;restore"},
        ButtonCase{"StopDuringTheDownPassSkipsTheText", 1, 2, true, false, "dome down", RenderOutcome::Cancelled,
                   ";keep;transpose;dome down;restore"},
        ButtonCase{"StopDuringTheTextStillRestores", 0, 2, true, false, "text", RenderOutcome::Cancelled,
                   ";keep;transpose;skin down;text;restore"},
        ButtonCase{"StopDuringTheEdgeMapEndsAtOnce", 0, 2, true, false, "edgemap", RenderOutcome::StoppedInEdgeMap,
                   ""}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// State 3 runs the kind's blank entry alone even with text down set, so neither keep nor transpose
// is logged. The expected name is read from the pass table itself.
TEST(ButtonRenderSteps, BlankButtonsAreTheKindsBlankEntry) {
    for (int kind = 0; kind <= 2; ++kind) {
        RecordingPipeline p;
        p.kind = kind;
        p.textDown = true;
        EXPECT_EQ(runButtonRenderPasses(3, p), RenderOutcome::Finished);
        EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(),
                  std::string("tab 3;undo 3;busy;edgemap;") + passEntry(buttonPass(kind, 3)).name + ";finish")
            << kind;
    }
}

// A state or kind out of range returns NotARender before any step, not even the tab or the undo.
TEST(ButtonRenderSteps, AKindOrStateOutOfRangeRunsNothing) {
    for (const auto& [kind, index] : {std::pair{0, 4}, {0, -1}, {3, 0}, {-1, 1}}) {
        RecordingPipeline p;
        p.kind = kind;
        EXPECT_EQ(runButtonRenderPasses(index, p), RenderOutcome::NotARender) << kind << "/" << index;
        EXPECT_TRUE(p.log.isEmpty()) << kind << "/" << index;
    }
}

namespace {

// Selects which of the three command functions a finishing case calls.
enum class Command { Accent, PhotoRender, PhotoButtons };

struct FinishingCase {
    const char* name;
    Command command;
    int index;
    bool textDown;
    const char* stopAt;
    RenderOutcome outcome;
    const char* expected;
};
void PrintTo(const FinishingCase& c, std::ostream* os) { *os << c.name; }

class FinishingCommands : public ::testing::TestWithParam<FinishingCase> {};

}  // namespace

TEST_P(FinishingCommands, RunTheirPassesInTheirFrame) {
    const FinishingCase& c = GetParam();
    RecordingPipeline p;
    p.textDown = c.textDown;
    p.stopAt = QString::fromLatin1(c.stopAt);
    // got holds a value before the switch, which has no default.
    RenderOutcome got = RenderOutcome::NotARender;
    switch (c.command) {
    case Command::Accent: got = runAccent(c.index, p); break;
    case Command::PhotoRender: got = runPhotoRender(c.index, p); break;
    case Command::PhotoButtons: got = runPhotoButtons(c.index, p); break;
    }
    EXPECT_EQ(got, c.outcome);
    EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(), c.expected);
}

// None of these commands builds an edge map or starts the clock. Accents push undo 3 only after
// their pass, so a cancelled accent logs no undo at all. The photo complete skin pushes undo 2
// first, shows the status and busy dialog a second time, and keeps that undo when stopped. Photo
// buttons follow the button menu's order, with keep and transpose around the down pass when text
// down is set. Accent 6 and photo item 3 run nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinishingCommands,
    ::testing::Values(
        FinishingCase{"SmoothEdgesNormal", Command::Accent, 0, false, "", RenderOutcome::Finished,
                      "tab 3;busy;smooth corners;undo 3;finish"},
        FinishingCase{"SmoothEdgesPlusText", Command::Accent, 1, false, "", RenderOutcome::Finished,
                      "tab 3;busy;smooth corners plus text;undo 3;finish"},
        FinishingCase{"LineSmoothing", Command::Accent, 2, false, "", RenderOutcome::Finished,
                      "tab 3;busy;smooth lines;undo 3;finish"},
        FinishingCase{"DisplayGlow", Command::Accent, 4, false, "", RenderOutcome::Finished,
                      "tab 3;busy;display glow;undo 3;finish"},
        FinishingCase{"ButtonGlow", Command::Accent, 5, false, "", RenderOutcome::Finished,
                      "tab 3;busy;button glow;undo 3;finish"},
        FinishingCase{"SurfaceShine", Command::Accent, 7, false, "", RenderOutcome::Finished,
                      "tab 3;busy;surface shine;undo 3;finish"},
        FinishingCase{"DisplayGrain", Command::Accent, 8, false, "", RenderOutcome::Finished,
                      "tab 3;busy;display grain;undo 3;finish"},
        // The two lamp items cross: On is the display pass's lit look, Off its dimmed one.
        FinishingCase{"LampDisplaysOn", Command::Accent, 10, false, "", RenderOutcome::Finished,
                      "tab 3;busy;lamp displays on;undo 3;finish"},
        FinishingCase{"LampDisplaysOff", Command::Accent, 11, false, "", RenderOutcome::Finished,
                      "tab 3;busy;lamp displays off;undo 3;finish"},
        FinishingCase{"ACancelledAccentPushesAndWritesNothing", Command::Accent, 7, false, "surface shine",
                      RenderOutcome::Cancelled, "tab 3;busy;surface shine"},
        FinishingCase{"AnAccentSeparatorRunsNothing", Command::Accent, 6, false, "", RenderOutcome::NotARender, ""},
        FinishingCase{"PhotoCompleteSkin", Command::PhotoRender, 0, false, "", RenderOutcome::Finished,
                      "undo 2;tab 3;busy;status Rendering, please wait...;busy;tab 3;photo form area;photo display;"
                      "photo flat areas;photo up buttons;text;undo 3;finish"},
        FinishingCase{"PhotoCompleteSkinStoppedKeepsTheTextureUndo", Command::PhotoRender, 0, false, "photo display",
                      RenderOutcome::Cancelled,
                      "undo 2;tab 3;busy;status Rendering, please wait...;busy;tab 3;photo form area;photo display"},
        FinishingCase{"PhotoFormArea", Command::PhotoRender, 2, false, "", RenderOutcome::Finished,
                      "tab 3;busy;photo form area;undo 3;finish"},
        FinishingCase{"PhotoDisplay", Command::PhotoRender, 4, false, "", RenderOutcome::Finished,
                      "tab 3;busy;photo display;undo 3;finish"},
        FinishingCase{"PhotoFlatArea", Command::PhotoRender, 5, false, "", RenderOutcome::Finished,
                      "tab 3;busy;photo flat areas;undo 3;finish"},
        FinishingCase{"ThePhotoButtonsHeadingRunsNothing", Command::PhotoRender, 3, false, "",
                      RenderOutcome::NotARender, ""},
        FinishingCase{"PhotoNormalPosition", Command::PhotoButtons, 0, true, "", RenderOutcome::Finished,
                      "tab 3;undo 3;busy;photo up buttons;finish"},
        FinishingCase{"PhotoBlankFlats", Command::PhotoButtons, 2, true, "", RenderOutcome::Finished,
                      "tab 3;undo 3;busy;photo blank buttons;finish"},
        FinishingCase{"PhotoMouseDownAlone", Command::PhotoButtons, 1, false, "", RenderOutcome::Finished,
                      "tab 3;undo 3;busy;photo down buttons;finish"},
        FinishingCase{"PhotoMouseDownWithTextDown", Command::PhotoButtons, 1, true, "", RenderOutcome::Finished,
                      "tab 3;undo 3;busy;keep;transpose;photo down buttons;text;restore;finish"},
        FinishingCase{"PhotoMouseDownStoppedInTheTranspositionRendersNothing", Command::PhotoButtons, 1, true,
                      "transpose", RenderOutcome::Cancelled, "tab 3;undo 3;busy;keep;transpose;restore"},
        FinishingCase{"PhotoMouseDownStoppedInThePassSkipsTheText", Command::PhotoButtons, 1, true,
                      "photo down buttons", RenderOutcome::Cancelled,
                      "tab 3;undo 3;busy;keep;transpose;photo down buttons;restore"}),
    [](const ::testing::TestParamInfo<FinishingCase>& info) { return std::string(info.param.name); });

/*
 * Tests the preview thumbnail template and the order of steps in runEffectPreview. The first two
 * tests compare effectThumbnailTemplate() with a character grid, pixel by pixel, then check that
 * sample pixels map to the expected regions under kThumbnailKeyColors. The other tests drive
 * runEffectPreview through RecordingPreview, a fake EffectPreviewSteps that logs each step and
 * sets its kill flag once the step named by stopAt has been logged. Each case checks the returned
 * outcome and the log joined with semicolons. Each case also requires that the run ends by putting
 * back the key colours loaded from the effects file.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "designer/render/effect_preview.h"
#include "support/pixel_kit.h"

using namespace render;

// Each character of the grid below is one pixel of the expected template, turned into a colour
// through the legend. Moving any frame, outline or letter pixel in the drawing code fails this
// test.
TEST(EffectThumbnailTemplate, EveryPixelAsDrawn) {
    // k frame and outlines, y form area, g display, r button, c the letters in glow text.
    const testkit::Legend legend{{'k', qRgb(0, 0, 0)},     {'y', qRgb(255, 255, 0)}, {'g', qRgb(0, 255, 0)},
                                 {'r', qRgb(255, 0, 0)}, {'c', qRgb(0, 255, 255)}};
    // The glow-text letters sit inside the red button block, drawn in 'c' so that they get their
    // own region colour.
    const QImage expected = testkit::imageFromGrid(
        {
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyykkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkyyyyyyyyyyk",
        "kyyyyyyyyykggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyykggggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyk",
        "kyyyyyyyyykggggggggggggggggggggggggggggggggggggggggggkyyyyyyyyyk",
        "kyyyyyyyyyykkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyykkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkyyyyyyyyyyk",
        "kyyyyyyyykrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkyyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrrcccrrrrcrrrrrcrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrcrrrcrrrcrrrrcrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrcrrrrrcrrcrrrcrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrcrrrrrcrrcrrcrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrcrrrrrcrrcrcrrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrcrrrrrcrrccrcrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrcrrrrrcrrcrrrcrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrcrrrcrrrcrrrrcrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrrcccrrrrcrrrrrcrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyykrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkyyyyyyyyk",
        "kyyyyyyyykrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkyyyyyyyyyk",
        "kyyyyyyyyykkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
        },
        legend);
    // imagesMatch compares the whole image, so a change of size fails as well as a change of any
    // single pixel.
    EXPECT_TRUE(testkit::imagesMatch(expected, effectThumbnailTemplate()));
}

TEST(EffectThumbnailTemplate, DrawnInTheThumbnailKeyColours) {
    const QImage t = effectThumbnailTemplate();
    // Packs a pixel as red + 256 x green + 65536 x blue, the integer form regionOf matches
    // against. For example, yellow (255, 255, 0) gives 255 + 65280 = 65535.
    const auto number = [&t](int x, int y) {
        const QRgb c = t.pixel(x, y);
        return int32_t(qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c));
    };
    // Each probe point lies inside one block of the grid above. (5,5) is yellow form area, (20,20)
    // is green display, (15,45) is red button, (33,45) is a cyan letter stroke and (0,0) is the
    // black frame.
    EXPECT_EQ(regionOf(number(5, 5), kThumbnailKeyColors), Region::FormArea);
    EXPECT_EQ(regionOf(number(20, 20), kThumbnailKeyColors), Region::Display);
    EXPECT_EQ(regionOf(number(15, 45), kThumbnailKeyColors), Region::Buttons);
    EXPECT_EQ(regionOf(number(33, 45), kThumbnailKeyColors), Region::GlowText);
    EXPECT_EQ(regionOf(number(0, 0), kThumbnailKeyColors), Region::Line);
}

namespace {

// These values differ from the fake's starting keys {9,...}, so keysText can tell the file's set
// apart from the thumbnail's set and from any other set.
const KeyColors kFileKeys{1, 2, 3, 4, 5, 6};

// Turns a key set into the word written in the log. Any set other than the thumbnail's or the
// file's becomes "other".
QString keysText(const KeyColors& k) {
    return k == kThumbnailKeyColors ? QStringLiteral("thumbnail")
           : k == kFileKeys         ? QStringLiteral("file")
                                    : QStringLiteral("other");
}

// Records every step; KillIt is set after the step named by stopAt, and passes clear it when
// they start, as the real ones do.
class RecordingPreview : public EffectPreviewSteps {
public:
    // Chosen by buttonKind. The cases show 0 leading to the skin pass, 1 to the dome pass and 2 to
    // the gel pass, and the gel pass runs with no text pass after it.
    int kind = 0;
    // Returned by autoWeather. When true, the weather step follows the Cancel caption.
    bool weather = false;
    // Returned by saveThumbnail. False turns the outcome into NotSaved while the logged steps stay
    // the same.
    bool saves = true;
    // Name of the logged step after which kill becomes true.
    QString stopAt;
    bool cancel = false;  // the stop is a Cancel, which a stopped texture's end leaves set
    // The value killIt reports. record sets it, and endTextureStop overwrites it.
    bool kill = false;
    // Starts as a set matching neither known set, so a run that never restores keys is logged as
    // "other".
    KeyColors keys{9, 9, 9, 9, 9, 9};
    QStringList log;

    // Stands in for reading the effects file: it installs kFileKeys. The code under test must save
    // these keys and restore them at the end.
    void loadEffectsFile() override {
        record("load");
        keys = kFileKeys;
    }
    KeyColors keyColors() const override { return keys; }
    // Logs which set was installed, so the log shows the switch to the thumbnail keys and the
    // final switch back.
    void setKeyColors(const KeyColors& k) override {
        keys = k;
        record("keys " + keysText(k));
    }
    void loadPixelArrays() override { record("load pixels"); }
    void showWorkPicture(int index, bool shown) override {
        record(QStringLiteral("%1 %2").arg(shown ? "show" : "hide").arg(index));
    }
    bool saveThumbnail() override {
        record("save");
        return saves;
    }
    bool autoTexture() const override { return false; }
    bool autoWeather() const override { return weather; }
    int buttonKind() const override { return kind; }
    bool killIt() const override { return kill; }
    // With cancel false this clears kill and returns true, and the preview goes on: in
    // StopInTheTextureGoesOn it shows status and busy again. With cancel true kill stays set,
    // false is returned, and the preview ends.
    bool endTextureStop() override {
        record("endTextureStop");
        kill = cancel;
        return !kill;
    }
    void pushUndo(int layer) override { record(QStringLiteral("undo %1").arg(layer)); }
    void selectLayerTab(int layer) override { record(QStringLiteral("tab %1").arg(layer)); }
    void showBusyDialog() override { record("busy"); }
    void setBusyButtonCaption(const QString& text) override { record("button " + text); }
    // The text is dropped so that the expected logs do not depend on the status wording.
    void setStatusText(const QString& text) override { record("status"); (void)text; }
    // These steps are not logged, so the expected logs leave them out.
    void hideZoomImage() override {}
    void showPreview() override {}
    void pumpEvents() override {}
    void startClock() override {}
    void finishRender() override { record("finish"); }
    void cancelRender() override { record("cancel"); }
    void closeBusyDialog() override { record("close"); }
    void showEdgeMap() override {}
    void buildEdgeMap() override { pass("edgemap"); }
    // The logged name comes from passEntry. If a pass runs under any keys other than the
    // thumbnail's, " (wrong keys)" is added and the expected log no longer matches.
    void runPass(Pass p) override {
        // The passes read the key colours: they must be the template's.
        pass(QString::fromLatin1(passEntry(p).name) + (keys == kThumbnailKeyColors ? "" : " (wrong keys)"));
    }
    void generateTexture() override { pass("texture"); }
    void weatherTexture() override { pass("weather"); }

private:
    // The step is logged before kill is set, so the stopping step still appears in the log and the
    // stop takes effect only after it.
    void record(const QString& step) {
        log << step;
        if (step == stopAt) kill = true;
    }
    // A pass leaves KillIt as it finds it, as the real ones do.
    void pass(const QString& step) { record(step); }
};

// One parameterised run. The stub return values come from kind, weather and saves, the stopping
// step from stopAt, and expected is the whole log joined with semicolons.
struct PreviewCase {
    const char* name;
    int kind;
    bool weather;
    bool saves;
    const char* stopAt;
    EffectPreviewOutcome outcome;
    const char* expected;
};
// Lets gtest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class EffectPreview : public ::testing::TestWithParam<PreviewCase> {};

}  // namespace

// Every case sets the fake's inputs, runs the preview once and checks three things: the outcome,
// the exact sequence of steps, and that the file's keys come back last.
TEST_P(EffectPreview, StepsInOrderAndKeysPutBack) {
    const PreviewCase& c = GetParam();
    RecordingPreview p;
    p.kind = c.kind;
    p.weather = c.weather;
    p.saves = c.saves;
    p.stopAt = QString::fromLatin1(c.stopAt);
    EXPECT_EQ(runEffectPreview(p), c.outcome);
    EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(), c.expected);
    // Whatever happened, the keys are those the effect set.
    EXPECT_EQ(keysText(p.keys), QStringLiteral("file"));
    // Checks that the restore is the very last step, even on the cancelled paths.
    EXPECT_EQ(p.log.last(), QStringLiteral("keys file"));
}

// The name generator uses each case's name as the test name, so every name must be unique and
// usable as a gtest identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectPreview,
    ::testing::Values(
        PreviewCase{"SkinButtons", 0, false, true, "", EffectPreviewOutcome::Saved,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;skin up;text;finish;save;keys file"},
        PreviewCase{"DomeButtons", 1, false, true, "", EffectPreviewOutcome::Saved,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;dome up;text;finish;save;keys file"},
        PreviewCase{"GelButtonsAloneInTheUpState", 2, false, true, "", EffectPreviewOutcome::Saved,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;gel up;finish;save;keys file"},
        PreviewCase{"AutoWeatherWeathersTheTexture", 0, true, true, "", EffectPreviewOutcome::Saved,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;weather;"
                    "hide 2;show 3;form area;display;skin up;text;finish;save;keys file"},
        PreviewCase{"StopInTheTextureGoesOn", 0, false, true, "texture", EffectPreviewOutcome::Saved,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;endTextureStop;status;busy;"
                    "button &Cancel;hide 2;show 3;form area;display;skin up;text;finish;save;keys file"},
        PreviewCase{"CancelInTheWeathering", 0, true, true, "weather", EffectPreviewOutcome::Cancelled,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;weather;"
                    "keys file"},
        PreviewCase{"CancelInTheFormArea", 0, false, true, "form area", EffectPreviewOutcome::Cancelled,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;keys file"},
        PreviewCase{"CancelInTheDisplay", 1, false, true, "display", EffectPreviewOutcome::Cancelled,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;keys file"},
        // The text pass would clear the stop of the button pass: it must not run.
        PreviewCase{"CancelInTheButtonsRunsNoText", 0, false, true, "skin up", EffectPreviewOutcome::Cancelled,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;skin up;keys file"},
        PreviewCase{"CancelInTheTextSavesNothing", 1, false, true, "text", EffectPreviewOutcome::Cancelled,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;dome up;text;keys file"},
        PreviewCase{"CancelInTheGelButtons", 2, false, true, "gel up", EffectPreviewOutcome::Cancelled,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;gel up;keys file"},
        PreviewCase{"StopInTheEdgeMapRendersNothing", 0, false, true, "edgemap", EffectPreviewOutcome::Cancelled,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;keys file"},
        PreviewCase{"AFailedSaveIsTold", 0, false, false, "", EffectPreviewOutcome::NotSaved,
                    "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;button &Cancel;"
                    "hide 2;show 3;form area;display;skin up;text;finish;save;keys file"}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

// A Cancel given while the texture generates (pressed before the button said Stop) ends the
// preview there: no pass runs, nothing is saved.
TEST(EffectPreviewCancel, ACancelDuringTheTextureEndsThePreview) {
    // Unlike StopInTheTextureGoesOn, the stop raised during the texture step is a Cancel.
    // endTextureStop therefore leaves kill set, and the log ends right after it with only the key
    // restore.
    RecordingPreview p;
    p.stopAt = QStringLiteral("texture");
    p.cancel = true;
    // Cancelled, not NotSaved: saveThumbnail is never reached.
    EXPECT_EQ(runEffectPreview(p), EffectPreviewOutcome::Cancelled);
    EXPECT_EQ(p.log.join(QLatin1Char(';')).toStdString(),
              "status;busy;load;keys thumbnail;load pixels;edgemap;show 2;texture;endTextureStop;keys file");
}

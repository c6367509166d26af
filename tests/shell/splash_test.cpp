/*
 * Tests the splash and About window's starburst. First come the pure ray helpers: start colour,
 * length, fading colour, tracing a ray from a random angle and length, and painting it where the
 * snapshot artwork shows background. Then frmSplash itself is checked under a fixed fake screen
 * and event pump. Tests drive its timers by hand: Timer1 closes the startup splash, Timer2 either
 * stops or hands over to starburstTimer in the About box, and Timer3 closes the box after its
 * close button. replay rebuilds the expected picture by seeding a fresh RandomSource the same way
 * as the shared one and repeating the window's draw, trace and paint steps.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "designer/shell/frm_splash.h"
#include "designer/shell/splash_art.h"
#include "platform/random_source.h"
#include "platform/testing/fakes.h"
#include "support/waiting.h"

using namespace tintforge;

namespace {

// ---- Ray geometry and colours ----

struct StartColourCase {
    // The angle is in degrees.
    double angle;
    bool colourMode;
    RayColour expected;
};

// Without colour mode every angle gives the pale colour. With it, the quarter picks the colour,
// and 90, 180, 270 and 359.9 all give {255, 64, 64}.
TEST(RayStartColour, PaleOrOneOfFourByQuarterWithTheBoundariesRed) {
    const StartColourCase cases[] = {
        {45, false, {222, 255, 255}},  {300, false, {222, 255, 255}}, {0, true, {64, 255, 64}},
        {89.9, true, {64, 255, 64}},   {90, true, {255, 64, 64}},     {135, true, {64, 64, 255}},
        {180, true, {255, 64, 64}},    {200, true, {255, 255, 64}},   {270, true, {255, 64, 64}},
        {359.9, true, {255, 64, 64}},
    };
    for (const StartColourCase& c : cases)
        EXPECT_EQ(rayStartColour(c.angle, c.colourMode), c.expected) << c.angle << " mode " << c.colourMode;
}

TEST(RayLength, SixtyFourToNinetySixWithHalvesToEven) {
    // The expected values are 64 + 32 × draw rounded half to even. So 0.5 gives 80, 1/64 gives
    // 64.5 and then 64, 3/64 gives 65.5 and then 66, and 0.999 gives 95.97 and then 96.
    const std::pair<double, int> cases[] = {{0.0, 64}, {0.5, 80}, {0.999, 96}, {1.0 / 64, 64}, {3.0 / 64, 66}};
    for (const auto& [draw, length] : cases) EXPECT_EQ(rayLength(draw), length) << draw;
}

TEST(RayColourAt, FadesTowardsTheTipColourWithHalvesToEven) {
    struct Case {
        RayColour start;
        int t, length;
        RayColour expected;
    };
    // The values fit start + (tip − start) × t / length, with the tip at {0, 153, 255}. For
    // example, red is 222 − 222 × 18/64 = 159.56, which gives 160, and green is 255 − 102 × 18/64
    // = 226.31, which gives 226.
    const Case cases[] = {
        {{222, 255, 255}, 18, 64, {160, 226, 255}},
        {{222, 255, 255}, 64, 64, {0, 153, 255}},
        {{64, 255, 64}, 32, 64, {32, 204, 160}},    // blue 159.5
        {{255, 64, 64}, 32, 64, {128, 108, 160}},   // red 127.5, green 108.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(rayColourAt(c.start, c.t, c.length), c.expected) << c.t << "/" << c.length;
}

TEST(TraceRay, RaysPointingRightOrDownRunTheirFullLength) {
    // The angle is a fraction of a turn: 0 is up, 0.25 right, 0.5 down and 0.75 left. From the
    // 1-based origin (60, 60), pixels run from step 18 to the length, so there are 47 pixels from
    // column 78 to column 124.
    const Ray right = traceRay(0.25, 0.0, false);  // 90 degrees, 64 long
    EXPECT_TRUE(right.complete);
    ASSERT_EQ(right.pixels.size(), 64u - 18u + 1u);
    EXPECT_EQ(right.pixels.front(), (RayPixel{78, 60, {160, 226, 255}}));
    EXPECT_EQ(right.pixels.back(), (RayPixel{124, 60, {0, 153, 255}}));

    // A 96-long ray running down covers rows 78 to 156.
    const Ray down = traceRay(0.5, 0.999, false);  // 180 degrees, 96 long
    EXPECT_TRUE(down.complete);
    ASSERT_EQ(down.pixels.size(), 96u - 18u + 1u);
    EXPECT_EQ(down.pixels.front().x, 60);
    EXPECT_EQ(down.pixels.front().y, 78);
    EXPECT_EQ(down.pixels.back(), (RayPixel{60, 156, {0, 153, 255}}));
}

TEST(TraceRay, RaysLeavingTheSquareEndThereUnfinished) {
    // Going up, row 1 is reached at step 59, which gives 42 pixels, and the ray is marked
    // incomplete.
    const Ray up = traceRay(0.0, 0.0, false);
    EXPECT_FALSE(up.complete);
    ASSERT_EQ(up.pixels.size(), 59u - 18u + 1u);  // row 1 is the last inside
    EXPECT_EQ(up.pixels.back().x, 60);
    EXPECT_EQ(up.pixels.back().y, 1);

    const Ray left = traceRay(0.75, 0.5, false);
    EXPECT_FALSE(left.complete);
    EXPECT_EQ(left.pixels.back().x, 1);
    EXPECT_EQ(left.pixels.back().y, 60);
}

TEST(TraceRay, ColourModeTakesTheColourOfTheAngle) {
    // 0.25 of a turn is exactly 90 degrees: a boundary, so red.
    const Ray ray = traceRay(0.25, 0.0, true);
    // 0.1 of a turn is 36 degrees, inside the first quarter, so the colour is {64, 255, 64}.
    EXPECT_EQ(ray.pixels.front().colour, rayColourAt({255, 64, 64}, 18, 64));
    EXPECT_EQ(traceRay(0.1, 0.0, true).pixels.front().colour, rayColourAt({64, 255, 64}, 18, 64));
}

TEST(PaintRay, PaintsOnlyWhereTheSnapshotShowsTheBackground) {
    const QRgb background = qRgb(10, 20, 30);
    QImage snapshot(160, 160, QImage::Format_RGB32);
    snapshot.fill(background);
    // Drawn parts of the picture at columns 90 to 99 (0-based 89 to 98) of row 60.
    for (int x = 89; x < 99; ++x) snapshot.setPixel(x, 59, qRgb(200, 0, 0));
    // The target starts as the artwork. Only its changed pixel shows that the snapshot, not the
    // target, decides where to paint.
    QImage target = snapshot.copy();
    // Already painted since the snapshot: still painted over, since the snapshot decides.
    target.setPixel(79, 59, qRgb(1, 2, 3));

    const Ray ray = traceRay(0.25, 0.0, false);
    // Each ray pixel is painted only where the snapshot holds the background colour. Pixels of the
    // drawn artwork are left as they are.
    paintRay(ray, snapshot, background, target);
    for (const RayPixel& p : ray.pixels) {
        // RayPixel coordinates are 1-based, so image indexes are one less.
        const QRgb expected = (p.x >= 90 && p.x <= 99) ? qRgb(200, 0, 0)
                                                       : qRgb(p.colour.red, p.colour.green, p.colour.blue);
        EXPECT_EQ(target.pixel(p.x - 1, p.y - 1), expected) << p.x;
    }
    EXPECT_EQ(target.pixel(59, 59), background);  // the origin itself is never painted
    EXPECT_EQ(target.pixel(124, 59), background);  // past the tip
}

TEST(PaintRay, PixelsOutsideASmallPictureAreSkipped) {
    QImage small(100, 100, QImage::Format_RGB32);
    small.fill(Qt::black);
    QImage target = small.copy();
    const Ray ray = traceRay(0.25, 0.0, false);  // columns 78 to 124 of row 60
    // Ray pixels past column 100 fall outside this 100-pixel-wide picture and are skipped, while
    // the earlier ones are still painted.
    paintRay(ray, small, qRgb(0, 0, 0), target);
    const RayColour first = ray.pixels.front().colour;
    // The first ray pixel is at column 78, so the pixel for column 100 is at index 100 − 78.
    const RayColour inside = ray.pixels[100 - 78].colour;  // column 100, the last inside
    EXPECT_EQ(target.pixel(77, 59), qRgb(first.red, first.green, first.blue));
    EXPECT_EQ(target.pixel(99, 59), qRgb(inside.red, inside.green, inside.blue));
}

TEST(ColourSwitch, StrictlyInsideTheSquareAroundTheCentre) {
    // 33 and 91 count as inside on both axes. 32 or 92 on either axis is outside.
    const std::tuple<int, int, bool> cases[] = {{60, 60, true},  {33, 33, true},  {91, 91, true},
                                                {32, 60, false}, {92, 60, false}, {60, 32, false},
                                                {60, 92, false}, {0, 0, false}};
    for (const auto& [x, y, inside] : cases) EXPECT_EQ(insideColourSwitch(x, y), inside) << x << "," << y;
}

TEST(SplashArtwork, FlatBackgroundAroundABadgeUnderTheStarburst) {
    const QImage art = drawSplashArtwork();
    EXPECT_EQ(art.size(), kSplashSize);
    EXPECT_EQ(art.pixel(16, 16), kSplashBackground);
    // (59, 59) is the 0-based ray origin, and the badge covers it.
    EXPECT_NE(art.pixel(59, 59), kSplashBackground);
    // Most of the starburst's square is background, so that the rays show.
    int background = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) background += art.pixel(x, y) == kSplashBackground;
    // More than half of the top-left 160×160 square must be background.
    EXPECT_GT(background, 160 * 160 / 2);
    EXPECT_EQ(drawCloseButtonPicture().size(), QSize(16, 16));
}

// ---- The window ----

class SplashWindowTest : public ::testing::Test {
protected:
    void SetUp() override { owner.resize(300, 200); }
    void TearDown() override {
        // Deletes any splash window a test left open, About boxes included, so the next test
        // starts without one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmSplash*>(w)) delete w;
    }

    frmSplash* openAbout() {
        showAboutBox(&owner);
        // showAboutBox makes the box a child of owner, and it is found by its object name.
        return owner.findChild<frmSplash*>(QStringLiteral("frmSplash"));
    }

    // The picture the window should show after `rounds` ticks drawn from a source seeded with `seed`.
    static QImage replay(uint64_t seed, int rounds, bool colourMode) {
        // The snapshot is never painted, so every ray is checked against the plain artwork, as in
        // the window.
        const QImage snapshot = drawSplashArtwork();
        QImage expected = snapshot.copy();
        platform::RandomSource random;
        random.seed(seed);
        for (int i = 0; i < rounds; ++i) {
            // One tick keeps drawing angle and length pairs until a ray is complete. Incomplete
            // rays are still painted on the way.
            for (;;) {
                // The angle is drawn before the length, and replay only matches the window if both
                // draw in that order.
                const double angle = random.next();
                const double length = random.next();
                const Ray ray = traceRay(angle, length, colourMode);
                paintRay(ray, snapshot, kSplashBackground, expected);
                if (ray.complete) break;
            }
        }
        return expected;
    }

    // The timer's tick now, and the window it closed deleted.
    static void tick(QTimer& timer) {
        testkit::fireTimer(timer);
        // Flushes deleteLater, so a window the tick closed is destroyed and any QPointer to it
        // turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::fakes::ScopedFixedScreen fixedScreen;
    platform::fakes::ScopedEventPump eventPump;
    QWidget owner;
};

TEST_F(SplashWindowTest, LoadCentresAndFillsTheVersionLabels) {
    for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
        fixedScreen.screen.size = screen;
        frmSplash splash;
        EXPECT_EQ(splash.objectName(), "frmSplash");
        EXPECT_EQ(splash.size(), QSize(400, 247));
        // The window is centred on the fake screen by integer division.
        EXPECT_EQ(splash.pos(), QPoint((screen.width() - 400) / 2, (screen.height() - 247) / 2));
        EXPECT_EQ(splash.Label1[0]->text(), "VERSION: 4.0");
        EXPECT_EQ(splash.Label1[1]->text(), "REVISION: 0");
        EXPECT_FALSE(splash.lblCopyright->text().isEmpty());
        EXPECT_FALSE(splash.lblFullCopyright->text().isEmpty());
        EXPECT_FALSE(splash.lblCopyright->isHidden());
        EXPECT_TRUE(splash.lblFullCopyright->isHidden());
        EXPECT_TRUE(splash.Picture2->isHidden());
        EXPECT_FALSE(splash.isAboutBox());
        EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(splash.colourMode());
        // Timer2 ticks every 10 ms from the start, while Timer1 waits until it is armed.
        EXPECT_TRUE(splash.Timer2.isActive());
        EXPECT_EQ(splash.Timer2.interval(), 10);
        EXPECT_FALSE(splash.Timer1.isActive());
    }
}

TEST_F(SplashWindowTest, TheSplashNeverAnimates) {
    frmSplash splash;
    splash.show();
    // On a plain splash the Timer2 tick stops Timer2 without starting the starburst, so the
    // picture stays as the artwork.
    splash.Timer2_Timer();
    EXPECT_FALSE(splash.Timer2.isActive());
    EXPECT_FALSE(splash.starburstTimer.isActive());
    EXPECT_EQ(splash.picture(), drawSplashArtwork());
}

TEST_F(SplashWindowTest, TheStartupTimerClosesTheSplash) {
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    const testkit::HeldTimer held(splash->Timer1);
    // Arming starts Timer1, and its first tick closes and deletes the splash.
    splash->armStartupTimer(nullptr, 1);
    EXPECT_TRUE(splash->Timer1.isActive());
    tick(splash->Timer1);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashWindowTest, AboutBoxShowsTheLongNoticeAndTheCloseButtonModally) {
    frmSplash* about = openAbout();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isAboutBox());
    EXPECT_TRUE(about->lblFullCopyright->isVisible());
    EXPECT_FALSE(about->lblCopyright->isVisible());
    EXPECT_TRUE(about->Picture2->isVisible());
    EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    // This is a 400×247 window centred on 1280×1024: 880 / 2 = 440 and 777 / 2 = 388 after
    // truncation.
    EXPECT_EQ(about->pos(), QPoint(440, 388));
    EXPECT_EQ(about->Label1[0]->text(), "VERSION: 4.0");
}

TEST_F(SplashWindowTest, TheStarburstPaintsOneFullRayPerTick) {
    frmSplash* about = openAbout();
    ASSERT_TRUE(about);
    // In the About box the Timer2 tick hands over to starburstTimer.
    about->Timer2_Timer();
    EXPECT_FALSE(about->Timer2.isActive());
    EXPECT_TRUE(about->starburstTimer.isActive());
    EXPECT_FALSE(about->stopFlag());
    about->starburstTimer.stop();  // the test ticks it

    // The shared source gets the same seed that replay uses, so both draw the same numbers.
    platform::randomSource().seed(20261214);
    for (int i = 0; i < 40; ++i) about->starburstTick();
    const QImage expected = replay(20261214, 40, false);
    EXPECT_NE(expected, drawSplashArtwork());
    EXPECT_EQ(about->picture(), expected);
}

TEST_F(SplashWindowTest, AClickAtTheCentreSwitchesToFourColours) {
    frmSplash* about = openAbout();
    ASSERT_TRUE(about);
    about->Timer2_Timer();
    about->starburstTimer.stop();

    auto release = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(at), about->mapToGlobal(QPointF(at)),
                          Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(about, &event);
    };
    release({60, 60});
    EXPECT_TRUE(about->colourMode());
    // (32, 60) lies outside the switch square, so colour mode stays on.
    release({32, 60});
    EXPECT_TRUE(about->colourMode());

    platform::randomSource().seed(99);
    for (int i = 0; i < 60; ++i) about->starburstTick();
    EXPECT_EQ(about->picture(), replay(99, 60, true));

    // A second release at the centre switches colour mode back off.
    release({60, 60});
    EXPECT_FALSE(about->colourMode());
}

TEST_F(SplashWindowTest, TheCloseButtonStopsTheAnimationAndClosesTheBoxSoonAfter) {
    QPointer<frmSplash> about = openAbout();
    ASSERT_TRUE(about);
    about->Timer2_Timer();
    about->starburstTimer.stop();
    about->starburstTick();
    const int pumpsBefore = eventPump.pump.count;
    const testkit::HeldTimer held(about->Timer3);

    // The click sets the stop flag, lets events run and starts Timer3 at 10 ms.
    about->Picture2->click();
    EXPECT_TRUE(about->stopFlag());
    EXPECT_GT(eventPump.pump.count, pumpsBefore);
    EXPECT_TRUE(about->Timer3.isActive());
    EXPECT_EQ(about->Timer3.interval(), 10);

    // No further ray after the stop.
    const QImage before = about->picture();
    // Restarting the timer shows that a tick after the stop stops the timer again and paints
    // nothing.
    about->starburstTimer.start(1);
    about->starburstTick();
    EXPECT_FALSE(about->starburstTimer.isActive());
    EXPECT_EQ(about->picture(), before);

    // The Timer3 tick closes and deletes the box, so no splash is left under owner.
    tick(about->Timer3);
    EXPECT_TRUE(about.isNull());
    EXPECT_FALSE(owner.findChild<frmSplash*>());
}

}  // namespace

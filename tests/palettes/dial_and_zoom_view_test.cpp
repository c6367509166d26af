/*
 * Drives the light dial and the zoom view through their widgets, not only their geometry
 * functions. The dial tests build an EffectPanel on a PaletteBar and check that the angle box and
 * knob drags keep each other and the dial's look in step. The zoom tests wire a ZoomView to a
 * QTimer the fixture owns and to a fetch callback that logs each pane asked for and returns one
 * gradient image. They then fire the timer by hand with Timer1_Timer, so each redraw happens at a
 * known point.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/light_dial.h"
#include "designer/shell/palettes/zoom_view.h"
#include "palette_fakes.h"
#include "platform/testing/fakes.h"

using namespace tintforge;

namespace {

// Members are built in declaration order, so the fake screen and event pump exist before any
// widget, and the bar and scripted UI exist before the panel built on them.
class DialTest : public ::testing::Test {
protected:
    platform::fakes::ScopedFixedScreen screen;
    platform::fakes::ScopedEventPump pump;
    palettetest::FakeBarHost host;
    QWidget window;
    PaletteBar bar{host, &window};
    platform::fakes::ScopedScriptedUi scripted;
    EffectPanel panel{bar};
};

TEST_F(DialTest, TheAngleBoxMovesTheDial) {
    LightDial& dial = *panel.dial;
    EXPECT_EQ(dial.knobRect().topLeft(), QPoint(24, 44));  // the designed 315
    panel.Text3->setText("90");
    EXPECT_EQ(dial.knobRect().topLeft(), QPoint(92, 72));
    panel.Text3->setText("405");  // reduced below 360: 45
    EXPECT_EQ(dial.look().knobTopLeft, lightDialLook(45).knobTopLeft);
    panel.Text3->setText("north");  // not a number: 315 again
    EXPECT_EQ(panel.Text3->text(), "315");
    EXPECT_EQ(dial.knobRect().topLeft(), QPoint(24, 44));
}

TEST_F(DialTest, DraggingTheKnobWritesTheAngleBox) {
    LightDial& dial = *panel.dial;
    const QPoint origin = dial.pos();  // the dial's place on the palette
    // This is the knob centre in the dial's own coordinates; the moves below give palette pixels
    // and subtract origin in the same way.
    const QPoint knob = dial.knobRect().center() - origin;
    // A move without a press on the knob changes nothing.
    palettetest::mouse(&dial, QEvent::MouseMove, Qt::LeftButton, QPoint(60, 80) + QPoint(30, 0) - origin);
    EXPECT_EQ(panel.Text3->text(), "315");
    // A press beside the knob does not take it.
    palettetest::mouse(&dial, QEvent::MouseButtonPress, Qt::LeftButton, knob + QPoint(20, 20));
    EXPECT_FALSE(dial.dragging());
    palettetest::mouse(&dial, QEvent::MouseButtonRelease, Qt::LeftButton, knob + QPoint(20, 20));

    palettetest::mouse(&dial, QEvent::MouseButtonPress, Qt::LeftButton, knob);
    EXPECT_TRUE(dial.dragging());
    struct Step {
        QPoint at;  // in pixels of the palette
        const char* angle;
    };
    // The steps lie about the pivot (60, 80) in palette pixels: 30 to the right reads 90, 30 below
    // reads 180, 20 left and 20 up reads 315, 60 above reads 0, and 40 to the left reads 270.
    for (const Step& s : {Step{{90, 80}, "90"}, Step{{60, 110}, "180"}, Step{{40, 60}, "315"}, Step{{60, 20}, "0"},
                          Step{{20, 80}, "270"}}) {
        palettetest::mouse(&dial, QEvent::MouseMove, Qt::LeftButton, s.at - origin);
        EXPECT_EQ(panel.Text3->text(), s.angle);
        EXPECT_EQ(dial.look().knobTopLeft, lightDialLook(panel.Text3->text().toFloat()).knobTopLeft);
    }
    palettetest::mouse(&dial, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(20, 80) - origin);
    EXPECT_FALSE(dial.dragging());
    // After the release a move no longer drags, so the box keeps the last dragged value, 270.
    palettetest::mouse(&dial, QEvent::MouseMove, Qt::LeftButton, QPoint(90, 80) - origin);
    EXPECT_EQ(panel.Text3->text(), "270");
}

class ZoomViewTest : public ::testing::Test {
protected:
    ZoomViewTest() {
        // Pixel (x, y) holds red x and green y, so any shown pixel tells which source pixel it
        // came from.
        source = QImage(200, 120, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(x, y, 50));
        controls = buildZoomPalette(bar);
        // The callback logs each pane it is asked for, so the tests can count fetches.
        view = new ZoomView(bar, controls, &timer, [this](int pane) -> std::optional<QImage> {
            fetches.push_back(pane);
            return source;
        });
    }
    platform::fakes::ScopedFixedScreen screen;
    platform::fakes::ScopedEventPump pump;
    palettetest::FakeBarHost host;
    QWidget window;
    PaletteBar bar{host, &window};
    QTimer timer;
    QImage source;
    std::vector<int> fetches;
    ZoomPaletteControls controls;
    ZoomView* view = nullptr;
};

TEST_F(ZoomViewTest, AMouseMoveArmsOneRedrawOfTheSquareAroundIt) {
    view->follow(3, 100, 60);
    EXPECT_TRUE(timer.isActive());
    view->Timer1_Timer();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(fetches, std::vector<int>{3});
    // 23 is 91 / 4 = 22.75 rounded. The origin is 100 - 45.5 / 4 = 88.625 across and 60 - 11.375 =
    // 48.625 down.
    EXPECT_EQ(view->sourceSide(), 23);
    EXPECT_EQ(view->sourceOrigin(), QPointF(88.625, 48.625));
    // The point of interest lands in the middle of the view.
    EXPECT_EQ(view->shown().size(), QSize(91, 91));
    // View pixel 45 has its centre at 45.5, which maps back to 88.625 + 45.5 / 4 = 100 in the
    // source.
    EXPECT_EQ(view->shown().pixel(45, 45), source.pixel(100, 60));
    // Further moves paint from the source already fetched.
    view->follow(3, 20, 30);
    view->Timer1_Timer();
    EXPECT_EQ(fetches.size(), 1u);
    EXPECT_EQ(view->shown().pixel(45, 45), source.pixel(20, 30));
    // After requestRefresh the next redraw fetches again, and this time it fetches pane 2.
    view->requestRefresh();
    view->follow(2, 20, 30);
    view->Timer1_Timer();
    EXPECT_EQ(fetches, (std::vector<int>{3, 2}));
}

TEST_F(ZoomViewTest, ACollapsedPaletteStopsTheTimerAndDrawsNothing) {
    bar.PalBtn_Click(11);  // its View item is checked: collapse
    ASSERT_EQ(bar.CoBlock[11]->height(), kCollapsedPaletteHeight);
    view->follow(3, 100, 60);
    ASSERT_TRUE(timer.isActive());
    view->Timer1_Timer();
    EXPECT_FALSE(timer.isActive());
    // The timer still stops, but with the palette collapsed the redraw skips the fetch and leaves
    // shown() null.
    EXPECT_TRUE(fetches.empty());
    EXPECT_TRUE(view->shown().isNull());
    // Paused one pixel below its expanded height, while a button is held on the canvas.
    bar.PalBtn_Click(11);
    // Any height below the expanded one is enough for the redraw to be skipped.
    bar.CoBlock[11]->resize(bar.CoBlock[11]->width(), bar.expandedHeight(11) - 1);
    view->follow(3, 100, 60);
    view->Timer1_Timer();
    EXPECT_TRUE(fetches.empty());
}

TEST_F(ZoomViewTest, TheFactorShowsItselfUntilTheNextRedraw) {
    view->follow(3, 100, 60);
    view->Timer1_Timer();
    controls.HScroll1->setValue(12);
    // Moving the scroll bar only requests a refresh and swaps imgZoom for picZoom, which shows the
    // factor; the square keeps its old size until the next redraw.
    EXPECT_TRUE(view->refreshRequested());
    EXPECT_TRUE(controls.imgZoom->isHidden());
    EXPECT_FALSE(controls.picZoom->pixmap().isNull());
    // The factor takes effect on the first redraw after it.
    view->follow(3, 100, 60);
    view->Timer1_Timer();
    EXPECT_FALSE(controls.imgZoom->isHidden());
    // 91 / 12 = 7.58 rounds to 8, and the origin moves back by half the view, 45.5, divided by the
    // new factor.
    EXPECT_EQ(view->sourceSide(), 8);
    EXPECT_EQ(view->sourceOrigin(), QPointF(100 - 45.5 / 12, 60 - 45.5 / 12));
}

}  // namespace

// Counting a button's frame files and stepping through them in the six animation styles.
#include <gtest/gtest.h>

#include <QSize>

#include "menu_player/button_animation.h"
#include "player_fixture.h"

using namespace brisvan;

namespace {

// random01 is the draw passed to nextFrame for random styles. With 4 frames, 0.99 picks frame 3
// and 0.0 picks frame 0.
struct StyleCase {
    const char* name;
    int style;
    int count;
    double random01;
    std::vector<int> shown;  // frame after each tick; -1: nothing shown that tick
};

// Runs ticks from a fresh state change (frame 0, forward).
std::vector<int> run(const StyleCase& c) {
    std::vector<int> out;
    AnimationState s;
    // Each tick feeds the previous step's state back in, so the cases trace whole sequences. A
    // Stay outcome is recorded as -1.
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        const AnimationStep step = nextFrame(c.style, s, c.count, c.random01);
        EXPECT_NE(step.outcome, AnimationOutcome::InvalidStyle);
        s = step.state;
        out.push_back(step.outcome == AnimationOutcome::Show ? s.frame : -1);
    }
    return out;
}

}  // namespace

TEST(ButtonAnimation, EachStyleStepsThroughItsFrames) {
    // Frame 0 is the button's own image and the numbered frames run from 1 to count. Scrolling
    // once stops on the last frame, scrolling continuously wraps back to 0, and cycling runs up
    // and back down.
    const StyleCase cases[] = {
        {"still: nothing to change", 0, 3, 0.0, {-1, -1, -1}},
        {"random frames", 1, 4, 0.99, {3, 3}},
        {"random frame zero", 1, 4, 0.0, {0}},
        {"scroll up once stays on the last", 2, 3, 0.0, {1, 2, 3, -1, -1}},
        {"scroll up continuously", 3, 2, 0.0, {1, 2, 0, 1, 2, 0}},
        {"cycle once ends on zero", 4, 2, 0.0, {1, 2, 1, 0, -1, -1}},
        {"cycle continuously", 5, 2, 0.0, {1, 2, 1, 0, 1, 2, 1, 0, 1}},
        {"no frames: scroll shows the own image", 3, 0, 0.0, {0, 0}},
        {"no frames: cycle once stays", 4, 0, 0.0, {-1, -1}},
    };
    for (const StyleCase& c : cases) EXPECT_EQ(run(c), c.shown) << c.name;
}

TEST(ButtonAnimation, AStillButtonPutsBackItsOwnImageOnce) {
    // A still style, given a state at frame 2, shows frame 0 once and keeps the state's second
    // field. After that it stays.
    const AnimationStep step = nextFrame(0, {2, 1}, 3, 0.0);
    EXPECT_EQ(step, (AnimationStep{AnimationOutcome::Show, {0, 1}}));
    EXPECT_EQ(nextFrame(0, step.state, 3, 0.0).outcome, AnimationOutcome::Stay);
}

TEST(ButtonAnimation, AStyleOutsideZeroToFiveIsInvalid) {
    for (int style : {-1, 6, 9}) EXPECT_EQ(nextFrame(style, {}, 2, 0.0).outcome, AnimationOutcome::InvalidStyle);
}

TEST(ButtonAnimation, FramesAreCountedUntilTheFirstGap) {
    playertest::PlayerFolder f;
    // Because btnu3 is missing, btnu4 is never reached and btnu counts only 2 frames. BTNA1 counts
    // for btna despite its case, and btnd has none.
    for (const char* name : {"btnu1.bmp", "btnu2.bmp", "btnu4.bmp", "BTNA1.BMP"}) f.picture(name, QSize(2, 2), Qt::blue);
    const auto exists = [](const QString& p) { return QFileInfo(p).isFile(); };
    platform::FolderIndexes names;
    // names is filled while frames are counted and is passed to framePath. For a frame that is not
    // on disk, framePath builds the base name with the number appended.
    const FrameCounts c = countFrames(f.file("btnu.bmp"), f.file("btna.bmp"), f.file("btnd.bmp"), exists, names);
    EXPECT_EQ(c, (FrameCounts{2, 1, 0}));
    // Frame names are matched without regard to case.
    EXPECT_EQ(framePath(f.file("btna.bmp"), 1, names), f.file("BTNA1.BMP"));
    EXPECT_EQ(framePath(f.file("btnd.bmp"), 3, names), f.file("btnd3.bmp"));
}

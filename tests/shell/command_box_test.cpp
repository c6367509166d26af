/*
 * boxWord recognises the command box's words only when the whole text matches one of them, in any
 * letter case, and swapDomeAnswer gives the box's reply text for each of its two states.
 */
#include <gtest/gtest.h>

#include "designer/shell/command_box.h"

using namespace tintforge;

namespace {

TEST(CommandBox, WholeTextInAnyCaseIsTheWord) {
    struct Case {
        const char* text;
        BoxWord word;
    };
    const Case cases[] = {
        {"sfson", BoxWord::FontSmoothingKept},   {"SFSOFF", BoxWord::FontSmoothingOff},
        {"SfsNow", BoxWord::FontSmoothingOn},    {"edgemap", BoxWord::EdgeMap},
        {"plumbvectors", BoxWord::SaveAsOriginal}, {"ZephyrQuokkaWax", BoxWord::SaveAsCopy},
        {"swapdome", BoxWord::SwapDome},
        // Spaces around, a part or more of a word, and the box's own answers match nothing.
        {" edgemap", BoxWord::None},             {"edgemap ", BoxWord::None},
        {"edgema", BoxWord::None},               {"swapdomes", BoxWord::None},
        {"Done!", BoxWord::None},                {"Default Dome Down Buttons", BoxWord::None},
        {"400 x 300", BoxWord::None},            {"", BoxWord::None},
    };
    // Each text is read as Latin-1, and a failure prints the text that went wrong.
    for (const Case& c : cases) EXPECT_EQ(boxWord(QString::fromLatin1(c.text)), c.word) << c.text;
}

TEST(CommandBox, SwapDomeAnswers) {
    EXPECT_EQ(swapDomeAnswer(true), "Default Dome Down Buttons");
    EXPECT_EQ(swapDomeAnswer(false), "Alternative Dome Down Buttons");
}

}  // namespace

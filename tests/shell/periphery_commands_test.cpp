#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "designer_fixture.h"

using namespace tintforge;

namespace {

class CommandBoxTest : public DesignerFixture {
protected:
    QLineEdit& box() { return *main().findChild<QLineEdit*>("txtCoord"); }
    frmMain& main() { return *designer.main; }
    void press(Qt::KeyboardModifiers keys) { QTest::mouseClick(&box(), Qt::LeftButton, keys, QPoint(5, 5)); }
    // Typed letter by letter, as the box sees keystrokes.
    void type(const QString& text) {
        box().selectAll();
        QTest::keyClicks(&box(), text);
    }
};

TEST_F(CommandBoxTest, OnlyShiftAloneUnlocksTheBox) {
    start();
    ASSERT_TRUE(box().isReadOnly());
    box().setText("400 x 300");
    press(Qt::NoModifier);
    EXPECT_TRUE(box().isReadOnly());
    EXPECT_EQ(box().selectedText(), "400 x 300");  // the press selects the whole text
    press(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(box().isReadOnly());
    press(Qt::ShiftModifier);
    EXPECT_FALSE(box().isReadOnly());
    press(Qt::NoModifier);
    EXPECT_FALSE(box().isReadOnly());  // unlocked for the rest of the run
}

TEST_F(CommandBoxTest, TypedWordsSwitchTheirSettings) {
    start();
    press(Qt::ShiftModifier);
    type("SFSOFF");
    EXPECT_EQ(box().text(), "Done!");
    EXPECT_FALSE(main().fontSmoothingOn());
    type("sfson");  // answers, and leaves smoothing as it is
    EXPECT_EQ(box().text(), "Done!");
    EXPECT_FALSE(main().fontSmoothingOn());
    EXPECT_EQ(main().fontSmoothCalls().mid(main().fontSmoothCalls().size() - 2), (QList<int>{2, 3}));
    type("sfsnow");
    EXPECT_TRUE(main().fontSmoothingOn());
    type("plumbvectors");
    EXPECT_TRUE(main().saveAsOriginal());
    type("zephyrquokkawax");
    EXPECT_FALSE(main().saveAsOriginal());
    // A word after a space, and a read-out written by a command, match nothing.
    type(" plumbvectors");
    EXPECT_EQ(box().text(), " plumbvectors");
    EXPECT_FALSE(main().saveAsOriginal());
    main().setCoordText("edgemaps");
    EXPECT_EQ(box().text(), "edgemaps");
}

TEST_F(CommandBoxTest, SwapDomeTwiceComesBack) {
    start();
    press(Qt::ShiftModifier);
    ASSERT_TRUE(main().state.DomeDownDefault);
    type("swapdome");
    EXPECT_EQ(box().text(), "Alternative Dome Down Buttons");
    EXPECT_FALSE(main().state.DomeDownDefault);
    type("SwapDome");
    EXPECT_EQ(box().text(), "Default Dome Down Buttons");
    EXPECT_TRUE(main().state.DomeDownDefault);
}

}  // namespace

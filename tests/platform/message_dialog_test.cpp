/*
 * Tests for MessageDialog: it is sized so each line of its text fits without wrapping, ask()
 * returns the result of the button pressed or of closing the box, and word wrap is on only for
 * text wider than the screen. Each test builds a box with no parent and checks its label, its size
 * or the value ask() returns.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/message_dialog.h"

using platform::MessageDialog;

namespace {

// Split on '\n', this gives six lines, counting the empty one between the two paragraphs.
const QString kQuestion = QStringLiteral(
    "In order for Tintforge to function fully when designing native templates,\n"
    "Screen Font Smoothing must be switched off. Tintforge can optionally set\n"
    "font smoothing off for you while you are using the software, restoring the\n"
    "setting to it's original value again when you close the application.\n\n"
    "Would you like Tintforge to automatically switch off Font Smoothing for you?");

}  // namespace

TEST(MessageDialog, IsSizedToItsTextWithoutBreakingItsLines) {
    MessageDialog box(nullptr, kQuestion, platform::MsgButtons::YesNo, platform::MsgIcon::Question, "Question");
    box.show();
    // Pending events are handled so the label and box sizes are read after show() has taken
    // effect.
    QApplication::processEvents();
    QLabel* label = box.textLabel();
    const QFontMetrics fm(label->font());
    int widest = 0;
    const QStringList lines = kQuestion.split('\n');
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    EXPECT_GE(label->width(), widest) << "every line fits on one line";
    // With six entries from split, the label may be at most six line spacings tall, plus 4 pixels
    // of slack.
    EXPECT_LE(label->height(), lines.size() * fm.lineSpacing() + 4) << "no line wraps into a second";
    EXPECT_GE(box.width(), label->width());
    box.close();
}

TEST(MessageDialog, AnswersWithTheButtonPressed) {
    struct Case {
        platform::MsgButtons buttons;
        const char* press;  // button text, empty to close the box
        platform::MsgResult answer;
    };
    const Case cases[] = {
        {platform::MsgButtons::YesNo, "Yes", platform::MsgResult::Yes},
        {platform::MsgButtons::YesNo, "No", platform::MsgResult::No},
        {platform::MsgButtons::YesNo, "", platform::MsgResult::No},
        {platform::MsgButtons::YesNoCancel, "", platform::MsgResult::Cancel},
        {platform::MsgButtons::Ok, "", platform::MsgResult::Ok},
        {platform::MsgButtons::OkCancel, "OK", platform::MsgResult::Ok},
        {platform::MsgButtons::OkCancel, "Cancel", platform::MsgResult::Cancel},
    };
    for (const Case& c : cases) {
        MessageDialog box(nullptr, "Text", c.buttons, platform::MsgIcon::None, "Title");
        // The call is queued so it runs inside the event loop ask() starts; run at once, it would
        // act before the box is open.
        QMetaObject::invokeMethod(
            &box,
            [&box, &c] {
                auto* b = box.findChild<QPushButton*>(QString::fromLatin1(c.press));
                // An empty press, or a label that finds no button, rejects the box as closing it
                // would, so YesNo answers No and YesNoCancel answers Cancel.
                if (*c.press && b) b->click();
                else box.reject();
            },
            Qt::QueuedConnection);
        EXPECT_EQ(box.ask(), c.answer) << c.press;
    }
}

TEST(MessageDialog, WrapsOnlyTextWiderThanTheScreen) {
    // Four hundred repetitions give a single line of 2000 characters.
    const QString wide = QString("word ").repeated(400);
    MessageDialog box(nullptr, wide, platform::MsgButtons::Ok, platform::MsgIcon::None, "Title");
    EXPECT_TRUE(box.textLabel()->wordWrap());
    MessageDialog narrow(nullptr, "Short text", platform::MsgButtons::Ok, platform::MsgIcon::None, "Title");
    EXPECT_FALSE(narrow.textLabel()->wordWrap());
}

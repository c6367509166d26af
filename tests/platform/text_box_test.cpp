#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>

#include "platform/text_box.h"
#include "support/display_input.h"
#include "support/scoped_clipboard.h"
#include "support/waiting.h"

using platform::TextBox;
using testkit::DisplayInput;
using testkit::ScopedClipboard;

namespace {

// A box holding `text`, filling a window shown on screen; null when the window never shows.
TextBox* shownBox(QWidget& window, const QString& text) {
    auto* box = new TextBox(text);
    (new QVBoxLayout(&window))->addWidget(box);
    window.resize(300, 120);
    window.show();
    return testkit::waitUntil([&] { return window.windowHandle()->isExposed(); }) ? box : nullptr;
}

struct Paste {
    const char* name;
    std::function<void(DisplayInput&, TextBox&)> give;
};

// Every way a paste reaches the box, the keys as the user presses them.
const Paste kPastes[] = {
    {"Ctrl+V",
     [](DisplayInput& input, TextBox&) {
         input.keyPress(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
         input.keyRelease(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](DisplayInput& input, TextBox&) {
         input.keyPress(Qt::Key_Insert, {}, Qt::ShiftModifier);
         input.keyRelease(Qt::Key_Insert, {}, Qt::ShiftModifier);
     }},
    // What the box's context menu and an Edit menu run.
    {"the Paste command", [](DisplayInput&, TextBox& box) { box.paste(); }},
};

}  // namespace

// A paste inserts the clipboard's text where the cursor stands; a clipboard that holds nothing
// (X's when no program owns it) inserts nothing and takes nothing away, the selection included.
TEST(TextBox, PasteInsertsTheClipboardsTextAndNothingWhenItHoldsNone) {
    struct Case {
        std::optional<QString> clipboard;  // none: no program owns it
        bool selectAll;
        const char* after;
    };
    const Case cases[] = {
        {std::nullopt, false, "default text"},
        {std::nullopt, true, "default text"},
        {QStringLiteral("one\ntwo"), false, "default textone\ntwo"},
        {QStringLiteral("one\ntwo"), true, "one\ntwo"},
    };
    DisplayInput input;
    for (const Paste& paste : kPastes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << paste.name << ", " << (c.clipboard ? "text" : "nothing")
                                            << (c.selectAll ? ", all selected" : ""));
            QWidget window;
            TextBox* box = shownBox(window, QStringLiteral("default text"));
            ASSERT_NE(box, nullptr);
            input.keysTo(&window);
            input.advance(1000);
            input.click(box->viewport(), {box->viewport()->width() - 10, 5});  // past the line's end
            if (c.selectAll) {
                input.keyPress(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
                input.keyRelease(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            }
            DisplayInput::deliver();
            ASSERT_TRUE(box->hasFocus());
            const ScopedClipboard clipboard(c.clipboard);
            paste.give(input, *box);
            DisplayInput::deliver();
            EXPECT_EQ(box->toPlainText(), QString::fromLatin1(c.after));
            EXPECT_EQ(box->document()->isUndoAvailable(), c.clipboard.has_value()) << "an edit to undo";
            if (!c.clipboard && c.selectAll) {
                EXPECT_EQ(box->textCursor().selectedText(), "default text");
            }
        }
    }
}

// Text dropped on the box goes where it is dropped; a drop that brings none changes nothing.
TEST(TextBox, ADropInsertsItsTextWhereItLands) {
    QWidget window;
    TextBox* box = shownBox(window, QStringLiteral("one two"));
    ASSERT_NE(box, nullptr);
    box->moveCursor(QTextCursor::End);
    QTextCursor atSpace(box->document());
    atSpace.setPosition(3);
    const QPointF at = QPointF(box->cursorRect(atSpace).center()) + QPointF(1, 0);
    for (const bool withText : {false, true}) {
        SCOPED_TRACE(withText ? "text" : "nothing");
        QMimeData data;
        if (withText) data.setText(QStringLiteral(" and"));
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(box->viewport(), &drop);
        EXPECT_EQ(box->toPlainText(), withText ? "one and two" : "one two");
    }
}

// A box the user may not edit takes no paste.
TEST(TextBox, AReadOnlyBoxTakesNoPaste) {
    TextBox box(QStringLiteral("kept"));
    box.setReadOnly(true);
    const ScopedClipboard clipboard(QStringLiteral("pasted"));
    box.paste();
    EXPECT_EQ(box.toPlainText(), "kept");
}

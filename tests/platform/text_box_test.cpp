#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringList>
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

namespace {

// Types `text` as the user does, a key a character.
void type(DisplayInput& input, const QString& text) {
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        input.keyPress(key, QString(c));
        input.keyRelease(key, QString(c));
    }
}

void undoKey(DisplayInput& input) {
    input.keyPress(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    input.keyRelease(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
}

// A drop of `text` at the box's end.
void dropAtEnd(QPlainTextEdit& box, const QString& text) {
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    const QPoint at = box.cursorRect(end).center() + QPoint(1, 0);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box.viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box.viewport(), &drop);
}

// The box's text after typing, two pastes and typing again, then after each Ctrl+Z until there
// is nothing left to undo.
QStringList textsAsUndone(DisplayInput& input, QPlainTextEdit& box, QWidget& window,
                          const std::function<void(DisplayInput&)>& paste) {
    input.keysTo(&window);
    input.advance(60'000);  // long after any click before, which would else make this one its second
    input.click(box.viewport(), {box.viewport()->width() - 10, 5});  // past the line's end
    DisplayInput::deliver();
    if (!box.hasFocus()) return {QStringLiteral("the box has no keyboard")};
    type(input, QStringLiteral("typ"));
    DisplayInput::deliver();
    paste(input);
    paste(input);
    type(input, QStringLiteral("end"));
    DisplayInput::deliver();
    QStringList texts{box.toPlainText()};
    for (int i = 0; i < 10 && box.document()->isUndoAvailable(); ++i) {
        undoKey(input);
        DisplayInput::deliver();
        texts << box.toPlainText();
    }
    return texts;
}

}  // namespace

// Each paste and each drop is an undo step of its own, apart from the typing before and after
// it, as in the toolkit's own box.
TEST(TextBox, EachPasteOrDropIsAnUndoStepOfItsOwn) {
    const ScopedClipboard clipboard(QStringLiteral("PASTE"));
    struct Way {
        const char* name;
        std::function<void(DisplayInput&, QPlainTextEdit&)> paste;
    };
    const auto keys = [](int key, const QString& text, Qt::KeyboardModifiers modifiers) {
        return [=](DisplayInput& input, QPlainTextEdit&) {
            input.keyPress(key, text, modifiers);
            input.keyRelease(key, text, modifiers);
            DisplayInput::deliver();
        };
    };
    const Way ways[] = {
        {"Ctrl+V", keys(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier)},
        {"Shift+Insert", keys(Qt::Key_Insert, {}, Qt::ShiftModifier)},
        {"the Paste command", [](DisplayInput&, QPlainTextEdit& box) { box.paste(); }},
        {"a drop", [](DisplayInput&, QPlainTextEdit& box) { dropAtEnd(box, QStringLiteral("DROP")); }},
    };
    DisplayInput input;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QWidget window;
        TextBox* box = shownBox(window, QStringLiteral("default text"));
        ASSERT_NE(box, nullptr);
        const QStringList ours =
            textsAsUndone(input, *box, window, [&](DisplayInput& keys) { way.paste(keys, *box); });
        // The toolkit's own box, where a clipboard that holds text is safe to paste.
        QWidget qtWindow;
        auto* qtBox = new QPlainTextEdit(QStringLiteral("default text"));
        (new QVBoxLayout(&qtWindow))->addWidget(qtBox);
        qtWindow.resize(300, 120);
        qtWindow.show();
        ASSERT_TRUE(testkit::waitUntil([&] { return qtWindow.windowHandle()->isExposed(); }));
        const QStringList qt =
            textsAsUndone(input, *qtBox, qtWindow, [&](DisplayInput& keys) { way.paste(keys, *qtBox); });
        EXPECT_EQ(ours, qt);
        // Typing, a paste, a paste and typing: the last undo takes the typing before the pastes.
        EXPECT_EQ(ours.mid(ours.size() - 2), (QStringList{"default texttyp", "default text"}));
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

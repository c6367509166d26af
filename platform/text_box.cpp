#include "text_box.h"

#include <QMimeData>
#include <QTextCursor>

namespace platform {

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source) return;
    // Asked once: the clipboard's owner may go between two questions.
    const QString text = source->text();
    if (text.isEmpty()) return;
    // One undo step of its own, as the toolkit's insertion makes it: the document would else
    // join the text to the typing before it.
    QTextCursor step = textCursor();
    step.beginEditBlock();
    insertPlainText(text);
    step.endEditBlock();
    ensureCursorVisible();
}

}  // namespace platform

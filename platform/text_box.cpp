#include "text_box.h"

#include <QMimeData>

namespace platform {

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source) return;
    // Asked once: the clipboard's owner may go between two questions.
    const QString text = source->text();
    if (text.isEmpty()) return;
    insertPlainText(text);
    ensureCursorVisible();
}

}  // namespace platform

#pragma once
// The multi-line box of plain text that every window uses.
#include <QPlainTextEdit>

class QMimeData;

namespace platform {

// A paste (the keys, the Paste command, a middle click on X's selection) or a drop inserts the
// plain text it brings, as an undo step of its own, and nothing when it brings none. X hands out
// data that holds not a single format when no program owns the clipboard, and Qt 6.4's own
// insertion reads the first format without looking whether there is one.
class TextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform

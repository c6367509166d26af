#pragma once
// The object line: the one-line text form of a template object, used by the template file and
// its undo snapshots, the object clipboard and the z-order moves.
//
//   [prefix] "caption" "font name" then 32 columns:
//   1-5 left (sign and 4 digits), 6-10 top, 11-14 width, 15-18 height, 19 shape, 20 border style,
//   21 fill flag, 22-23 margin, 24 alignment, 25 fill slot, 26 text slot, 27-28 font size,
//   29 bold, 30 italic, 31 underline, 32 border colour flag.
// Lines of major version 1 have no font name.
#include <QString>
#include <QStringList>
#include <optional>

#include "designer/documents/model/template_document.h"

namespace documents {

// Prefixes chosen by the writer's item type.
inline constexpr int kItemNoPrefix = -3;    // z-order moves
inline constexpr int kItemSaveKey = -2;     // the index as 4 digits: the file writer's sort key
inline constexpr int kItemClipboard = -1;   // the index as 5 digits and ":"; paste reads from the 7th character
// Any other item type: the type as decimal text, then the index as 4 digits.

// The line of `object` at index `ObjI`, without a line end. Values that do not fit their columns
// are clamped into them (positions to -9999..9999, sizes to 0..9999, margin to 0..99, font size
// to 1..99); a double quote or line break in the caption or font name is sanitised away.
QString GetClipIt(const TemplateObject& object, int ObjI, int ItemT);
QString GetClipIt(const TemplateDocument& doc, int ObjI, int ItemT);

// Reads a line (without prefix) into `object`, column by column in the order of the format.
// The first field that is missing, not a number or out of range ends the reading: what was read
// before it stays, the rest keeps the object's values. The font name is taken only when it is
// one of `fontNames` (case counts). `Offset` is added to left and top. The object is not laid
// out. Returns true when the line was read to its end.
bool SetClipit(TemplateObject& object, const QString& ClipLine, int VerMaj, int Offset,
               const QStringList& fontNames);

// A whole number as the format reads it: optional spaces around, a sign, digits and an optional
// fraction, rounded halves to even into 16 bits. Empty when the text is not such a number.
std::optional<int> readWholeNumber(QStringView text);

}  // namespace documents

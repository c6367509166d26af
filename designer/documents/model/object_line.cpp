/*
 * Writes and reads the object line. GetClipIt builds an optional index prefix from the item type,
 * then the quoted caption and font name and fixed-width number columns, forcing every value into
 * its column. SetClipit reads the same fields back in the same order and stops at the first one it
 * cannot take. readWholeNumber parses each column here and the settings lines of the template
 * file.
 */
#include "designer/documents/model/object_line.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/numeric.h"

namespace documents {
namespace {

// The width counts only the digits and the minus goes in front, so digits(-7, 4) gives "-0007".
// Negating through long long keeps the lowest int from overflowing.
QString digits(int value, int width) {
    QString s = QString::number(value < 0 ? -static_cast<long long>(value) : value).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + s : s;
}

// Rounds through platform::roundClamped and clamps into lo..hi, so the number always fits the
// width its column gets.
int whole(double v, int lo, int hi) { return platform::roundClamped<int>(v, lo, hi); }

// '0' plus the clamped value: one character as long as hi is at most 9.
QChar digit(int value, int lo, int hi) { return QChar(u'0' + std::clamp(value, lo, hi)); }

QChar flag(bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); }

// The text from the second character up to the next double quote, and what follows that quote.
bool takeQuoted(const QString& text, QString& value, QString& after) {
    // The search starts at index 1 because the first character is taken as the opening quote; it
    // is not checked. For `"Ab"x` the value is Ab and after is x.
    const qsizetype close = text.indexOf(QLatin1Char('"'), 1);
    if (close < 0) return false;
    value = text.mid(1, close - 1);
    after = text.mid(close + 1);
    return true;
}

}  // namespace

std::optional<int> readWholeNumber(QStringView text) {
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
    const qsizetype start = i;
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < t.size(); ++i) {
        // isDigit also accepts digits of other scripts, so anything at or above 128 is refused.
        if (t[i].isDigit() && t[i].unicode() < 128) seenDigit = true;
        else if (t[i] == u'.' && !seenPoint) seenPoint = true;
        else return std::nullopt;
    }
    // A sign or a point alone, such as "-" or ".", is not a number.
    if (!seenDigit) return std::nullopt;
    bool ok = false;
    const double magnitude = t.mid(start).toString().toDouble(&ok);
    if (!ok) return std::nullopt;
    // When platform::cint gives no value, neither does this function.
    const auto value = platform::cint(negative ? -magnitude : magnitude);
    if (!value) return std::nullopt;
    return *value;
}

QString GetClipIt(const TemplateObject& o, int ObjI, int ItemT) {
    QString line;
    // For index 3: "0003" as the save key, "00003:" for the clipboard, and item type 7 gives
    // "70003".
    if (ItemT == kItemSaveKey) line = digits(ObjI, 4);
    else if (ItemT == kItemClipboard) line = digits(ObjI, 5) + QLatin1Char(':');
    else if (ItemT != kItemNoPrefix) line = QString::number(ItemT) + digits(ObjI, 4);

    // The font name field is always written, so these lines must be read back with a major version
    // of 2 or more.
    line += QLatin1Char('"') + sanitizeCaption(o.lblText.caption) + QLatin1Char('"');
    line += QLatin1Char('"') + sanitizeCaption(o.lblText.fontName) + QLatin1Char('"');

    const int left = whole(o.imgObject.left, -9999, 9999);
    const int top = whole(o.imgObject.top, -9999, 9999);
    // The sign and four digits fill the five columns that SetClipit reads, so a left of -12.6
    // rounds to -13 and is written "-0013".
    line += (left >= 0 ? QLatin1Char('+') : QLatin1Char('-')) + digits(std::abs(left), 4);
    line += (top >= 0 ? QLatin1Char('+') : QLatin1Char('-')) + digits(std::abs(top), 4);
    line += digits(whole(o.imgObject.width, 0, 9999), 4);
    line += digits(whole(o.imgObject.height, 0, 9999), 4);
    line += digit(o.shpFill.shape, 0, kLastShapeKind);
    line += digit(o.shpBorder.borderStyle, 0, kLastBorderStyle);
    line += digit(o.shpFill.backStyle, 0, 1);
    line += digits(std::clamp(o.lblText.margin, 0, 99), 2);
    line += digit(o.lblText.alignment, 0, kLastAlignment);
    line += digit(o.shpFill.fillSlot, 0, 9);
    line += digit(o.imgObject.textSlot, 0, 9);
    line += digits(whole(o.lblText.fontSize, 1, 99), 2);
    line += flag(o.lblText.fontBold);
    line += flag(o.lblText.fontItalic);
    line += flag(o.lblText.fontUnderline);
    // Any nonzero appearance is written as '1'.
    line += flag(o.imgObject.appearance != 0);
    return line;
}

QString GetClipIt(const TemplateDocument& doc, int ObjI, int ItemT) {
    // object() uses vector::at, so an index outside 0..ObjCnt() throws std::out_of_range.
    return GetClipIt(doc.object(ObjI), ObjI, ItemT);
}

bool SetClipit(TemplateObject& o, const QString& ClipLine, int VerMaj, int Offset, const QStringList& fontNames) {
    QString caption;
    QString rest;
    // Without a closing quote nothing is changed and the line counts as unread.
    if (!takeQuoted(ClipLine, caption, rest)) return false;
    o.lblText.caption = caption;
    // Lines below major version 2 have no font name field.
    if (VerMaj >= 2) {
        QString fontName;
        QString after;
        if (!takeQuoted(rest, fontName, after)) return false;
        // An unlisted font name is still consumed, and the object keeps its own font.
        if (fontNames.contains(fontName, Qt::CaseSensitive)) o.lblText.fontName = fontName;
        rest = after;
    }

    // Column `first` (1-based) of `width` characters as a number in [lo, hi]; empty when the
    // column is missing, not a number or out of range.
    const auto column = [&rest](int first, int width, int lo, int hi) -> std::optional<int> {
        // The column must lie wholly inside the line: column 27 with width 2 needs at least 28
        // characters.
        if (rest.size() < first - 1 + width) return std::nullopt;
        const std::optional<int> v = readWholeNumber(QStringView(rest).mid(first - 1, width));
        if (!v || *v < lo || *v > hi) return std::nullopt;
        return v;
    };
    // A loose bound for the fields whose range is checked nowhere else.
    constexpr int kAny = 1 << 20;

    const auto left = column(1, 5, -kAny, kAny);
    if (!left) return false;
    // The offset is added after reading, so an object copied at left +0100 is pasted at 108.
    o.imgObject.left = *left + Offset;
    const auto top = column(6, 5, -kAny, kAny);
    if (!top) return false;
    o.imgObject.top = *top + Offset;
    const auto width = column(11, 4, 0, kAny);
    if (!width) return false;
    o.imgObject.width = *width;
    const auto height = column(15, 4, 0, kAny);
    if (!height) return false;
    o.imgObject.height = *height;

    const auto shape = column(19, 1, 0, kLastShapeKind);
    if (!shape) return false;
    o.shpFill.shape = *shape;
    // The shape goes into both the fill part and the border part, so the two always agree after a
    // read.
    o.shpBorder.shape = *shape;
    const auto borderStyle = column(20, 1, 0, kLastBorderStyle);
    if (!borderStyle) return false;
    o.shpBorder.borderStyle = *borderStyle;
    const auto backStyle = column(21, 1, 0, 1);
    if (!backStyle) return false;
    o.shpFill.backStyle = *backStyle;
    // The fill flag is also stored as the fill part's borderStyle.
    o.shpFill.borderStyle = *backStyle;

    // The margin is taken with no range here, although the writer clamps it to 0..99.
    const auto margin = column(22, 2, -kAny, kAny);
    if (!margin) return false;
    o.lblText.margin = *margin;
    const auto alignment = column(24, 1, 0, kLastAlignment);
    if (!alignment) return false;
    o.lblText.alignment = *alignment;

    const auto fillSlot = column(25, 1, 0, 9);
    if (!fillSlot) return false;
    o.shpFill.fillSlot = *fillSlot;
    const auto textSlot = column(26, 1, 0, 9);
    if (!textSlot) return false;
    o.imgObject.textSlot = *textSlot;

    if (rest.size() < 27) return false;
    const auto fontSize = column(27, 2, 1, kAny);
    if (!fontSize) return false;
    o.lblText.fontSize = *fontSize;
    const auto bold = column(29, 1, -kAny, kAny);
    if (!bold) return false;
    // Any nonzero digit sets the flag, as the writer's '1' does.
    o.lblText.fontBold = *bold != 0;
    const auto italic = column(30, 1, -kAny, kAny);
    if (!italic) return false;
    o.lblText.fontItalic = *italic != 0;
    const auto underline = column(31, 1, -kAny, kAny);
    if (!underline) return false;
    o.lblText.fontUnderline = *underline != 0;

    // A line ending after column 31 counts as fully read and takes appearance 1.
    if (rest.size() < 32) {
        o.imgObject.appearance = 1;
        return true;
    }
    const auto appearance = column(32, 1, 0, 1);
    if (!appearance) return false;
    o.imgObject.appearance = *appearance;
    return true;
}

}  // namespace documents

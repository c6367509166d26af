/*
 * Provides the low-level rules of the menu file's text: reading digits and flags from fixed
 * 1-based columns, writing zero-padded numbers, and the stored form of multi-line text, where CR
 * becomes the pilcrow and LF and NUL are removed. It also shortens file text for messages and
 * strips a stored name down to its bare file name.
 */
#include "menu_columns.h"

#include <algorithm>

#include "platform/path_text.h"

namespace menufile {

std::optional<int> readColumns(const QString& line, int first, int last) {
    // Example: for line "0123", columns 2 to 3 give 12. Any column past the line's end gives none,
    // not a partial number.
    if (first < 1 || last < first || line.size() < last) return std::nullopt;
    int v = 0;
    for (int i = first - 1; i < last; ++i) {
        const QChar c = line.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

std::optional<bool> readFlag(const QString& line, int column) {
    if (column < 1 || line.size() < column) return std::nullopt;
    // Anything but '0' counts as set, including a space or a letter.
    return line.at(column - 1) != QLatin1Char('0');
}

QString digits(long long value, int width) {
    long long top = 1;
    for (int i = 0; i < width; ++i) top *= 10;
    // Examples: digits(7, 3) is "007", digits(1234, 3) is "999", and digits(-5, 3) is "000".
    const long long v = std::clamp(value, 0LL, top - 1);
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

namespace {

// No field of the file holds a line feed, which would split its line, nor a NUL, which would make
// the file no text file.
bool neverWritten(QChar c) { return c == QLatin1Char('\n') || c.isNull(); }

}  // namespace

QString toStoredText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // CR LF is stored as one pilcrow, because the CR becomes the pilcrow and the LF is
        // dropped.
        if (c == QLatin1Char('\r'))
            out.append(kPilcrow);
        else if (!neverWritten(c))
            out.append(c);
    }
    return out;
}

QString fromStoredText(const QString& stored, const QString& lineBreak) {
    return replaceAll(stored, QStringView(&kPilcrow, 1), lineBreak);
}

QString replaceAll(const QString& text, QStringView needle, QStringView replacement) {
    // An empty needle would match at every position without moving `from`, and the loop would
    // never end.
    if (needle.isEmpty()) return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(needle); at >= 0; at = text.indexOf(needle, from)) {
        out.append(QStringView(text).mid(from, at - from));
        out.append(replacement);
        // The search resumes after the whole match, so "aaa" with needle "aa" gives one
        // replacement followed by "a".
        from = at + needle.size();
    }
    out.append(QStringView(text).mid(from));
    return out;
}

QString oneLine(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char('\r') && !neverWritten(c)) out.append(c);
    return out;
}

QString displayText(const QString& text) { return platform::shownLineBreaks(text, platform::Pilcrow::Break); }

QString quotedLine(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n')) ++end;
    const QStringView line = QStringView(text).left(end);
    QString out;
    out.reserve(std::min<qsizetype>(line.size(), kQuotedLength) + 3);
    for (const QChar c : line.left(kQuotedLength)) out.append(c.isPrint() ? c : QLatin1Char('?'));
    if (line.size() > kQuotedLength) out.append(QStringLiteral("..."));
    return out;
}

QString bareName(const QString& name) {
    QString out = platform::fileNameOf(name);
    const qsizetype colon = out.lastIndexOf(QLatin1Char(':'));
    // The colon is cut after the folder part, so "C:logo.bmp" gives "logo.bmp".
    if (colon >= 0) out = out.mid(colon + 1);
    return out;
}

}  // namespace menufile

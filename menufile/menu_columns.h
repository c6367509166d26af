#pragma once
#include <QStringList>
// Fixed-width columns of the layout lines and the text conventions of the menu file.
#include <QString>
#include <optional>

#include "platform/line_breaks.h"

namespace menufile {

// The whole number in columns first..last (1-based, inclusive); empty when the line is too
// short or a column is not a digit.
std::optional<int> readColumns(const QString& line, int first, int last);

// The flag in one column: empty when the line is too short, else whether it is other than "0".
std::optional<bool> readFlag(const QString& line, int column);

// value as exactly `width` digits with leading zeros, clamped into 0 .. 10^width - 1.
QString digits(long long value, int width);

// A text with line breaks as stored: CR becomes the pilcrow, LF and NUL are dropped.
QString toStoredText(const QString& text);
// A stored text with every pilcrow replaced by lineBreak.
QString fromStoredText(const QString& stored, const QString& lineBreak);
// Every occurrence of needle, from left to right and not overlapping, replaced; in one pass,
// where QString::replace moves the rest of the text again for every batch of replacements.
QString replaceAll(const QString& text, QStringView needle, QStringView replacement);
// A one-line field as written: CR, LF and NUL dropped, so no field can split its line or make
// the file no text file.
QString oneLine(const QString& text);
// A text as a label shows it: CR LF, lone CR, LF and the pilcrow each become '\n'.
QString displayText(const QString& text);

// A file's text as a message quotes it: its first line, at most kQuotedLength characters of it
// (then "..."), every character that cannot be printed shown as "?".
inline constexpr int kQuotedLength = 80;
QString quotedLine(const QString& text);

// The name without any folder or drive part: cut after the last '\' or '/', then after the last ':'.
QString bareName(const QString& name);

using platform::kPilcrow;

// Lines of a file read one after another; a read past the end gives an empty line.
class LineReader {
public:
    explicit LineReader(const QStringList& lines) : lines_(lines) {}
    QString next() { return pos_ < lines_.size() ? lines_.at(pos_++) : QString(); }
    bool atEnd() const { return pos_ >= lines_.size(); }

private:
    const QStringList& lines_;
    qsizetype pos_ = 0;
};

}  // namespace menufile

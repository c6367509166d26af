/*
 * Reads the menu and button layout lines column by column into structs of optional values, using
 * the shared Columns map, and writes them back with LayoutLineWriter. Readers take whatever the
 * line holds: a value whose columns are short or not all digits is left empty for the caller to
 * handle. The writer starts from a line of '0's and overwrites each field in place, so the line
 * length never changes.
 */
#include "layout_lines.h"

#include <algorithm>

#include "menu_columns.h"

namespace menufile {
namespace {

std::optional<int> read(const QString& line, Columns c) { return readColumns(line, c.first, c.last); }

FlagColumn readFlagColumn(const QString& line, Columns c) {
    // Both views come from the same column: a space there gives number none but notZero true.
    return {read(line, c), readFlag(line, c.first)};
}

std::optional<StoredRgb> readRgb(const QString& line, Columns c) {
    const auto r = readColumns(line, c.first, c.first + 2);
    const auto g = readColumns(line, c.first + 3, c.first + 5);
    const auto b = readColumns(line, c.first + 6, c.first + 8);
    // Each component is three columns. If any of them is unreadable, the whole colour is none
    // rather than partly read.
    if (!r || !g || !b) return std::nullopt;
    return StoredRgb{*r, *g, *b};
}

}  // namespace

StoredRgb StoredRgb::clamped() const { return {std::min(red, 255), std::min(green, 255), std::min(blue, 255)}; }

std::optional<int> MenuLayoutFields::screenPosition() const {
    if (!positionTens || !positionUnits) return std::nullopt;
    // Both digits are needed. Tens 1 and units 0 give position 10.
    return *positionTens * 10 + *positionUnits;
}

MenuLayoutFields readMenuLayoutLine(const QString& line) {
    using namespace menuline;
    MenuLayoutFields f;
    // The length is kept so that callers can tell a line written before the later columns existed.
    f.length = line.size();
    f.positionTens = read(line, kPositionTens);
    f.fontSize = read(line, kFontSize);
    f.bold = readFlagColumn(line, kBold);
    f.italic = readFlagColumn(line, kItalic);
    f.underline = readFlagColumn(line, kUnderline);
    f.textColor = readRgb(line, kTextColor);
    f.textLeft = read(line, kTextLeft);
    f.textTop = read(line, kTextTop);
    f.textWidth = read(line, kTextWidth);
    f.textHeight = read(line, kTextHeight);
    f.textAlign = read(line, kTextAlign);
    f.timeShown = readFlagColumn(line, kTimeShown);
    f.dateShown = readFlagColumn(line, kDateShown);
    f.clockColor = readRgb(line, kClockColor);
    f.timeLeft = read(line, kTimeLeft);
    f.timeTop = read(line, kTimeTop);
    f.dateLeft = read(line, kDateLeft);
    f.dateTop = read(line, kDateTop);
    f.defaultButton = read(line, kDefaultButton);
    f.transparency = read(line, kTransparency);
    f.positionUnits = read(line, kPositionUnits);
    f.accImageLeft = read(line, kAccImageLeft);
    f.accImageTop = read(line, kAccImageTop);
    f.aniRate = read(line, kAniRate);
    f.captionAni = readFlagColumn(line, kCaptionAni);
    return f;
}

ButtonLayoutFields readButtonLayoutLine(const QString& line) {
    using namespace buttonline;
    ButtonLayoutFields f;
    f.length = line.size();
    f.left = read(line, kLeft);
    f.top = read(line, kTop);
    f.minimize = readFlagColumn(line, kMinimize);
    f.exitMenu = readFlagColumn(line, kExitMenu);
    f.animation = read(line, kAnimation);
    f.shortcut = read(line, kShortcut);
    f.maximize = readFlagColumn(line, kMaximize);
    f.restore = readFlagColumn(line, kRestore);
    return f;
}

LayoutLineWriter& LayoutLineWriter::number(Columns at, long long value) {
    // Columns are 1-based, so first - 1 is the string index. digits always returns width
    // characters, so the replacement never grows or shrinks the line. Example: 12345 into
    // kTextLeft (four columns) writes "9999".
    line_.replace(at.first - 1, at.width(), digits(value, at.width()));
    return *this;
}

LayoutLineWriter& LayoutLineWriter::rgb(Columns at, int red, int green, int blue) {
    const QString text = digits(red, 3) + digits(green, 3) + digits(blue, 3);
    // Each component is clamped into 0..999, and the nine characters go at the colour's first
    // column.
    line_.replace(at.first - 1, text.size(), text);
    return *this;
}

}  // namespace menufile

#pragma once
// The two layout lines of a menu file (the menu's line 8 and line 6 of every button block): one
// map of their columns, and readers that give each column's value as it stands. The programs
// interpret the values; the writer places them by the same map.
#include <QString>
#include <optional>

namespace menufile {

// Columns first to last of a layout line, counted from 1.
struct Columns {
    int first, last;
    constexpr int width() const { return last - first + 1; }
};

namespace menuline {
inline constexpr Columns kPositionTens{1, 1}, kFontSize{2, 3}, kBold{4, 4}, kItalic{5, 5}, kUnderline{6, 6},
    kTextColor{7, 15}, kTextLeft{16, 19}, kTextTop{20, 23}, kTextWidth{24, 27}, kTextHeight{28, 31},
    kTextAlign{32, 32}, kTimeShown{33, 33}, kDateShown{34, 34}, kClockColor{35, 43}, kTimeLeft{44, 47},
    kTimeTop{48, 51}, kDateLeft{52, 55}, kDateTop{56, 59}, kDefaultButton{60, 61}, kTransparency{62, 63},
    kPositionUnits{64, 64}, kAccImageLeft{65, 68}, kAccImageTop{69, 72}, kAniRate{73, 76}, kCaptionAni{77, 77};
inline constexpr int kWidth = 77;
}  // namespace menuline

namespace buttonline {
inline constexpr Columns kLeft{1, 4}, kTop{5, 8}, kMinimize{9, 9}, kExitMenu{10, 10}, kAnimation{11, 11},
    kShortcut{12, 13}, kMaximize{14, 14}, kRestore{15, 15};
inline constexpr int kWidth = 15;
}  // namespace buttonline

// A flag column: its digit as a whole number (empty for a character that is no digit) and whether
// it holds anything but "0". Both are empty when the line is too short.
struct FlagColumn {
    std::optional<int> number;
    std::optional<bool> notZero;
};

// A colour's three components as stored, 000 to 999 each.
struct StoredRgb {
    int red = 0, green = 0, blue = 0;
    // The components cut to 255.
    StoredRgb clamped() const;
};

// Every field of the menu layout line; a number is empty when the line is too short for its
// columns or one of them is not a digit.
struct MenuLayoutFields {
    qsizetype length = 0;  // characters in the line
    std::optional<int> positionTens, fontSize;
    FlagColumn bold, italic, underline;
    std::optional<StoredRgb> textColor;
    std::optional<int> textLeft, textTop, textWidth, textHeight, textAlign;
    FlagColumn timeShown, dateShown;
    std::optional<StoredRgb> clockColor;
    std::optional<int> timeLeft, timeTop, dateLeft, dateTop;
    std::optional<int> defaultButton;  // the default button's number minus 1
    std::optional<int> transparency;   // the palette index plus 1
    std::optional<int> positionUnits, accImageLeft, accImageTop, aniRate;
    FlagColumn captionAni;
    // The screen position of columns 1 and 64 as one two-digit number.
    std::optional<int> screenPosition() const;
};
MenuLayoutFields readMenuLayoutLine(const QString& line);

struct ButtonLayoutFields {
    qsizetype length = 0;
    std::optional<int> left, top;
    FlagColumn minimize, exitMenu;
    std::optional<int> animation, shortcut;
    FlagColumn maximize, restore;
};
ButtonLayoutFields readButtonLayoutLine(const QString& line);

// A layout line being written: every column "0" until a field is placed in it.
class LayoutLineWriter {
public:
    explicit LayoutLineWriter(int width) : line_(width, QLatin1Char('0')) {}
    // value as exactly as many digits as the columns hold, clamped into them.
    LayoutLineWriter& number(Columns at, long long value);
    LayoutLineWriter& flag(Columns at, bool on) { return number(at, on ? 1 : 0); }
    LayoutLineWriter& rgb(Columns at, int red, int green, int blue);
    const QString& line() const { return line_; }

private:
    QString line_;
};

}  // namespace menufile

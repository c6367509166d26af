#pragma once
// One menu as a menu definition file holds it, in the editor's terms.
#include <QString>
#include <cstdint>
#include <vector>

namespace menufile {

// The most buttons a menu holds.
inline constexpr int kMaxButtons = 200;

// Colour value red + 256 * green + 65536 * blue.
using ColorValue = uint32_t;
inline constexpr ColorValue colorValue(int r, int g, int b) {
    return static_cast<ColorValue>(r & 0xFF) | (static_cast<ColorValue>(g & 0xFF) << 8) |
           (static_cast<ColorValue>(b & 0xFF) << 16);
}
inline constexpr int redOf(ColorValue c) { return static_cast<int>(c % 256); }
inline constexpr int greenOf(ColorValue c) { return static_cast<int>((c / 256) % 256); }
inline constexpr int blueOf(ColorValue c) { return static_cast<int>((c / 65536) % 256); }

enum class TextAlign { Left = 0, Right = 1, Center = 2 };

// One button, numbered from 1 in the tab order.
struct ButtonRecord {
    QString UpImage, ActiveImage, DownImage, AccImage;  // bare file names; only AccImage may be empty
    int left = 0, top = 0;                               // on the background, pixels
    int Minimize = 0, ExitMenu = 0, Maximize = 0, Restore = 0;
    int Animation = 0;  // 0 to 5
    int Shortcut = 0;   // 0 none, 1-10 digits 0-9, 11-36 letters A-Z
    QString Command, Arguments;
    QString AccText;  // line breaks as CR LF
    bool operator==(const ButtonRecord&) const = default;
};

struct MenuModel {
    QString BackImage;
    QString MenuCaption;
    QString DefText;  // line breaks as CR LF
    QString fontName = QStringLiteral("Arial");
    double fontSize = 8;
    bool bold = false, italic = false, underline = false;
    ColorValue textColor = 0;
    int textLeft = 0, textTop = 0, textWidth = 0, textHeight = 0;
    TextAlign textAlign = TextAlign::Left;
    bool timeShown = false, dateShown = false;
    ColorValue clockColor = 0;
    int timeLeft = 0, timeTop = 0, dateLeft = 0, dateTop = 0;
    int DefBtn = 1;       // 1-based
    int TransColor = -1;  // -1 none, or 9 to 14 of the standard 16-colour palette
    int DisplayPos = 0;   // 0 to 10
    int accImageLeft = 0, accImageTop = 0;
    int AniRate = 100;  // ms
    int CaptionAni = 0;
    std::vector<ButtonRecord> buttons;  // tab order; BtnCnt is its size

    int BtnCnt() const { return static_cast<int>(buttons.size()); }
    bool operator==(const MenuModel&) const = default;
};

}  // namespace menufile

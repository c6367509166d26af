#pragma once
// Where the tool palettes go on the palette bar: the palettes flow down columns in display
// order, each column closed by an etched separator. Positions and sizes are bar pixels.
#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

namespace tintforge {

enum class BarOrientation { Vertical, Horizontal };  // docked right, docked bottom

inline constexpr int kPaletteWidth = 113;
inline constexpr int kCollapsedPaletteHeight = 18;
inline constexpr int kMinBarHeightTwips = 28;

// One one-pixel line of an etched rule: the shadow line in the button-shadow colour, the
// highlight line beside it in the 3-D highlight colour.
struct BarLine {
    QPoint from;
    QPoint to;
    bool highlight = false;
    bool operator==(const BarLine&) const = default;
};

struct PaletteLayoutInput {
    BarOrientation orientation = BarOrientation::Vertical;
    QSize screen;         // screen size in pixels
    int barHeight = 0;    // the bar's height in pixels
    int paletteWidth = kPaletteWidth;
    // The palette index at each display position (-1: no palette there).
    std::vector<int> order;
    // The current height of each palette, by palette index.
    std::vector<int> heights;
};

struct PaletteLayout {
    std::vector<QPoint> places;  // top-left of each palette, by palette index
    std::vector<BarLine> lines;  // every rule and separator, in drawing order
    int columns = 0;
    int right = 0;                  // x after the last column
    std::optional<int> barWidth;    // the vertical bar's new width in pixels
};

PaletteLayout layoutPalettes(const PaletteLayoutInput& in);

// The drag of the horizontal bar's top strip: the bar's new height in twips for a mouse at
// mouseYTwips relative to the strip (negative above it), or none when the move is ignored
// (the document area is below 100 twips high and the bar would grow).
std::optional<int> draggedBarHeight(int currentTwips, int mouseYTwips, int clientAreaHeightTwips);

// The blink of a palette title: hidden on odd ticks, shown on even ones, over after six.
struct BlinkStep {
    bool titleVisible = true;
    bool finished = false;
};
BlinkStep blinkTick(int& count);

}  // namespace tintforge

#pragma once
// The edge distances of the dome buttons: from a button pixel, in each of eight directions, the
// number of consecutive button-class pixels (Buttons, Text, Glow-Text) before the first other
// pixel or the image border. Text on a button so counts as button.
#include <cstdint>
#include <vector>

#include "designer/raster/pixel_buffer.h"
#include "designer/render/key_colors.h"

namespace render {

struct EdgeDistances {
    int up = 0, down = 0, left = 0, right = 0;
    int upLeft = 0, downRight = 0, upRight = 0, downLeft = 0;
    bool operator==(const EdgeDistances&) const = default;
};

// Whether a template colour is of the button class.
inline bool buttonClass(int32_t colour, const KeyColors& keys) {
    return colour == keys.buttons || colour == keys.text || colour == keys.glow;
}

// The walk pixel by pixel: each direction steps out from (x, y), the probe held by the cursor
// clamp, until it leaves the w x h image or meets a pixel not of the button class.
EdgeDistances walkEdgeDistances(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, int x, int y);

// The same distances for every pixel of the image at once, from the runs of button-class pixels
// along each row, column and diagonal: each line is walked twice, forwards and backwards,
// counting the class pixels met since the last other pixel. Lines are shared out over `threads`.
// Width and height at most 65535.
class ButtonRuns {
public:
    ButtonRuns(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, int threads);

    EdgeDistances at(int x, int y) const {
        const Counts& c = counts_[index(x, y)];
        return {c.n[0], c.n[1], c.n[2], c.n[3], c.n[4], c.n[5], c.n[6], c.n[7]};
    }

private:
    // up, down, left, right, up-left, down-right, up-right, down-left
    struct Counts {
        uint16_t n[8];
    };
    std::size_t index(int x, int y) const { return std::size_t(y - 1) * std::size_t(w_) + std::size_t(x - 1); }
    // The line from (x0, y0) in steps (dx, dy) to the border: `back` takes the count of class
    // pixels just behind each pixel, `ahead` the count just before it.
    void countLine(int x0, int y0, int dx, int dy, int back, int ahead);

    int w_;
    int h_;
    std::vector<uint8_t> inClass_;
    std::vector<Counts> counts_;
};

}  // namespace render

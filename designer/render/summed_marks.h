#pragma once
// How many marked pixels lie in a rectangle of a picture, answered in constant time from a
// summed-area table of one mark per pixel. A pass builds one to skip the pixels that have
// nothing it looks for within its reach.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "designer/raster/render_job.h"

namespace render {

class SummedMarks {
public:
    SummedMarks() = default;
    // marked(x, y) for x 1..w and y 1..h, asked once each from up to `threads` threads.
    template <class Marked>
    SummedMarks(int w, int h, int threads, Marked marked) : w_(std::max(w, 0)), h_(std::max(h, 0)) {
        table_.assign(std::size_t(w_ + 1) * std::size_t(h_ + 1), 0);
        // Each row summed along itself, then the rows added down each column.
        raster::forEachPiece(threads, h_, [&](int first, int last) {
            for (int y = first; y <= last; ++y) {
                uint32_t* row = &table_[std::size_t(y) * std::size_t(w_ + 1)];
                uint32_t run = 0;
                for (int x = 1; x <= w_; ++x) row[x] = run += marked(x, y) ? 1u : 0u;
            }
        });
        raster::forEachPiece(threads, w_, [&](int first, int last) {
            for (int y = 2; y <= h_; ++y) {
                uint32_t* row = &table_[std::size_t(y) * std::size_t(w_ + 1)];
                const uint32_t* above = row - (w_ + 1);
                for (int x = first; x <= last; ++x) row[x] += above[x];
            }
        });
    }

    // The marked pixels with x in x0..x1 and y in y0..y1, the rectangle cut to the picture.
    uint32_t count(int x0, int y0, int x1, int y1) const {
        x0 = std::max(x0, 1);
        y0 = std::max(y0, 1);
        x1 = std::min(x1, w_);
        y1 = std::min(y1, h_);
        if (x0 > x1 || y0 > y1) return 0;
        return at(x1, y1) - at(x0 - 1, y1) - at(x1, y0 - 1) + at(x0 - 1, y0 - 1);
    }

private:
    uint32_t at(int x, int y) const { return table_[std::size_t(y) * std::size_t(w_ + 1) + std::size_t(x)]; }

    int w_ = 0;
    int h_ = 0;
    std::vector<uint32_t> table_;  // (w + 1) x (h + 1); row 0 and column 0 hold 0
};

}  // namespace render

#pragma once
// Blocks of the edge scan whose neighbourhood repeats that of a block already scanned: the block
// above in the same run of lanes, or the run to the left in the same rows. A block's scan reads
// nothing but the marks of its neighbourhood, so such a block's sums are those of the block it
// repeats, bit for bit.
#include <vector>

#include "designer/render/edge_scan.h"

namespace render {

// A block's sums: I and g of kScanRows rows of kScanLanes lanes, row after row.
struct BlockSums {
    float I[kScanRows * kScanLanes];
    float g[kScanRows * kScanLanes];
};

// True when the n bytes from a and from b (n at least 16) hold the same marks (kMaskMarked); on
// vectors as wide as the lane kernel in use.
bool sameMarks(const uint8_t* a, const uint8_t* b, int n);

class RepeatedBlocks {
public:
    // For the runs of lanes of a band of `columns` columns from column x0.
    RepeatedBlocks(const NeighbourMask& mask, int x0, int columns);

    // Blocks are asked for row after row, runs left to right (run 0 from x0). The sums kept for
    // a block that the block of `run` at row y repeats (the block above, or the run to the
    // left), now kept for it too; else null.
    const BlockSums* repeat(int run, int y);
    // Room for the sums of the block of `run` at row y, kept for the blocks below and to the right.
    BlockSums& keep(int run, int y);

private:
    // Rows compared so far, up to `checked`: those from `from` on all match.
    struct Streak {
        int checked = -(1 << 30);
        int from = 0;
    };
    struct Run {
        BlockSums sums;
        int row = 0;  // the block whose sums are kept; 0: none
        Streak above, left;
    };
    // Whether rows lo to hi all match, by `match(r)`, extending the streak.
    template <class Match>
    static bool streakCovers(Streak& streak, int lo, int hi, Match match);

    const NeighbourMask& mask_;
    int x0_;
    bool (*same_)(const uint8_t*, const uint8_t*, int);  // sameMarks as wide as the lane kernel
    std::vector<Run> runs_;
};

}  // namespace render

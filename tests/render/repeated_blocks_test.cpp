#include "designer/render/repeated_blocks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "designer/raster/pixel_buffer.h"

namespace render {
namespace {

constexpr int32_t kBack = 0x808080, kButtons = 0x0000FF, kGlow = 0x00FF00;

raster::PixelBuffer plainTemplate(int w, int h, int edgeX, int edgeY) {
    raster::PixelBuffer tpl(w, h);
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) tpl.setColorAt(x, y, x <= edgeX || y >= edgeY ? kButtons : kBack);
    return tpl;
}

NeighbourMask maskOf(const raster::PixelBuffer& tpl, int reach) {
    const NeighbourMask::Keys keys{pixelWordOf(kBack), pixelWordOf(kBack),     pixelWordOf(0x010101), pixelWordOf(kButtons),
                                   pixelWordOf(0x020202), pixelWordOf(0x030303), pixelWordOf(kGlow), false, true};
    return NeighbourMask(tpl, tpl.width(), tpl.height(), reach, keys, 1);
}

// The marks every lane of the block at (x, y) reaches.
bool sameNeighbourhood(const NeighbourMask& mask, int x, int y, int otherX, int otherY) {
    const int R = mask.reach();
    for (int dy = -R; dy < kScanRows + R; ++dy)
        for (int dx = -R; dx < kScanLanes + R; ++dx)
            if ((*mask.at(x + dx, y + dy) ^ *mask.at(otherX + dx, otherY + dy)) & kMaskMarked) return false;
    return true;
}

struct Walk {
    int repeats = 0;
    // Blocks with the neighbourhood of the block above or of the run to the left, both kept.
    int repeatable = 0;
    std::vector<std::string> faults;
};

// Walks the blocks of one band of runs as the pass does, some of them left out as blocks that do
// not scan; each block scanned keeps its place as its sums. A repeat must hand back the sums of
// a block with the same neighbourhood.
Walk walkBlocks(const NeighbourMask& mask, int w, int h, unsigned leaveOut) {
    Walk walk;
    RepeatedBlocks blocks(mask, 1, w);
    unsigned n = 0;
    for (int y = 1; y <= h; y += kScanRows) {
        for (int run = 0; run * kScanLanes < w; ++run) {
            if (leaveOut && (++n * 2654435761u) % leaveOut == 0) continue;
            const int x = 1 + run * kScanLanes;
            if (!leaveOut && ((y > 1 && sameNeighbourhood(mask, x, y, x, y - kScanRows)) ||
                              (run > 0 && sameNeighbourhood(mask, x, y, x - kScanLanes, y))))
                ++walk.repeatable;
            if (const BlockSums* sums = blocks.repeat(run, y)) {
                ++walk.repeats;
                const int fromX = int(sums->I[0]), fromY = int(sums->I[1]);
                if (!sameNeighbourhood(mask, x, y, fromX, fromY))
                    walk.faults.push_back("block " + std::to_string(x) + "," + std::to_string(y) + " took the sums of " +
                                          std::to_string(fromX) + "," + std::to_string(fromY));
                continue;
            }
            BlockSums& kept = blocks.keep(run, y);
            kept.I[0] = float(x);
            kept.I[1] = float(y);
        }
    }
    return walk;
}

}  // namespace

// Blocks along a straight vertical edge repeat the block above; along a straight horizontal edge
// the run to the left.
TEST(RepeatedBlocks, BlocksAlongStraightEdgesRepeat) {
    const int w = 64, h = 64, reach = 4;
    const NeighbourMask mask = maskOf(plainTemplate(w, h, 9, 44), reach);
    const Walk walk = walkBlocks(mask, w, h, 0);
    EXPECT_TRUE(walk.faults.empty()) << walk.faults.front();
    // Most blocks lie along one of the two edges, away from the corner.
    const int blocks = (h + kScanRows - 1) / kScanRows * (w / kScanLanes);
    EXPECT_GT(walk.repeatable, blocks / 2);
    EXPECT_EQ(walk.repeats, walk.repeatable);
}

// One pixel changed anywhere, to the other colour or to glow text, with blocks left out here and
// there: no block repeats one whose neighbourhood differs, and with every block kept, each block
// with the neighbourhood of the block above or to the left repeats it.
TEST(RepeatedBlocks, ABlockRepeatsOnlyAnEqualNeighbourhood) {
    const int w = 60, h = 56;
    for (int reach : {2, 5}) {
        for (unsigned leaveOut : {0u, 5u}) {
            for (int cy = 1; cy <= h; ++cy) {
                for (int cx = 1; cx <= w; ++cx) {
                    raster::PixelBuffer tpl = plainTemplate(w, h, 9, 44);
                    tpl.setColorAt(cx, cy, (cx + cy) % 3 == 0 ? kGlow : (cx <= 9 || cy >= 44) ? kBack : kButtons);
                    const Walk walk = walkBlocks(maskOf(tpl, reach), w, h, leaveOut);
                    ASSERT_TRUE(walk.faults.empty()) << walk.faults.front() << " with pixel " << cx << "," << cy
                                                     << " changed, reach " << reach;
                    if (!leaveOut) {
                        ASSERT_EQ(walk.repeats, walk.repeatable) << "pixel " << cx << "," << cy << " changed, reach " << reach;
                    }
                }
            }
        }
    }
}

// The marks compared are those the scan reads: other mask bits may differ. Each kernel's
// compare goes through whole vectors and a last part, and finds a mark changed anywhere.
TEST(RepeatedBlocks, MarksAreComparedAndNothingElse) {
    for (ScanKernel kernel : scanKernelsHere()) {
        chooseScanKernel(kernel);
        std::vector<uint8_t> a(160, kMaskRegion), b(160, kMaskLine | kMaskOutside);
        for (uint8_t& byte : a) byte |= kMaskOutside;
        EXPECT_TRUE(sameMarks(a.data(), b.data(), 160));
        for (int n : {16, 17, 31, 32, 40, 63, 64, 65, 80, 127, 128, 129})
            for (int i = 0; i < n; ++i) {
                std::vector<uint8_t> c = b;
                c[std::size_t(i)] ^= (i % 2) ? kMaskGlow : kMaskOutside;
                EXPECT_FALSE(sameMarks(a.data(), c.data(), n)) << "byte " << i << " of " << n << ", kernel " << int(kernel);
                // A change beyond the bytes compared is not seen.
                if (i >= 16) {
                    EXPECT_TRUE(sameMarks(a.data(), c.data(), i)) << "first " << i << " bytes, kernel " << int(kernel);
                }
            }
    }
    chooseScanKernel(std::nullopt);
}

}  // namespace render

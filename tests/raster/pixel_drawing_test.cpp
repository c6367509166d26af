// Drawing on pixel buffers: exact colours, picture coordinates, clipping at every edge.
#include "designer/raster/pixel_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "support/pixel_buffer_grid.h"

using raster::PixelBuffer;

namespace {

// Colour numbers pack red + 256 green + 65536 blue: 0x12 + 256 × 0x34 + 65536 × 0x56 = 0x563412.
constexpr int32_t kInk = 0x563412;  // colour number of red 0x12, green 0x34, blue 0x56
// Grids are rows of these characters joined by newlines, top row first.
const testkit::Legend kLegend{{'.', qRgb(255, 255, 255)}, {'#', qRgb(0x12, 0x34, 0x56)}};

PixelBuffer blank(int w, int h) {
    PixelBuffer p(w, h);
    // Every byte is set to 255, so each pixel reads white 0xFFFFFF.
    p.fill(255);
    return p;
}

QString grid(const PixelBuffer& p) { return testkit::gridOf(p, kLegend); }

// Collects the ink pixels as (x, y) pairs counted from 0, the coordinates the drawing calls take,
// so two drawings can be compared whatever order they were made in.
std::set<std::pair<int, int>> inked(const PixelBuffer& p) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (raster::pointColor(p, x, y) == kInk) out.insert({x, y});
    return out;
}

TEST(PixelDrawing, PointsAndReadsAreClippedAtEveryEdge) {
    PixelBuffer p = blank(3, 2);
    // One step past each of the four edges of the 3 by 2 picture: x -1 and 3, y -1 and 2.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        raster::drawPoint(p, x, y, kInk);
        // A read outside the picture gives -1, a value no colour number takes.
        EXPECT_EQ(raster::pointColor(p, x, y), -1) << x << "," << y;
    }
    EXPECT_EQ(grid(p), "...\n...");
    raster::drawPoint(p, 0, 0, kInk);
    raster::drawPoint(p, 2, 1, kInk);
    EXPECT_EQ(grid(p), "#..\n..#");
    // The drawing calls count from 0, so (2, 1) is the bottom-right pixel.
    EXPECT_EQ(raster::pointColor(p, 2, 1), kInk);
    EXPECT_EQ(raster::pointColor(p, 1, 1), 0xFFFFFF);
}

TEST(PixelDrawing, DrawingLeavesTheFourthByteAlone) {
    PixelBuffer p(2, 1);
    p.fill(7);
    // From x 0 to x 2 inks pixels 0 and 1 only, because the end point is left out.
    raster::drawLine(p, 0, 0, 2, 0, kInk);
    EXPECT_EQ(p(4, 1, 1), 7);
    EXPECT_EQ(p(4, 2, 1), 7);
    // Byte 3 of buffer pixel (1, 1) is red 0x12 and byte 1 of (2, 1) is blue 0x56, so the colour
    // number is stored in blue-green-red order.
    EXPECT_EQ(p(3, 1, 1), 0x12);
    EXPECT_EQ(p(1, 2, 1), 0x56);
}

TEST(PixelDrawing, LinesLeaveOutTheirEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        const char* grid;
    };
    // Compare {0, 0, 4, 2} with {0, 2, 4, 0}: going down, the line steps to the next row after x
    // 0; going up, after x 1. A line and its mirror image therefore need not match pixel for
    // pixel.
    const Case cases[] = {
        {0, 0, 4, 0, "####.\n.....\n....."},
        {4, 0, 0, 0, ".####\n.....\n....."},
        {2, 0, 2, 2, "..#..\n..#..\n....."},
        {0, 0, 2, 2, "#....\n.#...\n....."},
        {4, 2, 2, 0, ".....\n...#.\n....#"},
        {0, 0, 4, 2, "#....\n.##..\n...#."},
        {0, 2, 4, 0, ".....\n..##.\n##..."},
        {1, 1, 1, 1, ".....\n.....\n....."},  // from a point to itself: nothing
        {0, 0, 1, 0, "#....\n.....\n....."},
    };
    for (const Case& c : cases) {
        PixelBuffer p = blank(5, 3);
        raster::drawLine(p, c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(grid(p), c.grid) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(PixelDrawing, ALineCoversTheSamePixelsFromEitherEnd) {
    const int lines[][4] = {{0, 0, 4, 2}, {0, 0, 7, 3}, {6, 1, 0, 4}, {3, 0, 1, 7}, {0, 7, 7, 0}, {5, 5, 0, 2}};
    for (const auto& l : lines) {
        // Two pictures per line: one drawn forward, one drawn from the other end.
        PixelBuffer forth = blank(8, 8), back = blank(8, 8);
        raster::drawLine(forth, l[0], l[1], l[2], l[3], kInk);
        // drawLine leaves out the end point, so it is added by hand; both sets then hold both ends
        // and must be equal.
        raster::drawPoint(forth, l[2], l[3], kInk);
        raster::drawLine(back, l[2], l[3], l[0], l[1], kInk);
        raster::drawPoint(back, l[0], l[1], kInk);
        EXPECT_EQ(inked(forth), inked(back)) << l[0] << "," << l[1] << " to " << l[2] << "," << l[3];
    }
}

TEST(PixelDrawing, LinesAreClippedAtEveryEdge) {
    struct Case {
        int x1, y1, x2, y2;
        const char* grid;
    };
    // Each case runs past one or more edges of the 4 by 3 picture, and only the part inside is
    // inked. In the last case the ends are 4,000,000,000 apart, more than an int32 can hold, and
    // the line still lies on row 0.
    const Case cases[] = {
        {-3, 1, 9, 1, "....\n####\n...."},
        {9, 1, -3, 1, "....\n####\n...."},
        {2, -5, 2, 9, "..#.\n..#.\n..#."},
        {2, 9, 2, -5, "..#.\n..#.\n..#."},
        {-2, -2, 3, 3, "#...\n.#..\n..#."},    // enters at the top-left corner
        {5, -1, 1, 3, "....\n...#\n..#."},     // enters past the top-right corner
        {-5, 0, -1, 2, "....\n....\n...."},     // wholly to the left
        {0, 3, 3, 9, "....\n....\n...."},       // wholly below
        {-2000000000, 0, 2000000000, 0, "####\n....\n...."},  // far beyond: held, still one row
    };
    for (const Case& c : cases) {
        PixelBuffer p = blank(4, 3);
        raster::drawLine(p, c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(grid(p), c.grid) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(PixelDrawing, DashedLinesCountTheirPatternFromTheStart) {
    PixelBuffer p = blank(12, 2);
    raster::drawLine(p, 0, 0, 12, 0, kInk, raster::DrawStyle::Dot);
    raster::drawLine(p, -2, 1, 12, 1, kInk, raster::DrawStyle::Dot);  // the pattern begins off the picture
    // The Dot pattern is three pixels on and three off, counted from the line's start point. The
    // second row starts at x -2, so only x 0 is left of its first dash, and x 10 and 11 begin its
    // third dash.
    EXPECT_EQ(grid(p), "###...###...\n#...###...##");
}

TEST(PixelDrawing, CirclesOfRadiusZeroOneAndTwo) {
    struct Case {
        int r;
        const char* outline;
        const char* filled;
    };
    // Radius 0 inks the centre alone and radius 1 its four neighbours, with the filled circle
    // adding the centre; a negative radius inks nothing.
    const Case cases[] = {
        {0, ".....\n.....\n..#..\n.....\n.....", ".....\n.....\n..#..\n.....\n....."},
        {1, ".....\n..#..\n.#.#.\n..#..\n.....", ".....\n..#..\n.###.\n..#..\n....."},
        {2, ".###.\n#...#\n#...#\n#...#\n.###.", ".###.\n#####\n#####\n#####\n.###."},
        {-1, ".....\n.....\n.....\n.....\n.....", ".....\n.....\n.....\n.....\n....."},
    };
    for (const Case& c : cases) {
        PixelBuffer outline = blank(5, 5), filled = blank(5, 5);
        raster::drawCircle(outline, 2, 2, c.r, kInk);
        raster::fillCircle(filled, 2, 2, c.r, kInk);
        EXPECT_EQ(grid(outline), c.outline) << "radius " << c.r;
        EXPECT_EQ(grid(filled), c.filled) << "radius " << c.r;
    }
}

TEST(PixelDrawing, CirclesAreClippedAtEveryEdge) {
    // Radius 2 around centres beyond each edge: only the arcs inside show.
    struct Case {
        int cx, cy;
        const char* grid;
    };
    // A radius-2 outline's outermost columns lie 2 from its centre and span three rows. Centre x
    // -1 therefore leaves only column 1, and centre x -3 reaches only x -1 and inks nothing.
    const Case cases[] = {
        {-1, 1, ".#..\n.#..\n.#.."},
        {4, 1, "..#.\n..#.\n..#."},
        {1, -2, "###.\n....\n...."},
        {1, 4, "....\n....\n###."},
        {-3, 1, "....\n....\n...."},
    };
    for (const Case& c : cases) {
        PixelBuffer outline = blank(4, 3);
        raster::drawCircle(outline, c.cx, c.cy, 2, kInk);
        EXPECT_EQ(grid(outline), c.grid) << c.cx << "," << c.cy;
    }
    PixelBuffer filled = blank(4, 3);
    raster::fillCircle(filled, 5, 1, 2, kInk);
    // fillCircle centred at x 5 reaches x 3, the picture's last column, over rows 0 to 2.
    EXPECT_EQ(grid(filled), "...#\n...#\n...#");
}

TEST(PixelDrawing, BoxesIncludeBothCornersInAnyOrder) {
    // The same box is given by opposite corners in both orders and by the other diagonal.
    const int corners[][4] = {{1, 1, 4, 3}, {4, 3, 1, 1}, {4, 1, 1, 3}};
    for (const auto& c : corners) {
        PixelBuffer outline = blank(6, 5), filled = blank(6, 5);
        raster::drawBox(outline, c[0], c[1], c[2], c[3], kInk);
        raster::fillBox(filled, c[0], c[1], c[2], c[3], kInk);
        // Both corners are inclusive: columns 1 to 4 and rows 1 to 3.
        EXPECT_EQ(grid(outline), "......\n.####.\n.#..#.\n.####.\n......");
        EXPECT_EQ(grid(filled), "......\n.####.\n.####.\n.####.\n......");
    }
    PixelBuffer single = blank(3, 3);
    raster::drawBox(single, 1, 1, 1, 1, kInk);
    // Equal corners make a box of one pixel.
    EXPECT_EQ(grid(single), "...\n.#.\n...");
}

TEST(PixelDrawing, BoxesAreClippedAtEveryEdge) {
    PixelBuffer outline = blank(4, 3), filled = blank(4, 3);
    raster::drawBox(outline, -1, -1, 4, 3, kInk);  // every side just outside
    EXPECT_EQ(grid(outline), "....\n....\n....");
    raster::drawBox(outline, -1, 0, 2, 5, kInk);
    // Its left side at x -1 and bottom at y 5 are off the picture, so only the top row from x 0 to
    // 2 and the right side at x 2 remain.
    EXPECT_EQ(grid(outline), "###.\n..#.\n..#.");
    raster::fillBox(filled, 2, -9, 9, 1, kInk);
    // Columns 2 to 9 and rows -9 to 1 keep columns 2 and 3 of rows 0 and 1.
    EXPECT_EQ(grid(filled), "..##\n..##\n....");
    raster::fillPicture(filled, kInk);
    EXPECT_EQ(grid(filled), "####\n####\n####");
}

TEST(PixelDrawing, BlockCopyIsClippedAtBothPictures) {
    const testkit::Legend legend{{'.', qRgb(255, 255, 255)}, {'a', qRgb(1, 2, 3)}, {'b', qRgb(4, 5, 6)},
                                 {'c', qRgb(7, 8, 9)}, {'d', qRgb(10, 11, 12)}};
    // A 2 by 2 source: a and b on top, c and d below.
    const PixelBuffer from = testkit::bufferFromGrid({"ab", "cd"}, legend);
    struct Case {
        int fromX, fromY, w, h, toX, toY;
        const char* grid;
    };
    // Arguments are source x, y, width, height, then target x, y, all counted from 0. A source
    // start of -1 shifts the copied part by the same offset, so a lands at (1, 1) just as when
    // copying from (0, 0) to (1, 1). A width of 0 copies nothing.
    const Case cases[] = {
        {0, 0, 2, 2, 1, 1, "...\n.ab\n.cd"},
        {0, 0, 2, 2, 2, 2, "...\n...\n..a"},     // leaves the target at the right and bottom
        {0, 0, 2, 2, -1, -1, "d..\n...\n..."},   // and at the left and top
        {-1, -1, 3, 3, 0, 0, "...\n.ab\n.cd"},   // starts before the source
        {1, 0, 5, 5, 0, 0, "b..\nd..\n..."},     // runs past the source
        {0, 0, 0, 2, 0, 0, "...\n...\n..."},
    };
    for (const Case& c : cases) {
        PixelBuffer to = blank(3, 3);
        raster::copyBlock(from, c.fromX, c.fromY, c.w, c.h, to, c.toX, c.toY);
        EXPECT_EQ(testkit::gridOf(to, legend), c.grid) << c.fromX << "," << c.fromY << " to " << c.toX << "," << c.toY;
    }
}

TEST(PixelDrawing, BlockCopyWithinOnePictureReadsBeforeItWrites) {
    const testkit::Legend legend{{'.', qRgb(255, 255, 255)}, {'a', qRgb(1, 2, 3)}, {'b', qRgb(4, 5, 6)},
                                 {'c', qRgb(7, 8, 9)}};
    PixelBuffer down = testkit::bufferFromGrid({"a..", "b..", "c.."}, legend);
    // Moves rows 0 and 1 of column 0 down by one. Copying the top row first would overwrite b
    // before it is read, giving a, a, a instead of a, a, b.
    raster::copyBlock(down, 0, 0, 1, 2, down, 0, 1);
    EXPECT_EQ(testkit::gridOf(down, legend), "a..\na..\nb..");
    PixelBuffer up = testkit::bufferFromGrid({"a..", "b..", "c.."}, legend);
    // The upward move overlaps the other way: b and c move up, and the bottom row keeps its c.
    raster::copyBlock(up, 0, 1, 1, 2, up, 0, 0);
    EXPECT_EQ(testkit::gridOf(up, legend), "b..\nc..\nc..");
}

TEST(PixelDrawing, ComputedCoordinatesAndGreys) {
    // pictureCoord rounds halves to even, 2.5 to 2 and 3.5 to 4. It sends NaN to 0 and holds huge
    // values at ±kDrawingReach.
    EXPECT_EQ(raster::pictureCoord(2.5), 2);
    EXPECT_EQ(raster::pictureCoord(3.5), 4);
    EXPECT_EQ(raster::pictureCoord(-0.6), -1);
    EXPECT_EQ(raster::pictureCoord(std::nan("")), 0);
    EXPECT_EQ(raster::pictureCoord(1e300), raster::kDrawingReach);
    EXPECT_EQ(raster::pictureCoord(-1e300), -raster::kDrawingReach);
    // greyColor rounds the same way, 126.5 to 126 = 0x7E, keeps the result within 0..255 and
    // repeats it in all three channels.
    EXPECT_EQ(raster::greyColor(126.5), 0x7E7E7E);
    EXPECT_EQ(raster::greyColor(255.4), 0xFFFFFF);
    EXPECT_EQ(raster::greyColor(300), 0xFFFFFF);
    EXPECT_EQ(raster::greyColor(-3), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "designer/raster/testing/recording_render_view.h"

using namespace raster;

namespace {

constexpr int kW = 200;
constexpr int kH = 90;

// What a pass shows and leaves behind, for one thread count: a band writes a value made from
// the position into every pixel; its region starts lower the further right the column is.
struct RunRecord {
    bool finished = false;
    PixelBuffer out;
    QStringList log;
    double previewX = 0;
    double previewY = 0;
    std::vector<double> previewRows;
};

RunRecord runWith(int threads, int stopAtColumn) {
    RunRecord r;
    RenderBuffers buffers;
    buffers.outputPixels = PixelBuffer(kW, kH);
    buffers.outputPixels.fill(5);
    fakes::RecordingRenderView view;
    RenderJob job(view, buffers);
    job.setThreadCount(threads);
    view.onPump = [&] {
        if (job.previewX == stopAtColumn) job.requestStop();
    };
    job.previewY = kH;
    PixelBuffer& out = buffers.outputPixels;
    r.finished = runColumnBands(
        job, kW, kH,
        [&](int first, int last, int* top) {
            for (int x = first; x <= last; ++x) {
                for (int y = 1; y <= kH; ++y) {
                    out.setGrey(x, y, uint8_t(x * 7 + y * 3));
                    if (y >= 60 - x / 4 && y < top[x]) top[x] = y;
                }
            }
        },
        &out);
    r.out = out;
    r.log = view.log;
    r.previewX = job.previewX;
    r.previewY = job.previewY;
    for (const auto& p : view.previews) r.previewRows.push_back(p.previewY);
    return r;
}

}  // namespace

// The frame sees the same columns in the same order, with the same preview rows, and the bytes
// come out the same, whatever the number of threads.
TEST(ColumnRunner, OneTwoAndEightThreadsShowAndWriteTheSame) {
    const RunRecord one = runWith(1, -1);
    ASSERT_TRUE(one.finished);
    EXPECT_EQ(one.previewX, kW);
    EXPECT_EQ(one.previewY, 60 - kW / 4);
    EXPECT_EQ(one.out(1, 3, 4), uint8_t(3 * 7 + 4 * 3));
    for (int threads : {2, 8}) {
        const RunRecord many = runWith(threads, -1);
        EXPECT_TRUE(many.finished) << threads;
        EXPECT_EQ(many.out, one.out) << threads;
        EXPECT_EQ(many.log, one.log) << threads;
        EXPECT_EQ(many.previewRows, one.previewRows) << threads;
        EXPECT_EQ(many.previewY, one.previewY) << threads;
    }
}

// Threads run ahead of the column the frame reports; a stop after column x still leaves every
// later column as it was before the pass, whether x ends a band, lies inside one or lies where
// the workers may have run several bands ahead.
TEST(ColumnRunner, AStopLeavesTheColumnsAfterItUntouched) {
    for (int threads : {1, 2, 8}) {
        for (int stop : {2, 50, 64, 130}) {
            const RunRecord r = runWith(threads, stop);
            EXPECT_FALSE(r.finished) << threads;
            EXPECT_EQ(r.previewX, stop) << threads;
            EXPECT_TRUE(r.log.contains("status:Operation Cancelled.")) << r.log.join('|').toStdString();
            for (int x = 1; x <= kW; ++x) {
                for (int y = 1; y <= kH; ++y) {
                    const uint8_t expected = x <= stop ? uint8_t(x * 7 + y * 3) : uint8_t(5);
                    ASSERT_EQ(r.out(2, x, y), expected) << threads << " threads, stop " << stop << ", at " << x << "," << y;
                }
            }
        }
    }
}

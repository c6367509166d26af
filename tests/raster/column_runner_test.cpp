#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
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

// The pixel a band writes, and whether it lies in the pass's region.
uint8_t valueAt(int x, int y) { return uint8_t(x * 7 + y * 3); }
bool inRegion(int x, int y) { return y >= 60 - x / 4; }

// rowUnit 0: bands of whole columns; else bands that can run in pieces of rows.
RunRecord runWith(int threads, int stopAtColumn, int rowUnit = 0) {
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
    auto rows = [&](int first, int last, int firstRow, int lastRow, int* top) {
        for (int x = first; x <= last; ++x) {
            for (int y = firstRow; y <= lastRow; ++y) {
                out.setGrey(x, y, valueAt(x, y));
                if (inRegion(x, y) && y < top[x]) top[x] = y;
            }
        }
    };
    if (rowUnit == 0)
        r.finished = runColumnBands(
            job, kW, kH, [&](int first, int last, int* top) { rows(first, last, 1, kH, top); }, &out);
    else
        r.finished = runColumnBands(job, kW, kH, rowUnit, rows, &out);
    r.out = out;
    r.log = view.log;
    r.previewX = job.previewX;
    r.previewY = job.previewY;
    for (const auto& p : view.previews) r.previewRows.push_back(p.previewY);
    return r;
}

}  // namespace

// The frame sees the same columns in the same order, with the same preview rows, and the bytes
// come out the same, whatever the number of threads, and whether bands may run in pieces of rows.
TEST(ColumnRunner, OneTwoAndEightThreadsShowAndWriteTheSame) {
    const RunRecord one = runWith(1, -1);
    ASSERT_TRUE(one.finished);
    EXPECT_EQ(one.previewX, kW);
    EXPECT_EQ(one.previewY, 60 - kW / 4);
    EXPECT_EQ(one.out(1, 3, 4), valueAt(3, 4));
    for (int rowUnit : {0, 1, 4, 7}) {
        for (int threads : {1, 2, 8}) {
            const RunRecord many = runWith(threads, -1, rowUnit);
            EXPECT_TRUE(many.finished) << threads << " threads, rows by " << rowUnit;
            EXPECT_EQ(many.out, one.out) << threads << " threads, rows by " << rowUnit;
            EXPECT_EQ(many.log, one.log) << threads << " threads, rows by " << rowUnit;
            EXPECT_EQ(many.previewRows, one.previewRows) << threads << " threads, rows by " << rowUnit;
            EXPECT_EQ(many.previewY, one.previewY) << threads << " threads, rows by " << rowUnit;
        }
    }
}

// On several threads the last bands run in pieces of rows: every pixel is worked once, each
// piece starts on a whole unit of rows, and a band's top row comes from whichever piece holds it.
TEST(ColumnRunner, PiecesOfRowsCoverEachPixelOnce) {
    for (int threads : {2, 8}) {
        RenderBuffers buffers;
        fakes::RecordingRenderView view;
        RenderJob job(view, buffers);
        job.setThreadCount(threads);
        job.previewY = kH;
        std::vector<std::atomic<int>> visits(std::size_t(kW * kH));
        std::mutex mutex;
        std::vector<int> firstRows;
        std::vector<int> tops;
        const bool finished = runColumnBands(
            job, kW, kH, 4,
            [&](int first, int last, int firstRow, int lastRow, int* top) {
                {
                    std::lock_guard lock(mutex);
                    firstRows.push_back(firstRow);
                }
                for (int x = first; x <= last; ++x) {
                    for (int y = firstRow; y <= lastRow; ++y) {
                        ++visits[std::size_t((y - 1) * kW + x - 1)];
                        // The region of column x: its lowest rows only, so that the top lies in
                        // the last piece of a band in pieces.
                        if (y >= kH - 2 && y < top[x]) top[x] = y;
                    }
                }
            },
            nullptr);
        ASSERT_TRUE(finished);
        for (int i = 0; i < kW * kH; ++i)
            ASSERT_EQ(visits[std::size_t(i)].load(), 1) << threads << " threads, pixel " << i;
        for (int firstRow : firstRows) EXPECT_EQ((firstRow - 1) % 4, 0) << firstRow;
        EXPECT_TRUE(std::any_of(firstRows.begin(), firstRows.end(), [](int row) { return row > 1; })) << threads;
        EXPECT_EQ(job.previewY, kH - 2) << threads;
    }
}

// Threads run ahead of the column the frame reports; a stop after column x still leaves every
// later column as it was before the pass, whether x ends a band, lies inside one, lies where the
// workers may have run several bands ahead or lies in a band that runs in pieces of rows.
TEST(ColumnRunner, AStopLeavesTheColumnsAfterItUntouched) {
    for (int rowUnit : {0, 4}) {
        for (int threads : {1, 2, 8}) {
            for (int stop : {2, 50, 64, 130, 190}) {
                const RunRecord r = runWith(threads, stop, rowUnit);
                EXPECT_FALSE(r.finished) << threads << " threads, rows by " << rowUnit;
                EXPECT_EQ(r.previewX, stop) << threads << " threads, rows by " << rowUnit;
                EXPECT_TRUE(r.log.contains("status:Operation Cancelled.")) << r.log.join('|').toStdString();
                for (int x = 1; x <= kW; ++x) {
                    for (int y = 1; y <= kH; ++y) {
                        const uint8_t expected = x <= stop ? valueAt(x, y) : uint8_t(5);
                        ASSERT_EQ(r.out(2, x, y), expected)
                            << threads << " threads, rows by " << rowUnit << ", stop " << stop << ", at " << x << "," << y;
                    }
                }
            }
        }
    }
}

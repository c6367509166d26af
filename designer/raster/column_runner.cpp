// The column runner: bands of columns on a pool of worker threads, reported in column order on
// the calling thread.
#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "pixel_buffer.h"
#include "render_job.h"

namespace raster {
namespace {

// Passes below this many pixels run on the calling thread: waking workers would cost more.
constexpr long long kParallelPixels = 4096;
// Widest band of columns a worker takes at once: 16 pixels of a row fill one cache line.
constexpr int kBandColumns = 16;

// Worker threads kept for the life of the program, growing to the most any pass asked for; one
// batch runs at a time.
class WorkerPool {
public:
    static WorkerPool& shared() {
        static WorkerPool pool;
        return pool;
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // Runs task once on each of `count` workers; finish() waits until all have returned.
    void start(int count, std::function<void()> task) {
        batch_.lock();
        {
            std::lock_guard lock(mutex_);
            while (int(threads_.size()) < count) threads_.emplace_back([this] { loop(); });
            task_ = std::move(task);
            toStart_ = count;
            running_ = count;
            ++generation_;
        }
        wake_.notify_all();
    }
    void finish() {
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return running_ == 0; });
            task_ = nullptr;
        }
        batch_.unlock();
    }

private:
    void loop() {
        unsigned long long seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return quit_ || (generation_ != seen && toStart_ > 0); });
            if (quit_) return;
            seen = generation_;
            --toStart_;
            const std::function<void()>& task = task_;
            lock.unlock();
            task();
            lock.lock();
            if (--running_ == 0) done_.notify_all();
        }
    }

    std::mutex batch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    std::function<void()> task_;
    unsigned long long generation_ = 0;
    int toStart_ = 0;
    int running_ = 0;
    bool quit_ = false;
};

// Columns from..width of `to` take their bytes from `from` again.
void restoreColumns(PixelBuffer& to, const PixelBuffer& from, int firstColumn) {
    const int w = to.width();
    if (firstColumn > w) return;
    const std::size_t offset = std::size_t(firstColumn - 1) * 4;
    const std::size_t bytes = std::size_t(w - firstColumn + 1) * 4;
    for (int y = 1; y <= to.height(); ++y) std::memcpy(to.row(y) + offset, from.row(y) + offset, bytes);
}

// Reports column x: the preview row, then the progress; false when the pass must leave.
bool reportColumn(RenderJob& job, int x, int w, int top) {
    if (top < job.previewY) job.previewY = top;
    return job.columnDone(columnPercent(x, w), x);
}

}  // namespace

void forEachPiece(int threads, int count, const std::function<void(int first, int last)>& work) {
    if (count < 1) return;
    const int pieces = std::min(count, threads * 4);
    if (threads <= 1 || pieces < 2) {
        work(1, count);
        return;
    }
    std::atomic<int> next{0};
    WorkerPool& pool = WorkerPool::shared();
    pool.start(std::min(threads, pieces), [&] {
        for (int p = next.fetch_add(1); p < pieces; p = next.fetch_add(1)) {
            const int first = int((long long)count * p / pieces) + 1;
            const int last = int((long long)count * (p + 1) / pieces);
            if (first <= last) work(first, last);
        }
    });
    pool.finish();
}

bool runColumnBands(RenderJob& job, int w, int h, const ColumnBand& band, PixelBuffer* written) {
    std::vector<int> top(std::size_t(std::max(w, 0)) + 1, INT_MAX);
    if (w < 2 || (long long)w * std::max(h, 1) < kParallelPixels) {
        for (int x = 1; x <= w; ++x) {
            band(x, x, top.data());
            if (!reportColumn(job, x, w, top[std::size_t(x)])) return false;
        }
        return true;
    }

    // Several bands for each thread, so that a slow band does not hold up the others.
    const int threads = job.threadCount();
    const int bandWidth = threads <= 1 ? kBandColumns : std::clamp(w / (threads * 4), 1, kBandColumns);
    const int bands = (w + bandWidth - 1) / bandWidth;
    const PixelBuffer before = written ? *written : PixelBuffer();
    // Reports the columns of band b; on a stop, `stopping` runs (the workers leave) and the
    // columns after the stop get their bytes back.
    auto report = [&](int b, auto&& stopping) {
        const int first = b * bandWidth + 1;
        const int last = std::min(w, first + bandWidth - 1);
        for (int x = first; x <= last; ++x) {
            if (reportColumn(job, x, w, top[std::size_t(x)])) continue;
            stopping();
            if (written) restoreColumns(*written, before, x + 1);
            return false;
        }
        return true;
    };
    if (threads <= 1) {
        for (int b = 0; b < bands; ++b) {
            const int first = b * bandWidth + 1;
            band(first, std::min(w, first + bandWidth - 1), top.data());
            if (!report(b, [] {})) return false;
        }
        return true;
    }

    std::atomic<int> nextBand{0};
    std::atomic<bool> abandon{false};
    std::mutex mutex;
    std::condition_variable bandDone;
    std::vector<char> done(std::size_t(bands), 0);
    WorkerPool& pool = WorkerPool::shared();
    pool.start(std::min(threads, bands), [&] {
        for (;;) {
            const int b = nextBand.fetch_add(1);
            if (b >= bands || abandon.load()) return;
            const int first = b * bandWidth + 1;
            band(first, std::min(w, first + bandWidth - 1), top.data());
            {
                std::lock_guard lock(mutex);
                done[std::size_t(b)] = 1;
            }
            bandDone.notify_all();
        }
    });
    for (int b = 0; b < bands; ++b) {
        {
            std::unique_lock lock(mutex);
            bandDone.wait(lock, [&] { return done[std::size_t(b)] != 0; });
        }
        const bool more = report(b, [&] {
            abandon = true;
            pool.finish();
        });
        if (!more) return false;
    }
    pool.finish();
    return true;
}

}  // namespace raster

// The column runner: bands of columns on a pool of worker threads, reported in column order on
// the calling thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "pixel_buffer.h"
#include "platform/vector_state.h"
#include "render_job.h"

namespace raster {
namespace {

// Passes below this many pixels run on the calling thread: waking workers would cost more.
constexpr long long kParallelPixels = 4096;
// Widest band of columns a worker takes at once: 64 pixels of a row fill four cache lines, which
// a row-by-row walk of the band reads together.
constexpr int kBandColumns = 64;
// Bands on several threads are whole multiples of this many columns (a cache line of a row)
// where the picture is wide enough.
constexpr int kLineColumns = 16;
// A band on several threads takes about 1 / (threads * kBandShare) of the columns left.
constexpr int kBandShare = 2;

// A pause in a loop that waits on another thread.
inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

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
            running_.store(count, std::memory_order_relaxed);
            generation_.store(generation_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
            // Workers still looking out need no wake.
            if (sleeping_ == 0) return;
        }
        wake_.notify_all();
    }
    void finish() {
        // The workers' last pieces are most often about to end: waking from a wait can take
        // longer than they do.
        const auto until = std::chrono::steady_clock::now() + kLookout;
        while (running_.load(std::memory_order_acquire) != 0 && std::chrono::steady_clock::now() < until) relax();
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return running_.load(std::memory_order_relaxed) == 0; });
            task_ = nullptr;
        }
        batch_.unlock();
    }

private:
    // How long a worker that has finished looks out for the next batch before it sleeps: the
    // batches of a pass, and the passes of a render, follow one another within tens of
    // microseconds, and waking a sleeping thread can take as long.
    static constexpr auto kLookout = std::chrono::microseconds(100);

    bool batchWaiting(unsigned long long seen) const {
        return generation_.load(std::memory_order_relaxed) != seen && toStart_ > 0;
    }

    void loop() {
        unsigned long long seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!quit_ && !batchWaiting(seen)) {
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() + kLookout;
                while (generation_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until)
                    relax();
                lock.lock();
            }
            ++sleeping_;
            wake_.wait(lock, [&] { return quit_ || batchWaiting(seen); });
            --sleeping_;
            if (quit_) return;
            seen = generation_.load(std::memory_order_relaxed);
            --toStart_;
            const std::function<void()>& task = task_;
            lock.unlock();
            task();
            lock.lock();
            if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) done_.notify_all();
        }
    }

    std::mutex batch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    std::function<void()> task_;
    // Changed under mutex_; read without it by workers looking out for a batch.
    std::atomic<unsigned long long> generation_{0};
    int sleeping_ = 0;  // workers waiting on wake_
    int toStart_ = 0;
    // Changed under mutex_; read without it by finish() looking out for the end of a batch.
    std::atomic<int> running_{0};
    bool quit_ = false;
};

// The bytes of a piece's columns and rows as they were before it ran, to put back after a stop.
class SavedColumns {
public:
    void take(const PixelBuffer& from, int first, int last, int firstRow, int lastRow) {
        first_ = first;
        firstRow_ = firstRow;
        rows_ = lastRow - firstRow + 1;
        width_ = std::size_t(last - first + 1) * 4;
        // Every byte is copied over: none is cleared first.
        bytes_ = std::make_unique_for_overwrite<uint8_t[]>(width_ * std::size_t(rows_));
        for (int r = 0; r < rows_; ++r)
            std::memcpy(&bytes_[std::size_t(r) * width_], from.row(firstRow + r) + std::size_t(first - 1) * 4, width_);
    }
    // Columns from `column` on take their bytes back; nothing when none was taken.
    void restore(PixelBuffer& to, int column) const {
        if (!bytes_) return;
        const std::size_t skip = std::size_t(std::max(column - first_, 0)) * 4;
        if (skip >= width_) return;
        for (int r = 0; r < rows_; ++r) {
            uint8_t* row = to.row(firstRow_ + r) + std::size_t(first_ - 1) * 4;
            std::memcpy(row + skip, &bytes_[std::size_t(r) * width_ + skip], width_ - skip);
        }
    }
    void clear() { bytes_.reset(); }

private:
    int first_ = 1;
    int firstRow_ = 1;
    int rows_ = 0;
    std::size_t width_ = 0;
    std::unique_ptr<uint8_t[]> bytes_;
};

// Reports column x: the preview row, then the progress; false when the pass must leave.
bool reportColumn(RenderJob& job, int x, int w, int top) {
    if (top < job.previewY) job.previewY = top;
    return job.columnDone(columnPercent(x, w), x);
}

// The first column of each band, in column order, and w + 1 after the last. On several threads
// the bands narrow towards the right, each a share of the columns still to hand out, so that the
// threads take their last bands at about the same time and finish close together; bands that
// can run in pieces of rows stay whole kBandColumns wide, their pieces narrowing instead.
std::vector<int> bandStarts(int w, int threads, bool rowPieces) {
    std::vector<int> starts;
    const int unit =
        threads <= 1 || rowPieces ? kBandColumns : std::clamp(w / (threads * 4), 1, kLineColumns);
    const int shares = std::max(threads, 1) * kBandShare;
    for (int first = 1; first <= w;) {
        starts.push_back(first);
        const int share = (w - first + shares) / shares;
        first += std::clamp((share + unit - 1) / unit * unit, unit, kBandColumns);
    }
    starts.push_back(w + 1);
    return starts;
}

// Most pieces of rows a band runs in.
constexpr int kMostRowPieces = 8;

// A band's rows: the share of the columns still to hand out when the band starts, as
// bandStarts works it out, is what each piece of rows should be worth; a band wider than its
// share runs in as many pieces of rows as make it up, so that its threads finish together.
int rowPiecesOf(int width, int remaining, int threads, int h, int rowUnit) {
    if (rowUnit < 1 || threads <= 1) return 1;
    const int share = std::max(remaining / (threads * kBandShare), 1);
    const int blocks = (h + rowUnit - 1) / rowUnit;
    return std::clamp(width / share, 1, std::max(std::min(kMostRowPieces, blocks), 1));
}

// A piece of a band: its rows, and which of the band's pieces it is.
struct Piece {
    int band;
    int part;
    int firstRow, lastRow;
};

}  // namespace

void forEachPiece(int threads, int count, const std::function<void(int first, int last)>& work) {
    if (count < 1) return;
    const int pieces = std::min(count, threads * 4);
    if (threads <= 1 || pieces < 2) {
        work(1, count);
        return;
    }
    std::atomic<int> next{0};
    auto take = [&] {
        for (int p = next.fetch_add(1); p < pieces; p = next.fetch_add(1)) {
            const int first = int((long long)count * p / pieces) + 1;
            const int last = int((long long)count * (p + 1) / pieces);
            if (first <= last) work(first, last);
        }
    };
    // The calling thread takes pieces too, from the start, while the workers wake.
    platform::clearUpperVectorState();
    WorkerPool& pool = WorkerPool::shared();
    pool.start(std::min(threads, pieces) - 1, take);
    take();
    pool.finish();
}

bool runColumnBands(RenderJob& job, int w, int h, const ColumnBand& band, PixelBuffer* written) {
    return runColumnBands(
        job, w, h, 0, [&](int first, int last, int, int, int* top) { band(first, last, top); }, written);
}

bool runColumnBands(RenderJob& job, int w, int h, int rowUnit, const RowBand& band, PixelBuffer* written) {
    // The calling thread may come straight from the toolkit.
    platform::clearUpperVectorState();
    std::vector<int> top(std::size_t(std::max(w, 0)) + 1, INT_MAX);
    const int rows = std::max(h, 1);
    if (w < 2 || (long long)w * rows < kParallelPixels) {
        for (int x = 1; x <= w; ++x) {
            band(x, x, 1, rows, top.data());
            if (!reportColumn(job, x, w, top[std::size_t(x)])) return false;
        }
        return true;
    }

    // Several bands for each thread, so that a slow band does not hold up the others.
    const int threads = job.threadCount();
    const std::vector<int> starts = bandStarts(w, threads, rowUnit > 0);
    const int bands = int(starts.size()) - 1;
    std::vector<Piece> pieces;
    // The pieces of band b are firstPiece[b] to firstPiece[b + 1] - 1.
    std::vector<int> firstPiece;
    int mostParts = 1;
    for (int b = 0; b < bands; ++b) {
        firstPiece.push_back(int(pieces.size()));
        const int first = starts[std::size_t(b)];
        const int width = starts[std::size_t(b) + 1] - first;
        const int parts = rowPiecesOf(width, w - first + 1, threads, rows, rowUnit);
        const int blocks = parts == 1 ? 1 : (rows + rowUnit - 1) / rowUnit;
        for (int part = 0; part < parts; ++part) {
            const int firstRow = parts == 1 ? 1 : blocks * part / parts * rowUnit + 1;
            const int lastRow = parts == 1 ? rows : std::min(rows, blocks * (part + 1) / parts * rowUnit);
            pieces.push_back({b, part, firstRow, lastRow});
        }
        mostParts = std::max(mostParts, parts);
    }
    firstPiece.push_back(int(pieces.size()));
    auto partsOf = [&](int b) { return firstPiece[std::size_t(b) + 1] - firstPiece[std::size_t(b)]; };
    // The first piece of a band sets top; each later one its own row of tops, by its part (the
    // bands of one part have different columns), taken in when the band is reported.
    std::vector<std::vector<int>> partTops(std::size_t(mostParts - 1), std::vector<int>(top.size(), INT_MAX));
    auto topOf = [&](const Piece& piece) {
        return piece.part == 0 ? top.data() : partTops[std::size_t(piece.part - 1)].data();
    };
    // Each piece keeps the bytes it is about to write until its columns are reported; one thread
    // runs one piece at a time and needs one slot.
    std::vector<SavedColumns> saved(threads <= 1 ? std::size_t(1) : pieces.size());
    auto slot = [&](int i) { return threads <= 1 ? std::size_t(0) : std::size_t(i); };
    auto pieceOf = [&](int i) {
        const Piece& piece = pieces[std::size_t(i)];
        const int first = starts[std::size_t(piece.band)];
        const int last = starts[std::size_t(piece.band) + 1] - 1;
        if (written) saved[slot(i)].take(*written, first, last, piece.firstRow, piece.lastRow);
        band(first, last, piece.firstRow, piece.lastRow, topOf(piece));
    };
    // Reports the columns of band b; on a stop, `stopping` runs (the workers leave) and the
    // columns after the stop get their bytes back.
    auto report = [&](int b, auto&& stopping) {
        const int first = starts[std::size_t(b)];
        const int last = starts[std::size_t(b) + 1] - 1;
        for (int part = 1; part < partsOf(b); ++part) {
            const std::vector<int>& tops = partTops[std::size_t(part - 1)];
            for (int x = first; x <= last; ++x) top[std::size_t(x)] = std::min(top[std::size_t(x)], tops[std::size_t(x)]);
        }
        for (int x = first; x <= last; ++x) {
            if (reportColumn(job, x, w, top[std::size_t(x)])) continue;
            stopping();
            // This band's later columns, and every piece a worker has begun since.
            if (written)
                for (std::size_t s = slot(firstPiece[std::size_t(b)]); s < saved.size(); ++s)
                    saved[s].restore(*written, x + 1);
            return false;
        }
        // Reported columns need no bytes kept; one thread reuses its slot for the next band.
        if (threads > 1)
            for (int i = firstPiece[std::size_t(b)]; i < firstPiece[std::size_t(b)] + partsOf(b); ++i) saved[slot(i)].clear();
        return true;
    };
    if (threads <= 1) {
        for (int b = 0; b < bands; ++b) {
            pieceOf(firstPiece[std::size_t(b)]);
            if (!report(b, [] {})) return false;
        }
        return true;
    }

    std::atomic<int> nextPiece{0};
    std::atomic<bool> abandon{false};
    // Pieces of each band still running or to run.
    std::unique_ptr<std::atomic<int>[]> unfinished(new std::atomic<int>[std::size_t(bands)]);
    for (int b = 0; b < bands; ++b) unfinished[std::size_t(b)] = partsOf(b);
    const int count = int(pieces.size());
    // Runs the next piece not yet taken; false when none is left.
    auto takePiece = [&] {
        const int i = nextPiece.fetch_add(1);
        if (i >= count || abandon.load(std::memory_order_relaxed)) return false;
        pieceOf(i);
        unfinished[std::size_t(pieces[std::size_t(i)].band)].fetch_sub(1, std::memory_order_release);
        return true;
    };
    WorkerPool& pool = WorkerPool::shared();
    pool.start(std::min(threads, count) - 1, [&] {
        while (takePiece()) {
        }
    });
    // The calling thread reports each band once it is done, and takes pieces while the next band
    // to report is not; when none is left it looks out for the pieces still running, the last and
    // narrowest of the pass.
    for (int b = 0; b < bands;) {
        if (unfinished[std::size_t(b)].load(std::memory_order_acquire) == 0) {
            const bool more = report(b, [&] {
                abandon = true;
                pool.finish();
            });
            if (!more) return false;
            ++b;
        } else if (!takePiece()) {
            relax();
        }
    }
    pool.finish();
    return true;
}

}  // namespace raster

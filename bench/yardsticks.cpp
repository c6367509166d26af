/*
 * Defines two reference benchmarks and a reporter that sets every benchmark against them. Both
 * benchmarks work on the same fixed pseudo-random 1024 x 768 buffer of four bytes per pixel: one
 * is a memcpy and the other a scalar 3 x 3 box filter. ReportRuns must run before Finalize,
 * because it fills seconds_ with one per-iteration time per benchmark. Finalize then prints each
 * time in milliseconds and as a multiple of each yardstick. For names carrying an edge width, it
 * also prints the time as a multiple of the same benchmark at edge width 5.
 */
#include "yardsticks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace bench {
namespace {

// Fills the buffer from a linear congruential generator seeded with 1, keeping the top byte of
// each state, so every run and both yardsticks get identical input.
std::vector<uint8_t> noise() {
    std::vector<uint8_t> bytes(std::size_t(kWidth) * kHeight * 4);
    uint32_t s = 1;
    for (uint8_t& b : bytes) {
        s = s * 1664525u + 1013904223u;
        b = uint8_t(s >> 24);
    }
    return bytes;
}

void BM_Yardstick_Memcpy(benchmark::State& state) {
    const std::vector<uint8_t> from = noise();
    std::vector<uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        // DoNotOptimize and ClobberMemory make the copied bytes count as used and memory as
        // touched, so the copy is neither dropped nor hoisted out of the loop.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Yardstick_Memcpy)->Unit(benchmark::kMillisecond);

// The mean of each pixel's 3 x 3 neighbourhood per channel; the border rows and columns are copied.
// Scalar: the compiler is kept from vectorising it.
__attribute__((optimize("no-tree-vectorize"))) void BM_Yardstick_Box3x3(benchmark::State& state) {
    const std::vector<uint8_t> from = noise();
    // Starting from a copy of the source leaves the border rows and columns, and the fourth byte
    // of every pixel, holding the noise; only channels 0 to 2 of inner pixels are rewritten.
    std::vector<uint8_t> to(from);
    const std::size_t stride = std::size_t(kWidth) * 4;
    for (auto _ : state) {
        for (int y = 1; y < kHeight - 1; ++y) {
            for (int x = 1; x < kWidth - 1; ++x) {
                for (int ch = 0; ch < 3; ++ch) {
                    int sum = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            sum += from[std::size_t(y + dy) * stride + std::size_t(x + dx) * 4 + std::size_t(ch)];
                    // Integer division truncates: a neighbourhood summing 1000 gives 111. The
                    // largest sum, 9 x 255 = 2295, fits easily in int.
                    to[std::size_t(y) * stride + std::size_t(x) * 4 + std::size_t(ch)] = uint8_t(sum / 9);
                }
            }
        }
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Yardstick_Box3x3)->Unit(benchmark::kMillisecond);

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    // One time per benchmark: the median of its repetitions when it has several, else its run.
    for (const Run& run : runs) {
        // Failed runs and runs with no iterations are skipped, which also keeps the per-iteration
        // division from dividing by zero.
        if (run.error_occurred || run.iterations <= 0) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type != Run::RT_Iteration && !median) continue;
        const std::string name = run.run_name.str();
        // Seconds per iteration: for example, 2.4 s over 1200 iterations gives 0.002.
        const double s = run.real_accumulated_time / double(run.iterations);
        // A linear search keyed by run_name keeps first-seen order for the table. The first
        // repetition is stored, later ones are ignored, and a median under the same name replaces
        // what is there.
        auto it = std::find_if(seconds_.begin(), seconds_.end(), [&](const auto& e) { return e.first == name; });
        if (it == seconds_.end()) seconds_.emplace_back(name, s);
        else if (median) it->second = s;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    // A yardstick that did not run stays 0, and its ratio column then prints 0.0 instead of
    // dividing by zero.
    double memcpySeconds = 0;
    double boxSeconds = 0;
    for (const auto& [name, s] : seconds_) {
        // Prefix matching lets a yardstick's name carry arguments or suffixes; with several
        // matches the last one listed wins.
        if (name.starts_with("BM_Yardstick_Memcpy")) memcpySeconds = s;
        if (name.starts_with("BM_Yardstick_Box3x3")) boxSeconds = s;
    }
    std::printf("\n%-60s %10s %10s %10s\n", "benchmark", "ms", "x memcpy", "x box");
    for (const auto& [name, s] : seconds_) {
        std::printf("%-60s %10.3f %10.1f %10.2f\n", name.c_str(), s * 1e3,
                    memcpySeconds > 0 ? s / memcpySeconds : 0.0, boxSeconds > 0 ? s / boxSeconds : 0.0);
    }
    // A pass with an edge width read against itself at Edge Width 5, the same otherwise: how its
    // cost grows with its reach.
    bool header = false;
    for (const auto& [name, s] : seconds_) {
        const std::size_t at = name.find("/edge:");
        if (at == std::string::npos) continue;
        const std::size_t end = name.find('/', at + 1);
        // For BM_Blur/edge:9/real_time, at points at "/edge:", end at the following '/', and width
        // is "9"; with no later '/', end is npos and the width runs to the end.
        const std::string width = name.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
        if (width == "5") continue;
        // The partner name swaps only the width: BM_Blur/edge:9/real_time becomes
        // BM_Blur/edge:5/real_time.
        const std::string base = name.substr(0, at) + "/edge:5" + (end == std::string::npos ? "" : name.substr(end));
        auto it = std::find_if(seconds_.begin(), seconds_.end(), [&](const auto& e) { return e.first == base; });
        // Rows without an edge-5 partner, or whose partner time is zero, are left out.
        if (it == seconds_.end() || it->second <= 0) continue;
        // The header prints once, and only when at least one ratio follows it.
        if (!header) std::printf("\n%-60s %10s\n", "benchmark", "x edge 5");
        header = true;
        std::printf("%-60s %10.2f\n", name.c_str(), s / it->second);
    }
}

}  // namespace bench

#pragma once
// The yardsticks the render benchmarks are read against: a memcpy and a plain scalar 3 x 3 box
// filter of a 1024 x 768 RGB32 buffer, and a reporter that prints every result as a ratio to them.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The console output, then a table of each benchmark's time per iteration divided by the
// memcpy's and by the box filter's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, double>> seconds_;
};

}  // namespace bench

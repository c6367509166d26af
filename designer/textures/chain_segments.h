#pragma once
// Long chains of steps, each taking the state the step before left, worked out as many segments
// side by side in vector lanes, with the same results as one step after another.
//
// The first segment starts from the true state; every other one from a guess, and all run to
// their ends at once. Then each segment runs again from the state the segment before really
// ended in, until its state equals the guessed run's: from there on the two runs are one. The
// chains here forget where they started within some tens of steps, so the second runs are short.
// A segment whose second run never meets its first gives the next one a different start, and
// that one runs again from it.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace textures {

// The lane kernels; a test can choose any of those this machine runs, else the fastest is used.
enum class ChainKernel { Portable, Avx2, Avx512 };
std::vector<ChainKernel> chainKernelsHere();
void chooseChainKernel(std::optional<ChainKernel> kernel);

// A chain of `steps` steps cut into `lanes` segments of `length` steps (the last ones shorter or
// empty), stored step by step across the segments: step i at slot (i % length) * lanes + i / length.
// A chain too short for `shortest` steps per segment stays one segment.
struct ChainShape {
    ChainShape() = default;
    ChainShape(int steps, int lanes, int shortest)
        : steps(std::max(steps, 0)), lanes(this->steps >= lanes * shortest ? lanes : 1),
          length((this->steps + this->lanes - 1) / this->lanes) {}

    std::size_t slotCount() const { return std::size_t(lanes) * std::size_t(length); }
    std::size_t slot(int i) const { return std::size_t(i % length) * std::size_t(lanes) + std::size_t(i / length); }
    int segmentLength(int k) const { return std::clamp(steps - k * length, 0, length); }
    // Calls f(i, slot(i)) for i = from .. from + count - 1.
    template <class F>
    void forSteps(int from, int count, F&& f) const {
        const int end = from + std::max(count, 0);
        int j = length > 0 ? from % length : 0;
        std::size_t k = length > 0 ? std::size_t(from / length) : 0;
        for (int i = from; i < end; j = 0, ++k) {
            const int stop = std::min(end, i + (length - j));
            std::size_t at = std::size_t(j) * std::size_t(lanes) + k;
            for (; i < stop; ++i, at += std::size_t(lanes)) f(i, at);
        }
    }

    int steps = 0;
    int lanes = 1;
    int length = 0;
};

// Wood grain: step i takes the grain v to float((draw_i * d + v) - d / 2.0), held in 64 to 255.
inline constexpr int kGrainLanes = 64;
inline ChainShape grainShape(int steps) { return ChainShape(steps, kGrainLanes, 64); }
// draws[0 .. shape.steps - 1] in order, then 0 up to shape.slotCount(); grains[slot] gets the
// grain after each step, sized to the shape's slots; scaled is room for the draws in slot order.
// Returns the grain after the last step (start for none).
float grainChain(const ChainShape& shape, const double* draws, int d, float start, std::vector<float>& grains,
                 std::vector<double>& scaled);

// Storm cloud: step i takes the value above (a whole number, 0 before the first step) to
// v = (((fromLeft_i + above / 4.0) + drawn_i) - half) * 1.0042 held in 0 to 255; the next step
// takes its whole part. fromLeft, drawn and values are in slot order, each shape.slotCount() long
// (slots past the last step hold finite numbers); the values there at the start, a column's
// before, are taken as guesses.
inline constexpr int kCloudLanes = 32;
inline ChainShape cloudShape(int steps) { return ChainShape(steps, kCloudLanes, 8); }
void cloudChain(const ChainShape& shape, const double* fromLeft, const double* drawn, double half, double* values);

}  // namespace textures

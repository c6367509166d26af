#pragma once
// Grey textures made from one table of numbers that climb to 128 and fall back to 0: every
// pixel is the sum of a row's entry and a column's entry.
#include <vector>

#include "texture_context.h"

namespace textures {

void TexInterference(TextureContext& ctx);
void TexThrowRug(TextureContext& ctx);
void TexRibMixer(TextureContext& ctx);
void TexRippleFuse(TextureContext& ctx);

// How the table climbs and falls from one entry to the next.
enum class RampStep {
    Even,       // Interference: by 128 / (d / 10 + 1)
    Jittered,   // Throw-Rug: by one to two steps of 64 / (d / 100 + 1) up, zero to one down
    Ribbed,     // Rib-Mixer: the same with steps of 64 / (d / 10)
    Steep,      // Ripple Fuse: by 128 / (d / 10)
};

// The ramp table of `count` entries for density d, each as the composition reads it back: the
// single-precision value kept as seven significant decimal digits, rounded halves to even.
// Jittered and Ribbed take one draw per entry from draws[0..count-1]; the others none.
std::vector<int> rampTable(RampStep step, int density, int count, const double* draws);

// The table the shifting composition turns after each column: entry 0 goes to just before the
// last entry, which never moves.
class ShiftingRamp {
public:
    explicit ShiftingRamp(std::vector<int> entries) : entries_(std::move(entries)) {}
    int size() const { return int(entries_.size()); }
    // Entry i, 0 to size() - 1, of the table as it stands now.
    int at(int i) const {
        const int turning = size() - 1;
        if (i == turning) return entries_[std::size_t(i)];
        const int k = i + turn_;
        return entries_[std::size_t(k < turning ? k : k - turning)];
    }
    void shift() {
        if (++turn_ >= size() - 1) turn_ = 0;
    }

private:
    std::vector<int> entries_;
    int turn_ = 0;
};

// A column's start index s brought back towards a table of n entries: while it lies past the
// last entry, n + 1 is taken away, so s reaching exactly n gives -1. The result, -1 to n - 1, is
// what the next column advances from; a column that starts at -1 reads the last entry first.
int wrapStartIndex(long long s, int n);

}  // namespace textures

#pragma once
// A long chain of steps, each taking the state the one before left, worked out in several
// segments at once so that the processor overlaps their latencies, with the same results as one
// step after another.
//
// A segment's first state is not known until the segment before it ends. Every step is monotone
// in its state (a larger state never gives a smaller one) and every state lies in [lo, hi], so a
// segment runs twice from lo and hi: the true run lies between the two, and once they meet it is
// theirs. Only the steps before the meeting are worked out again once the true state is known.
#include <algorithm>
#include <array>

namespace textures {

// step(i, state, value) returns the state after step i (0 <= i < n) from the state before it,
// and sets value, which the chain stores into values[i]. Returns the state after the last step.
template <int Segments, class State, class Step>
State runChainSegments(int n, State start, State lo, State hi, double* values, Step step) {
    auto serial = [&](int from, int to, State s) {
        for (int i = from; i < to; ++i) s = step(i, s, values[i]);
        return s;
    };
    const int length = (n + Segments - 1) / Segments;
    if (Segments < 2 || length < 32) return serial(0, n, start);

    std::array<int, Segments> begin{}, end{}, met{};
    std::array<State, Segments> low{}, high{};
    for (int k = 0; k < Segments; ++k) {
        begin[k] = std::min(n, k * length);
        end[k] = std::min(n, begin[k] + length);
        low[k] = lo;
        high[k] = hi;
        met[k] = end[k] + 1;  // not yet
    }
    low[0] = high[0] = start;
    met[0] = 0;
    // All segments together; the first one's run is the true one.
    double unused;
    for (int j = 0; j < length; ++j) {
#pragma GCC unroll 16
        for (int k = 0; k < Segments; ++k) {
            const int i = begin[k] + j;
            if (i >= end[k]) continue;
            low[k] = step(i, low[k], values[i]);
            if (k > 0 && met[k] > end[k]) {
                high[k] = step(i, high[k], unused);
                if (low[k] == high[k]) met[k] = i + 1;
            }
        }
    }
    // Each segment's steps before its runs met, again from the true state; while the one
    // before has met, all of them at once.
    std::array<State, Segments> from{}, last{};
    std::array<bool, Segments> known{};
    for (int k = 0; k < Segments; ++k) {
        known[k] = met[k] <= end[k];
        last[k] = low[k];
    }
    std::array<int, Segments> upTo{};
    std::array<bool, Segments> redo{};
    int longest = 0;
    for (int k = 1; k < Segments; ++k) {
        redo[k] = known[k - 1];
        if (!redo[k]) continue;
        from[k] = last[k - 1];
        upTo[k] = std::min(met[k], end[k]);
        longest = std::max(longest, upTo[k] - begin[k]);
    }
    for (int j = 0; j < longest; ++j) {
#pragma GCC unroll 16
        for (int k = 1; k < Segments; ++k) {
            const int i = begin[k] + j;
            if (redo[k] && i < upTo[k]) from[k] = step(i, from[k], values[i]);
        }
    }
    for (int k = 1; k < Segments; ++k) {
        if (redo[k]) {
            if (!known[k]) last[k] = from[k];
            continue;
        }
        // The segment before met only on its second pass: this one follows alone.
        const State s = serial(begin[k], std::min(met[k], end[k]), last[k - 1]);
        if (!known[k]) last[k] = s;
    }
    return last[Segments - 1];
}

}  // namespace textures

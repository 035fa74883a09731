#pragma once
// The last N values of a figure, the oldest overwritten first: the main loop's frame times and loads.
#include <array>

namespace quor::gw {

template <int N>
struct ValueRing {
    static constexpr int kSize = N;
    void push(float value) {
        values[next] = value;
        next = (next + 1) % N;
        if (recorded < N)
            ++recorded;
    }
    std::array<float, N> values{};
    // Where the next value goes.
    int next = 0;
    // How many values were pushed, up to N.
    int recorded = 0;
};

}  // namespace quor::gw

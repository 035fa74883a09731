#pragma once
// A small bit pattern painted around a point: cell (i, j) is set when bit i + j x width is, counted from the
// least significant bit of the first word. Maps paint it centred on a cell to keep a vehicle's body clear of
// what is closed.
#include <cmath>
#include <cstdint>
#include <vector>

namespace quor::gw::ai {

struct Brush {
    Brush() = default;
    Brush(unsigned int width, unsigned int height)
        : mWidth(width), mHeight(height), mCount(width * height), mBits((std::size_t(mCount) + 31) / 32, 0u) {}

    bool isSet(unsigned int i, unsigned int j) const {
        const unsigned int bit = i + j * mWidth;
        return i < mWidth && j < mHeight && (mBits[bit >> 5] >> (bit & 31)) & 1u;
    }
    void set(unsigned int i, unsigned int j) {
        if (i < mWidth && j < mHeight) {
            const unsigned int bit = i + j * mWidth;
            mBits[bit >> 5] |= 1u << (bit & 31);
        }
    }

    unsigned int mWidth = 0;
    unsigned int mHeight = 0;
    unsigned int mCount = 0;
    std::vector<std::uint32_t> mBits;
};

// The disc of the radius (its magnitude) in cells: n = 2 truncate(r) + 1 cells a side, a cell set when its
// centre lies within r of the middle cell's centre; a single cell for n <= 1. Callers keep r within the grid.
inline Brush discBrush(float radius) {
    const float r = std::fabs(radius);
    const int n = 2 * int(std::trunc(r)) + 1;
    const unsigned int size = unsigned(n > 1 ? n : 1);
    Brush brush(size, size);
    if (n <= 1) {
        brush.set(0, 0);
        return brush;
    }
    const float middle = float(n / 2) + 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dy = float(y) + 0.5f - middle, dx = float(x) + 0.5f - middle;
            if (r * r >= dy * dy + dx * dx)
                brush.set(unsigned(x), unsigned(y));
        }
    return brush;
}

}  // namespace quor::gw::ai

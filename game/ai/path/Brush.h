#pragma once
// A small bit pattern painted around a point: cell (i, j) is set when bit i + j x width is, counted from the
// least significant bit of the first word. Maps paint it centred on a cell to keep a vehicle's body clear of
// what is closed.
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

}  // namespace quor::gw::ai

#pragma once
// The per-axis settings of a device with axes: scale, offset and invert for each of Count axes, of which
// the device has some; an index outside what it has is ignored by the setters and reads as the default.
#include "io/api/IInputDevice.h"

#include <array>

namespace quor::tal2::io {

template <int Count>
class AxisSettings {
public:
    void setCount(int count) { mCount = count; }
    int count() const { return mCount; }
    bool valid(int axis) const { return axis >= 0 && axis < mCount && axis < Count; }

    void setInvert(int axis, bool invert) {
        if (valid(axis))
            mInvert[axis] = invert;
    }
    bool invert(int axis) const { return valid(axis) && mInvert[axis]; }
    void setScale(int axis, float scale) {
        if (valid(axis))
            mScale[axis] = scale;
    }
    float scale(int axis) const { return valid(axis) ? mScale[axis] : 0.0f; }
    void setAdd(int axis, float add) {
        if (valid(axis))
            mAdd[axis] = add;
    }
    float add(int axis) const { return valid(axis) ? mAdd[axis] : 0.0f; }

private:
    int mCount = 0;
    std::array<float, Count> mScale = filled(1.0f);
    std::array<float, Count> mAdd{};
    std::array<bool, Count> mInvert{};

    static constexpr std::array<float, Count> filled(float value) {
        std::array<float, Count> values{};
        values.fill(value);
        return values;
    }
};

// A button mask now and at the update before.
class ButtonMasks {
public:
    bool down(unsigned int mask) const { return (mCurrent & mask) != 0; }
    bool pressed(unsigned int mask) const { return (mPrevious & mask) == 0 && (mCurrent & mask) != 0; }
    bool released(unsigned int mask) const { return (mPrevious & mask) != 0 && (mCurrent & mask) == 0; }
    // The mask read now becomes the current one.
    void advance(unsigned int now) {
        mPrevious = mCurrent;
        mCurrent = now;
    }
    // Presses the buffered records report between two updates join the current mask.
    void setCurrent(unsigned int now) { mCurrent = now; }
    // Buttons past bit 31 do not exist.
    static unsigned int bit(int button) { return button >= 0 && button < 32 ? 1u << button : 0u; }
    // The buttons of a state record's bytes (bit 0x80: held), of the first count.
    static unsigned int held(const unsigned char* bytes, int count) {
        unsigned int mask = 0;
        for (int b = 0; b < count; ++b)
            if (bytes[b] & 0x80)
                mask |= bit(b);
        return mask;
    }

private:
    unsigned int mCurrent = 0;
    unsigned int mPrevious = 0;
};

}  // namespace quor::tal2::io

#pragma once
// A curve over 0 to 100 percent: 101 samples, the defined points among them, and straight lines between
// neighbouring points. Until it is set, sample 0 is a point holding the default value; the samples after
// the last point keep its value.
#include <array>
#include <bitset>

namespace quor::tal2::world {

class PercentCurve {
public:
    explicit PercentCurve(float defaultValue);

    // Stores the sample at the percent (0 to 100; others are ignored) and fills the samples around it.
    void setPoint(int percent, float value);
    // The value at a fraction from 0 to 1 (above 1 counts as 1, below 0 and not-a-number as 0).
    float getValue(float fraction) const;

private:
    std::array<float, 101> mSamples;
    std::bitset<128> mDefined;
};

}  // namespace quor::tal2::world

#pragma once
// Curves over a lifetime: 101 samples for 0 ... 100 percent, rebuilt by linear interpolation
// between the keys whenever a key is set, so reading a curve needs no search.
#include <cstdint>

#include "core/Vector.h"

namespace quor::tal2 {

struct OverTimeDistribution {
    static constexpr int SAMPLE_COUNT = 101;

    float mBaseValue;
    float mSamples[SAMPLE_COUNT];
    uint32_t mKeys[4];  // bit i of word i / 32: sample i is a key

    // Base value 1: what a curve read from text starts from.
    OverTimeDistribution() : OverTimeDistribution(1.0f) {}
    explicit OverTimeDistribution(float v);

    // No keys, every sample back to the base value.
    void clear();
    // Makes sample index (0 to 100) a key with the value and rebuilds the samples; any other index
    // is ignored.
    void setValue(int index, float v);
    // The keys of a text at once, in its order (a later one of an index wins), and one rebuild.
    void setValues(const int* indexes, const float* values, int count);
    bool isKey(int index) const;
    // The curve at a percentage of the life, linear between neighbouring samples; held at the ends.
    float getValue(float percent) const;

private:
    bool storeKey(int index, float v);
    // The samples from the key before changed to the key after it (all of them for -1).
    void rebuild(int changed);
};

// Four channels, one per component of a Vec4 (red, green, blue, alpha for colours).
struct OverTimeVec4Distribution {
    OverTimeDistribution mChannels[4];

    OverTimeVec4Distribution() : OverTimeVec4Distribution(Vec4(1.0f, 1.0f, 1.0f, 1.0f)) {}
    explicit OverTimeVec4Distribution(const Vec4& v);

    void clear();
    void setValue(int index, const Vec4& v);
    void setValues(const int* indexes, const Vec4* values, int count);
    Vec4 getValue(float percent) const;
};

}  // namespace quor::tal2

#include "core/OverTimeDistribution.h"

namespace quor::tal2 {

namespace {
constexpr int LAST = OverTimeDistribution::SAMPLE_COUNT - 1;
}

OverTimeDistribution::OverTimeDistribution(float v) : mBaseValue(v)
{
    clear();
}

void OverTimeDistribution::clear()
{
    for (float& s : mSamples)
        s = mBaseValue;
    for (uint32_t& k : mKeys)
        k = 0;
}

bool OverTimeDistribution::isKey(int index) const
{
    if (index < 0 || index > LAST)
        return false;
    return (mKeys[index / 32] >> (index % 32)) & 1u;
}

void OverTimeDistribution::setValue(int index, float v)
{
    if (index < 0 || index > LAST)
        return;
    mSamples[index] = v;
    mKeys[index / 32] |= 1u << (index % 32);
    rebuild();
}

// Position 0 starts the first segment whether or not it is a key; after the last key the value is
// held to the end.
void OverTimeDistribution::rebuild()
{
    int m = 0;
    while (m < LAST) {
        int n = m + 1;
        while (n < LAST && !isKey(n))
            ++n;
        if (!isKey(n))
            mSamples[LAST] = mSamples[m];
        const float a = mSamples[m];
        const float b = mSamples[n];
        const float span = static_cast<float>(n - m);
        // The ends keep their values exactly: a key written and read back must not drift.
        for (int i = m + 1; i < n; ++i)
            mSamples[i] = (a * static_cast<float>(n - i) + b * static_cast<float>(i - m)) / span;
        m = n;
    }
}

float OverTimeDistribution::getValue(float percent) const
{
    if (!(percent > 0.0f))
        return mSamples[0];
    if (percent >= static_cast<float>(LAST))
        return mSamples[LAST];
    const int i = static_cast<int>(percent);
    const float f = percent - static_cast<float>(i);
    return mSamples[i] * (1.0f - f) + mSamples[i + 1] * f;
}

OverTimeVec4Distribution::OverTimeVec4Distribution(const Vec4& v)
    : mChannels{OverTimeDistribution(v.x), OverTimeDistribution(v.y), OverTimeDistribution(v.z),
                OverTimeDistribution(v.w)}
{
}

void OverTimeVec4Distribution::clear()
{
    for (OverTimeDistribution& c : mChannels)
        c.clear();
}

void OverTimeVec4Distribution::setValue(int index, const Vec4& v)
{
    for (int i = 0; i < 4; ++i)
        mChannels[i].setValue(index, v[i]);
}

Vec4 OverTimeVec4Distribution::getValue(float percent) const
{
    return Vec4(mChannels[0].getValue(percent), mChannels[1].getValue(percent), mChannels[2].getValue(percent),
                mChannels[3].getValue(percent));
}

}  // namespace quor::tal2

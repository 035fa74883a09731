#include "core/OverTimeDistribution.h"

#include <vector>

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

bool OverTimeDistribution::storeKey(int index, float v) {
    if (index < 0 || index > LAST)
        return false;
    mSamples[index] = v;
    mKeys[index / 32] |= 1u << (index % 32);
    return true;
}

void OverTimeDistribution::setValue(int index, float v) {
    if (storeKey(index, v))
        rebuild(index);
}

void OverTimeDistribution::setValues(const int* indexes, const float* values, int count) {
    bool stored = false;
    for (int i = 0; i < count; ++i)
        stored = storeKey(indexes[i], values[i]) || stored;
    if (stored)
        rebuild(-1);
}

// Position 0 starts the first segment whether or not it is a key; after the last key the value is
// held to the end. Only the two segments that meet at the changed key move: the walk starts at the key
// before it and stops after the segment it starts.
void OverTimeDistribution::rebuild(int changed) {
    int m = 0;
    if (changed > 0) {
        m = changed - 1;
        while (m > 0 && !isKey(m))
            --m;
    }
    while (m < LAST) {
        int n = m + 1;
        while (n < LAST && !((mKeys[n / 32] >> (n % 32)) & 1u))
            ++n;
        if (!((mKeys[n / 32] >> (n % 32)) & 1u))
            mSamples[LAST] = mSamples[m];
        const float a = mSamples[m];
        const float b = mSamples[n];
        const float span = static_cast<float>(n - m);
        // The ends keep their values exactly: a key written and read back must not drift.
        for (int i = m + 1; i < n; ++i)
            mSamples[i] = (a * static_cast<float>(n - i) + b * static_cast<float>(i - m)) / span;
        const bool past = changed >= 0 && m >= changed;
        m = n;
        if (past)
            break;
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

void OverTimeVec4Distribution::setValues(const int* indexes, const Vec4* values, int count) {
    // Kept between calls, as the text reader's key buffers are.
    thread_local std::vector<float> channel;
    channel.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < count; ++i)
            channel[static_cast<std::size_t>(i)] = values[i][c];
        mChannels[c].setValues(indexes, channel.data(), count);
    }
}

Vec4 OverTimeVec4Distribution::getValue(float percent) const
{
    return Vec4(mChannels[0].getValue(percent), mChannels[1].getValue(percent), mChannels[2].getValue(percent),
                mChannels[3].getValue(percent));
}

}  // namespace quor::tal2

#include "world/physics/PercentCurve.h"

namespace quor::tal2::world {

PercentCurve::PercentCurve(float defaultValue) {
    mSamples.fill(defaultValue);
    mDefined.set(0);
}

void PercentCurve::setPoint(int percent, float value) {
    if (percent < 0 || percent > 100)
        return;
    mSamples[percent] = value;
    mDefined.set(percent);
    // Sample 0 is always a point: fill between each pair of neighbouring points, then after the last.
    int last = 0;
    for (int i = 1; i <= 100; ++i) {
        if (!mDefined.test(i))
            continue;
        for (int j = last + 1; j < i; ++j)
            mSamples[j] = mSamples[last] + (mSamples[i] - mSamples[last]) * float(j - last) / float(i - last);
        last = i;
    }
    for (int j = last + 1; j <= 100; ++j)
        mSamples[j] = mSamples[last];
}

float PercentCurve::getValue(float fraction) const {
    // A fraction that is not a number must not become an index.
    if (!(fraction > 0.0f))
        return mSamples[0];
    const float scaled = 100.0f * (fraction > 1.0f ? 1.0f : fraction);
    const int i = static_cast<int>(scaled);
    if (i >= 100)
        return mSamples[100];
    const float f = scaled - static_cast<float>(i);
    return (1.0f - f) * mSamples[i] + f * mSamples[i + 1];
}

}  // namespace quor::tal2::world

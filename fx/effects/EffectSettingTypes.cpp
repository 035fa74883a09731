/*
 * Compares two curves exactly, without a tolerance, and stops at the first difference; a NaN
 * sample makes a curve unequal even to itself.
 */
#include "fx/effects/EffectSettingTypes.h"

namespace quor::tal2::fx {

bool operator==(const EffectCurve& a, const EffectCurve& b) {
    if (a.mBaseValue != b.mBaseValue)
        return false;
    for (int i = 0; i < 4; ++i)
        if (a.mKeys[i] != b.mKeys[i])
            return false;
    for (int i = 0; i < OverTimeDistribution::SAMPLE_COUNT; ++i)
        if (a.mSamples[i] != b.mSamples[i])
            return false;
    return true;
}

}  // namespace quor::tal2::fx

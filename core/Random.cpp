/*
 * Steps one integer state and shapes the uniform values drawn from it into the other
 * distributions. Each uniform draw advances the state once, so adding, removing or reordering
 * draws changes what later callers of the same generator get.
 */
#include "core/Random.h"

#include <cmath>

namespace quor::tal2 {

Random Rand;

namespace {

constexpr uint64_t MODULUS = 2147483647u;  // 2^31 - 1

// 24112 * 26143 = 630360016, applied as two exact products modulo 2^31 - 1.
int32_t step(int32_t state)
{
    uint64_t x = static_cast<uint32_t>(state);
    x = x * 24112u % MODULUS;
    x = x * 26143u % MODULUS;
    return static_cast<int32_t>(x);
}

}  // namespace

float Random::getUniform()
{
    mState = step(mState);
    // The shift leaves 24 bits. Forcing the lowest on and adding 1 gives 2 to 16777216, which a
    // float holds exactly, so the result reaches 1 but never 0 and its logarithm stays finite.
    const uint32_t top = (static_cast<uint32_t>(mState) >> 7) | 1u;
    return static_cast<float>(top + 1u) / 16777216.0f;
}

float Random::getUniform(float a, float b)
{
    return a + (b - a) * getUniform();
}

float Random::getContinuousRandom(ContRandDist kind, float a, float b)
{
    switch (kind) {
    case CRD_NONE:
        return a;
    case CRD_UNIFORM:
        return getUniform(a, b);
    case CRD_EXPONENTIAL:
        return -a * std::log(getUniform());
    case CRD_NORMAL: {
        if (mHasSpare) {
            mHasSpare = false;
            // The spare is stored unscaled, so it takes the a and b of this call, not those of the
            // call that produced it.
            return a + b * mSpare;
        }
        float r1, r2, s;
        // Rejects points outside the unit circle, and the origin, where the logarithm and the
        // division by s would fail. The number of uniform draws therefore varies.
        do {
            r1 = 2.0f * getUniform() - 1.0f;
            r2 = 2.0f * getUniform() - 1.0f;
            s = r1 * r1 + r2 * r2;
        } while (s > 1.0f || s == 0.0f);
        const float f = std::sqrt(-2.0f * std::log(s) / s);
        mSpare = r2 * f;
        mHasSpare = true;
        return a + b * r1 * f;
    }
    }
    return 0.0f;
}

float RandomDistribution::draw(Random& generator) const
{
    if (!mRandomSign)
        return generator.getContinuousRandom(mType, mParam1, mParam2);
    // Separate statements fix the order of the two draws, and with it the sequence.
    const float u = generator.getUniform();
    const float v = generator.getContinuousRandom(mType, mParam1, mParam2);
    return u > 0.5f ? v : -v;
}

}  // namespace quor::tal2

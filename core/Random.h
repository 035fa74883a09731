#pragma once
// The engine's deterministic pseudo-random numbers: a multiplicative congruential generator modulo
// 2^31 - 1 whose sequence from a seed is the same on every machine, and the global generator Rand
// that game and effect code draw from.
#include <cstdint>

namespace quor::tal2 {

enum ContRandDist : int32_t {
    CRD_NONE = 0,         // the constant a
    CRD_UNIFORM = 1,      // uniform between a and b
    CRD_EXPONENTIAL = 2,  // exponential with mean a
    CRD_NORMAL = 3,       // normal with mean a and standard deviation b
};

class Random {
public:
    static constexpr int32_t DEFAULT_SEED = 1973272912;  // 0x759DC150

    constexpr Random() = default;
    // Stores the seed with its top bit cleared; a normal value kept from before goes, so the generator draws
    // as a new one.
    void setSeed(uint32_t seed) {
        mState = static_cast<int32_t>(seed & 0x7fffffffu);
        mHasSpare = false;
    }
    int32_t getState() const { return mState; }

    // Advances the state; a float in (0, 1], never 0.
    float getUniform();
    // a + (b - a) * getUniform().
    float getUniform(float a, float b);
    // One draw of the kind; an unknown kind gives 0 and draws nothing. Normal draws come in pairs:
    // the second value of a pair is kept by this generator and answers its next normal draw, so a
    // seeded generator gives the same values whatever other generators drew before.
    float getContinuousRandom(ContRandDist kind, float a, float b);

private:
    int32_t mState = DEFAULT_SEED;
    bool mHasSpare = false;
    float mSpare = 0.0f;
};

extern Random Rand;

// A random value as templates store it. Users draw from the global Rand, not from mRandom.
struct RandomDistribution {
    ContRandDist mType = CRD_NONE;
    float mParam1 = 1.0f;
    float mParam2 = 0.0f;
    bool mRandomSign = false;
    Random mRandom;

    // A value from Rand. With the random sign a uniform draw comes first and flips the value's sign
    // unless it is above 0.5.
    float draw() const { return draw(Rand); }
    // The same from another generator, for draws every machine must repeat.
    float draw(Random& generator) const;
};

}  // namespace quor::tal2

/*
 * Checks the random generator draw by draw against Reference, a second implementation of the same
 * step and float conversion. Both start from one state and have to stay in lockstep, so single
 * draws are compared for exact equality and the expected formulas repeat the order of the float
 * operations. Normal draws are made two at a time with the second held as a spare, so what a
 * generator returns next depends on that spare as well as on its state.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace quor::tal2 {
namespace {

// The generator written out independently: two products modulo 2^31 - 1 from 16-bit halves.
uint32_t mulMod(uint32_t x, uint32_t factor)
{
    const uint32_t lo = (x & 0xffffu) * factor;
    // The product is hi * 65536 + (lo & 0xffff). Both factors used here are below 2^15, so neither
    // partial product overflows 32 bits.
    const uint32_t hi = (x >> 16) * factor + (lo >> 16);
    // Bit 15 of hi weighs 2^31, which is 1 modulo 2^31 - 1, so hi >> 15 is added at the low end.
    // The sum stays below twice the modulus, and one subtraction reduces it.
    uint32_t t = (lo & 0xffffu) + ((hi & 0x7fffu) << 16) + (hi >> 15);
    if (t >= 0x7fffffffu)
        t -= 0x7fffffffu;
    return t;
}

struct Reference {
    uint32_t state;
    float uniform()
    {
        // 24112 * 26143 = 630360016, split so that each factor is small enough for mulMod.
        state = mulMod(mulMod(state, 24112), 26143);
        // The top 24 bits, made odd and then raised by one, give an even number from 2 to 2^24,
        // which a float holds exactly. The result lies in [2^-23, 1] and is never 0, which keeps
        // the logarithms below finite.
        return static_cast<float>(((state >> 7) | 1u) + 1u) / 16777216.0f;
    }
};

TEST(Random, StepFromKnownStates)
{
    Random r;
    EXPECT_EQ(r.getState(), 1973272912);
    r.getUniform();
    EXPECT_EQ(r.getState(), 860127133);  // 1973272912 * 630360016 mod (2^31 - 1)

    r.setSeed(1);
    r.getUniform();
    EXPECT_EQ(r.getState(), 630360016);
    r.setSeed(0x80000001u);  // the top bit is cleared
    EXPECT_EQ(r.getState(), 1);
}

TEST(Random, UniformLimits)
{
    Random r;
    r.setSeed(1401422252);  // steps to 2^31 - 2, the largest state
    EXPECT_EQ(r.getUniform(), 1.0f);
    r.setSeed(746061395);  // steps to 1
    EXPECT_EQ(r.getUniform(), 1.0f / 8388608.0f);  // 2^-23
    EXPECT_EQ(r.getState(), 1);
}

TEST(Random, SequenceMatchesTheReference)
{
    Random r;
    Reference ref{1973272912u};
    for (int i = 0; i < 5000; ++i) {
        const float u = r.getUniform();
        ASSERT_EQ(u, ref.uniform()) << "draw " << i;
        ASSERT_GT(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    r.setSeed(123456789);
    ref.state = 123456789;
    for (int i = 0; i < 100; ++i) {
        const float expected = 2.0f + (5.0f - 2.0f) * ref.uniform();
        ASSERT_EQ(r.getUniform(2, 5), expected);
    }
}

TEST(Random, ConstantAndUnknownKindsDrawNothing)
{
    Random r;
    EXPECT_EQ(r.getContinuousRandom(CRD_NONE, 4.5f, 9), 4.5f);
    EXPECT_EQ(r.getContinuousRandom(static_cast<ContRandDist>(7), 4.5f, 9), 0.0f);
    EXPECT_EQ(r.getState(), Random::DEFAULT_SEED);
}

TEST(Random, UniformAndExponentialDraws)
{
    Random r;
    Reference ref{static_cast<uint32_t>(Random::DEFAULT_SEED)};
    EXPECT_EQ(r.getContinuousRandom(CRD_UNIFORM, -1, 3), -1.0f + 4.0f * ref.uniform());
    EXPECT_EQ(r.getContinuousRandom(CRD_EXPONENTIAL, 2, 0), -2.0f * std::log(ref.uniform()));
}

TEST(Random, NormalDrawsComeInPairs)
{
    Random r;
    r.setSeed(42);
    Reference ref{42};
    float r1, r2, s;
    int used = 0;
    // Polar method: points outside the unit circle are rejected, and s == 0 too, as log(s) / s has
    // no finite value there. Each try costs two draws, r1 first.
    do {
        r1 = 2.0f * ref.uniform() - 1.0f;
        r2 = 2.0f * ref.uniform() - 1.0f;
        used += 2;
        s = r1 * r1 + r2 * r2;
    } while (s > 1.0f || s == 0.0f);
    const float f = std::sqrt(-2.0f * std::log(s) / s);

    EXPECT_EQ(r.getContinuousRandom(CRD_NORMAL, 10, 2), 10.0f + 2.0f * r1 * f);
    EXPECT_EQ(static_cast<uint32_t>(r.getState()), ref.state);
    EXPECT_GE(used, 2);

    // Another generator's normal draw neither takes the spare nor changes it.
    Random other;
    other.setSeed(42);
    EXPECT_EQ(other.getContinuousRandom(CRD_NORMAL, 10, 2), 10.0f + 2.0f * r1 * f);
    EXPECT_NE(other.getState(), Random::DEFAULT_SEED);

    // The spare answers this generator's next normal draw, without a draw.
    const int32_t before = r.getState();
    // The spare is kept unscaled, so it takes this call's mean -1 and deviation 3, not the 10 and
    // 2 of the call that made it. The parentheses matter: (3 * r2) * f may round differently.
    EXPECT_EQ(r.getContinuousRandom(CRD_NORMAL, -1, 3), -1.0f + 3.0f * (r2 * f));
    EXPECT_EQ(r.getState(), before);
}

TEST(Random, AReseededGeneratorDrawsAsANewOne) {
    struct Case {
        uint32_t before, after;
        int normalsBefore;  // an odd count leaves a spare pending
    } cases[] = {{42, 42, 1}, {42, 7, 1}, {7, 123456789, 3}, {5, 5, 2}, {5, 5, 0}};
    for (const Case& c : cases) {
        Random used;
        used.setSeed(c.before);
        for (int i = 0; i < c.normalsBefore; ++i)
            used.getContinuousRandom(CRD_NORMAL, 0, 1);
        // Setting a seed also has to drop the spare. In {42, 42, 1} a surviving spare would come
        // out first, where fresh starts with the first half of a new pair.
        used.setSeed(c.after);
        Random fresh;
        fresh.setSeed(c.after);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(used.getContinuousRandom(CRD_NORMAL, 0, 1), fresh.getContinuousRandom(CRD_NORMAL, 0, 1))
                << c.before << " then " << c.after << ", draw " << i;
        EXPECT_EQ(used.getState(), fresh.getState());
    }
}

TEST(Random, DistributionRanges)
{
    Random r;
    r.setSeed(7);
    double normalSum = 0, normalSquares = 0, exponentialSum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float u = r.getContinuousRandom(CRD_UNIFORM, -3, 5);
        ASSERT_GT(u, -3.0f);
        ASSERT_LE(u, 5.0f);
        const float e = r.getContinuousRandom(CRD_EXPONENTIAL, 2, 0);
        ASSERT_GE(e, 0.0f);
        exponentialSum += e;
        const float g = r.getContinuousRandom(CRD_NORMAL, 1, 0.5f);
        normalSum += g;
        normalSquares += (g - 1.0) * (g - 1.0);
    }
    // The standard error of this mean is 2 / sqrt(20000), about 0.014, so 0.1 leaves ample room.
    EXPECT_NEAR(exponentialSum / n, 2.0, 0.1);
    EXPECT_NEAR(normalSum / n, 1.0, 0.02);
    EXPECT_NEAR(std::sqrt(normalSquares / n), 0.5, 0.02);
}

TEST(RandomDistribution, DefaultIsTheConstantOne)
{
    const RandomDistribution d;
    EXPECT_EQ(d.mType, CRD_NONE);
    EXPECT_EQ(d.mParam1, 1.0f);
    EXPECT_EQ(d.mParam2, 0.0f);
    EXPECT_FALSE(d.mRandomSign);
    EXPECT_EQ(d.mRandom.getState(), Random::DEFAULT_SEED);
    const int32_t before = Rand.getState();
    EXPECT_EQ(d.draw(), 1.0f);
    EXPECT_EQ(Rand.getState(), before);
}

TEST(RandomDistribution, DrawsFromRandWithTheSignFirst)
{
    RandomDistribution d;
    d.mType = CRD_UNIFORM;
    d.mParam1 = 2;
    d.mParam2 = 4;
    d.mRandomSign = true;
    d.mRandom.setSeed(99);  // never drawn from
    int negatives = 0;
    for (int i = 0; i < 200; ++i) {
        // Rand is not created here and may already have been drawn from, so the reference starts
        // from its current state on each pass.
        Reference ref{static_cast<uint32_t>(Rand.getState())};
        const float sign = ref.uniform() > 0.5f ? 1.0f : -1.0f;
        const float expected = sign * (2.0f + 2.0f * ref.uniform());
        ASSERT_EQ(d.draw(), expected);
        ASSERT_EQ(static_cast<uint32_t>(Rand.getState()), ref.state);
        negatives += sign < 0;
    }
    // About 100 negatives are expected with a deviation near 7, so each limit lies some seven
    // deviations out.
    EXPECT_GT(negatives, 50);
    EXPECT_LT(negatives, 150);
    EXPECT_EQ(d.mRandom.getState(), 99);
}

}  // namespace
}  // namespace quor::tal2

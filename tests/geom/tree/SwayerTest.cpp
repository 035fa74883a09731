#include "core/Random.h"
#include "core/SmartPtr.h"
#include "geom/tree/Swayer.h"
#include "io/file/MemStream.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quor::tal2;
using namespace quor::tal2::geom;

namespace {

// Settings with sway on: direction (1, 0), range 1, period 0.2, no wind, force range 10, length 2.5, period 1.
SwayerTemplate settings(bool bush = false) {
    Vec2 direction(1.0f, 0.0f);
    SwayerTemplate made(bush, 10.0f, 2.5f, 1.0f, 0.0f, 0.05f, 1.0f, 0.2f, direction);
    made.setSwayEnable(true);
    made.setCollisionSwayEnable(true);
    return made;
}

// A swayer of speed 1 and phase 0.
template <class S>
S still() {
    S swayer;
    swayer.mPhaseA = 0.0f;
    swayer.mPhaseB = 0.0f;
    swayer.mSpeed = 1.0f;
    return swayer;
}

}  // namespace

TEST(SwayerTest, DirectionIsNormalisedAndGivesTheWindAxis) {
    struct Case {
        Vec2 given, stored, axis;
    };
    const Case cases[] = {
        {Vec2(3, 4), Vec2(0.6f, 0.8f), Vec2(-0.8f, 0.6f)},
        {Vec2(-0.6f, -0.8f), Vec2(-0.6f, -0.8f), Vec2(-0.8f, 0.6f)},
        {Vec2(0, 0), Vec2(0, 0), Vec2(0, 0)},
    };
    for (const Case& c : cases) {
        SwayerTemplate made = settings();
        Vec2 direction = c.given;
        made.setSwayDirection(direction);
        EXPECT_NEAR(made.getSwayDirection().x, c.stored.x, 1e-6f);
        EXPECT_NEAR(made.getSwayDirection().y, c.stored.y, 1e-6f);
        EXPECT_NEAR(made.getWindAxis().x, c.axis.x, 1e-6f);
        EXPECT_NEAR(made.getWindAxis().y, c.axis.y, 1e-6f);
        // The caller's vector is changed to the stored value.
        EXPECT_EQ(direction, made.getSwayDirection());
    }
}

// A new template has sway and collision sway off: a tree sways only when scripts and the renderer allow it.
TEST(SwayerTest, SwitchesStartOff) {
    Vec2 direction(1.0f, 0.0f);
    SwayerTemplate made(false, 10.0f, 2.5f, 1.0f, 0.0f, 0.05f, 1.0f, 0.2f, direction);
    EXPECT_FALSE(made.getSwayEnable());
    EXPECT_FALSE(made.getCollisionSwayEnable());
}

// The settings' 39 bytes and the swayer's 12 read back to the same values; the direction read is
// normalised again and gives the wind axis; a stream that ends early is refused.
TEST(SwayerTest, StreamFormsReadBack) {
    SwayerTemplate written = settings(true);
    Vec2 direction(0.0f, -2.0f);
    written.setSwayDirection(direction);
    written.setSwayWindFactor(0.25f);
    SmartPtr<io::MemStream> stream(new io::MemStream());
    io::IStream* bytes = static_cast<io::IMemStream*>(stream.get());
    ASSERT_TRUE(written.save(bytes));
    ASSERT_EQ(stream->getSize(), 39u);
    Vec2 other(1.0f, 0.0f);
    SwayerTemplate read(false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, other);
    stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
    ASSERT_TRUE(read.load(bytes));
    EXPECT_EQ(read.getWindFrequency(), written.getWindFrequency());
    EXPECT_EQ(read.getSwayRangeDegrees(), 1.0f);
    EXPECT_EQ(read.getSwayPeriodSeconds(), 0.2f);
    EXPECT_EQ(read.getSwayWindFactor(), 0.25f);
    EXPECT_EQ(read.getSwayDirection(), Vec2(0, -1));
    EXPECT_EQ(read.getWindAxis(), Vec2(-1, 0));
    EXPECT_EQ(read.getSwayForcePeriodSeconds(), 1.0f);
    EXPECT_EQ(read.getSwayForceRangeDegrees(), 10.0f);
    EXPECT_EQ(read.getSwayForceLengthSeconds(), 2.5f);
    EXPECT_TRUE(read.getSwayEnable() && read.getCollisionSwayEnable() && read.getBushSwayEnable());
    stream->setSize(38);
    stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
    EXPECT_FALSE(read.load(bytes));

    Swayer swayer;
    stream->clear();
    ASSERT_TRUE(swayer.save(bytes));
    ASSERT_EQ(stream->getSize(), 12u);
    Swayer copy = still<Swayer>();
    stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
    ASSERT_TRUE(copy.load(bytes));
    EXPECT_EQ(copy.mPhaseA, swayer.mPhaseA);
    EXPECT_EQ(copy.mPhaseB, swayer.mPhaseB);
    EXPECT_EQ(copy.mSpeed, swayer.mSpeed);
    stream->setSize(8);
    stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
    EXPECT_FALSE(copy.load(bytes));
}

TEST(SwayerTest, PeriodDrawsTheWindFrequencyFromTheSharedGenerator) {
    SwayerTemplate made = settings();
    Random copy = Rand;
    const float expected = 0.5f * 0.2f * copy.getUniform();
    made.setSwayPeriodSeconds(0.2f);
    EXPECT_FLOAT_EQ(made.getWindFrequency(), expected);
    EXPECT_FLOAT_EQ(made.getSwayPeriodSeconds(), 0.2f);
}

TEST(SwayerTest, WindSwayFollowsTheSineAndTheFade) {
    SwayerTemplate wind = settings();
    Swayer swayer = still<Swayer>();
    struct Case {
        float time, fade, x;
    };
    for (const Case& c : {Case{1.25f, 1.0f, 1.0f}, Case{2.5f, 1.0f, 0.0f}, Case{1.25f, 0.5f, 0.5f}, Case{1.25f, 0.0f, 0.0f}}) {
        swayer.update(c.time, wind, c.fade);
        EXPECT_NEAR(Swayer::m_angleDegreesX, c.x, 1e-5f) << c.time << " " << c.fade;
        EXPECT_NEAR(Swayer::m_angleDegreesZ, 0.0f, 1e-6f);
    }
    wind.setSwayEnable(false);
    swayer.update(1.25f, wind, 1.0f);
    EXPECT_EQ(Swayer::m_angleDegreesX, 0.0f);
    const Mat4 matrix = Swayer::getSwayMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(matrix(i, j), i == j ? 1.0f : 0.0f);
}

TEST(SwayerTest, SwayMatrixTurnsAboutXThenZ) {
    Swayer::m_angleDegreesX = 90.0f;
    Swayer::m_angleDegreesZ = 0.0f;
    const Mat4& m = Swayer::getSwayMatrix();
    const float rows[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m(i, j), rows[i][j], 1e-6f);
}

TEST(SwayerTest, APushSwingsAndDiesAwayOverItsLength) {
    SwayerTemplate push = settings();
    push.setSwayEnable(false);
    CollisionSwayer swayer = still<CollisionSwayer>();
    swayer.applySwayForce(1.0f, 0.0f, push);
    swayer.update(0.0f, push, 0.0f);
    EXPECT_FLOAT_EQ(swayer.getAmplitude(), 1.0f);
    // A fade of 0 takes the wind, not the push: a quarter period on, the swing is at its full range.
    swayer.update(0.25f, push, 0.0f);
    EXPECT_NEAR(Swayer::m_angleDegreesX, 10.0f, 1e-4f);
    swayer.update(1.25f, push, 1.0f);
    EXPECT_FLOAT_EQ(swayer.getAmplitude(), 0.5f);
    // A swinging tree ignores a second push.
    swayer.applySwayForceDirection(Vec2(0, 1), 5.0f, Mat4::getIdentity(), 1.3f, push);
    EXPECT_FLOAT_EQ(swayer.getAmplitude(), 0.5f);
    EXPECT_EQ(swayer.getPushAxis(), Vec2(1, 0));
    swayer.update(2.6f, push, 1.0f);
    EXPECT_EQ(swayer.getAmplitude(), 0.0f);
    EXPECT_EQ(Swayer::m_angleDegreesX, 0.0f);
}

TEST(SwayerTest, ABushStaysBentUntilTheNextPush) {
    SwayerTemplate bush = settings(true);
    bush.setSwayEnable(false);
    CollisionSwayer swayer = still<CollisionSwayer>();
    swayer.applySwayForceDirection(Vec2(0, 1), 0.1f, Mat4::getIdentity(), 0.0f, bush);
    // World z in the tree's frame is its z: the push axis (z, x) is (1, 0).
    EXPECT_EQ(swayer.getPushAxis(), Vec2(1, 0));
    for (float time : {0.0f, 10.0f, 100.0f}) {
        swayer.update(time, bush, 1.0f);
        EXPECT_NEAR(Swayer::m_angleDegreesX, 9.0f, 1e-5f);
    }
    swayer.applySwayForceDirection(Vec2(1, 0), 0.2f, Mat4::getIdentity(), 100.0f, bush);
    swayer.update(101.0f, bush, 1.0f);
    EXPECT_NEAR(Swayer::m_angleDegreesZ, 18.0f, 1e-5f);
}

// Each tree keeps its own swing: a second tree pushed harder later decays from its own start, in its own phase.
TEST(SwayerTest, TreesSwingIndependently) {
    SwayerTemplate push = settings();
    push.setSwayEnable(false);
    CollisionSwayer first = still<CollisionSwayer>();
    CollisionSwayer second = still<CollisionSwayer>();
    first.applySwayForce(1.0f, 0.0f, push);
    first.update(0.0f, push, 1.0f);
    second.applySwayForce(2.0f, 0.3f, push);
    second.update(0.3f, push, 1.0f);
    EXPECT_NEAR(Swayer::m_angleDegreesX, 0.0f, 1e-5f);  // its swing starts at its own first step
    second.update(0.3f + 1.25f, push, 1.0f);
    EXPECT_FLOAT_EQ(second.getAmplitude(), 1.0f);
    first.update(1.25f, push, 1.0f);
    EXPECT_FLOAT_EQ(first.getAmplitude(), 0.5f);
}

// No force period or length: the push ends without a swing (and without a division by zero).
TEST(SwayerTest, NoPeriodOrLengthGivesNoSwing) {
    for (int which = 0; which < 2; ++which) {
        SwayerTemplate push = settings();
        push.setSwayEnable(false);
        (which == 0 ? push.setSwayForcePeriodSeconds(0.0f) : push.setSwayForceLengthSeconds(0.0f));
        CollisionSwayer swayer = still<CollisionSwayer>();
        swayer.applySwayForce(1.0f, 0.0f, push);
        swayer.update(0.0f, push, 1.0f);
        EXPECT_EQ(Swayer::m_angleDegreesX, 0.0f);
        EXPECT_EQ(Swayer::m_angleDegreesZ, 0.0f);
        EXPECT_EQ(swayer.getAmplitude(), 0.0f);
    }
}

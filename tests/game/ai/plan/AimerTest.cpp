// The ballistic aimer: the elevation search's steps and halvings, its high arc and its limits, the sample
// rule, closest approaches in the linear and the cubic case, and projectile models outside their range
// (drag 1 and above, NaN or infinite values), which give no aim at all rather than a NaN one.
#include "game/ai/plan/Aimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvos::test::plan {
namespace {

using quor::gw::ai::Aimer;
using quor::tal2::Vec3;

constexpr float kPi = 3.14159265358979f;

Aimer aimerFor(Vec3 target, Vec3 velocity, float exitVelocity, float gravity, float drag, float time = 10.0f) {
    Aimer aimer;
    aimer.setExitVelocity(exitVelocity);
    aimer.setGravity(gravity);
    aimer.setDrag(drag);
    EXPECT_TRUE(aimer.addTargetSample(target, velocity, time));
    return aimer;
}

struct ElevationCase {
    const char* name;
    float precision;
    bool highArc;
    float elevation;  // the search's result
};

TEST(Aimer, TheSearchStepsTowardsTheTargetAndHalvesItsStepOnceItCrossed) {
    // At rest straight ahead at muzzle height, no gravity and no drag: the first step is level with the
    // target and steps down; every later one passes below, halves and steps up.
    const ElevationCase cases[] = {
        {"precision 1: 10 halvings from pi/65", 1.0f, false, -(kPi / 65.0f) / 1024.0f},
        {"precision 0: 2 halvings from pi/5", 0.0f, false, -(kPi / 5.0f) / 4.0f},
        // 0.24 pi, down by 0.2 pi twice, then up by 0.1 and 0.05 pi.
        {"high arc starts at 0.24 pi", 0.0f, true, -0.01f * kPi},
    };
    for (const ElevationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Aimer aimer = aimerFor(Vec3(0, 0, 100), Vec3(0, 0, 0), 50.0f, 0.0f, 0.0f);
        Vec3 direction(9, 9, 9), predicted;
        float impact = 0.0f;
        ASSERT_TRUE(aimer.getFiringDirection(10.0f, c.precision, c.highArc, direction, predicted, &impact));
        EXPECT_NEAR(direction.y, std::sin(c.elevation), 1e-6f);
        EXPECT_NEAR(direction.getMagnitudeSqr(), 1.0f, 1e-6f);
        EXPECT_EQ(direction.x, 0.0f);
        EXPECT_GT(direction.z, 0.0f);
        EXPECT_EQ(predicted, Vec3(0, 0, 100));
        // At least now + distance / v: the last step's shot was lowered.
        EXPECT_GE(impact, 12.0f);
        EXPECT_NEAR(aimer.getVerticalExtreme(), (impact - 10.0f) / 2.0f, 1e-5f);
    }
    // Precision 1 exactly, and its impact just after now + distance / v.
    Aimer aimer = aimerFor(Vec3(0, 0, 100), Vec3(0, 0, 0), 50.0f, 0.0f, 0.0f);
    Vec3 direction, predicted;
    float impact = 0.0f;
    ASSERT_TRUE(aimer.getFiringDirection(10.0f, 1.0f, false, direction, predicted, &impact));
    EXPECT_FLOAT_EQ(std::asin(direction.y), -kPi / 66560.0f);
    EXPECT_GE(impact, 12.0f);
    EXPECT_NEAR(impact, 12.0f, 1e-5f);
}

TEST(Aimer, AFoundDirectionMeetsAMovingTargetUnderGravity) {
    Aimer aimer = aimerFor(Vec3(30, 5, 80), Vec3(3, 0, -2), 120.0f, -9.81f, 0.0f, 4.0f);
    Vec3 direction, predicted;
    float impact = 0.0f;
    ASSERT_TRUE(aimer.getFiringDirection(4.0f, 1.0f, false, direction, predicted, &impact));
    Vec3 atImpact;
    aimer.getImpactPosition(atImpact, direction, impact - 4.0f);
    EXPECT_LT((atImpact - predicted).getMagnitude(), 0.5f);
    Vec3 expected;
    aimer.getPredictedTargetPosition(impact, expected);
    EXPECT_EQ(predicted, expected);
    // The closest approach of that shot lies at the target, about when the search said.
    Vec3 point;
    float flight = -1.0f;
    ASSERT_TRUE(aimer.getNearestImpactPoint(direction, point, flight));
    EXPECT_NEAR(flight, impact - 4.0f, 0.02f);
    EXPECT_LT((point - predicted).getMagnitude(), 0.5f);
}

struct FailureCase {
    const char* name;
    Vec3 target;
    float exitVelocity, gravity;
};

TEST(Aimer, TargetsBeyondTheElevationLimitsAreNotAimedAt) {
    const FailureCase cases[] = {
        {"too far for the exit velocity: up to +0.49 pi", Vec3(0, 0, 100), 10.0f, -9.81f},
        {"held above by upward acceleration: down to -0.49 pi", Vec3(0, -10, 1), 1.0f, 1.0f},
        {"straight above the muzzle", Vec3(0, 50, 0), 100.0f, -9.81f},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Aimer aimer = aimerFor(c.target, Vec3(0, 0, 0), c.exitVelocity, c.gravity, 0.0f);
        Vec3 direction(9, 9, 9), predicted;
        float impact = -1.0f;
        EXPECT_FALSE(aimer.getFiringDirection(10.0f, 1.0f, false, direction, predicted, &impact));
        EXPECT_EQ(direction, Vec3(9, 9, 9));
        EXPECT_EQ(impact, -1.0f);
        EXPECT_TRUE(std::isfinite(predicted.x) && std::isfinite(predicted.y) && std::isfinite(predicted.z));
        EXPECT_TRUE(std::isfinite(aimer.getVerticalExtreme()));
    }
}

TEST(Aimer, ASampleMustBeAMillisecondNewerThanTheLast) {
    Aimer aimer;
    EXPECT_TRUE(aimer.addTargetSample(Vec3(1, 0, 0), Vec3(1, 0, 0), 5.0f));
    EXPECT_FALSE(aimer.addTargetSample(Vec3(7, 0, 0), Vec3(0, 0, 0), 5.0f));
    EXPECT_FALSE(aimer.addTargetSample(Vec3(7, 0, 0), Vec3(0, 0, 0), 5.0005f));
    EXPECT_FALSE(aimer.addTargetSample(Vec3(7, 0, 0), Vec3(0, 0, 0), 4.0f));
    Vec3 at;
    aimer.getPredictedTargetPosition(7.0f, at);
    EXPECT_EQ(at, Vec3(3, 0, 0));  // the first sample stayed
    EXPECT_TRUE(aimer.addTargetSample(Vec3(7, 0, 0), Vec3(0, 1, 0), 5.002f));
    aimer.getPredictedTargetPosition(6.002f, at);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    EXPECT_EQ(aimer.getSampleCount(), 2u);
}

TEST(Aimer, WithoutGravityOrDragTheClosestApproachIsAlongTheLine) {
    Aimer aimer = aimerFor(Vec3(0, 0, 10), Vec3(0, 0, 0), 5.0f, 0.0f, 0.0f);
    Vec3 point;
    float flight = -1.0f;
    ASSERT_TRUE(aimer.getNearestImpactPoint(Vec3(0.6f, 0, 0.8f), point, flight));
    EXPECT_FLOAT_EQ(flight, 1.6f);
    EXPECT_NEAR(point.x, 4.8f, 1e-5f);
    EXPECT_NEAR(point.z, 6.4f, 1e-5f);
    // Fired away from it: the nearest point lies before firing, so there is none.
    Vec3 untouched(9, 9, 9);
    flight = -1.0f;
    EXPECT_FALSE(aimer.getNearestImpactPoint(Vec3(0, 0, -1), untouched, flight));
    EXPECT_EQ(untouched, Vec3(9, 9, 9));
    EXPECT_EQ(flight, -1.0f);
}

// The squared distance's derivative has the roots -4.46, -0.34 and 2.40; the earliest one is the closer
// approach, but it lies before firing.
TEST(Aimer, ACubicsNegativeRootsAreSkipped) {
    Aimer aimer = aimerFor(Vec3(-5, -6, 0), Vec3(0, 0, 0), 1.0f, -1.0f, 0.0f);
    Vec3 point;
    float flight = -1.0f;
    ASSERT_TRUE(aimer.getNearestImpactPoint(Vec3(0.6f, -0.8f, 0), point, flight));
    EXPECT_NEAR(flight, 2.39744f, 1e-3f);
    EXPECT_NEAR(point.x, 0.6f * flight, 1e-3f);
    EXPECT_NEAR(point.y, -0.8f * flight - 0.5f * flight * flight, 1e-3f);
}

struct ModelCase {
    const char* name;
    float drag, gravity, exitVelocity;
};

TEST(Aimer, OutsideTheProjectileModelNothingIsAimedAndNoNaNComesOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const ModelCase cases[] = {
        {"drag 1", 1.0f, -9.81f, 100.0f},
        {"drag above 1", 1.5f, -9.81f, 100.0f},
        {"drag NaN", nan, -9.81f, 100.0f},
        {"gravity infinite", 0.0f, -inf, 100.0f},
        {"exit velocity NaN", 0.0f, -9.81f, nan},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Aimer aimer = aimerFor(Vec3(0, 0, 100), Vec3(1, 0, 0), c.exitVelocity, c.gravity, c.drag);
        Vec3 direction(9, 9, 9), predicted(8, 8, 8);
        float impact = -1.0f;
        EXPECT_FALSE(aimer.getFiringDirection(10.0f, 1.0f, false, direction, predicted, &impact));
        EXPECT_EQ(direction, Vec3(9, 9, 9));
        EXPECT_EQ(predicted, Vec3(8, 8, 8));
        EXPECT_EQ(impact, -1.0f);
        EXPECT_EQ(aimer.getVerticalExtreme(), 0.0f);
        Vec3 point(7, 7, 7);
        float flight = -1.0f;
        EXPECT_FALSE(aimer.getNearestImpactPoint(Vec3(0, 0, 1), point, flight));
        EXPECT_EQ(point, Vec3(7, 7, 7));
        EXPECT_EQ(flight, -1.0f);
        Vec3 at(7, 7, 7);
        aimer.getImpactPosition(at, Vec3(0, 0, 1), 2.0f);
        EXPECT_EQ(at, Vec3(0, 0, 0));
    }
    // Just below 1 the model still holds.
    Aimer aimer = aimerFor(Vec3(0, 0, 100), Vec3(0, 0, 0), 100.0f, -9.81f, 0.9f);
    Vec3 at;
    aimer.getImpactPosition(at, Vec3(0, 0, 1), 1.0f);
    EXPECT_TRUE(std::isfinite(at.z) && at.z > 100.0f);
}

}  // namespace
}  // namespace tarvos::test::plan

// The soldier pose component: the rule order with its strict thresholds, water overriding lying and then
// crouching, one decision per time duration, and the constructor's randomised and clamped thresholds
// against the setters that store their value as it is.
#include "core/Random.h"
#include "game/ai/plan/BAPAComponentSoldierPose.h"
#include "tests/fakes/FakeBotMoves.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvos::test::plan {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

// Drives the soldier pose component with fire, control, time and a place, and checks which pose it
// settles on. A decision first weighs the fire against its threshold, then the control, and then
// lets the water depth at the place raise the result. It holds for the time duration, so calls in
// between return the earlier pose. The constructor draws from the global random generator, which
// is why the fixture seeds it before a component is made.
class SoldierPose_ : public ::testing::Test {
protected:
    SoldierPose_() { quor::tal2::Rand.setSeed(4242); }
    // Standing normally, lying under fire above 5, crouching at a control below 0, deciding every 10 s.
    BAPAComponentSoldierPose pose() {
        BAPAComponentSoldierPose made(SPStanding, SPLying, 1.0f, SPCrouching, 0.0f, 10.0f);
        // The constructor adds a random amount to the fire threshold; the setter replaces it with
        // exactly 5, which the cases at the threshold rely on.
        made.setFireObjectsThreshold(5.0f);
        return made;
    }
    FakeWaterEnvironment ground;
};

TEST_F(SoldierPose_, RulesAndWaterDecideThePose) {
    struct Case {
        const char* what;
        float fire, control, depth;
        SoldierPose expected;
        float groundHeight = 0.0f;
    };
    // Both thresholds are strict: fire of 5 and control of 0 change nothing. Water up to and
    // including 0.4 m turns lying into crouching, and deeper water makes either pose stand. With
    // the ground at 3 and water at 3.25 the depth is 0.25; measured from 0 it would be 3.25 and
    // the soldier would stand.
    const Case cases[] = {
        {"nothing applies", 0.0f, 0.5f, -1.0f, SPStanding},
        {"fire above the threshold", 5.5f, 0.5f, -1.0f, SPLying},
        {"fire exactly at the threshold", 5.0f, 0.5f, -1.0f, SPStanding},
        {"control below the threshold", 0.0f, -0.1f, -1.0f, SPCrouching},
        {"control exactly at the threshold", 0.0f, 0.0f, -1.0f, SPStanding},
        {"fire wins over low control", 6.0f, -0.5f, -1.0f, SPLying},
        {"lying in 0.3 m of water crouches", 6.0f, 0.5f, 0.3f, SPCrouching},
        {"lying in exactly 0.4 m of water crouches", 6.0f, 0.5f, 0.4f, SPCrouching},
        {"crouching in 0.3 m of water stays", 0.0f, -0.5f, 0.3f, SPCrouching},
        {"lying in 0.5 m of water stands", 6.0f, 0.5f, 0.5f, SPStanding},
        {"crouching in 0.5 m of water stands", 0.0f, -0.5f, 0.5f, SPStanding},
        {"water at the ground is no water", 6.0f, 0.5f, 0.0f, SPLying},
        {"depth is measured from the ground", 6.0f, 0.5f, 0.25f, SPCrouching, 3.0f},
        {"high ground above high water", 6.0f, 0.5f, -0.25f, SPLying, 3.0f},
    };
    for (const Case& c : cases) {
        ground.ground = c.groundHeight;
        ground.water = c.groundHeight + c.depth;
        // Each case needs a new component: all calls pass time 0, so a reused one would keep the
        // pose of the first case for its 10 s.
        BAPAComponentSoldierPose component = pose();
        EXPECT_EQ(component.computeCurrentPose(c.fire, c.control, 0.0f, Pos3(12.0f, 3.0f, 34.0f)), c.expected)
            << c.what;
        EXPECT_EQ(component.getCurrentPose(), c.expected) << c.what;
    }
    ASSERT_FALSE(ground.asked.empty());
    EXPECT_FLOAT_EQ(ground.asked.back().x, 12.0f);
    EXPECT_FLOAT_EQ(ground.asked.back().y, 34.0f) << "asked at the soldier's x and z";
}

TEST_F(SoldierPose_, DecidesOncePerTimeDuration) {
    BAPAComponentSoldierPose component = pose();
    EXPECT_EQ(component.getCurrentPose(), SPStanding) << "the normal pose before any decision";
    const Pos3 at(0.0f, 0.0f, 0.0f);
    // The time is far below 0, so the first decision cannot depend on the clock having passed some
    // starting value. It sets the next one for -4990.
    EXPECT_EQ(component.computeCurrentPose(0.0f, 0.5f, -5000.0f, at), SPStanding) << "the first call decides";
    EXPECT_EQ(component.computeCurrentPose(9.0f, 0.5f, -4990.1f, at), SPStanding) << "9.9 s later";
    EXPECT_EQ(component.computeCurrentPose(9.0f, 0.5f, -4990.0f, at), SPLying) << "10 s later";
    // The fire has stopped, but only 5 s have passed since the last decision, so the soldier stays
    // down.
    EXPECT_EQ(component.computeCurrentPose(0.0f, 0.5f, -4985.0f, at), SPLying);
}

TEST_F(SoldierPose_, ConstructorRandomisesAndClampsWhileSettersStore) {
    // A second generator with the fixture's seed yields the same number the constructor draws, so
    // the random threshold can be predicted exactly.
    quor::tal2::Random same;
    same.setSeed(4242);
    const float u = same.getUniform();
    BAPAComponentSoldierPose made(SPCrouching, SPLying, 2.0f, SPStanding, 2.0f, 7.0f);
    EXPECT_FLOAT_EQ(made.getFireObjectsThreshold(), 2.0f + 10.0f * u);
    // Equal states mean that the constructor drew exactly once. This has to be checked before the
    // second component below draws again.
    EXPECT_EQ(quor::tal2::Rand.getState(), same.getState()) << "one draw";
    EXPECT_FLOAT_EQ(made.getControlThreshold(), 1.0f);
    EXPECT_EQ(made.getCurrentPose(), SPCrouching);
    EXPECT_EQ(made.getNormalPose(), SPCrouching);
    EXPECT_EQ(made.getIncommingFirePose(), SPLying);
    EXPECT_EQ(made.getDangerPose(), SPStanding);
    EXPECT_FLOAT_EQ(made.getTimeDuration(), 7.0f);
    EXPECT_FLOAT_EQ(BAPAComponentSoldierPose(SPStanding, SPLying, 1.0f, SPCrouching, -3.0f, 1.0f).getControlThreshold(),
        -1.0f);

    // 2 lies outside the range from -1 to 1 that the constructor enforces, and the setter keeps it
    // unchanged.
    made.setControlThreshold(2.0f);
    made.setFireObjectsThreshold(-4.0f);
    made.setNormalPose(SPLying);
    made.setTimeDuration(0.5f);
    EXPECT_FLOAT_EQ(made.getControlThreshold(), 2.0f);
    EXPECT_FLOAT_EQ(made.getFireObjectsThreshold(), -4.0f);
    EXPECT_EQ(made.getNormalPose(), SPLying);
    EXPECT_FLOAT_EQ(made.getTimeDuration(), 0.5f);
    EXPECT_EQ(made.getCurrentPose(), SPCrouching) << "a setter does not decide";
}

}  // namespace
}  // namespace tarvos::test::plan

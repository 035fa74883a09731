// A soldier through whole game ticks: its input, its tick, physics and its collisions on flat ground.
#include "tests/fakes/FakeSound.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierWorldTest.h"
#include "world/physics/PhysicsNode.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

class SoldierEndToEndTest : public SoldierWorldTest {
protected:
    // A soldier that has landed from just above the ground and stands still.
    GWSoldier* standingSoldier(const Pos3& at = Pos3(0, 0.2f, 0)) {
        GWSoldier* soldier = dropSoldier(at);
        if (soldier)
            ticks.run(20);
        return soldier;
    }
};

TEST_F(SoldierEndToEndTest, ADroppedSoldierLandsAndStands) {
    GWSoldier* soldier = dropSoldier(Pos3(5, 3, 5));
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(dynamic_cast<PhysicsNode*>(soldier->getPhysicsNode()), nullptr) << "a real node steps the soldier";
    // Free fall from 3 takes sqrt(2 x 3 / 14.73) s, about 19 ticks; the feet never reach the ground before.
    int firstContact = -1;
    ticks.run(60, [&](int tick) {
        if (firstContact < 0 && onGround(soldier))
            firstContact = tick;
        EXPECT_GT(soldier->getAbsolutePosition().y, -0.1f) << "tick " << tick;
    });
    EXPECT_GE(firstContact, 16);
    EXPECT_LE(firstContact, 22);
    const Pos3 landed = soldier->getAbsolutePosition();
    EXPECT_NEAR(landed.y, 0.0f, 0.05f);
    EXPECT_NEAR(landed.x, 5.0f, 0.01f);
    EXPECT_NEAR(landed.z, 5.0f, 0.01f);
    EXPECT_NEAR(soldier->getAbsoluteTransformation().at(1).y, 1.0f, 1e-3f) << "upright";

    // Standing: it stays where it is, in touch with the ground tick after tick.
    ticks.run(30, [&](int tick) { EXPECT_TRUE(onGround(soldier)) << "tick " << tick; });
    EXPECT_NEAR(soldier->getAbsolutePosition().y, landed.y, 0.02f);
    EXPECT_NEAR(soldier->getAbsolutePosition().x, landed.x, 0.01f);
    const Vec3 speed = soldier->getPhysicsNode()->getPositionalSpeed();
    EXPECT_NEAR(speed.x, 0.0f, 1e-3f);
    EXPECT_NEAR(speed.z, 0.0f, 1e-3f);
}

TEST_F(SoldierEndToEndTest, ThirtyTicksOfMovementInputReachTheStandingSpeeds) {
    // Standing speeds: forward 6, backward 4, strafe 4, walking a third; the stand state's speed factor
    // scales the forward and backward limits, and the movement is cut back to the limit of its direction.
    const float f = kStandSpeedFactor;
    const float diagonal = 6 * f / std::sqrt(4 * 4 + 6 * f * 6 * f);
    struct Case {
        const char* what;
        float throttle, strafe, walk;
        Vec3 velocity;  // along x (right) and z (forward)
    } cases[] = {
        {"forward", 1, 0, 0, Vec3(0, 0, 6 * f)},
        {"forward, a small throttle counts in full", 0.05f, 0, 0, Vec3(0, 0, 6 * f)},
        {"walking forward", 1, 0, 1, Vec3(0, 0, 2 * f)},
        {"backward", -1, 0, 0, Vec3(0, 0, -4 * f)},
        {"strafing, cut to the backward limit", 0, 1, 0, Vec3(4 * f, 0, 0)},
        {"forward and strafing, cut to the forward limit", 1, 1, 0, Vec3(4 * diagonal, 0, 6 * f * diagonal)},
    };
    for (const Case& c : cases) {
        GWSoldier* soldier = standingSoldier(Pos3(0, 0.2f, 0));
        ASSERT_NE(soldier, nullptr);
        ASSERT_TRUE(onGround(soldier)) << c.what;
        ticks.setInput(soldier, io::PIThrottle, c.throttle);
        ticks.setInput(soldier, io::PIYaw, c.strafe);
        ticks.setInput(soldier, io::PIWalk, c.walk);
        std::vector<Pos3> at;
        ticks.run(30, [&](int) { at.push_back(soldier->getAbsolutePosition()); });
        // The smoothed input is full after 7 ticks; the last 10 ticks run at the full speed. The ground's
        // resistance takes the soldier to it within a tick.
        const Vec3 velocity = (at[29] - at[19]) / (10 * kTick);
        const Vec3& expected = c.velocity;
        EXPECT_NEAR(velocity.x, expected.x, 0.01f * expected.getMagnitude()) << c.what;
        EXPECT_NEAR(velocity.z, expected.z, 0.01f * expected.getMagnitude()) << c.what;
        EXPECT_NEAR(at[29].y, 0.0f, 0.05f) << c.what;
        EXPECT_TRUE(onGround(soldier)) << c.what;
        ticks.release(soldier);
        soldier->immediateDestroy();
    }
}

TEST_F(SoldierEndToEndTest, TheRunSpeedIsTheTablesOnEveryGroundAndStopsWhenTheKeyIsReleased) {
    // The ground's resistance pulls the soldier to the table's speed at its own pace (slowly on soft
    // ground); no ground pushes him past it. Above one correction per step (30) it corrects at that rate,
    // said once on the log.
    const float run = 6 * kStandSpeedFactor;
    struct Case {
        float resistance;
        int ticks;  // enough for the pull to come within 1 % of the speed
        long logged;
    } cases[] = {{30, 30, 0}, {10, 30, 0}, {3, 60, 0}, {1, 150, 0}, {0.5f, 300, 0}, {45, 30, 1}, {70, 30, 1},
        {500, 30, 1}};
    // Without the air's drag the ground alone sets the speed.
    soldierTemplate()->settings().drag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resistance);
        materials.materials[0].resistance = c.resistance;
        DebugCapture capture;
        // Far enough from the lake for the slowest pull.
        GWSoldier* soldier = standingSoldier(Pos3(0, 0.2f, -60));
        ASSERT_NE(soldier, nullptr);
        ticks.setInput(soldier, io::PIThrottle, 1);
        float fastest = 0;
        std::vector<Pos3> at;
        ticks.run(c.ticks, [&](int) {
            fastest = std::max(fastest, soldier->getPhysicsNode()->getPositionalSpeed().z);
            at.push_back(soldier->getAbsolutePosition());
        });
        EXPECT_LE(fastest, run * 1.001f);
        const Vec3 velocity = (at.back() - at[at.size() - 6]) / (5 * kTick);
        EXPECT_NEAR(velocity.z, run, 0.05f * run);
        EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
        // Released, he slows down without ever going back.
        ticks.setInput(soldier, io::PIThrottle, 0);
        float slowest = run;
        ticks.run(30, [&](int) { slowest = std::min(slowest, soldier->getPhysicsNode()->getPositionalSpeed().z); });
        EXPECT_GE(slowest, -1e-3f);
        const std::vector<std::string> errors = capture.errors();
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                      [](const std::string& e) { return e.rfind("Resistance", 0) == 0; }),
            c.logged);
        EXPECT_TRUE(onGround(soldier));
        ticks.release(soldier);
        soldier->immediateDestroy();
    }
}

TEST_F(SoldierEndToEndTest, AJumpLeavesTheGroundAndComesBack) {
    GWSoldier* soldier = standingSoldier();
    ASSERT_NE(soldier, nullptr);
    ASSERT_TRUE(onGround(soldier));
    const float ground = soldier->getAbsolutePosition().y;
    auto verticalSpeed = [soldier] { return soldier->getPhysicsNode()->getPositionalSpeed().y; };
    // The key is held for 10 ticks: only the first, on the ground, jumps; in the air only gravity acts.
    ticks.setInput(soldier, io::PIAction, 1);
    std::vector<float> speeds{verticalSpeed()};
    int leftAt = -1, backAt = -1;
    ticks.run(40, [&](int tick) {
        if (tick == 9)
            ticks.setInput(soldier, io::PIAction, 0);
        speeds.push_back(verticalSpeed());
        if (leftAt < 0 && !onGround(soldier))
            leftAt = tick;
        if (leftAt >= 0 && backAt < 0 && onGround(soldier))
            backAt = tick;
    });
    EXPECT_EQ(leftAt, 0);
    // 180 per unit mass for one tick.
    EXPECT_NEAR(speeds[1] - speeds[0], 6.0f, 0.01f);
    for (int tick = 1; tick < 10; ++tick)
        EXPECT_NEAR(speeds[tick + 1] - speeds[tick], -14.73f * kTick, 0.01f) << "tick " << tick;
    // Up and down again at that speed under gravity 14.73.
    const float flightTicks = 2 * speeds[1] / 14.73f / kTick;
    EXPECT_NEAR(static_cast<float>(backAt), flightTicks, 2.0f);
    EXPECT_TRUE(onGround(soldier)) << "stands again";
    EXPECT_NEAR(soldier->getAbsolutePosition().y, ground, 0.05f);
}

TEST_F(SoldierEndToEndTest, AFallFromHighUpPlaysTheParachuteFallAndItsLanding) {
    const quor::anim::AnimationStateMachine* machine =
        quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    const int fall[2] = {machine->findState("Lb_ParachuteFall"), machine->findState("Ub_ParachuteFall")};
    const int landing[2] = {machine->findState("Lb_ParachuteHitGround"), machine->findState("Ub_ParachuteHitGround")};
    // The fall state needs a downward speed above 8 while more than 10 above the ground; from 11 the
    // soldier is below 10 by the time he is that fast.
    for (const auto& [height, falls] : {std::pair{20.0f, true}, std::pair{11.0f, false}}) {
        GWSoldier* soldier = dropSoldier(Pos3(0, height, 0));
        ASSERT_NE(soldier, nullptr);
        int fellAt = -1;
        float speedBefore = 0, heightBefore = 0;
        ticks.run(60, [&](int tick) {
            if (fellAt < 0 && soldier->body().getAnimationState(0) == fall[0]) {
                fellAt = tick;
                EXPECT_EQ(soldier->body().getAnimationState(1), fall[1]);
                EXPECT_LT(speedBefore, -8.0f);
                EXPECT_GT(heightBefore, 10.0f);
            }
            if (fellAt >= 0 && soldier->body().getAnimationState(0) == fall[0] && tick > fellAt)
                EXPECT_TRUE(soldier->body().getStateBits() & SsbFreeFall) << "tick " << tick;
            speedBefore = soldier->getPhysicsNode()->getPositionalSpeed().y;
            heightBefore = soldier->getAbsolutePosition().y;
        });
        EXPECT_EQ(fellAt >= 0, falls) << height;
        EXPECT_TRUE(onGround(soldier)) << height;
        if (falls) {
            EXPECT_EQ(soldier->body().getAnimationState(0), landing[0]);
            EXPECT_EQ(soldier->body().getAnimationState(1), landing[1]);
            EXPECT_FALSE(soldier->body().getStateBits() & SsbFreeFall);
        }
        ticks.release(soldier);
        soldier->immediateDestroy();
    }
}

TEST_F(SoldierEndToEndTest, ASoldierWalkingIntoTheLakeSwimsBelowTheSurface) {
    const int swimming = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState("Lb_StartSwim");
    GWSoldier* soldier = standingSoldier(Pos3(0, 0.2f, kShore - 3));
    ASSERT_NE(soldier, nullptr);
    ticks.setInput(soldier, io::PIThrottle, 1);
    int swamAt = -1;
    float depthBefore = 0;
    ticks.run(90, [&](int tick) {
        if (swamAt < 0 && soldier->body().getAnimationState(0) == swimming) {
            swamAt = tick;
            EXPECT_GT(depthBefore, 0.43f);
        }
        depthBefore = kWaterLevel - soldier->getAbsolutePosition().y;
    });
    ASSERT_GE(swamAt, 0) << "never swam";
    EXPECT_TRUE(soldier->locomotion().swim().getIsSwimming());
    // Far out over the deep water: each tick puts him back 0.4 below the surface, from where he sinks for
    // one physics step at the speed the water's drag leaves him.
    const Pos3 at = soldier->getAbsolutePosition();
    EXPECT_LT(mTerrain->getHeight(at.x, at.z), kWaterLevel - 2);
    const float sinking = soldier->getPhysicsNode()->getPositionalSpeed().y;
    EXPECT_LT(sinking, 0.0f);
    EXPECT_NEAR(at.y, kWaterLevel - 0.4f + sinking * kTick, 0.02f);
}

TEST_F(SoldierEndToEndTest, AReplayPassKeepsTheHistoryTimersAndSounds) {
    GWSoldier* soldier = standingSoldier();
    ASSERT_NE(soldier, nullptr);
    // The soldier deletes his sound object while the log still exists.
    CallLog& sounds = log;
    SoldierSetup(soldier).soldierSound(std::make_unique<FakeSoldierSound>(sounds));
    soldier->mSoundObject = new FakeSoundObject(sounds);
    SoldierSetup(soldier).ownPlatformTimer(0.5f);
    ticks.setInput(soldier, io::PIThrottle, 1);
    const auto history = soldier->seat().getPositionHistory();
    const int index = soldier->seat().getPositionHistoryIndex();
    const float refresh = soldier->body().getCollisionSkeletonTimer();
    const Pos3 before = soldier->getAbsolutePosition();
    sounds.clear();

    replayTicks(soldier, 5);
    EXPECT_GT(soldier->getAbsolutePosition().z, before.z) << "the replayed input moves the soldier";
    EXPECT_EQ(soldier->seat().getPositionHistory(), history);
    EXPECT_EQ(soldier->seat().getPositionHistoryIndex(), index);
    EXPECT_EQ(soldier->locomotion().ladder().getOwnPlatformTimer(), 0.5f);
    EXPECT_EQ(soldier->body().getCollisionSkeletonTimer(), refresh);
    EXPECT_TRUE(sounds.empty()) << sounds.front();
    EXPECT_FALSE(soldier->body().getIsReplaying());

    // The next ordinary tick does all of it; the history takes the position the tick starts from.
    const Pos3 start = soldier->getAbsolutePosition();
    ticks.run(1);
    EXPECT_EQ(soldier->seat().getPositionHistoryIndex(), (index + 1) % 16);
    EXPECT_EQ(soldier->seat().getPositionHistory()[static_cast<std::size_t>(index)], Vec3(start));
    EXPECT_NEAR(soldier->locomotion().ladder().getOwnPlatformTimer(), 0.5f - kTick, 1e-6f);
    EXPECT_NE(soldier->body().getCollisionSkeletonTimer(), refresh);
    EXPECT_FALSE(sounds.empty());
}

}  // namespace
}  // namespace tarvos::test

// The soldier's movement from its input: the smoothed inputs, the speeds per pose, walking and the
// obstacle slow-down, the movement bits and the airborne timer, falls that enter the parachute-fall
// states, and climbing a ladder without gravity.
#include "tests/support/ExpectNear.h"
#include "tests/support/SoldierSetup.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "tests/world/game/soldier/SoldierInputTest.h"

#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::io::PIAction;
using quor::tal2::io::PIThrottle;
using quor::tal2::io::PIWalk;
using quor::tal2::io::PIYaw;
using namespace quor::tal2::world;

// Presses inputs, runs ticks and reads what reached the physics (surface speed, acceleration, node
// speed, gravity) along with state bits and animation states. Smoothed inputs build up over
// several ticks and stay with the soldier, so tests that need full speed at once set them directly
// and press the matching input to hold them there. The argument of tick says whether there is
// ground under the soldier. Kit parts get a fixture of their own, which adds one active part to
// the soldier's kit.
class SoldierMovementTest : public SoldierInputTest {};

TEST_F(SoldierMovementTest, TheSmoothedInputClimbsBy20AndFallsBackBy12AndReversesThroughZero) {
    // A light touch of the throttle counts as pressed all the same.
    press(PIThrottle, 0.05f);
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        tick();
        seen.push_back(soldier->locomotion().getForwardInput());
    }
    // The steps do not depend on how hard the key is pressed, and the last one is cut from 140 to
    // the limit of 127.
    EXPECT_EQ(seen, (std::vector<int>{20, 40, 60, 80, 100, 120, 127}));
    press(PIThrottle, 0.0f);
    int ticks = 0;
    // The limit of 20 only keeps a failure from looping forever. 127 falls by 12 a tick to 7 after
    // ten ticks, and the eleventh stops at 0 instead of going below it.
    while (soldier->locomotion().getForwardInput() != 0 && ticks < 20) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);

    SoldierSetup(soldier).forwardInput(127);
    press(PIThrottle, -1.0f);
    tick();
    // Reversing drops the old 127 at once and takes the first step from zero, giving -20 and not
    // 107.
    EXPECT_EQ(soldier->locomotion().getForwardInput(), -20);
    // The strafe input follows the same steps.
    press(PIYaw, -1.0f);
    tick();
    tick();
    EXPECT_EQ(soldier->locomotion().getStrafeInput(), -40);
}

TEST_F(SoldierMovementTest, FullInputMovesAtThePoseSpeedScaledByTheStateAndTheSoldier) {
    struct Case {
        const char* lower;
        float stateSpeed, soldierSpeed, throttle, strafe, walk;
        Vec3 expected;  // the soldier faces +z, his right is +x
    };
    // Forward 6 and strafe 4 together are scaled back to 6.
    const float d = 6.0f / std::sqrt(52.0f);
    // Standing gives 6 forward, 4 back, 4 aside and 2 walking; crouching gives 2 and lying 1. The
    // state's and the soldier's factors multiply: 6 * 0.5 * 0.8 = 2.4. Walking does not slow a
    // crouching soldier further.
    for (const Case& c : {Case{"Lb_Stand", 1.0f, 1.0f, 1, 0, 0, Vec3(0, 0, 6)},
             Case{"Lb_Stand", 0.5f, 0.8f, 1, 0, 0, Vec3(0, 0, 2.4f)},
             Case{"Lb_Stand", 1.0f, 1.0f, 1, 1, 0, Vec3(4 * d, 0, 6 * d)},
             Case{"Lb_Stand", 1.0f, 1.0f, 1, 0, 1, Vec3(0, 0, 2)},
             Case{"Lb_Stand", 1.0f, 1.0f, -1, 0, 0, Vec3(0, 0, -4)},
             Case{"Lb_Stand", 1.0f, 1.0f, 0, -1, 0, Vec3(-4, 0, 0)},
             Case{"Lb_Crouch", 1.0f, 1.0f, 1, 0, 1, Vec3(0, 0, 2)},
             Case{"Lb_Lie", 1.0f, 1.0f, 1, 0, 0, Vec3(0, 0, 1)},
             Case{"Lb_Lie", 1.0f, 1.0f, 0, 1, 0, Vec3(1, 0, 0)}}) {
        SCOPED_TRACE(std::string(c.lower) + " " + std::to_string(c.throttle) + " " + std::to_string(c.strafe) +
            " walk " + std::to_string(c.walk));
        enterState(c.lower);
        // The speed belongs to the shared state and outlives the case, so each case sets it, even
        // to 1.
        machine()->getState(state(c.lower))->setSpeed(c.stateSpeed, 1.0f, 1.0f);
        // Starting at full input lets one tick show the full speed; from zero the first tick would
        // reach only 20 of 127.
        SoldierSetup(soldier)
            .speedFactor(c.soldierSpeed)
            .forwardInput(static_cast<signed char>(127 * c.throttle))
            .strafeInput(static_cast<signed char>(127 * c.strafe));
        press(PIThrottle, c.throttle);
        press(PIYaw, c.strafe);
        press(PIWalk, c.walk);
        tick();
        expectNear(surfaceSpeed(), c.expected, 1e-4f);
    }
}

TEST_F(SoldierMovementTest, HalfInputMovesAtAQuarterAndAnObstacleSlowsOneTick) {
    SoldierSetup(soldier).forwardInput(63);
    press(PIThrottle, 0.0f);
    tick();  // 63 - 12
    // The input counts twice, once as a share of 127 and once more as a factor: 51 / 127 is about
    // 0.4, so the speed is about 6 * 0.16 = 0.97.
    expectNear(surfaceSpeed(), Vec3(0, 0, 6.0f * (51.0f / 127) * (51.0f / 127)), 1e-4f);
    SoldierSetup(soldier).forwardInput(127);
    press(PIThrottle, 1.0f);
    SoldierSetup(soldier).slowedByObstacle(true);
    tick();
    expectNear(surfaceSpeed(), Vec3(0, 0, 6.0f * soldierTemplate->getSlowDownMod()), 1e-4f);
    // The tick that slows the soldier also clears the flag, so the next one runs at 6 again.
    EXPECT_FALSE(soldier->locomotion().getSlowedByObstacle());
    tick();
    expectNear(surfaceSpeed(), Vec3(0, 0, 6), 1e-4f);
}

TEST_F(SoldierMovementTest, MovementBitsFollowTheSmoothedInputsAndALyingSoldierAtRestHasNone) {
    press(PIThrottle, -1.0f);
    press(PIYaw, 1.0f);
    tick();
    // A single tick from zero is enough, as the bits follow the sign of the smoothed input and not
    // its size.
    EXPECT_EQ(soldier->body().getStateBits() & 0xF, SsbBackward | SsbStrafePositive);
    press(PIThrottle, 1.0f);
    press(PIYaw, -1.0f);
    tick();
    // Both inputs were at 20 the other way, and one tick takes them through zero, so the bits turn
    // over at once.
    EXPECT_EQ(soldier->body().getStateBits() & 0xF, SsbForward | SsbStrafeNegative);

    enterState("Lb_Lie");
    SoldierSetup(soldier).forwardInput(0);
    press(PIThrottle, 0.0f);
    press(PIYaw, 1.0f);
    tick();
    EXPECT_GT(soldier->locomotion().getStrafeInput(), 0);
    // The strafe input is there but sets no bit while a lying soldier has no forward input; one
    // tick of throttle below brings both bits.
    EXPECT_EQ(soldier->body().getStateBits() & 0xF, 0);
    press(PIThrottle, 1.0f);
    tick();
    EXPECT_EQ(soldier->body().getStateBits() & 0xF, SsbForward | SsbStrafePositive);
}

TEST_F(SoldierMovementTest, TheAirborneBitComesAfterMoreThanAThirdOfASecondWithoutGround) {
    tick(true);
    // The tick has used up the ground contact and left the air time at one tick, where the count
    // below begins.
    EXPECT_EQ(soldier->body().getStateBits() & (SsbAirborne | SsbGroundContact), 0);
    int ticks = 0;
    while (!(soldier->body().getStateBits() & SsbAirborne) && ticks < 30) {
        tick(false);
        ++ticks;
    }
    // dt on the ground, then 10 more ticks reach 11/30 s, and the next one sees it.
    EXPECT_EQ(ticks, 11);
    tick(true);
    EXPECT_EQ(soldier->body().getStateBits() & SsbAirborne, 0);
    // Landing sets the air time to the length of this tick, not to zero.
    EXPECT_NEAR(soldier->locomotion().getAirTime(), kInputTick, 1e-6f);
}

TEST_F(SoldierMovementTest, AFastFallHighAboveTheTerrainEntersTheParachuteFallStates) {
    struct Case {
        float height, speed;
        bool parachuteOpen;
        const char* lower;
    };
    // The first case meets all the conditions; each of the others breaks one: too low, too slow,
    // or the parachute already open.
    for (const Case& c : {Case{15, -9, false, "Lb_ParachuteFall"}, Case{9, -9, false, "Lb_Stand"},
             Case{15, -7, false, "Lb_Stand"}, Case{15, -9, true, "Lb_Stand"}}) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.speed));
        terrain.height = [](float, float) { return 2.0f; };
        // Back to the standing states, because the first case leaves the soldier falling.
        SoldierSetup(soldier).defaultAnimationStates().stateBits(0).stateBit(SsbParachuteOpen, c.parachuteOpen);
        // The height is counted from the terrain at 2, so the soldier stands at 17 or 11.
        soldier->setAbsolutePosition(Pos3(0, 2.0f + c.height, 0));
        physics->node->positionalSpeed = Vec3(0, c.speed, 0);
        tick(false);
        EXPECT_EQ(stateName(0), c.lower);
        EXPECT_EQ(stateName(1), c.lower == std::string("Lb_Stand") ? "Ub_StandAim" : "Ub_ParachuteFall");
    }
}

TEST_F(SoldierMovementTest, AnOpenParachuteTakesTheLegsAndASwimmerIsPushedFiveTimesTheMovement) {
    SoldierSetup(soldier).stateBits(SsbParachuteOpen);
    press(PIThrottle, 1.0f);
    press(PIYaw, 1.0f);
    tick();
    // The keys are pressed, yet the smoothed inputs do not even start to climb under an open
    // parachute.
    EXPECT_EQ(soldier->locomotion().getForwardInput(), 0);
    EXPECT_EQ(soldier->locomotion().getStrafeInput(), 0);

    SoldierSetup(soldier).stateBits(0);
    enterState("Lb_Swim");
    SoldierSetup(soldier).forwardInput(127);
    press(PIYaw, 0.0f);
    tick();
    // The push is 5 * 6 = 30 and comes on top of the surface speed, which stays at 6.
    expectNear(acceleration(), Vec3(0, 0, 30), 1e-4f);
    expectNear(surfaceSpeed(), Vec3(0, 0, 6), 1e-4f);
}

class SoldierKitPartMovementTest : public SoldierMovementTest {
protected:
    SoldierKitPartMovementTest() {
        packTemplate = makeTemplateOf<ActiveKitPartTemplate>(CID_ActiveKitPartTemplate, "jetpack");
        packTemplate->activeSettings().activeAcceleration = Vec3(0, 20, 5);
        pack.reset(static_cast<ActiveKitPart*>(packTemplate->createObject()));
        soldier->inventory().kit().addActiveKitPart(pack.get());
    }
    // Runs before the pack member lets go of the part, so the kit drops its entry while the part
    // still exists.
    ~SoldierKitPartMovementTest() override { soldier->inventory().kit().clearActiveKitParts(); }

    ActiveKitPartTemplate* packTemplate = nullptr;
    SmartPtr<ActiveKitPart> pack;
};

TEST_F(SoldierKitPartMovementTest, ABurstPushesInTheSoldiersFrameAndAPartMayKeepControlInTheAir) {
    // On a client that only mirrors the part, its burst state stays as received.
    setServer(false);
    pack->setCurrentState(ActiveKitPart::Burst);
    Mat4 turned = Mat4::getIdentity();
    yaw(turned, 90.0f);
    soldier->setAbsoluteTransformation(turned);
    tick();
    // The part's (0, 20, 5) means 20 along the soldier's up axis and 5 along his forward axis. The
    // turn by 90 degrees makes a push along the world's axes give a different result.
    expectNear(acceleration(), Vec3(turned.at(1)) * 20.0f + Vec3(turned.at(2)) * 5.0f, 1e-4f);
    soldier->setAbsoluteTransformation(Mat4::getIdentity());

    // A fast fall high above the ground is no parachute fall while the part keeps control.
    packTemplate->activeSettings().overrideAirMovementInhibitations = true;
    soldier->setAbsolutePosition(Pos3(0, 50, 0));
    physics->node->positionalSpeed = Vec3(0, -20, 0);
    tick(false);
    EXPECT_EQ(stateName(0), "Lb_Stand");
    // Height and fall stay as they were, so only the part's control had kept the soldier out of
    // the fall state.
    packTemplate->activeSettings().overrideAirMovementInhibitations = false;
    tick(false);
    EXPECT_EQ(stateName(0), "Lb_ParachuteFall");
}

TEST_F(SoldierKitPartMovementTest, WhereThePartRunsInFullAJumpReachesItAsTheJumpingFlag) {
    // The part now asks for the jumping flag, so it is blocked until the action key supplies it.
    packTemplate->addToPossitiveMask(AsmIsJumping);
    tick();
    EXPECT_EQ(pack->getCurrentState(), ActiveKitPart::Blocked);
    press(PIAction, 1.0f);
    tick();
    EXPECT_EQ(pack->getCurrentState(), ActiveKitPart::Passive);
}

TEST_F(SoldierMovementTest, OnALadderGravityIsOffAndTheMovementIsTheNodesSpeed) {
    SmartPtr<IObject> ladder;
    ladder.reset(makeSimpleTemplate("ladder")->createObject());
    SoldierSetup(soldier).ladder(ladder.get()).forwardInput(127);
    // Without contacts the soldier would count as airborne, so the test also shows that the ladder
    // holds back air control.
    physics->response->contactCount = 0;
    press(PIThrottle, 1.0f);
    tick(false);
    EXPECT_EQ(soldier->locomotion().ladder().getLadder(), ladder.get());
    EXPECT_EQ(physics->node->gravityModifier, 0.0f);
    // Forward climbs along the ladder's up axis; no air control pushes the hanging soldier.
    expectNear(physics->node->positionalSpeed, Vec3(0, 6, 0), 1e-4f);
    expectNear(acceleration(), Vec3(0, 0, 0), 0.0f);
    SoldierSetup(soldier).ladder(nullptr);
    tick(false);
    EXPECT_EQ(physics->node->gravityModifier, 1.0f);
    // Off the ladder the same throttle pushes in the air with 6 * 0.75 = 4.5, and gravity is back.
    expectNear(acceleration(), Vec3(0, 0, 6 * 0.75f), 1e-4f);
}

}  // namespace
}  // namespace tarvos::test

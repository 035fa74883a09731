// The soldier's input: the upper body turning before the body, the head's free look and its recentring,
// the pose keys, jumps, the item in hand gating fire and bending the look, and what a dead soldier or one
// without physics does with input.
#include "tests/fakes/FakeHandFireArms.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierInputTest.h"
#include "world/game/vehicle/SeatObject.h"
#include "world/object/ObjectTransform.h"

#include <cmath>

namespace tarvos::test {
namespace {

using namespace quor::tal2::io;
using namespace quor::tal2::world;

float bodyYaw(GWSoldier* soldier) { return getRotation(soldier).x; }

// One tick of look turns the upper body by 1 degree, so ten ticks reach the limit of 10. Past it
// the body turns 3 degrees a tick, 6 after two ticks. The first move folds the upper body's 10
// degrees in at the same factor of 3: 6 + 30 = 36, which is the ratio 36 / 6 in the last check.
TEST_F(SoldierInputTest, TheUpperBodyTurnsToItsLimitThenTheBodyAndTheFirstMoveFoldsItIn) {
    press(PIMouseLookX, 1.0f);
    for (int i = 0; i < 10; ++i)
        tick();
    EXPECT_FLOAT_EQ(soldier->body().getAimYaw(), -10.0f);
    EXPECT_NEAR(bodyYaw(soldier), 0.0f, 1e-4f);
    // Standing still, the head looks along at twice the turn, up to its limit.
    EXPECT_FLOAT_EQ(soldier->body().getHeadYaw(), -20.0f);
    tick();
    tick();
    EXPECT_FLOAT_EQ(soldier->body().getAimYaw(), -10.0f);
    const float turned = bodyYaw(soldier);
    EXPECT_NEAR(std::fabs(turned), 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(soldier->body().getHeadYaw(), -24.0f);

    press(PIMouseLookX, 0.0f);
    press(PIThrottle, 1.0f);
    tick();
    EXPECT_EQ(soldier->body().getAimYaw(), 0.0f);
    EXPECT_NEAR(bodyYaw(soldier), turned * 36.0f / 6.0f, 1e-3f);
}

TEST_F(SoldierInputTest, MovingRecentresTheHeadYawAndFiringRecentresBothHeadAngles) {
    SoldierSetup(soldier).headYaw(20.0f).headPitch(8.0f);
    press(PIThrottle, 1.0f);
    tick();
    // Moving takes the head yaw back by 5 degrees a tick and leaves the pitch alone. The last step
    // stops at 0: from -3 a full step would overshoot to 2. Firing sets both angles to 0 in one
    // tick.
    EXPECT_FLOAT_EQ(soldier->body().getHeadYaw(), 15.0f);
    EXPECT_FLOAT_EQ(soldier->body().getHeadPitch(), 8.0f);
    SoldierSetup(soldier).headYaw(-3.0f);
    tick();
    EXPECT_EQ(soldier->body().getHeadYaw(), 0.0f);

    press(PIThrottle, 0.0f);
    SoldierSetup(soldier).headYaw(20.0f);
    press(PIFire, 1.0f);
    tick();
    EXPECT_EQ(soldier->body().getHeadYaw(), 0.0f);
    EXPECT_EQ(soldier->body().getHeadPitch(), 0.0f);

    // A crawling soldier seen from outside cannot fire: the head only recentres.
    enterState("Lb_Lie");
    // The fire key is still pressed from above, as the input keeps its values between ticks. If
    // fire counted here, the yaw would drop to 0 at once and not go from 20 to 15.
    press(PIThrottle, 1.0f);
    SoldierSetup(soldier).headYaw(20.0f);
    tick();
    EXPECT_FLOAT_EQ(soldier->body().getHeadYaw(), 15.0f);
}

TEST_F(SoldierInputTest, TheAimPitchAndTheHeadPitchFollowTheLookWithinTheirLimits) {
    // A negative value looks up. The fixture's limits are 40 up and 30 down for the aim, while the
    // head stops at 30 both ways. The way down covers 70 degrees from the upper limit, hence the
    // longer second loop.
    press(PIMouseLookY, -1.0f);
    for (int i = 0; i < 50; ++i)
        tick();
    EXPECT_FLOAT_EQ(soldier->body().getAimPitch(), 40.0f);
    EXPECT_FLOAT_EQ(soldier->body().getHeadPitch(), 30.0f);
    press(PIMouseLookY, 1.0f);
    for (int i = 0; i < 100; ++i)
        tick();
    EXPECT_FLOAT_EQ(soldier->body().getAimPitch(), -30.0f);
    EXPECT_FLOAT_EQ(soldier->body().getHeadPitch(), -30.0f);
}

TEST_F(SoldierInputTest, LookValuesOfNoiseOrFromABrokenDeviceReadNothing) {
    // Two values lie just above and below zero, two are far beyond what a mouse gives. The angles
    // are not reset between values, so a single one getting through would fail the later passes
    // too.
    for (float value : {0.0005f, -0.0009f, 100000.0f, -1e9f}) {
        SCOPED_TRACE(value);
        press(PIMouseLookX, value);
        press(PIMouseLookY, value);
        tick();
        EXPECT_EQ(soldier->body().getAimYaw(), 0.0f);
        EXPECT_EQ(soldier->body().getAimPitch(), 0.0f);
        EXPECT_EQ(soldier->body().getHeadYaw(), 0.0f);
    }
}

TEST_F(SoldierInputTest, ThePoseKeysStartTheTransitionOfTheCurrentPose) {
    struct Case {
        const char* lower;
        int key;
        float throttle;
        bool parachuteOpen;
        const char* expected;  // the lower-body state; the upper body plays the same transition
    };
    for (const Case& c : {Case{"Lb_Stand", PICrouch, 0, false, "StandToCrouch"},
             Case{"Lb_Lie", PICrouch, 0, false, "LieToCrouch"}, Case{"Lb_Crouch", PILie, 0, false, "CrouchToLie"},
             Case{"Lb_Lie", PILie, 0, false, "LieToStand"}, Case{"Lb_Stand", PILie, 1, false, "RunStandToLie"},
             Case{"Lb_Stand", PILie, 0, false, "StandToLie"}, Case{"Lb_Crouch", PICrouch, 0, false, nullptr},
             Case{"Lb_Swim", PICrouch, 0, false, nullptr}, Case{"Lb_Swim", PILie, 0, false, nullptr},
             Case{"Lb_Stand", PICrouch, 0, true, nullptr}}) {
        SCOPED_TRACE(std::string(c.lower) + " key " + std::to_string(c.key));
        // The order matters: the defaults put both layers back to standing, then enterState
        // changes the lower one alone. That is why a case without a transition expects Ub_StandAim
        // above, even when the lower body lies or swims. State bits and keys of the case before
        // are cleared as well.
        SoldierSetup(soldier).defaultAnimationStates();
        enterState(c.lower);
        SoldierSetup(soldier).stateBits(0).stateBit(SsbParachuteOpen, c.parachuteOpen);
        input.clearAllInput();
        press(c.key, 1.0f);
        press(PIThrottle, c.throttle);
        tick();
        EXPECT_EQ(stateName(0), c.expected ? std::string("Lb_") + c.expected : std::string(c.lower));
        EXPECT_EQ(stateName(1), c.expected ? std::string("Ub_") + c.expected : std::string("Ub_StandAim"));
    }
}

TEST_F(SoldierInputTest, AJumpPushesUpOnlyFromTheGroundStandingAndNotDuringTheJumpSound) {
    struct Case {
        const char* lower;
        bool grounded;
        signed char forward;
        Vec3 expected;
    };
    // 180 is an upward speed of 6 reached within one tick of 1/30 second: 6 * 30. Likewise -45 is
    // 1.5 * 30 along z, added when the soldier runs forward. The Lb_Jump case fails although
    // grounded, because the fixture gives that state the take-off sound trigger.
    for (const Case& c : {Case{"Lb_Stand", true, 0, Vec3(0, 180, 0)}, Case{"Lb_Stand", true, 127, Vec3(0, 180, -45)},
             Case{"Lb_Stand", false, 0, Vec3(0, 0, 0)}, Case{"Lb_Crouch", true, 0, Vec3(0, 0, 0)},
             Case{"Lb_Lie", true, 0, Vec3(0, 0, 0)}, Case{"Lb_Jump", true, 0, Vec3(0, 0, 0)}}) {
        SCOPED_TRACE(std::string(c.lower) + (c.grounded ? " grounded " : " in the air ") + std::to_string(c.forward));
        enterState(c.lower);
        SoldierSetup(soldier).forwardInput(c.forward);
        press(PIThrottle, c.forward ? 1.0f : 0.0f);
        press(PIAction, 1.0f);
        tick(c.grounded);
        expectNear(acceleration(), c.expected, 1e-3f);
        // In the tick of the jump the ground no longer drives the soldier, even with the throttle
        // pressed.
        if (c.expected.y != 0.0f)
            expectNear(surfaceSpeed(), Vec3(0, 0, 0), 0.0f);
    }
}

TEST_F(SoldierInputTest, AnUphillJumpBrakesTheLift) {
    // The ground rises ahead: the lift shrinks by the slope along the movement.
    SoldierSetup(soldier).groundNormal(Vec3(0, 0.8f, -0.6f)).forwardInput(127);
    press(PIThrottle, 1.0f);
    press(PIAction, 1.0f);
    tick();
    // The flat jump's 180 is scaled twice: by 0.4, which is 1 less the slope of 0.6 along the
    // movement, and by 0.8, the upright part of the normal. That leaves 57.6 of lift, while the
    // forward part stays at -45.
    expectNear(acceleration(), Vec3(0, 30 * 6 * 0.4f * 0.8f, -45), 1e-3f);
}

TEST_F(SoldierInputTest, InAVehiclePositionTheSeatOrAFixedShareLimitsTurnAimAndHead) {
    struct Case {
        bool seat;
        float aimYaw, aimPitchUp, head;
    };
    auto* seatTemplate = makeTemplateOf<SeatObjectTemplate>(CID_SeatObjectTemplate, "saddle");
    seatTemplate->seatSettings().leftAngleMultiplier = 0.5f;
    seatTemplate->seatSettings().headMaxAngleMultiplier = 0.2f;
    seatTemplate->seatSettings().upAngleMultiplier = 0.25f;
    // A position without a seat: 0.6 of the turn and head limits, 0.4 of the pitch limits.
    for (const Case& c : {Case{false, 6.0f, 16.0f, 18.0f}, Case{true, 5.0f, 10.0f, 6.0f}}) {
        SCOPED_TRACE(c.seat ? "seat" : "position");
        SmartPtr<IObject> position;
        position.reset(c.seat ? seatTemplate->createObject() : makeSimpleTemplate("turret")->createObject());
        position->addChild(soldier);
        SoldierSetup(soldier).aimYaw(0.0f).aimPitch(0.0f).headYaw(0.0f);
        press(PIMouseLookX, -1.0f);
        press(PIMouseLookY, -1.0f);
        for (int i = 0; i < 60; ++i)
            tick();
        EXPECT_FLOAT_EQ(soldier->body().getAimYaw(), c.aimYaw);
        EXPECT_FLOAT_EQ(soldier->body().getAimPitch(), c.aimPitchUp);
        EXPECT_FLOAT_EQ(soldier->body().getHeadYaw(), c.head);
        EXPECT_FLOAT_EQ(soldier->body().getHeadPitch(), c.head);
        // The soldier leaves before the position's smart pointer ends with the pass, and is free
        // to join the next position.
        position->removeChild(soldier);
    }
}

class SoldierItemInputTest : public SoldierInputTest {
protected:
    SoldierItemInputTest() {
        // The template is filled before the weapon is created from it. Tests also change the
        // template afterwards, and the weapon already in hand follows, so its settings are read
        // while it is used and not just when it is made.
        weaponTemplate->hasRecoilForce = true;
        weaponTemplate->recoilUp = {CRD_NONE, 1.0f, 0.0f, false, {}};
        weaponTemplate->goBackOnRecoil = true;
        weapon.reset(static_cast<FakeHandFireArm*>(weaponTemplate->createObject()));
        giveWeapon(soldier, weapon);
    }

    SmartPtr<FakeHandFireArmTemplate> weaponTemplate{new FakeHandFireArmTemplate()};
    SmartPtr<FakeHandFireArm> weapon;
};

TEST_F(SoldierItemInputTest, ZoomScalesTheLookAndRecoilBendsItWhileItCountsDown) {
    weapon->zoomed = true;
    weaponTemplate->zoomFov = 0.5f;
    press(PIMouseLookX, 1.0f);
    tick();
    // The zoom field of view of 0.5 scales the look, so the 1 degree a tick would normally turn
    // becomes 0.5.
    EXPECT_FLOAT_EQ(soldier->body().getAimYaw(), -0.5f);

    press(PIMouseLookX, 0.0f);
    weapon->zoomed = false;
    SoldierSetup(soldier).recoilState(20).recoilPitch(1.0f);
    tick();
    EXPECT_EQ(soldier->view().shake().recoilState(), 19);
    EXPECT_NEAR(soldier->body().getAimPitch(), 0.2f, 1e-6f);
    // A weapon without recoil force ends a running recoil at once.
    weaponTemplate->hasRecoilForce = false;
    tick();
    EXPECT_EQ(soldier->view().shake().recoilState(), 0);
}

TEST_F(SoldierItemInputTest, TheWeaponDeviatesForAJumpAndAReplayLeavesItAndTheAnimationsAlone) {
    tick();
    press(PIAction, 1.0f);
    tick();
    tick(false);
    // One entry per tick: standing, jumping, then in the air with the key still pressed. Only the
    // tick in which the jump starts counts as one.
    EXPECT_EQ(weapon->deviations, (std::vector<bool>{false, true, false}));

    // A replayed tick moves at the pose's own speed, whatever the state's speed factor.
    machine()->getState(state("Lb_Stand"))->setSpeed(0.5f, 1.0f, 1.0f);
    press(PIAction, 0.0f);
    press(PIThrottle, 1.0f);
    SoldierSetup(soldier).forwardInput(127).replaying(true);
    tick();
    // The replayed tick gives the full speed of 6 although the state's factor is 0.5; the ordinary
    // tick after it gives 6 * 0.5 = 3. The weapon's list keeps its three entries, so the replay
    // did not reach it.
    expectNear(surfaceSpeed(), Vec3(0, 0, 6), 1e-4f);
    EXPECT_EQ(weapon->deviations.size(), 3u);
    SoldierSetup(soldier).replaying(false);
    tick();
    expectNear(surfaceSpeed(), Vec3(0, 0, 3), 1e-4f);
}

TEST_F(SoldierItemInputTest, ADisabledItemCannotFire) {
    weapon->updateFlags(OFIsDisabled, 0);
    SoldierSetup(soldier).headYaw(10.0f);
    press(PIFire, 1.0f);
    tick();
    // Fire never reached the head: it kept its angle.
    EXPECT_FLOAT_EQ(soldier->body().getHeadYaw(), 10.0f);
}

TEST_F(SoldierItemInputTest, AnItemWithoutTheItemInterfaceIsLoggedAndNotTreatedAsAWeapon) {
    SmartPtr<IObject> stray;
    stray.reset(makeSimpleTemplate("stray")->createObject());
    giveWeapon(soldier, stray);
    // The flag would block fire for a real item, as in the test before. Here it has no effect,
    // because an object without the item interface is not asked.
    stray->updateFlags(OFIsDisabled, 0);
    SoldierSetup(soldier).recoilState(5).headYaw(10.0f);
    press(PIFire, 1.0f);
    DebugCapture capture;
    tick();
    EXPECT_TRUE(logged(capture, "item null"));
    // Neither gated nor recoiling: fire recentres the head, the recoil state stays.
    EXPECT_EQ(soldier->body().getHeadYaw(), 0.0f);
    EXPECT_EQ(soldier->view().shake().recoilState(), 5);
}

TEST_F(SoldierInputTest, ADeadSoldierOrOneWithoutPhysicsIgnoresInput) {
    press(PIThrottle, 1.0f);
    SoldierSetup(soldier).dead(true);
    tick();
    EXPECT_EQ(soldier->seat().getPlayerInput().getInput(PIThrottle), 0.0f);
    EXPECT_EQ(soldier->locomotion().getForwardInput(), 0);
    SoldierSetup(soldier).dead(false);
    // The extra reference keeps the node alive while the soldier is without it, so the same node
    // can be put back.
    SmartPtr<IPhysicsNode> node = soldier->mPhysicsNode;
    soldier->mPhysicsNode.reset();
    tick();
    soldier->mPhysicsNode = node;
    EXPECT_EQ(soldier->seat().getPlayerInput().getInput(PIThrottle), 0.0f);
    tick();
    EXPECT_EQ(soldier->seat().getPlayerInput().getInput(PIThrottle), 1.0f);
    // The forward input climbs towards its full value instead of jumping there: one tick from 0
    // gives 20. The exact 20 also shows that the two ignored ticks added nothing.
    EXPECT_EQ(soldier->locomotion().getForwardInput(), 20);
}

TEST_F(SoldierInputTest, AnInputObjectAddedTwiceIsKeptOnce) {
    SmartPtr<IObject> object;
    object.reset(makeSimpleTemplate("listener")->createObject());
    auto* listener = static_cast<IPlayerObject*>(object.get());
    soldier->seat().addPlayerInputObject(listener);
    soldier->seat().addPlayerInputObject(listener);
    EXPECT_EQ(soldier->seat().getPlayerInputObjects().size(), 1u);
    soldier->seat().removePlayerInputObject(listener);
    EXPECT_TRUE(soldier->seat().getPlayerInputObjects().empty());
}

}  // namespace
}  // namespace tarvos::test

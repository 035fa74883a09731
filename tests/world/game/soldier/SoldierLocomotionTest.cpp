// The soldier's locomotion on its own, without physics: a move record in (pose, input, ground, water,
// ladder) and the speed, pushes, gravity and state bits out.
#include "tests/support/ExpectNear.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;

// Passes one hand-filled MoveInput at a time to SoldierLocomotion::move and compares the returned
// Move and the soldier's state bits with worked-out values; the last test hands a ready Move to
// the static apply and reads the fake node and response. The soldier keeps state between moves:
// the smoothed inputs, the ground and airborne bits, the air time and the obstacle flag. A case
// therefore sets what it depends on before it moves, and where a test moves several times in a
// row, that carried state is what it checks.
constexpr float kTick = 1.0f / 30.0f;
constexpr unsigned int kCrouching = GWSoldierTemplate::IsCrouching;
constexpr unsigned int kLying = GWSoldierTemplate::IsLying;
constexpr unsigned int kSwimming = GWSoldierTemplate::IsSwimming;
constexpr unsigned short kMovement = SsbForward | SsbBackward | SsbStrafeNegative | SsbStrafePositive;

class SoldierLocomotionTest : public SoldierTest {
protected:
    SoldierLocomotionTest() : soldier(makeSoldier(makeSoldierTemplate("walker"))) {}

    // A soldier facing +z with his right at +x, the smoothed inputs at the given values before the tick.
    MoveInput facingForward(unsigned int flags, signed char forward, signed char strafe) {
        // The pressed input takes the sign of the smoothed one, so the two agree and a case
        // measures a steady direction rather than a reversal.
        SoldierSetup(soldier).forwardInput(forward).strafeInput(strafe);
        MoveInput in;
        in.flags = flags;
        in.throttle = forward > 0 ? 1.0f : forward < 0 ? -1.0f : 0.0f;
        in.strafe = strafe > 0 ? 1.0f : strafe < 0 ? -1.0f : 0.0f;
        in.timeStep = kTick;
        return in;
    }

    GWSoldier* soldier;
};

TEST_F(SoldierLocomotionTest, ATableOfPosesInputsGroundWaterAndLaddersGivesSpeedsPushesAndBits) {
    struct Case {
        const char* what;
        unsigned int flags;
        signed char forward, strafe;
        bool walk, jump, grounded, airborne, onLadder;
        Vec3 speed;
        std::vector<Vec3> pushes;
        float gravity;
        unsigned short bits;  // the movement and airborne bits after the tick
    };
    const Vec3 none(0, 0, 0);
    // Forward 6 and strafe 4 together are limited to 6.
    const float d = 6.0f / std::sqrt(52.0f);
    // Diagonal: d is about 0.832, so the speed is (3.33, 0, 4.99), whose length is 6. Air control
    // pushes with 0.75 of the speed, 6 * 0.75 = 4.5, and water with five times the speed, 6 * 5 =
    // 30. A jump in water has zero speed, so its water push is zero too, yet it still counts as a
    // second entry.
    const std::vector<Case> cases{
        {"running", 0, 127, 0, false, false, true, false, false, Vec3(0, 0, 6), {}, 1.0f, SsbForward},
        {"running backward", 0, -127, 0, false, false, true, false, false, Vec3(0, 0, -4), {}, 1.0f, SsbBackward},
        {"running diagonally", 0, 127, 127, false, false, true, false, false, Vec3(4 * d, 0, 6 * d), {}, 1.0f,
            SsbForward | SsbStrafePositive},
        {"walking", 0, 127, 0, true, false, true, false, false, Vec3(0, 0, 2), {}, 1.0f, SsbForward},
        {"crouching, walk ignored", kCrouching, 127, 0, true, false, true, false, false, Vec3(0, 0, 2), {}, 1.0f,
            SsbForward},
        {"crawling back", kLying, -127, 0, false, false, true, false, false, Vec3(0, 0, -1), {}, 1.0f, SsbBackward},
        {"rolling aside lying still", kLying, 0, -127, false, false, true, false, false, Vec3(-1, 0, 0), {}, 1.0f, 0},
        {"jumping", 0, 127, 0, false, true, true, false, false, none, {Vec3(0, 180, -45)}, 1.0f, SsbForward},
        {"air control", 0, 127, 0, false, false, false, true, false, Vec3(0, 0, 6), {Vec3(0, 0, 4.5f)}, 1.0f,
            SsbForward},
        {"swimming", kSwimming, 127, 0, false, false, true, false, false, Vec3(0, 0, 6), {Vec3(0, 0, 30)}, 1.0f,
            SsbForward},
        {"jumping in water", kSwimming, 127, 0, false, true, true, false, false, none, {Vec3(0, 180, -45), none}, 1.0f,
            SsbForward},
        {"climbing", 0, 127, 0, false, false, true, false, true, Vec3(0, 6, 0), {}, 0.0f, SsbForward},
        {"hanging on the ladder without ground", 0, 0, 0, false, false, false, true, true, none, {}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing all bits first keeps one case from leaking into the next. The ground bit must
        // be set again each time because a move uses it up.
        SoldierSetup(soldier).stateBits(0).stateBit(SsbGroundContact, c.grounded);
        MoveInput in = facingForward(c.flags, c.forward, c.strafe);
        in.walk = c.walk;
        in.jump = c.jump;
        in.airborne = c.airborne;
        in.onLadder = c.onLadder;
        if (c.onLadder)
            in.direction = Vec3(0, 1, 0);
        const Move move = soldier->locomotion().move(in);
        expectNear(move.speed, c.speed, 1e-5f);
        // Stops the test on a wrong count, since the loop below indexes the result by the expected
        // size.
        ASSERT_EQ(move.accelerations.size(), c.pushes.size());
        for (std::size_t i = 0; i < c.pushes.size(); ++i)
            expectNear(move.accelerations[i], c.pushes[i], 1e-4f);
        EXPECT_EQ(move.gravityModifier, c.gravity);
        // No case expects the ground bit, even where it was set before, as the move clears it. The
        // airborne bit is missing in the air cases too: a tick or two is too short for it.
        EXPECT_EQ(soldier->body().getStateBits() & (kMovement | SsbAirborne | SsbGroundContact), c.bits);
    }
}

TEST_F(SoldierLocomotionTest, ActiveKitPartsPushOnlyAboveTheThresholdAndInTheSoldiersAxes) {
    MoveInput in = facingForward(0, 0, 0);
    // A soldier turned to face +x: his right is -z.
    in.frame = Mat4(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0));
    // The first push is too weak and is dropped whole, so a single acceleration comes out.
    in.kitPartAccelerations = {Vec3(0.5f, 0.5f, 0.5f), Vec3(0, 2, 3)};
    const Move move = soldier->locomotion().move(in);
    ASSERT_EQ(move.accelerations.size(), 1u);
    // In the soldier's axes (0, 2, 3) is 2 up and 3 forward; with forward at +x that gives (3, 2,
    // 0) in the world.
    expectNear(move.accelerations[0], Vec3(3, 2, 0), 1e-6f);
    // On a ladder nothing pushes.
    in.onLadder = true;
    EXPECT_TRUE(soldier->locomotion().move(in).accelerations.empty());
}

TEST_F(SoldierLocomotionTest, AnObstacleSlowsOneTickAndTheAirborneBitWaitsALittleOverAThirdOfASecond) {
    SoldierSetup(soldier).slowedByObstacle(true);
    MoveInput in = facingForward(0, 127, 0);
    // The first move uses up the obstacle flag: 6 * 0.4 = 2.4, then the full 6 again without any
    // reset.
    expectNear(soldier->locomotion().move(in).speed, Vec3(0, 0, 6 * 0.4f), 1e-5f);
    expectNear(soldier->locomotion().move(in).speed, Vec3(0, 0, 6), 1e-5f);

    // Ticks of 0.1 s: the ground sets the air time to one tick, then 0.4 s in the air is more than enough.
    in.timeStep = 0.1f;
    SoldierSetup(soldier).stateBit(SsbGroundContact, true);
    soldier->locomotion().move(in);
    std::vector<bool> airborne;
    for (int i = 0; i < 5; ++i) {
        soldier->locomotion().move(in);
        airborne.push_back(soldier->body().hasStateBit(SsbAirborne));
    }
    // A move looks at the air time before adding its own step. The five moves see 0.1, 0.2, 0.3,
    // 0.4 and 0.5 s, so the fourth is the first to pass the limit.
    EXPECT_EQ(airborne, (std::vector<bool>{false, false, false, true, true}));
    SoldierSetup(soldier).stateBit(SsbGroundContact, true);
    soldier->locomotion().move(in);
    EXPECT_FALSE(soldier->body().hasStateBit(SsbAirborne | SsbGroundContact));
    // A move on the ground sets the air time to its own step, not to zero.
    EXPECT_FLOAT_EQ(soldier->locomotion().getAirTime(), 0.1f);
}

TEST_F(SoldierLocomotionTest, TheMoveReachesTheNodeOrTheResponseAsALadderOrTheGroundAsksForIt) {
    SmartPtr<FakePhysicsNode> node(new FakePhysicsNode());
    SmartPtr<FakeResponsePhysics> response(new FakeResponsePhysics());
    Move move;
    move.speed = Vec3(1, 2, 3);
    move.accelerations = {Vec3(0, 1, 0), Vec3(0, 0, 2)};
    SoldierLocomotion::apply(move, false, *node, response.get());
    // The pushes are added up into the node's one acceleration, while off the ladder the speed
    // goes to the response as surface speed.
    expectNear(node->positionalAcceleration, Vec3(0, 1, 2), 1e-6f);
    expectNear(response->surfaceSpeed, Vec3(1, 2, 3), 1e-6f);
    EXPECT_EQ(node->gravityModifier, 1.0f);
    move.gravityModifier = 0.0f;
    // On a ladder the speed goes straight to the node, so apply works without a response.
    SoldierLocomotion::apply(move, true, *node, nullptr);
    expectNear(node->positionalSpeed, Vec3(1, 2, 3), 1e-6f);
    EXPECT_EQ(node->gravityModifier, 0.0f);
}

}  // namespace
}  // namespace tarvos::test

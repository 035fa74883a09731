// One step of a rigid-body node: falling asleep and waking, gravity queued for the next step, the clamps
// on accelerations and friction, drag in air and water, turning, and what a part's step does.
#include "tests/support/DebugCapture.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/physics/PhysicsTest.h"
#include "world/api/PhysicsStatistics.h"
#include "world/template/SimpleObjectTemplate.h"

#include <cmath>

namespace tarvos::test {
namespace {

class PhysicsStepTest : public PhysicsTest {
protected:
    PhysicsStepTest() { physicsStatistics = PhysicsStatistics(); }

    // A root body at rest that feels no gravity.
    PhysicsNode& weightless(CompositeObject*& body) {
        body = makeBody();
        nodeOf(body).setGravityModifier(0);
        return nodeOf(body);
    }
};

TEST_F(PhysicsStepTest, ABodyAtRestSleepsAfterExactlyAHundredStepsAndAPushWakesAndMovesIt) {
    CompositeObject* body;
    PhysicsNode& node = weightless(body);
    for (int i = 0; i < 99; ++i)
        node.updatePhysics(kTick);
    EXPECT_FALSE(node.isSleeping());
    node.updatePhysics(kTick);
    EXPECT_TRUE(node.isSleeping());
    EXPECT_EQ(physicsStatistics.frames, 100.0f);
    EXPECT_EQ(physicsStatistics.sleepingParents, 1.0f);

    // Below the threshold a push is dropped unused; at it, the node wakes and moves in the same step.
    node.setPositionalAcceleration(Vec3(1.5f, 0, 0));  // 2.25
    node.updatePhysics(kTick);
    EXPECT_TRUE(node.isSleeping());
    EXPECT_EQ(node.getPositionalAcceleration(), Vec3(0, 0, 0));
    EXPECT_EQ(Vec3(body->getAbsolutePosition()), Vec3(0, 0, 0));
    node.setPositionalAcceleration(Vec3(1.6f, 0, 0));  // 2.56
    node.updatePhysics(kTick);
    EXPECT_EQ(node.getSleepiness(), 100);
    EXPECT_EQ(physicsStatistics.posAcc, 1.0f);
    EXPECT_FLOAT_EQ(node.getPositionalSpeed().x, 1.6f * kTick);
    EXPECT_FLOAT_EQ(body->getAbsolutePosition().x, 1.6f * kTick * kTick);

    // Speed and spin keep it awake too; a negative sleepiness skips the test and stays asleep.
    node.setSleepiness(1);
    node.setPositionalAcceleration(Vec3());
    node.setRotationalSpeed(Vec3(0, 0.6f, 0));
    node.setPositionalSpeed(Vec3());
    node.updatePhysics(kTick);
    EXPECT_EQ(node.getSleepiness(), 100);
    EXPECT_EQ(physicsStatistics.rotSpeed, 1.0f);
    node.setSleepiness(-1);
    node.setPositionalSpeed(Vec3(5, 0, 0));
    node.updatePhysics(kTick);
    EXPECT_EQ(node.getSleepiness(), -1);
    EXPECT_EQ(node.getPositionalSpeed(), Vec3(0, 0, 0));
}

TEST_F(PhysicsStepTest, ASoldiersBodyNeverFallsAsleep) {
    SmartPtr<TestTemplate<PlayerObject, CID_GWSoldierTemplate>> soldierTemplate(
        new TestTemplate<PlayerObject, CID_GWSoldierTemplate>());
    PlayerObject* soldier = makeObject(soldierTemplate.get());
    attachNode(soldier, new PhysicsNode());
    PhysicsNode& node = nodeOf(soldier);
    node.setGravityModifier(0);
    for (int i = 0; i < 150; ++i)
        node.updatePhysics(kTick);
    EXPECT_EQ(node.getSleepiness(), 100);
    // Nor does it wake by itself once asleep.
    node.setIsSleeping();
    node.setPositionalSpeed(Vec3(9, 0, 0));
    node.updatePhysics(kTick);
    EXPECT_TRUE(node.isSleeping());
}

TEST_F(PhysicsStepTest, GravityIsQueuedSoAFallFromRestStartsInTheSecondStep) {
    CompositeObject* body = makeBody(Pos3(0, 10, 0));
    PhysicsNode& node = nodeOf(body);
    node.updatePhysics(kTick);
    EXPECT_EQ(body->getAbsolutePosition().y, 10.0f);
    EXPECT_EQ(node.getPositionalAcceleration(), Vec3(0, -14.73f, 0));
    node.updatePhysics(kTick);
    EXPECT_FLOAT_EQ(node.getPositionalSpeed().y, -14.73f * kTick);
    EXPECT_FLOAT_EQ(body->getAbsolutePosition().y, 10.0f - 14.73f * kTick * kTick);
    // The gravity modifier scales the system's gravity.
    mSystem->setGravity(-2);
    node.setGravityModifier(3);
    node.updatePhysics(kTick);
    EXPECT_EQ(node.getPositionalAcceleration(), Vec3(0, -6, 0));
}

TEST_F(PhysicsStepTest, LargeAccelerationsAreClampedAndLargeFrictionIsDropped) {
    struct Case {
        Vec3 acceleration, friction;
        float speed;  // x after one step, per step length
    };
    const Case cases[] = {
        {Vec3(2000, 0, 0), Vec3(), 1000}, {Vec3(0, 0, 0), Vec3(300, 0, 0), 0}, {Vec3(0, 0, 0), Vec3(200, 0, 0), 200},
        {Vec3(0, 0, 0), Vec3(150, 200, 0), 150},  // |f| = 250 exactly is still taken
    };
    for (const Case& c : cases) {
        CompositeObject* body;
        PhysicsNode& node = weightless(body);
        node.setPositionalAcceleration(c.acceleration);
        node.setPositionalFriction(c.friction);
        node.updatePhysics(kTick);
        EXPECT_NEAR(node.getPositionalSpeed().x, c.speed * kTick, 1e-4f) << c.acceleration << " " << c.friction;
        EXPECT_EQ(node.getPositionalFriction(), Vec3(0, 0, 0));
    }
}

TEST_F(PhysicsStepTest, WaterMultipliesTheDragBySquareOfItsFactorAndNoDragStaysNone) {
    struct Case {
        float drag, underWater;
        float factor;  // of the air drag
    };
    // The box is 2 high: half under water gives k = 13, deeper still 25.
    const Case cases[] = {{0.1f, 0, 1}, {0.1f, 1, 169}, {0.1f, 7, 625}, {0, 1, 0}};
    for (const Case& c : cases) {
        CompositeObject* body;
        PhysicsNode& node = weightless(body);
        giveBox(body, Vec3(-1, -1, -1), Vec3(1, 1, 1));
        node.setDrag(c.drag);
        node.setUnderWater(c.underWater);
        node.setPositionalSpeed(Vec3(1, 0, 0));
        node.updatePhysics(kTick);
        // Along x the cross-section is (3.14 / 4) * 2 * 2; the drag is quadratic in the speed.
        const float airDrag = 0.1f * 3.14f * kTick;
        EXPECT_NEAR(1.0f - node.getPositionalSpeed().x, c.factor * airDrag, 1e-4f * c.factor + 1e-7f)
            << c.drag << " " << c.underWater;
    }
}

TEST_F(PhysicsStepTest, TheWindIsTheAirTheDragActsRelativeTo) {
    CompositeObject* body;
    PhysicsNode& node = weightless(body);
    giveBox(body, Vec3(-1, -1, -1), Vec3(1, 1, 1));
    mSystem->setWind(Vec3(2, 0, 0));
    node.setPositionalSpeed(Vec3(1, 0, 0));
    node.updatePhysics(kTick);
    EXPECT_NEAR(node.getPositionalSpeed().x, 1.0f + 0.1f * 3.14f * kTick, 1e-5f);  // pushed along
}

TEST_F(PhysicsStepTest, AMasslessBodyReportsEveryStepAndStaysFinite) {
    CompositeObject* body;
    PhysicsNode& node = weightless(body);
    giveBox(body, Vec3(-1, -1, -1), Vec3(1, 1, 1));
    node.setMass(0);
    node.setPositionalSpeed(Vec3(1, 0, 0));
    node.setRotationalSpeed(Vec3(0, 1, 0));
    DebugCapture debug;
    for (int i = 0; i < 3; ++i)
        node.updatePhysics(kTick);
    EXPECT_EQ(debug.errors(), std::vector<std::string>(3, "Mass 0 when calculating drag."));
    const Mat4& m = body->getAbsoluteTransformation();
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(std::isfinite(m(i))) << i;
    EXPECT_NEAR(m(3, 0), 3 * kTick, 1e-5f);  // the infinite drag was dropped, the speed stayed
}

TEST_F(PhysicsStepTest, ASpinningBodyTurnsAboutItsSpinAxisTheWayItsPointsMove) {
    CompositeObject* body;
    PhysicsNode& node = weightless(body);
    giveBox(body, Vec3(-1, -1, -1), Vec3(1, 1, 1));
    node.setDrag(0);
    node.setRotationalSpeed(Vec3(0, 3.14159265f, 0));
    node.updatePhysics(0.5f);
    // A point on the x axis moves along (0, pi, 0) x (1, 0, 0) = (0, 0, -pi): a quarter turn takes it to -z.
    const Mat4& m = body->getAbsoluteTransformation();
    EXPECT_NEAR(m(0, 0), 0.0f, 1e-5f);
    EXPECT_NEAR(m(0, 2), -1.0f, 1e-5f);
    EXPECT_NEAR(m(1, 1), 1.0f, 1e-5f);
    EXPECT_NEAR(node.getTangentSpeed(Pos3(1, 0, 0)).z, -3.14159265f, 1e-5f);
}

TEST_F(PhysicsStepTest, TorqueTurnsABoxByItsInertiaAndABodyWithoutGeometryByAFixedOne) {
    struct Case {
        bool box;
        Vec3 inertiaModifier;
        float spin;  // about y after one step of 1 s with torque 1 about y
    };
    // The box 2 x 4 x 6 has (2^2 + 6^2) / 3 about y.
    const Case cases[] = {{true, Vec3(1, 1, 1), 3.0f / 40}, {true, Vec3(5, 2, 7), 3.0f / 80},
        {false, Vec3(1, 1, 1), 1 / 0.0314f}};
    for (const Case& c : cases) {
        CompositeObject* body;
        PhysicsNode& node = weightless(body);
        if (c.box)
            giveBox(body, Vec3(-1, -2, -3), Vec3(1, 2, 3));
        node.setDrag(0);
        node.setInertiaModifier(c.inertiaModifier);
        node.setRotationalAcceleration(Vec3(0, 1, 0));
        node.updatePhysics(1.0f);
        EXPECT_NEAR(node.getRotationalSpeed().y, c.spin, 1e-4f) << c.box << " " << c.inertiaModifier;
        EXPECT_EQ(node.getRotationalAcceleration(), Vec3(0, 0, 0));
    }
}

TEST_F(PhysicsStepTest, WithTheSimplePhysicsFlagABodyDragsAndTurnsAsASmallBall) {
    CompositeObject* body;
    PhysicsNode& node = weightless(body);
    giveBox(body, Vec3(-1, -2, -3), Vec3(1, 2, 3));
    body->updateFlags(0x4000000, 0);
    node.setDrag(2);
    node.setPositionalSpeed(Vec3(1, 0, 0));
    node.setRotationalAcceleration(Vec3(0, 1, 0));
    node.updatePhysics(kTick);
    // Linear drag of a ball of radius 0.1; the torque divided by the fixed 0.0314.
    EXPECT_NEAR(node.getPositionalSpeed().x, 1.0f - 3.14f * 0.01f * 2 * kTick, 1e-6f);
    EXPECT_NEAR(node.getRotationalSpeed().y, kTick / 0.0314f, 1e-5f);
}

TEST_F(PhysicsStepTest, APartNeverMovesOnItsOwnAndSleepsAsItsRoot) {
    CompositeObject* vehicle = makeBody(Pos3(0, 5, 0));
    CompositeObject* wheel = makePart(vehicle, Vec3(1, 0, 0));
    nodeOf(vehicle).setSleepiness(42);
    PhysicsNode& part = nodeOf(wheel);
    part.setPositionalAcceleration(Vec3(0, 100, 0));
    part.updatePhysics(kTick);
    EXPECT_EQ(part.getSleepiness(), 42);
    EXPECT_EQ(part.getPositionalAcceleration(), Vec3(0, 0, 0));
    EXPECT_EQ(Vec3(wheel->getAbsolutePosition()), Vec3(1, 5, 0));
    EXPECT_EQ(physicsStatistics.frames, 0.0f);  // parts are not counted
}

}  // namespace
}  // namespace tarvos::test

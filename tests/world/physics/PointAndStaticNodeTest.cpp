// The point node (a point mass in four quarter steps, no rotation, no sleep) and the static node (constants
// whatever is set on it).
#include "tests/support/DebugCapture.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/physics/PhysicsTest.h"
#include "world/physics/PointPhysicsNode.h"
#include "world/physics/StaticPhysicsNode.h"

#include <cmath>
#include <limits>

namespace tarvos::test {
namespace {

using PointNodeTest = PhysicsTest;

// In each quarter the speed is raised before the place moves, so quarter k covers k * a * h * h.
// The sum is 10 * a * h * h, about 0.0102 down from 100, where one whole step would give 16 and
// the exact parabola 8. The tight tolerance therefore pins both the number of steps and their
// order.
TEST_F(PointNodeTest, AFallFromRestIsIntegratedInFourQuarterSteps) {
    CompositeObject* shell = makeBody<PointPhysicsNode>(Pos3(0, 100, 0));
    PointPhysicsNode& node = nodeOf<PointPhysicsNode>(shell);
    node.setPositionalAcceleration(Vec3(0, -14.73f, 0));
    node.updatePhysics(kTick);
    const float h = kTick / 4;
    EXPECT_FLOAT_EQ(node.getPositionalSpeed().y, -14.73f * kTick);
    // h * (1 + 2 + 3 + 4) * a * h
    EXPECT_NEAR(shell->getAbsolutePosition().y, 100.0f - 10 * 14.73f * h * h, 1e-5f);
    // Gravity is queued for the next step.
    EXPECT_EQ(node.getPositionalAcceleration(), Vec3(0, -14.73f, 0));
}

// The point of attack is dropped: the two speeds, given at different places, simply add up to (1,
// 1, 0). Rotation, inertia and friction added at a point leave no trace.
TEST_F(PointNodeTest, APointMassTakesEveryChangeWholeAndNeverTurns) {
    CompositeObject* shell = makeBody<PointPhysicsNode>(Pos3(1, 2, 3));
    PointPhysicsNode& node = nodeOf<PointPhysicsNode>(shell);
    node.addSpeedAtAbsolutePosition(Pos3(50, 0, 0), Vec3(0, 1, 0));
    node.addSpeedAtRelativePosition(Vec3(0, 0, 9), Vec3(1, 0, 0));
    node.addAccelerationAtAbsolutePosition(Pos3(0, 7, 0), Vec3(0, 0, 2));
    node.setRotationalSpeed(Vec3(1, 1, 1));
    node.setInertiaModifier(Vec3(3, 3, 3));
    node.addFrictionAtAbsolutePosition(Pos3(), Vec3(5, 5, 5));
    EXPECT_EQ(node.getPositionalSpeed(), Vec3(1, 1, 0));
    EXPECT_EQ(node.getPositionalAcceleration(), Vec3(0, 0, 2));
    EXPECT_EQ(node.getRotationalSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(node.getInertiaModifier(), Vec3(1, 1, 1));
    EXPECT_EQ(node.getPositionalFriction(), Vec3(0, 0, 0));
    // Without rotation the speed at a far point is the node's own speed.
    EXPECT_EQ(node.getTangentSpeed(Pos3(9, 9, 9)), Vec3(1, 1, 0));
    EXPECT_TRUE(node.getIsPoint());
    EXPECT_EQ(node.getDrag(), 0.0f);
    // reset keeps the friction it was given.
    node.setPositionalFriction(Vec3(4, 0, 0));
    // Speed is cleared by reset while the friction set just before outlives it, so a reused node
    // has to be given new friction explicitly.
    node.reset();
    EXPECT_EQ(node.getPositionalSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(node.getPositionalFriction(), Vec3(4, 0, 0));
}

// Sleepiness 0 counts as asleep, yet updatePhysics still integrates: 30 per second over a tick of
// 1/30 second moves the object by 1.
TEST_F(PointNodeTest, ASleepingPointNodeStillSteps) {
    CompositeObject* shell = makeBody<PointPhysicsNode>();
    PointPhysicsNode& node = nodeOf<PointPhysicsNode>(shell);
    node.setSleepiness(0);
    EXPECT_TRUE(node.isSleeping());
    node.setPositionalSpeed(Vec3(30, 0, 0));
    node.setGravityModifier(0);
    node.updatePhysics(kTick);
    EXPECT_FLOAT_EQ(shell->getAbsolutePosition().x, 1.0f);
}

// The radius of 0.5 differs on purpose from the box, whose corners lie about 1.73 from the centre,
// so the result shows which of the two is used. The loss is about 3.93 per second, or 0.131 in the
// tick, leaving about 9.869. Drag computed anew in each quarter would miss by about 0.0006, more
// than the tolerance, so it comes from the speed at the start of the tick.
TEST_F(PointNodeTest, DragActsOnTheBallOfTheBoundingRadius) {
    CompositeObject* shell = makeBody<PointPhysicsNode>();
    giveBox(shell, Vec3(-1, -1, -1), Vec3(1, 1, 1)).radius = 0.5f;
    PointPhysicsNode& node = nodeOf<PointPhysicsNode>(shell);
    node.setDrag(2);
    node.setMass(4);
    node.setGravityModifier(0);
    node.setPositionalSpeed(Vec3(10, 0, 0));
    node.updatePhysics(kTick);
    // Linear: -10 * pi * 0.25 * 2 / 4 per second.
    EXPECT_NEAR(node.getPositionalSpeed().x, 10.0f - 10 * 3.1415927f * 0.25f * 0.5f * kTick, 1e-5f);
}

TEST_F(PointNodeTest, AMasslessDraggedPointStaysFiniteAndNeverMovesItsObjectToNowhere) {
    CompositeObject* shell = makeBody<PointPhysicsNode>(Pos3(0, 50, 0));
    PointPhysicsNode& node = nodeOf<PointPhysicsNode>(shell);
    node.setMass(0);
    node.setDrag(1);
    node.setPositionalSpeed(Vec3(3, 0, 0));
    DebugCapture debug;
    node.updatePhysics(kTick);
    node.updatePhysics(kTick);
    // Each of the two updates reports the zero mass once; the message does not stop the step.
    EXPECT_EQ(debug.errors(), std::vector<std::string>(2, "Mass 0 when calculating drag."));
    const Pos3 at = shell->getAbsolutePosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NEAR(at.x, 6 * kTick, 1e-5f);  // the infinite drag was dropped, the flight went on

    // A NaN place is refused at the setter, and a NaN speed must not reach the object through a
    // step either. Both checks compare with the last finite place, which was taken before.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    node.setAbsolutePosition(Pos3(nan, 0, 0));
    EXPECT_EQ(Vec3(shell->getAbsolutePosition()), Vec3(at));
    node.setPositionalSpeed(Vec3(nan, 0, 0));
    node.updatePhysics(kTick);
    EXPECT_EQ(Vec3(shell->getAbsolutePosition()), Vec3(at));
}

using StaticNodeTest = PhysicsTest;

TEST_F(StaticNodeTest, AStaticNodeAnswersConstantsWhateverIsSetOnIt) {
    CompositeObject* rock = makeBody<StaticPhysicsNode>(Pos3(1, 2, 3));
    StaticPhysicsNode& node = nodeOf<StaticPhysicsNode>(rock);
    node.setMass(5);
    node.setDrag(2);
    node.setPositionalSpeed(Vec3(1, 1, 1));
    node.addSpeedAtAbsolutePosition(Pos3(0, 0, 0), Vec3(1, 0, 0));
    node.setRotationalSpeed(Vec3(1, 0, 0));
    node.setPositionalAcceleration(Vec3(0, 9, 0));
    node.setSleepiness(7);
    node.setIsAwake();
    node.updatePhysics(kTick);
    // This is the float nearest to 1e12, so exact comparison works. The mass of 5 set above is
    // ignored.
    EXPECT_EQ(node.getMass(), 999999995904.0f);
    EXPECT_EQ(node.getDrag(), 0.0f);
    EXPECT_EQ(node.getPositionalSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(node.getRotationalSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(node.getPositionalAcceleration(), Vec3(0, 0, 0));
    EXPECT_EQ(node.getTangentSpeed(Pos3(5, 0, 0)), Vec3(0, 0, 0));
    EXPECT_EQ(node.getInertiaModifier(), Vec3(1, 1, 1));
    // Sleepiness -1 means not asleep, unlike the 0 that puts a point node to sleep; setting 7
    // changes nothing.
    EXPECT_EQ(node.getSleepiness(), -1);
    EXPECT_FALSE(node.isSleeping());
    EXPECT_FALSE(node.getIsMobile());
    EXPECT_EQ(Vec3(rock->getAbsolutePosition()), Vec3(1, 2, 3));
    // Placed by hand, it passes the place on as given.
    node.setAbsolutePosition(Pos3(4, 0, 0));
    EXPECT_EQ(Vec3(rock->getAbsolutePosition()), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace tarvos::test

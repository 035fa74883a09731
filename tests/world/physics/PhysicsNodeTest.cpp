// The rigid-body node outside its step: what it passes to and from its object, how changes at a point
// reach the body (a part hands them to its parent), friction averaging, and the tangent speed.
#include "tests/support/DebugCapture.h"
#include "tests/world/physics/PhysicsTest.h"

#include <cmath>
#include <limits>

namespace tarvos::test {
namespace {

using PhysicsNodeTest = PhysicsTest;

TEST_F(PhysicsNodeTest, ANewNodeIsAwakeWithTheDefaultsOfARigidBody) {
    CompositeObject* body = makeBody();
    PhysicsNode& node = nodeOf(body);
    EXPECT_EQ(node.getSleepiness(), 100);
    EXPECT_FALSE(node.isSleeping());
    EXPECT_EQ(node.getDrag(), 0.1f);
    EXPECT_EQ(node.getMass(), 1.0f);
    EXPECT_EQ(node.getInertiaModifier(), Vec3(1, 1, 1));
    EXPECT_TRUE(node.getIsMobile());
    EXPECT_FALSE(node.getIsPoint());
    EXPECT_EQ(node.getParent(), nullptr);
    // The cast makes both sides the same base pointer, so this checks that the node answers with
    // itself.
    EXPECT_EQ(node.queryInterface(IID_IPhysicsNode), static_cast<IPhysicsNode*>(&node));
    node.setIsSleeping();
    EXPECT_TRUE(node.isSleeping());
    // Any value below zero counts as asleep too, so sleeping is not just a matter of having
    // reached 0.
    node.setSleepiness(-3);
    EXPECT_TRUE(node.isSleeping());
    // Waking restores the full 100 whatever was stored before, here -3.
    node.setIsAwake();
    EXPECT_EQ(node.getSleepiness(), 100);
}

TEST_F(PhysicsNodeTest, NonFinitePositionsAndTransformationsNeverReachTheObject) {
    CompositeObject* body = makeBody(Pos3(1, 2, 3));
    PhysicsNode& node = nodeOf(body);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One bad component is enough to refuse the position, whichever axis it is on and whether it
    // is NaN or an infinity of either sign.
    for (const Pos3& bad : {Pos3(nan, 0, 0), Pos3(0, inf, 0), Pos3(0, 0, -inf)}) {
        node.setAbsolutePosition(bad);
        // Nothing is taken over in part: for (nan, 0, 0) the finite zeros are refused as well, and
        // y and z stay 2 and 3.
        EXPECT_EQ(Vec3(body->getAbsolutePosition()), Vec3(1, 2, 3));
    }
    Mat4 turned = Mat4::getIdentity();
    // A single bad cell, in row 1, has to be enough to refuse the whole matrix.
    turned(1, 2) = nan;
    node.setAbsoluteTransformation(turned);
    EXPECT_EQ(Vec3(body->getAbsoluteTransformation().at(1)), Vec3(0, 1, 0));
    // A refusal leaves no lasting state behind; the next finite position goes through to the
    // object, and the node reads it back.
    node.setAbsolutePosition(Pos3(4, 5, 6));
    EXPECT_EQ(Vec3(body->getAbsolutePosition()), Vec3(4, 5, 6));
    EXPECT_EQ(Vec3(node.getAbsolutePosition()), Vec3(4, 5, 6));
}

TEST_F(PhysicsNodeTest, APartFixedToItsVehicleHandsEverythingToTheVehiclesNode) {
    CompositeObject* vehicle = makeBody();
    CompositeObject* wheel = makePart(vehicle, Vec3(2, 0, 0));
    PhysicsNode& body = nodeOf(vehicle);
    PhysicsNode& part = nodeOf(wheel);
    // With only one level between part and vehicle, the parent, the root and the top fixed parent
    // are the same node.
    EXPECT_EQ(part.getParent(), &body);
    EXPECT_EQ(part.getRootNode(), &body);
    EXPECT_EQ(part.getTopFixParent(), &body);

    // The lever arm runs from the vehicle's origin. Measured from the wheel, which sits at this
    // very point, it would be zero and there would be no spin.
    part.addSpeedAtAbsolutePosition(Pos3(2, 0, 0), Vec3(0, 1, 0));
    EXPECT_EQ(body.getPositionalSpeed(), Vec3(0, 1, 0));
    EXPECT_EQ(body.getRotationalSpeed(), Vec3(0, 0, 2));  // (2, 0, 0) x (0, 1, 0)
    // Speeds add up over calls, so the sums below still contain the first push.
    part.addSpeedAtRelativePosition(Vec3(0, 0, 1), Vec3(1, 0, 0));
    EXPECT_EQ(body.getPositionalSpeed(), Vec3(1, 1, 0));
    EXPECT_EQ(body.getRotationalSpeed(), Vec3(0, 1, 2));  // + (0, 0, 1) x (1, 0, 0)

    // Accelerations take their lever arm from the centre of mass, as stored.
    body.setCenterOfMassOffset(Vec3(0, 1, 0));
    // The point less the offset is (2, 1, 0) - (0, 1, 0) = (2, 0, 0). With the arm taken from the
    // origin, the result would have an x part too: (3, -6, 0).
    part.addAccelerationAtAbsolutePosition(Pos3(2, 1, 0), Vec3(0, 0, 3));
    EXPECT_EQ(body.getPositionalAcceleration(), Vec3(0, 0, 3));
    EXPECT_EQ(body.getRotationalAcceleration(), Vec3(0, -6, 0));  // (2, 0, 0) x (0, 0, 3)
    part.addAccelerationAtRelativePosition(Vec3(0, 1, 1), Vec3(0, 2, 0));
    EXPECT_EQ(body.getRotationalAcceleration(), Vec3(-2, -6, 0));  // + (0, 0, 1) x (0, 2, 0)

    // The part reports no motion of its own, whatever is set on it.
    part.setPositionalSpeed(Vec3(5, 5, 5));
    part.setRotationalSpeed(Vec3(1, 1, 1));
    EXPECT_EQ(part.getPositionalSpeed(), Vec3(0, 0, 0));
    EXPECT_EQ(part.getRotationalSpeed(), Vec3(0, 0, 0));
    // Once detached the part is its own root, and the speed stored while it was attached shows
    // again.
    vehicle->removeChild(wheel);
    EXPECT_EQ(part.getPositionalSpeed(), Vec3(5, 5, 5));
}

TEST_F(PhysicsNodeTest, FrictionSamplesOfAStepAreAveragedAndOnlyARootTakesThem) {
    CompositeObject* vehicle = makeBody(Pos3(1, 0, 0));
    PhysicsNode& body = nodeOf(vehicle);
    // Friction points are absolute. The body stands at (1, 0, 0), so the arms of these two samples
    // are (0, 1, 0) and (0, 0, 1).
    body.addFrictionAtAbsolutePosition(Pos3(1, 1, 0), Vec3(2, 0, 0));
    body.addFrictionAtAbsolutePosition(Pos3(1, 0, 1), Vec3(4, 2, 0));
    // The mean of the two samples: (2 + 4) / 2 = 3 and (0 + 2) / 2 = 1.
    EXPECT_EQ(body.getPositionalFriction(), Vec3(3, 1, 0));
    // ((0, 1, 0) x (2, 0, 0) + (0, 0, 1) x (4, 2, 0)) / 2 = ((0, 0, -2) + (-2, 4, 0)) / 2
    EXPECT_EQ(body.getRotationalFriction(), Vec3(-1, 2, -1));
    // Has to clear the number of samples along with the sums; with the two old ones still counted,
    // the next sample of 6 would come out as 6 / 3 = 2.
    body.reset();
    EXPECT_EQ(body.getPositionalFriction(), Vec3(0, 0, 0));
    body.addFrictionAtAbsolutePosition(Pos3(1, 0, 0), Vec3(6, 0, 0));
    EXPECT_EQ(body.getPositionalFriction(), Vec3(6, 0, 0));  // a new step starts a new mean

    CompositeObject* wheel = makePart(vehicle, Vec3(0, -1, 0));
    // Has to exist before the call below so that it catches the message.
    DebugCapture debug;
    nodeOf(wheel).addFrictionAtAbsolutePosition(Pos3(1, -1, 0), Vec3(0, 0, 9));
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"addFriction only works on rootParents."});
    // Unlike speeds and accelerations, friction given to a part is not handed on to the parent; it
    // is reported and dropped.
    EXPECT_EQ(body.getPositionalFriction(), Vec3(6, 0, 0));
}

TEST_F(PhysicsNodeTest, TheTangentSpeedIsThatOfThePointOnTheRootsBody) {
    // The body stands at y = 1, so the point at y = 3 has a lever arm of 2, not 3.
    CompositeObject* vehicle = makeBody(Pos3(0, 1, 0));
    CompositeObject* gun = makePart(vehicle, Vec3(0, 0, 3));
    // Motion is set on the vehicle alone, so what the gun answers below can only come from its
    // root.
    nodeOf(vehicle).setPositionalSpeed(Vec3(1, 0, 0));
    nodeOf(vehicle).setRotationalSpeed(Vec3(0, 0, 1));
    // (0, 0, 1) x (0, 2, 0) + (1, 0, 0), from the body and from its part alike.
    EXPECT_EQ(nodeOf(vehicle).getTangentSpeed(Pos3(0, 3, 0)), Vec3(-1, 0, 0));
    EXPECT_EQ(nodeOf(gun).getTangentSpeed(Pos3(0, 3, 0)), Vec3(-1, 0, 0));

    // A part whose root has no node moves with nothing it could know of.
    CompositeObject* bare = makeBody<void>();
    CompositeObject* part = makePart(bare, Vec3(1, 0, 0));
    EXPECT_EQ(nodeOf(part).getRootNode(), nullptr);
    // The missing root has to be handled before its speeds are read; the answer is then zero.
    EXPECT_EQ(nodeOf(part).getTangentSpeed(Pos3(5, 5, 5)), Vec3(0, 0, 0));
}

// The parent follows from the object tree, so a node gets another parent only when its object is
// moved in that tree.
TEST_F(PhysicsNodeTest, SetParentChangesNothingTheParentIsAlwaysTheParentObjectsNode) {
    CompositeObject* vehicle = makeBody();
    CompositeObject* other = makeBody();
    CompositeObject* wheel = makePart(vehicle, Vec3(1, 0, 0));
    nodeOf(wheel).setParent(other->getPhysicsNode());
    EXPECT_EQ(nodeOf(wheel).getParent(), vehicle->getPhysicsNode());
    // Null does not detach the node either; taking the object off its parent does that.
    nodeOf(wheel).setParent(nullptr);
    EXPECT_EQ(nodeOf(wheel).getParent(), vehicle->getPhysicsNode());
}

}  // namespace
}  // namespace tarvos::test

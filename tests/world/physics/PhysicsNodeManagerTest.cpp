// The node manager: which nodes it lists, in which order it steps them, which it leaves out, and its
// listing of the root bodies' sizes, drag, inertia and mass.
#include "tests/fakes/FakePhysics.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/physics/PhysicsTest.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/physics/StaticPhysicsNode.h"

namespace tarvos::test {
namespace {

class PhysicsNodeManagerTest : public PhysicsTest {
protected:
    // A recording node on a new object, logging its steps.
    FakePhysicsNode& recorder(bool mobile = true) {
        FakePhysicsNode* node = mRecorders.emplace_back(new FakePhysicsNode(mobile)).get();
        node->setCompositeObject(makeComposite());
        node->stepLog = &mSteps;
        return *node;
    }

    SmartPtr<PhysicsNodeManager> mNodes{new PhysicsNodeManager()};
    std::vector<FakePhysicsNode*> mSteps;

private:
    ScopedSlot<IPhysicsNodeManager*> mNodeSlot{physicsNodeManager, mNodes};
    std::vector<SmartPtr<FakePhysicsNode>> mRecorders;
};

TEST_F(PhysicsNodeManagerTest, NodesStepInTheReverseOrderOfTheirAddition) {
    FakePhysicsNode& a = recorder();
    FakePhysicsNode& b = recorder();
    FakePhysicsNode& c = recorder();
    for (FakePhysicsNode* node : {&a, &b, &c})
        mNodes->addPhysicsNode(node);
    mNodes->update(0.5f, 0, nullptr);
    EXPECT_EQ(mSteps, (std::vector<FakePhysicsNode*>{&c, &b, &a}));
    EXPECT_EQ(a.steps, std::vector<float>{0.5f});

    // Taking one off from the middle, the front or the back keeps the others in order.
    for (FakePhysicsNode* gone : {&b, &c, &a}) {
        mNodes->removePhysicsNode(gone);
        mSteps.clear();
        mNodes->update(0.5f, 0, nullptr);
        EXPECT_EQ(std::count(mSteps.begin(), mSteps.end(), gone), 0);
    }
    EXPECT_TRUE(mSteps.empty());
}

TEST_F(PhysicsNodeManagerTest, TheFullPassLeavesOutSkippedObjectsAndNodesThatStepThemselves) {
    FakePhysicsNode& plain = recorder();
    FakePhysicsNode& separate = recorder();
    FakePhysicsNode& skipped = recorder();
    separate.separateUpdate = true;
    skipped.composite->updateFlags(OFIsDisabled, 0);
    for (FakePhysicsNode* node : {&plain, &separate, &skipped})
        mNodes->addPhysicsNode(node);
    mNodes->update(0.1f, 0, nullptr);
    EXPECT_EQ(mSteps, std::vector<FakePhysicsNode*>{&plain});

    // Alone, a node with its own update is stepped; a skipped one still is not.
    mSteps.clear();
    mNodes->update(0.1f, 7, &separate);
    mNodes->update(0.1f, 7, &skipped);
    EXPECT_EQ(mSteps, std::vector<FakePhysicsNode*>{&separate});
}

TEST_F(PhysicsNodeManagerTest, OnlyMobileUnlistedNodesAreListedAndOnlyListedOnesTakenOff) {
    FakePhysicsNode& still = recorder(false);
    FakePhysicsNode& listed = recorder();
    FakePhysicsNode& unlisted = recorder();
    FakePhysicsNode& other = recorder();
    mNodes->addPhysicsNode(&still);
    mNodes->addPhysicsNode(&listed);
    mNodes->addPhysicsNode(&listed);  // again: still once
    mNodes->addPhysicsNode(&other);
    // Taken off although never listed (a node attached while there was no manager), or static.
    mNodes->removePhysicsNode(&unlisted);
    mNodes->removePhysicsNode(&still);
    mNodes->removePhysicsNode(nullptr);
    mNodes->update(0.1f, 0, nullptr);
    EXPECT_EQ(mSteps, (std::vector<FakePhysicsNode*>{&other, &listed}));
    // A node of another manager's list is not this one's to take off.
    SmartPtr<PhysicsNodeManager> second(new PhysicsNodeManager());
    second->removePhysicsNode(&listed);
    second->addPhysicsNode(&listed);
    mSteps.clear();
    mNodes->update(0.1f, 0, nullptr);
    second->update(0.1f, 0, nullptr);
    EXPECT_EQ(mSteps, (std::vector<FakePhysicsNode*>{&other, &listed}));
}

TEST_F(PhysicsNodeManagerTest, EachUpdateStartsWithTheSystemsUpdate) {
    FakePhysicsSystem system;
    ScopedSlot systemSlot(basicPhysicsSystem, static_cast<IPhysicsSystem*>(&system));
    mNodes->update(0.1f, 0, nullptr);
    mNodes->update(0.1f, 0, &recorder());
    EXPECT_EQ(system.updates, 2);
}

TEST_F(PhysicsNodeManagerTest, TheListingShowsEachRootBodyWithAGeometry) {
    EXPECT_EQ(mSystem->listProperties(), "");
    PlayerObject* tank = makeObject(makeTemplate("tank"));
    attachNode(tank, new PhysicsNode());
    PhysicsNode& node = nodeOf(tank);
    node.setDrag(0.5f);
    node.setMass(5);
    node.setInertiaModifier(Vec3(1, 2, 3));
    mNodes->addPhysicsNode(&node);
    // Without a geometry it is not listed; nor are its part, nor a static body.
    EXPECT_EQ(mSystem->listProperties(), "");
    giveBox(tank, Vec3(-1, -2, -3), Vec3(1, 2, 3));
    CompositeObject* turret = makePart(tank, Vec3(0, 1, 0));
    giveBox(turret, Vec3(-1, -1, -1), Vec3(1, 1, 1));
    mNodes->addPhysicsNode(turret->getPhysicsNode());
    CompositeObject* rock = makeBody<StaticPhysicsNode>();
    giveBox(rock, Vec3(-1, -1, -1), Vec3(1, 1, 1));
    mNodes->addPhysicsNode(rock->getPhysicsNode());
    // Size 2/4/6; drag (3.14 / 4) s.y s.z and so on times 0.5; the box inertia times the modifier.
    EXPECT_EQ(mSystem->listProperties(),
        "tank\n"
        "size:    X:2.000000 Y:4.000000 Z:6.000000\n"
        "drag:    X:9.420000 Y:4.710000 Z:3.140000 (modifier but not mass included)\n"
        "inertia: X:17.333334 Y:26.666666 Z:20.000000 (modifier included)\n"
        "mass:  5.000000\n");
}

TEST_F(PhysicsNodeManagerTest, TheTickDriverStepsTheNodesBeforeTheCollisionPasses) {
    CompositeObject* body = makeBody(Pos3(0, 10, 0));
    mNodes->addPhysicsNode(body->getPhysicsNode());
    runPhysicsTick(0.1f);
    runPhysicsTick(0.1f);
    EXPECT_LT(body->getAbsolutePosition().y, 10.0f);  // gravity queued in the first tick, falling in the second

    std::vector<std::string> sequence;
    FakePhysicsNodeManager nodes;
    FakeResponsePhysicsManager responses;
    nodes.sequence = &sequence;
    responses.sequence = &sequence;
    ScopedSlot nodeSlot(physicsNodeManager, static_cast<IPhysicsNodeManager*>(&nodes));
    ScopedSlot responseSlot(responsePhysicsManager, static_cast<IResponsePhysicsManager*>(&responses));
    runPhysicsTick(0.1f);
    EXPECT_EQ(sequence, (std::vector<std::string>{"nodes.update", "resetCachedCollisionObjects", "reset", "update",
                            "resetCachedCollisionObjects"}));
    EXPECT_EQ(nodes.calls.back().second, nullptr);  // every node
    EXPECT_EQ(responses.calls[2].second, nullptr);  // every object
}

}  // namespace
}  // namespace tarvos::test

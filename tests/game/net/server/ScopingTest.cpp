// Which objects each client is sent and with what priority, the frame's changed state collected once for
// every connection, and the network manager's and ghost managers' hooks.
#include "tests/game/net/server/NetworkedObjectsFixture.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/support/DebugCapture.h"

#include "world/api/GameObjectKinds.h"
#include "world/template/FreeCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace tarvos::test::scoping {
namespace {

using namespace quor::gw;
using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Stands for an object that gets no class-specific treatment. In these tests projectiles, a free
// camera and kits are the classes with rules of their own, so a plain object shows the general
// rule alone.
constexpr unsigned int kPlainClass = 38001;

// A camera at the origin looking along +z.
struct SeeingCamera : FakeCamera {
    // The time asked for is ignored and the answer is true, so the view stays the same whenever
    // the scoping asks. With the eye at the origin, the z of a test object is its distance,
    // negative when it lies behind.
    bool getTransformation(float, Mat4& transformation) override {
        transformation.setIdentity();
        return true;
    }
};

class ScopingTest : public NetworkedObjectsFixture {
protected:
    // The priority cases pass this matrix in directly, so it has to match the view of SeeingCamera
    // for both kinds of test to use the same positions.
    ScopingTest() { camera.setIdentity(); }

    // Calls the calculation directly, without a connection or a ghost manager. The range goes in
    // both plain and squared, and the two must agree, which is why the square is worked out here
    // and not asked of the caller. The default of 520 is the distance that a view distance of 500
    // gives in the next test.
    float priority(IObject* object, GWPlayer* viewer, float range = 520.0f) {
        return quor::gw::ServerScoping::calculateObjectPriority(descriptorOf(partOf(object).mNetworkId), 0.0f, viewer, camera,
            Vec3(), range, range * range);
    }

    Mat4 camera;
};

TEST_F(ScopingTest, PriorityAddsViewNearnessSpeedAndProjectilesTimesTheBasePriority) {
    GWPlayer* viewer = addPlayer("Viewer", 3, true);
    // The expected value is the whole sum already multiplied by the base. An object 10 ahead gets
    // 1 for being in view and 1 - 10/520, about 0.981, for nearness, so 1.981; with a base of 0.5
    // that is 0.990.
    struct Case {
        const char* name;
        unsigned int classId;
        Pos3 at;
        float speed, base, expected;
    };
    // A speed of 40 adds 1.0 but 20 adds only 0.25, so half the speed is worth a quarter and not a
    // half. Projectiles get 0.3 on top whatever their speed: the slow one behind comes to 1 + 0.25
    // + 0.3 = 1.55. The range itself is inclusive, as 520 still counts and 521 gives zero.
    const Case cases[] = {
        {"ahead", kPlainClass, Pos3(0, 0, 10), 0, 1, 1.0f + (1.0f - 10.0f / 520.0f)},
        // Out of view, being near adds up to no less than being in view at the end of the range.
        {"behind", kPlainClass, Pos3(0, 0, -10), 0, 1, 1.0f},
        {"far behind", kPlainClass, Pos3(0, 0, -500), 0, 1, 1.0f},
        {"at the range", kPlainClass, Pos3(0, 0, 520), 0, 1, 1.0f},
        {"beyond the range", kPlainClass, Pos3(0, 0, 521), 0, 1, 0.0f},
        {"a fast projectile", quor::tal2::world::CID_ProjectileTemplate, Pos3(0, 0, 10), 40, 1,
            1.0f + (1.0f - 10.0f / 520.0f) + 1.0f + 0.3f},
        {"a slow one behind", quor::tal2::world::CID_ProjectileTemplate, Pos3(0, 0, -10), 20, 1,
            1.0f + 0.25f + 0.3f},
        {"half the base", kPlainClass, Pos3(0, 0, 10), 0, 0.5f, 0.5f * (1.0f + (1.0f - 10.0f / 520.0f))},
        {"a dead player's free camera", quor::tal2::world::CID_FreeCameraTemplate, Pos3(0, 0, 10), 0, 1,
            0.1f * (1.0f + (1.0f - 10.0f / 520.0f))},
    };
    // Raised before use, so the nine cases get the ids 11 to 19 and the viewer's own object can
    // take 40. Each object needs its own id because priority() finds the descriptor through it.
    unsigned short id = 10;
    for (const Case& c : cases) {
        IObject* object = networked(c.classId, c.at, ++id, c.base);
        // Only the cases with a speed are given a physics node here, and its speed lies along x,
        // across the view, so the addition does not depend on flying towards the viewer.
        if (c.speed > 0) {
            auto* node = new FakePhysicsNode();
            node->positionalSpeed = Vec3(c.speed, 0, 0);
            object->mPhysicsNode.reset(node);
            node->addRef();  // the template's own reference, which it drops with the object
        }
        EXPECT_NEAR(priority(object, viewer), c.expected, 1e-5f) << c.name;
    }
    // The viewer's own objects are never ordinary ghosts.
    IObject* own = networked(kPlainClass, Pos3(0, 0, 10), 40);
    // The owner is the viewer's id, 3. The object lies 10 ahead, where a plain object would score
    // about 1.981, so only the ownership can bring it to zero.
    partOf(own).owner = 3;
    EXPECT_EQ(priority(own, viewer), 0.0f);
}

TEST_F(ScopingTest, ScopingSendsWhatIsNearAndEveryTeamMateOrFlagCarrierForced) {
    start();
    setup.viewDistance = 500.0f;  // scoped within 520
    SeeingCamera eyes;
    GWPlayer* viewer = addPlayer("Viewer", 1, true, true);
    viewer->setTeam(1);
    viewer->setCamera(&eyes);
    ClientConnection* connection = server->parts().connections.add(1);
    connection->setPlayer(viewer);
    FakeGhostManager& ghosts = this->ghosts();

    // Four plain objects, each for one rule: 20 is in view, 23 is near but behind, 21 at 600 is
    // beyond the 520, and 22 is the nearest of all but has a base priority of 0, which makes its
    // product zero.
    networked(kPlainClass, Pos3(0, 0, 10), 20);
    networked(kPlainClass, Pos3(0, 0, -10), 23);
    networked(kPlainClass, Pos3(0, 0, 600), 21);
    networked(kPlainClass, Pos3(0, 0, 5), 22, 0.0f);
    struct Other {
        const char* name;
        int id, team;
        bool flag, alive;
        unsigned short vehicle;
        bool sent;
    };
    // The carrier is of the other team and is sent for the flag alone, while the enemy beside him
    // in the table differs only in having none. The dead mate shows that being of the team is not
    // enough without being alive.
    const Other others[] = {
        {"Mate", 5, 1, false, true, 30, true},
        {"Carrier", 6, 2, true, true, 31, true},
        {"Enemy", 7, 2, false, true, 32, false},
        {"DeadMate", 8, 1, false, false, 33, false},
    };
    for (const Other& o : others) {
        GWPlayer* player = addPlayer(o.name, o.id, true, o.alive);
        player->setTeam(o.team);
        player->setCarriesFlag(o.flag);
        // At 5000 the vehicles are far outside the range, so one that is sent can only have come
        // through the rule for team mates and flag carriers, not through its own priority.
        player->setVehicle(networked(kPlainClass, Pos3(0, 0, 5000), o.vehicle), -1);
    }

    // The collecting pass for the frame runs before the pass for one connection, and it calls the
    // ghost manager too. Clearing the calls in between makes front() the first call of
    // updateGhostManager.
    server->parts().scoping.updateStateMasks();
    ghosts.calls.clear();
    server->parts().scoping.updateGhostManager(*connection);
    ASSERT_FALSE(ghosts.calls.empty());
    EXPECT_EQ(ghosts.calls.front(), "resetGhostStates");
    // Keyed by network id so that emplace fails on a second ghosting of the same object. An object
    // can qualify by nearness and by its player, and it must still be handed over once.
    std::map<unsigned short, FakeGhostManager::Ghosted> sent;
    for (const FakeGhostManager::Ghosted& ghost : ghosts.ghosted)
        EXPECT_TRUE(sent.emplace(ghost.networkId, ghost).second) << "ghosted twice: " << ghost.networkId;
    struct Expected {
        const char* name;
        unsigned short id;
        float priority;
        bool forced;
    };
    // Forced objects carry a fixed 0.03 instead of a calculated priority, which for a vehicle at
    // 5000 would be zero. The flag, not the number, is what marks them as having to go out.
    const Expected expected[] = {
        {"ahead", 20, 1.0f + (1.0f - 10.0f / 520.0f), false},
        {"behind", 23, 1.0f, false},
        {"Mate", 30, 0.03f, true},
        {"Carrier", 31, 0.03f, true},
    };
    for (const Expected& e : expected) {
        // This has to stop the test when the id is absent: sent[e.id] below would otherwise insert
        // an empty entry and spoil the count of sent objects at the end.
        ASSERT_EQ(sent.count(e.id), 1u) << e.name;
        EXPECT_NEAR(sent[e.id].priority, e.priority, 1e-5f) << e.name;
        EXPECT_EQ(sent[e.id].forced, e.forced) << e.name;
    }
    EXPECT_EQ(sent.size(), std::size(expected)) << "beyond the range, without base priority, an enemy or a dead "
                                                   "mate are not sent";
}

TEST_F(ScopingTest, StateMasksCollectChangedStateButNotDisabledObjectsOtherThanKits) {
    start();
    server->parts().connections.add(1);
    FakeGhostManager& ghosts = this->ghosts();
    // Networked with a last argument of false, 10 and 11 are known to the manager without being
    // scopable. That separates the two results: 11 must turn up among the state masks but not
    // among the relevant scopables.
    IObject* clean = networked(kPlainClass, Pos3(0, 0, 1), 10, -1.0f, false);
    IObject* changed = networked(kPlainClass, Pos3(0, 0, 1), 11, -1.0f, false);
    IObject* scoped = networked(kPlainClass, Pos3(0, 0, 1), 12);
    IObject* disabled = networked(kPlainClass, Pos3(0, 0, 1), 13);
    IObject* kit = networked(quor::tal2::world::CID_KitTemplate, Pos3(0, 0, 1), 14);
    for (IObject* object : {changed, scoped, disabled, kit})
        sorted.dirty[descriptorOf(partOf(object).mNetworkId)] = 4;
    // An explicit zero, so that 10 is left out because it reports no change and not because the
    // fake manager has no entry for it.
    sorted.dirty[descriptorOf(10)] = 0;
    // Both objects have the same changed mask and are disabled in the same way, so the class is
    // the only difference: 13 drops out of both lists and the kit 14 stays in both.
    server->disableObject(dynamic_cast<quor::tal2::world::IPlayerObject*>(disabled), false);
    server->disableObject(dynamic_cast<quor::tal2::world::IPlayerObject*>(kit), false);
    (void)clean;

    server->parts().scoping.updateStateMasks();
    std::vector<unsigned short> collected;
    for (const auto& [descriptor, mask] : server->parts().scoping.stateMasks()) {
        collected.push_back(descriptor->mNetworkId);
        EXPECT_EQ(mask.mMasks[0], 4u);
    }
    // Compared as a vector, so the order counts as well as the content: the entries come in rising
    // network id here.
    EXPECT_EQ(collected, (std::vector<unsigned short>{11, 12, 14}));
    std::vector<unsigned short> relevant;
    for (const auto& entry : server->parts().scoping.relevantScopables())
        relevant.push_back(entry.descriptor->mNetworkId);
    EXPECT_EQ(relevant, (std::vector<unsigned short>{12, 14}));
    // The ghost manager is told once the collecting is done, with the three entries 11, 12 and 14,
    // not with the two relevant scopables.
    EXPECT_EQ(ghosts.calls.back(), "updateStateMasks 3");
}

TEST_F(ScopingTest, StateMasksKeepOnlyTheBitsAGhostEntryCarries) {
    start();
    server->parts().connections.add(1);
    // A vehicle at rest whose springs or speeds changed would be sent as an entry of empty groups.
    IObject* resting = networked(kPlainClass, Pos3(0, 0, 1), 10);
    IObject* moving = networked(kPlainClass, Pos3(0, 0, 1), 11);
    for (IObject* object : {resting, moving})
        partOf(object).ghostMask = 0x3;
    // The collected mask is the changed bits cut down to the ghost mask 0x3. For the resting
    // object 0xC & 0x3 is 0, so it gets no entry at all; for the moving one 0x6 & 0x3 leaves 0x2.
    sorted.dirty[descriptorOf(10)] = 0xC;
    sorted.dirty[descriptorOf(11)] = 0x6;
    server->parts().scoping.updateStateMasks();
    const auto& collected = server->parts().scoping.stateMasks();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected.front().first->mNetworkId, 11);
    EXPECT_EQ(collected.front().second.mMasks[0], 0x2u);
}

TEST_F(ScopingTest, StateMasksReadTheDescriptorsAnewOnceTheManagersVersionMoves) {
    start();
    server->parts().connections.add(1);
    sorted.version = 7;
    for (unsigned short id : {10, 11}) {
        networked(kPlainClass, Pos3(0, 0, 1), id);
        sorted.dirty[descriptorOf(id)] = 1;
    }
    // Runs a whole collecting pass at each call and returns the ids it found, so the two
    // expectations compare two separate frames.
    auto collected = [&] {
        server->parts().scoping.updateStateMasks();
        std::vector<unsigned short> ids;
        for (const auto& [descriptor, mask] : server->parts().scoping.stateMasks())
            ids.push_back(descriptor->mNetworkId);
        return ids;
    };
    EXPECT_EQ(collected(), (std::vector<unsigned short>{10, 11}));
    // A descriptor leaves the map (its state would still read as changed) and the version moves: it is not read
    // again.
    sorted.scopable.erase(11);
    // The new number is the signal that the set of descriptors has changed. Whoever alters the
    // scopables in the fake has to move it as well, since the pass goes by the version to tell
    // when to read them again.
    sorted.version = 8;
    EXPECT_EQ(collected(), (std::vector<unsigned short>{10}));
}

TEST_F(ScopingTest, ADescriptorOfMoreGroupsThanAMaskHoldsIsReportedOnceAndLeftOut) {
    start();
    server->parts().connections.add(1);
    IObject* big = networked(kPlainClass, Pos3(0, 0, 1), 10);
    Descriptor* descriptor = descriptorOf(10);
    // Twelve more groups, all of the same networkable, are enough to exceed what one mask holds.
    // The descriptor is also marked as changed, so it would be collected if its size did not rule
    // it out.
    for (int i = 0; i < 12; ++i)
        descriptor->mGroups.push_back({{big->mNetworkable.get()}});
    sorted.dirty[descriptor] = 1;
    DebugCapture capture;
    // Two passes over the same oversized descriptor: the single error counted below shows that the
    // report is not repeated each frame, and the empty lists show that the second pass still
    // leaves it out.
    server->parts().scoping.updateStateMasks();
    server->parts().scoping.updateStateMasks();
    const std::vector<std::string> errors = capture.errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "To many statemasks"), 1);
    EXPECT_TRUE(server->parts().scoping.stateMasks().empty());
    EXPECT_TRUE(server->parts().scoping.relevantScopables().empty());
}

TEST_F(ScopingTest, HooksReachTheRightConnections) {
    start();
    server->parts().connections.add(1)->setJoined(true);
    // Each manager is fetched straight after the connection it belongs to is added, so the two
    // references stand for connection 1, which has joined, and connection 2, which has not.
    FakeGhostManager& joined = ghosts();
    ClientConnection* joiningConnection = server->parts().connections.add(2);
    FakeGhostManager& joining = ghosts();
    IObject* root = networked(kPlainClass, Pos3(0, 0, 1), 10, -1.0f, false);
    Descriptor* descriptor = descriptorOf(10);

    // A new static ghost goes only to joined connections, and addStaticGhosts brings the joining
    // one up to date. Had the first call reached connection 2 as well, its log would show
    // "ghostObject 10 -1 0" twice. The removal goes to both, since a joining client may already
    // hold the ghost.
    server->addStaticGhost(descriptor);
    quor::gw::ServerScoping::addStaticGhosts(*joiningConnection);
    server->removeGhost(descriptor);
    EXPECT_EQ(joined.calls, (std::vector<std::string>{"ghostObject 10 -1 0", "removeGhostObject 10"}));
    EXPECT_EQ(joining.calls, (std::vector<std::string>{"ghostObject 10 -1 0", "removeGhostObject 10"}));

    // The first argument is the connection and the second the network id. The two refusals below
    // cover an unknown object on a known connection and a known object on an unknown connection.
    EXPECT_TRUE(server->confirmGhost(1, 10));
    EXPECT_EQ(joined.calls.back(), "addGhostable 10");
    EXPECT_FALSE(server->confirmGhost(1, 99));
    EXPECT_FALSE(server->confirmGhost(5, 10));
    // A player's networkable, of no object, once the client has the player: his score, ping and seconds to spawn
    // go to it (they never went: the ghost stayed out of scope).
    SmartPtr<FakeNetworkableObject> player(new FakeNetworkableObject());
    Descriptor& playerDescriptor = descriptors.emplace_back();
    playerDescriptor.mNetworkId = 7;
    playerDescriptor.mGroups.push_back({{player.get()}});
    // Entered by hand because networked() would create an object along with the networkable, and
    // this case needs a descriptor that has none.
    sorted.statics[7] = &playerDescriptor;
    EXPECT_TRUE(server->confirmGhost(1, 7));
    EXPECT_EQ(joined.calls.back(), "addGhostable 7");
    // Set to false first, so that the true read below can only come from confirmReset. The later
    // call for connection 5, which does not exist, must simply do nothing.
    joiningConnection->setResetConfirmed(false);
    server->confirmReset(2);
    EXPECT_TRUE(joiningConnection->isResetConfirmed());
    server->confirmReset(5);
    (void)root;

    // Without a player, or before the first tick, the control object is not followed.
    quor::gw::ServerScoping::followControlObject(*joiningConnection, server->parts().ticks.tickNumber());
    joiningConnection->setPlayer(addPlayer("Joiner", 2, true));
    quor::gw::ServerScoping::followControlObject(*joiningConnection, server->parts().ticks.tickNumber());
    EXPECT_EQ(joining.calls.back(), "removeGhostObject 10");
    // With a player and a tick number both present the call at last goes through, and it carries
    // that tick on to the ghost manager. Until here the last call was still the removal of 10.
    server->parts().ticks.setTickNumber(7);
    quor::gw::ServerScoping::followControlObject(*joiningConnection, server->parts().ticks.tickNumber());
    EXPECT_EQ(joining.calls.back(), "updatePlayerControlObject 7");
}

}  // namespace
}  // namespace tarvos::test::scoping

// One server tick: every player's input before any physics, humans steering their death camera outside
// play, neutral input from an empty buffer, the paused tick; and the object-tree walks the tick shares.
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/net/server/NetworkedObjectsFixture.h"

#include "game/api/GameStatus.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "world/api/GameObjectKinds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::server_tick {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;
namespace world = quor::tal2::world;

// Class id for the test objects that must not count as control objects: the death cameras, the
// turret, the disabled part and the wheel.
constexpr unsigned int kPlainClassForCamera = 38001;

// A vehicle or soldier that records the updates and input it gets.
template <class Base>
struct Recording : Base {
    using Base::Base;
    // The base update is not called, so the log shows just which objects the walk reached and in
    // what order.
    void handleUpdate(float, unsigned int) override { calls->push_back("update " + this->getName()); }
    // The name goes to the log for counting, the input itself to last, which holds only the newest
    // one: a test has to read it before the next tick overwrites it.
    void handlePlayerInput(world::IPlayer*, const quor::tal2::io::PlayerInput& input, float) override {
        calls->push_back("input " + this->getName());
        last = input;
    }
    // Set by make before the object is handed out; both overrides write through it without a
    // check, so an object built any other way needs it set first.
    CallLog* calls = nullptr;
    quor::tal2::io::PlayerInput last;
};
using RecordingSeat = Recording<Vehicle>;
using RecordingObject = Recording<world::SimpleObject>;

// The manager calls a frame makes, reduced to a line in the log. Nothing is destroyed or updated
// behind them, so a test counts the lines to see which steps a tick ran.
struct TickObjects : FakeObjectManager {
    using FakeObjectManager::FakeObjectManager;
    void destroyObjects() override { log.push_back("objects.destroyObjects"); }
    void updateTweakingObjects() override { log.push_back("objects.updateTweakingObjects"); }
    void updateObjects(float, world::UpdateFreqencyType, unsigned int) override { log.push_back("objects.updateObjects"); }
};

// Puts fake managers for objects, physics nodes and response physics into the global slots for the
// length of one test. Their calls and those of the recording objects land in the one log of the
// fixture.
class ServerTickTest : public NetworkedObjectsFixture {
protected:
    ServerTickTest() {
        // Both fakes also keep a list of their own in calls, which the physics test reads; the log
        // adds their place among the calls of the other fakes.
        nodes.sequence = &log;
        responses.sequence = &log;
    }
    // The objects go while their manager still lists them.
    ~ServerTickTest() override { held.clear(); }
    // Makes an object ready for the walks: named, logging, flagged for updates and owned by held.
    // The raw pointer returned stays good until held is cleared in the destructor.
    template <class O>
    O* make(unsigned int classId, const std::string& name) {
        // A reference into the map, so filling it below stores the template; a second object of
        // the same class id then shares that template.
        SmartPtr<ClassedTemplate>& kind = kinds[classId];
        if (!kind)
            kind.reset(new ClassedTemplate(classId));
        auto* object = new O(kind.get());
        object->setName(name);
        object->calls = &log;
        // Only the vehicle base has a cameras member. The check is made at compile time because
        // the push would not compile for a RecordingObject.
        if constexpr (requires { object->cameras; })
            object->cameras.push_back(&seatCamera);
        object->updateFlags(world::OFHasUpdate, 0);
        held.emplace_back(object);
        return object;
    }
    // Buffers one action with the yaw code on axis 0. Buttons stay at their default, so an action
    // made here also releases a trigger held before.
    void act(GWPlayer* player, int index, int yawCode) {
        PlayerAction action;
        action.axes[0] = static_cast<std::uint16_t>(yawCode);
        action.actionIndex = index;
        player->getActionBuffer()->pushBack(action);
    }
    // Compares whole lines, so "update rider" does not count an object whose name merely begins
    // with rider.
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    // Members are destroyed in reverse order, so each slot below goes before the fake it points
    // at. Keep every fake declared ahead of its slot.
    TickObjects objects{log};
    ScopedSlot<world::IObjectManager*> objectsSlot{world::objectManager, &objects};
    FakePhysicsNodeManager nodes;
    ScopedSlot<world::IPhysicsNodeManager*> nodesSlot{world::physicsNodeManager, &nodes};
    FakeResponsePhysicsManager responses;
    ScopedSlot<world::IResponsePhysicsManager*> responsesSlot{world::responsePhysicsManager, &responses};
};

// Follows the input number through three ticks: the empty fresh buffer gives 1, the action
// numbered 7 gives 7, and the next empty tick gives 7 + 1 = 8.
TEST_F(ServerTickTest, AnEmptyBufferGivesANeutralInputNumberedAfterTheLastTaken) {
    server->setGameStatus(GSPlaying);
    GWPlayer* player = addPlayer("Anna", 255, false, true);
    auto* soldier = make<RecordingSeat>(world::CID_GWSoldierTemplate, "soldier");
    player->setVehicle(soldier, -1);

    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_EQ(server->getCurrentInputIndex(), 1) << "fresh buffer";

    // The jump from 1 to 7 shows that a taken action brings its own number; a server that merely
    // counted ticks would report 2.
    act(player, 7, 4000);
    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_EQ(server->getCurrentInputIndex(), 7);
    EXPECT_NE(soldier->last.getInput(0), 0.0f);
    // The one action has been used up, so the next call meets an empty buffer again.
    EXPECT_TRUE(player->getActionBuffer()->empty());

    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_EQ(server->getCurrentInputIndex(), 8);
    // Neutral is not the same as absent: the input stays mapped and reads zero, which the loop
    // below checks for every id.
    EXPECT_TRUE(soldier->last.isMapped(0));
    for (int id = 0; id < quor::tal2::io::PINumInput; ++id)
        EXPECT_EQ(soldier->last.getInput(id), 0.0f) << id;
    // A made-up neutral input counts as applied too. The players' physics step depends on this
    // mark, so a late action does not freeze the player.
    EXPECT_TRUE(player->getInputApplied());
}

// A late action is no release: a trigger held in the last applied action stays held on the tick without
// one, so the player's one press does not reach the weapon as two.
TEST_F(ServerTickTest, ATickWithoutAnActionKeepsTheTriggersOfTheLastAppliedHeld) {
    server->setGameStatus(GSPlaying);
    GWPlayer* player = addPlayer("Anna", 255, false, true);
    auto* soldier = make<RecordingSeat>(world::CID_GWSoldierTemplate, "soldier");
    player->setVehicle(soldier, -1);
    PlayerAction fire;
    // Button bits are numbered from input id 8 upwards, so an id of 10 would be bit 2 of buttons.
    fire.buttons = 1u << (quor::tal2::io::PIFire - 8);
    fire.actionIndex = 3;
    player->getActionBuffer()->pushBack(fire);
    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    // The buffer is empty by now: this tick is numbered 3 + 1 = 4 and has only the last applied
    // action to go by.
    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_EQ(server->getCurrentInputIndex(), 4);
    EXPECT_EQ(soldier->last.getInput(quor::tal2::io::PIFire), 1.0f);
    // Only the triggers are carried over; the axis reads zero as in any neutral input.
    EXPECT_EQ(soldier->last.getInput(0), 0.0f);

    // An action without buttons, bearing the number 4 that the empty tick has already used. It is
    // applied all the same.
    act(player, 4, 2047);
    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    // One more empty tick after the release: what is carried over now is the released state, so
    // the earlier press must not come back.
    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_EQ(soldier->last.getInput(quor::tal2::io::PIFire), 0.0f) << "released by the applied action";
}

// A link gone quiet while firing: the hold lasts as long as a late action can still come, then the input is
// neutral; the late action that does come presses again.
TEST_F(ServerTickTest, ALinkGoneQuietReleasesTheTriggersAfterTheGapALateActionCovers) {
    server->setGameStatus(GSPlaying);
    GWPlayer* player = addPlayer("Anna", 255, false, true);
    auto* soldier = make<RecordingSeat>(world::CID_GWSoldierTemplate, "soldier");
    player->setVehicle(soldier, -1);
    const auto fireAt = [&](int index) {
        PlayerAction fire;
        fire.buttons = 1u << (quor::tal2::io::PIFire - 8);
        fire.actionIndex = index;
        player->getActionBuffer()->pushBack(fire);
    };
    // Reads the input that reached the soldier, not the firing mark of the player, so it sees what
    // the weapon would get.
    const auto firing = [&] { return soldier->last.getInput(quor::tal2::io::PIFire) == 1.0f; };
    // Action 10 is followed by one empty tick and action 30 by three; the trigger must stay held
    // through each of them.
    for (int gap : {1, 3}) {
        fireAt(10 * gap);
        server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
        for (int tick = 0; tick < gap; ++tick) {
            server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
            EXPECT_TRUE(firing()) << "tick " << tick << " of a gap of " << gap;
        }
    }
    // 900 ticks of 1/30 s are 30 s. They follow on the three empty ticks above with no action
    // between, so nothing renews the hold.
    for (int tick = 0; tick < 900; ++tick)
        server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_FALSE(firing()) << "after 30 s of silence";
    // The release has to last: one more empty tick must not press again.
    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_FALSE(firing());
    fireAt(40);
    server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
    EXPECT_TRUE(firing());
}

// Both players get the same fire action and both have a soldier and a death camera. For the bot it
// sets the firing mark and updates the soldier once; for the human it goes to the camera and
// leaves the soldier and the mark alone.
TEST_F(ServerTickTest, BeforeTheRoundHumansSteerTheirDeathCameraAndBotsPlay) {
    server->setGameStatus(GSPreGame);
    struct Case {
        const char* name;
        int id;
        bool ai;
        bool plays;
    };
    for (const Case& c : {Case{"Human", 3, false, false}, Case{"Bot", 254, true, true}}) {
        GWPlayer* player = addPlayer(c.name, c.id, false, true);
        player->setIsAIPlayer(c.ai);
        auto* soldier = make<RecordingSeat>(world::CID_GWSoldierTemplate, std::string(c.name) + "Soldier");
        auto* deathCamera = make<RecordingObject>(kPlainClassForCamera, std::string(c.name) + "Camera");
        player->setVehicle(soldier, -1);
        player->setDefaultCamera(deathCamera);
        PlayerAction fire;
        fire.buttons = 1u << (quor::tal2::io::PIFire - 8);
        player->getActionBuffer()->pushBack(fire);
        // Drops whatever the setup logged, so the counts below belong to this single tick.
        log.clear();
        server->parts().ticks.simulatePlayerUpdate(player, 1.0f / 30);
        EXPECT_EQ(player->getFiring(), c.plays) << c.name << ": the triggers of the input";
        EXPECT_EQ(count("update " + std::string(c.name) + "Soldier"), c.plays ? 1 : 0) << c.name;
        EXPECT_EQ(count("input " + std::string(c.name) + "Camera"), c.plays ? 0 : 1) << c.name;
    }
}

// A paused frame still takes one action from each ready client, lets the object manager destroy
// what is marked and raises the tick number. The zero counts show that object updates, physics
// nodes and collision caches are left out.
TEST_F(ServerTickTest, APausedTickTakesInputDestroysMarkedObjectsAndCountsButRunsNothingElse) {
    server->setGameStatus(GSPaused);
    GWPlayer* player = addPlayer("Anna", 3, true, false);
    server->parts().connections.add(3)->setPlayer(player);
    // Only client 3 is made ready. Client 4 has a connection and a player as well, so readiness is
    // all that separates the two.
    server->parts().connections.getClient(3)->setReady(true);
    GWPlayer* waiting = addPlayer("Bert", 4, true, false);
    server->parts().connections.add(4)->setPlayer(waiting);
    for (GWPlayer* each : {player, waiting}) {
        // Two actions each, so that one taken per tick (2 to 1) can be told from a buffer emptied
        // at once.
        act(each, 1, 0);
        act(each, 2, 0);
    }
    const int tick = server->parts().ticks.tickNumber();
    log.clear();
    EXPECT_TRUE(server->simulateFrame(1.0f / 30));
    EXPECT_EQ(player->getActionBuffer()->size(), 1u);
    EXPECT_EQ(waiting->getActionBuffer()->size(), 2u) << "its client has not confirmed the database";
    EXPECT_EQ(count("objects.destroyObjects"), 1);
    EXPECT_EQ(count("objects.updateObjects"), 0);
    EXPECT_EQ(count("nodes.update"), 0);
    EXPECT_EQ(count("resetCachedCollisionObjects"), 0);
    EXPECT_EQ(server->parts().ticks.tickNumber(), tick + 1);
}

// The same small tree, a vehicle with a rider, a turret and a disabled part, goes through the
// update walk, the object switch and the physics switch, which differ in where they stop.
TEST_F(ServerTickTest, ARiderIsUpdatedOnceRightAfterItsVehicleAndTheWalksSkipControlObjects) {
    auto* vehicle = make<RecordingSeat>(world::CID_PlayerControlObjectTemplate, "vehicle");
    auto* rider = make<RecordingSeat>(world::CID_GWSoldierTemplate, "rider");
    auto* turret = make<RecordingObject>(kPlainClassForCamera, "turret");
    auto* disabledPart = make<RecordingObject>(kPlainClassForCamera, "disabled");
    // The rider is entered both as occupant and as child, as a seated soldier is. A walk that
    // followed both links would update it twice.
    vehicle->occupant = rider;
    vehicle->addChild(rider);
    vehicle->addChild(turret);
    vehicle->addChild(disabledPart);
    disabledPart->updateFlags(world::OFIsDisabled, 0);

    log.clear();
    performHandleUpdate(1.0f / 30, vehicle, 0, false);
    // Guards the indexing below; vehicle, rider and turret make the three lines expected at least.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "update vehicle");
    EXPECT_EQ(log[1], "update rider");
    EXPECT_EQ(count("update rider"), 1);
    EXPECT_EQ(count("update turret"), 1);
    EXPECT_EQ(count("update disabled"), 0);

    // Switching a part that is neither a root nor a control object changes nothing; the root switches.
    const unsigned int flags = turret->getFlags();
    disableObject(turret, true);
    EXPECT_EQ(turret->getFlags(), flags);
    disableObject(vehicle, false);
    EXPECT_TRUE(vehicle->getFlags() & world::OFIsDisabled);
    enableObject(vehicle, false);
    EXPECT_FALSE(vehicle->getFlags() & world::OFIsDisabled);

    // The switch passes down to the turret, a plain part, but stops at the rider, which is a
    // control object of its own.
    disablePhysics(vehicle, false);
    EXPECT_TRUE(isPhysicsDisabled(vehicle));
    EXPECT_TRUE(isPhysicsDisabled(turret));
    EXPECT_FALSE(isPhysicsDisabled(rider)) << "a control object below is its own player's";
    reenablePhysics(vehicle, true);
    EXPECT_FALSE(isPhysicsDisabled(vehicle));
    EXPECT_FALSE(isPhysicsDisabled(rider));
}

TEST_F(ServerTickTest, OnlyPlayersWhoseInputWasAppliedTakePhysicsChildrenFirstThenCollisionOnce) {
    server->setGameStatus(GSPlaying);
    // Gives an object a physics node and a response physics and returns the node, so that a test
    // can recognise it in the calls of the node manager.
    auto withNode = [&](world::IObject* object) {
        auto* node = new FakePhysicsNode();
        object->mPhysicsNode.reset(node);
        node->addRef();  // the template's own reference, which it drops with the object
        auto* response = new FakeResponsePhysics();
        object->mResponsePhysics.reset(response);
        response->addRef();
        object->updateFlags(world::OFHasCollision, 0);
        return node;
    };
    GWPlayer* anna = addPlayer("Anna", 255, false, true);
    GWPlayer* bert = addPlayer("Bert", 254, false, true);
    auto* jeep = make<RecordingSeat>(world::CID_PlayerControlObjectTemplate, "jeep");
    auto* wheel = make<RecordingObject>(kPlainClassForCamera, "wheel");
    jeep->addChild(wheel);
    FakePhysicsNode* jeepNode = withNode(jeep);
    FakePhysicsNode* wheelNode = withNode(wheel);
    // Bert's soldier gets a node as well; without one his absence from the calls would prove
    // nothing.
    withNode(make<RecordingSeat>(world::CID_GWSoldierTemplate, "bertSoldier"));
    anna->setVehicle(jeep, -1);
    // The last object made is Bert's soldier, so no call of make may come between.
    bert->setVehicle(held.back().get(), -1);

    nodes.calls.clear();
    // Only Anna gets her input. The physics step below runs over the players and has to pass Bert
    // by.
    server->parts().ticks.simulatePlayerUpdate(anna, 1.0f / 30);
    quor::gw::ServerPlayerTicks::simulatePlayersPhysics(1.0f / 30);
    ASSERT_EQ(nodes.calls.size(), 2u) << "Bert got no input this tick";
    // The wheel is a child of the jeep and is simulated before it; the collision pass further down
    // goes the other way, jeep first.
    EXPECT_EQ(nodes.calls[0].second, wheelNode);
    EXPECT_EQ(nodes.calls[1].second, jeepNode);

    responses.calls.clear();
    quor::gw::ServerPlayerTicks::simulatePlayersCollisions(1.0f / 30);
    // The first pass handles jeep and wheel and takes back Anna's applied mark. The second finds
    // no player with the mark, so the count stays at two.
    quor::gw::ServerPlayerTicks::simulatePlayersCollisions(1.0f / 30);
    ASSERT_EQ(responses.calls.size(), 2u);
    EXPECT_EQ(responses.calls[0].second, jeep) << "parents first";
    EXPECT_EQ(responses.calls[1].second, wheel);
    EXPECT_FALSE(anna->getInputApplied());
}

}  // namespace
}  // namespace tarvos::test::server_tick

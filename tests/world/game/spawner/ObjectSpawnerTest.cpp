// Object spawners on a fake game server: their delays, the object that holds the timer while it stands on
// the spawner, wrecks, the number of objects, the team, clients, holding on a carrier, the spawned object's
// rotation, destruction and the saved lines of the spawner object.
#include "tests/fakes/FakePlayers.h"
#include "tests/world/game/GameKindsTest.h"
#include "world/game/spawner/ObjectSpawner.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectTransform.h"
#include "world/physics/PhysicsEngine.h"

namespace tarvos::test {
namespace {

// Spawners here run as they do in the game: a test adjusts the shared `pad` template, makes a
// spawner from it and steps time with `frame()`, which reaches the spawner through the object
// manager. The spawner asks the fake game for its objects, and the hook set in the constructor
// answers with real ones, so the id that the spawner keeps can be looked up again. Results are
// read from the spawner's own timer, team and ids and from the calls in the log. Template settings
// belong before `spawner()`, because a new spawner may spawn in its first frame.
class ObjectSpawnerTest : public GameKindsTest {
protected:
    ObjectSpawnerTest() {
        jeep = make<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, "jeep");
        jeep->settings().hasArmor = true;
        pad = make<ObjectSpawnerTemplate>(CID_ObjectSpawnerTemplate, "pad");
        pad->setObjectTemplate(1, "jeep");
        pad->spawnerSettings().team = 1;
        // Builds a real object at the place the spawner asks for, so that a test can move it,
        // wreck it or compare its rotation.
        game.makeSpawned = [this](const IObjectTemplate* t, const Pos3& position, const Vec3& rotation) {
            IObject* object = makeSimpleObject(const_cast<IObjectTemplate*>(t));
            object->setAbsolutePosition(position);
            setRotation(object, rotation);
            return object;
        };
    }

    ObjectSpawner* spawner(ObjectSpawnerTemplate* t) { return makeSimpleObject<ObjectSpawner>(t); }
    // One frame of the spawners (and of every object with frame updates).
    void frame(float frameTime) { manager().handleFrameUpdates(frameTime); }
    // A negative id stands for no object and gives null. Otherwise the collision grid is asked
    // first, then the grid of objects without collision, and null comes back if neither knows the
    // id.
    IObject* byId(int id) {
        if (id < 0)
            return nullptr;
        IObject* object = manager().getObjectFromGrid(static_cast<unsigned int>(id));
        return object ? object : manager().getObjectFromNoCollisionGrid(static_cast<unsigned int>(id));
    }
    IObject* lastOf(ObjectSpawner* s) { return byId(s->getLastSpawned()); }
    // The component is dereferenced unchecked, so the object must have armour; the jeep gets it
    // from `hasArmor` in the constructor.
    FakeArmor& armorOf(IObject* object) {
        return *static_cast<FakeArmor*>(object->queryComponent(IID_IArmor, IID_IArmor));
    }
    // Counts the spawn calls in the log, so a `log.clear()` starts the count again.
    std::size_t spawns() const { return linesOf("game.spawnObject").size(); }

    PlayerControlObjectTemplate* jeep = nullptr;
    ObjectSpawnerTemplate* pad = nullptr;
    FakePlayerManager players;
    // Declared after `players`, so it is destroyed first and the global slot never outlasts the
    // manager it points to.
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
};

TEST_F(ObjectSpawnerTest, TheDelayShrinksWithThePlayersOnTheServer) {
    struct Case {
        int players, maxPlayers;
        float delay;
    };
    // An empty server gives 60 and a full one 30; 32 of 64 is half way, 60 - 0.5 * 30 = 45. With
    // 80 of 64 the delay stays at 30, and a maximum of 0 or -1 leaves the full 60.
    const Case cases[] = {{32, 64, 45}, {0, 64, 60}, {64, 64, 30}, {80, 64, 30}, {10, 0, 60}, {10, -1, 60}};
    ObjectSpawner* s = spawner(pad);
    for (const Case& c : cases) {
        // Null entries are enough, since the delay depends on how many players there are.
        players.players.assign(static_cast<std::size_t>(c.players), nullptr);
        game.maxPlayers = c.maxPlayers;
        s->calcSpawnDelay();
        EXPECT_FLOAT_EQ(s->mSpawnTimer, c.delay) << c.players << " of " << c.maxPlayers;
    }
    // The null entries go before anything later in the test's teardown could meet them.
    players.players.clear();
}

TEST_F(ObjectSpawnerTest, AParkedVehicleHoldsTheTimerUntilItLeavesOrIsDestroyed) {
    pad->setSpawnDelay(10);
    // A second slot waits while the first object stands on the spawner.
    pad->spawnerSettings().maxNrOfObjectSpawned = 2;
    ObjectSpawner* s = spawner(pad);
    frame(0.1f);
    ASSERT_EQ(spawns(), 1u);  // a new spawner spawns in its first frame
    IObject* first = lastOf(s);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(s->mSpawnTimer, 10.0f);
    frame(4);
    // The 4 seconds did not count: the jeep still stands on the spawner.
    EXPECT_EQ(s->mSpawnTimer, 10.0f);
    // Six units away the jeep no longer holds the timer, so the next 4 seconds take it from 10 to
    // 6.
    first->setAbsolutePosition(Pos3(6, 0, 0));
    frame(4);
    EXPECT_EQ(s->mSpawnTimer, 6.0f);
    frame(7);
    // 6 - 7 is below zero, yet nothing spawns in the frame in which the timer runs out; the next
    // frame does it.
    EXPECT_EQ(spawns(), 1u);
    frame(0.1f);
    EXPECT_EQ(spawns(), 2u);
    IObject* second = lastOf(s);
    ASSERT_NE(second, first);
    // Destroyed where it stood: the timer runs.
    frame(2);
    EXPECT_EQ(s->mSpawnTimer, 10.0f);
    // The object stays where it is and only its armour reports it destroyed. That alone frees the
    // timer: 10 - 3 = 7.
    armorOf(second).destroyed = true;
    frame(3);
    EXPECT_EQ(s->mSpawnTimer, 7.0f);
}

TEST_F(ObjectSpawnerTest, AWreckOnTheSpawnerIsRemovedBeforeTheNextObject) {
    pad->setSpawnDelay(1);
    ObjectSpawner* s = spawner(pad);
    frame(0.1f);
    IObject* wreck = lastOf(s);
    armorOf(wreck).destroyed = true;
    log.clear();
    frame(0.5f);
    frame(0.6f);
    // The timer went from 1 to 0.5 to -0.1. The wreck is left alone until the frame that spawns.
    EXPECT_EQ(linesOf("game."), CallLog{});
    frame(0.1f);
    // The order matters: the wreck must be gone before the new jeep is put on the same spot.
    EXPECT_EQ(linesOf("game."), (CallLog{"game.destroyObject jeep", "game.spawnObject jeep 0/0/0 0/0/0"}));
}

TEST_F(ObjectSpawnerTest, ASpawnerMakesItsNumberOfObjectsUntilItIsReset) {
    pad->setSpawnDelay(0);
    pad->spawnerSettings().nrOfObjectToSpawn = 2;
    ObjectSpawner* s = spawner(pad);
    for (int i = 0; i < 6; ++i) {
        frame(0.1f);
        // Wrecking each object as soon as it appears keeps a standing jeep from being the reason
        // that spawning stops; after two, only the number to spawn can stop it.
        if (IObject* last = lastOf(s))
            armorOf(last).destroyed = true;
    }
    EXPECT_EQ(spawns(), 2u);
    s->reset();
    frame(0.1f);
    EXPECT_EQ(spawns(), 3u);
}

TEST_F(ObjectSpawnerTest, SetTeamInPreGameAlsoSetsTheTeamOnStartAndMakesTheSpawnerDue) {
    pad->setSpawnDelay(10);
    pad->setObjectTemplate(2, "jeep");
    ObjectSpawner* s = spawner(pad);
    frame(0.1f);
    game.status = 1;
    s->setTeam(2);
    EXPECT_EQ(s->mTeam, 2);
    EXPECT_EQ(s->getTeamOnStart(), 1u);
    // Outside the pre-game (status 3) a change of team leaves both the start team and the running
    // timer alone.
    EXPECT_EQ(s->mSpawnTimer, 10.0f);
    game.status = 3;
    // The team is already 2, but the call still has to store the start team and set the timer to
    // -1, which makes the spawner due.
    s->setTeam(2);
    EXPECT_EQ(s->getTeamOnStart(), 2u);
    EXPECT_EQ(s->mSpawnTimer, -1.0f);
    game.status = 1;
    s->setTeam(0);
    s->reset();
    // The reset takes the stored start team, neither the 0 just set nor the template's 1.
    EXPECT_EQ(s->mTeam, 2);
}

TEST_F(ObjectSpawnerTest, AUseButtonSpawnerWaitsForAUseAndPlaysItsEffect) {
    makeSimpleTemplate("smoke");
    pad->spawnerSettings().useButtonRadius = 2.0f;
    pad->spawnerSettings().effectOnSpawn = "smoke";
    ObjectSpawner* s = spawner(pad);
    frame(0.1f);
    frame(0.1f);
    // Without a use radius the spawner would have spawned in the first of these frames.
    EXPECT_EQ(spawns(), 0u);
    s->requestUse();
    frame(0.1f);
    EXPECT_EQ(linesOf("game."), (CallLog{"game.spawnObject jeep 0/0/0 0/0/0",
                                    "game.triggerObjectSpawner " + std::to_string(s->mId)}));
    // A request serves for one spawn; left set, it would trigger another without a new use.
    EXPECT_FALSE(s->mUseRequested);
    log.clear();
    s->playEffectOnObjectSpawner();
    EXPECT_EQ(linesOf("game."), CallLog{"game.playEffect smoke 0/0/0 0/1/0"});
}

TEST_F(ObjectSpawnerTest, OnAClientASpawnerNeverSpawnsButIsFoundByItsId) {
    setServer(false);
    ObjectSpawner* s = spawner(pad);
    frame(0.1f);
    // Called directly as well, so that the refusal is shown to lie in the spawner and not in
    // missing frame updates.
    s->handleFrameUpdate(0.1f);
    EXPECT_EQ(spawns(), 0u);
    EXPECT_EQ(manager().getObjectSpawner(static_cast<int>(s->mId)), s);
    EXPECT_FALSE(s->isObjectDestroyed());
}

TEST_F(ObjectSpawnerTest, AHeldVehicleFollowsItsCarrierUntilItsEngineIsDriven) {
    make<TestEngineTemplate>(kEngineTemplateClass, "motor");
    jeep->addTemplate("motor");
    pad->spawnerSettings().holdObject = true;
    pad->spawnerSettings().spawnOffset = Vec3(0, 2, 0);
    auto* deck = make<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, "carrier");
    deck->mPcoId = 0;
    PlayerControlObject* carrier = makeSimpleObject<PlayerControlObject>(deck);
    FakePhysicsNode* carrierNode = giveNode(carrier, 90000);
    carrierNode->positionalSpeed = Vec3(5, 0, 0);
    ObjectSpawner* s = spawner(pad);
    carrier->addChild(s);
    carrier->setTeam(2);
    // The plane comes with an engine that stands still.
    PhysicsEngine* power = nullptr;
    FakePhysicsNode* planeNode = nullptr;
    // Keeps the fixture's hook, which the replacement below calls to build the plane before
    // changing its engine.
    auto spawn = game.makeSpawned;
    game.makeSpawned = [&](const IObjectTemplate* t, const Pos3& position, const Vec3& rotation) {
        IObject* made = spawn(t, position, rotation);
        auto* engine = static_cast<IObject*>(made->getChild());
        // The engine's node from the fixture makes way for a real `PhysicsEngine`, whose rpm the
        // spawner reads.
        dropNode(engine);
        power = PhysicsEngine::make(nullptr);
        engine->setComponent(IID_IPhysicsNode, power);
        planeNode = giveNode(made, 8000);
        return made;
    };
    frame(0.1f);
    auto* plane = dynamic_cast<PlayerControlObject*>(lastOf(s));
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(plane->getObjectSpawnerHolding());
    EXPECT_EQ(plane->getObjectSpawnerId(), static_cast<int>(s->mId));
    EXPECT_EQ(s->getHoldObjectId(), s->getLastSpawned());

    // Each pass moves the carrier and throws the plane back to the origin, so only the holding can
    // bring it to the carrier plus the offset: 10/0/0 + 0/2/0 = 10/2/0. An rpm of 0.09 still
    // counts as standing still.
    for (float x : {10.0f, 20.0f}) {
        carrier->setAbsolutePosition(Pos3(x, 0, 0));
        plane->setAbsolutePosition(Pos3(0, 0, 0));
        power->setRpm(0.09f);
        frame(0.1f);
        EXPECT_EQ(plane->getAbsolutePosition(), Pos3(x, 2, 0));
        EXPECT_EQ(planeNode->positionalSpeed, Vec3(5, 0, 0));
        EXPECT_EQ(plane->mSpawnTeam, 2);
    }
    // Running backwards releases the plane too, so the size of the rpm decides, not its sign.
    power->setRpm(-0.1f);
    planeNode->sleepiness = 50;
    frame(0.1f);
    EXPECT_FALSE(plane->getObjectSpawnerHolding());
    EXPECT_EQ(s->getHoldObjectId(), -1);
    // The release wakes the node, and the plane keeps the carrier's speed instead of stopping in
    // the air.
    EXPECT_EQ(planeNode->sleepiness, 0);
    EXPECT_EQ(planeNode->positionalSpeed, Vec3(5, 0, 0));
    EXPECT_EQ(plane->mSpawnTeam, 0);
}

TEST_F(ObjectSpawnerTest, ASpawnedObjectTakesTheSpawnersRotation) {
    const Vec3 rotations[] = {{30, 0, 0}, {-120, 0, 0}, {45, 20, 0}, {170, -35, 10}};
    for (const Vec3& rotation : rotations) {
        ObjectSpawner* s = spawner(pad);
        s->setAbsolutePosition(Pos3(100, 0, 100));
        setRotation(s, rotation);
        IObject* made = byId(s->spawnObject());
        ASSERT_NE(made, nullptr);
        // Matrices are compared rather than angles, because different angles can describe the same
        // rotation.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_NEAR(made->getAbsoluteTransformation()(row, column), s->getAbsoluteTransformation()(row, column),
                    1e-4f)
                    << rotation;
    }
}

// The upkeep of the vehicles it made reads how far from home they count as home and what losing them costs.
TEST_F(ObjectSpawnerTest, ItsTemplateGivesItsVehiclesUpkeepTheirTerms) {
    pad->spawnerSettings().distance = 8.0f;
    pad->spawnerSettings().damageWhenLost = 4.0f;
    const ISpawnerVehicleTerms* terms = spawnerVehicleTermsOf(pad);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->getDistance(), 8.0f);
    EXPECT_EQ(terms->getDamageWhenLost(), 4.0f);
}

TEST_F(ObjectSpawnerTest, ADestroyedSpawnerSpawnsNoMoreAndGoesOnce) {
    pad->setSpawnDelay(0);
    ObjectSpawner* s = spawner(pad);
    const int id = static_cast<int>(s->mId);
    s->destroy();
    // The second call must be harmless, as the spawner has already left the manager's lookup.
    s->destroy();
    EXPECT_EQ(manager().getObjectSpawner(id), nullptr);
    frame(0.1f);
    EXPECT_EQ(spawns(), 0u);
    tick(0);
    EXPECT_EQ(manager().getObjectSpawner(id), nullptr);
}

TEST_F(ObjectSpawnerTest, TheSpawnerObjectWritesItsIdAndItsTeamOnStart) {
    ObjectSpawner* s = spawner(pad);
    s->setTeamOnStart(2);
    s->setTeam(0);
    s->setOSId(7);
    ScriptBuffer buffer;
    ASSERT_TRUE(s->makeScript(buffer.stream()));
    const std::string text = buffer.text();
    // The team written is the start team 2, although the current team is 0.
    EXPECT_NE(text.find("Object.setOSId 7\nObject.setTeam 2\n"), std::string::npos) << text;

    s->setTeamOnStart(0);
    s->mOSId = -1;
    // A start team of 0 and an id of -1 mean unset, and their lines are left out.
    ScriptBuffer plain;
    ASSERT_TRUE(s->makeScript(plain.stream()));
    EXPECT_EQ(plain.text().find("setOSId"), std::string::npos);
    EXPECT_EQ(plain.text().find("setTeam"), std::string::npos);
}

}  // namespace
}  // namespace tarvos::test

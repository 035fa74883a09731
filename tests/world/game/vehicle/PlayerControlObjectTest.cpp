// Player control objects: how a vehicle wires up its positions, cameras, weapons, driven parts and spawn
// points; input, the armour's destruction message, collisions with obstacles and the material that
// destroys, the active camera, the team count and the preferred position.
#include "tests/support/DebugCapture.h"
#include "tests/world/game/vehicle/VehicleTest.h"
#include "world/template/Camera.h"
#include "world/template/EntryPoint.h"

#include <algorithm>

namespace tarvos::test {
namespace {

class PlayerControlObjectTest : public VehicleTest {
protected:
    static std::vector<std::string> names(const std::vector<IObject*>& objects) {
        std::vector<std::string> result;
        for (IObject* o : objects)
            result.push_back(logName(o));
        return result;
    }
};

TEST_F(PlayerControlObjectTest, AVehicleWiresUpItsPositionsCamerasWeaponsAndDrivenParts) {
    PlayerControlObject* tank = buildTank();
    ASSERT_NE(tank, nullptr);
    PlayerControlObject* gunner = child(tank, "gunner");
    PlayerControlObject* commander = child(tank, "commander");
    PlayerControlObject* passenger = child(tank, "passenger");
    ASSERT_TRUE(gunner && commander && passenger);

    // The positions without an id take the free ids 1 and 3, breadth first.
    EXPECT_EQ(tank->getPcoId(), 0);
    EXPECT_EQ(gunner->getPcoId(), 1);
    EXPECT_EQ(commander->getPcoId(), 2);
    EXPECT_EQ(passenger->getPcoId(), 3);
    const std::map<int, IPlayerControlObject*> positions{{0, tank}, {1, gunner}, {2, commander}, {3, passenger}};
    EXPECT_EQ(tank->getPcos(), positions);
    EXPECT_TRUE(gunner->getPcos().empty());
    for (auto [id, position] : positions)
        EXPECT_EQ(manager().getPcoMap().count(getPlayerObject(position)->mId), 1u) << id;

    // Each position has the camera of its id and the weapons below it, not those of a nested position.
    ASSERT_EQ(tank->getCameras().size(), 1u);
    EXPECT_EQ(logName(dynamic_cast<Camera*>(tank->getCameras().front())), "cam");
    ASSERT_EQ(gunner->getCameras().size(), 1u);
    EXPECT_EQ(logName(dynamic_cast<Camera*>(gunner->getCameras().front())), "sight");
    EXPECT_TRUE(commander->getCameras().empty());
    EXPECT_EQ(names(tank->getWeapons()), std::vector<std::string>{"gun"});
    EXPECT_EQ(names(gunner->getWeapons()), std::vector<std::string>{"cannon"});

    // The camera is the driven part of its position; the ids follow the parts.
    ASSERT_EQ(tank->getPlayerInputObjects().size(), 1u);
    EXPECT_EQ(logName(tank->getPlayerInputObjects()[0]), "cam");
    EXPECT_EQ(tank->getInputObjectIds(), std::vector<unsigned int>{tank->getPlayerInputObjects()[0]->mId});
    ASSERT_EQ(gunner->getPlayerInputObjects().size(), 1u);
    EXPECT_EQ(logName(gunner->getPlayerInputObjects()[0]), "sight");
    EXPECT_EQ(names(tank->getSpawnPoints()), std::vector<std::string>{"spawn"});

    // Input: weapons update their deviation, unless the vehicle is destroyed.
    log.clear();
    io::PlayerInput input;
    tank->handlePlayerInput(nullptr, input, 0.1f);
    EXPECT_EQ(log, CallLog{"gun.updateDeviation 0"});
    log.clear();
    tank->mIsDestroyed = true;
    tank->handlePlayerInput(nullptr, input, 0.1f);
    EXPECT_TRUE(log.empty());

    DebugCapture capture;
    EXPECT_EQ(tank->getWeapon(1), nullptr);
    EXPECT_EQ(tank->getWeapon(-1), nullptr);
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{"getWeapon out of range, 1 size:1", "getWeapon out of range, -1 size:1"}));

    gunner->destroy();
    EXPECT_EQ(manager().getPcoMap().count(gunner->mId), 0u);
}

TEST_F(PlayerControlObjectTest, ASetIdNeverChanges) {
    PlayerControlObject* jeep = build(position("jeep", -1, {}));
    EXPECT_EQ(jeep->getPcoId(), 0);  // numbered by its own init
    jeep->setPcoId(4);
    EXPECT_EQ(jeep->getPcoId(), 0);
}

// The armour's destruction message with a player inside: the game kills the player whose return object
// is this position, makes the one returning elsewhere leave, and on a server throws the occupant out and
// destroys it. The message goes on to the parts.
TEST_F(PlayerControlObjectTest, TheDestructionMessageKillsOrEjectsTheOccupant) {
    make<MessagePartTemplate>(kMessagePartClass, "part");
    make<SoldierTemplate>(CID_GWSoldierTemplate, "soldier");
    position("jeep", -1, {"part"});
    struct Case {
        bool server;
        int returnTo;  // -1 none, 0 this position, 1 elsewhere
        CallLog expected;
    };
    // On a server the soldier is put out (the player handed back to it) before it goes.
    const Case cases[] = {
        {true, 0,
            {"game.killPlayer 7", "driver.setVehicle soldier 7", "soldier.enter 0", "soldier.setExitedFromVehicle jeep",
                "game.destroyObject soldier", "part.message 21"}},
        {true, 1,
            {"game.exitVehicle null 0", "driver.setVehicle soldier 7", "soldier.enter 0",
                "soldier.setExitedFromVehicle jeep", "game.destroyObject soldier", "part.message 21"}},
        {true, -1,
            {"driver.setVehicle soldier 7", "soldier.enter 0", "soldier.setExitedFromVehicle jeep",
                "game.destroyObject soldier", "part.message 21"}},
        {false, 1, {"game.exitVehicle null 0", "part.message 21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.server) + " " + std::to_string(c.returnTo));
        setServer(c.server);
        PlayerControlObject* jeep = build(templates().getTemplate("jeep"));
        IObject* soldier = makeSimpleObject(templates().getTemplate("soldier"));
        Rider player("driver", 7, 1);
        putIn(player, soldier, 0);
        player.returnObjectId = c.returnTo == -1 ? -1 : c.returnTo == 0 ? static_cast<int>(jeep->mId) : 99999;
        jeep->enter(&player, false);
        log.clear();
        jeep->handleMessage(TemplateMessage{21}, nullptr);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(jeep->isOccupied(), !c.server);
    }
}

TEST_F(PlayerControlObjectTest, AMessageForAnotherPositionReachesNeitherThePositionNorItsParts) {
    make<MessagePartTemplate>(kMessagePartClass, "part");
    PlayerControlObject* jeep = build(position("jeep", -1, {"part"}));
    Rider driver("driver", 1, 1), gunner("gunner", 2, 1);
    driver.inputId = 0;
    gunner.inputId = 1;
    log.clear();
    jeep->handleMessage(TemplateMessage{5}, &gunner);
    EXPECT_TRUE(log.empty());
    jeep->handleMessage(TemplateMessage{5}, &driver);
    jeep->handleMessage(TemplateMessage{4}, nullptr);
    EXPECT_EQ(log, (CallLog{"part.message 5", "part.message 4"}));
}

// Material 99 destroys the vehicle on a server and is handled everywhere; an obstacle is told of the
// contact and let through.
TEST_F(PlayerControlObjectTest, CollisionsWithTheDestroyingMaterialAndWithObstacles) {
    make<MessagePartTemplate>(kMessagePartClass, "part");
    PlayerControlObject* jeep = build(position("jeep", -1, {}));
    auto* wireTemplate = make<ObstacleTemplate>(CID_ObstacleTemplate, "wire");
    wireTemplate->addTemplate("part");
    IObject* wire = makeSimpleObject(wireTemplate);
    const Vec3 none(0, 0, 0);
    for (bool server : {true, false}) {
        setServer(server);
        log.clear();
        EXPECT_TRUE(jeep->handleCollision(nullptr, none, none, none, 0, 99));
        EXPECT_EQ(log, server ? CallLog{"game.giveDamage jeep 1e+10 -1 -1 -1 0/0/0 -1 0 1"} : CallLog{}) << server;
    }
    log.clear();
    EXPECT_FALSE(jeep->handleCollision(wire, none, none, none, 0, 3));
    EXPECT_EQ(log, CallLog{"part.message 0"});
}

TEST_F(PlayerControlObjectTest, TheActiveCameraFollowsTheIndexAndTheOccupantLooksThroughIt) {
    make<CameraTemplate>(CID_CameraTemplate, "front")->mCameraId = 1;
    make<CameraTemplate>(CID_CameraTemplate, "rear")->mCameraId = 2;
    PlayerControlObject* bus = build(position("bus", -1, {"rear", "front"}));
    ASSERT_EQ(bus->getCameras().size(), 2u);
    ICameraObject* front = bus->getCameras().front();
    ICameraObject* rear = bus->getCameras().back();
    EXPECT_EQ(logName(dynamic_cast<Camera*>(front)), "front");
    Rider driver("driver", 1, 1);
    bus->enter(&driver, false);
    EXPECT_EQ(bus->getActiveCamera(), front);
    bus->nextCamera();
    EXPECT_EQ(bus->getActiveCamera(), rear);
    EXPECT_EQ(driver.camera, rear);
    bus->nextCamera();  // past the last: back to the first
    EXPECT_EQ(bus->getCurrentCamera(), 0);
    EXPECT_EQ(driver.camera, front);
    bus->setCurrentCamera(5);
    EXPECT_EQ(bus->getActiveCamera(), nullptr);
    EXPECT_EQ(driver.camera, front);

    // One camera is the active one whatever the index; none, and the index is only stored.
    PlayerControlObject* car = build(position("car", -1, {"front"}));
    car->setCurrentCamera(5);
    EXPECT_EQ(car->getActiveCamera(), car->getCameras().front());
    PlayerControlObject* cart = build(position("cart", -1, {}));
    cart->setCurrentCamera(3);
    cart->nextCamera();
    EXPECT_EQ(cart->getCurrentCamera(), 0);
    EXPECT_EQ(cart->getActiveCamera(), nullptr);
}

TEST_F(PlayerControlObjectTest, TheTeamStaysWhileAnyPositionIsTaken) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        templates().deleteAll();
        position("jeep", -1, {})->mDontClearTeamOnExit = keep;
        PlayerControlObject* jeep = build(templates().getTemplate("jeep"));
        jeep->setTeam(2);
        jeep->setTeam(2);
        jeep->clearTeam();
        EXPECT_EQ(jeep->getTeam(), 2);
        jeep->clearTeam();
        EXPECT_EQ(jeep->getTeam(), keep ? 2 : 0);
    }
}

TEST_F(PlayerControlObjectTest, TanksPreferTheirFreeRootPosition) {
    position("turret", -1, {});
    position("tank", -1, {"turret"});
    struct Case {
        VehicleType type;
        bool rootTaken;
        bool prefersRoot;
    };
    const Case cases[] = {
        {VTHeavyTank, false, true},
        {VTTankHunter, false, true},
        {VTHeavyTank, true, false},
        {VTApc, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        static_cast<PlayerControlObjectTemplate*>(templates().getTemplate("turret"))->mVehicleType = c.type;
        PlayerControlObject* tank = build(templates().getTemplate("tank"));
        auto* turret = dynamic_cast<PlayerControlObject*>(tank->getChild());
        ASSERT_NE(turret, nullptr);
        Rider driver("driver", 1, 1);
        if (c.rootTaken)
            tank->enter(&driver, false);
        EXPECT_EQ(turret->getPreferredPco(), c.prefersRoot ? static_cast<IPlayerControlObject*>(tank) : turret);
        EXPECT_EQ(tank->getPreferredPco(), tank);
    }
}

}  // namespace
}  // namespace tarvos::test

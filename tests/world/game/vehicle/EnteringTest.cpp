// Entering and leaving positions: the soldier hidden in the position or seated, out of normal physics and
// the bots' grid, the vehicle's team, the interior's detail and the sonar's updates, a refused entry that
// leaves nothing behind, fake exits, the exit tests of submarine stations and restricted exits, and the
// placement on leaving.
#include "game/ai/api/IAIObject.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/world/game/vehicle/VehicleTest.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/WorldPref.h"

#include <algorithm>

namespace tarvos::test {
namespace {

// The bots' part of an object, logging what the positions tell it.
class LoggingAI final : public RefCounted<quor::gw::ai::IAIObject> {
public:
    // Answers to the AI interface alone and gives out the pointer without taking a reference.
    IBase* queryInterface(unsigned int iid) override {
        return iid == quor::gw::ai::IID_IAIObject ? static_cast<IAIObject*>(this) : nullptr;
    }
    void init() override {}
    // The entries name no owner. Where tank and soldier share one part, as in the first test, only
    // the order of the calls tells them apart.
    void setSide(int side) override { logPart(nullptr, "ai.setSide " + std::to_string(side)); }
    void removeFromGrid() override { logPart(nullptr, "ai.removeFromGrid"); }
    void reInsertInGrid() override { logPart(nullptr, "ai.reInsertInGrid"); }
};

// Reports a hit for every line whose end lies on a blocked side (x > 0 or x < 0 of the world), and keeps
// the ends of the lines tested.
class LineTestManager final : public RecordingObjectManager {
public:
    // The ray is an offset from the start, so start plus ray is the end. Only the end's x decides;
    // an end at x = 0 lies on neither side. The output parameters stay as they were and the
    // predicator is not asked, which is why the filter has a test of its own.
    bool intersectLine(IObject*&, Vec3&, Vec3&, int&, const Pos3& start, const Vec3& ray, ObjectPredicator*) override {
        const Vec3 end(start.x + ray.x, start.y + ray.y, start.z + ray.z);
        ends.push_back(end);
        return (end.x > 0.0f && blockRight) || (end.x < 0.0f && blockLeft);
    }
    bool blockRight = false;
    bool blockLeft = false;
    std::vector<Vec3> ends;
};

// Every test starts with an empty tank of three positions: the driver's at the root, which has a
// seat, and the nested gunner and commander, where the soldier hides. Riders are made in the
// tests, and `soldierOf` must give a rider its soldier before it enters.
class EnteringTest : public VehicleTest {
protected:
    EnteringTest() {
        auto* soldierTemplate = make<SoldierTemplate>(CID_GWSoldierTemplate, "soldier");
        soldierTemplate->settings().hasArmor = true;
        // Made here so that tests can name it among the parts of their own vehicles.
        make<InteriorLodTemplate>(CID_LodObjectTemplate, "interior");
        tank = buildTank();
        gunner = child(tank, "gunner");
        commander = child(tank, "commander");
        tank->setComponent(quor::gw::ai::IID_IAIObject, ai);
    }
    // A soldier of the player (team 1 unless given) that it controls.
    SeatedSoldier* soldierOf(Rider& player) {
        auto* soldier = makeSimpleObject<SeatedSoldier>(templates().getTemplate("soldier"));
        // The 7 is the position number the player has as a soldier; it shows up again in the log
        // when the player gets out and is given back its soldier.
        putIn(player, soldier, 7);
        return soldier;
    }
    // An object without collision response gives 0, the same as one in no group. The tests look at
    // the two lowest bits, which are set while a soldier is in a vehicle.
    static unsigned int groupsOf(IObject* object) {
        auto* response =
            static_cast<IResponsePhysics*>(object->queryComponent(IID_IResponsePhysics, IID_IResponsePhysics));
        return response ? response->getCollisionGroups() : 0;
    }
    // -2 means that the vehicle's first child is no interior. A fresh interior holds -1; entering
    // as the local player sets 1 and leaving sets 0.
    static float compareValue(IObject* vehicle) {
        auto* lod = dynamic_cast<InteriorLod*>(vehicle->getChild());
        return lod ? lod->selector->value : -2.0f;
    }
    bool logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }

    PlayerControlObject* tank;
    PlayerControlObject* gunner;
    PlayerControlObject* commander;
    SmartPtr<LoggingAI> ai{new LoggingAI()};
};

TEST_F(EnteringTest, WithoutASeatTheSoldierHidesInThePositionAndComesOutAtTheExit) {
    Rider driver("driver", 5, 1);
    SeatedSoldier* soldier = soldierOf(driver);
    soldier->setComponent(quor::gw::ai::IID_IAIObject, ai);
    // The exit point is in the vehicle's space: with the tank at 10/3/0 the soldier comes out at
    // 12/3/0. The template is changed because the position reads the point from there.
    const_cast<PlayerControlObjectTemplate*>(commander->getPcoTemplate())->mSoldierExitPosition = Vec3(2, 0, 0);
    tank->setAbsolutePosition(Pos3(10, 3, 0));
    log.clear();
    commander->enter(&driver, false);
    EXPECT_EQ(log,
        (CallLog{"soldier.setUseSeat 0 [] []", "driver.setVehicle commander 2", "ai.setSide 1", "ai.removeFromGrid"}));
    EXPECT_EQ(soldier->getParent(), commander);
    EXPECT_TRUE(soldier->getFlags() & OFIsDisabled);
    EXPECT_EQ(groupsOf(soldier) & 3u, 3u);
    EXPECT_TRUE(commander->isOccupied());
    EXPECT_EQ(commander->getOccupingObject(), soldier);
    // The player entered the commander's position, but the team goes to the vehicle's root.
    EXPECT_EQ(tank->getTeam(), 1);

    log.clear();
    WorldPref::mWorldTime = 12.5;
    commander->exit(false);
    // The player gets its soldier back before the soldier is told which vehicle it left, and that
    // vehicle is the root, not the position. The collision height is the height of the exit, 3.
    EXPECT_EQ(log, (CallLog{"driver.setVehicle soldier 7", "ai.reInsertInGrid", "soldier.enter 0",
                       "soldier.setExitedFromVehicle tank", "armor.setLastCollisionHeight 3"}));
    EXPECT_EQ(soldier->getParent(), nullptr);
    EXPECT_FALSE(soldier->getFlags() & OFIsDisabled);
    EXPECT_EQ(groupsOf(soldier) & 3u, 0u);
    EXPECT_EQ(soldier->getAbsolutePosition(), Pos3(12, 3, 0));
    EXPECT_FALSE(commander->isOccupied());
    EXPECT_EQ(commander->getOccupingPlayer(), nullptr);
    // The position remembers the last player's id and the world time of leaving, even though it is
    // free again.
    EXPECT_EQ(commander->getLastOccupidePlayer(), 5);
    EXPECT_EQ(commander->getLastOccupideTime(), 12.5);
    EXPECT_EQ(tank->getTeam(), 0);
    // The world time is static and would carry over into later tests.
    WorldPref::mWorldTime = 0.0;
}

TEST_F(EnteringTest, AGunnerTakesTheFakeFireOffItsWeapons) {
    Rider driver("driver", 5, 1);
    soldierOf(driver);
    log.clear();
    gunner->enter(&driver, false);
    EXPECT_TRUE(logged("cannon.setFakeFire 0"));
    EXPECT_FALSE(logged("gun.setFakeFire 0"));
}

TEST_F(EnteringTest, WithASeatTheSoldierSitsVisibleAndLeavesTheSeat) {
    Rider driver("driver", 5, 2);
    SeatedSoldier* soldier = soldierOf(driver);
    tank->enter(&driver, false);
    ASSERT_NE(soldier->getParent(), nullptr);
    // The parent is the seat, not the position. The soldier stays enabled, so it remains visible,
    // but it gets the same collision groups as a hidden one.
    EXPECT_EQ(logName(soldier->getParent()), "seat");
    EXPECT_FALSE(soldier->getFlags() & OFIsDisabled);
    EXPECT_EQ(groupsOf(soldier) & 3u, 3u);
    EXPECT_EQ(tank->getTeam(), 2);
    tank->exit(false);
    EXPECT_EQ(soldier->getParent(), nullptr);
    EXPECT_FALSE(tank->isOccupied());
}

TEST_F(EnteringTest, TheFirstOfTwoOccupantsToLeaveKeepsTheTeam) {
    Rider driver("driver", 5, 1), gunnerPlayer("gunner", 6, 1);
    soldierOf(driver);
    tank->enter(&driver, false);
    soldierOf(gunnerPlayer);
    commander->enter(&gunnerPlayer, false);
    tank->exit(false);
    // The root's own position is empty now, but the commander still holds the vehicle's team. Only
    // the last one out sets it back to 0.
    EXPECT_EQ(tank->getTeam(), 1);
    commander->exit(false);
    EXPECT_EQ(tank->getTeam(), 0);
}

TEST_F(EnteringTest, AFakeExitKeepsThePositionAndExitPlayerKeepsTheSoldierInside) {
    Rider driver("driver", 5, 1);
    SeatedSoldier* soldier = soldierOf(driver);
    // Never entered: nothing to give back, nothing changes.
    EXPECT_EQ(commander->exitPlayer(), nullptr);
    // -1 means that nobody has left yet; the call on an empty position must not record anyone.
    EXPECT_EQ(commander->getLastOccupidePlayer(), -1);

    commander->enter(&driver, false);
    commander->exit(true);
    // A fake exit takes the soldier out of the vehicle while the player keeps the position, so
    // nobody else finds it free.
    EXPECT_TRUE(commander->isOccupied());
    EXPECT_EQ(commander->getOccupingPlayer(), &driver);
    EXPECT_EQ(soldier->getParent(), nullptr);

    // A fake enter takes the occupied position again.
    commander->enter(&driver, true);
    EXPECT_EQ(soldier->getParent(), commander);
    log.clear();
    EXPECT_EQ(commander->exitPlayer(), soldier);
    EXPECT_EQ(log, CallLog{"soldier.exitPlayer"});
    EXPECT_FALSE(commander->isOccupied());
    // `exitPlayer` is the opposite of a fake exit: the position is freed and the team given back,
    // but the soldier stays attached and disabled until someone else deals with it.
    EXPECT_EQ(soldier->getParent(), commander);
    EXPECT_TRUE(soldier->getFlags() & OFIsDisabled);
    EXPECT_EQ(commander->getLastOccupidePlayer(), 5);
    EXPECT_EQ(tank->getTeam(), 0);
    // Free again: a second call changes nothing and still names the soldier.
    EXPECT_EQ(commander->exitPlayer(), soldier);
}

TEST_F(EnteringTest, ALocalPlayerShowsTheInteriorAndLeavingHidesIt) {
    position("boat", 0, {"interior", "door"});
    PlayerControlObject* boat = build(templates().getTemplate("boat"));
    // `compareValue` looks at the first child only, so the interior has to come first in the
    // boat's parts.
    ASSERT_NE(dynamic_cast<InteriorLod*>(boat->getChild()), nullptr);
    Rider local("local", 1, 1), remote("remote", 2, 1);
    remote.remote = true;
    soldierOf(remote);
    boat->enter(&remote, false);
    // Still the starting value: a remote player's coming and going must not touch what the local
    // player sees.
    EXPECT_EQ(compareValue(boat), -1.0f);
    boat->exit(false);
    EXPECT_EQ(compareValue(boat), -1.0f);
    soldierOf(local);
    boat->enter(&local, false);
    EXPECT_EQ(compareValue(boat), 1.0f);
    boat->exit(false);
    // 0 and not the starting -1, since leaving writes the hidden state.
    EXPECT_EQ(compareValue(boat), 0.0f);
}

TEST_F(EnteringTest, TheSonarOfThePositionRunsWhileItIsManned) {
    // The search from the gunner finds the sonar that the gunner's position switches.
    IObject* sonar = findSonarObject(gunner);
    ASSERT_NE(sonar, nullptr);
    Rider driver("driver", 5, 1);
    soldierOf(driver);
    tank->enter(&driver, false);  // the sonar belongs to the nested gunner
    EXPECT_FALSE(sonar->getFlags() & OFHasUpdate);
    tank->exit(false);
    gunner->enter(&driver, false);
    EXPECT_TRUE(sonar->getFlags() & OFHasUpdate);
    gunner->exit(false);
    EXPECT_FALSE(sonar->getFlags() & OFHasUpdate);
}

TEST_F(EnteringTest, ARefusedEntryLeavesNothingBehind) {
    // Gives the seat a posture flag, so that the log shows it being set to 1 and taken back to 0.
    static_cast<SeatObjectTemplate*>(templates().getTemplate("seat"))->setSeatFlags(1);
    position("boat", 0, {"interior", "seat"});
    PlayerControlObject* boat = build(templates().getTemplate("boat"));
    // The gunner's position hides the soldier and the boat seats it; the two take different steps
    // before the refusal and so have different things to undo.
    for (PlayerControlObject* position : {gunner, boat}) {
        SCOPED_TRACE(logName(position));
        Rider driver("driver", 5, 1);
        // The refusal comes from the player's `setVehicle`, which is still logged. By then the
        // soldier's posture has been set.
        driver.refuse = true;
        SeatedSoldier* soldier = soldierOf(driver);
        log.clear();
        position->enter(&driver, false);
        EXPECT_EQ(soldier->getParent(), nullptr);
        EXPECT_FALSE(soldier->getFlags() & OFIsDisabled);
        // Seated: the seat's posture is taken back.
        const CallLog seated{"soldier.setUseSeat 1 [] []", "driver.setVehicle boat 0", "soldier.setUseSeat 0 [] []"};
        // The posture is already 0 here, so nothing is taken back. No AI call follows either,
        // because the vehicle's side is not changed.
        const CallLog hidden{"soldier.setUseSeat 0 [] []", "driver.setVehicle gunner 1"};
        EXPECT_EQ(log, position == boat ? seated : hidden);
        EXPECT_FALSE(position->isOccupied());
        EXPECT_EQ(position->getOccupingPlayer(), nullptr);
        EXPECT_EQ(position->getOccupingObject(), nullptr);
        EXPECT_EQ(groupsOf(soldier) & 3u, 0u);
    }
    // The interior was written to and ends up hidden; 1 would leave it showing for a player who
    // never got in.
    EXPECT_EQ(compareValue(boat), 0.0f);
    EXPECT_FALSE(findSonarObject(gunner)->getFlags() & OFHasUpdate);
    EXPECT_EQ(tank->getTeam(), 0);
    EXPECT_EQ(boat->getTeam(), 0);
}

TEST_F(EnteringTest, ASubmarineStationLetsItsCrewOutOnlyAboveTheWater) {
    FakeTerrain terrain;
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, &terrain};
    terrain.setWaterLevel(0.0f);
    auto* t = const_cast<PlayerControlObjectTemplate*>(commander->getPcoTemplate());
    t->mSubPos = true;
    // The exit is raised by 0.5 before it is compared with the water at 0: -0.4 becomes 0.1, which
    // is above, and -0.6 becomes -0.1, which is below.
    const std::pair<float, bool> cases[] = {{-0.4f, true}, {-0.6f, false}, {1.0f, true}};
    for (auto [exitHeight, allowed] : cases) {
        t->mSoldierExitPosition = Vec3(0, exitHeight, 0);
        EXPECT_EQ(commander->isAllowedToExit(), allowed) << exitHeight;
    }
    // The raise is for the test only: the soldier is put at the exit itself.
    Rider driver("driver", 5, 1);
    SeatedSoldier* soldier = soldierOf(driver);
    commander->enter(&driver, false);
    commander->exit(false);
    // The last case left the exit at height 1. The soldier stands at 1, not at the raised 1.5.
    EXPECT_EQ(soldier->getAbsolutePosition(), Pos3(0, 1, 0));
}

TEST_F(EnteringTest, ABlockedRestrictedExitUsesTheMirroredPointOrTheGivenAlternative) {
    LineTestManager lines;
    // Line tests now go to `lines` instead of the fixture's manager. `lines` is declared first, so
    // the slot is restored before the manager goes.
    ScopedSlot<IObjectManager*> managerSlot{objectManager, &lines};
    auto* t = const_cast<PlayerControlObjectTemplate*>(commander->getPcoTemplate());
    t->mHasRestrictedExit = true;
    t->mSoldierExitPosition = Vec3(2, 0, 0);
    EXPECT_TRUE(commander->isAllowedToExit());
    // One line is enough when the exit is free; the other side is not tried.
    EXPECT_EQ(lines.ends, std::vector<Vec3>{Vec3(2, 0.5f, 0)});

    // Blocked on the right: the mirrored point, raised, is tested, stored and used.
    lines.blockRight = true;
    lines.ends.clear();
    EXPECT_TRUE(commander->isAllowedToExit());
    EXPECT_EQ(lines.ends, (std::vector<Vec3>{Vec3(2, 0.5f, 0), Vec3(-2, 0.5f, 0)}));
    // The mirrored point is stored with its raise, so the soldier below is put down at height 0.5
    // instead of 0.
    EXPECT_EQ(commander->getAltSoldierExitPosition(), Vec3(-2, 0.5f, 0));
    Rider driver("driver", 5, 1);
    SeatedSoldier* soldier = soldierOf(driver);
    commander->enter(&driver, false);
    commander->exit(false);
    EXPECT_EQ(soldier->getAbsolutePosition(), Pos3(-2, 0.5f, 0));
    // Both sides blocked: no way out; the stored point stays.
    lines.blockLeft = true;
    lines.ends.clear();
    EXPECT_FALSE(commander->isAllowedToExit());
    EXPECT_EQ(lines.ends.back(), Vec3(-2, 0.5f, 0));
    // A failed test must not wipe the point that an earlier one found.
    EXPECT_EQ(commander->getAltSoldierExitPosition(), Vec3(-2, 0.5f, 0));

    // A given alternative is tested where the soldier will be put (raised like the first test).
    auto* alt = position("alt", 0, {});
    alt->mHasRestrictedExit = true;
    alt->mSoldierExitPosition = Vec3(2, 0, 0);
    alt->mAltSoldierExitPosition = Vec3(-1, 0, 3);
    PlayerControlObject* bike = build(alt);
    // The right side stays blocked, so the exit at x = 2 fails, and the alternative at x = -1 is
    // tried on the free left side.
    lines.blockLeft = false;
    lines.ends.clear();
    EXPECT_TRUE(bike->isAllowedToExit());
    EXPECT_EQ(lines.ends, (std::vector<Vec3>{Vec3(2, 0.5f, 0), Vec3(-1, 0.5f, 3)}));
    Rider rider("rider", 6, 1);
    SeatedSoldier* other = soldierOf(rider);
    bike->enter(&rider, false);
    bike->exit(false);
    // Only the test was raised. A given alternative is used as the template has it, at height 0,
    // unlike the stored mirrored point.
    EXPECT_EQ(other->getAbsolutePosition(), Pos3(-1, 0, 3));
}

TEST_F(EnteringTest, TheExitLineIgnoresTheVehicleItselfSoldiersAndObjectsThatDoNotCollide) {
    Rider driver("driver", 5, 1);
    SeatedSoldier* soldier = soldierOf(driver);
    IObject* wall = makeSimpleObject(make<SimpleObjectTemplate>(CID_SimpleObjectTemplate, "wall"));
    PCOPredicator filter(tank);
    // All three get the collision flag, so that the soldier and the gunner are refused for what
    // they are and not for lacking it. `updateFlags` takes the flags to set first and the flags to
    // clear second.
    wall->updateFlags(OFHasCollision, 0);
    soldier->updateFlags(OFHasCollision, 0);
    gunner->updateFlags(OFHasCollision, 0);
    EXPECT_TRUE(filter.predicate(wall));
    EXPECT_FALSE(filter.predicate(soldier));
    // The gunner is a child of the tank, so the whole vehicle is left out, not only its root.
    EXPECT_FALSE(filter.predicate(gunner));
    wall->updateFlags(0, OFHasCollision);
    EXPECT_FALSE(filter.predicate(wall));
    EXPECT_EQ(filter.getFlags(), 0x200u);
}

TEST_F(EnteringTest, AMannedVehicleSwitchesItsSpawnPointsOffWhenItsTemplateSaysSo) {
    Rider driver("driver", 5, 1);
    soldierOf(driver);
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        // Set on the shared template before each entry, so the tank that is already built follows
        // it. The pass with false shows that the spawn points are otherwise left alone.
        static_cast<PlayerControlObjectTemplate*>(templates().getTemplate("tank"))->mDisableSpawnPointsOnEnter =
            disable;
        log.clear();
        tank->enter(&driver, false);
        EXPECT_EQ(logged("spawn.setActive 0"), disable);
        tank->exit(false);
        EXPECT_EQ(logged("spawn.setActive 1"), disable);
    }
    tank->enter(&driver, false);
    log.clear();
    // The template still says true from the last pass. Leaving through `exitPlayer` has to switch
    // the spawn points on again just as a normal exit does.
    tank->exitPlayer();
    EXPECT_TRUE(logged("spawn.setActive 1"));
}

TEST_F(EnteringTest, DestroyOnExitDestroysThePositionOnAServerOnly) {
    const_cast<PlayerControlObjectTemplate*>(commander->getPcoTemplate())->mDestroyOnExit = true;
    // Both passes use the same commander's position, the client's first, where the exit must leave
    // it undamaged.
    for (bool server : {false, true}) {
        setServer(server);
        Rider driver("driver", 5, 1);
        soldierOf(driver);
        commander->enter(&driver, false);
        log.clear();
        commander->exit(false);
        // The position goes through damage of 1e+10 asked of the game, so it shows up in the log.
        EXPECT_EQ(logged("game.giveDamage commander 1e+10 -1 -1 -1 0/0/0 -1 0 1"), server) << server;
    }
}

}  // namespace
}  // namespace tarvos::test

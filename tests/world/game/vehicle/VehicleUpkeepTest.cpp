// A vehicle's upkeep: steps of half a second on the root only, the time to live that runs down while the
// vehicle is abandoned and is refilled near its spawner, near a soldier on foot or while manned, the
// damage when it has run out or the vehicle is outside the playable area, and a submarine's depth and
// oxygen.
#include "tests/fakes/FakeGeometry.h"
#include "world/api/IPhysicsNode.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/world/game/vehicle/VehicleTest.h"

namespace tarvos::test {
namespace {

class VehicleUpkeepTest : public VehicleTest {
protected:
    VehicleUpkeepTest() {
        make<SoldierTemplate>(CID_GWSoldierTemplate, "soldier");
        tank = buildTank();
        tank->setAbsolutePosition(Pos3(100, 0, 100));
        // Soldier cases measure against this radius of 5: with the tank at x 100, a soldier at
        // 104.9 is near it and one at 105 is not.
        tank->setComponent(geom::IID_IGeometry, hull->asBase());  // a bounding radius of 5
    }
    PlayerControlObjectTemplate* tankTemplate() {
        return static_cast<PlayerControlObjectTemplate*>(templates().getTemplate("tank"));
    }
    // One step of the given length; the calls it made.
    CallLog step(float seconds = 0.5f) {
        log.clear();
        tank->handleFrameUpdate(seconds);
        return log;
    }
    // The log line a blow leaves. The amount is a rate per second times the step of 0.5, so a rate
    // of 4 reads "2".
    std::string damage(const char* object, const char* amount, const char* at = "0/0/0") {
        return std::string("game.giveDamage ") + object + " " + amount + " -1 -1 -1 " + at + " -1 0 1";
    }
    IObject* soldierAt(const Pos3& position) {
        IObject* soldier = makeSimpleObject(templates().getTemplate("soldier"));
        soldier->setAbsolutePosition(position);
        return soldier;
    }

    FakeTerrain terrain;
    // Each fake stands before the slot that takes its address, so it is destroyed after it.
    // Members are built before the constructor's body, so both slots exist when the tank is built.
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, &terrain};
    FakePlayerManager players;
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
    SmartPtr<FakeGeometry> hull{new FakeGeometry(5.0f)};
    PlayerControlObject* tank;
};

TEST_F(VehicleUpkeepTest, StepsComeEveryHalfSecondOnTheRootOnly) {
    tank->setTimeToLiveUnused(10.0f);
    // Frames of 0.2 add up until they reach half a second: the third makes 0.6, and the whole 0.6
    // is taken off, 10 to 9.4. The sum then starts again from zero, so the next step is the sixth
    // frame, not the fifth.
    const float expected[] = {10.0f, 10.0f, 9.4f, 9.4f, 9.4f, 8.8f};
    for (float left : expected) {
        step(0.2f);
        EXPECT_NEAR(tank->getTimeToLiveLeft(), left, 1e-5f);
    }
    PlayerControlObject* gunner = child(tank, "gunner");
    // A root with no time left would be damaged, and 5 seconds is far beyond a step; the child
    // stays silent because it is not the root.
    gunner->setTimeToLiveUnused(0.0f);
    log.clear();
    gunner->handleFrameUpdate(5.0f);
    EXPECT_EQ(log, CallLog());
    EXPECT_EQ(gunner->getTimeToLiveLeft(), 0.0f);
}

TEST_F(VehicleUpkeepTest, AnAbandonedVehicleRunsOutOfTimeAndThenTakesDamageEachStep) {
    tank->setTimeToLiveUnused(30.0f);
    // 60 steps of 0.5 use up exactly 30 seconds. The step that reaches zero still deals nothing;
    // damage starts with the one after it.
    for (int n = 0; n < 60; ++n)
        EXPECT_EQ(step(), CallLog()) << n;
    EXPECT_EQ(tank->getTimeToLiveLeft(), 0.0f);
    // Without a spawner the rate is 1 per second, so half a second costs 0.5.
    EXPECT_EQ(step(), CallLog{damage("tank", "0.5")});
    EXPECT_EQ(step(), CallLog{damage("tank", "0.5")});
    // A spawner far away sets the damage; a client deals none; no time to live, no countdown.
    IObject* spawner = makeSimpleObject(make<HomeSpawnerTemplate>(CID_ObjectSpawnerTemplate, "home"));
    // The vehicle finds the spawner through its id in the manager's map; 4 per second times 0.5
    // gives the 2 expected below.
    static_cast<HomeSpawnerTemplate*>(templates().getTemplate("home"))->damageWhenLost = 4.0f;
    manager().getObjectSpawnerMap()[3] = spawner;
    tank->setObjectSpawnerId(3);
    EXPECT_EQ(step(), CallLog{damage("tank", "2")});
    setServer(false);
    EXPECT_EQ(step(), CallLog());
    setServer(true);
    tank->setTimeToLiveUnused(-1.0f);
    EXPECT_EQ(step(), CallLog());
}

TEST_F(VehicleUpkeepTest, TheTimeToLiveIsRefilledNearTheSpawnerNearASoldierOnFootOrWhileManned) {
    auto* home = make<HomeSpawnerTemplate>(CID_ObjectSpawnerTemplate, "home");
    IObject* spawner = makeSimpleObject(home);
    manager().getObjectSpawnerMap()[3] = spawner;
    // 8 units from the tank: inside the distance of 10 that the loop sets, outside the 7.9 of the
    // third case.
    spawner->setAbsolutePosition(Pos3(108, 0, 100));
    Rider walker("walker", 1, 1), rider("rider", 2, 1);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool refilled;
    };
    const Case cases[] = {
        {"alone", [] {}, false},
        {"spawner within its distance", [&] { tank->setObjectSpawnerId(3); }, true},
        {"spawner beyond it", [&] { tank->setObjectSpawnerId(3), home->distance = 7.9f; }, false},
        {"soldier on foot at the vehicle", [&] { walker.vehicle = soldierAt(Pos3(100, 0, 100)); }, true},
        {"dead soldier", [&] { walker.vehicle = soldierAt(Pos3(100, 0, 100)), walker.alive = false; }, false},
        {"soldier just inside the radius", [&] { walker.vehicle = soldierAt(Pos3(104.9f, 0, 100)); }, true},
        {"soldier on the radius", [&] { walker.vehicle = soldierAt(Pos3(105, 0, 100)); }, false},
        {"soldier riding in it", [&] { walker.vehicle = tank; }, false},
        {"manned",
            [&] {
                // The rider's soldier stands far off and the rider is not among the players, so
                // only the occupied seat can refill the time. This case must stay last, as the
                // loop never takes the rider out again.
                putIn(rider, soldierAt(Pos3(0, 0, 0)), 7);
                child(tank, "commander")->enter(&rider, false);
            },
            true},
    };
    players.addPlayer(&walker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undo what an earlier case arranged, so that each one starts from a vehicle with no
        // reason for a refill.
        tank->setObjectSpawnerId(-1);
        home->distance = 10.0f;
        walker.vehicle = nullptr;
        walker.alive = true;
        c.arrange();
        tank->setTimeToLiveUnused(30.0f);
        step();
        // A half-second step leaves the full 30 after a refill and 29.5 after a countdown.
        EXPECT_EQ(tank->getTimeToLiveLeft(), c.refilled ? 30.0f : 29.5f);
    }
}

TEST_F(VehicleUpkeepTest, OnlyAnAbandonedVehicleIsDamagedOutsideThePlayableArea) {
    tankTemplate()->mDamageForBeingOutSideWorld = 10.0f;
    tank->setTimeToLiveUnused(30.0f);
    EXPECT_EQ(step(), CallLog());
    // The combat area replaces the terrain's extent; the ground's damaging material counts as outside.
    game.useCombatArea = true;
    game.combatArea[0] = 200, game.combatArea[1] = 0, game.combatArea[2] = 50, game.combatArea[3] = 500;
    // 10 per second for half a second is 5, although the vehicle has time to live left.
    EXPECT_EQ(step(), CallLog{damage("tank", "5")});
    game.useCombatArea = false;
    // With the combat area off again, only the match between the ground's material and the
    // damaging one puts the tank outside.
    game.materialToGiveDamage = 7;
    terrain.material = 7;
    EXPECT_EQ(step(), CallLog{damage("tank", "5")});
    Rider rider("rider", 2, 1);
    putIn(rider, soldierAt(Pos3(0, 0, 0)), 7);
    // The ground still does damage here; a rider in the seat is enough to stop it.
    tank->enter(&rider, false);
    EXPECT_EQ(step(), CallLog());
    tank->exit(false);
    // Abandoned again and still on damaging ground, but a vehicle without a time to live is spared
    // this damage too.
    tank->setTimeToLiveUnused(-1.0f);
    EXPECT_EQ(step(), CallLog());
}

TEST_F(VehicleUpkeepTest, ASubmarineUsesOxygenBelowPeriscopeDepthAndItsCrewSuffocates) {
    // Usage 1.8, fill 0.2, damage 4, periscope 1 to 5, maximum depth 30 at 2 per second.
    tankTemplate()->submarineData(1.8f, 0.2f, 4.0f, 1.0f, 5.0f, 30.0f, 2.0f);
    // The physics node comes with the build, so the setting has to be in place first and the
    // fixture's tank is replaced by a new one.
    tankTemplate()->settings().hasMobilePhysics = true;
    tank = build(tankTemplate());
    // This position only shows up in the damage lines. The depth comes from the node's
    // setUnderWater: at 5 the oxygen refills, though y is -20.
    tank->setAbsolutePosition(Pos3(100, -20, 100));
    IPhysicsNode* node = tank->getPhysicsNode();
    ASSERT_NE(node, nullptr);
    Rider rider("rider", 2, 1);
    IObject* soldier = soldierAt(Pos3(0, 0, 0));
    putIn(rider, soldier, 7);
    child(tank, "commander")->enter(&rider, false);
    EXPECT_EQ(tank->getSubmarineCurrentOxygenLevel(), 1.0f);

    node->setUnderWater(5.0f);  // at periscope depth: refills, never above 1
    EXPECT_EQ(step(), CallLog());
    EXPECT_EQ(tank->getSubmarineCurrentOxygenLevel(), 1.0f);
    node->setUnderWater(5.01f);  // just below
    step();
    // 1 - 1.8 * 0.5 = 0.1.
    EXPECT_NEAR(tank->getSubmarineCurrentOxygenLevel(), 0.1f, 1e-6f);
    // The step now needs 0.25 and only 0.1 is left, so the level stops at 0 and the crew suffers
    // in the same step: 4 * 0.5 = 2.
    tankTemplate()->mSubmarine.oxygenUsagerate = 0.5f;
    EXPECT_EQ(step(), CallLog{damage("soldier", "2", "100/-20/100")});
    EXPECT_EQ(tank->getSubmarineCurrentOxygenLevel(), 0.0f);
    node->setUnderWater(31.0f);
    // Beyond the maximum depth of 30 the hull takes 2 * 0.5 = 1, logged before the crew's damage.
    EXPECT_EQ(step(), (CallLog{damage("tank", "1", "100/-20/100"), damage("soldier", "2", "100/-20/100")}));
    node->setUnderWater(2.0f);
    EXPECT_EQ(step(), CallLog());
    // Refilled from 0 by 0.2 * 0.5 = 0.1; a single step of filling already ends the suffocation.
    EXPECT_NEAR(tank->getSubmarineCurrentOxygenLevel(), 0.1f, 1e-6f);
}

}  // namespace
}  // namespace tarvos::test

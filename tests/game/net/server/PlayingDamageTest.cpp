// What a playing tick does to the players and the tickets beside spawning: the damage queued by explosions,
// the deaths of players whose vehicle or soldier is destroyed, the damage outside the area or on the damaging
// ground, and objective mode's tickets scaled by the other side's root objective.
#include "tests/fakes/FakeObjectives.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/net/server/PlayingFixture.h"

#include "world/game/objective/Objective.h"
#include "world/game/objective/ObjectiveManager.h"

namespace tarvos::test::playing_damage {
namespace {

using namespace quor::gw;

using PlayingDamage = PlayingFixture;

// An entry names its target by object id, looked up when the tick runs: 5 is found in the grid and
// 7 among the registered objects. Id 9 is in neither, so its 99 points vanish without an error and
// without holding up the other entries.
TEST_F(PlayingDamage, QueuedDamageReachesTheObjectsThatStillExistOnTheNextTick) {
    addTeamPlayer("Dan", 3, 1, true);
    addTeamPlayer("Eve", 4, 2, true);
    Seat* inGrid = object({1.0f, 0.0f, 1.0f});
    Seat* registered = object({2.0f, 0.0f, 2.0f});
    objects.inGrid[5] = inGrid;
    objects.registered[7] = registered;
    for (Seat* crate : {inGrid, registered}) {
        armour(crate, false);
        // armours.back() is the armour made by the line above, so this has to follow armour()
        // directly.
        armours.back()->values["setHitPoints"] = 1000.0f;
    }
    server->parts().explosions.queueDamage({5, 40.0f, 3, 1, 77, {0.0f, 0.0f, 0.0f}});
    server->parts().explosions.queueDamage({7, 10.0f, 4, 2, 77, {0.0f, 0.0f, 0.0f}});
    server->parts().explosions.queueDamage({9, 99.0f, 5, 2, 77, {0.0f, 0.0f, 0.0f}});  // gone since
    ticks(1);
    // damageLines() adds " by 3" only if the last hit player was logged before the damage. The
    // match therefore also proves that the dealer is set first, and that entries are worked off in
    // the order they were queued.
    EXPECT_EQ(damageLines(), (std::vector<std::string>{"damage 40 by 3", "damage 10 by 4"}));
    ticks(1);
    // The log is not cleared between the ticks, so a total still at 2 means the second tick added
    // nothing.
    EXPECT_EQ(damageLines().size(), 2u) << "each entry once";
}

// Each row is one player, and all of them are handled in the same tick. "Both" has two reasons to
// die and must still count a single death.
TEST_F(PlayingDamage, APlayerWhoseVehicleOrSoldierIsDestroyedDiesOnceInTheTick) {
    struct Case {
        const char* name;
        bool rides, vehicleDestroyed, soldierDestroyed;
        int kills;
    } cases[] = {{"Intact", true, false, false, 0}, {"Wreck", true, true, false, 1}, {"Both", true, true, true, 1},
        {"Soldier", true, false, true, 1}, {"OnFoot", false, false, true, 1}, {"Unarmoured", true, false, false, 0}};
    std::vector<GWPlayer*> riders;
    for (const Case& c : cases) {
        // The argument is evaluated before the vector grows, so the ids run from 1 to 6.
        GWPlayer* player = riders.emplace_back(addTeamPlayer(c.name, static_cast<int>(riders.size()) + 1, 1, true));
        Seat* soldier = object({10.0f, 0.0f, 10.0f});
        player->setDefaultVehicle(soldier);
        // On foot the soldier is itself the vehicle the player sits in, so a single armour stands
        // for both.
        Seat* vehicle = c.rides ? object({10.0f, 0.0f, 10.0f}) : soldier;
        ASSERT_TRUE(player->setVehicle(vehicle, 0)) << c.name;
        // This player's objects get no armour at all. The tick has to take that as intact, not as
        // destroyed.
        if (std::string(c.name) != "Unarmoured") {
            armour(soldier, c.soldierDestroyed);
            if (c.rides)
                armour(vehicle, c.vehicleDestroyed);
        }
    }
    ticks(1);
    for (std::size_t i = 0; i < riders.size(); ++i) {
        EXPECT_EQ(riders[i]->getDeaths(), cases[i].kills) << cases[i].name;
        EXPECT_EQ(riders[i]->getIsAlive(), cases[i].kills == 0) << cases[i].name;
    }
    // The players leave their seats while the objects still exist, because the fixture's
    // destructor deletes the registered objects.
    for (GWPlayer* player : riders)
        player->setVehicle(nullptr, -1);
}

// Time outside adds up tick by tick, and damage starts only once it exceeds the allowance. Coming
// back inside sets it to zero.
TEST_F(PlayingDamage, APlayerOutsideTheAreaTooLongIsHurtEveryTick) {
    server->setUseActiveCombatArea(true);
    // The area spans 0 to 100 on both axes, so the soldier at x 150 is outside by 50.
    server->setActiveCombatArea(0.0f, 0.0f, 100.0f, 100.0f);
    server->setTimeAllowedOutSideWorld(1);
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1, true);
    Seat* soldier = object({150.0f, 0.0f, 50.0f});
    armour(soldier, false);
    armours.back()->values["setHitPoints"] = 1000.0f;
    anna->setDefaultVehicle(soldier);
    ASSERT_TRUE(anna->setVehicle(soldier, 0));
    ASSERT_EQ(anna->getVehicle(), soldier);
    ticks(2, 0.5f);
    ASSERT_TRUE(anna->getIsAlive());
    EXPECT_TRUE(damageLines().empty());
    // Despite its name the value counts upwards: two ticks of 0.5 give 1.0. That equals the
    // allowance without exceeding it, so nothing has been hurt yet.
    EXPECT_FLOAT_EQ(anna->getTimeLeftOutsideArea(), 1.0f);
    ticks(2, 0.5f);
    // Each further half second costs 2.5. The lines have no " by" part, since no player is
    // credited with this damage.
    EXPECT_EQ(damageLines(), (std::vector<std::string>{"damage 2.5", "damage 2.5"}));
    soldier->setAbsolutePosition({50.0f, 0.0f, 50.0f});
    ticks(1, 0.5f);
    EXPECT_EQ(anna->getTimeLeftOutsideArea(), 0.0f);
    EXPECT_EQ(damageLines().size(), 2u);
    anna->setVehicle(nullptr, -1);
}

TEST_F(PlayingDamage, TheTerrainOrTheCombatAreaBoundsThePlayersAndTheDamagingGroundHurts) {
    FakeTerrain ground;
    ground.size = 100.0f;
    // The strip depends on x alone and is half open: 40 belongs to it, 60 does not.
    ground.materialAt = [](float x, float) { return x >= 40.0f && x < 60.0f ? 9 : 1; };  // a strip of 9
    server->setMaterialToGiveDamage(9);
    // With no time allowed, a single tick outside is enough to hurt, so each case needs just one.
    server->setTimeAllowedOutSideWorld(0);
    // Each row that hurts has one cause. At x 50, for example, the player is well within the
    // terrain's 100, so only material 9 can explain the damage.
    struct Case {
        bool terrain, area;
        float x, z;
        bool hurt;
    } cases[] = {
        {true, false, 20.0f, 20.0f, false},   // on the terrain
        {true, false, 120.0f, 20.0f, true},   // beyond its size
        {true, false, 20.0f, -1.0f, true},    // before its start
        {true, false, 50.0f, 20.0f, true},    // on the damaging ground
        {true, true, 150.0f, 150.0f, false},  // the area, not the terrain, bounds
        {true, true, 250.0f, 20.0f, true},    // beyond the area
        {false, true, 20.0f, -50.0f, true},   // the area without a terrain
        {false, true, 150.0f, 150.0f, false}, {false, false, -50.0f, -50.0f, false},  // neither: nobody is outside
    };
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1, true);
    Seat* soldier = object({0.0f, 0.0f, 0.0f});
    armour(soldier, false);
    armours.back()->values["setHitPoints"] = 1000.0f;
    anna->setDefaultVehicle(soldier);
    ASSERT_TRUE(anna->setVehicle(soldier, 0));
    for (const Case& c : cases) {
        // One player and one armour serve all the cases, so the log must be emptied for the count
        // to cover this case alone.
        log.clear();
        // The slot lasts for one pass of the loop, so no case inherits the terrain of the one
        // before.
        ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase,
            c.terrain ? &ground : nullptr};
        server->setActiveCombatArea(0.0f, 0.0f, 200.0f, 200.0f);  // also turns the area on
        // This has to come second. The other way round, the rows without an area would be bounded
        // by one after all.
        server->setUseActiveCombatArea(c.area);
        soldier->setAbsolutePosition({c.x, 0.0f, c.z});
        ticks(1, 0.5f);
        EXPECT_EQ(damageLines().size(), c.hurt ? 1u : 0u) << c.terrain << c.area << " at " << c.x << "," << c.z;
        // With an allowance of 0 the time outside stays at 0 even in the rows that hurt, unlike
        // the test above, where it grew to 1.
        EXPECT_EQ(anna->getTimeLeftOutsideArea(), 0.0f);
    }
    anna->setVehicle(nullptr, -1);
}

// An objective whose completion the test sets.
class FixedObjective : public quor::tal2::world::Objective {
public:
    using Objective::Objective;
    bool evaluate(float) override { return false; }
    void triggerImmediateAward() override {}
    void triggerAward() override {}
    float getCompletion() override { return completion; }
    float completion = 0.0f;
};

class FixedObjectiveTemplate : public quor::tal2::world::ObjectiveTemplate {
public:
    FixedObjectiveTemplate() { setName("fixed"); }
    unsigned int getClassID() const override { return 50372; }
    quor::tal2::world::IObject* createObject() override { return new FixedObjective(this); }
    std::string getObjectiveCompletetionString1(int) const override { return std::string(); }
};

class ObjectiveTickets : public PlayingFixture {
protected:
    ObjectiveTickets() {
        server->setGamePlayMode(GPM_OBJECTIVEMODE);
        server->setMaxNrOfPlayers(16);  // one ticket per ticket set
        server->setAttackerTicketsMod(1.0f);
        server->setTicketRatio(3.0f);  // not used in objective mode
        // Team 2's 80 differs from the 100 it starts with as the defender, so a start from this
        // setting would show up as a failure.
        server->setNumberOfTickets(1, 50);
        server->setNumberOfTickets(2, 80);
        manager.setDefender(2);
    }
    // The team's root objective, made by a spawner of the manager.
    FixedObjective* root(int team) {
        const std::string name = "root" + std::to_string(team);
        auto* spawner = static_cast<FakeObjectSpawner*>(spawnerKind->createObject());
        spawner->setName(name);
        auto* objective = static_cast<FixedObjective*>(objectiveKind->createObject());
        // Both objects are entered under their own ids, so that a lookup by id in the grid finds
        // them.
        objects.inGrid[objective->mId] = objective;
        objects.inGrid[spawner->mId] = spawner;
        spawner->spawned(objective);
        // The manager is handed only a name, "root1" for team 1, so the spawner is named and holds
        // its objective before this call.
        manager.registerObjectSpawner(name);
        manager.setRootObjectSpawner(team, name);
        return objective;
    }
    // Starts a new round on the same server. The three settings of the base fixture are given
    // again after init, and one tick then brings the game into play with both sides' tickets still
    // whole, whatever the objectives' completion.
    void preGame() {
        server->init();
        server->setMinNrOfPlayersUsed(true);
        server->setSpawnPlayers(false);
        server->setSpawnWaves(false);
        ticks(1);
    }

    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> spawnerKind{
        new TemplateOf<FakeObjectSpawner, quor::tal2::world::CID_ObjectSpawnerTemplate>("spawnerKind")};
    quor::tal2::SmartPtr<FixedObjectiveTemplate> objectiveKind{new FixedObjectiveTemplate()};
    quor::tal2::world::ObjectiveManager manager;
    // Declared after the manager, so it is destroyed first and the global slot never points to a
    // manager that is gone.
    ScopedSlot<quor::tal2::world::IObjectiveManager*> managerSlot{quor::tal2::world::objectiveManager, &manager};
};

// Each side keeps its tickets times one minus the other side's completion, cut to a whole number.
// With team 2's root at 0.25, team 1 has 50 * 0.75 = 37.5, so 37. With team 1's root at 0.9, team
// 2 keeps 10 of 100.
TEST_F(ObjectiveTickets, TheDefenderStartsWithAHundredAndEachSideKeepsItsShareOfTheOthersRoot) {
    FixedObjective* attack = root(1);
    FixedObjective* defence = root(2);
    struct Case {
        float done1, done2;
        int tickets1, tickets2;
    } cases[] = {{0.0f, 0.0f, 50, 100}, {0.5f, 0.0f, 50, 50}, {0.0f, 0.25f, 37, 100}, {0.9f, 0.5f, 25, 10},
        {1.0f, 0.0f, 50, 0}};
    for (const Case& c : cases) {
        attack->completion = c.done1;
        defence->completion = c.done2;
        preGame();
        ASSERT_EQ(server->getGameStatus(), GSPlaying);
        EXPECT_EQ(tickets(1), 50) << "the attacker's tickets, by the attacker modifier";
        EXPECT_EQ(tickets(2), 100) << "the defender's";
        // The share is taken of the round's tickets each tick, never of the last tick's share.
        for (int tick = 1; tick <= 3; ++tick) {
            // At a completion of 0.5 the defender must show 50 after each tick; a share of a share
            // would give 50, 25 and 12.
            ticks(1);
            EXPECT_EQ(tickets(1), c.tickets1) << c.done1 << " " << c.done2 << " tick " << tick;
            EXPECT_EQ(tickets(2), c.tickets2) << c.done1 << " " << c.done2 << " tick " << tick;
        }
    }
}

// A team without a root objective takes nothing from the other side, and the defender's 100 does
// not depend on having one.
TEST_F(ObjectiveTickets, WithoutRootObjectivesTheTicketsStayWhole) {
    preGame();
    ticks(3);
    EXPECT_EQ(tickets(1), 50);
    EXPECT_EQ(tickets(2), 100);
}

}  // namespace
}  // namespace tarvos::test::playing_damage

// A side's update of an area over real records of vehicles in the grids: temperatures, control and battle
// strengths, the status from units or from a control point, the statistics of hostile units and the values
// read from them, the wanted and assigned strengths, and the strategy's scaling of the temperatures.
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/AIStrategicArea.h"
#include "game/ai/strategic/MapInformation.h"
#include "game/ai/strategic/Strategy.h"
#include "tests/fakes/FakeBots.h"
#include "tests/fakes/FakeStrategicAreas.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::MapInformation;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using tarvos::test::ScopedSlot;
using SOT = quor::gw::ai::AIStrategicObject;

class AreaUpdateTest : public tarvos::test::BehaviourWorld {
protected:
    // A vehicle of the side inside the area (at x = z = at), listed in side 1's real grid as side 1 sees it.
    AIObject* unit(int side, float at, bool occupied, unsigned int types = 0, int strengthType = 0,
        std::vector<bool> seats = {}) {
        // An occupied vehicle and an occupied seat are set separately, because the update treats
        // them differently for aircraft. The strength is the same for each unit, so two units of a
        // test can be expected to count double.
        VehicleSetup setup;
        setup.side = side;
        setup.at = Pos3(at, 0.0f, at);
        setup.strength = 3;
        setup.occupied = occupied;
        setup.types = types;
        setup.strengthType = strengthType;
        setup.seats = std::move(seats);
        AIObject* made = vehicle(setup);
        // The handle stored is the one side 1 holds for the vehicle, also when the vehicle is an
        // enemy's. Clearing this list is therefore enough to empty the area for the next case,
        // though the vehicles still exist.
        areaEnvironment.grids[1][0].handles.push_back(seenBy(made, 1));
        return made;
    }
    // Expected values are worked out from the same record the update reads, so the tests check how
    // the area combines values and do not depend on the numbers in the records.
    MapInformation valuesOf(AIObject* made) { return strategic::readMapInformation(*record(made->getInformation(1))); }
    static float battleSum(const MapInformation& info) {
        float sum = 0.0f;
        for (float b : info.battleStrengths)
            sum += b;
        return sum;
    }
    // The flag returned is set when the side gains or loses ownership, not on every change of
    // status: going from Neutral to Hostile still returns false.
    bool update(int side = 1) {
        bool changed = false;
        area.update(side, nullptr, &sai, changed);
        return changed;
    }
    StatusMap::Status status(int side = 1) const { return std::as_const(area).getStatus(side); }

    tarvos::test::FakeAreaEnvironment areaEnvironment;
    // The slot must be filled before the area below is constructed, and the environment above must
    // outlive both, so the order of these members matters.
    ScopedSlot<IAIEnvironment*> areaSlot{aiEnvironment, &areaEnvironment};
    tarvos::test::FakeAreaSAI sai{1};
    // Corner (0, 0) and centre (50, 50) make the area reach to (100, 100), so a unit at 10 is
    // inside and one at 120 is not. The starting temperature 2 is the base of the expected sums
    // below.
    AIStrategicArea area{"hill", Pos2(0.0f, 0.0f), Pos2(50.0f, 50.0f), 2.0f};
};

TEST_F(AreaUpdateTest, WithoutUnitsTheAreaKeepsItsStatusAndWantsTwo) {
    EXPECT_FALSE(update());
    EXPECT_EQ(area.getTemperature(1), 2.0f);
    EXPECT_EQ(area.getControl(1), 0.0f);
    EXPECT_EQ(status(), StatusMap::Neutral);
    EXPECT_EQ(area.getWantedStrength(1), 2);
    area.setStatus(1, StatusMap::Owned);
    EXPECT_FALSE(update());
    EXPECT_EQ(area.getWantedStrength(1), 2);
    // An occupied friend is now in the grid, so a side 3 update that fell through to side 1 would
    // leave a friendly strength above 0.
    unit(1, 10.0f, true);
    EXPECT_FALSE(update(3)) << "a side outside 1 and 2 updates nothing";
    EXPECT_EQ(area.getFriendlyBattleStr(1), 0.0f);
}

TEST_F(AreaUpdateTest, OccupiedUnitsDecideTheStatusAsFarAsTheAreaCanBeTaken) {
    struct Case {
        const char* what;
        std::vector<int> sides;  // one occupied unit of each
        bool takeable1, takeable2;
        StatusMap::Status expected;
    };
    const Case cases[] = {
        {"a friend takes it", {1}, true, true, StatusMap::Owned},
        {"an enemy takes it", {2}, true, true, StatusMap::Hostile},
        {"both: unchanged", {1, 2}, true, true, StatusMap::Neutral},
        {"a friend where side 1 cannot take it", {1}, false, true, StatusMap::Neutral},
        {"an enemy where side 2 cannot take it", {2}, true, false, StatusMap::Neutral},
    };
    // The position runs on across the cases, so each vehicle gets a place of its own: 6, 7, then 8
    // and 9 for the case with both sides, and so on.
    float at = 5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        areaEnvironment.grids[1][0].handles.clear();
        // A status survives an update that decides nothing, so without this reset the "unchanged"
        // cases would show the result of the case before.
        area.setStatus(1, StatusMap::Neutral);
        area.setTakeable(1, c.takeable1);
        area.setTakeable(2, c.takeable2);
        for (int side : c.sides)
            unit(side, at += 1.0f, true);
        // Every case starts Neutral, so ownership changes only where Owned is expected; an enemy
        // taking the area changes the status but returns false.
        EXPECT_EQ(update(), c.expected == StatusMap::Owned);
        EXPECT_EQ(status(), c.expected);
    }
}

TEST_F(AreaUpdateTest, ALoneFriendlyAircraftAddsStrengthButKeepsTheStatus) {
    AIObject* plane = unit(1, 10.0f, true, tarvos::test::typeBit(ITAir));
    EXPECT_FALSE(update());
    EXPECT_EQ(status(), StatusMap::Neutral);
    // Control is the full 1.0 because there is no hostile strength, yet the status stays Neutral:
    // aircraft count in the strengths but do not hold ground.
    EXPECT_EQ(area.getControl(1), 1.0f);
    const MapInformation info = valuesOf(plane);
    EXPECT_FLOAT_EQ(area.getFriendlyBattleStr(1), battleSum(info) * info.security);
    // Guards the comparison above, which would also pass if both sides of it were 0.
    EXPECT_GT(area.getFriendlyBattleStr(1), 0.0f);
}

TEST_F(AreaUpdateTest, AnOccupiedSeatOfAnAircraftHoldsGround) {
    // The vehicle itself is unoccupied and is the same type as the plane above; the one taken seat
    // is what makes the difference.
    unit(1, 10.0f, false, tarvos::test::typeBit(ITAir), 0, {true});
    EXPECT_TRUE(update());
    EXPECT_EQ(status(), StatusMap::Owned);
}

TEST_F(AreaUpdateTest, TemperaturesSumEveryRecordAndStaticOnesOnlyNonUnits) {
    AIObject* empty = unit(1, 10.0f, false);
    // An occupied enemy beyond (100, 100). Had it been read, it would have added hostile strength
    // and turned the area Hostile.
    AIObject* outside = unit(2, 120.0f, true);
    EXPECT_FALSE(update());
    const MapInformation info = valuesOf(empty);
    // Even an empty unit adds its temperature, weighted by its security, to the base of 2. The
    // static temperature leaves units out and so stays at 2.
    EXPECT_FLOAT_EQ(area.getTemperature(1), 2.0f + info.security * info.temperature);
    EXPECT_EQ(area.getStaticTemperature(1), 2.0f);
    EXPECT_EQ(area.getHostileBattleStr(1), 0.0f) << "the unit beyond the far corner is not read";
    EXPECT_EQ(status(), StatusMap::Neutral) << "an empty unit holds nothing";
    (void)outside;
}

TEST_F(AreaUpdateTest, AControlPointDecidesAloneAndOneOwnedByNobodyKeepsOnlyNeutral) {
    // The id has to be in the environment before the flag is added, because adding the flag is
    // what looks it up.
    areaEnvironment.controlPoint = 7;
    area.addObjectTypeFlag(SOT::SOTControlPoint);
    // By the rule for units this friend would make the area Owned. It stays in place for all
    // cases, so each other result shows that the control point's owner decides instead.
    unit(1, 10.0f, true);
    struct Case {
        StatusMap::Status before;
        int owner;
        StatusMap::Status expected;
    };
    const Case cases[] = {{StatusMap::Neutral, 0, StatusMap::Neutral}, {StatusMap::Owned, 0, StatusMap::Hostile},
        {StatusMap::Hostile, 0, StatusMap::Hostile}, {StatusMap::Neutral, 1, StatusMap::Owned},
        {StatusMap::Owned, 2, StatusMap::Hostile}};
    for (const Case& c : cases) {
        area.setStatus(1, c.before);
        areaEnvironment.owner = c.owner;
        // True exactly when Owned is gained or lost: Owned to Hostile and Neutral to Owned count,
        // Hostile to Hostile does not.
        EXPECT_EQ(update(), (c.before == StatusMap::Owned) != (c.expected == StatusMap::Owned));
        EXPECT_EQ(status(), c.expected) << c.before << " owner " << c.owner;
    }
}

TEST_F(AreaUpdateTest, HostileUnitsAreSampledAndAnOwnedAreasAttackValueIsMinusItsCost) {
    // Set before the update, since the status at sampling time selects where the strategic
    // statistics count their types, and losing Owned is what makes the update return true.
    area.setStatus(1, StatusMap::Owned);
    AIObject* tank = unit(2, 10.0f, true, 0, CSTHeavyArmour);
    unit(2, 11.0f, true, 0, CSTNumberOfTypes);
    EXPECT_TRUE(update());
    EXPECT_EQ(status(), StatusMap::Hostile);
    const MapInformation info = valuesOf(tank);
    const strategic::EnemyStatistics& battle = *area.getBattleStatistics(1);
    // A sample stands for one update, not one unit, so two enemies still give 1.
    EXPECT_EQ(battle.getSamples(), 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(battle.getStrengths()[i], 2.0f * info.battleStrengths[i]) << i;
    // The all-types index of the second unit counts nowhere.
    EXPECT_EQ(battle.getTypes()[CSTHeavyArmour], 1.0f);
    EXPECT_EQ(battle.getTypes()[0] + battle.getTypes()[1] + battle.getTypes()[5], 0.0f);
    // Sampled while Owned: the strategic strengths count at index 0, the sums hold both units'.
    const strategic::EnemyStatistics& strategic = *area.getStrategicStatistics(1);
    EXPECT_EQ(strategic.getTypes()[0], 2.0f);
    EXPECT_FLOAT_EQ(strategic.getStrengths()[1], 2.0f * info.strategicStrengths[1]);
    EXPECT_EQ(area.getControl(1), 0.0f);

    const float cost = strategic.getStrengths()[1] * 1.5f;
    EXPECT_FLOAT_EQ(area.calculateAttackCost(1), cost);
    // The update left the area Hostile, so ownership is restored to reach the branch for owned
    // areas, where attacking has no gain and only the negative cost remains.
    area.setStatus(1, StatusMap::Owned);
    EXPECT_FLOAT_EQ(area.calculateAttackValue(1), -cost);
    // An owned area without neighbours needs its temperature and the hostile strength, times 2 at security 0.
    EXPECT_FLOAT_EQ(area.calculateDefenseNeed(1), (area.getTemperature(1) + area.getHostileBattleStr(1)) * 2.0f);
}

// No update runs here: the values come straight from the starting temperature 2, the statuses and
// the neighbours, with hostile strength and security still 0.
TEST_F(AreaUpdateTest, NeighboursScaleTheDefenceNeedAndTheAttackValue) {
    AIStrategicArea owned{"base", Pos2(100.0f, 0.0f), Pos2(110.0f, 10.0f), 1.0f};
    AIStrategicArea neutral{"field", Pos2(200.0f, 0.0f), Pos2(210.0f, 10.0f), 1.0f};
    owned.setStatus(1, StatusMap::Owned);
    area.addNeighbour(&owned);
    // Not owned, an owned neighbour and no hostile one: 1.25 x temperature, 1.5 x with a neutral one too.
    EXPECT_FLOAT_EQ(area.calculateAttackValue(1), 2.0f * 1.25f);
    area.addNeighbour(&neutral);
    EXPECT_FLOAT_EQ(area.calculateAttackValue(1), 2.0f * 1.5f);
    // An area the side does not own needs no defence, whatever its neighbours are.
    EXPECT_EQ(area.calculateDefenseNeed(1), 0.0f);
    area.setStatus(1, StatusMap::Owned);
    // Temperature 2, times 2 for security 0, times 1.25 for a neutral neighbour beside the owned
    // one: 5. With a hostile neighbour the last factor is 1.5, which gives 6.
    EXPECT_FLOAT_EQ(area.calculateDefenseNeed(1), 2.0f * 2.0f * 1.25f);
    // The area refers to its neighbours and does not copy them, so the new status counts at once
    // without adding the neighbour again.
    neutral.setStatus(1, StatusMap::Hostile);
    EXPECT_FLOAT_EQ(area.calculateDefenseNeed(1), 2.0f * 2.0f * 1.5f);
}

TEST_F(AreaUpdateTest, TheAssignedStrengthSumsTheAssignedBotsUnitsAndSkipsTheRest) {
    tarvos::test::FakeScriptBotManager bots;
    AIObject* first = unit(1, 10.0f, true);
    AIObject* second = unit(1, 12.0f, true);
    bots.bot("a").equipment = first->getInformation(1);
    bots.bot("b").equipment = second->getInformation(1);
    bots.bot("c").equipment = 0xFFFFFFFFu;
    // Bots 0 and 1 have units, bot 2 has a handle that does not resolve and bot 9 is unknown to
    // the manager. The last two must be skipped without spoiling the sum.
    for (int id : {0, 1, 2, 9})
        area.getAssignedUnits(1).insert(id);
    update();
    // The running sum is an integer, so it is cut after each unit, and the casts repeat that. With
    // strengths 1.6 and 1.6 it gives 1, then 2.6 cut to 2, where a plain sum of 3.2 would give 3.
    const int attack = static_cast<int>(
        static_cast<int>(valuesOf(first).strategicStrengths[0]) + valuesOf(second).strategicStrengths[0]);
    EXPECT_EQ(area.getAssignedStrength(1), attack);
    // The attack flag selects which strategic strength is summed: index 0 when attacking, index 1
    // when defending.
    area.setAttack(false, 1);
    update();
    const int defence = static_cast<int>(
        static_cast<int>(valuesOf(first).strategicStrengths[1]) + valuesOf(second).strategicStrengths[1]);
    EXPECT_EQ(area.getAssignedStrength(1), defence);
    // bookBot takes an iterator into the side's set of available bots, with true for the
    // attackers, so each bot is inserted first and its own iterator passed.
    auto it = area.getAvailableAttackers(1).insert(0).first;
    EXPECT_TRUE(area.bookBot(true, 1, it));
    it = area.getAvailableAttackers(1).insert(2).first;
    EXPECT_FALSE(area.bookBot(true, 1, it)) << "an equipment that does not resolve";
    it = area.getAvailableAttackers(1).insert(9).first;
    EXPECT_FALSE(area.bookBot(true, 1, it)) << "a bot the manager does not know";
}

TEST_F(AreaUpdateTest, TheStrategyScalesByFlagsStatusAndObjectThenAddsTheObjectives) {
    quor::gw::ai::strategic::Strategy strategy("modifiers");
    area.setId(4);
    area.addObjectTypeFlag(SOT::SOTBridge);
    // A modifier applies only in the status it was registered for. The bridge is a flag on the
    // area, while enemy, front and safe follow from its status and neighbours: Hostile is enemy,
    // Owned is front beside a hostile neighbour and safe otherwise.
    strategy.setStrategicObjectsModifier(SOT::SOTBridge, 2.0f, StatusMap::Hostile);
    strategy.setStrategicObjectsModifier(SOT::SOTEnemy, 3.0f, StatusMap::Hostile);
    strategy.setStrategicObjectsModifier(SOT::SOTFront, 5.0f, StatusMap::Owned);
    strategy.setStrategicObjectsModifier(SOT::SOTSafe, 7.0f, StatusMap::Owned);
    // The modifier for a single object goes by the area's id, in any status. The id is 4, so the
    // factor 2 applies and the 9 meant for id 3 must not.
    strategy.setSpecificStrategicObjectModifier(4, 2.0f);
    strategy.setSpecificStrategicObjectModifier(3, 9.0f);
    // Objectives are added after the scaling and are not multiplied: the Hostile case gives 2 × 12
    // + 1 = 25, not 3 × 12 = 36.
    area.objectiveActivated(1.0f);
    struct Case {
        StatusMap::Status status;
        bool hostileNeighbour;
        float factor;
    } const cases[] = {{StatusMap::Hostile, false, 2.0f * 3.0f * 2.0f}, {StatusMap::Owned, false, 7.0f * 2.0f},
        {StatusMap::Owned, true, 5.0f * 2.0f}, {StatusMap::Neutral, false, 2.0f}, {StatusMap::Unknown, false, 2.0f}};
    AIStrategicArea enemy{"enemy", Pos2(100.0f, 0.0f), Pos2(110.0f, 10.0f), 1.0f};
    enemy.setStatus(1, StatusMap::Hostile);
    for (const Case& c : cases) {
        area.removeAllNeighbours();
        if (c.hostileNeighbour)
            area.addNeighbour(&enemy);
        area.setStatus(1, c.status);
        // The update starts the temperatures again from 2, so each case scales the same base and
        // not the result of the case before. With no units in the grid it leaves the status just
        // set alone.
        update();
        EXPECT_FLOAT_EQ(area.updateTemperature(&strategy, 1), 2.0f * c.factor + 1.0f) << c.status;
        EXPECT_FLOAT_EQ(area.getStaticTemperature(1), 2.0f * c.factor + 1.0f) << c.status;
    }
}

}  // namespace

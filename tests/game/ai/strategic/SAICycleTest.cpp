// A side's strategic cycle on a stepped clock with a seeded generator: the preparation gate read from the
// settings, the map that holds the cycle back, the choice of strategy with its hysteresis and time windows,
// forced strategies, a change that frees every pooled bot, the side's own statistics, the stage after the
// pooling, and a side without strategies.
#include "core/Random.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/strategic/MapInformation.h"
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/strategic/Strategy.h"
#include "game/ai/strategic/StrategyCondition.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeStrategicMap.h"
#include "tests/game/ai/strategic/SAIWorld.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::Strategy;
using quor::gw::ai::strategic::StrategyManager;
using quor::tal2::Rand;
using tarvos::test::ScopedSlot;
using SC = quor::gw::ai::StrategyCondition;

// A condition that answers what the test sets.
struct SetCondition : strategic::StrategyCondition {
    SetCondition() : StrategyCondition("set", 0.0f, Equal, Friendly, Crisp, SCTicket) { conditionStrength = Advisory; }
    float compare(float*, float*, int) const override { return value; }
    float value = 0.0f;
};

class SAICycleTest : public tarvos::test::SAIWorld {
protected:
    // The generator is shared by the whole program, so a fixed seed makes the draws repeatable,
    // and the destructor puts the default seed back for the tests that follow.
    SAICycleTest() { Rand.setSeed(12345); }
    ~SAICycleTest() override { Rand.setSeed(quor::tal2::Random::DEFAULT_SEED); }

    // A strategy of the manager given to the side, rated by its condition's value.
    Strategy& given(const std::string& name, float value, float timeLimit = 1e9f) {
        StrategyManager& manager = *strategyManagerImpl();
        manager.createStrategy(name);
        auto* made = static_cast<Strategy*>(manager.getStrategy(name));
        // The default limit of 1e9 seconds keeps the time window out of tests that do not pass
        // one.
        made->setTimeLimit(timeLimit);
        // The strategy and the conditions map both keep pointers into this object, so it has to
        // stay at one address for as long as the side uses the strategy.
        Rated& rated = make<Rated>(name);
        rated.condition.value = value;
        // One condition at weight 1.0 makes the prerequisite equal to the value: 3.0 here shows up
        // as a heat of 3.0 in the drawing test.
        rated.prerequisite.addCondition(&rated.condition, 1.0f);
        made->setPrerequisite(&rated.prerequisite);
        conditions[name] = &rated.condition;
        sai->addStrategy(made);
        return *made;
    }
    // The name must have gone through given() first; operator[] would otherwise insert a null
    // pointer and this line would write through it.
    void rate(const std::string& name, float value) { conditions[name]->value = value; }
    Strategy* active() { return static_cast<Strategy*>(sai->getActiveStrategy()); }
    // The ring's labels, oldest first.
    static std::vector<std::string> ring() {
        // currentCheckpoint is taken as the oldest slot, so walking from there with wrap-around
        // leaves the newest label at back(). Slots that hold null are passed over.
        std::vector<std::string> labels;
        for (int i = 0; i < kCheckpointCount; ++i)
            if (const char* label = codeCheckpointsStr[(currentCheckpoint + i) % kCheckpointCount])
                labels.emplace_back(label);
        return labels;
    }
    // The whole ring is searched, so a label from an earlier cycle still counts until it has been
    // overwritten.
    static bool passed(const std::string& label) {
        const std::vector<std::string> labels = ring();
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }

    // The condition is declared before the prerequisite that points to it, so it is destroyed
    // after it.
    struct Rated {
        explicit Rated(const std::string& name) : prerequisite(name) {}
        SetCondition condition;
        strategic::StrategyPrerequisite prerequisite;
    };
    // Pointers into the Rated objects, without ownership. Giving a name again, as after
    // freshSide(), replaces its entry.
    std::map<std::string, SetCondition*> conditions;
};

// The last preparation starts at -1000, so the first gate opens at once. After that the gate at
// stage 3 needs a difference strictly greater than the interval: 7.0 - 5.0 = 2.0 stays shut, 7.5 -
// 5.0 = 2.5 passes.
TEST_F(SAICycleTest, ThePreparationRunsAtOnceThenWaitsForTheSettingsInterval) {
    given("attack", 1.0f);
    timer.gameTime = 5.0f;
    sai->update(1.0f);
    EXPECT_EQ(sai->getLastPrepareTime(), 5.0f);
    EXPECT_EQ(sai->getUpdateStage(), 18) << "a whole cycle in one call on a clock that stands still";
    timer.gameTime = 7.0f;
    sai->update(1.0f);
    EXPECT_EQ(sai->getUpdateStage(), 3) << "2.0 s are not more than 2.0 s";
    EXPECT_EQ(sai->getLastPrepareTime(), 5.0f);
    timer.gameTime = 7.5f;
    // 2.5 s would pass an interval of 2.0, so the larger setting alone keeps the gate shut here.
    saiSettings.frequency = 35.0f;
    sai->update(1.0f);
    EXPECT_EQ(sai->getUpdateStage(), 3) << "the interval is read at every gate";
    saiSettings.frequency = 2.0f;
    sai->update(1.0f);
    EXPECT_EQ(sai->getLastPrepareTime(), 7.5f);
    EXPECT_EQ(sai->getUpdateStage(), 18);
    EXPECT_TRUE(sai->reset());
    EXPECT_EQ(sai->getLastPrepareTime(), -1000.0f);
    EXPECT_EQ(sai->getActiveStrategy(), strategyManagerImpl()->getStrategy("attack")) << "the strategies stay";
}

TEST_F(SAICycleTest, AnIncompleteMapHoldsTheCycleAtStageOne) {
    tarvos::test::SteppedCounter counter;
    // One reading of this counter already outruns the map's 0.001 s, so the map cannot finish its
    // cycle and the preparation gate is not reached.
    counter.step = 1000000;
    sai->getMap()->setCounter(counter);
    sai->update(0.001f);
    EXPECT_EQ(sai->getUpdateStage(), 1);
    EXPECT_EQ(sai->getLastPrepareTime(), -1000.0f);
}

TEST_F(SAICycleTest, ATimeBudgetSpentStopsAfterTheStepAndTheNextCallResumes) {
    given("attack", 1.0f);
    // Each reading moves the clock by 1.0, as much as the whole budget, so the check after a step
    // ends the call. The second call goes on from the stored stage instead of starting over.
    timer.step = 1.0;
    sai->update(1.0f);
    EXPECT_EQ(sai->getUpdateStage(), 0) << "one step per call on a clock that outruns the budget";
    sai->update(1.0f);
    EXPECT_EQ(sai->getUpdateStage(), 2);
}

TEST_F(SAICycleTest, EqualPrerequisitesDrawTheFirstUpToOneHalf) {
    for (bool wantFirst : {true, false}) {
        // A seed whose next draw falls on the wanted side of one half.
        std::uint32_t seed = 1;
        // A separate generator tries the seeds. Its first draw is what the shared generator will
        // return after the same seed.
        for (;; ++seed) {
            quor::tal2::Random probe;
            probe.setSeed(seed);
            if ((probe.getUniform() <= 0.5f) == wantFirst)
                break;
        }
        freshSide();
        given("a", 3.0f);
        given("b", 3.0f);
        // Seeding comes last before the choice; a draw made by the setup in between would shift
        // the sequence away from the probed one.
        Rand.setSeed(seed);
        sai->chooseStrategy();
        EXPECT_EQ(active()->getName(), wantFirst ? "a" : "b") << seed;
        EXPECT_EQ(sai->getStrategyHeat(0), quor::tal2::Vec2(3.0f, 3.0f));
    }
}

TEST_F(SAICycleTest, SmallChangesKeepTheActiveStrategyUntilItsWindowRunsOut) {
    timer.gameTime = 0.0f;
    given("hold", 1.0f, 10.0f);
    given("never", 0.0f);
    sai->chooseStrategy();
    ASSERT_EQ(active()->getName(), "hold");
    // Each renewal adds half of the stretch before it: 10, then 5, 2.5 and 1.25 seconds, which
    // puts the ends at 10, 15, 17.5 and 18.75.
    for (float window : {10.0f, 15.0f, 17.5f, 18.75f}) {
        const int renewals = sai->getActiveContainer()->renewals;
        // A draw changes the generator's state, so comparing it shows whether a new choice was
        // made even when the same strategy wins.
        const std::int32_t state = Rand.getState();
        timer.gameTime = window - 0.01f;
        for (float ratio : {0.84f, 1.19f}) {
            // The ratio is the heat of the last choice over the prerequisite now. With a heat of
            // 1.0, a value of 1 / 0.84 gives 0.84 and a value of 1 / 1.19 gives 1.19; both lie
            // inside the band.
            rate("hold", 1.0f / ratio);
            sai->chooseStrategy();
        }
        EXPECT_EQ(Rand.getState(), state) << "no draw inside the window of " << window;
        // Back to 1.0, so that the end of the window is the one cause of the new draw and the next
        // round again starts from a heat of 1.0.
        rate("hold", 1.0f);
        timer.gameTime = window;
        sai->chooseStrategy();
        EXPECT_NE(Rand.getState(), state) << window;
        EXPECT_EQ(sai->getActiveContainer()->renewals, renewals + 1);
        EXPECT_EQ(sai->getActiveContainer()->activationTime, 0.0f) << "re-chosen, not changed";
    }
    // The window has just been renewed at 18.75 and the clock has not moved, so this draw comes
    // from the ratio 1.0 / 0.8 and not from time.
    rate("hold", 0.8f);
    const std::int32_t state = Rand.getState();
    sai->chooseStrategy();
    EXPECT_NE(Rand.getState(), state) << "a ratio of 1.25 is a change";
}

// The band's lower edge: a ratio of the last choice's heat to the prerequisite now of 0.83 is a change, one a
// half step above it is not.
TEST_F(SAICycleTest, TheLowerEdgeOfTheBandIsAChangeAndAHalfStepAboveItIsNot) {
    timer.gameTime = 0.0f;
    given("hold", 0.83f);
    given("never", 0.0f);
    sai->chooseStrategy();
    ASSERT_EQ(active()->getName(), "hold");
    rate("hold", 1.0f);
    std::int32_t state = Rand.getState();
    sai->chooseStrategy();
    EXPECT_NE(Rand.getState(), state) << "a ratio of 0.83";
    // The second choice raised the stored heat from 0.83 to 1.0, and 1.0 / (1 / 0.835) is 0.835.
    // Against the old heat the ratio would be about 0.69, a change.
    rate("hold", 1.0f / 0.835f);
    state = Rand.getState();
    sai->chooseStrategy();
    EXPECT_EQ(Rand.getState(), state) << "a ratio of 0.835";
}

TEST_F(SAICycleTest, AllPrerequisitesZeroPickTheFirst) {
    timer.gameTime = 0.0f;
    given("a", 0.0f);
    given("b", 2.0f);
    sai->chooseStrategy();
    ASSERT_EQ(active()->getName(), "b");
    timer.gameTime = 3.0f;
    EXPECT_EQ(sai->getActiveContainer()->activationTime, 0.0f);
    // With both at 0.0 there is nothing to weigh, so the order in which the strategies were given
    // decides for a, and the activation time becomes that of the change.
    rate("b", 0.0f);
    sai->chooseStrategy();
    EXPECT_EQ(active()->getName(), "a");
    EXPECT_EQ(sai->getActiveContainer()->activationTime, 3.0f);
}

TEST_F(SAICycleTest, ForcedStrategiesAreTheSidesOwn) {
    given("a", 1.0f);
    given("b", 0.0f);
    StrategyManager& manager = *strategyManagerImpl();
    manager.createStrategy("elsewhere");
    manager.forceStrategy("b", 2);
    sai->chooseStrategy();
    EXPECT_EQ(active()->getName(), "a") << "side 2's forcing leaves side 1 choosing";
    manager.forceStrategy("elsewhere", 1);
    // A free choice would now go to b, 5.0 against 0.0. That a stays without a draw shows that a
    // forced name suspends the side's own choice even when it cannot be carried out.
    rate("a", 0.0f);
    rate("b", 5.0f);
    const std::int32_t state = Rand.getState();
    sai->chooseStrategy();
    EXPECT_EQ(active()->getName(), "a") << "a strategy the side was not given changes nothing";
    EXPECT_EQ(Rand.getState(), state);
    manager.forceStrategy("b", 1);
    sai->chooseStrategy();
    EXPECT_EQ(active()->getName(), "b");
}

TEST_F(SAICycleTest, AChangeOfStrategyFreesEveryPooledBot) {
    area("west", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f));
    given("a", 1.0f);
    given("b", 0.0f);
    auto& a = bot(Pos3(10.0f, 0.0f, 10.0f));
    auto& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&a, &b});
    for (auto [pooled, attack] : {std::pair{&a, true}, std::pair{&b, false}}) {
        // The iterator is looked up for each bot right before assign() takes that bot out of the
        // free list.
        strategic::SAI::BotIterator it = sai->findFreeBot(pooled->id);
        sai->getBooks().assign(info(*pooled), it, attack);
    }
    EXPECT_EQ(place(a), "assigned present@0 attacker@0");
    strategyManagerImpl()->forceStrategy("b", 1);
    sai->chooseStrategy();
    EXPECT_EQ(place(a), "free present@0");
    EXPECT_EQ(place(b), "free present@0");
}

TEST_F(SAICycleTest, TheSideCountsItsAreasTheirFrontsAndTheObjectsItSentBotsTo) {
    using SOT = quor::gw::ai::AIStrategicObject;
    AIStrategicArea& own = area("bridge", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f));
    AIStrategicArea& enemy = area("hill", Pos2(20.0f, 0.0f), Pos2(30.0f, 10.0f));
    AIStrategicArea& neutral = area("ford", Pos2(40.0f, 0.0f), Pos2(50.0f, 10.0f));
    own.setStatus(1, StatusMap::Owned);
    own.addObjectTypeFlag(SOT::SOTRoute);
    own.addObjectTypeFlag(SOT::SOTBridge);
    own.addObjectTypeFlag(SOT::SOTFlank);
    enemy.setStatus(1, StatusMap::Hostile);
    enemy.addObjectTypeFlag(SOT::SOTBase);
    neutral.addObjectTypeFlag(SOT::SOTRoute);
    // addNeighbour works on the object made active, so setActive has to come first for the bridge
    // to list the other two.
    objects.setActive("bridge");
    objects.addNeighbour("hill");
    objects.addNeighbour("ford");
    // The hill stays in its attack state and the bridge is set to defend below, so one assigned
    // unit in each gives one attack and one defence.
    enemy.getAssignedUnits(1).insert(0);
    own.getAssignedUnits(1).insert(1);
    own.setAttack(false, 1);
    timer.gameTime = 0.0f;
    given("a", 1.0f);
    timer.gameTime = 20.0f;
    float F[SC::SCNone] = {}, E[SC::SCNone] = {};
    sai->updateStates(F, E);
    EXPECT_EQ(F[SC::SCNumberOfFriendlyAreas], 1.0f);
    EXPECT_EQ(F[SC::SCNumberOfHostileAreas], 1.0f);
    EXPECT_EQ(F[SC::SCNumberOfNeutralAreas], 1.0f);
    EXPECT_EQ(E[SC::SCNumberOfNeutralAreas], 1.0f);
    EXPECT_EQ(E[SC::SCNumberOfFriendlyAreas], 1.0f);
    // The ford is a route as well, yet the count stays at 1 because the side does not own it.
    EXPECT_EQ(F[SC::SCRoute], 1.0f);
    EXPECT_EQ(F[SC::SCBridge], 1.0f);
    EXPECT_EQ(F[SC::SCFront], 1.0f) << "the bridge lists the hostile hill";
    EXPECT_EQ(F[SC::SCFrontFlank], 1.0f);
    EXPECT_EQ(E[SC::SCEnemyObject], 1.0f);
    EXPECT_EQ(E[SC::SCBase], 1.0f);
    EXPECT_EQ(F[SC::SCFrontNeutral], 1.0f) << "the bridge lists the ford";
    EXPECT_EQ(F[SC::SCTime], 20.0f);
    EXPECT_EQ(F[SC::SCStartTime], 20.0f);
    EXPECT_EQ(E[SC::SCAttacks], 1.0f);
    EXPECT_EQ(E[SC::SCDefences], 1.0f);
    EXPECT_EQ(F[SC::SCAttacks], 0.0f);
}

TEST_F(SAICycleTest, TheStageAfterThePoolingDependsOnOwningAnArea) {
    given("a", 1.0f);
    AIStrategicArea& west = area("west", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f));
    sai->update(1.0f);
    EXPECT_TRUE(passed("SAI::distributeWNA End"));
    EXPECT_FALSE(passed("SAI::distributeAttack End"));
    // Owning one area turns the second cycle to the artillery stage. The first cycle's
    // distributeWNA label must have left the ring by then for the check to hold.
    west.setStatus(1, StatusMap::Owned);
    timer.gameTime = 10.0f;
    sai->update(1.0f);
    EXPECT_TRUE(passed("SAI::distributeArtillery End"));
    EXPECT_FALSE(passed("SAI::distributeWNA End"));
    EXPECT_EQ(ring().back(), "SAIUpdate_6");
}

// The side's real unit grid lists the handles the test gives it.
struct UnitGridEnvironment : tarvos::test::FakeAIEnvironment {
    IInformationGrid* getInformationGrid(int side, bool units) override {
        return side == 1 && units ? &grid : FakeAIEnvironment::getInformationGrid(side, units);
    }
    tarvos::test::FakeListingGrid grid;
};

// Each cycle keeps half of the old strength and adds half of the strength seen: 0.5 after the
// first, 0.25 + 0.5 = 0.75 after the second.
TEST_F(SAICycleTest, StrengthsHalveEachCycleAndCountOnlyOccupiedUnitsOfKnownTypes) {
    UnitGridEnvironment units;
    ScopedSlot<IAIEnvironment*> unitsSlot{aiEnvironment, &units};
    struct Case {
        int side;
        bool occupied;
        int strengthType;
        float strength, type;  // after two cycles: the share of the unit's strengths, the type's entry
    };
    // Type 7 lies outside the six entries: its strength counts but no type entry does. The
    // unoccupied vehicle adds to neither.
    const Case cases[] = {{1, true, 2, 0.75f, 0.75f}, {2, true, 5, 0.75f, 0.75f}, {1, true, 7, 0.75f, 0.0f},
        {1, false, 2, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        freshSide();
        VehicleSetup setup;
        setup.side = c.side;
        setup.strength = 3;
        setup.occupied = c.occupied;
        setup.types = 1u << ITUnit;
        setup.strengthType = c.strengthType;
        const unsigned int handle = seenBy(vehicle(setup), 1);
        units.grid.handles = {handle};
        const float battle = strategic::readMapInformation(*record(handle)).battleStrengths[0];
        // With a battle strength of 0 the comparisons below would hold without any counting.
        ASSERT_GT(battle, 0.0f);
        sai->updateStrengths();
        sai->updateStrengths();
        const float* strengths = c.side == 1 ? sai->getOwnStrengths() : sai->getEnemyStrengths(0);
        const float* types = c.side == 1 ? sai->getOwnTypes() : sai->getEnemyTypes(0);
        EXPECT_FLOAT_EQ(strengths[0], c.strength * battle) << c.side << " " << c.strengthType;
        float typeSum = 0.0f;
        for (int i = 0; i < 6; ++i)
            typeSum += types[i];
        EXPECT_FLOAT_EQ(typeSum, c.type) << c.strengthType;
        // The guard also keeps type 7 from being used as an index into six entries.
        if (c.type > 0.0f) {
            EXPECT_FLOAT_EQ(types[c.strengthType], c.type);
        }
    }
}

TEST_F(SAICycleTest, ThePreparationCountsTheLivingBotsOwnStrengths) {
    area("west", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f));
    auto& alive = bot(Pos3(10.0f, 0.0f, 10.0f));
    auto& dead = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&alive, &dead});
    dead.dead = true;
    // The preparation counts a bot in full, without the halving of updateStrengths().
    sai->prepareUpdate();
    float types = 0.0f;
    for (int i = 0; i < 6; ++i)
        types += sai->getOwnTypes()[i];
    EXPECT_EQ(types, 1.0f) << "one living bot of strength type 0";
    EXPECT_EQ(sai->getOwnTypes()[0], 1.0f);
}

TEST_F(SAICycleTest, ASideWithoutStrategiesSkipsToTheNextCycle) {
    timer.gameTime = 4.0f;
    sai->update(1.0f);
    EXPECT_EQ(sai->getUpdateStage(), 18);
    EXPECT_EQ(sai->getLastPrepareTime(), 4.0f);
    EXPECT_FALSE(passed("SAI::chooseStrategy Begin"));
    EXPECT_TRUE(passed("SAI::updateStrategicObjects End"));
}

}  // namespace

// The distribution of a side's bots: pooling free bots by the strategy's aggression and the side's areas, the
// release flags, the defence and attack choices over stand-in areas that answer the test's needs and values,
// renewed orders of arrived bots, moves to a neighbour that pulls more, and the placement of bots whose
// object is gone.
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/strategic/Strategy.h"
#include "tests/game/ai/strategic/SAIWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::SAI;
using quor::gw::ai::strategic::Strategy;
using quor::gw::ai::strategic::StrategyManager;
using tarvos::test::SideBot;

// An area whose ratings and pull are the test's; it notes the collections and orders it is asked for.
struct StandInArea : strategic::AIStrategicArea {
    StandInArea(const std::string& name, std::vector<std::string>& log, float x = 0.0f)
        : AIStrategicArea(name, quor::tal2::Pos2(x, 0.0f), quor::tal2::Pos2(x + 10.0f, 10.0f), 1.0f), log(log) {}
    float calculateDefenseNeed(int) override { return need; }
    float calculateAttackValue(int) override { return value; }
    // Reports that nothing was collected, which leaves the caller to go on to
    // collectAdditionalResources().
    bool collectResources(int, int& collected) override {
        log.push_back("collect " + getName());
        collected = 0;
        return false;
    }
    // Hands out extra and counts it down: with extra = 2 three calls return 2, 1 and 0, so a
    // caller that asks until it gets 0 leaves three lines in the log.
    int collectAdditionalResources(int count, int) override {
        log.push_back("more " + getName() + " " + std::to_string(count));
        return extra > 0 ? extra-- : 0;
    }
    bool retainBot(int, int botId) override {
        log.push_back("retain " + getName() + " " + std::to_string(botId));
        return true;
    }
    using AIStrategicArea::gravity;
    float gravity(const quor::tal2::Vec3& point, int side) override {
        return pull >= 0.0f ? pull : AIStrategicArea::gravity(point, side);
    }
    std::vector<std::string>& log;
    float need = 0.0f;
    float value = 0.0f;
    int extra = 0;
    float pull = -1.0f;  // the area's own gravity while negative
};

class SAIDistributionTest : public tarvos::test::SAIWorld {
protected:
    // These tests do not call chooseStrategy(); giving the strategy to the side is enough for the
    // distribution to use its aggression and numbers.
    Strategy& strategy(float aggression, unsigned int defences = 0, unsigned int attacks = 0) {
        StrategyManager& manager = *strategyManagerImpl();
        manager.createStrategy("s");
        auto* made = static_cast<Strategy*>(manager.getStrategy("s"));
        made->setAggression(aggression);
        made->setNumberOfDefences(defences);
        made->setNumberOfAttacks(attacks);
        sai->addStrategy(made);
        return *made;
    }
    // A map cycle, so that the side's statistics count the areas' statuses.
    void countAreas() {
        // update() does its work in the loop's condition and returns true once the cycle is
        // complete. The limit of 100 keeps a map that does not finish from hanging the test.
        for (int i = 0; i < 100 && !sai->getMap()->update(sai.get(), 1.0f); ++i) {
        }
    }
    StandInArea& standIn(const std::string& name, float x = 0.0f) {
        StandInArea& made = make<StandInArea>(name, log, x);
        objects.addStrategicObject(&made);
        return made;
    }
    // A for each bot in the attackers of object 0, D in its defenders, - in neither.
    std::string pools(const std::vector<SideBot*>& list) {
        // Objects are numbered in the order they are added, so object 0 is the area a test makes
        // first, the one its bots stand in.
        AIStrategicObject* own = objects.getStrategicObject(0);
        std::string text;
        for (SideBot* b : list)
            text += own->getAvailableAttackers(1).count(b->id)   ? "A"
                    : own->getAvailableDefenders(1).count(b->id) ? "D"
                                                                 : "-";
        return text;
    }
    std::vector<SideBot*> fourBots() {
        std::vector<SideBot*> list;
        for (int i = 0; i < 4; ++i)
            list.push_back(&bot(Pos3(10.0f, 0.0f, 10.0f), 4, -3, 5, 5));
        for (SideBot* b : list)
            sai->addBot(b);
        sai->prepareUpdate();
        return list;
    }
    std::vector<std::string> log;
};

TEST_F(SAIDistributionTest, FreeBotsArePooledTowardsTheAggressionAndTheSidesAreas) {
    struct Case {
        const char* what;
        StatusMap::Status own, other;
        float aggression;
        const char* pools;
    };
    const Case cases[] = {
        {"exactly one half starts with an attacker", StatusMap::Owned, StatusMap::Neutral, 0.5f, "ADAD"},
        {"below one half starts with a defender", StatusMap::Owned, StatusMap::Hostile, 0.49f, "DADA"},
        {"no own area: every bot attacks", StatusMap::Neutral, StatusMap::Hostile, 0.0f, "AAAA"},
        {"nothing else to take: every bot defends", StatusMap::Owned, StatusMap::Owned, 1.0f, "DDDD"},
    };
    // At aggression 0.5 the first bot attacks; one attacker of one is above one half, so the
    // second defends; one of two is not above it, so the third attacks again. At 0.49 one of two
    // is already too many, which turns the order round.
    for (const Case& c : cases) {
        freshSide();
        area("own", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f)).setStatus(1, c.own);
        area("other", Pos2(500.0f, 500.0f), Pos2(510.0f, 510.0f)).setStatus(1, c.other);
        strategy(c.aggression);
        // The pooling reads the numbers of own and other areas from the side's statistics, so the
        // map cycle has to run after the statuses are set and before the distribution.
        countAreas();
        const std::vector<SideBot*> list = fourBots();
        sai->distributeResources();
        EXPECT_EQ(pools(list), c.pools) << c.what;
        EXPECT_EQ(sai->getFreeBots().size(), 0u) << c.what;
        EXPECT_EQ(sai->getAttackResources() + sai->getDefenceResources(), 20) << c.what;
        // updateDistribution(), which counts the free bots' resources, has not run here, so
        // pooling takes 4 x 5 from a count of 0.
        EXPECT_EQ(sai->getFreeResources(), -20) << c.what;
        // Pooled 20 and free -20 make a total of 0, which gives no share to compare with the
        // aggression, so neither flag is raised.
        EXPECT_FALSE(sai->getReleaseAttackers() || sai->getReleaseDefenders()) << c.what << ": all adds up to 0";
    }
}

TEST_F(SAIDistributionTest, AnOverfullAttackReleasesItsPoolAtTheNextCount) {
    area("own", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f)).setStatus(1, StatusMap::Owned);
    area("other", Pos2(500.0f, 500.0f), Pos2(510.0f, 510.0f));
    strategy(0.5f);
    countAreas();
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&b});
    sai->updateDistribution();
    EXPECT_EQ(sai->getFreeResources(), 5);
    sai->distributeResources();
    EXPECT_EQ(place(b), "assigned present@0 attacker@0");
    // The attackers' share is 1.0 and the limit 1.2 x 0.5 = 0.6.
    EXPECT_TRUE(sai->getReleaseAttackers()) << "7 of 7 is more than 1.2 x 0.5";
    EXPECT_FALSE(sai->getReleaseDefenders());
    // The flag raised by the pooling takes effect here: the next count empties the attackers' pool
    // and returns the bot to the free list, still present in its area.
    sai->updateDistribution();
    EXPECT_EQ(place(b), "free present@0");
    EXPECT_EQ(sai->getAttackResources(), 0);
}

TEST_F(SAIDistributionTest, DefenceKeepsTheNeediestAndTakesOneBotAtATime) {
    struct Case {
        std::vector<float> needs;
        unsigned int defences;
        std::vector<std::string> expected;
    };
    // One defence keeps the single neediest area, and of two equal needs the later one. Each
    // request is for one bot and is repeated until the area returns 0.
    const Case cases[] = {
        {{10.0f, 8.0f, 7.5f, 7.0f, 2.0f}, 1, {"more n0 1", "more n0 1", "more n0 1"}},
        {{5.0f, 5.0f}, 1, {"more n1 1", "more n1 1", "more n1 1"}},
        {{5.0f, 5.0f}, 0, {}},
    };
    for (const Case& c : cases) {
        freshSide();
        log.clear();
        std::vector<StandInArea*> areas;
        for (std::size_t i = 0; i < c.needs.size(); ++i) {
            areas.push_back(&standIn("n" + std::to_string(i)));
            areas.back()->need = c.needs[i];
        }
        // The extra bots go to the area expected to be kept: n1 when there are two equal needs, n0
        // otherwise.
        areas[c.needs.size() == 2 ? 1 : 0]->extra = 2;
        strategy(0.5f, c.defences);
        sai->distributeDefence();
        EXPECT_EQ(log, c.expected);
        int defending = 0;
        for (StandInArea* a : areas)
            defending += a->isAttack(1) ? 0 : 1;
        EXPECT_EQ(defending, c.defences == 0 ? 0 : 1);
    }
}

TEST_F(SAIDistributionTest, AttackListsTheBestCandidatesUpToOneMore) {
    struct Case {
        std::vector<float> values;
        unsigned int attacks;
        std::vector<std::string> collected;
    };
    // With two attacks a third candidate at 8.0 still joins the list, while one at 7.0 does not.
    // The areas on the list collect first; the requests for one more bot follow in the same order.
    const Case cases[] = {
        {{10.0f, 9.0f, 7.0f, 5.0f}, 2, {"collect v0", "collect v1", "more v0 1", "more v1 1"}},
        {{10.0f, 9.0f, 8.0f, 7.5f}, 2,
            {"collect v0", "collect v1", "collect v2", "more v0 1", "more v1 1", "more v2 1"}},
        {{10.0f, 9.0f}, 0, {}},
    };
    for (const Case& c : cases) {
        freshSide();
        log.clear();
        for (std::size_t i = 0; i < c.values.size(); ++i)
            standIn("v" + std::to_string(i)).value = c.values[i];
        strategy(0.5f, 0, c.attacks);
        sai->distributeAttack();
        EXPECT_EQ(log, c.collected);
    }
}

TEST_F(SAIDistributionTest, ArrivedBotsGetNewOrdersAfterTwentySecondsOnFootAndThirtyFiveInAVehicle) {
    standIn("here");
    strategy(0.5f);
    SideBot& walker = bot(Pos3(10.0f, 0.0f, 10.0f));
    SideBot& driver = bot(Pos3(10.0f, 0.0f, 10.0f));
    walker.player.setSoldier(walker.unit);
    join({&walker, &driver});
    for (SideBot* b : {&walker, &driver}) {
        SAI::BotIterator it = sai->findFreeBot(b->id);
        sai->getBooks().assign(info(*b), it, true);
        auto* list = new tarvos::test::FakeWaypointList();
        list->kind = WPKMoveTo;
        // A finished move order is what marks the bot as arrived; the waiting time for a new order
        // applies to such bots.
        list->setFinished(true);
        b->setWaypoints(list);
    }
    log.clear();
    struct Step {
        float time;
        std::vector<std::string> orders;
    };
    // Both limits are strict, so exactly 20.0 and 35.0 bring nothing. A new order restarts the
    // wait: the walker's at 20.5 makes it due after 40.5, hence nothing for it at 35.5 and an
    // order at 41.0.
    const Step steps[] = {{20.0f, {}}, {20.5f, {"retain here 0"}}, {35.0f, {}}, {35.5f, {"retain here 1"}},
        {41.0f, {"retain here 0"}}};
    for (const Step& s : steps) {
        timer.gameTime = s.time;
        sai->updateBotPositions();
        EXPECT_EQ(log, s.orders) << s.time;
        log.clear();
    }
    // At 100.0 both bots are long past their limits, the walker by its order at 41.0 and the
    // driver by its order at 35.5, so the spotted enemies alone hold the walker back.
    walker.spotted = 2;
    timer.gameTime = 100.0f;
    sai->updateBotPositions();
    EXPECT_EQ(log, std::vector<std::string>{"retain here 1"}) << "two spotted enemies keep the walker";
    // The unit goes with its own world object, not with the player's body.
    walker.player.setSoldier(nullptr);
    walker.unit->setObject(worldOf(walker.unit));
}

TEST_F(SAIDistributionTest, APresentBotMovesOnlyToANeighbourThatPullsMore) {
    StandInArea& here = standIn("here");
    StandInArea& there = standIn("there", 40.0f);
    StandInArea& closed = standIn("closed", 80.0f);
    here.addNeighbouringObject(&closed);
    here.addNeighbouringObject(&there);
    closed.addExpelledUnit(4);
    strategy(0.5f);
    // While the bot joins and is assigned, here pulls more than its neighbours, which fixes the
    // starting place at object 0.
    here.pull = 1.0f;
    there.pull = 0.0f;
    closed.pull = 0.0f;
    SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f));
    join({&b});
    SAI::BotIterator it = sai->findFreeBot(b.id);
    sai->getBooks().assign(info(b), it, false);
    // there now equals the pull of here, and equal is not more. closed pulls hardest at 5.0 but is
    // passed over because it expels the bot's unit.
    there.pull = 1.0f;
    closed.pull = 5.0f;
    sai->updateBotPositions();
    EXPECT_EQ(place(b), "assigned present@0 defender@0") << "equal gravity keeps it; the closed area expels it";
    // 1.5 against 1.0 is enough. Both the presence and the role as defender go over to object 1.
    there.pull = 1.5f;
    sai->updateBotPositions();
    EXPECT_EQ(place(b), "assigned present@1 defender@1");
}

TEST_F(SAIDistributionTest, ABotWhoseObjectIsGoneIsPlacedAwayFromWhereItsVehicleLands) {
    struct Case {
        const char* what;
        int vehicleNumber;
        const char* place;
    };
    const Case cases[] = {{"its vehicle lands at the coast", -3, "assigned present@1 attacker@1"},
        {"without a mobile part", -2, "assigned present@0 attacker@0"}};
    for (const Case& c : cases) {
        freshSide();
        area("old", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f));
        SideBot& b = bot(Pos3(10.0f, 0.0f, 10.0f), 4, c.vehicleNumber);
        join({&b});
        // The areas are made anew: the free bot's record names no object any more.
        objects.reset();
        // Clears the bot's old place in the books, so that the distribution has to find it an
        // object among the new areas.
        sai->getBooks().setAsDead(info(b));
        // The bot stands at the coast's corner, far from inland. When its vehicle is one that
        // lands at the coast, the nearer area is passed over and it goes to object 1.
        area("coast", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f)).addToLandingZoneUsers(4);
        area("inland", Pos2(100.0f, 100.0f), Pos2(110.0f, 110.0f));
        strategy(1.0f);
        sai->distributeResources();
        EXPECT_EQ(place(b), c.place) << c.what;
        // The placement sets the last ordered position to where the bot stands, so being placed
        // does not by itself send it anywhere.
        EXPECT_EQ(sai->getBotLastOrderedPos(b.id), sai->getBotCurrentPos(b.id)) << c.what;
    }
}

}  // namespace

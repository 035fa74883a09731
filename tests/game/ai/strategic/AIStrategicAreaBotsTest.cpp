// An area's bots: collection from the nearest objects until the wanted strength is met, further bookings,
// the release of a surplus bot, and the order that keeps a bot busy inside.
#include "tests/game/ai/strategic/AreaBotsWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::tal2::Pos2;

// A target with a neighbour 100 away and a far area 200 away, side 1 attacking it.
class AreaBotsTest : public tarvos::test::AreaBotsWorld {
protected:
    // The areas are reached through members initialised before this body runs. They form a chain,
    // target to near to far, with no direct link between target and far.
    AreaBotsTest() {
        link(target, near);
        link(near, far);
    }
    // Bot ids in the order they were booked, so that tests can check the sequence as well as the
    // set.
    std::vector<int> bookedIds() const {
        std::vector<int> ids;
        for (const auto& booking : sai.booked)
            ids.push_back(booking.botId);
        return ids;
    }
    // Attack and defence differ unless a test says otherwise, which shows which of the two was
    // counted.
    BotSetup strength(float attack, float defence = 1.0f) {
        BotSetup setup;
        setup.attack = attack;
        setup.defence = defence;
        return setup;
    }

    AIStrategicArea& target = area("target", Pos2(0.0f, 0.0f));
    AIStrategicArea& near = area("near", Pos2(100.0f, 0.0f));
    AIStrategicArea& far = area("far", Pos2(200.0f, 0.0f));
};

TEST_F(AreaBotsTest, WithTheWantedStrengthMetNothingIsBooked) {
    botAt(&near);
    target.setWantedStrength(1, 5);
    target.setAssignedStrength(1, 5);
    int collected = -1;
    EXPECT_TRUE(target.collectResources(1, collected));
    EXPECT_EQ(collected, 0);
    EXPECT_TRUE(sai.booked.empty());
    // The group is still due for a search, so the early return comes before the distances are
    // brought up to date.
    EXPECT_TRUE(target.isDirtyGroup(1, 0)) << "not even the distances are searched";
}

TEST_F(AreaBotsTest, BotsAreBookedNearestFirstAndOrderedToTheArea) {
    // The far bot is made first, so the result cannot come from the order of creation. The near
    // bots give 4, still short of 6, then 4 + 3 = 7, which ends the collection before far is
    // visited.
    const int away = botAt(&far, strength(4.0f));
    const int first = botAt(&near, strength(4.0f));
    const int second = botAt(&near, strength(3.0f));
    target.setWantedStrength(1, 6);
    int collected = 0;
    EXPECT_TRUE(target.collectResources(1, collected));
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(bookedIds(), (std::vector<int>{first, second}));
    EXPECT_EQ(target.getAssignedStrength(1), 7);
    EXPECT_EQ(target.getAssignedUnits(1), (std::set<int>{first, second}));
    EXPECT_TRUE(near.getAvailableAttackers(1).empty());
    EXPECT_EQ(far.getAvailableAttackers(1), std::set<int>{away});
    EXPECT_EQ(orderOf(away), nullptr);
    // The bot walks from where it stands to the target: its last point lies in the target and names it.
    const tarvos::test::FakeOrderList* order = orderOf(first);
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->kind, WPKMoveTo);
    ASSERT_EQ(order->areaIds, std::vector<int>{target.getId()});
    EXPECT_TRUE(target.isInside(order->points.back()));
}

TEST_F(AreaBotsTest, CollectionStopsShortWhenTheBotsRunOut) {
    botAt(&far, strength(2.0f));
    target.setWantedStrength(1, 6);
    int collected = 0;
    // False tells that 2 of the wanted 6 were found, but the bot booked on the way stays booked
    // and ordered.
    EXPECT_FALSE(target.collectResources(1, collected));
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(target.getAssignedStrength(1), 2);
    const tarvos::test::FakeOrderList* order = orderOf(0);
    ASSERT_NE(order, nullptr);
    // The path runs far, near, target. The object the bot stands in is left out, so only the two
    // after it are named.
    EXPECT_EQ(order->areaIds, (std::vector<int>{near.getId(), target.getId()}));
}

TEST_F(AreaBotsTest, ABotLastOrderedHereIsBookedWithoutANewOrder) {
    const int id = botAt(&near);
    // Pretends that the strategic AI last sent this bot to the target. It is then booked and
    // counted, but its present order is not replaced.
    sai.lastOrdered[id] = target.getId();
    target.setWantedStrength(1, 1);
    int collected = 0;
    EXPECT_TRUE(target.collectResources(1, collected));
    EXPECT_EQ(bookedIds(), std::vector<int>{id});
    EXPECT_EQ(orderOf(id), nullptr);
}

TEST_F(AreaBotsTest, BotsWithoutAUnitOrAWayForTheirGroupAreLeft) {
    BotSetup boat;
    boat.vehicleType = 1;
    BotSetup noUnit;
    noUnit.unitPart = false;
    // Once a group is listed, near admits only listed groups. The boat of type 1 at far therefore
    // cannot pass, and its only way to the target leads through here.
    near.addAllowedVehicleGroup(0);
    const int stranded = botAt(&far, boat);
    const int bare = botAt(&near, noUnit);
    // No bot was made with this id; it is only registered as available, as a bot that has since
    // gone would be.
    const int unknown = 7;
    near.registerAvailableAttacker(unknown, 1);
    target.setWantedStrength(1, 10);
    int collected = 0;
    EXPECT_FALSE(target.collectResources(1, collected));
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(far.getAvailableAttackers(1), std::set<int>{stranded});
    // Bots that are passed over stay registered as available and are not dropped from the area.
    EXPECT_EQ(near.getAvailableAttackers(1), (std::set<int>{bare, unknown}));
}

TEST_F(AreaBotsTest, ADefendedAreaTakesDefendersByTheirDefenceStrength) {
    botAt(&near, strength(9.0f, 2.0f), true);
    const int defender = botAt(&near, strength(9.0f, 2.0f), false);
    // Turns the target into a defended area for side 1, so the attacker standing in near is
    // ignored although it was created first.
    target.setAttack(false, 1);
    target.setWantedStrength(1, 2);
    int collected = 0;
    EXPECT_TRUE(target.collectResources(1, collected));
    EXPECT_EQ(bookedIds(), std::vector<int>{defender});
    EXPECT_FALSE(sai.booked[0].attack);
    // The defender adds its defence of 2, not its attack of 9.
    EXPECT_EQ(target.getAssignedStrength(1), 2);
}

TEST_F(AreaBotsTest, FurtherBookingsCountBotsWhateverTheStrengthAndBookOneForZero) {
    // A count below one still books a single bot, and a count above the supply ends with the three
    // bots there are.
    const struct {
        int count;
        int booked;
    } cases[] = {{0, 1}, {-3, 1}, {2, 2}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const int first = botAt(&near);
        // The same mark suppresses the order in collectResources; here the bot must be ordered all
        // the same.
        sai.lastOrdered[first] = target.getId();
        botAt(&near);
        botAt(&far);
        target.setWantedStrength(1, 1);
        // Assigned strength is far above the wanted 1, so a stop by strength would book nothing.
        // Each default bot adds 4: three bookings give 50 + 12 = 62.
        target.setAssignedStrength(1, 50);
        EXPECT_EQ(target.collectAdditionalResources(c.count, 1), c.booked);
        EXPECT_NE(orderOf(first), nullptr) << "every booked bot is ordered";
        EXPECT_EQ(target.getAssignedStrength(1), 50 + 4 * c.booked);
        // The areas are shared by all cases; bots left over from this one would raise the supply
        // of the next.
        near.unregisterAllAvailableAttackers(1);
        far.unregisterAllAvailableAttackers(1);
    }
    EXPECT_EQ(target.collectAdditionalResources(1, 2), 0) << "side 2 has no strategic AI here";
}

TEST_F(AreaBotsTest, AStrategicAIThatLeavesTheBotInPlaceDoesNotHoldTheWalk) {
    // Takes the place of side 1's strategic AI, which sits in slot 0. A booking here leaves the
    // bot among the available ones, so a walk that waited for the list to empty would not end.
    tarvos::test::FakeAreaSAI idle{1};
    main->sais[0] = &idle;
    botAt(&near);
    botAt(&near);
    EXPECT_EQ(target.collectAdditionalResources(5, 1), 2);
    EXPECT_EQ(near.getNumberOfAvailableAttackers(1), 2);
}

TEST_F(AreaBotsTest, TheWeakestBotAwayGoesWhileTwiceTheWantedStrengthRemains) {
    // The result and the release are separate: the second case returns true yet frees nobody. The
    // quotient is a whole-number division and must reach 2, so 21 / 10 lets the bot go and 19 / 10
    // keeps it.
    const struct {
        const char* what;
        int wanted, assigned;
        std::vector<float> strengths;
        std::vector<bool> present;
        bool result;
        int released;  // index into the bots, -1 for none
    } cases[] = {
        {"(25 - 4) / 10 = 2", 10, 25, {6, 4, 9}, {false, false, false}, true, 1},
        {"(24 - 5) / 10 = 1", 10, 24, {6, 5, 9}, {false, false, false}, true, -1},
        {"below the wanted strength", 10, 9, {1}, {false}, false, -1},
        {"one away before a weaker one inside", 10, 30, {3, 5}, {true, false}, true, 1},
        {"the first of equals", 10, 30, {5, 5}, {false, false}, true, 0},
        {"without a wanted strength all is surplus", 0, 4, {4}, {false}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases work on one target, so the sets and the record of freed bots have to start
        // empty each time.
        target.getAssignedUnits(1).clear();
        target.getPresentUnits(1).clear();
        sai.freed.clear();
        std::vector<int> ids;
        for (std::size_t i = 0; i < c.strengths.size(); ++i) {
            // These bots are registered in no area; they belong to the target only through the
            // sets filled below.
            ids.push_back(botAt(nullptr, strength(c.strengths[i])));
            target.getAssignedUnits(1).insert(ids.back());
            if (c.present[i])
                target.setAsPresentUnit(ids.back(), 1);
        }
        target.setWantedStrength(1, c.wanted);
        target.setAssignedStrength(1, c.assigned);
        EXPECT_EQ(target.releaseSurplus(1), c.result);
        if (c.released < 0) {
            EXPECT_TRUE(sai.freed.empty());
            EXPECT_EQ(target.getAssignedStrength(1), c.assigned);
        } else {
            const int id = ids[static_cast<std::size_t>(c.released)];
            // The release is reported to the strategic AI exactly once, with the area first and
            // the bot second.
            EXPECT_EQ(sai.freed, (std::vector<std::pair<int, int>>{{target.getId(), id}}));
            EXPECT_EQ(target.getAssignedStrength(1),
                c.assigned - static_cast<int>(c.strengths[static_cast<std::size_t>(c.released)]));
            EXPECT_EQ(target.getAssignedUnits(1).count(id), 0u);
        }
    }
}

TEST_F(AreaBotsTest, ReleaseForgetsBotsTheManagerNoLongerKnowsAndPassesOverUnitlessOnes) {
    BotSetup noUnit;
    noUnit.unitPart = false;
    const int bare = botAt(nullptr, noUnit);
    // Bot 42 does not exist and is erased from the set, while the bot without a unit view is kept.
    // Neither is reported as freed.
    target.getAssignedUnits(1) = {bare, 42};
    target.setWantedStrength(1, 1);
    target.setAssignedStrength(1, 9);
    EXPECT_TRUE(target.releaseSurplus(1));
    EXPECT_EQ(target.getAssignedUnits(1), std::set<int>{bare});
    EXPECT_TRUE(sai.freed.empty());
}

TEST_F(AreaBotsTest, ARetainedBotGetsAnOrderInsideOnlyWithAMobileAndAUnitView) {
    BotSetup fixed;
    fixed.mobile = false;
    BotSetup noUnit;
    noUnit.unitPart = false;
    const int gun = botAt(&target, fixed);
    const int bare = botAt(&target, noUnit);
    const int tank = botAt(&target);
    EXPECT_FALSE(target.retainBot(1, gun));
    EXPECT_FALSE(target.retainBot(1, bare));
    // An unknown id is refused in the same way as an unsuitable bot.
    EXPECT_FALSE(target.retainBot(1, 42));
    EXPECT_EQ(orderOf(gun), nullptr);
    EXPECT_EQ(orderOf(bare), nullptr);
    EXPECT_TRUE(target.retainBot(1, tank));
    const tarvos::test::FakeOrderList* order = orderOf(tank);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->kind, WPKMoveTo);
    // The order names the area the bot already stands in, and its point is drawn inside it.
    EXPECT_EQ(order->areaIds, std::vector<int>{target.getId()});
    EXPECT_TRUE(target.isInside(order->points.front()));
}

}  // namespace

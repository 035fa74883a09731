// The rule settings with ranges or effects: the player limit, the tickets, friendly fire, the attacking team,
// the tagged player, the game information and the events every client (or every joined one) is sent.
#include "tests/game/net/server/ServerFixture.h"

#include "game/api/GameStatus.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"

#include <gtest/gtest.h>

namespace tarvos::test::rule_settings {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;

// Tests that look at the network server or at the events of connections call start() themselves;
// the others set and read values without it.
class RuleSettingsTest : public ServerFixture {};

// The percentage applies to the number asked for, and 64 is the most allowed: 40 at 0.5 gives 20,
// and 100 at 1.0 gives 64.
TEST_F(RuleSettingsTest, ThePlayerLimitIsScaledCappedAndPassedToTheNetworkServer) {
    struct Case {
        float percentage;
        int asked;
        int limit;
    };
    for (const Case& c : {Case{1.0f, 100, 64}, Case{0.5f, 40, 20}, Case{1.0f, 16, 16}}) {
        SmartPtr<quor::gw::GameServer> fresh(new quor::gw::GameServer());
        // The percentage is set before the limit, which is scaled by it.
        fresh->setTeamPercentage(c.percentage);
        fresh->setMaxNrOfPlayers(c.asked);
        EXPECT_EQ(fresh->getMaxNrOfPlayers(), c.limit) << c.asked;
    }
    start();
    server->setMaxNrOfPlayers(100);
    // The network server gets the capped number, not the 100 asked for.
    EXPECT_EQ(net->maxConnections, 64u);
}

TEST_F(RuleSettingsTest, TicketsFollowThePlayerLimit) {
    server->setMaxNrOfPlayers(32);
    server->setTicketLostPerMin(1, 5.0f);
    // Team 1's timer is at index 0, as teams count from 1.
    EXPECT_FLOAT_EQ(server->parts().serverRound.state().ticketLossTimer[0], 6.0f);

    server->setMaxNrOfPlayers(31);
    server->setNumberOfTicketPerPlayer(1, 3.0f);
    // Half of 31 players is cut to 15 before it is multiplied: 15 * 3 = 45, where 15.5 would have
    // given 46.
    EXPECT_EQ(server->getNumberOfTickets(1), 45);
    server->setTeamRatio(2.0f, 1.0f);
    // The counts per player are given again after each change of ratio, so the results do not rely
    // on a ratio reaching counts set earlier.
    server->setNumberOfTicketPerPlayer(1, 3.0f);
    server->setNumberOfTicketPerPlayer(2, 3.0f);
    // There is no third team, and the call must leave the counts of the other two alone.
    server->setNumberOfTicketPerPlayer(3, 3.0f);
    EXPECT_EQ(server->getNumberOfTickets(1), 90);
    // A team's count is scaled by its ratio over the other's. Team 1 has 15 * 2 * 3 = 90, team 2
    // has 15 * 0.5 * 3 = 22.5, cut to 22.
    EXPECT_EQ(server->getNumberOfTickets(2), 22);

    // A ratio of 0 or a negative count per player gives no count beyond what the tickets can hold.
    server->setTeamRatio(0.0f, 1.0f);
    server->setNumberOfTicketPerPlayer(1, 3.0f);
    server->setNumberOfTicketPerPlayer(2, 3.0f);
    EXPECT_EQ(server->getNumberOfTickets(1), 0);
    // Dividing by team 1's ratio of 0 has no finite result, so the count stops at the largest int.
    EXPECT_EQ(server->getNumberOfTickets(2), 2147483647);
    server->setTeamRatio(0.0f, 0.0f);
    server->setNumberOfTicketPerPlayer(1, 3.0f);
    // 0 over 0 is not a number at all, and it has to end as 0 tickets.
    EXPECT_EQ(server->getNumberOfTickets(1), 0);
    server->setTeamRatio(1.0f, 1.0f);
    server->setNumberOfTicketPerPlayer(1, -3.0f);
    EXPECT_EQ(server->getNumberOfTickets(1), 0);
}

TEST_F(RuleSettingsTest, RangesOfFriendlyFireKickBackAndTheAttackingTeam) {
    struct Case {
        float given;
        float ratio;
    };
    // The four friendly fire ratios share one range, 0 to 2, and values beyond it move to the
    // nearer end.
    for (const Case& c : {Case{5.0f, 2.0f}, Case{-1.0f, 0.0f}, Case{0.5f, 0.5f}}) {
        server->setSoldierFFRatio(c.given);
        server->setVehicleFFRatio(c.given);
        server->setSoldierFFRatioOnSplash(c.given);
        server->setVehicleFFRatioOnSplash(c.given);
        EXPECT_EQ(server->getSoldierFFRatio(), c.ratio);
        EXPECT_EQ(server->getVehicleFFRatio(), c.ratio);
        EXPECT_EQ(server->getSoldierFFRatioOnSplash(), c.ratio);
        EXPECT_EQ(server->getVehicleFFRatioOnSplash(), c.ratio);
    }
    // Kick back has no range: a negative value and one above 2 are both stored as given.
    server->setKickBack(-1.0f);
    server->setKickBackOnSplash(7.0f);
    EXPECT_EQ(server->getKickBack(), -1.0f);
    EXPECT_EQ(server->getKickBackOnSplash(), 7.0f);

    // Only 1 and 2 are teams; anything else is stored as 0, up to the largest unsigned char.
    for (auto [given, stored] : {std::pair{1, 1}, {2, 2}, {3, 0}, {0, 0}, {255, 0}}) {
        server->setAssultTeam(static_cast<unsigned char>(given));
        EXPECT_EQ(server->getAssultTeam(), stored) << given;
    }
}

TEST_F(RuleSettingsTest, TheTaggedPlayerCarriesTheFlagUntilAnotherIsTagged) {
    GWPlayer* anna = addPlayer("Anna", 3, true);
    GWPlayer* bert = addPlayer("Bert", 4, true);
    // The tag is given by id, and these connections tie ids 3 and 4 to the players whose flag
    // changes.
    server->parts().connections.add(3)->setPlayer(anna);
    server->parts().connections.add(4)->setPlayer(bert);

    server->setTagPlayerId(3);
    EXPECT_TRUE(anna->getCarriesFlag());
    server->setTagPlayerId(4);
    EXPECT_FALSE(anna->getCarriesFlag());
    EXPECT_TRUE(bert->getCarriesFlag());
    // -1 tags nobody, but the player tagged before still has to lose the flag.
    server->setTagPlayerId(-1);
    EXPECT_FALSE(bert->getCarriesFlag());
    EXPECT_EQ(server->getTagPlayerId(), -1);
    server->setTagPlayerId(9);
    EXPECT_EQ(server->getTagPlayerId(), 9) << "stored without such a player";
}

TEST_F(RuleSettingsTest, GameInfoStoresItsValuesAndTellsOnlyJoinedClients) {
    start();
    server->parts().connections.add(1)->setJoined(true);
    // events() takes no id, so each stream is fetched right after its connection is added, before
    // the next one exists.
    FakeGameEventManager& joined = events();
    server->parts().connections.add(2);
    FakeGameEventManager& joining = events();

    server->setSoldierFFRatio(0.25f);
    server->setGameInfo(600, 50, 7, 40);
    EXPECT_EQ(server->getTimeLimit(), 600u);
    EXPECT_EQ(server->getScoreLimit(), 50u);
    EXPECT_EQ(server->getMaxNrOfPlayers(), 40) << "neither scaled nor capped";
    const auto* rules = joined.lastAdded<GameRulesEvent>();
    ASSERT_NE(rules, nullptr);
    // Having a connection is not enough for the rules event; this one was never marked as joined.
    EXPECT_EQ(joining.lastAdded<GameRulesEvent>(), nullptr);

    // A status event goes to every connection.
    server->setGameStatus(GSPlaying);
    EXPECT_NE(joining.lastAdded<GameStatusEvent>(), nullptr);
}

}  // namespace
}  // namespace tarvos::test::rule_settings

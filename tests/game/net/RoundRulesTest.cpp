// The arithmetic of a round: starting tickets, the conquest bleed by players and held area, victory types,
// the campaign's sixteen missions, the rounds of a run and the relaunch's reconnect password.
#include "game/net/RoundRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace tarvos::test {
namespace {

using namespace quor::gw::rounds;

TEST(RoundRules, StartingTicketsScaleByPlayersAndRatio) {
    struct Case {
        int maxPlayers;
        float ratio;
        int tickets;
        int expected;
    } cases[] = {
        {32, 1.0f, 100, 200}, {32, 1.0f, 0, 0}, {16, 1.0f, 100, 100}, {16, 0.5f, 101, 50}, {8, 1.5f, 33, 24}};
    for (const Case& c : cases) {
        EXPECT_EQ(startingTickets(c.maxPlayers, c.ratio, c.tickets), c.expected) << c.maxPlayers << " " << c.tickets;
        if (c.expected > 0) {
            EXPECT_FLOAT_EQ(ticketFraction(c.expected / 2, c.maxPlayers, c.ratio, c.tickets),
                static_cast<float>(c.expected / 2) / (c.maxPlayers * 0.0625f * c.ratio * c.tickets));
        }
    }
    EXPECT_EQ(ticketFraction(10, 32, 1.0f, 0), 0.0f);
}

// Tickets lost in one minute of ticks (30 per second, and two more for the float steps) at a set rate of 10
// per minute, the timer starting at one period of that rate.
int lostInAMinute(int maxPlayers, unsigned int otherArea, bool endState = false) {
    const float rate = effectiveRate(10.0f, maxPlayers);
    float timer = 60.0f / rate;
    int lost = 0;
    for (int tick = 0; tick < 1802; ++tick)
        lost += bleedTickets(timer, 1.0f / 30.0f, endState, otherArea, rate, effectiveRate(30.0f, maxPlayers));
    return lost;
}

TEST(RoundRules, TheBleedFollowsPlayersAndTheOtherTeamsArea) {
    EXPECT_EQ(lostInAMinute(16, 100), 10);
    EXPECT_EQ(lostInAMinute(32, 100), 20);
    EXPECT_EQ(lostInAMinute(32, 200), 40);
    EXPECT_EQ(lostInAMinute(16, 99), 0);
    // In the end state the end rate (30 per minute) applies whatever the area: the first ticket after the
    // 6 s left of the running period, then one every 2 s.
    EXPECT_EQ(lostInAMinute(16, 0, true), 28);

    float timer = 1.0f;
    EXPECT_EQ(bleedTickets(timer, 0.5f, false, 99, 10.0f, 0.0f), 0);
    EXPECT_FLOAT_EQ(timer, 6.0f);  // one full period again
}

TEST(RoundRules, ALongTickTakesSeveralTicketsAtOnce) {
    float timer = 6.0f;  // one period at 10 per minute
    EXPECT_EQ(bleedTickets(timer, 20.0f, false, 100, 10.0f, 0.0f), 3);
    EXPECT_NEAR(timer, 4.0f, 1e-4f);
    // No end rate set: nothing is taken and nothing loops.
    float stalled = 0.5f;
    EXPECT_EQ(bleedTickets(stalled, 1.0f, true, 0, 10.0f, 0.0f), 0);
}

TEST(RoundRules, VictoryTypesByMargin) {
    struct Case {
        float winner, loser;
        unsigned char type;
    } cases[] = {{0.5f, 0.2f, 1}, {0.6f, 0.2f, 2}, {0.9f, 0.2f, 2}, {1.0f, 0.2f, 3}, {1.0f, 0.0f, 3}, {0.2f, 0.5f, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(victoryType(c.winner, c.loser, 0.4f, 0.8f), c.type) << c.winner << " " << c.loser;
}

TEST(RoundRules, TheCampaignsSixteenMissions) {
    const int lowest[16] = {-2, -2, -2, -2, -3, -3, -3, -3, -4, -4, -4, -4, -4, -4, -4, -4};
    const int highest[16] = {5, 7, 9, 11, 13, 15, 17, 17, 17, 19, 20, 21, 22, 23, 24, 25};
    for (unsigned int mission = 1; mission <= 16; ++mission) {
        int low = 0, high = 0;
        ASSERT_TRUE(campaignRange(mission, low, high));
        EXPECT_EQ(low, lowest[mission - 1]) << mission;
        EXPECT_EQ(high, highest[mission - 1]) << mission;
    }
    int low = 0, high = 0;
    EXPECT_FALSE(campaignRange(0, low, high));
    EXPECT_FALSE(campaignRange(17, low, high));

    CampaignState state{4, 0, false, 0.0f};
    ASSERT_TRUE(campaignStep(state, 1, 3, true));
    EXPECT_EQ(state.score, 5);  // capped at mission 1's highest
    EXPECT_EQ(state.previousScore, 4);
    EXPECT_FLOAT_EQ(state.progress, 1.0f);
    ASSERT_TRUE(campaignStep(state, 1, 3, false));
    EXPECT_EQ(state.score, -1);
    EXPECT_FALSE(state.endCampaign);
    ASSERT_TRUE(campaignStep(state, 1, 1, false));
    EXPECT_EQ(state.score, -3);
    EXPECT_TRUE(state.endCampaign);
    // A draw changes nothing but the previous score.
    CampaignState draw{2, 0, false, 0.0f};
    ASSERT_TRUE(campaignStep(draw, 5, 0, false));
    EXPECT_EQ(draw.score, 2);
    EXPECT_FALSE(campaignStep(draw, 17, 3, true));
}

TEST(RoundRules, MinusOneRoundsNeverEnds) {
    struct Case {
        int roundsLeft;
        bool restart;
        bool last;
    } cases[] = {{2, false, false}, {1, false, true}, {0, false, true}, {-1, false, false}, {-1, true, true},
        {5, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(isLastRound(c.roundsLeft, c.restart), c.last) << c.roundsLeft << " " << c.restart;
    EXPECT_EQ(nextRoundsLeft(2), 1);
    EXPECT_EQ(nextRoundsLeft(-1), -1);
}

TEST(RoundRules, TheReconnectPasswordIsFourRandomDigits) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string password = makeReconnectPassword();
        ASSERT_EQ(password.size(), 4u);
        for (char c : password)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << password;
        seen.insert(password);
    }
    // Twenty draws of 10000 that all repeat one another would be no random source.
    EXPECT_GT(seen.size(), 10u);
    EXPECT_EQ(relaunchArguments(false, "0427", 3), "+hostServer 1 +reconnectPassword 0427 +reconnectSlots 3");
    EXPECT_EQ(relaunchArguments(true, "0427", 0), "+reconnectPassword 0427 +reconnectSlots 0");
    EXPECT_EQ(relaunchArguments(false, "", 3), "+hostServer 1");
    EXPECT_EQ(relaunchArguments(true, "", 3), "");
}

}  // namespace
}  // namespace tarvos::test

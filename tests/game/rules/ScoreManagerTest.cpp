// The score manager's events, tickets, wins and round reset, with game players and the game's status.
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include "game/rules/GWPlayer.h"
#include "game/rules/ScoreManager.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;
using quor::tal2::SmartPtr;
using quor::gw::GWPlayer;
using C = TeamScore::Counter;

// The members are built in the order they are declared, and that order matters: the fake game
// takes the log and the slot takes the game. The tests steer the rules through game->status, which
// the score manager sees through the global game slot.
class ScoreManagerTest : public ::testing::Test {
protected:
    // Gives the caller ownership of a new player. In a call such as player(team).get() the
    // temporary keeps the player alive until the whole expression ends.
    SmartPtr<GWPlayer> player(int team) {
        SmartPtr<GWPlayer> p(new GWPlayer());
        p->setTeam(team);
        return p;
    }

    CallLog log;
    SmartPtr<FakeGame> game{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    SmartPtr<ScoreManager> scores{new ScoreManager()};
};

TEST_F(ScoreManagerTest, AKillCountsForThePlayerAndItsTeam) {
    SmartPtr<GWPlayer> p = player(1);
    // One event writes to the player and to its team, and for both to the round and the total
    // values. The score rises by the kill's 3 points while the kill counter rises by 1.
    scores->scoreEvent(p.get(), SMKill);
    EXPECT_EQ(p->getRoundCounter(GWPlayer::kScore), 3);
    EXPECT_EQ(p->getTotalCounter(GWPlayer::kScore), 3);
    EXPECT_EQ(p->getRoundCounter(GWPlayer::kKills), 1);
    EXPECT_EQ(p->getTotalCounter(GWPlayer::kKills), 1);
    const TeamScore& team = *scores->getTeamScore(1);
    EXPECT_EQ(team.roundScore, 3);
    EXPECT_EQ(team.totalScore, 3);
    EXPECT_EQ(team.round[C::Kills], 1);
    EXPECT_EQ(team.total[C::Kills], 1);
    EXPECT_EQ(scores->getTeamScore(2)->roundScore, 0);
}

TEST_F(ScoreManagerTest, EachKindCountsItsCounterWithItsPoints) {
    struct Case {
        ScoreMsg kind;
        C counter;
        GWPlayer::Counter playerCounter;
        int points;
    };
    // SMDeath and SMDeathNoMsg share one counter and the same points, so the two kinds differ in
    // nothing that is counted here.
    const Case cases[] = {
        {SMFlagCapture, C::Captures, GWPlayer::kCaptures, 20},
        {SMAttack, C::Attacks, GWPlayer::kAttacks, 5},
        {SMDefence, C::Defences, GWPlayer::kDefences, 5},
        {SMDeath, C::Deaths, GWPlayer::kDeaths, -1},
        {SMDeathNoMsg, C::Deaths, GWPlayer::kDeaths, -1},
        {SMTK, C::TKs, GWPlayer::kTKs, -3},
        {SMObjective, C::Objectives, GWPlayer::kObjectives, 5},
        {SMObjectiveTK, C::ObjectiveTKs, GWPlayer::kObjectiveTKs, -15},
    };
    for (const Case& c : cases) {
        // A new manager for each case keeps earlier events out of the sum of the round counters,
        // which must come to exactly 1.
        SmartPtr<ScoreManager> fresh(new ScoreManager());
        SmartPtr<GWPlayer> p = player(2);
        fresh->scoreEvent(p.get(), c.kind);
        const TeamScore& team = *fresh->getTeamScore(2);
        EXPECT_EQ(team.round[c.counter], 1) << c.kind;
        EXPECT_EQ(team.total[c.counter], 1) << c.kind;
        EXPECT_EQ(team.roundScore, c.points) << c.kind;
        EXPECT_EQ(p->getRoundCounter(c.playerCounter), 1) << c.kind;
        EXPECT_EQ(p->getRoundCounter(GWPlayer::kScore), c.points) << c.kind;
        int counted = 0;
        for (int n : team.round)
            counted += n;
        EXPECT_EQ(counted, 1) << c.kind << " counted another counter too";
    }
}

TEST_F(ScoreManagerTest, EventsThatCountNothing) {
    SmartPtr<GWPlayer> one = player(1);
    scores->scoreEvent(one.get(), SMSpawned);
    // 10 and -1 are not usable kinds. They must be dropped before they could serve as an index
    // into the eight round counters.
    scores->scoreEvent(one.get(), static_cast<ScoreMsg>(10));
    scores->scoreEvent(one.get(), static_cast<ScoreMsg>(-1));
    scores->scoreEvent(nullptr, SMKill);
    // Teams 0, 3 and -1 have no score entry, so a kill by such a player must leave both real teams
    // untouched.
    for (int team : {0, 3, -1})
        scores->scoreEvent(player(team).get(), SMKill);
    // The same player and kind would count while the game runs, so the status alone makes these
    // two kills count for nothing.
    for (int status : {2, 5}) {
        game->status = status;
        scores->scoreEvent(one.get(), SMKill);
    }
    for (unsigned int t : {1u, 2u}) {
        EXPECT_EQ(scores->getTeamScore(t)->roundScore, 0);
        EXPECT_EQ(scores->getTeamScore(t)->round, (std::array<int, 8>{}));
    }
    // The player's own counters must stay at 0 as well, so an ignored event may not be half
    // applied.
    EXPECT_EQ(one->getRoundCounter(GWPlayer::kScore), 0);
    EXPECT_EQ(one->getRoundCounter(GWPlayer::kKills), 0);
}

TEST_F(ScoreManagerTest, TicketsNeverGoBelowZero) {
    TeamScore team;
    team.setTickets(3);
    // Taking 5 from 3 would give -2, and the result is held at 0. Setting a negative number
    // directly is held at 0 in the same way.
    team.subTicket(5);
    EXPECT_EQ(team.getTickets(), 0);
    team.setTickets(-2);
    EXPECT_EQ(team.getTickets(), 0);
    team.setTickets(10);
    team.subTicket(4);
    EXPECT_EQ(team.getTickets(), 6);
    // The argument is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int literal. Subtracting it from 6 would give 2147483654, which is beyond the int range,
    // so the result stops at 2147483647.
    team.subTicket(-2147483647 - 1);
    EXPECT_EQ(team.getTickets(), 2147483647) << "a huge negative subtraction saturates";
}

TEST_F(ScoreManagerTest, ResetStartsARoundAndKeepsTotalsAndWins) {
    SmartPtr<GWPlayer> p = player(2);
    scores->scoreEvent(p.get(), SMKill);
    scores->getTeamScore(2)->setTickets(50);
    scores->setWinner(2);
    scores->setVictoryType(3);
    // Reset clears the round counters, the round score, the tickets and the winner, and the
    // victory type goes from 3 to 4. The kill's 3 total points and the win from setWinner(2)
    // survive it.
    scores->reset();
    const TeamScore& team = *scores->getTeamScore(2);
    EXPECT_EQ(team.round[C::Kills], 0);
    EXPECT_EQ(team.roundScore, 0);
    EXPECT_EQ(team.tickets, 0);
    EXPECT_EQ(team.total[C::Kills], 1);
    EXPECT_EQ(team.totalScore, 3);
    EXPECT_EQ(team.wins, 1);
    EXPECT_EQ(scores->getVictoryType(), 4);
    EXPECT_EQ(scores->getWinner(), 0);
}

TEST_F(ScoreManagerTest, SettingTheWinnerCountsAWinForTeamsOneAndTwoOnly) {
    scores->setWinner(2);
    EXPECT_EQ(scores->getTeamScore(2)->wins, 1);
    // Winner 0 is stored like any other result but counts no win, so the two teams together still
    // have the single win from the call before.
    scores->setWinner(0);
    EXPECT_EQ(scores->getWinner(), 0);
    EXPECT_EQ(scores->getTeamScore(1)->wins + scores->getTeamScore(2)->wins, 1);
    // With status 2 setWinner changes nothing: the winner stays at the 0 stored just before and
    // team 1 gets no win.
    game->status = 2;
    scores->setWinner(1);
    EXPECT_EQ(scores->getWinner(), 0) << "the ended game keeps its result";
    EXPECT_EQ(scores->getTeamScore(1)->wins, 0);
}

TEST_F(ScoreManagerTest, AnotherTeamIsReportedAndAnswersNull) {
    // The capture has to exist before the lookups so that it collects their reports. Each bad
    // number gives one error and a null answer, so callers must check the pointer for numbers
    // other than 1 and 2.
    DebugCapture capture;
    EXPECT_EQ(scores->getTeamScore(0), nullptr);
    EXPECT_EQ(scores->getTeamScore(3), nullptr);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Incorrect team number 0", "Incorrect team number 3"}));
}

}  // namespace
}  // namespace tarvos::test

// Votes on the server: ballots of joined clients start, count and conclude the map, kick and team kick votes;
// refusals go to the voter alone; a passed kick bans for the round, a passed map vote changes the map.
#include "game/net/events/ChatEvents.h"
#include "game/net/Vote.h"
#include "tests/game/net/server/RoundFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::Vote;
using quor::gw::VoteEvent;

// Tests cast ballots straight into server->parts().votes and then call updateVoteSystem()
// themselves, since a vote passes, fails or lapses in that update and not in castVote(). Time
// comes from the fake clock, so expiry and waiting periods are reached by moving clock.now.
// Results are read from the announced events, the kick queue, net->bans, the chat fakes and the
// log.
class VoteTest : public RoundFixture {
protected:
    // Two entries make 0 and 1 the valid map choices, so 2 is the first index outside the list.
    VoteTest() {
        clock.now = 1000.0;
        setup.mapList = {{"Bocage", quor::gw::GPM_CQ, "tarvos"}, {"Coast", quor::gw::GPM_CQ, "tarvos"}};
    }
    // A remote player of the team whose connection has joined (or is still joining).
    quor::gw::GWPlayer* joined(const std::string& name, int id, int team, bool ready = true) {
        // The player, the connection and the ballots share one id: castVote() gets the id, and the
        // connection leads from there to the player and its team. With ready false the connection
        // still has its player, but both flags stay down.
        quor::gw::GWPlayer* player = addTeamPlayer(name, id, team);
        quor::gw::ClientConnection* connection = server->parts().connections.add(id);
        connection->setPlayer(player);
        connection->setReady(ready);
        connection->setJoined(ready);
        // Set once, by the first ready client, so votes() goes on reading the same event manager
        // while more clients join. votes() dereferences it unchecked, so a test needs one ready
        // client before it calls votes().
        if (!watched && ready)
            watched = &events();
        return player;
    }
    // This number is set by hand and does not follow joined(). It is the base for the ballots that
    // map and kick votes need; a team kick reads connectedHumansInTeam instead.
    void humans(int count) { players.connectedHumans = count; }
    // The vote events the first joined connection got.
    std::vector<const VoteEvent*> votes() const {
        // The result keeps the order of announcement, so an index tells which ballot caused the
        // event. The pointers are borrowed from watched->added, and the list is a snapshot: fetch
        // it again after further ballots or updates.
        std::vector<const VoteEvent*> found;
        for (const auto& event : watched->added)
            if (auto* vote = dynamic_cast<const VoteEvent*>(event.get()))
                found.push_back(vote);
        return found;
    }
    FakeGameEventManager* watched = nullptr;
    // The last chat line the connection's client was sent.
    std::string lastSaidTo(int id) const {
        // An unknown connection and a client that was told nothing both give the empty string, so
        // comparing with "" checks for silence. The cast relies on the fixture's connections
        // holding the fake string manager.
        quor::gw::ClientConnection* connection = server->parts().connections.getClient(id);
        auto* chat = connection ? static_cast<FakeStringManager*>(connection->getStringManager()) : nullptr;
        return chat && !chat->messages.empty() ? chat->messages.back() : std::string();
    }
};

// Five humans need three ballots. Two yes votes and a repeated ballot leave the vote open at the
// first update, and the third yes lets the next update pass it.
TEST_F(VoteTest, ThreeOfFiveYesBallotsPassAKickAtTheNextUpdateBeforeTheTimeEnds) {
    for (int id = 1; id <= 5; ++id)
        joined("P" + std::to_string(id), id, 1);
    net->addresses[5] = "10.0.0.5:14567";
    humans(5);
    ASSERT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 1, 5, Vote::kYes, 0));
    EXPECT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 2, 5, Vote::kYes, 0));
    // A second ballot changes nothing, yet it is announced.
    EXPECT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 2, 5, Vote::kNo, 0));
    // Two yes ballots of three are in and no time has gone by, so this update must leave the vote
    // running.
    server->parts().votes.updateVoteSystem(0.1f);
    EXPECT_TRUE(server->parts().kicks.queued().empty());
    EXPECT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 3, 5, Vote::kYes, 0));
    std::vector<const VoteEvent*> events = votes();
    // Four ballots were accepted, the repeated one included, and each gave one event. Entry 0 is
    // the start with state 0; entry 2 is player 2's repeat, whose No shows in neither count: still
    // 2 to 0.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]->mState, 0u);
    EXPECT_EQ(events[0]->mNeededVotes, 3);
    EXPECT_FLOAT_EQ(events[0]->mVotingTime, 60.0f);
    EXPECT_EQ(events[2]->mState, 3u);
    EXPECT_EQ(events[2]->mFirstCount, 2);
    EXPECT_EQ(events[2]->mSecondCount, 0);
    // One second of the sixty has gone, so the pass below comes from the ballots and not from the
    // vote running out.
    clock.now += 1.0;
    server->parts().votes.updateVoteSystem(0.1f);
    events = votes();
    // The ending adds a fifth event. State 2 marks the pass, mChoice names the kicked player, and
    // mNeededVotes now holds the ballots still missing: 3 needed less 3 given is 0.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[4]->mState, 2u);
    EXPECT_EQ(events[4]->mNeededVotes, 0);
    EXPECT_EQ(events[4]->mChoice, 5);
    EXPECT_EQ(net->bans, std::list<std::string>{"10.0.0.5 Round"});
    EXPECT_EQ(server->parts().kicks.queued(), std::vector<int>{5});
    EXPECT_TRUE(logged("setup.storeBanList"));
}

// Four humans need three yes ballots and one is given, so the ending reports 1 in favour and 3 - 1
// = 2 missing.
TEST_F(VoteTest, AFailedVoteAnnouncesTheMissingBallotsAndDoesNothing) {
    for (int id = 1; id <= 4; ++id)
        joined("P" + std::to_string(id), id, 1);
    humans(4);
    // A vote may be opened with a No. The starter's ballot is then counted against it, so the
    // first count stays 0 until player 2 votes yes.
    ASSERT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 1, 4, Vote::kNo, 0));
    EXPECT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 2, 4, Vote::kYes, 0));
    server->parts().votes.updateVoteSystem(0.1f);
    // 61 seconds exceed the 60 a vote runs. The update before this one came in time and announced
    // nothing, so the third event can stem from the later update alone.
    clock.now += 61.0;
    server->parts().votes.updateVoteSystem(0.1f);
    const std::vector<const VoteEvent*> events = votes();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2]->mState, 1u);
    EXPECT_EQ(events[2]->mFirstCount, 1);
    EXPECT_EQ(events[2]->mNeededVotes, 2);
    EXPECT_TRUE(server->parts().kicks.queued().empty());
    EXPECT_TRUE(net->bans.empty());
}

TEST_F(VoteTest, RefusalsAreToldTheVoterAlone) {
    joined("Anna", 1, 1);
    joined("Ben", 2, 1);
    joined("Cleo", 3, 2);
    humans(3);
    struct Case {
        const char* what;
        std::function<void()> before;
        int type, voter, subject, team;
        const char* message;
    };
    // Each row breaks one condition: id 9 never joined, map 2 lies just past the two entries, and
    // Cleo (3) plays in team 2 while the voter Anna is in team 1.
    const std::vector<Case> cases = {
        {"disabled", [&] { server->setEnableKickPlayerVote(false); }, Vote::kKickPlayer, 1, 2, 0,
            "Vote Failed: Kick Vote is disabled on server."},
        {"no target", [] {}, Vote::kKickPlayer, 1, 9, 0, "Vote Failed: Target player not found."},
        {"map out of the list", [] {}, Vote::kMap, 1, 2, 0, "Vote Failed: Map id outside Map Cycle"},
        {"other team", [] {}, Vote::kKickTeamPlayer, 1, 3, 0,
            "Kick Vote (Team) Failed: Target player not on the same team."},
    };
    for (const Case& c : cases) {
        // The switch goes back on before the row's own change. In the other order the "disabled"
        // row would be undone, and without the reset its setting would leak into the later rows.
        server->setEnableKickPlayerVote(true);
        c.before();
        log.clear();
        EXPECT_FALSE(server->parts().votes.castVote(c.type, c.voter, c.subject, Vote::kYes, c.team)) << c.what;
        EXPECT_EQ(lastSaidTo(c.voter), c.message) << c.what;
    }
    EXPECT_TRUE(votes().empty());
    // With an empty list even index 0 is outside. The text equals that of the third row, but the
    // fourth row has put another line after it, so a match here proves a fresh message.
    setup.mapList.clear();
    EXPECT_FALSE(server->parts().votes.castVote(Vote::kMap, 1, 0, Vote::kYes, 0));
    EXPECT_EQ(lastSaidTo(1), "Vote Failed: Map id outside Map Cycle");
}

TEST_F(VoteTest, AStartedVoteHoldsItsSubjectAndAVoterWaitsBeforeStartingAnother) {
    joined("Anna", 1, 1);
    joined("Ben", 2, 1);
    joined("Cleo", 3, 1);
    humans(3);
    // Three humans need two ballots, so this vote stays open with one yes and the next cast meets
    // a running vote.
    ASSERT_TRUE(server->parts().votes.castVote(Vote::kMap, 1, 1, Vote::kYes, 0));
    // A ballot for another map than the one being voted on is refused, and it does not use up
    // Ben's ballot: his vote for map 1 right after is taken and brings the count to 2.
    EXPECT_FALSE(server->parts().votes.castVote(Vote::kMap, 2, 0, Vote::kYes, 0));
    EXPECT_EQ(lastSaidTo(2), "Vote Failed: Map Vote already in progress.");
    EXPECT_TRUE(server->parts().votes.castVote(Vote::kMap, 2, 1, Vote::kYes, 0));
    EXPECT_EQ(votes().back()->mFirstCount, 2);
    // Two of three pass the map vote: the setup goes on to the chosen entry.
    server->parts().votes.updateVoteSystem(0.1f);
    EXPECT_TRUE(logged("setup.setNextLevel Coast"));
    EXPECT_TRUE(logged("setup.runNextLevel"));

    ASSERT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 3, 2, Vote::kYes, 0));
    // Cancelling frees the vote object without a result, so the next kick ballot counts as a new
    // start and meets the waiting rule instead of joining a running vote.
    server->parts().votes.getVoteObjectFromType(Vote::kKickPlayer, 0).cancelVote();
    // 100 seconds is less than the 180 a voter has to wait, yet more than the 60 a vote runs.
    clock.now += 100.0;
    EXPECT_FALSE(server->parts().votes.castVote(Vote::kKickPlayer, 3, 2, Vote::kYes, 0));
    EXPECT_EQ(lastSaidTo(3), "Vote Failed: Minimum 180 seconds between issuing votes.");
    // The wait from the kick vote does not carry over to a map vote, so the same voter may start
    // one at the same moment.
    EXPECT_TRUE(server->parts().votes.castVote(Vote::kMap, 3, 0, Vote::kYes, 0));
}

TEST_F(VoteTest, AClientsTeamKickUsesTheVotersTeam) {
    joined("Anna", 1, 2);
    joined("Ben", 2, 2);
    players.connectedHumansInTeam[2] = 2;
    // The team argument is 0, but the vote opens in the object of team 2, Anna's team. Each team
    // has its own vote object, so team 1's stays inactive, and two humans in team 2 make the need
    // 2.
    ASSERT_TRUE(server->parts().votes.castVote(Vote::kKickTeamPlayer, 1, 2, Vote::kYes, 0));
    EXPECT_TRUE(server->parts().votes.getVoteObjectFromType(Vote::kKickTeamPlayer, 2).active());
    EXPECT_FALSE(server->parts().votes.getVoteObjectFromType(Vote::kKickTeamPlayer, 1).active());
    EXPECT_EQ(votes().back()->mNeededVotes, 2);
}

TEST_F(VoteTest, ATeamKickNeedsAVoterOfTeamOneOrTwo) {
    joined("Spectator", 1, 0);
    joined("Idler", 2, 0);
    quor::gw::GWPlayer* host = addTeamPlayer("Host", 255, 0);
    players.setLocalHumanPlayer(host);
    // Team 0 gets a head count so that the refusals cannot be put down to an empty team.
    players.connectedHumansInTeam[0] = 3;
    struct Case {
        const char* what;
        std::function<bool()> cast;
    };
    // In the second row the ballot names a valid team, but the voter's own team 0 decides, so
    // naming one does not help. The host takes another way in, voteKickTeamPlayer(), and meets the
    // same rule.
    const std::vector<Case> cases = {
        {"a client, its team taken from its player",
            [&] { return server->parts().votes.castVote(Vote::kKickTeamPlayer, 1, 2, Vote::kYes, 0); }},
        {"a ballot naming team 1",
            [&] { return server->parts().votes.castVote(Vote::kKickTeamPlayer, 1, 2, Vote::kYes, 1); }},
        {"the host", [&] { return server->voteKickTeamPlayer(2); }},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_FALSE(c.cast()) << c.what;
        // All three team values are looked up, so a vote opened under the wrong team would show as
        // well.
        for (int team = 0; team <= 2; ++team)
            EXPECT_FALSE(server->parts().votes.getVoteObjectFromType(Vote::kKickTeamPlayer, team).active()) << c.what;
        EXPECT_EQ(lastSaidTo(1), "") << c.what;
    }
    EXPECT_TRUE(votes().empty());
    players.setLocalHumanPlayer(nullptr);
}

TEST_F(VoteTest, OnlyJoinedClientsAndTheHostVoteAndAVoteNeedsAYes) {
    joined("Anna", 1, 1, false);
    joined("Ben", 2, 1);
    // Nobody connected: without the mend a joining client could pass this alone.
    humans(0);
    EXPECT_FALSE(server->parts().votes.castVote(Vote::kKickPlayer, 1, 2, Vote::kYes, 0));
    EXPECT_FALSE(server->parts().votes.getVoteObjectFromType(Vote::kKickPlayer, 0).active());
    EXPECT_EQ(lastSaidTo(1), "");
    // A majority of 0 would compute a need of 0 ballots. The announced need is 1 all the same, so
    // a vote opened with a No does not pass at the next update.
    server->setVoteKickPlayerMajority(0.0f);
    ASSERT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 2, 1, Vote::kNo, 0));
    EXPECT_EQ(votes().back()->mNeededVotes, 1);
    server->parts().votes.updateVoteSystem(0.1f);
    EXPECT_TRUE(server->parts().kicks.queued().empty());

    quor::gw::GWPlayer* host = addTeamPlayer("Host", 255, 1);
    players.setLocalHumanPlayer(host);
    // The host has no connection here; its ballot is recorded as a Yes under its player id, 255.
    EXPECT_TRUE(server->voteMap(0));
    EXPECT_EQ(server->parts().votes.getVoteObjectFromType(Vote::kMap, 0).getPlayerVote(255), Vote::kYes);
}

TEST_F(VoteTest, AKickVoteWhoseTargetLeftEndsWithANotice) {
    joined("Anna", 1, 1);
    quor::gw::GWPlayer* target = joined("Ben", 2, 1);
    // Four humans need three ballots, so the single yes leaves the vote open until the target is
    // gone.
    humans(4);
    ASSERT_TRUE(server->parts().votes.castVote(Vote::kKickPlayer, 1, 2, Vote::kYes, 0));
    players.removePlayer(target);
    server->parts().votes.updateVoteSystem(0.1f);
    EXPECT_TRUE(logged("setup.consoleInfo Msg : Vote failed: Target not found"));
    EXPECT_FALSE(server->parts().votes.getVoteObjectFromType(Vote::kKickPlayer, 0).active());
    // Just the start was announced. This ending goes out as a console line and not as a vote
    // event, and it frees the vote object for the next vote.
    EXPECT_EQ(votes().size(), 1u);
}

TEST(VoteRecord, NeededVotesAreTheMajorityRoundedUp) {
    FakePlayerManager players;
    // calcVotesNeeded() is given no player manager, so the head count reaches it through this
    // global slot.
    ScopedSlot<quor::tal2::world::IPlayerManager*> slot(quor::tal2::world::playerManager, &players);
    Vote vote(Vote::kKickPlayer);
    // The rows fit a share above one half and up to 0.6: two humans needing both rules out one
    // half, and five needing three rules out more than 0.6. With nobody connected the plain result
    // is 0.
    for (const auto& [count, needed] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {10, 6}, {0, 0}}) {
        players.connectedHumans = count;
        EXPECT_EQ(quor::gw::calcVotesNeeded(Vote::kMap, vote), needed) << count;
    }
    // The last row left connectedHumans at 0, so a need of 3 can come just from the four humans of
    // the target team.
    vote.setTargetTeam(2);
    players.connectedHumansInTeam[2] = 4;
    EXPECT_EQ(quor::gw::calcVotesNeeded(Vote::kKickTeamPlayer, vote), 3);
}

TEST(VoteRecord, BallotsStayFirstAndOutOfRangeOptionsAreRefused) {
    FakeClock clock;
    Vote vote;
    // Before issueVote() there is nothing to vote on, so the ballot is refused.
    EXPECT_FALSE(vote.layVote(1, 0, 0));
    vote.issueVote(60.0f, 4, 0, 1, 2);
    EXPECT_TRUE(vote.voteInProgress());
    // Option 2 is the first past the two on offer, 0 and 1. The refusal does not spend the voter's
    // ballot, as the next line shows.
    EXPECT_FALSE(vote.layVote(1, 4, 2));
    EXPECT_TRUE(vote.layVote(1, 4, 1));
    // A repeated ballot answers true but leaves the first in place: the voter still has option 1,
    // and the counts stay 0 and 1.
    EXPECT_TRUE(vote.layVote(1, 4, 0));
    EXPECT_EQ(vote.getPlayerVote(1), 1);
    EXPECT_EQ(vote.getVoteCount(), (std::vector<unsigned int>{0, 1}));
    vote.cancelVote();
    EXPECT_FALSE(vote.voteInProgress());
    // -1 stands for no ballot; cancelling forgets those already cast.
    EXPECT_EQ(vote.getPlayerVote(1), -1);
}

}  // namespace
}  // namespace tarvos::test

// The vote message over the HUD world: votes begun in turn and answered first come first, their end by time,
// answer or call, the message's text with its cuts, keys and seconds, and the seconds of a vote on a late
// clock.
#include "game/menu/hud/VoteFeedback.h"
#include "tests/fakes/FakeClock.h"
#include "tests/game/menu/hud/VoteFixture.h"

namespace quor::vyne::test {
namespace {

using gw::menu::VoteFeedback;

// Runs votes through the message they show, on a clock the cases set by hand. The fixture supplies
// a list of two maps, the names of the yes and no keys and the phrases, then publishes the
// message's variables. Each case begins votes, moves them on by refresh, count, answer or end, and
// compares the published text and its visibility. The clock stands still between calls, so the
// seconds left can be worked out exactly.
class VoteFeedbackTest : public VoteTest {
protected:
    VoteFeedbackTest() {
        setupFake.mapList = {{"lower_case_level", gw::GPM_CQ, "my_mod"},
            {"a_level_whose_name_runs_on_for_more_than_thirty_five", gw::GPM_CTF, "a_mod_named_at_length"}};
        pages.controlKeyNames = {{"c_PIVoteYes", L"F1"}, {"c_PIVoteNo", L"F2"}};
        // The id's token has no closing hash, unlike the names': (#PLAYERID) becomes (999) with
        // its bracket kept.
        lexicon({{"VOTEFEEDBACK_MAP", "Map vote: #MAPNAME#"}, {"VOTEFEEDBACK_KICK", "Kick #PLAYERNAME# (#PLAYERID)"},
            {"VOTEFEEDBACK_TEAMKICK", "Team kick #PLAYERNAME# (#PLAYERID)"}, {"VOTE_CAST", "cast"},
            {"VOTE_NEEDED", "needed"}, {"VOTE_YES", "Yes"}, {"VOTE_NO", "No"}, {"VOTE_TIME_LEFT", "Time left"}});
        EXPECT_TRUE(publish(feedback));
    }

    std::string message() { return text("Scoreboard/VoteMessageIngame"); }
    bool shown() { return value("Scoreboard/ShowVoteMessageIngame") != 0; }
    // The message's first line.
    std::string heading() { return message().substr(0, message().find('\n')); }

    // Declared before the feedback, so the clock is in place when the feedback is made and
    // outlives it.
    tarvos::test::FakeClock clock;
    VoteFeedback feedback{reach};
};

TEST_F(VoteFeedbackTest, TheWholeTextWithItsCutsAndKeys) {
    clock.now = 100.0;
    // The arguments are the kind (0 map, 1 kick, 2 team kick), the map's index or player's id, the
    // votes cast, the votes needed and the seconds.
    const int map = feedback.beginVote(0, 1, 2, 5, 30);
    // The level's name is cut to 35 characters and the mod's to 15, which leaves the space before
    // the bracket. Underscores have become spaces and the first letter a capital.
    EXPECT_EQ(message(),
        "Map vote: A level whose name runs on for more\n(CTF, A mod named at ) [2 cast / 5 needed]\n\n"
        "Yes(F1)  No(F2)  Time left (30)");
    gw::GWPlayer* long1 = world.player("Somebody_With_A_Long_Name", nullptr);
    ASSERT_NE(long1, nullptr);
    feedback.endVote(map);
    const int kick = feedback.beginVote(1, long1->getId(), 1, 3, 30);
    // A kick keeps 13 characters of the player's name and a team kick 11; the underscores stay,
    // unlike in map names.
    EXPECT_EQ(heading(), "Kick \"Somebody_With\" (" + std::to_string(long1->getId()) + ")");
    feedback.endVote(kick);
    feedback.beginVote(2, long1->getId(), 1, 3, 30);
    EXPECT_EQ(heading(), "Team kick \"Somebody_Wi\" (" + std::to_string(long1->getId()) + ")");
    EXPECT_NE(message().find("\n[1 cast / 3 needed]\n\n"), std::string::npos) << "no map part in a kick vote";
}

TEST_F(VoteFeedbackTest, AVanishedPlayerOrAMapOutsideTheListLeaveTheirNamesEmpty) {
    feedback.beginVote(1, 999, 1, 3, 30);
    EXPECT_EQ(heading(), "Kick \"\" (999)");
    // The list holds indexes 0 and 1, so these lie just past its end and just before its start.
    for (int outside : {2, -1}) {
        SCOPED_TRACE(outside);
        const int id = feedback.beginVote(0, outside, 1, 3, 30);
        EXPECT_EQ(message().substr(0, message().find('[')), "Map vote: \n(, ) ");
        feedback.endVote(id);
    }
}

TEST_F(VoteFeedbackTest, TwoVotesShowTheSecondAtOnceTheFirstAtTheNextRefreshAndTheAnswerTakesTheFirst) {
    const int first = feedback.beginVote(0, 0, 1, 4, 30);
    const int second = feedback.beginVote(1, 999, 1, 3, 30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(heading(), "Kick \"\" (999)");
    // A new vote shows itself at once, but a refresh goes back to the oldest one still running,
    // which is also the one an answer goes to.
    feedback.updateTime();
    EXPECT_EQ(heading(), "Map vote: Lower case level");
    feedback.updateVote(second, 999, 2, 3);
    EXPECT_EQ(heading(), "Map vote: Lower case level") << "only the first one's count rewrites";
    feedback.updateVote(first, 0, 3, 4);
    EXPECT_NE(message().find("[3 cast / 4 needed]"), std::string::npos);

    // 0 is yes and 1 is no. Either answer ends the first vote and brings up the next, or hides the
    // message when none is left.
    feedback.vote(0);
    EXPECT_EQ(log, (tarvos::test::CallLog{"game.voteMap 0"}));
    EXPECT_EQ(heading(), "Kick \"\" (999)");
    EXPECT_TRUE(shown());
    feedback.vote(1);
    EXPECT_EQ(log.size(), 1u) << "no sends nothing";
    EXPECT_FALSE(shown());
    EXPECT_FALSE(feedback.getVoteActive());
    EXPECT_EQ(feedback.beginVote(2, 999, 1, 2, 30), 3) << "ids are never reused";
    feedback.vote(0);
    EXPECT_EQ(log.back(), "game.voteKickTeam 999");
}

TEST_F(VoteFeedbackTest, MinusOneAndUnknownIdsChangeNothing) {
    const int id = feedback.beginVote(0, 0, 1, 4, 30);
    const std::string before = message();
    for (int unknown : {-1, id + 1}) {
        feedback.updateVote(unknown, 0, 3, 4);
        feedback.endVote(unknown);
    }
    EXPECT_EQ(message(), before);
    EXPECT_EQ(feedback.votes().size(), 1u);
    EXPECT_TRUE(shown());
}

TEST_F(VoteFeedbackTest, AnExpiredVoteEndsAtTheNextRefreshAndTheLastOneHidesTheMessage) {
    clock.now = 50.0;
    // The votes end at 60 and 70. A vote goes once a whole second has passed beyond its end, so
    // the first is still there at 60.5 and gone at 61, when the second has 70 - 61 = 9 left.
    feedback.beginVote(0, 0, 1, 4, 10);
    feedback.beginVote(0, 1, 1, 4, 20);
    clock.now = 60.5;
    feedback.updateTime();
    EXPECT_EQ(feedback.votes().size(), 2u) << "half a second past shows 0 seconds left";
    clock.now = 61.0;
    feedback.updateTime();
    ASSERT_EQ(feedback.votes().size(), 1u);
    EXPECT_EQ(feedback.votes().front()->id, 2);
    EXPECT_NE(message().find("Time left (9)"), std::string::npos);
    EXPECT_TRUE(shown());
    clock.now = 71.0;
    feedback.updateTime();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(feedback.getVoteActive());
}

TEST_F(VoteFeedbackTest, AVoteOnALateClockCountsItsSecondsExactly) {
    // A 32-bit end time would round 10000030.7 up to 10000031 and show a second too many.
    const double start = 1e7 + 0.7;
    clock.now = start;
    feedback.beginVote(0, 0, 1, 4, 30);
    EXPECT_NE(message().find("Time left (30)"), std::string::npos);
    for (int second = 0; second <= 29; ++second) {
        // The tenth of a second leaves 29.9 - second, cut down to 29 - second: 29 on the first
        // pass and 0 on the last.
        clock.now = start + second + 0.1;
        feedback.updateTime();
        EXPECT_NE(message().find("Time left (" + std::to_string(29 - second) + ")"), std::string::npos) << second;
    }
}

TEST_F(VoteFeedbackTest, ATokenIsReplacedOnceAndANumberInDecimal) {
    // The first match alone is replaced; a text without the token comes back unchanged.
    EXPECT_EQ(VoteFeedback::replaceTokenString(L"#A# and #A#", std::string("#A#"), std::string("x")), L"x and #A#");
    EXPECT_EQ(VoteFeedback::replaceTokenString(L"map #MAPNAME#", std::string("#MAPNAME#"), 12345), L"map 12345");
    EXPECT_EQ(VoteFeedback::replaceTokenString(L"nothing", std::string("#A#"), std::string("x")), L"nothing");
}

}  // namespace
}  // namespace quor::vyne::test

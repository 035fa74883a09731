// The map-vote screen over an in-memory menu system: its list's columns and rows, the display forms of the
// names, the votes column and its 256 counts, the row colours, the server lines of every event with the vote
// message they begin, count and end, and the functions that need the mouse pointer.
#include "game/menu/hud/MapVoteInterface.h"
#include "game/menu/hud/VoteFeedback.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/game/menu/hud/VoteFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/menu/FailingAllocation.h"

#include <array>

namespace quor::vyne::test {
namespace {

using gw::menu::MapVoteInterface;

// Components are compared exactly, without a tolerance, so an expected colour must hold the very
// float values that the page hands out.
struct Rgba {
    float r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Publishes the feedback before the page that holds a pointer to it. The members stand in the same
// order because C++ builds them in order and destroys them in reverse, so the feedback outlives
// the page.
class MapVoteTest : public VoteTest {
protected:
    MapVoteTest() {
        // One map for each case the tests need: map 0 has an underscored name and an installed
        // mod, map 1 a mod missing from the installed list, and map 2 a mode value of 0.
        setupFake.mapList = {{"lower_case_level", gw::GPM_TDM, "my_mod"}, {"second", gw::GPM_CTF, "absent_mod"},
            {"third", static_cast<gw::GamePlayMode>(0), "my_mod"}};
        setupFake.installedMods = {"my_mod"};
        EXPECT_TRUE(publish(feedback));
        EXPECT_TRUE(publish(page));
        counts.fill(0);
    }
    // In these tests state 0 starts a vote, 3 is a further ballot, 1 ends the vote without a
    // result and 2 ends it with one. Voter 99 stands for somebody other than the local player, so
    // a start event begins the vote message. The 2 and the 5 return in the server lines.
    gw::VoteStruct event(int state, int map, int voter = 99) {
        gw::VoteStruct vote;
        vote.voterId = voter;
        vote.choice = map;
        vote.firstCount = 2;
        vote.neededVotes = 5;
        vote.time = 30;
        vote.voteState = state;
        return vote;
    }
    GwListBoxData& list() { return *page.getMapList(); }
    std::string cell(int column, int row) { return list().getCellData(column, row); }
    Rgba colour(int column, int row) {
        Rgba c{};
        list().getColor(column, row, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The call also writes the background's position and size; they are received because it needs
    // somewhere to put them, and are not compared.
    Rgba background(int row) {
        Rgba c{};
        float x, y, h, w;
        list().getBackgroundInfo(row, &c.r, &c.g, &c.b, &c.a, &x, &y, &h, &w);
        return c;
    }
    void pointer() { page.setPointerFlags(false, true); }

    gw::menu::VoteFeedback feedback{reach};
    MapVoteInterface page{reach, &feedback};
    std::array<signed char, MapVoteInterface::kVoteCounts> counts{};
};

TEST_F(MapVoteTest, TheListHasItsColumnsAndTwelveRowsAndShowsTheNamesInDisplayForm) {
    ASSERT_NE(page.getMapList(), nullptr);
    ASSERT_EQ(list().columnCount(), 8);
    const int expected[] = {0, 10, 50, 174, 190, 290, 410, 460};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(list().getColData(c)->x, expected[c]) << c;
    EXPECT_EQ(list().maximumRows, 12);
    EXPECT_EQ(value("ScoreboardMapVote/FromSpawnMapVote"), 1);

    // Capturing begins before the paint so that an error raised while the rows are filled is
    // caught. The comparison with a one-element list also proves that the two defined modes report
    // nothing.
    tarvos::test::DebugCapture capture;
    page.paintMapVoteInterface();
    ASSERT_EQ(list().getNumberOfRows(), 3);
    EXPECT_EQ(cell(1, 0), "0");
    // The display form turns underscores into spaces and raises the first letter alone:
    // "lower_case_level" becomes "Lower case level".
    EXPECT_EQ(cell(2, 0), "Lower case level");
    EXPECT_EQ(cell(4, 0), "My mod");
    EXPECT_EQ(cell(5, 0), "Team Deatchmatch");
    EXPECT_EQ(cell(5, 1), "Capture the Flag");
    // Map 2's mode of 0 falls back to the Conquest text, and that fallback is what produces the
    // one captured error.
    EXPECT_EQ(cell(5, 2), "Conquest");
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"The game type is not defined and is not default (GPM_CQ)."}));
    EXPECT_TRUE(list().isPicture(3, 0));
    EXPECT_EQ(text("ScoreboardMapVote/MapVoteActiveMsg"), "VOTEMSG_MAP_INACTIVE");
}

TEST_F(MapVoteTest, RowsAreColouredByTheirModAndTheSelectedRowStandsOut) {
    page.paintMapVoteInterface();
    const Rgba installed{0.332f, 0.691f, 0.859f, 1.0f}, absent{0.859f, 0.332f, 0.332f, 1.0f};
    EXPECT_EQ(colour(2, 0), installed);
    EXPECT_EQ(colour(4, 0), installed);
    // An absent mod colours its row in two shades: the map name gets a soft red, the mod's own
    // name in column 4 a full red. With an installed mod both columns share one blue.
    EXPECT_EQ(colour(2, 1), absent);
    EXPECT_EQ(colour(4, 1), (Rgba{1.0f, 0.0f, 0.0f, 1.0f})) << "an absent mod's name in red";
    EXPECT_EQ(background(0), (Rgba{0.0f, 0.1875f, 0.539f, 0.8f})) << "map 0 is selected at first";
    EXPECT_EQ(background(2), (Rgba{0.0f, 0.0f, 0.0f, 0.0f}));
    pointer();
    // Moving the list's focus does not select by itself: selectMap turns the focused row into the
    // selection, and it needs the pointer flag set just before. The next paint brings the new
    // backgrounds.
    list().setFocusIndexQuick(2);
    EXPECT_TRUE(page.selectMap());
    page.paintMapVoteInterface();
    // Unselected rows need not look alike: row 0 is now half-transparent black, while row 2 was
    // fully transparent before its selection.
    EXPECT_EQ(background(0), (Rgba{0.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(background(2), (Rgba{0.0f, 0.1875f, 0.539f, 0.8f}));
}

TEST_F(MapVoteTest, EveryEventWritesItsServerLineAndDrivesTheVoteMessage) {
    // The feedback's vote id is the index of the map voted on, here 1. The events then run through
    // a start, a ballot, an inconclusive end and a result, and each adds one server line.
    page.processVoteMapEvent(event(0, 1), counts.data());
    EXPECT_EQ(page.getFeedbackVoteId(), 1);
    EXPECT_TRUE(feedback.getVoteActive());
    EXPECT_EQ(text("ScoreboardMapVote/MapVoteActiveMsg"), "VOTEMSG_MAP_PROGRESS");
    page.processVoteMapEvent(event(3, 1), counts.data());
    page.processVoteMapEvent(event(1, 1), counts.data());
    EXPECT_FALSE(feedback.getVoteActive());
    EXPECT_EQ(text("ScoreboardMapVote/MapVoteActiveMsg"), "VOTEMSG_MAP_NONCONCLUSIVE");
    page.processVoteMapEvent(event(2, 1), counts.data());
    // The map number is the index from the event and "Second" is the display form of the list's
    // "second". The inconclusive line prints neededVotes as it came, 5, not the 3 left after the
    // two votes cast.
    EXPECT_EQ(log, (tarvos::test::CallLog{
                       "menu.serverMessage New Map Vote Issued. Vote Cast On map 1, Second. (2 cast of 5 needed)",
                       "menu.serverMessage Vote Cast On Map 1, Second. (2 cast of 5 needed)",
                       "menu.serverMessage Map Vote was non-conclusive. 5 more vote(s) needed.",
                       "menu.serverMessage Map Vote Result 2 Players voted for map #1, Second."}));
    EXPECT_EQ(page.getVoteState(), 2);
}

TEST_F(MapVoteTest, AVoteOfTheLocalPlayerStartsNoMessageAndHisBallotEndsOne) {
    gw::GWPlayer* local = world.player("Pat", nullptr);
    ASSERT_NE(local, nullptr);
    // The local player has to be known before the first event, because the voter's id is what
    // tells his own vote from another's.
    tal2::world::playerManager->setLocalHumanPlayer(local);
    page.processVoteMapEvent(event(0, 0, local->getId()), counts.data());
    EXPECT_EQ(page.getFeedbackVoteId(), -1);
    EXPECT_FALSE(feedback.getVoteActive());
    EXPECT_EQ(text("ScoreboardMapVote/MapVoteActiveMsg"), "VOTEMSG_MAP_PROGRESS");
    // The same vote started by voter 99 does begin the message, which gives the local player's
    // ballot below something to end.
    page.processVoteMapEvent(event(0, 0), counts.data());
    ASSERT_TRUE(feedback.getVoteActive());
    page.processVoteMapEvent(event(3, 0, local->getId()), counts.data());
    EXPECT_FALSE(feedback.getVoteActive()) << "answered by his own ballot";
}

TEST_F(MapVoteTest, SuccessNamesTheMapByItsIndex) {
    // The placeholder stands twice to show that one replacement is made: the first becomes the
    // index 2, not the name "Third", and the second stays as written.
    lexicon({{"VOTEMSG_MAP_SUCCESS", "Next map: #MAPNAME#, #MAPNAME#"}});
    page.processVoteMapEvent(event(2, 2), nullptr);
    EXPECT_EQ(text("ScoreboardMapVote/MapVoteActiveMsg"), "Next map: 2, #MAPNAME#");
}

TEST_F(MapVoteTest, TheVotesColumnShowsPositiveCountsOfARunningVoteOnly) {
    counts[1] = 3;
    // A running vote may come without counts; the null pointer must give an empty column, not a
    // read through it.
    page.processVoteMapEvent(event(0, 1), nullptr);
    page.paintMapVoteInterface();
    EXPECT_EQ(cell(6, 1), "") << "no counts";
    page.processVoteMapEvent(event(0, 1), counts.data());
    page.paintMapVoteInterface();
    EXPECT_EQ(cell(6, 0), "") << "a count of 0";
    EXPECT_EQ(cell(6, 1), "3");
    // No event follows this change, yet the next paint shows 4: the page keeps the pointer and
    // reads the array at each paint, so the array must outlive the vote.
    counts[1] = 4;
    page.paintMapVoteInterface();
    EXPECT_EQ(cell(6, 1), "4") << "the column follows while open";
    page.processVoteMapEvent(event(2, 1), counts.data());
    page.paintMapVoteInterface();
    EXPECT_EQ(cell(6, 1), "") << "a vote that ended";
    // The rebuild makes the next paint treat the page as newly opened, which replaces the finished
    // vote's message with the inactive one.
    page.setRebuild();
    page.paintMapVoteInterface();
    EXPECT_EQ(text("ScoreboardMapVote/MapVoteActiveMsg"), "VOTEMSG_MAP_INACTIVE") << "reopened after the end";
}

TEST_F(MapVoteTest, AMapListLongerThanTheCountsReadsNoCountPastThem) {
    // The resize keeps the three maps and adds 298. The counts cover indices 0 to 255, so row 255
    // is the last with a number; as each count is 1, the blank at row 256 cannot come from a count
    // of 0.
    setupFake.mapList.resize(301, {"level", gw::GPM_CQ, "my_mod"});
    counts.fill(1);
    page.processVoteMapEvent(event(0, 0), counts.data());
    page.paintMapVoteInterface();
    ASSERT_EQ(list().getNumberOfRows(), 301);
    EXPECT_EQ(cell(6, 255), "1");
    EXPECT_EQ(cell(6, 256), "");
    EXPECT_EQ(cell(6, 300), "");
    EXPECT_EQ(value("ScoreboardMapVote/ShowMapScrollbar"), 1);
}

TEST_F(MapVoteTest, TheFunctionsNeedAPointerFlag) {
    for (bool (MapVoteInterface::*call)() : {&MapVoteInterface::selectMap, &MapVoteInterface::voteMap,
             &MapVoteInterface::scrollUpMapVote, &MapVoteInterface::scrollDownMapVote})
        EXPECT_FALSE((page.*call)());
    EXPECT_TRUE(log.empty());
    // Either flag is enough on its own: voteMap passes with the first, the scroll with the second.
    // The vote goes to map 0, the selection at the start, and the scroll adds nothing to the log.
    page.setPointerFlags(true, false);
    EXPECT_TRUE(page.voteMap());
    page.setPointerFlags(false, true);
    EXPECT_TRUE(page.scrollDownMapVote());
    EXPECT_EQ(log, (tarvos::test::CallLog{"game.voteMap 0"}));
}

TEST_F(MapVoteTest, WithoutItsListThePageRegistersNothingMoreAndSaysNoSilently) {
    MapVoteInterface other{reach, &feedback};
    other.init(&system);
    testing::internal::CaptureStderr();
    {
        // Choosing the failure by the list's size aims it at the list itself, and the inner block
        // confines it to registerMenuData.
        FailingAllocation fail(1, sizeof(GwListBoxData));
        EXPECT_FALSE(other.registerMenuData());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(other.getMapList(), nullptr);
    other.paintMapVoteInterface();  // nothing to fill
}

}  // namespace
}  // namespace quor::vyne::test

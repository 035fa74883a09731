// The score board over the HUD world: rows per team from the players by score, their colours, backgrounds,
// pictures and numbers, the kept rows of the round's end, the totals, the actions on a selected row and the
// kick votes.
#include "game/api/IGameServer.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "tools/content/LexiconWriter.h"

#include "core/Locale.h"
#include "io/api/GamePath.h"

namespace quor::vyne::test {
namespace {

using gw::menu::Scoreboard;

// The game server's ballots, "vote.kick <id>", "vote.teamKick <id>", and its tagged player.
class Ballots : public gw::IGameServer {
public:
    // Nothing is counted: the object is a member of NetworkedGame and lives and dies with it,
    // whatever callers release.
    int addRef() override { return 1; }
    int release() override { return 1; }
    IBase* queryInterface(unsigned int) override { return this; }
    void giveDamage(tal2::world::IObject*, float, int, int, int, const tal2::Pos3&, int, bool, bool) override {}
    int getMaterialToGiveDamage() override { return 0; }
    void getFrameStats(int&, int&) const override {}
    int getTagPlayerId() override { return tagged; }
    // -1 stands for nobody tagged; a test puts a player's id here before painting.
    int tagged = -1;
    bool voteKickPlayer(int id) override {
        log.push_back("vote.kick " + std::to_string(id));
        return true;
    }
    bool voteKickTeamPlayer(int id) override {
        log.push_back("vote.teamKick " + std::to_string(id));
        return true;
    }
    // Kept apart from the fixture's call log, so a test can compare the ballots without the
    // entries of the HUD and the menu.
    std::vector<std::string> log;
};

// A game that is found to be networked because it answers the two interface ids. Both lead to the
// same Ballots object, so votes and the tagged player come from one place; other ids get null.
class NetworkedGame : public tarvos::test::TestGame {
public:
    IBase* queryInterface(unsigned int iid) override {
        return iid == gw::IID_IGameNetworked || iid == gw::IID_IGameServer ? &ballots : nullptr;
    }
    Ballots ballots;
};

// Tests the board without drawing: a test changes players, calls paint() and reads the rows from
// the list data and the totals from the published variables.
class ScoreboardPage : public HudTest {
protected:
    // Runs before the constructors of derived fixtures, so the board is published and shown by the
    // time they add players and paint.
    ScoreboardPage() {
        menu.mapNode = &map;
        menu.multiplayer = true;
        EXPECT_TRUE(publish(board));
        board.setShowSpawnScoreboard(true);
    }

    // A game player of the team with the score; alive unless said.
    gw::GWPlayer* add(const std::string& name, int team, int score, bool alive = true, int id = -1) {
        auto* made = gw::asGWPlayer(tal2::world::playerManager->createPlayer("GWPlayer", name, id));
        EXPECT_NE(made, nullptr) << name;
        made->setTeam(team);
        made->setIsAlive(alive);
        made->setRoundCounter(gw::GWPlayer::kScore, score);
        return made;
    }
    void makeLocal(gw::GWPlayer* player) { tal2::world::playerManager->setLocalHumanPlayer(player); }
    // The manager takes the player out while he still exists, and the reference is released after
    // that. The pointer must not be used again.
    void leave(gw::GWPlayer* player) {
        tal2::world::playerManager->removePlayer(player);
        player->release();
    }
    void paint() { board.paintScoreboard(nullptr); }
    // Team 2 is the allied list, any other number the axis list. The reference is to the board's
    // own data, so a focus set through it is seen by the board.
    GwListBoxData& list(int team) { return *(team == 2 ? board.alliedList() : board.axisList()); }
    // The row of the player in the team's list, by the hidden id column; -1 when he is not listed.
    int rowOf(int team, gw::GWPlayer* player) {
        return list(team).findRow(Scoreboard::kIdColumn, std::to_string(player->getId()));
    }
    // Column 1 is the name column; its text colour tells who the player is.
    Color colour(int team, int row) {
        Color c;
        list(team).getColor(1, row, &c.red, &c.green, &c.blue, &c.alpha);
        return c;
    }
    Color rowBackground(int team, int row) {
        Color c;
        float x, y, h, w;
        // The call also fills in position and size, height before width, which are dropped here.
        list(team).getBackgroundInfo(row, &c.red, &c.green, &c.blue, &c.alpha, &x, &y, &h, &w);
        return c;
    }
    // Pictures are compared by handle, which relies on the system giving one name the same handle
    // again.
    int picture(const std::string& name) { return system.pictureHandle(name.c_str()); }

    tarvos::test::FakeGwMenu menu;
    tarvos::test::FakeMapNode map;
    tarvos::test::CallLog log;
    tarvos::test::FakeHud hud{log};
    tarvos::test::ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, &hud};
    NetworkedGame networked;
    tarvos::test::ScopedSlot<gw::IGame*> gameSlot{gw::game, &networked};
    gw::menu::HudReach reach{&menu};
    // Declared last because it refers to reach and hud, and so destroyed before them and before
    // the slots are put back.
    Scoreboard board{reach, hud};
};

void expectColour(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.red, expected.red);
    EXPECT_FLOAT_EQ(actual.green, expected.green);
    EXPECT_FLOAT_EQ(actual.blue, expected.blue);
    EXPECT_FLOAT_EQ(actual.alpha, expected.alpha);
}

TEST_F(ScoreboardPage, APlayerWhoJoinsIsListedFromTheNextPaintAndOneWhoLeavesTakesExactlyOneRow) {
    makeLocal(add("Local", 2, 5));
    gw::GWPlayer* anna = add("Anna", 2, 9);
    add("Bert", 1, 3);
    paint();
    EXPECT_EQ(list(2).getNumberOfRows(), 2);
    EXPECT_EQ(list(1).getNumberOfRows(), 1);
    EXPECT_EQ(rowOf(2, anna), 0);  // by score
    gw::GWPlayer* cleo = add("Cleo", 2, 1);
    // Adding a player does not touch the rows; he appears with the next paint.
    EXPECT_EQ(rowOf(2, cleo), -1);
    paint();
    EXPECT_EQ(rowOf(2, cleo), 2);
    leave(anna);
    paint();
    EXPECT_EQ(list(2).getNumberOfRows(), 2);
    // Scores 9, 5 and 1 gave Anna row 0, Local row 1 and Cleo row 2. Without Anna the rows close
    // up and Cleo moves to 1.
    EXPECT_EQ(rowOf(2, cleo), 1);
    EXPECT_EQ(list(1).getNumberOfRows(), 1);
}

TEST_F(ScoreboardPage, RowsTakeTheColourAndBackgroundOfWhoThePlayerIs) {
    // The local player is on the axis side here, whose own colour differs from the allied one the
    // pixel test covers.
    gw::GWPlayer* local = add("Local", 1, 50);
    makeLocal(local);
    gw::GWPlayer* alliedAlive = add("AlliedAlive", 2, 40);
    gw::GWPlayer* alliedDead = add("AlliedDead", 2, 30, false);
    gw::GWPlayer* axisAlive = add("AxisAlive", 1, 20);
    gw::GWPlayer* axisDead = add("AxisDead", 1, 10, false);
    gw::GWPlayer* alliedBuddy = add("AlliedBuddy", 2, 5);
    // This buddy is dead and still expected in green: being a buddy comes before being dead.
    gw::GWPlayer* axisBuddy = add("AxisBuddy", 1, 4, false);
    gw::GWPlayer* tagged = add("Tagged", 2, 3);
    networked.ballots.tagged = tagged->getId();
    map.buddies = {alliedBuddy->getId(), axisBuddy->getId()};
    paint();
    struct Case {
        gw::GWPlayer* player;
        int team;
        Color colour, background;
    };
    const Color clear{0, 0, 0, 0};
    for (const Case& c : {Case{local, 1, {1, 0.7f, 0.7f, 1}, {0, 0, 0, 0.5f}},
             Case{alliedAlive, 2, {85 / 256.0f, 177 / 256.0f, 220 / 256.0f, 1}, clear},
             Case{alliedDead, 2, {42 / 256.0f, 101 / 256.0f, 130 / 256.0f, 1}, clear},
             Case{axisAlive, 1, {220 / 256.0f, 85 / 256.0f, 85 / 256.0f, 1}, clear},
             Case{axisDead, 1, {154 / 256.0f, 47 / 256.0f, 47 / 256.0f, 1}, clear},
             Case{alliedBuddy, 2, {0, 1, 0, 1}, clear}, Case{axisBuddy, 1, {0, 1, 0, 1}, clear},
             Case{tagged, 2, {85 / 256.0f, 177 / 256.0f, 220 / 256.0f, 1},
                 {10 / 256.0f, 63 / 256.0f, 88 / 256.0f, 0.5f}}}) {
        SCOPED_TRACE(c.player->getName());
        const int row = rowOf(c.team, c.player);
        // Ends the test when the player is not listed, since row -1 must not be passed to the
        // colour queries below.
        ASSERT_GE(row, 0);
        expectColour(colour(c.team, row), c.colour);
        expectColour(rowBackground(c.team, row), c.background);
    }
    EXPECT_EQ(list(2).getPicture(0, rowOf(2, alliedDead)), picture("Debriefing/classes/dead_16x16.tga"));
}

TEST_F(ScoreboardPage, MedalsShowGoldBeforeSilverBeforeBronzeInTheAlliedPicturesOnBothLists) {
    makeLocal(add("Local", 2, 0));
    gw::GWPlayer* decorated = add("Decorated", 1, 9);
    // The places are counts of gold, silver and bronze: 2, 0, 1 fill the three slots with gold,
    // gold, bronze. The player is on the axis side and still gets the allied pictures.
    decorated->setPlaces({2, 0, 1});
    gw::GWPlayer* plain = add("Plain", 2, 8);
    paint();
    const int decoratedRow = rowOf(1, decorated), plainRow = rowOf(2, plain);
    const char* expected[] = {"Debriefing/medals/allied_gold_8x8.tga", "Debriefing/medals/allied_gold_8x8.tga",
        "Debriefing/medals/allied_bronze_8x8.tga"};
    for (int slot = 0; slot < 3; ++slot) {
        // The medals take columns 11 to 13, drawn 10 units apart at 340, 350 and 360.
        EXPECT_EQ(list(1).getPicture(11 + slot, decoratedRow), picture(expected[slot])) << slot;
        EXPECT_EQ(list(2).getPicture(11 + slot, plainRow), picture("Debriefing/medals/empty_8x8.tga")) << slot;
        EXPECT_FLOAT_EQ(list(1).getPictureXoffset(11 + slot, decoratedRow), 340.0f + 10 * slot);
    }
    // Called directly, the function does know the axis pictures. Slots count from 1 here: with one
    // gold and one silver, slot 2 is the silver. A team that is neither 1 nor 2 gets the empty
    // picture even with a gold medal.
    EXPECT_EQ(Scoreboard::getMedalPicture(2, 1, 1, 1, 0), "Debriefing/medals/axis_silver_8x8.tga");
    EXPECT_EQ(Scoreboard::getMedalPicture(1, 3, 1, 0, 0), "Debriefing/medals/empty_8x8.tga");
}

TEST_F(ScoreboardPage, ThePlayerNumberShowsOnlyForHumansInAMultiplayerGame) {
    gw::GWPlayer* human = add("Human", 2, 2);
    makeLocal(human);
    gw::GWPlayer* bot = add("Bot", 2, 1);
    bot->setIsAIPlayer(true);
    paint();
    EXPECT_EQ(list(2).getCellData(7, rowOf(2, human)), "<" + std::to_string(human->getId()) + ">");
    EXPECT_EQ(list(2).getCellData(7, rowOf(2, bot)), "");
    // The same human loses his number at the next paint, so the mode is read while painting and
    // not just when the row is first made.
    menu.multiplayer = false;
    paint();
    EXPECT_EQ(list(2).getCellData(7, rowOf(2, human)), "");
}

TEST_F(ScoreboardPage, DuringTheDebriefingTheFirstTenRowsOverBothListsAreNumbered) {
    makeLocal(add("P0", 2, 100));
    std::vector<gw::GWPlayer*> players;
    // Odd n go to the axis and even n to the allied side with falling scores, so the ranking
    // alternates between the lists. P1 leads the axis list but is second overall and gets picture
    // 2.
    for (int n = 1; n < 12; ++n)
        players.push_back(add("P" + std::to_string(n), n % 2 ? 1 : 2, 100 - n));
    hud.debriefingState = 1;
    paint();
    for (int n = 1; n < 12; ++n) {
        gw::GWPlayer* player = players[n - 1];
        const int team = player->getTeam();
        const std::string expected =
            n < 10 ? "ToolTip/" + std::to_string(n + 1) + "_16x16.tga" : "Debriefing/classes/dead_16x16.tga";
        EXPECT_EQ(list(team).getPicture(0, rowOf(team, player)), picture(expected)) << n;
    }
}

TEST_F(ScoreboardPage, AtTheRoundsEndPlayersKeepTheirRowsAndSurplusRowsStay) {
    makeLocal(add("Local", 2, 1));
    gw::GWPlayer* first = add("First", 2, 9);
    gw::GWPlayer* second = add("Second", 2, 5);
    gw::GWPlayer* leaving = add("Leaving", 2, 0);
    paint();
    // The paint before this has given out the rows: First 0, Second 1, Local 2, Leaving 3. From
    // here on they are kept.
    board.setEndGame(true);
    // With 20 points Second would lead a freshly sorted list, yet he is expected to stay in row 1.
    second->setRoundCounter(gw::GWPlayer::kScore, 20);
    leave(leaving);
    paint();
    EXPECT_EQ(rowOf(2, first), 0);
    EXPECT_EQ(rowOf(2, second), 1);
    // Three players are left but four rows remain, since the row of the one who left is not taken
    // away.
    EXPECT_EQ(list(2).getNumberOfRows(), 4);
}

TEST_F(ScoreboardPage, AnIdOutsideTheRowTableTakesAFreeRowAndMovesNoOther) {
    makeLocal(add("Local", 2, 1));
    gw::GWPlayer* kept = add("Kept", 2, 5);
    paint();
    board.setEndGame(true);
    // The explicit id 300 is what puts this player outside the table. His 9 points would earn row
    // 0, but Kept has it and Local has row 1, so he gets row 2.
    gw::GWPlayer* stranger = add("Stranger", 2, 9, true, 300);
    ASSERT_EQ(stranger->getId(), 300);
    paint();
    EXPECT_EQ(rowOf(2, kept), 0);
    EXPECT_EQ(list(2).getCellData(1, 0), "");  // the wide name column
    EXPECT_EQ(list(2).getWCellData(1, 0), L"Kept");
    EXPECT_EQ(rowOf(2, stranger), 2);
    // Once the round's end is over the list is sorted afresh and the 9 points lead.
    board.setEndGame(false);
    paint();
    EXPECT_EQ(rowOf(2, stranger), 0);
}

TEST_F(ScoreboardPage, TotalsAveragePingsInWholeNumbersAndShowTheScrollBarForHiddenRows) {
    makeLocal(add("Local", 2, 3));
    tal2::world::playerManager->getLocalHumanPlayer()->getGamePlayer()->asGWPlayer()->setPing(50);
    add("B", 2, 2)->setPing(60);
    add("C", 2, 1)->setPing(71);
    paint();
    // 50 + 60 + 71 = 181, and 181 / 3 is 60 with the fraction dropped. The axis side has no
    // players, and its average is 0 rather than a division by zero.
    EXPECT_EQ(value("Scoreboard/AlliedPingTotal"), 60);
    EXPECT_EQ(value("Scoreboard/AlliedPlayerTotal"), 3);
    EXPECT_EQ(value("Scoreboard/AxisPingTotal"), 0);
    // No list box shows the lists here, so every written row is hidden.
    EXPECT_EQ(value("Scoreboard/ShowScrollBarAllied"), 1);
    EXPECT_EQ(value("Scoreboard/ShowScrollBarAxis"), 0);
}

// The four players are member initialisers, so they exist before the constructor body names the
// local one and paints; a test starts with rows already written.
class ScoreboardActions : public ScoreboardPage {
protected:
    ScoreboardActions() {
        makeLocal(local);
        paint();
    }
    // Moves the list's focus and nothing else; a select function must follow to make the row the
    // selected player, as a clicked row's action does in the pixel page. The player must be
    // listed, or the focus becomes -1.
    void focus(int team, gw::GWPlayer* player) { list(team).setFocusIndexQuick(rowOf(team, player)); }

    gw::GWPlayer* local = add("Local", 2, 9);
    gw::GWPlayer* mate = add("Mate", 2, 5);
    gw::GWPlayer* enemy = add("Enemy", 1, 4);
    // A lambda, so that the bot is marked as one before the constructor paints the rows.
    gw::GWPlayer* bot = [this] {
        gw::GWPlayer* made = add("Bot", 1, 3);
        made->setIsAIPlayer(true);
        return made;
    }();
};

TEST_F(ScoreboardActions, WithoutThePointerEveryFunctionAnswersFalse) {
    board.setSpawnMode(false);
    for (bool (Scoreboard::*function)() : {&Scoreboard::selectPlayerAllied, &Scoreboard::selectPlayerAxis,
             &Scoreboard::voteKickPlayer, &Scoreboard::voteKickTeamPlayer, &Scoreboard::kickPlayer,
             &Scoreboard::banPlayer, &Scoreboard::addBuddy, &Scoreboard::dropBuddy, &Scoreboard::scrollUpAxis,
             &Scoreboard::scrollDownAxis, &Scoreboard::scrollUpAllied, &Scoreboard::scrollDownAllied})
        EXPECT_FALSE((board.*function)());
    // The mouse pointer alone is enough, without spawn mode. kickPlayer then answers true although
    // nobody is selected.
    board.setMousePointer(true);
    EXPECT_TRUE(board.kickPlayer());
}

TEST_F(ScoreboardActions, SelectingARowClearsTheOtherListsFocusAndEnablesItsActions) {
    // The axis row is focused first so that selecting the allied row has something to clear.
    focus(1, enemy);
    focus(2, mate);
    EXPECT_TRUE(board.selectPlayerAllied());
    EXPECT_EQ(list(1).focusIndex(), -1);
    EXPECT_EQ(board.getSelectedPlayerId(), mate->getId());
    // The selection holds at once, but the flags and the highlighted background are read after a
    // paint.
    paint();
    EXPECT_EQ(value("Scoreboard/EnableVoteKick"), 1);
    EXPECT_EQ(value("Scoreboard/EnableVoteKickTeam"), 1);
    EXPECT_EQ(value("Scoreboard/EnableAddBuddy"), 1);
    expectColour(rowBackground(2, rowOf(2, mate)), {0, 0.1875f, 0.539f, 0.8f});
    EXPECT_TRUE(board.voteKickPlayer());
    EXPECT_TRUE(board.voteKickTeamPlayer());
    EXPECT_EQ(networked.ballots.log, (std::vector<std::string>{"vote.kick " + std::to_string(mate->getId()),
                                         "vote.teamKick " + std::to_string(mate->getId())}));
}

TEST_F(ScoreboardActions, InASinglePlayerGameNoRowStaysSelected) {
    board.setSinglePlayer(true);
    focus(2, mate);
    // The function still answers true; what differs is that the list's focus is dropped at once.
    EXPECT_TRUE(board.selectPlayerAllied());
    EXPECT_EQ(list(2).focusIndex(), -1);
    paint();
    EXPECT_EQ(board.getSelectedPlayerId(), -1);
    EXPECT_EQ(value("Scoreboard/EnableVoteKick"), 0);
    EXPECT_EQ(value("Scoreboard/EnableAddBuddy"), 0);
}

TEST_F(ScoreboardActions, KickVotesGoOnlyAgainstHumansAndTeamKicksOnlyAgainstMates) {
    EXPECT_EQ(board.getSelectedPlayerId(), -1);
    // The answer does not tell whether a ballot was cast: with nobody selected it is true, for a
    // bot false, and for a team kick against an enemy true again. The empty log at the end covers
    // the three cases together.
    EXPECT_TRUE(board.voteKickPlayer());  // nobody selected
    focus(1, bot);
    EXPECT_TRUE(board.selectPlayerAxis());
    paint();
    EXPECT_EQ(value("Scoreboard/EnableVoteKick"), 0);
    EXPECT_FALSE(board.voteKickPlayer());
    focus(1, enemy);
    EXPECT_TRUE(board.selectPlayerAxis());
    paint();
    EXPECT_EQ(value("Scoreboard/EnableVoteKickTeam"), 0);
    EXPECT_TRUE(board.voteKickTeamPlayer());
    EXPECT_TRUE(networked.ballots.log.empty());
}

TEST_F(ScoreboardActions, BuddiesGoToTheMapNodeEvenWithNobodySelected) {
    EXPECT_TRUE(board.addBuddy());
    EXPECT_TRUE(board.dropBuddy());
    // The board passes -1 on as it is, so the map node has to cope with an id that belongs to no
    // player.
    EXPECT_EQ(map.added, std::vector<int>{-1});
    EXPECT_EQ(map.removed, std::vector<int>{-1});
}

TEST_F(ScoreboardActions, AChangeOfVisibilityClearsTheSelection) {
    focus(2, mate);
    EXPECT_TRUE(board.selectPlayerAllied());
    // The fixture has already shown the board, so this repeats the present state and must leave
    // the selection alone. Hiding it clears selection and focus without a paint.
    board.setShowSpawnScoreboard(true);
    EXPECT_EQ(board.getSelectedPlayerId(), mate->getId());
    board.setShowSpawnScoreboard(false);
    EXPECT_EQ(board.getSelectedPlayerId(), -1);
    EXPECT_EQ(list(2).focusIndex(), -1);
}

TEST_F(ScoreboardActions, KickVotesReportTheirStatesAndOpenFeedbackOnlyForOthersVotes) {
    // The menu writes to the same log as the HUD, so the order of messages and HUD calls can be
    // checked in one list.
    menu.log = &log;
    gw::VoteStruct vote;
    vote.voterId = mate->getId();
    vote.choice = 7;
    vote.firstCount = 1;
    vote.neededVotes = 4;
    vote.time = 30;
    vote.voteKind = 1;
    // State 0 announces a new vote. Since a mate cast it, the message is followed by beginVote,
    // whose last values 7 1 4 30 are the choice, the votes cast, the votes needed and the time.
    vote.voteState = 0;
    board.processVoteKickEvent(vote);
    vote.voterId = local->getId();
    // State 3 reports a further vote: the message drops its opening words and updateVote follows.
    // With the local player as the voter, endVote comes last.
    vote.voteState = 3;
    vote.firstCount = 2;
    board.processVoteKickEvent(vote);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "menu.serverMessage New Kick Vote issued. Vote Cast On Player 7. (1 cast of 4 needed)",
                       "hud.beginVote 1 7 1 4 30", "menu.serverMessage Vote Cast On Player 7. (2 cast of 4 needed)",
                       "hud.updateVote 7 7 2 4", "hud.endVote 7"}));
    log.clear();
    vote.voteState = 0;
    // Kind 2 is the team vote, which adds (Team) to the messages.
    vote.voteKind = 2;
    board.processVoteKickEvent(vote);  // cast by the local player: no feedback entry
    vote.voteState = 1;
    vote.neededVotes = 2;
    board.processVoteKickEvent(vote);
    EXPECT_EQ(log,
        (std::vector<std::string>{"menu.serverMessage New Kick Vote (Team) issued. Vote Cast On Player "
                                  "7. (2 cast of 4 needed)",
            "menu.serverMessage Kick Vote (Team) was non-conclusive. 2 more vote(s) needed.", "hud.endVote -1"}));
    // No lexicon is loaded yet, so the text shown is the key itself.
    EXPECT_EQ(text("Scoreboard/KickVoteActive"), "VOTEMSG_KICK_NONCONCLUSIVE");
    using tal2::tool::LexiconWriter;
    // One entry with a placeholder is enough: the board is expected to replace #PLAYERNAME# by 7,
    // the choice of the vote.
    world.engine.disk().add("Lexicon/votes.dat",
        LexiconWriter({LexiconWriter::row({"Key", "English"}),
                          LexiconWriter::row({"VOTEMSG_KICK_SUCCESS", "#PLAYERNAME# was kicked"})})
            .bytes());
    tal2::locale.setLocale(tal2::LocaleEnglish);
    tal2::locale.loadLexicon(*tal2::io::GamePath::confine("Lexicon/votes.dat"), false, false);
    vote.voteState = 2;
    board.processVoteKickEvent(vote);
    // The locale is shared by the whole process, so the lexicon is removed before the checks and
    // later tests see bare keys again.
    tal2::locale.removeAllLexicon();
    EXPECT_EQ(log.back(), "hud.endVote -1");
    // The log still holds the entries of the two events before, so the new ones are read from its
    // end.
    EXPECT_EQ(log[log.size() - 2], "menu.serverMessage Kick Vote (Team) Result 2 Players voted to kick player #7");
    EXPECT_EQ(text("Scoreboard/KickVoteActive"), "7 was kicked");
}

}  // namespace
}  // namespace quor::vyne::test

// What the game client shows of the server's events: the HUD's crosshair, briefing, radio, score board, spawn
// menu and votes, the root menu's lines and flag messages, the pages' server name and profile name, and the
// setup's map list; each with the player it concerns.
#include "tests/game/net/client/ClientFixture.h"

#include "game/api/ChatMessage.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/rules/GWPlayer.h"

#include <functional>

namespace tarvos::test {
namespace {

using namespace quor::gw;
using Lines = std::vector<std::string>;

// Connected, with the own player Anna (7, team 1) and the remote Bert (3, team 2).
class ClientShowsTest : public ClientFixture {
protected:
    // The helper's ASSERTs return from the helper alone; this wrapper carries a failed join on to
    // SetUp, so no test body runs with a null player.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(joinWithAnnaAndBert(3));
        log.clear();
    }
    // The HUD line prints state, kind and choice, then 2 0 3 20, of which 2, 3 and 20 are fixed
    // here. eventPacket deletes the event after serializing it, so it must come from new.
    static VoteEvent* vote(unsigned int kind, int voter, int choice, unsigned int state = 0) {
        auto* event = new VoteEvent();
        event->mKind = kind;
        event->mVoterId = static_cast<unsigned char>(voter);
        event->mChoice = static_cast<unsigned char>(choice);
        event->mState = state;
        event->mFirstCount = 2;
        event->mNeededVotes = 3;
        event->mVotingTime = 20.0f;
        return event;
    }
};

// The rows share one client and run in order: a game mode or status set for one row stays for the
// next, and Bert's leaving comes last because earlier rows need player 3.
TEST_F(ClientShowsTest, EachEventReachesWhatShowsIt) {
    const struct {
        const char* what;
        std::function<void(GameClient&)> before;
        // A factory, because deliver deletes the events it is given.
        std::function<std::vector<GameEvent*>()> events;
        // Compared whole, so an empty list demands silence. In the three rules rows the first
        // ratio is shown times 100 (0.25 gives 25); the second is too in conquest and co-op (1.5
        // gives 150) but stays 1.5 in team deathmatch.
        Lines lines;
    } cases[] = {
        {"rules in conquest: tickets in percent", [](GameClient& c) { c.setGamePlayMode(GPM_CQ); },
            [] { return std::vector<GameEvent*>{new GameRulesEvent(false, false, 0.5f, 1.5f, 600, 0, true)}; },
            {"hud.setCrossHairCenterPoint 1", "hud.setWelcomeInfo 50 150 1"}},
        {"rules in co-op", [](GameClient& c) { c.setGamePlayMode(GPM_COOP); },
            [] { return std::vector<GameEvent*>{new GameRulesEvent(false, true, 0.25f, 2.0f, 600, 0, false)}; },
            {"hud.setCrossHairCenterPoint 0", "hud.setWelcomeInfo 25 200 0"}},
        {"rules in team deathmatch: the ratio as it is", [](GameClient& c) { c.setGamePlayMode(GPM_TDM); },
            [] { return std::vector<GameEvent*>{new GameRulesEvent(false, true, 0.25f, 1.5f, 600, 0, false)}; },
            {"hud.setCrossHairCenterPoint 0", "hud.setWelcomeInfo 25 1.5 0"}},
        {"welcome line", nullptr, [] { return std::vector<GameEvent*>{new WelcomeMsgEvent("Play fair", 2)}; },
            {"hud.setWelcomeMessage 2 Play fair"}},
        {"radio: team call, nearby call, unknown sender", nullptr,
            [] {
                return std::vector<GameEvent*>{new RadioMessageEvent(12, true, 3), new RadioMessageEvent(14, false, 3),
                    new RadioMessageEvent(12, true, 9)};
            },
            {"hud.outputRadioMessage Bert 12", "hud.outputLocalMessage Bert 14"}},
        {"flag taken and dropped by each team, by nobody", nullptr,
            [] {
                // Taken gives 0 for team 1 and 1 for team 2, but dropped gives 7 for team 1 and 6
                // for team 2. Player 9 is unknown, so no team can be chosen and no line comes.
                return std::vector<GameEvent*>{new FlagHolderEvent(true, 7), new FlagHolderEvent(true, 3),
                    new FlagHolderEvent(false, 7), new FlagHolderEvent(false, 3), new FlagHolderEvent(true, 9)};
            },
            {"menu.captureTheFlag 0 Anna", "menu.captureTheFlag 1 Bert", "menu.captureTheFlag 7 Anna",
                "menu.captureTheFlag 6 Bert"}},
        {"hits: sector from 1, strength out of 255", nullptr,
            [] {
                // Sector 2 is shown as 3 and 0 as 1; 255 / 255 gives strength 1 and 51 / 255 gives
                // 0.2.
                return std::vector<GameEvent*>{new HitFromPosEvent(2, 255), new HitFromPosEvent(0, 51)};
            },
            {"menu.hitFromPos 3 1", "menu.hitFromPos 1 0.2"}},
        {"server name", nullptr, [] { return std::vector<GameEvent*>{new ServerInfoEvent2("Front")}; },
            {"pages.setCreateGameServerName Front"}},
        {"map list: a listed entry only", nullptr,
            [] {
                return std::vector<GameEvent*>{new MapEvent(true, "isle", GPM_TDM, "tarvos"),
                    new MapEvent(false, "dune", GPM_CQ, "tarvos")};
            },
            {"setup.addLevel isle GPM_TDM tarvos"}},
        {"a round's end closes the score board", [](GameClient& c) { c.setGameStatus(2); },
            [] { return std::vector<GameEvent*>{new GameStatusEvent(3)}; }, {"hud.scoreBoard 0"}},
        {"a round's end while playing", [](GameClient& c) { c.setGameStatus(1); },
            [] { return std::vector<GameEvent*>{new GameStatusEvent(3)}; }, {}},
        {"captures by each team", nullptr,
            [] {
                return std::vector<GameEvent*>{new ScoreMsgEvent(0, 7), new ScoreMsgEvent(2, 3)};
            },
            {"menu.captureTheFlag 2 Anna", "menu.captureTheFlag 5 Bert"}},
        {"the own player's death opens the spawn menu, another's does not", nullptr,
            [] {
                // Kind 4 for Anna brings the death lines before the spawn menu opens. Kind 5 for
                // Bert brings nothing; the next row sends it for Anna.
                return std::vector<GameEvent*>{new ScoreMsgEvent(4, 7), new ScoreMsgEvent(5, 3)};
            },
            {"menu.kill 0 Anna DEATH", "menu.localKill Anna DEATH", "hud.activateSpawnMenu 1"}},
        {"killed without a message", nullptr, [] { return std::vector<GameEvent*>{new ScoreMsgEvent(5, 7)}; },
            {"hud.activateSpawnMenu 1"}},
        {"a kill and a team kill of the own player", nullptr,
            [] {
                // The killer comes before the victim. The kill names both, with the default text
                // for 999; the team kill names the killer alone. Anna is the victim in both, hence
                // the localKill lines.
                return std::vector<GameEvent*>{new ScoreMsgEvent(3, 3, 7, 999), new ScoreMsgEvent(6, 3, 7)};
            },
            {"menu.kill 2 Bert [DEFAULT_KILL_TEXT] Anna", "menu.localKill Bert [DEFAULT_KILL_TEXT] Anna",
                "menu.kill 0 Bert TEAM_KILL", "menu.localKill Bert TEAM_KILL"}},
        {"team changes: a team's name, none for another number", nullptr,
            [] {
                return std::vector<GameEvent*>{new SetTeamEvent(3, 1), new SetTeamEvent(3, 4)};
            },
            {"menu.gameInfo 1 Bert JOINED_THE AXIS_TEAM"}},
        {"a player leaves", nullptr, [] { return std::vector<GameEvent*>{new DestroyPlayerEvent(3)}; },
            {"menu.gameInfo 0 Bert DISCONNECTED", "menu.userDisconnected 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before)
            c.before(*client);
        // Cleared after the preparation, so lines that setting a mode or status may cause do not
        // count.
        log.clear();
        deliver(c.events());
        EXPECT_EQ(shown(), c.lines);
    }
}

// A team kick is held back when the voter is known to be in the other team, as Bert in team 2 is.
// Voter 9 has no known team, and the vote is shown rather than lost.
TEST_F(ClientShowsTest, VotesShowOnTheHudAndATeamKickOnlyToItsOwnTeam) {
    const struct {
        const char* what;
        unsigned int kind;
        int voter;
        Lines lines;
    } cases[] = {
        {"map vote, with the tally", 0, 3, {"hud.showVoteMessage 0 0 4 2 0 3 20 table 1"}},
        {"kick", 1, 3, {"hud.showVoteMessage 0 1 4 2 0 3 20"}},
        {"team kick of the other team", 2, 3, {}},
        {"team kick of the own team", 2, 7, {"hud.showVoteMessage 0 2 4 2 0 3 20"}},
        {"team kick by a voter unknown here", 2, 9, {"hud.showVoteMessage 0 2 4 2 0 3 20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        deliver({vote(c.kind, c.voter, 4)});
        EXPECT_EQ(shown(), c.lines);
    }
}

TEST_F(ClientShowsTest, AMapVoteHandsTheHudTheVotesPerMapCountedFromTheVoters) {
    // Voters 5 and 6 on map 4, then voter 7 on map 0: the cleared voters are no votes for map 0; a new vote
    // starts the count again.
    deliver({vote(0, 5, 4), vote(0, 6, 4, 3), vote(0, 7, 0, 3)});
    // The number after table is the count for the line's own map: voter 5 makes it 1 for map 4,
    // voter 6 makes it 2, and voter 7 is the first for map 0.
    EXPECT_EQ(shown(), (Lines{"hud.showVoteMessage 0 0 4 2 0 3 20 table 1", "hud.showVoteMessage 3 0 4 2 0 3 20 table 2",
                           "hud.showVoteMessage 3 0 0 2 0 3 20 table 1"}));
    log.clear();
    // State 0 drops the earlier votes; with voter 6 still counted, map 4 would have 2.
    deliver({vote(0, 5, 4)});
    EXPECT_EQ(shown(), Lines{"hud.showVoteMessage 0 0 4 2 0 3 20 table 1"});
}

// The menu gets the sender's team number, the name and the finished text. Without a usable name
// the number is 0, a dash stands for the name and the text has no prefix.
TEST_F(ClientShowsTest, ChatLinesNameTheSenderAndItsTeamAndEveryLineReachesTheInfoBuffer) {
    const struct {
        const char* what;
        SayTarget target;
        int sender;
        bool noName, serverMessage;
        Lines lines;
        std::string kept;
    } cases[] = {
        {"to all", STAll, 7, false, false, {"menu.chat 1 Anna Anna: hi"}, "Anna: hi"},
        {"axis team", STTeam, 7, false, false, {"menu.chat 1 Anna Anna [TEAM_CHAT_AXIS]: hi"},
            "Anna [TEAM_CHAT_AXIS]: hi"},
        {"allied team", STTeam, 3, false, false, {"menu.chat 2 Bert Bert [TEAM_CHAT_ALLIES]: hi"},
            "Bert [TEAM_CHAT_ALLIES]: hi"},
        {"without a name", STAll, 7, true, false, {"menu.chat 0 - hi"}, "hi"},
        {"from nobody known", STAll, 9, false, false, {"menu.chat 0 - hi"}, "hi"},
        {"the server's", STAll, -1, false, true, {"menu.serverMessage hi"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        ChatMessage message;
        message.mTarget = c.target;
        message.mPlayerId = c.sender;
        message.mFromServer = c.noName;
        message.mServerMessage = c.serverMessage;
        // Copies no closing zero, so the message must be a fresh one in each row: a longer text
        // left in the field would show behind these two characters.
        std::copy_n("hi", 2, message.mText.begin());
        client->handleChatMessage(message);
        EXPECT_EQ(shown(), c.lines);
        EXPECT_EQ(client->getInfoBuffer()->mLines.back(), c.kept);
    }
}

TEST_F(ClientShowsTest, AChatTextWithoutItsEndIsReadToTheEndOfItsFieldAndNoFurther) {
    ChatMessage message;
    message.mPlayerId = 7;
    message.mText.fill('x');
    message.mLength = 0x7A7A7A7A;  // "zzzz" right behind the text, where a read for the zero would go on
    client->handleChatMessage(message);
    // One x for each character of the field; reading on would add z characters and fail both
    // comparisons.
    const std::string text(message.mText.size(), 'x');
    EXPECT_EQ(shown(), (Lines{"menu.chat 1 Anna Anna: " + text}));
    EXPECT_EQ(client->getInfoBuffer()->mLines.back(), "Anna: " + text);
}

TEST_F(ClientShowsTest, TheOwnPlayersNewNameIsSavedInTheProfileAnotherPlayersIsNot) {
    // Both renames change the client's players, but Anna's alone goes on to the pages, where the
    // name has to be set before the options are saved.
    deliver({new SetPlayerNameEvent("Yul", 3), new SetPlayerNameEvent("Zed", 7)});
    EXPECT_EQ(client->findPlayer(3)->getName(), "Yul");
    EXPECT_EQ(client->getLocalPlayer()->getName(), "Zed");
    EXPECT_EQ(shown(), (Lines{"pages.setPlayerName Zed", "pages.saveGeneralOptionsFromCode"}));
}

TEST_F(ClientShowsTest, EachNewPlayerReloadsTheBuddyListAndANameWidensFromWindows1252) {
    // Anna and Bert from the join; clearing the log does not reset this counter.
    EXPECT_EQ(mapNode.loads, 2);
    // E9 is the single Windows-1252 byte for an e with an acute accent, which the menu gets as the
    // two UTF-8 bytes C3 A9.
    auto* carl = new CreatePlayerEvent("Ren\xE9", 1);
    carl->mPlayerId = 4;
    carl->mRemote = true;
    deliver({carl, new SetTeamEvent(4, 2)});
    EXPECT_EQ(mapNode.loads, 3);
    EXPECT_EQ(shown(), (Lines{"menu.gameInfo 2 Ren\xC3\xA9 JOINED_THE ALLIED_TEAM"}));
}

}  // namespace
}  // namespace tarvos::test

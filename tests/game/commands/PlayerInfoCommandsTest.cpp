// The player, vote and game information commands: each reaches the current game as the interface it needs
// (a client has no server part), the root menu or its map node, or the application;
// the remote console's line waits for the next console update; the version text is one output line.
#include "game/app/MainLoop.h"
#include "game/app/SetupLoop.h"
#include "tests/fakes/FakeGameRules.h"
#include "game/net/server/GameServer.h"
#include "tests/game/commands/GameCommandsFixture.h"

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;

// A game that answers the commands' calls with the test's answers and logs them.
class CommandGame : public FakeGame {
public:
    using FakeGame::FakeGame;
    std::string listPlayers() override { return "Id:1 - Anna is local.\n"; }
    std::string listMaps() override { return maps; }
    bool voteMap(int index) override { return note("voteMap", index); }
    bool voteKickPlayer(int id) override { return note("voteKickPlayer", id); }
    bool voteKickTeamPlayer(int id) override { return note("voteKickTeamPlayer", id); }
    void TKForgive() override { log.push_back("game.TKForgive"); }
    void TKPunish() override { log.push_back("game.TKPunish"); }
    bool suicide(int id) override { return note("suicide", id); }
    // Logs before it compares, so a refused name is in the log too. currentName is not updated:
    // "Anna" answers false and "Anna B" true however often they are sent, which lets the server
    // and client passes expect the same answers.
    bool changePlayerName(const std::string& name) override {
        log.push_back("game.changePlayerName " + name);
        return name != currentName;
    }
    void setGameModeTest(bool on) override { modeTest = on; }
    bool getGameModeTest() override { return modeTest; }

    std::string maps = "Map:0 'a' Mod:m GPM:GPM_CQ\nMap:1 'b' Mod:m GPM:GPM_CQ NumVotes:2\n";
    std::string currentName = "Anna";
    bool connected = true;
    bool modeTest = false;

private:
    // Enters the call in the log whatever the outcome, then answers with the connected flag. One
    // flag therefore decides the result of every vote, and the log alone shows that a call with
    // answer "0" still arrived.
    bool note(const char* call, int value) {
        log.push_back(std::string("game.") + call + " " + std::to_string(value));
        return connected;
    }
};

// The remote console's input line as it is set.
class LineConsole : public quor::tal2::io::OldConsole {
public:
    LineConsole() : OldConsole(false) {}
    // Records the text instead of keeping it as the current line, so repeated deliveries show up
    // as separate entries in lines.
    void setCurrentLine(std::string& text) override { lines.push_back(text); }
    Lines lines;
};

class PlayerInfoCommands : public GameCommands {
protected:
    // Sets the two role flags as opposites and puts the game in the slot. Until a test calls this
    // the slot is null and the game commands find no game. The same object serves both roles, so
    // its other values carry over from one call to the next.
    CommandGame& useGame(bool server) {
        game->isServer = server;
        game->isClient = !server;
        gameSlot.set(game.get());
        return *game;
    }
    // Declared ahead of gameSlot: members are destroyed in reverse order, so the slot object goes
    // first, while the game its raw pointer names is still held.
    quor::tal2::SmartPtr<CommandGame> game{new CommandGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
};

TEST_F(PlayerInfoCommands, GameCommandsReachTheCurrentGameAndNeedOne) {
    EXPECT_EQ(run("game.listMaps", quor::tal2::io::EndUserAccess), "Unknown object or method!");
    EXPECT_EQ(run("game.voteMap 1"), "Unknown object or method!");
    // connected follows the role, so the votes answer "1" in the server pass and "0" in the client
    // pass. The log is cleared in each pass because the expected calls below cover one pass only.
    for (bool server : {true, false}) {
        CommandGame& g = useGame(server);
        g.connected = server;
        log.clear();
        // "4x" is refused while the argument is read, so voteKickTeamPlayer is not called and must
        // be absent from the log below.
        expectAnswers({
            {"game.listMaps", g.maps},
            {"game.listPlayers", "Id:1 - Anna is local.\n"},
            {"game.voteMap 1", server ? "1" : "0"},
            {"game.voteKickPlayer 3", server ? "1" : "0"},
            {"game.voteKickTeamPlayer 4x", "Wrong argument 1: \"4x\" does not read as int!"},
            {"game.TKForgive", ""},
            {"game.TKPunish", ""},
            {"game.suicide", ""},
            {"game.changePlayerName Anna", "0"},
            {"game.changePlayerName \"Anna B\"", "1"},
        });
        // suicide without an argument arrives as -1, and its bool result is not printed. The
        // quoted name arrives as one argument without its quotes.
        EXPECT_EQ(log, (CallLog{"game.voteMap 1", "game.voteKickPlayer 3", "game.TKForgive", "game.TKPunish",
                           "game.suicide -1", "game.changePlayerName Anna", "game.changePlayerName Anna B"}));
    }
}

// The game server: the map cycle as the application holds it, its game-mode test flag, and no local human
// player to vote.
TEST_F(PlayerInfoCommands, OnTheGameServerTheMapCycleIsNumberedWithItsVotes) {
    quor::tal2::SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};
    gameSlot.set(server.get());
    // The order of insertion gives the numbers: Bocage is 0, Harbour 1 and Dunes 2, both in the
    // listing and as the key of the votes.
    for (const char* level : {"Bocage", "Harbour", "Dunes"})
        mapList.entries.push_back({level, quor::gw::GPM_CQ, "TARVOS"});
    // Only map 1 gets votes, so the listing must show NumVotes:2 on Harbour and leave the suffix
    // off the two maps without any.
    server->getMapVotes()[1] = 2;
    expectAnswers({
        {"game.listMaps", "Map:0 'Bocage' Mod:TARVOS GPM:GPM_CQ\nMap:1 'Harbour' Mod:TARVOS GPM:GPM_CQ NumVotes:2\n"
                          "Map:2 'Dunes' Mod:TARVOS GPM:GPM_CQ\n"},
        {"game.gameModeTest", "0"},
        {"game.gameModeTest 1", ""},
        {"game.gameModeTest", "1"},
        {"game.voteMap 0", "0"},
    });
    // Read from the server object itself, so the "1" above is shown to be its own flag and not a
    // value kept by the console.
    EXPECT_TRUE(server->getGameModeTest());
}

TEST_F(PlayerInfoCommands, TheGameModeTestNeedsAGameServer) {
    useGame(true);
    expectAnswers({{"game.gameModeTest 1", ""}, {"game.gameModeTest", "1"}});
    // modeTest is still true from the server half. The command is unknown here because of the
    // role, not because the flag was reset.
    useGame(false);
    EXPECT_EQ(run("game.gameModeTest", quor::tal2::io::EndUserAccess), "Unknown object or method!");
}

TEST_F(PlayerInfoCommands, SwitchesOfTheApplicationReadBack) {
    expectAnswers({
        {"game.debugCallbackDisabled", "0"},
        {"game.debugCallbackDisabled 1", ""},
        {"game.debugCallbackDisabled", "1"},
        {"game.useHud", "1"},
        {"game.useHud 0", ""},
        {"game.useHud", "0"},
        {"game.dumpNetworkDebugStats", "Unknown object or method!"},
    });
    // The two switches live in different parts of the main loop, the log files and the frames, so
    // each is checked at its own holder.
    EXPECT_TRUE(setup().getLoop().logFiles().getDebugCallbackDisabled());
    EXPECT_FALSE(setup().getLoop().frames().getUseHud());
}

TEST_F(PlayerInfoCommands, TheRemoteConsoleLineIsSetAtTheNextConsoleUpdateAndEmptyWithoutArgument) {
    LineConsole remote;
    ScopedSlot<quor::tal2::io::Console*> remoteSlot{quor::tal2::io::remoteConsole, &remote};
    // The second line replaces the waiting "first line" with an empty one. The third is refused
    // for its argument count and must leave that waiting line as it is.
    expectAnswers({
        {"game.setRemoteConsoleCurrentLine \"first line\"", ""},
        {"game.setRemoteConsoleCurrentLine", ""},
        {"game.setRemoteConsoleCurrentLine a b", "Too many arguments, the max no of arguments is 1!"},
    });
    EXPECT_TRUE(remote.lines.empty());
    // Two updates but one recorded entry: the waiting line is handed over once and then dropped. A
    // line sent again at each update would give two entries.
    setup().getLoop().frames().updateConsole();
    setup().getLoop().frames().updateConsole();
    EXPECT_EQ(remote.lines, Lines{""});
}

TEST_F(PlayerInfoCommands, TheVersionIsOneOutputLineAtAnyTime) {
    // Without the root menu game.sayAll is an unknown method, but the version must still be shown.
    // The capital in "Game." is accepted as well.
    quor::gw::gwMenu = nullptr;
    EXPECT_EQ(run("Game.showVersion"), "");
    EXPECT_EQ(outputs(), Lines{" : TARVOS v0.1610\n"});
}

TEST_F(PlayerInfoCommands, SayingAndTheMenusListingsReachTheRootMenu) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program says it through its own application object";
    expectAnswers({{"game.sayAll \"hello  all\"", ""}, {"game.getIp", ""}});
    // The two spaces inside the quotes must survive the console's splitting into arguments.
    EXPECT_EQ(logOf({"menu.sayAll", "menu.getIp"}), (CallLog{"menu.sayAll hello  all", "menu.getIp"}));
    quor::gw::gwMenu = nullptr;
    EXPECT_EQ(run("game.sayAll hi"), "Unknown object or method!");
}

TEST_F(PlayerInfoCommands, TheServerProgramSaysItAsTheServerToEveryPlayerOfAServedGame) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game says it through its root menu";
    // All three calls answer with nothing, whether or not anything was said. Only the log at the
    // end tells them apart: one game.say, from the call made while isServer was true.
    EXPECT_EQ(run("game.sayAll \"no game\""), "");
    // This plain FakeGame and its slot hide the fixture's members of the same names for the rest
    // of the test.
    FakeGame game{log};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    game.isServer = false;
    EXPECT_EQ(run("game.sayAll \"a client\""), "");
    game.isServer = true;
    EXPECT_EQ(run("game.sayAll \"Hello all\""), "");
    EXPECT_EQ(logOf({"game.say"}), (CallLog{"game.say -1 Hello all 0 0"}));
}

}  // namespace
}  // namespace tarvos::test

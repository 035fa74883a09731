// The chat commands: the root menu's chat settings through their properties, the refusals the menu writes to
// the console (the chat settings' contract as the options file and the console rely on it), the ignore list,
// and the two ports, which the server program lists as a game command.
#include "tests/game/commands/ChatContract.h"
#include "tests/game/commands/GameCommandsFixture.h"

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;

class ChatCommands : public GameCommands {
protected:
    void SetUp() override {
        if (kServerBuild)
            GTEST_SKIP() << "the server program has no chat object";
    }
    chat_contract::Run runner() {
        return [this](const std::string& line) { return run(line); };
    }
    chat_contract::Outputs written() {
        return [this] { return outputs(); };
    }
};

TEST_F(ChatCommands, LineCountsKeepTheirTotalAndRefusalsChangeNothing) {
    chat_contract::expectLineCounts(runner(), written());
    EXPECT_EQ(menu.chatList.cacheLines, 12);
    // The current counts again still empty the window; a single setter with its own value does not.
    const int clears = menu.windowClears;
    run("chat.setChatHistory 4 5 3");
    EXPECT_GT(menu.windowClears, clears);
    const int after = menu.windowClears;
    run("chat.chatMessageSize 4");
    EXPECT_EQ(menu.windowClears, after);
}

TEST_F(ChatCommands, TheOldStyleSwitchesOnceAndTakesItsOwnLength) {
    chat_contract::expectOldStyle(runner(), written());
    EXPECT_EQ(menu.chatList.cacheLines, 12);
    chat_contract::expectNewStyleAgain(runner(), written());
    EXPECT_EQ(menu.chatList.cacheLines, 9);
}

TEST_F(ChatCommands, RemovalTimeIsKeptWithinOneToTenSecondsAndRadioFlagsReadBack) {
    chat_contract::expectRemovalTimeAndRadio(runner());
}

TEST_F(ChatCommands, TheIgnoreListRefusesTwiceAndStrangersAndDropsWhoLeft) {
    menu.players = {{3, {"Anna"}}, {5, {"Bert"}}};
    expectAnswers({
        {"chat.addToIgnoreList 3", ""},
        {"chat.addToIgnoreList 3", ""},
        {"chat.addToIgnoreList 9", ""},
        {"chat.addToIgnoreList 5", ""},
        {"chat.ignoreList", "id: 5 name: Bert\nid: 3 name: Anna\n"},
    });
    EXPECT_EQ(outputs(), (Lines{"Error: Player is already ignored!\n", "Error: Could not locate player: 9\n"}));
    menu.players.erase(5);
    EXPECT_EQ(run("chat.ignoreList"), "id: 3 name: Anna\n");
    EXPECT_EQ(menu.ignored, std::list<int>{3});
    EXPECT_EQ(run("chat.removeFromIgnoreList 3"), "");
    EXPECT_EQ(run("chat.ignoreList"), "");
}

TEST_F(ChatCommands, WithoutTheRootMenuTheSettingsAreUnknown) {
    quor::gw::gwMenu = nullptr;
    EXPECT_EQ(run("chat.chatMessageSize 7"), "Unknown object or method!");
    EXPECT_EQ(menu.chat, 4);
}

// The ports are the application's, in both programs (the server program's as a game command).
class PortCommands : public GameCommands {};

TEST_F(PortCommands, TheDefaultSettingsListTheGamePortAndNoQueryPort) {
    const std::string line = kServerBuild ? "game.showPorts" : "chat.showPorts";
    EXPECT_EQ(run(line, quor::tal2::io::EndUserAccess), "");
    EXPECT_EQ(outputs(), Lines{"TARVOS port: 14567\nMatchnet query port: 0\n"});
}

}  // namespace
}  // namespace tarvos::test

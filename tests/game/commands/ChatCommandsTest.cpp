// The chat commands: the root menu's chat settings through their properties, the refusals the menu writes to
// the console (the chat settings' contract as the options file and the console rely on it), the ignore list,
// and the two ports, which the server program lists as a game command.
#include "tests/game/commands/GameCommandsFixture.h"

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;

const std::string kTooHigh = "Error: Value to high! Total number of lines may not be higher than: 12\n";
const std::string kOldStyle = "Error: You are using the old chat list style!\n";

class ChatCommands : public GameCommands {
protected:
    void SetUp() override {
        if (kServerBuild)
            GTEST_SKIP() << "the server program has no chat object";
    }
};

TEST_F(ChatCommands, LineCountsKeepTheirTotalAndRefusalsChangeNothing) {
    struct Case {
        const char* line;
        Lines written;
        int chat, info, kill;
    };
    const Case cases[] = {
        {"chat.chatMessageSize 9", {kTooHigh}, 4, 2, 3},
        {"chat.chatMessageSize 7", {}, 7, 2, 3},
        {"chat.killMessageSize 0", {"Error: Value must be at least 1!\n"}, 7, 2, 3},
        {"chat.setChatHistory 5 5 3", {kTooHigh}, 7, 2, 3},
        {"chat.setChatHistory 0 4 4", {"Error: Each value must be at least 1!\n"}, 7, 2, 3},
        {"chat.setChatHistory 4 2 3", {}, 4, 2, 3},
        {"chat.setGameInfoMessageSize 5", {}, 4, 5, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.line), "") << c.line;
        EXPECT_EQ(outputs(), c.written) << c.line;
        EXPECT_EQ(run("chat.chatMessageSize") + run("chat.gameInfoMessageSize") + run("chat.killMessageSize"),
            std::to_string(c.chat) + std::to_string(c.info) + std::to_string(c.kill))
            << c.line;
    }
    EXPECT_EQ(run("chat.chatInfo"), "number of lines used: 12\nchat message history size: 4\n"
                                    "gameInfo message history size: 5\nkill message history size: 3\n");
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
    expectAnswers({
        {"chat.oldChatListStyle", "0"},
        {"chat.oldChatListStyle 1", ""},
        {"chat.oldChatListStyle 1", ""},
        {"chat.killMessageSize 2", ""},
        {"chat.setChatHistory 4 2 3", ""},
        {"chat.oldChatListHistory 13", ""},
        {"chat.oldChatListHistory 12", ""},
        {"chat.oldChatListHistory", "12"},
        {"chat.oldChatListStyle", "1"},
    });
    EXPECT_EQ(outputs(), (Lines{"Switching to old chatlist style!\n", kOldStyle, kOldStyle, kTooHigh}));
    EXPECT_EQ(menu.chatList.cacheLines, 12);
    EXPECT_EQ(run("chat.setOldChatListStyle 0"), "");
    EXPECT_EQ(outputs(), Lines{"Switching to new chatlist style!\n"});
    EXPECT_EQ(menu.chatList.cacheLines, 9);
    EXPECT_EQ(run("chat.oldChatListHistory 10"), "");
    EXPECT_EQ(outputs(), Lines{"Error: You are using the new chat list style! Please swicth first!\n"});
}

TEST_F(ChatCommands, RemovalTimeIsKeptWithinOneToTenSecondsAndRadioFlagsReadBack) {
    expectAnswers({
        {"chat.timeUntilMessageRemoved", "5"},
        {"chat.timeUntilMessageRemoved 0.5", ""},
        {"chat.timeUntilMessageRemoved", "1"},
        {"chat.setTimeUntilMessageRemoved 25", ""},
        {"chat.timeUntilMessageRemoved", "10"},
        {"chat.timeUntilMessageRemoved soon", "Wrong argument 1: \"soon\" does not read as float!"},
        {"chat.ignoreRadioText 1", ""},
        {"chat.ignoreRadioAudio", "0"},
        {"chat.getIgnoreRadioAudioAndText", "ignore radio text: 1\nignore radio audio: 0\n"},
        {"chat.setIgnoreRadioAudioAndText 1", ""},
        {"chat.getIgnoreRadioAudioAndText", "ignore radio text: 1\nignore radio audio: 1\n"},
    });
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

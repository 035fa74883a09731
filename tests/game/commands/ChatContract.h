#pragma once
// The chat settings' contract as the console and the general options file rely on it: console lines against
// their answers and the output lines the root menu writes (each ending in a line end). The game commands' tests
// hold the fake root menu to it, the HUD's tests the root menu's real message lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvos::test::chat_contract {

using Lines = std::vector<std::string>;
// Runs one console line and answers its result; the other gives the output lines written since it last ran.
using Run = std::function<std::string(const std::string&)>;
using Outputs = std::function<Lines()>;

inline const std::string kTooHigh = "Error: Value to high! Total number of lines may not be higher than: 12\n";
inline const std::string kOldStyle = "Error: You are using the old chat list style!\n";

inline void expectAnswers(const Run& run, const std::vector<std::pair<std::string, std::string>>& lines) {
    for (const auto& [line, answer] : lines)
        EXPECT_EQ(run(line), answer) << line;
}

// From the sizes 4, 2 and 3: the sizes keep their total of at most 12 and a refusal changes nothing.
inline void expectLineCounts(const Run& run, const Outputs& outputs) {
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
    EXPECT_EQ(run("chat.chatInfo"),
        "number of lines used: 12\nchat message history size: 4\n"
        "gameInfo message history size: 5\nkill message history size: 3\n");
}

// The old style switches once, refuses the sizes and takes a length of its own of at most 12.
inline void expectOldStyle(const Run& run, const Outputs& outputs) {
    expectAnswers(run, {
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
}

inline void expectNewStyleAgain(const Run& run, const Outputs& outputs) {
    EXPECT_EQ(run("chat.setOldChatListStyle 0"), "");
    EXPECT_EQ(outputs(), Lines{"Switching to new chatlist style!\n"});
    EXPECT_EQ(run("chat.oldChatListHistory 10"), "");
    EXPECT_EQ(outputs(), Lines{"Error: You are using the new chat list style! Please swicth first!\n"});
}

// The quiet time is kept within 1 to 10 seconds; the radio switches read back.
inline void expectRemovalTimeAndRadio(const Run& run) {
    expectAnswers(run, {
                           {"chat.timeUntilMessageRemoved", "5"},
                           {"chat.timeUntilMessageRemoved 0.5", ""},
                           {"chat.timeUntilMessageRemoved", "1"},
                           {"chat.setTimeUntilMessageRemoved 25", ""},
                           {"chat.timeUntilMessageRemoved", "10"},
                           {"chat.timeUntilMessageRemoved 10.5", ""},
                           {"chat.timeUntilMessageRemoved", "10"},
                           {"chat.timeUntilMessageRemoved soon", "Wrong argument 1: \"soon\" does not read as float!"},
                           {"chat.ignoreRadioText 1", ""},
                           {"chat.ignoreRadioAudio", "0"},
                           {"chat.getIgnoreRadioAudioAndText", "ignore radio text: 1\nignore radio audio: 0\n"},
                           {"chat.setIgnoreRadioAudioAndText 1", ""},
                           {"chat.getIgnoreRadioAudioAndText", "ignore radio text: 1\nignore radio audio: 1\n"},
                       });
}

}  // namespace tarvos::test::chat_contract

// The server program's command line: the arguments and the launch text, cut into words in place and
// joined again for the application object; its quit signals and its forced window mode.
#include "game/app/SetupParts.h"
#include "platform/mac/PSL.h"
#include "server/ServerShell.h"
#include "server/TARVOSDed.h"
#include "tests/platform/DisplayFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class DedCommandLine : public testing::Test {
protected:
    void SetUp() override { unsetenv("TARVOS_LAUNCH_CMDLINE"); }
    void TearDown() override { unsetenv("TARVOS_LAUNCH_CMDLINE"); }

    // The line the application object gets, with the words it was cut into.
    std::string startLine(std::vector<std::string> arguments, const char* launchText) {
        if (launchText)
            setenv("TARVOS_LAUNCH_CMDLINE", launchText, 1);
        arguments.insert(arguments.begin(), "tarvos-ded");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_TRUE(TARVOSDed::BuildCommandLine(static_cast<int>(arguments.size()), argv.data()));
        words = TARVOSDed::CutCommandLine();
        return TARVOSDed::JoinWords(static_cast<int>(words.size()), words.data());
    }
    std::vector<char*> words;
};

TEST_F(DedCommandLine, TheApplicationGetsTheArgumentsAndTheLaunchTextJoinedBySingleBlanks) {
    struct Case {
        std::vector<std::string> arguments;
        const char* launchText;
        const char* line;
        std::size_t words;
    };
    const Case cases[] = {
        {{}, "+game RIrez1 +restart 1", "+game RIrez1 +restart 1", 5},
        {{"+dedicated", "1", "+game", "X"}, nullptr, "+dedicated 1 +game X", 5},
        {{"+dedicated", "1"}, "+restart 1", "+dedicated 1 +restart 1", 5},
        // An empty argument makes two adjacent blanks: an empty word, joined back as it was.
        {{"+level", "", "x"}, nullptr, "+level  x", 4},
        {{}, "+statusMonitor 1  +restart 1", "+statusMonitor 1  +restart 1", 6},
        {{}, nullptr, "", 1},
        {{}, "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(startLine(c.arguments, c.launchText), c.line);
        EXPECT_EQ(words.size(), c.words);
        // Word 0 is the quoted program, without the blank that parted it from the rest.
        const std::string program = words[0];
        EXPECT_EQ(program.front(), '"');
        EXPECT_EQ(program.back(), '"') << program;
    }
}

TEST_F(DedCommandLine, JoiningTakesTheWordsAfterTheProgram) {
    char program[] = "\"/srv/tarvos-ded\"";
    char a[] = "+a", empty[] = "", b[] = "b";
    char* words[] = {program, a, empty, b};
    EXPECT_EQ(TARVOSDed::JoinWords(4, words), "+a  b");
    EXPECT_EQ(TARVOSDed::JoinWords(1, words), "");
}

// "--help" or "-h" anywhere but as the value of --data or --cmdline prints the usage and ends the program
// before it starts anything (no server, no files in a data folder).
TEST(DedUsage, HelpPrintsTheUsageAndEndsBeforeTheServerStarts) {
    const struct {
        std::vector<std::string> arguments;
        bool asked;
    } cases[] = {
        {{"--help"}, true},
        {{"+game", "X", "-h"}, true},
        {{"--data", "/nowhere", "--help"}, true},
        {{"--cmdline", "--help"}, false},
        {{"--data", "-h"}, false},
        {{"+game", "X"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "tarvos-ded");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        testing::internal::CaptureStdout();
        EXPECT_EQ(PSL::PrintUsageWhenAsked(static_cast<int>(argv.size()), argv.data(), "usage\n"), c.asked);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.asked ? "usage\n" : "");
        if (!c.asked)
            continue;
        testing::internal::CaptureStdout();
        EXPECT_EQ(TARVOSDed::RunProgram(static_cast<int>(argv.size()), argv.data(), quor::gw::SetupParts()),
            EXIT_SUCCESS);
        EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("Usage: tarvos-ded [--data DIR]", 0), 0u);
    }
}

TEST(DedSignals, SigtermSigintAndSighupRaiseTheQuitFlagOnlyAndTheFirstStays) {
    TARVOSDed::InstallSignalHandlers();
    tarvos::ded::ServerShell shell;
    const struct {
        int first, second;
        const char* reason;
    } cases[] = {{SIGTERM, SIGINT, "SIGTERM received"}, {SIGINT, SIGHUP, "SIGINT received"},
        {SIGHUP, SIGTERM, "SIGHUP received (the terminal or the remote login was closed)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_FALSE(shell.quitRequested());
        EXPECT_EQ(shell.quitRequestReason(), "");
        std::raise(c.first);
        EXPECT_TRUE(shell.quitRequested());
        std::raise(c.first);  // a second changes nothing, and ends nothing
        std::raise(c.second);
        EXPECT_EQ(shell.quitRequestReason(), c.reason);
        TARVOSDed::gQuitDedicatedServer = 0;
    }
    std::raise(SIGPIPE);  // a closed socket's write: ignored
    EXPECT_FALSE(shell.quitRequested());
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, SIG_DFL);
}

class DedShellDisplay : public DisplayTest {};

TEST_F(DedShellDisplay, AForcedWindowModeIsTheGameDisplaysAndMakesFullScreenAWindow) {
    tarvos::ded::ServerShell shell;
    shell.setForceWindowMode(true);
    EXPECT_TRUE(shell.getForceWindowMode());
    EXPECT_TRUE(g_forceWindowMode);
    GameDisplay::GameDisplayInfo full = fullScreen(800, 600);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    EXPECT_TRUE(GameDisplay::IsWindow());
    shell.setForceWindowMode(false);
    EXPECT_FALSE(g_forceWindowMode);
    EXPECT_FALSE(shell.getForceWindowMode());
}

}  // namespace

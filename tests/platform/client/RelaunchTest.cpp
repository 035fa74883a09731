#include "platform/mac/PSL.h"
#include "platform/mac/client/TARVOS.h"
#include "tests/platform/DisplayFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The probe's two reports, key by key: before and after it started itself again.
std::vector<std::map<std::string, std::string>> runProbe(const std::string& command, int& status) {
    std::vector<std::map<std::string, std::string>> reports;
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        return reports;
    char line[8192];
    while (std::fgets(line, sizeof line, output)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        std::size_t equals = text.find('=');
        if (equals == std::string::npos)
            continue;
        if (text.starts_with("pid="))
            reports.emplace_back();
        if (!reports.empty())
            reports.back()[text.substr(0, equals)] = text.substr(equals + 1);
    }
    status = pclose(output);
    return reports;
}

TEST(Relaunch, TheSameProcessStartsAgainWithTheLineOutsideItsArguments) {
    tarvos::test::TempDir data;
    int status = -1;
    auto reports = runProbe("TARVOS_JOIN_PASSWORD=secret " TARVOS_RELAUNCH_PROBE " --data " + data.path().string() +
                                " +password x +game Old --cmdline '+restart 0'",
        status);
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto& before = reports[0];
    auto& after = reports[1];

    EXPECT_EQ(before["line"], "+password x +game Old +restart 0");  // typed arguments are still read
    EXPECT_EQ(after["pid"], before["pid"]);
    EXPECT_EQ(after["line"], "+restart 1 +game RIrez1 +reconnectPassword 1234");
    EXPECT_EQ(before["join"], "secret");
    EXPECT_EQ(before["joinEnv"], "gone");  // taken out at start-up
    EXPECT_EQ(after["join"], "secret");
    EXPECT_EQ(after["joinEnv"], "gone");
    EXPECT_EQ(after["data"], before["data"]);
    EXPECT_EQ(after["launch"], "gone");
    EXPECT_EQ(after["fds"], "");  // none lives on in the new program
    // Everybody may read the arguments: only the data folder is there.
    const std::string& arguments = after["argv"];
    const std::string dataTail = "|--data|" + before["data"] + "|";
    ASSERT_TRUE(arguments.ends_with(dataTail)) << arguments;
    // The folder's random name may hold any letters: look only at what comes before it.
    const std::string rest = arguments.substr(0, arguments.size() - dataTail.size());
    for (const char* hidden : {"1234", "reconnect", "+", "secret", "Old", "cmdline"})
        EXPECT_EQ(rest.find(hidden), std::string::npos) << hidden << " in " << arguments;
}

TEST(Relaunch, ARestartIsRecognisedInAnyLetterCase) {
    EXPECT_TRUE(TARVOS::IsRestart("+game X +RESTART 1"));
    EXPECT_TRUE(TARVOS::IsRestart("+restart 1"));
    EXPECT_FALSE(TARVOS::IsRestart("+restart 0"));
    EXPECT_FALSE(TARVOS::IsRestart(nullptr));
}

using RelaunchDisplay = DisplayTest;

TEST_F(RelaunchDisplay, FullScreenGivesTheDesktopBackEvenWhenTheRelaunchFails) {
    GameDisplay::GameDisplayInfo full = fullScreen(640, 480);
    ASSERT_EQ(GameDisplay::SetGameDisplay(&full), 0);
    GameDisplay::CaptureAllDisplays();
    // Too long a line: refused before anything starts, so the game goes on.
    TARVOS::RelaunchSelf(std::string(PSL::kCommandLineSize, 'x').c_str());
    EXPECT_FALSE(GameDisplay::IsFullScreen());
    EXPECT_FALSE(GameDisplay::IsCaptured());
    EXPECT_FALSE(GameDisplay::mFadeEnabled);
    EXPECT_EQ(mDisplay.currentMode(0), mDisplay.desktopMode(0));
}

}  // namespace

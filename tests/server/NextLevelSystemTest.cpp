// The admin's runNextLevel on the real server through its remote console: the first request ends the game and says
// when the next level comes, a second one sent during the end of game's countdown is answered with what is left of
// it, and the server relaunches once.
#include "tests/server/DemoServerRun.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

class NextLevelSystem : public DemoServerRun {
protected:
    NextLevelSystem() {
        root.write("Mods/TARVOS/Settings/AdminSettings.con",
            "admin.enableRemoteConsole admin Secret42 " + std::to_string(consolePort) + "\n");
    }
    static std::size_t countOf(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    const int consolePort = freeTcpPort();
};

TEST_F(NextLevelSystem, ASecondRequestDuringTheCountdownIsAnsweredAndTheNextLevelComesOnce) {
    const fs::path out = work.path() / "out.txt";
    ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    std::unique_ptr<RemoteConsoleClient> session;
    ASSERT_TRUE(eventually([&] {
        session = std::make_unique<RemoteConsoleClient>(consolePort);
        return session->connected() && session->login("admin", "Secret42");
    })) << readFile(out);
    RemoteConsoleClient& admin = *session;
    const std::vector<std::string> first = admin.request("ConsoleMessage", {"admin.runNextLevel"});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], "The game ends now; the next level, demo GPM_CQ TARVOS, is hosted 10 s after its end\n");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::vector<std::string> second = admin.request("ConsoleMessage", {"admin.runNextLevel"});
    ASSERT_EQ(second.size(), 1u) << readFile(out);
    const std::string ending = "The game is ending already; the next level, demo GPM_CQ TARVOS, is hosted in ";
    EXPECT_EQ(second[0].rfind(ending, 0), 0u) << second[0];
    const int left = std::atoi(second[0].c_str() + ending.size());
    EXPECT_TRUE(left >= 0 && left <= 10) << second[0] << ": what is left of the countdown";
    EXPECT_TRUE(second[0].ends_with(" s, at the end of its countdown\n")) << second[0];

    // One relaunch, at the end of that countdown.
    const auto relaunches = [&] { return countOf(readFile(programLog()), "Server stopping: relaunching itself\n"); };
    EXPECT_TRUE(eventually([&] {
        return relaunches() == 1 && countOf(readFile(out), "Setting up LAN host for local game\n") == 2;
    })) << readFile(out);
    // Up again: its remote console answers.
    EXPECT_TRUE(eventually([&] {
        RemoteConsoleClient again(consolePort);
        return again.connected() && again.login("admin", "Secret42");
    })) << readFile(out);
    EXPECT_EQ(relaunches(), 1u);
    const std::string audit = "\nRemote console: admin from 127.0.0.1 (session 1) runs admin.runNextLevel\n";
    EXPECT_EQ(countOf(readFile(programLog()), audit), 2u)
        << "the audit trail holds both requests, the second not held back as a repeat";
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
}

}  // namespace
}  // namespace tarvos::test

// Two servers on one port: this build's tarvos-ded hosts the demo on a port of the test's, and a second one on a
// copy of its own, told the same port, refuses to start, says which address and port are in use and why, and
// exits 1; the first goes on hosting alone.
#include "tests/server/DemoServerRun.h"

#include <csignal>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

class PortInUse : public DemoServerRun {
protected:
    PortInUse() { copyDemoRoot(TARVOS_DEMO_DATA, secondRoot.path(), port); }

    ChildProcess start(const fs::path& root, const fs::path& out) const {
        return ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, {"--data", root.string()}, environment());
    }

    // Once the run has said that it hosts.
    bool hosts(ChildProcess& run, const fs::path& out) const {
        return run.started() && eventually([&] {
            return readFile(out).find("Setting up LAN host for local game\n") != std::string::npos;
        });
    }

    TempDir secondRoot;
};

TEST_F(PortInUse, ASecondServerOnAPortInUseSaysSoAndExits1WhileTheFirstHostsOn) {
    const fs::path firstOut = work.path() / "first.txt";
    ChildProcess first = start(root.path(), firstOut);
    ASSERT_TRUE(hosts(first, firstOut)) << readFile(firstOut);

    const fs::path secondOut = work.path() / "second.txt";
    ChildProcess second = start(secondRoot.path(), secondOut);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.wait(std::chrono::seconds(60)), 1);
    const std::string said = readFile(secondOut);
    const std::string message = "UDP 0.0.0.0:" + std::to_string(port) + " is in use (Address already in use)";
    EXPECT_NE(said.find(message), std::string::npos) << said;
    EXPECT_EQ(said.find(": " + message), std::string::npos) << "no empty source before it: " << said;
    EXPECT_EQ(said.find("Setting up LAN host for local game"), std::string::npos) << "it never hosts";
    // It checked the port before any log: its folder holds none.
    EXPECT_TRUE(filesStartingWith(secondRoot.path() / "Mods/TARVOS/Logs", "").empty());

    // The first still answers on the port.
    EXPECT_TRUE(first.running()) << readFile(firstOut);
    EXPECT_FALSE(askServerInformation(port).empty());
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0);
}

// A second server on the same data folder is refused at once, naming the running one's process: the running
// server's program log is not moved aside and no event log of the second's is left behind.
TEST_F(PortInUse, ASecondServerOnTheSameDataFolderIsRefusedAndTouchesNoLogOfTheFirst) {
    const fs::path firstOut = work.path() / "first.txt";
    ChildProcess first = start(root.path(), firstOut);
    ASSERT_TRUE(hosts(first, firstOut)) << readFile(firstOut);
    const std::vector<fs::path> logsBefore = filesStartingWith(logs(), "");

    expectSecondStartRefused(first.pid(), work.path() / "second.txt");
    EXPECT_EQ(filesStartingWith(logs(), ""), logsBefore);

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(stopLines(programLog()), std::vector<std::string>{"Server stopping: SIGTERM received"})
        << "the first wrote its log to its end";
    expectEventLogsWhole();
}

}  // namespace
}  // namespace tarvos::test

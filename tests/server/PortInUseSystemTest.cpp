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

    TempDir secondRoot;
};

TEST_F(PortInUse, ASecondServerOnAPortInUseSaysSoAndExits1WhileTheFirstHostsOn) {
    const fs::path firstOut = work.path() / "first.txt";
    ChildProcess first = start(root.path(), firstOut);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(eventually([&] {
        return readFile(firstOut).find("Setting up LAN host for local game\n") != std::string::npos;
    })) << readFile(firstOut);

    const fs::path secondOut = work.path() / "second.txt";
    ChildProcess second = start(secondRoot.path(), secondOut);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.wait(std::chrono::seconds(60)), 1);
    const std::string said = readFile(secondOut);
    const std::string message = "UDP 0.0.0.0:" + std::to_string(port) + " is in use (Address already in use)";
    EXPECT_NE(said.find(message), std::string::npos) << said;
    EXPECT_EQ(said.find("Setting up LAN host for local game"), std::string::npos) << "it never hosts";

    // The first still answers on the port.
    EXPECT_TRUE(first.running()) << readFile(firstOut);
    EXPECT_FALSE(askServerInformation(port).empty());
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0);
}

}  // namespace
}  // namespace tarvos::test

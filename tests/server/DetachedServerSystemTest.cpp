// A server started detached from its terminal (nohup, which ignores SIGHUP for the program it starts) keeps running
// when that terminal's hang-up comes, and still ends cleanly on SIGTERM.
#include "tests/server/DemoServerRun.h"

#include <csignal>
#include <thread>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

class DetachedServer : public DemoServerRun {};

TEST_F(DetachedServer, AHangUpIgnoredAtItsStartLeavesItRunning) {
    const fs::path out = work.path() / "out.txt";
    // As nohup starts it: the child inherits the ignored signal through its exec.
    const auto before = std::signal(SIGHUP, SIG_IGN);
    ChildProcess server = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    std::signal(SIGHUP, before);
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(eventually([&] { return readFile(out).find("Setting up LAN host for local game\n") != std::string::npos; }))
        << readFile(out);
    server.signal(SIGHUP);
    // A handled hang-up ends it within a frame; give it many.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(server.running()) << readFile(out);
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(), 0);
    EXPECT_EQ(stopLines(programLog()), std::vector<std::string>{"Server stopping: SIGTERM received"});
}

}  // namespace
}  // namespace tarvos::test

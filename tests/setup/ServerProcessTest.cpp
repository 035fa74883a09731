// Finding, starting and stopping the server program beside the data folder, with a stand-in that holds the data
// folder's lock as the server does and waits for SIGTERM.
#include "platform/mac/ServerProcess.h"

#include "platform/host/Process.h"

#include "tests/support/DemoRootCopy.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using tarvos::test::eventually;
using tarvos::test::readFile;

class ServerProcess : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data);
        previous = fs::current_path();
        fs::current_path(data);
    }
    void TearDown() override {
        while (MacQuitServer() == 0)
            eventually([] { return !MacFindServerProcess(0); }, std::chrono::seconds(5));
        fs::current_path(previous);
    }
    void installServer() { fs::copy_file(TARVOS_SERVER_STANDIN, dir.path() / "tarvos-ded"); }

    tarvos::test::TempDir dir;
    fs::path data = dir.path() / "Data";
    fs::path previous;
};

TEST_F(ServerProcess, TheServerIsLookedForBesideTheToolFirstThenBesideTheDataFolder) {
    const fs::path besideTool = fs::path(tarvos::host::executablePath()).parent_path() / "tarvos-ded";
    EXPECT_EQ(MacServerProgramPlaces(),
        (std::vector<std::string>{besideTool.lexically_normal().string(), (dir.path() / "tarvos-ded").string()}));
}

TEST_F(ServerProcess, AServerIsStartedWithItsLaunchTextFoundAndStopped) {
    EXPECT_EQ(MacLaunchServer("+game tarvos"), -43);  // no program beside the data folder
    EXPECT_EQ(MacQuitServer(), -600);
    installServer();
    EXPECT_FALSE(MacFindServerProcess(0));
    // Another program is no server.
    fs::copy_file(TARVOS_SERVER_STANDIN, dir.path() / "other");

    ASSERT_EQ(MacLaunchServer("+game tarvos +restart 1 +dedicated 1"), 0);
    int first = 0;
    ASSERT_TRUE(MacFindServerProcess(5, &first));
    const fs::path output = data / "tarvos-ded.out";
    ASSERT_TRUE(eventually([&] { return readFile(output).find("launch") != std::string::npos; }));
    EXPECT_EQ(readFile(output),
        "arg --data\narg " + data.string() + "\nlaunch +game tarvos +restart 1 +dedicated 1\n");
    EXPECT_EQ(fs::status(output).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A second start on the folder is refused by the running server's lock: the running one stays the server.
    ASSERT_EQ(MacLaunchServer(""), 0);
    ASSERT_TRUE(eventually([&] { return readFile(output).find("refused\n") != std::string::npos; }));
    int found = 0;
    ASSERT_TRUE(MacFindServerProcess(0, &found));
    EXPECT_EQ(found, first);
    EXPECT_EQ(MacQuitServer(), 0);
    // The ended servers were this process's children: reaped, not counted as zombies.
    EXPECT_TRUE(eventually([] { return !MacFindServerProcess(0); }));
    EXPECT_EQ(MacQuitServer(), -600);
}

TEST_F(ServerProcess, AWrapperScriptAsTheServerProgramIsFoundAndStoppedByTheLockItsServerHolds) {
    const fs::path wrapper = dir.path() / "tarvos-ded";
    {
        std::ofstream script(wrapper);
        script << "#!/bin/sh\nexec " << TARVOS_SERVER_STANDIN << " \"$@\"\n";
    }
    fs::permissions(wrapper, fs::perms::owner_all);
    ASSERT_EQ(MacLaunchServer("+game tarvos"), 0);
    int server = 0;
    ASSERT_TRUE(MacFindServerProcess(5, &server));
    EXPECT_EQ(MacQuitServer(), 0);
    EXPECT_TRUE(eventually([&] { return readFile(data / "tarvos-ded.out").find("ended\n") != std::string::npos; }));
    EXPECT_TRUE(eventually([] { return !MacFindServerProcess(0); }));
}

TEST_F(ServerProcess, LookingForSecondsWaitsBetweenPasses) {
    installServer();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(MacFindServerProcess(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 1.0);
}

}  // namespace

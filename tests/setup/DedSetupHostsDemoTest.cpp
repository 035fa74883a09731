// ded-setup as an admin runs it on the server's build: in a terminal, on a copy of the demo root, with the real
// tarvos-ded beside it. The admin sets a name with a blank, a password, a local server of 16 players on
// 127.0.0.1 and a port of the LAN range, adds the demo map and starts; the server binds that address and port
// and answers its name with the blank restored; Stop ends it.
#include "platform/host/ServerProcess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/LoopbackClients.h"
#include "tests/support/PortLock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using tarvos::test::ChildProcess;
using tarvos::test::eventually;
using tarvos::test::readFile;

// Keys one at a time, as typed: an escape sequence split from its neighbours.
void typeKeys(ChildProcess& process, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        process.type(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
}
std::vector<std::string> times(int count, const std::string& key) { return std::vector<std::string>(count, key); }

// The keys as the terminal sends them in the application mode the program sets.
constexpr const char* kRight = "\x1bOC";
constexpr const char* kLeft = "\x1bOD";
constexpr const char* kDown = "\x1bOB";
constexpr const char* kEnd = "\x1bOF";
constexpr const char* kBackTab = "\x1b[Z";
constexpr const char* kBackspace = "\x7f";

TEST(DedSetupHostsDemo, TheServerRunsWithWhatTheAdminSetAndStopEndsIt) {
    const auto lanRange = tarvos::test::PortLock::lanRange();
    ASSERT_TRUE(lanRange) << "the LAN ports stayed taken";
    const int port = tarvos::test::PortLock::kLanFirst + 3;
    tarvos::test::TempDir work;
    const fs::path root = work.path() / "Data";
    fs::copy(TARVOS_DEMO_DATA, root, fs::copy_options::recursive);
    fs::copy_file(TARVOS_DED_PROGRAM, work.path() / "tarvos-ded");
    fs::create_directories(work.path() / "documents");
    ChildProcess setup = ChildProcess::inTerminal(TARVOS_SETUP_PROGRAM, {"--data", root.string()},
        {{"TERM", "xterm"}, {"TARVOS_DATA_DIR", ""}, {"TARVOS_LAUNCH_CMDLINE", ""},
            {"TARVOS_DOCUMENTS_DIR", (work.path() / "documents").string()}});
    ASSERT_TRUE(setup.started());
    ASSERT_TRUE(setup.readUntilText("Start Server")) << setup.output();

    // General: the tab control, the name (the computer's, cleared), the password, local network only, 16 players.
    typeKeys(setup, {"\t", "\t", kEnd});
    typeKeys(setup, times(64, kBackspace));
    typeKeys(setup, {"Tarvos test", "\t", "secret42", "\t", kDown, "\t"});
    typeKeys(setup, times(16, kLeft));
    // Back to the tab control, then Mods / Maps: the demo level added for Conquest.
    typeKeys(setup, times(4, kBackTab));
    typeKeys(setup, {kRight, "\t", "\t", "\t", kDown, " ", "\t", " "});
    ASSERT_TRUE(setup.readUntilText("Conquest   ")) << setup.output();
    // IP Settings: the address and a port of the LAN range in place of the server's own choice.
    typeKeys(setup, times(4, kBackTab));
    typeKeys(setup, {kRight, kRight, kRight, "\t", " ", "\t", "127.0.0.1", "\t"});
    typeKeys(setup, times(5, kBackspace));
    typeKeys(setup, {std::to_string(port), "\t", "\t", "\t", " "});

    const fs::path settings = work.path() / "documents/Tarvos/Mods/TARVOS/Settings";
    ASSERT_TRUE(eventually([&] { return readFile(root / "tarvos-ded.out").find("Setting up LAN host") != std::string::npos; }))
        << readFile(root / "tarvos-ded.out") << setup.output();
    const std::string server = readFile(settings / "ServerSettings.con");
    for (const std::string& line : {"game.serverName \"Tarvos_test\"\n", "game.serverPassword \"secret42\"\n",
             "game.serverInternet 0\n", "game.serverMaxPlayers 16\n"})
        EXPECT_NE(server.find(line), std::string::npos) << line << server;
    EXPECT_TRUE(server.ends_with("game.serverIP 127.0.0.1\ngame.serverPort " + std::to_string(port))) << server;
    // The server writes the map list back with its own letter case.
    std::string mapList = readFile(settings / "MapList.con");
    std::transform(mapList.begin(), mapList.end(), mapList.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(mapList, "game.addlevel demo gpm_cq tarvos\ngame.setcurrentlevel demo gpm_cq tarvos\n");
    EXPECT_NE(readFile(settings / "AdminSettings.con").find("admin.voteMapMajority 0.6\n"), std::string::npos);

    // The server took the address and the port, and shows the name with its blank.
    std::string information;
    EXPECT_TRUE(eventually([&] {
        information = tarvos::test::askServerInformation(port, std::chrono::milliseconds(300));
        return information.size() == 136u;
    })) << readFile(root / "tarvos-ded.out");
    if (information.size() == 136u)
        EXPECT_EQ(information.substr(8, 12), std::string("Tarvos test") + '\0');
    ASSERT_TRUE(setup.readUntilText("op Server")) << setup.output();

    setup.type(" ");  // Stop
    EXPECT_TRUE(eventually([&] {
        return readFile(root / "tarvos-ded.out").find("Server stopping: SIGTERM received") != std::string::npos;
    })) << readFile(root / "tarvos-ded.out");
    EXPECT_TRUE(eventually([&] { return tarvos::host::processesOfFile((work.path() / "tarvos-ded").string()).empty(); }));
    setup.type("\x11");  // Ctrl-Q
    EXPECT_EQ(setup.wait(), 0) << setup.output();
}

}  // namespace

// ded-setup as an admin runs it on the server's build: in a terminal, on a copy of the demo root, with the real
// tarvos-ded beside it. The admin sets a long name with blanks, a password, a local server of 16 players on
// 127.0.0.1 and a port of the LAN range, adds the demo map and starts; the server binds that address and port,
// takes every line and answers its name as it keeps it (cut to 31, the blanks restored); Stop ends it.
#include "platform/host/ServerProcess.h"
#include "tests/setup/SetupTerminalRun.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/LoopbackClients.h"
#include "tests/support/PortLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

using namespace tarvos::test;

constexpr const char* kName = "Tarvos test server for the demo map here";

TEST(DedSetupHostsDemo, TheServerRunsWithWhatTheAdminSetAndStopEndsIt) {
    const auto lanRange = tarvos::test::PortLock::lanRange();
    ASSERT_TRUE(lanRange) << "the LAN ports stayed taken";
    const int port = tarvos::test::PortLock::kLanFirst + 3;
    const SetupTerminalRun run(TARVOS_DEMO_DATA, TARVOS_DED_PROGRAM);
    const fs::path& root = run.root;
    ChildProcess setup = run.start(TARVOS_SETUP_PROGRAM);
    ASSERT_TRUE(setup.started());
    ASSERT_TRUE(setup.readUntilText("Start Server")) << setup.output();

    // General: the tab control, the name (the computer's, cleared), the password, local network only, 16 players.
    typeKeys(setup, {"\t", "\t", kKeyEnd});
    typeKeys(setup, times(64, kKeyBackspace));
    typeKeys(setup, {kName, "\t", "secret42", "\t", kKeyDown, "\t"});
    typeKeys(setup, times(16, kKeyLeft));
    // Back to the tab control, then Mods / Maps: the demo level added for Conquest.
    typeKeys(setup, times(4, kKeyBackTab));
    typeKeys(setup, {kKeyRight, "\t", "\t", "\t", kKeyDown, " ", "\t", " "});
    ASSERT_TRUE(setup.readUntilText("Conquest   ")) << setup.output();
    // IP Settings: the address and a port of the LAN range in place of the server's own choice.
    typeKeys(setup, times(4, kKeyBackTab));
    typeKeys(setup, {kKeyRight, kKeyRight, kKeyRight, "\t", " ", "\t", "127.0.0.1", "\t"});
    typeKeys(setup, times(5, kKeyBackspace));
    typeKeys(setup, {std::to_string(port), "\t", "\t", "\t", " "});
    // The name is longer than the server keeps: the tool asks, OK goes on.
    ASSERT_TRUE(setup.readUntilText("truncated to 31 characters")) << setup.output();
    typeKeys(setup, {" "});

    const fs::path settings = run.settings();
    ASSERT_TRUE(eventually([&] { return readFile(root / "tarvos-ded.out").find("Setting up LAN host") != std::string::npos; }))
        << readFile(root / "tarvos-ded.out") << setup.output();
    const std::string server = readFile(settings / "ServerSettings.con");
    for (const std::string& line : {"game.serverName \"Tarvos_test_server_for_the_demo_map_here\"\n", "game.serverPassword \"secret42\"\n",
             "game.serverInternet 0\n", "game.serverMaxPlayers 16\n"})
        EXPECT_NE(server.find(line), std::string::npos) << line << server;
    EXPECT_NE(server.find("game.serverIP 127.0.0.1\ngame.serverPort " + std::to_string(port) + "\n"), std::string::npos)
        << server;
    // The lines no page sets are kept from the data folder's file the pages started from; the file ends a line.
    EXPECT_NE(server.find("\ngame.matchnetLANPort 0\n"), std::string::npos) << server;
    EXPECT_NE(server.find("\ngame.serverEventLogging 1\n"), std::string::npos) << server;
    EXPECT_TRUE(server.ends_with("\n")) << server;
    // The server writes the map list back with its own letter case.
    std::string mapList = readFile(settings / "MapList.con");
    std::transform(mapList.begin(), mapList.end(), mapList.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(mapList, "game.addlevel demo gpm_cq tarvos\ngame.setcurrentlevel demo gpm_cq tarvos\n");
    EXPECT_NE(readFile(settings / "AdminSettings.con").find("admin.voteMapMajority 0.6\n"), std::string::npos);

    // The server took the address and the port, and shows the name as it keeps it: 31 characters, with blanks.
    std::string information;
    EXPECT_TRUE(eventually([&] {
        information = tarvos::test::askServerInformation(port, std::chrono::milliseconds(300));
        return information.size() == 136u;
    })) << readFile(root / "tarvos-ded.out");
    if (information.size() == 136u)
        EXPECT_EQ(information.substr(8, 32), std::string(kName, 31) + '\0');
    ASSERT_TRUE(setup.readUntilText("op Server")) << setup.output();
    // The server took every line the tool wrote: a refused line or value would be named in its output.
    for (const std::string& line : linesOf(readFile(root / "tarvos-ded.out"))) {
        EXPECT_EQ(line.find("Server settings"), std::string::npos) << line;
        EXPECT_NE(line.rfind("Error", 0), 0u) << line;
    }

    setup.type(" ");  // Stop
    EXPECT_TRUE(eventually([&] {
        return readFile(root / "tarvos-ded.out").find("Server stopping: SIGTERM received") != std::string::npos;
    })) << readFile(root / "tarvos-ded.out");
    EXPECT_TRUE(eventually([&] { return tarvos::host::processesOfFile(run.server.string()).empty(); }));
    setup.type("\x11");  // Ctrl-Q
    EXPECT_EQ(setup.wait(), 0) << setup.output();
}

}  // namespace

// ded-setup as an admin runs it: in a terminal, on a copy of the demo root, with a stand-in server beside it.
#include "platform/mac/ServerProcess.h"
#include "tests/setup/SetupTerminalRun.h"
#include "tests/support/DemoRootCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using tarvos::test::ChildProcess;
using tarvos::test::eventually;
using tarvos::test::readFile;

using tarvos::test::kKeyDown;
using tarvos::test::kKeyRight;
using tarvos::test::typeKeys;

// From the first screen: the demo map added to the cycle, then Start.
void addTheDemoMapAndStart(ChildProcess& setup) {
    ASSERT_TRUE(setup.readUntilText("Start Server")) << setup.output();
    // The tab control, then the Maps page: the demo level by its display name.
    typeKeys(setup, {"\t", kKeyRight});
    ASSERT_TRUE(setup.readUntilText("Demo")) << setup.output();
    // The mod and mode pop-ups, the map list: its row chosen, then Add.
    typeKeys(setup, {"\t", "\t", "\t", kKeyDown, " ", "\t", " "});
    ASSERT_TRUE(setup.readUntilText("Conquest   ")) << setup.output();
    // Past the cycle list and the restart box to Start.
    typeKeys(setup, {"\t", "\t", " "});
}

TEST(DedSetupProgram, AnAdminAddsTheDemoMapAndStartsAndStopsTheServer) {
    const tarvos::test::SetupTerminalRun run(TARVOS_DEMO_DATA, TARVOS_SERVER_STANDIN);
    const fs::path& root = run.root;
    ChildProcess setup = run.start(TARVOS_SETUP_PROGRAM);
    ASSERT_TRUE(setup.started());
    addTheDemoMapAndStart(setup);
    // The terminal gets only the cells that changed, so the server's output tells that it runs.
    const fs::path settings = run.settings();
    ASSERT_TRUE(eventually([&] { return readFile(root / "tarvos-ded.out").find("launch +game TARVOS") != std::string::npos; }));
    EXPECT_EQ(readFile(settings / "MapList.con"),
        "Game.addLevel demo GPM_CQ TARVOS\nGame.setCurrentLevel demo GPM_CQ TARVOS\n");
    // The start's pause over, the button reads "Stop Server".
    ASSERT_TRUE(setup.readUntilText("op")) << setup.output();

    setup.type(" ");  // Stop
    EXPECT_TRUE(eventually([&] { return readFile(root / "tarvos-ded.out").find("ended") != std::string::npos; }));
    setup.type("\x11");  // Ctrl-Q
    EXPECT_EQ(setup.wait(), 0) << setup.output();
}

// Installed with the server beside it and the data folder elsewhere, the tool starts that server.
TEST(DedSetupProgram, TheServerBesideTheToolIsTheOneStarted) {
    const tarvos::test::SetupTerminalRun run(TARVOS_DEMO_DATA, TARVOS_SERVER_STANDIN, TARVOS_SETUP_PROGRAM);
    ChildProcess setup = run.start(run.setup.string());
    ASSERT_TRUE(setup.started());
    addTheDemoMapAndStart(setup);
    EXPECT_TRUE(eventually([&] { return readFile(run.root / "tarvos-ded.out").find("launch +game") != std::string::npos; }))
        << setup.output();
    EXPECT_EQ(setup.output().find("was not found"), std::string::npos);
    setup.type(" ");  // Stop
    EXPECT_TRUE(eventually([&] { return readFile(run.root / "tarvos-ded.out").find("ended") != std::string::npos; }));
    setup.type("\x11");  // Ctrl-Q
    EXPECT_EQ(setup.wait(), 0) << setup.output();
}

}  // namespace

// ded-setup as an admin runs it: in a terminal, on a copy of the demo root, with a stand-in server beside it.
#include "platform/mac/ServerProcess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using tarvos::test::ChildProcess;
using tarvos::test::eventually;
using tarvos::test::readFile;

// Keys one at a time, as typed: an escape sequence split from its neighbours.
void typeKeys(ChildProcess& process, std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
        process.type(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
}

// The cursor keys as the terminal sends them in the application mode the program sets.
constexpr const char* kRight = "\x1bOC";
constexpr const char* kDown = "\x1bOB";

TEST(DedSetupProgram, AnAdminAddsTheDemoMapAndStartsAndStopsTheServer) {
    tarvos::test::TempDir work;
    const fs::path root = work.path() / "Data";
    fs::copy(TARVOS_DEMO_DATA, root, fs::copy_options::recursive);
    fs::copy_file(TARVOS_SERVER_STANDIN, work.path() / "tarvos-ded");
    fs::create_directories(work.path() / "documents");
    ChildProcess setup = ChildProcess::inTerminal(TARVOS_SETUP_PROGRAM, {"--data", root.string()},
        {{"TERM", "xterm"}, {"TARVOS_DATA_DIR", ""}, {"TARVOS_LAUNCH_CMDLINE", ""},
            {"TARVOS_DOCUMENTS_DIR", (work.path() / "documents").string()}});
    ASSERT_TRUE(setup.started());
    ASSERT_TRUE(setup.readUntilText("Start Server")) << setup.output();

    // The tab control, then the Maps page: the demo level by its display name.
    typeKeys(setup, {"\t", kRight});
    ASSERT_TRUE(setup.readUntilText("Demo")) << setup.output();
    // The mod and mode pop-ups, the map list: its row chosen, then Add.
    typeKeys(setup, {"\t", "\t", "\t", kDown, " ", "\t", " "});
    ASSERT_TRUE(setup.readUntilText("Conquest   ")) << setup.output();
    // Past the cycle list and the restart box to Start.
    typeKeys(setup, {"\t", "\t", " "});
    // The terminal gets only the cells that changed, so the server's output tells that it runs.
    const fs::path settings = work.path() / "documents/Tarvos/Mods/TARVOS/Settings";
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

}  // namespace

// The server program on map lists whose levels do not all load: a missing level is skipped for the list's next
// entry, which it hosts; a list of levels none of which loads (missing, or in a damaged archive) ends the start
// with status 1, each level and its archive named once, no flood of lines.
#include "tests/server/DemoServerRun.h"

#include <csignal>
#include <fstream>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

class MapListSystem : public DemoServerRun {
protected:
    void writeMapList(const std::string& text) {
        std::ofstream(settings("maplist.con"), std::ios::binary | std::ios::trunc) << text;
    }
    fs::path levelArchive() const { return root.path() / "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa"; }
    // The lines of the text that hold the part.
    static int linesWith(const std::string& text, const std::string& part) {
        int count = 0;
        for (const std::string& line : linesOf(text))
            count += line.find(part) != std::string::npos;
        return count;
    }
};

TEST_F(MapListSystem, AMissingLevelIsSkippedAndTheMapListsNextEntryIsHosted) {
    writeMapList(
        "game.addLevel nowhere GPM_CQ TARVOS\ngame.addLevel demo GPM_COOP TARVOS\n"
        "game.setCurrentLevel nowhere GPM_CQ TARVOS\n");
    ChildProcess child = ChildProcess::inTerminal(TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(child.started());
    EXPECT_TRUE(child.readUntil([](const std::string& out) {
        const TerminalModel now(out);
        return now.text(3, 41) == "Map: demo" && now.text(4, 0, 9) == "GPM: COOP" && now.text(23) == ">";
    })) << screenDump(child.output());
    EXPECT_EQ(askServerInformation(port).size(), 136u) << "it hosts";
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    const std::string log = readFile(fileStartingWith(logs(), "GwLog_"));
    EXPECT_EQ(linesWith(log,
                  "Level nowhere of mod TARVOS does not load: tarvos/levels/nowhere/Init.con is neither in "
                  "its archive Mods/TARVOS/Archives/Tarvos/Levels/nowhere.tpa nor in the game folder; the "
                  "map list's next entry is tried"),
        1)
        << log;
    EXPECT_EQ(linesWith(log, "MultiPlayerFreeCamera"), 0) << log;
    // The next run starts at the entry after the one hosted.
    EXPECT_NE(readFile(userSettings("maplist.con")).find("game.setCurrentLevel nowhere GPM_CQ TARVOS\n"),
        std::string::npos);
}

// A map list whose current entry names a mod that is not installed, or a +game other than the list's mod: the
// start says so, naming the map list and its line, and hosts the mod that is there.
TEST_F(MapListSystem, AMissingModOrAnotherGameThanTheMapListsIsNamedAndTheStartGoesOn) {
    const struct {
        const char* what;
        const char* mapList;
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {"a missing mod", "game.addLevel demo GPM_COOP TARVOS\ngame.setCurrentLevel demo GPM_COOP NOSUCH\n", {},
            "Settings/maplist.con, line 2: the mod NOSUCH is not installed (no mods/NOSUCH/init.con); the mod TARVOS "
            "runs"},
        {"another game", "game.addLevel demo GPM_COOP TARVOS\ngame.setCurrentLevel demo GPM_COOP TARVOS\n",
            {"+game", "OTHER"}, "Settings/maplist.con, line 2: its mod TARVOS runs, not OTHER (+game)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeMapList(c.mapList);
        fs::remove(userSettings("maplist.con"));
        std::vector<std::string> arguments = dataArguments();
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const fs::path out = work.path() / (std::string(c.what) + ".txt");
        ChildProcess child = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, arguments, environment());
        ASSERT_TRUE(eventually([&] { return readFile(out).find("Setting up LAN host for local game\n") != std::string::npos; }))
            << readFile(out);
        child.signal(SIGTERM);
        EXPECT_EQ(child.wait(), 0);
        EXPECT_EQ(linesWith(readFile(out), c.said), 1) << readFile(out);
        EXPECT_EQ(linesWith(readFile(programLog()), c.said), 1) << "in the program log too";
    }
}

TEST_F(MapListSystem, WhenNoLevelLoadsItNamesEachLevelAndArchiveOnceAndExitsWithStatus1) {
    const struct {
        const char* what;
        const char* mapList;
        bool damageArchive;
        std::vector<std::string> said;
    } cases[] = {
        {"missing levels",
            "game.addLevel nowhere GPM_COOP TARVOS\ngame.addLevel nothere GPM_CQ TARVOS\n"
            "game.setCurrentLevel nowhere GPM_COOP TARVOS\n",
            false,
            {"No level of the map list loads (nowhere in Mods/TARVOS/Archives/Tarvos/Levels/nowhere.tpa, nothere in "
             "Mods/TARVOS/Archives/Tarvos/Levels/nothere.tpa): nothing is hosted",
                "Level nothere of mod TARVOS does not load"}},
        {"a damaged archive", kDemoMapList, true,
            {"No level of the map list loads (demo in Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa): nothing is hosted",
                "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa: the header is shorter than 156 bytes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeMapList(c.mapList);
        if (c.damageArchive)
            std::ofstream(levelArchive(), std::ios::binary | std::ios::trunc) << "not an archive";
        const fs::path out = work.path() / (std::string(c.what) + ".txt");
        ChildProcess child =
            ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
        ASSERT_TRUE(child.started());
        EXPECT_EQ(child.wait(), 1);
        const std::string said = readFile(out);
        for (const std::string& text : c.said)
            EXPECT_GE(linesWith(said, text), 1) << text << "\n" << said;
        EXPECT_LT(linesOf(said).size(), 40u) << said;
        const std::string log = readFile(fileStartingWith(logs(), "GwLog_"));
        EXPECT_EQ(linesWith(log, c.said[0]), 1) << log;
        EXPECT_LT(linesOf(log).size(), 30u) << log;
        EXPECT_FALSE(fs::exists(userSettings("maplist.con"))) << "the map list is not written over";
        fs::remove_all(logs());
    }
}

}  // namespace
}  // namespace tarvos::test

// The level list made from 200 generated levels on disk (each with its menu script setting all its texts, two
// pictures and three game types) against what it cannot do without: listing the levels folder and each level's own,
// "Menu/" and "GameTypes/" folders and running the 200 menu scripts through the console. Compare InitLevels with
// ListFoldersAndRunScripts: the goal is at most 1.5x its time (bench/goals, row level_list). ListAndRunScripts
// leaves the levels' folders unlisted: the file system's listings are most of the list's time.
#include "game/menu/HeldLevels.h"
#include "game/menu/LevelManager.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/file/Win32FileSystem.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace io = quor::tal2::io;
constexpr int kLevels = 200;
constexpr const char* kFolder = "Tarvos/Levels/";

// A level's menu script as levels write them: every text of the level set once, the map id its own.
std::string menuScript(int level) {
    std::string script = "rem The menus' texts of level " + std::to_string(level) + "\ngame.setLocalized 1\n";
    for (const char* command : {"AlliedCampaign", "AlliedHints", "AlliedObjectives", "AlliedSkirmish", "AxisCampaign",
             "AxisHints", "AxisObjectives", "AxisSkirmish", "AlliedDebriefingMajorVictory",
             "AlliedDebriefingMinorVictory", "AlliedDebriefingMajorDefeat", "AlliedDebriefingMinorDefeat",
             "AxisDebriefingMajorVictory", "AxisDebriefingMinorVictory", "AxisDebriefingMajorDefeat",
             "AxisDebriefingMinorDefeat", "MultiplayerBriefingObjectives", "MultiplayerBriefingMapType",
             "ObjectiveBriefing", "ObjectiveAlliedVictory", "ObjectiveAlliedDefeat", "ObjectiveAxisVictory",
             "ObjectiveAxisDefeat", "ServerInfoIcon", "BackgroundMusic"})
        script += std::string("game.set") + command + " LEVEL" + std::to_string(level) + "_" + command + "\n";
    return script + "game.setMapId LEVEL" + std::to_string(level) + "\n";
}

// The levels on disk, the working folder while a benchmark runs, under the engine's file manager.
struct Root {
    Root() {
        for (int i = 0; i < kLevels; ++i) {
            const std::string level = std::string(kFolder) + "Level_" + std::to_string(i) + "/";
            dir.write(level + "Menu/init.con", menuScript(i));
            dir.write(level + "Menu/thumbnail.tga", "picture");
            dir.write(level + "Menu/Load.tga", "picture");
            for (const char* type : {"conquest.con", "tdm.con", "ctf.con"})
                dir.write(level + "GameTypes/" + type, "rem\n");
        }
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        io::fileManager->setBaseSystem(disk.get());
    }
    ~Root() { std::filesystem::current_path(previous); }

    tarvos::test::TempDir dir;
    std::filesystem::path previous;
    tarvos::test::RunningEngine engine;
    quor::tal2::SmartPtr<io::Win32FileSystem> disk{new io::Win32FileSystem()};
};

Root& root() {
    static Root made;
    return made;
}

void InitLevels(benchmark::State& state) {
    root();
    for (auto _ : state) {
        // The level-information commands of the menu scripts write into the held list.
        quor::gw::menu::HeldLevels levels;
        levels.make(kFolder);
        if (levels->getLevels().size() != kLevels || levels->getLevels().back()->getMapId().empty())
            state.SkipWithError("not every level read");
    }
}
BENCHMARK(InitLevels)->Unit(benchmark::kMillisecond);

// The levels folder listed, each level's folders too when asked, and every level's menu script run.
void listAndRun(benchmark::State& state, bool levelFolders) {
    root();
    for (auto _ : state) {
        // The commands write into the one level, as they do into the level being added.
        quor::gw::menu::LevelManager levels;
        quor::gw::menu::levelManager = &levels;
        levels.addNewLevel(kFolder, "Level_0");
        std::vector<io::FileInfo> entries;
        io::fileManager->findFiles(*io::GamePath::confine(kFolder), false, entries);
        std::size_t listed = 0;
        for (const io::FileInfo& entry : entries) {
            const std::string level = std::string(kFolder) + entry.mName + "/";
            for (const char* folder : {"", "Menu/", "GameTypes/"}) {
                std::vector<io::FileInfo> files;
                if (levelFolders)
                    io::fileManager->findFiles(*io::GamePath::confine(level + folder), false, files);
                listed += files.size();
            }
            io::mainConsole->run(level + "Menu/init.con", "", "", "", "", "", "", "", "", io::Console::ignoredString_);
        }
        quor::gw::menu::levelManager = nullptr;
        benchmark::DoNotOptimize(listed);
        if (entries.size() != kLevels)
            state.SkipWithError("not every level listed");
    }
}

void ListFoldersAndRunScripts(benchmark::State& state) { listAndRun(state, true); }
BENCHMARK(ListFoldersAndRunScripts)->Unit(benchmark::kMillisecond);

void ListAndRunScripts(benchmark::State& state) { listAndRun(state, false); }
BENCHMARK(ListAndRunScripts)->Unit(benchmark::kMillisecond);

}  // namespace

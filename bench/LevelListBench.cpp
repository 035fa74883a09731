// The level list made from 200 generated levels on disk (each with its menu script, two pictures and three game
// types) against what it cannot do without: listing the levels folder and running the 200 menu scripts through
// the console. Compare InitLevels with ListAndRunScripts: the goal is at most 1.5x its time.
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

// The levels on disk, the working folder while a benchmark runs, under the engine's file manager.
struct Root {
    Root() {
        for (int i = 0; i < kLevels; ++i) {
            const std::string level = std::string(kFolder) + "Level_" + std::to_string(i) + "/";
            dir.write(level + "Menu/init.con",
                "game.setMapId LEVEL" + std::to_string(i) +
                    "\ngame.setLocalized 0\ngame.setMultiplayerBriefingObjectives \"Take every flag\"\n"
                    "game.setMultiplayerBriefingMapType island\ngame.setServerInfoIcon icon.tga\n");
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
        quor::gw::menu::LevelManager levels;
        levels.initLevels(kFolder);
        if (levels.getLevels().size() != kLevels || levels.getLevels().back()->getMapId().empty())
            state.SkipWithError("not every level read");
    }
}
BENCHMARK(InitLevels)->Unit(benchmark::kMillisecond);

void ListAndRunScripts(benchmark::State& state) {
    root();
    for (auto _ : state) {
        // The commands write into the one level, as they do into the level being added.
        quor::gw::menu::LevelManager levels;
        levels.addNewLevel(kFolder, "Level_0");
        std::vector<io::FileInfo> entries;
        io::fileManager->findFiles(*io::GamePath::confine(kFolder), false, entries);
        for (const io::FileInfo& entry : entries)
            io::mainConsole->run(std::string(kFolder) + entry.mName + "/Menu/init.con", "", "", "", "", "", "", "", "",
                io::Console::ignoredString_);
        if (entries.size() != kLevels)
            state.SkipWithError("not every level listed");
    }
}
BENCHMARK(ListAndRunScripts)->Unit(benchmark::kMillisecond);

}  // namespace

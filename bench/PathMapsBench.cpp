// createAllMaps over a level of the demo's kind: the patch terrain of rolling hills with lakes below its
// water level, 4 m between height samples as in the demo, a soldiers' map of levels 0 to 2 and a vehicles'
// map of levels 1 to 3 with their strategic maps, in memory; and over the demo level itself (a copy of the
// build's Data/, loaded headless as an AI level as demo-path-maps loads it, with the maps its bot script
// declares, written to the copy). Both reported per million cells of the level.
#include <benchmark/benchmark.h>

#include "bench/HillMap.h"
#include "core/Random.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/path/AIPathfinding.h"
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/TempDir.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/api/GamePlayMode.h"
#include "tools/demo/DemoLevelAI.h"
#include "tools/demo/HeadlessLevel.h"

#include <filesystem>
#include <iterator>

using namespace quor::gw::ai;
using namespace quor::tal2;

namespace {

// Seconds per million cells of a level of the given cells.
void countCells(benchmark::State& state, double cells) {
    state.counters["s_per_Mcell"] =
        benchmark::Counter(cells / 1.0e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void createAllMaps(benchmark::State& state) {
    const int bits = int(state.range(0));
    MapPos::setSizeInBits(bits, 32, bits);
    MapPos::setScale(1, 1, 1);
    SmartPtr<geom::HillMap> heights{new geom::HillMap(1 << (bits - 2))};
    geom::heightMap = heights.get();
    SmartPtr<geom::PatchTerrainTemplate> terrainTemplate(static_cast<geom::PatchTerrainTemplate*>(
        static_cast<geom::ITerrainTemplate*>(geom::PatchTerrainTemplate::create(geom::IID_ITerrainTemplate, nullptr))));
    terrainTemplate->worldSize = float(1 << bits);
    SmartPtr<geom::IGeometry> geometry(terrainTemplate->createGeometry());
    auto* terrain = static_cast<geom::PatchTerrain*>(geometry.get());
    terrain->setWaterLevel(62.0f);
    SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
    SmartPtr<io::FileManager> files{new io::FileManager()};
    files->setBaseSystem(disk.get());
    io::fileManager = files.get();
    for (auto _ : state) {
        Rand.setSeed(1);
        AIPathfinding service;
        service.setObjectsRendering(false);
        service.addSearchMap("soldier", false, 1.0f, 45.0f, 0.5f, 0.5f, 1.5f, false, 0, 2);
        service.addSearchMap("vehicle", false, 1.0f, 30.0f, 1.5f, 0.5f, 1.5f, false, 1, 3);
        service.addSearchType("soldier", 0, 0);
        service.addSearchType("vehicle", 1, 1);
        benchmark::DoNotOptimize(service.createAllMaps());
    }
    countCells(state, double(1 << bits) * double(1 << bits));
    io::fileManager = nullptr;
    geom::setTerrainBase(nullptr);
    geom::heightMap = nullptr;
}

void createDemoLevelMaps(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    {
        tarvos::test::TempDir root;
        std::filesystem::copy(TARVOS_DEMO_DATA, root.path(), std::filesystem::copy_options::recursive);
        tool::HeadlessLevel level;
        const std::vector<std::string> botScripts(std::begin(tool::kDemoAIScripts), std::end(tool::kDemoAIScripts));
        if (!level.load(root.path().string(), "mods/TARVOS/", "demo", "coop.con", quor::gw::GPM_COOP, botScripts) ||
            !tool::runDemoBotScript() || !aiPathfindingSetup) {
            state.SkipWithError("the demo level did not load");
        } else {
            for (auto _ : state) {
                Rand.setSeed(1);
                benchmark::DoNotOptimize(aiPathfindingSetup->createAllMaps());
            }
            countCells(state, double(1u << MapPos::mSizeXInBits) * double(1u << MapPos::mSizeZInBits));
        }
    }
    std::filesystem::current_path(previous);
}

}  // namespace

BENCHMARK(createAllMaps)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(createDemoLevelMaps)->Unit(benchmark::kMillisecond)->UseRealTime();

// createAllMaps over a level of the demo's kind (ground with a steep-sided lake and hill, walls of a base),
// a soldiers' map of levels 0 to 2 and a vehicles' map of levels 1 to 3 with their strategic maps, in memory;
// reported per million cells of the level.
#include <benchmark/benchmark.h>

#include "core/Random.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/path/AIPathfinding.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeTerrain.h"

#include <cmath>

using namespace quor::gw::ai;

namespace {

void createAllMaps(benchmark::State& state) {
    const int bits = int(state.range(0));
    const float side = float(1 << bits);
    MapPos::setSizeInBits(bits, 32, bits);
    MapPos::setScale(1, 1, 1);
    quor::tal2::SmartPtr<tarvos::test::FakeTerrain> terrain{new tarvos::test::FakeTerrain()};
    terrain->slope = [side](float x, float z) {
        const float lake = std::hypot(x - side * 0.2f, z - side * 0.8f),
                    hill = std::hypot(x - side * 0.8f, z - side * 0.2f);
        const bool wall = std::fabs(x - side * 0.5f) < 1.0f && std::fabs(z - side * 0.5f) < side * 0.2f;
        return (std::fabs(lake - side * 0.1f) < 2.0f || std::fabs(hill - side * 0.15f) < 3.0f || wall) ? 1.5f : 0.0f;
    };
    quor::tal2::geom::terrainBase = terrain.get();
    quor::tal2::SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    files->setBaseSystem(disk.get());
    quor::tal2::io::fileManager = files.get();
    for (auto _ : state) {
        quor::tal2::Rand.setSeed(1);
        AIPathfinding service;
        service.setObjectsRendering(false);
        service.addSearchMap("soldier", false, 1.0f, 45.0f, 0.5f, 0.5f, 1.5f, false, 0, 2);
        service.addSearchMap("vehicle", false, 1.0f, 30.0f, 1.5f, 0.5f, 1.5f, false, 1, 3);
        service.addSearchType("soldier", 0, 0);
        service.addSearchType("vehicle", 1, 1);
        benchmark::DoNotOptimize(service.createAllMaps());
    }
    const double cells = double(side) * double(side);
    // Mcells per second, inverted: seconds per million cells.
    state.counters["s_per_Mcell"] =
        benchmark::Counter(cells / 1.0e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    quor::tal2::io::fileManager = nullptr;
    quor::tal2::geom::terrainBase = nullptr;
}

}  // namespace

BENCHMARK(createAllMaps)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

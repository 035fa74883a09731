// Long local searches on a 1024 x 1024 map scattered with walls, once over levels 0 to 3 and once over level 0
// alone: the coarse levels must pay off (a search that finds nothing counts with its time). BM_CoarseLevelsPayOff
// times both on the same searches and reports their ratio (level 0 alone over levels 0-3) and how many searches
// each found.
#include <benchmark/benchmark.h>

#include "game/ai/api/MapPos.h"
#include "game/ai/path/AStar.h"
#include "game/ai/path/AStarLocalSearch.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/Vehicle.h"
#include "tests/fakes/FakeTerrain.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace quor::gw::ai;

namespace {

constexpr int kBits = 10;

// Walls of 4 to 40 cells along x or z, about one in forty cells closed.
struct Walls {
    Walls() {
        std::mt19937 random(11);
        std::vector<unsigned char> closed(std::size_t(1) << (2 * kBits), 0);
        for (int i = 0; i < 1000; ++i) {
            const int x = int(random() % 1024), z = int(random() % 1024), length = 4 + int(random() % 37);
            const bool alongX = random() & 1;
            for (int k = 0; k < length; ++k) {
                const int cx = alongX ? x + k : x, cz = alongX ? z : z + k;
                if (cx < 1024 && cz < 1024)
                    closed[std::size_t(cz) * 1024 + std::size_t(cx)] = 1;
            }
        }
        cells = std::move(closed);
    }
    std::vector<unsigned char> cells;
};

struct World {
    explicit World(unsigned int maxLevel) {
        MapPos::setSizeInBits(kBits, 32, kBits);
        MapPos::setScale(1, 1, 1);
        static const Walls walls;
        terrain->slope = [](float x, float z) {
            const int cx = int(x), cz = int(z);
            return walls.cells[std::size_t(cz) * 1024 + std::size_t(cx)] ? 1.5f : 0.0f;
        };
        map = std::make_unique<LocalMap>("bench", terrain.get(), false, 1.0f, 45.0f, 0, maxLevel, kBits, kBits);
        map->update(MapPos(0, 0, 0), MapPos(0, 0, 0), nullptr, {}, nullptr, 0, 0, LMLLandscape, false);
        vehicle = std::make_unique<Vehicle>(map.get(), 0, 0);
    }
    quor::tal2::SmartPtr<tarvos::test::FakeTerrain> terrain{new tarvos::test::FakeTerrain()};
    std::unique_ptr<LocalMap> map;
    std::unique_ptr<Vehicle> vehicle;
};

World& world(unsigned int maxLevel) {
    static World coarse(3), fine(0);
    return maxLevel ? coarse : fine;
}

// Sixteen pairs along x, from (distance) to (distance + distance / 3) cells apart, the same for every run. Along
// a row the equally good cells between start and goal (a search of level 0 alone explores them all, its ties
// falling by coin) stay few: level 0 alone still finds about half of them at 150 cells, few at 350.
std::vector<std::pair<MapPos, MapPos>> searches(int distance) {
    std::vector<std::pair<MapPos, MapPos>> made;
    std::mt19937 random(5);
    for (int i = 0; i < 16; ++i) {
        const int x = 50 + int(random() % 500), z = 50 + int(random() % 900);
        made.push_back({MapPos(x, 0, z), MapPos(x + distance + int(random() % unsigned(distance / 3)), 0, z)});
    }
    return made;
}

// Runs every search once on the map of the levels; the number found.
int runAll(unsigned int maxLevel, int distance) {
    World& w = world(maxLevel);
    static AStar engine;
    int found = 0;
    for (const auto& [start, goal] : searches(distance)) {
        AStarLocalSearch search;
        search.initNormal(w.vehicle.get(), start, goal, 2.0f, -1.0f);
        if (engine.search(search))
            ++found;
        engine.restore();
    }
    return found;
}

void BM_LocalSearches(benchmark::State& state) {
    const unsigned int maxLevel = unsigned(state.range(0));
    const int distance = int(state.range(1));
    world(maxLevel);
    int found = 0;
    for (auto _ : state)
        found = runAll(maxLevel, distance);
    state.counters["found"] = found;
}
BENCHMARK(BM_LocalSearches)
    ->ArgsProduct({{3, 0}, {150, 350}})
    ->ArgNames({"maxLevel", "distance"})
    ->Unit(benchmark::kMillisecond);

void BM_CoarseLevelsPayOff(benchmark::State& state) {
    const int distance = int(state.range(0));
    world(3);
    world(0);
    double coarse = 0, fine = 0;
    int coarseFound = 0, fineFound = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        coarseFound = runAll(3, distance);
        const auto t1 = std::chrono::steady_clock::now();
        fineFound = runAll(0, distance);
        const auto t2 = std::chrono::steady_clock::now();
        coarse += std::chrono::duration<double>(t1 - t0).count();
        fine += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["level0_over_levels0to3"] = coarse > 0 ? fine / coarse : 0.0;
    state.counters["found_levels0to3"] = coarseFound;
    state.counters["found_level0"] = fineFound;
}
BENCHMARK(BM_CoarseLevelsPayOff)->Arg(150)->Arg(350)->ArgName("distance")->Unit(benchmark::kMillisecond);

}  // namespace

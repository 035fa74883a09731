// A side's strategic temperature map: one whole cycle over a 32 x 32 map with 1,024 records of both
// playing sides and the neutral side in the real information grids, per square, against a plain pass that
// reads and writes each square's value once. The ratio is what the cycle's phases, smoothing passes and
// deadline checks cost per square.
#include "core/SmartPtr.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/env/AIInformationGrid.h"
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace quor::gw::ai;
using quor::tal2::Vec2;

constexpr int kSide = 32;
constexpr int kSquares = kSide * kSide;
constexpr int kRecords = 1024;
constexpr float kWorld = 4096.0f;

struct BenchEnvironment : IAIEnvironment {
    IInformationGrid* getInformationGrid(int side, bool real) override {
        return side >= 0 && side < 3 ? grids[side][real ? 0 : 1].get() : nullptr;
    }
    std::unique_ptr<AIInformationGrid> grids[3][2];
};

struct SideOne : ISAI {
    void update(float) override {}
    void addBot(Bot*) override {}
    void removeBot(Bot*) override {}
    void setMapXDimension(int) override {}
    void setMapYDimension(int) override {}
    bool reset() override { return true; }
    bool isFriend(int side) const override { return side == 1; }
    bool isEnemy(int side) const override { return side == 2; }
};

struct World {
    World() : manager(new InformationManager()) {
        informationManager = manager.get();
        aiEnvironment = &environment;
        for (auto& sideGrids : environment.grids)
            for (auto& grid : sideGrids)
                grid = std::make_unique<AIInformationGrid>(0, 16, 16, Vec2(0.0f, 0.0f), Vec2(kWorld, kWorld));
        const unsigned int kinds[] = {1u << ITGround | 1u << ITUnit, 1u << ITRadar, 1u << ITAir | 1u << ITArtillery,
            1u << ITTargetTemperature | 1u << ITAmmunition};
        for (int i = 0; i < kRecords; ++i) {
            const int side = i % 3;
            const quor::tal2::Pos3 at(float(i * 37 % 4093), 0.0f, float(i * 91 % 4091));
            const unsigned int handle = manager->insert(new InformationDummy(at, side, kinds[i % 4]));
            // Side 1 knows of side 2 through its own grids.
            environment.grids[side == 0 ? 0 : 1][i % 2]->addInfo(handle);
        }
    }
    ~World() {
        aiEnvironment = nullptr;
        informationManager = nullptr;
    }
    quor::tal2::SmartPtr<InformationManager> manager;
    BenchEnvironment environment;
    SideOne sai;
};

void BM_MapCyclePerSquare(benchmark::State& state) {
    World world;
    strategic::SAIMap map(1, kSide, kSide, Vec2(0.0f, 0.0f), Vec2(kWorld, kWorld), nullptr);
    for (auto _ : state) {
        const bool done = map.update(&world.sai, 1.0e6f);
        benchmark::DoNotOptimize(done);
    }
    state.SetItemsProcessed(state.iterations() * kSquares);
}
BENCHMARK(BM_MapCyclePerSquare);

void BM_PlainPassPerSquare(benchmark::State& state) {
    std::vector<float> squares(kSquares, 1.0f);
    for (auto _ : state) {
        for (float& square : squares)
            square = square * 0.5f + 1.0f;
        benchmark::DoNotOptimize(squares.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSquares);
}
BENCHMARK(BM_PlainPassPerSquare);

}  // namespace

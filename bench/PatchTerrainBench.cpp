// Height and normal queries of the patch terrain at random points of a 1024-sample map (1025 x 1025
// vertices with the wrapped edge) of world size 4096, beside a plain bilinear interpolation over the
// same height array in the same run: the least any height query can cost. Compare the sides with
// --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "bench/HillMap.h"

#include <cmath>
#include <random>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::geom;

namespace {

// Must stay a power of two: the plain interpolation wraps its sample indices with `& (kSide - 1)`.
constexpr int kSide = 1024;
constexpr float kWorld = 4096;
// Also a power of two, since each loop wraps its running index with `& (kPoints - 1)`.
constexpr int kPoints = 4096;

struct Fixture {
    Fixture() {
        heightMap = map.get();
        // The inner cast names the interface that the IID asks for, and the outer one goes down
        // from there to the class, so the pointer stays right wherever that base lies in the
        // object.
        terrainTemplate = SmartPtr<PatchTerrainTemplate>(static_cast<PatchTerrainTemplate*>(
            static_cast<ITerrainTemplate*>(PatchTerrainTemplate::create(IID_ITerrainTemplate, nullptr))));
        terrainTemplate->worldSize = kWorld;
        geometry = SmartPtr<IGeometry>(terrainTemplate->createGeometry());
        terrain = static_cast<PatchTerrain*>(geometry.get());
        // The fixed seed gives the same points on each run.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> along(0, kWorld);
        for (int i = 0; i < kPoints; ++i)
            points.emplace_back(along(random), along(random));
    }

    // Declared first and so destroyed last, after the geometry and its template.
    SmartPtr<HillMap> map{new HillMap(kSide)};
    SmartPtr<PatchTerrainTemplate> terrainTemplate;
    SmartPtr<IGeometry> geometry;
    // Not owned: it points into what `geometry` holds.
    PatchTerrain* terrain = nullptr;
    std::vector<std::pair<float, float>> points;
};

// Built on the first call, which each benchmark makes ahead of its timed loop, then shared, so
// that all of them query the same points in the same order.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_PlainBilinear(benchmark::State& state) {
    Fixture& f = fixture();
    const unsigned short* data = f.map->mData.data();
    // 0.25 samples per world unit: x = 10 gives sx = 2.5, so ix = 2 and fx = 0.5.
    const float inverse = kSide / kWorld;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, z] = f.points[i++ & (kPoints - 1)];
        const float sx = x * inverse, sz = z * inverse;
        // Truncation serves as floor here because the points are never negative.
        const int ix = static_cast<int>(sx), iz = static_cast<int>(sz);
        const float fx = sx - ix, fz = sz - iz;
        // Wraps at the far edge: in the last cell, ix = 1023, the right neighbour 1024 becomes
        // sample 0.
        auto at = [data](int a, int b) { return float(data[std::size_t(b & (kSide - 1)) * kSide + (a & (kSide - 1))]); };
        const float top = at(ix, iz) + fx * (at(ix + 1, iz) - at(ix, iz));
        const float bottom = at(ix, iz + 1) + fx * (at(ix + 1, iz + 1) - at(ix, iz + 1));
        benchmark::DoNotOptimize(top + fz * (bottom - top));
    }
}
BENCHMARK(BM_PlainBilinear);

void BM_PatchTerrainHeight(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, z] = f.points[i++ & (kPoints - 1)];
        benchmark::DoNotOptimize(f.terrain->getHeight(x, z));
    }
}
BENCHMARK(BM_PatchTerrainHeight);

void BM_PatchTerrainNormal(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t i = 0;
    Vec3 normal;
    for (auto _ : state) {
        const auto [x, z] = f.points[i++ & (kPoints - 1)];
        f.terrain->getNormal(x, z, normal);
        benchmark::DoNotOptimize(normal);
    }
}
BENCHMARK(BM_PatchTerrainNormal);

void BM_PatchTerrainHeightAndNormal(benchmark::State& state) {
    Fixture& f = fixture();
    std::size_t i = 0;
    Vec3 normal;
    for (auto _ : state) {
        const auto [x, z] = f.points[i++ & (kPoints - 1)];
        // One call yields both results, to be compared with the sum of the two separate queries
        // above.
        benchmark::DoNotOptimize(f.terrain->getHeightAndNormal(x, z, normal));
    }
}
BENCHMARK(BM_PatchTerrainHeightAndNormal);

}  // namespace

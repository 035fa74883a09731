// One frame of the ROAM terrain's tessellation over a 1024-sample map (1025 x 1025 vertices with the
// wrapped edge) of world size 8192 along a camera path, reporting the triangles the frame made (nodes
// taken / 2) as a counter; and the frame of a camera that stands still, which keeps the last tessellation:
// that one times the early return.
#include <benchmark/benchmark.h>

#include "bench/HillMap.h"
#include "core/SmartPtr.h"
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/roam/RoamTerrain.h"
#include "geom/terrain/roam/RoamTerrainTemplate.h"

#include <cmath>

using namespace quor::tal2;
using namespace quor::tal2::geom;

namespace {

struct Fixture {
    Fixture() {
        heightMap = map.get();
        terrainTemplate = SmartPtr<RoamTerrainTemplate>(static_cast<RoamTerrainTemplate*>(
            static_cast<ITerrainTemplate*>(RoamTerrainTemplate::create(IID_ITerrainTemplate, nullptr))));
        terrainTemplate->setWorldSize(8192);
        geometry = SmartPtr<IGeometry>(terrainTemplate->createGeometry());
        terrain = static_cast<RoamTerrain*>(geometry.get());
        terrain->setViewDist(1, 3000);
        terrain->setFov(1.3f, 0.75f);
    }
    static Mat4 camera(float t) {
        const Vec3 eye(4096 + 3000 * std::sin(t), 250 + 50 * std::sin(3 * t), 4096 + 3000 * std::cos(t));
        Vec3 forward(std::cos(t), -0.25f, -std::sin(t));
        forward.normalize();
        Vec3 right, up;
        right.cross(Vec3(0, 1, 0), forward);
        right.normalize();
        up.cross(forward, right);
        Mat4 m;
        m.set(right, up, forward, eye);
        return m;
    }

    SmartPtr<HillMap> map{new HillMap(1024)};
    SmartPtr<RoamTerrainTemplate> terrainTemplate;
    SmartPtr<IGeometry> geometry;
    RoamTerrain* terrain = nullptr;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void frames(benchmark::State& state, float step) {
    Fixture& f = fixture();
    float t = 0;
    double triangles = 0;
    for (auto _ : state) {
        f.terrain->setViewMatrix(Fixture::camera(t));
        benchmark::DoNotOptimize(f.terrain->triangulate());
        triangles += (Base::mBinTriPoolSize - Base::mFreeBinTriCnt) / 2;
        t += step;
    }
    state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
}

void BM_RoamFrameAlongAPath(benchmark::State& state) { frames(state, 0.002f); }
void BM_RoamFrameStandingStillEarlyReturn(benchmark::State& state) { frames(state, 0); }

BENCHMARK(BM_RoamFrameAlongAPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoamFrameStandingStillEarlyReturn)->Unit(benchmark::kMicrosecond);

}  // namespace

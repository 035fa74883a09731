// Height and normal queries of the patch terrain at random points of a 1024-sample map (1025 x 1025
// vertices with the wrapped edge) of world size 4096, beside a plain bilinear interpolation over the
// same height array in the same run: the least any height query can cost.
#include <benchmark/benchmark.h>

#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"

#include <cmath>
#include <random>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::geom;

namespace {

constexpr int kSide = 1024;
constexpr float kWorld = 4096;
constexpr int kPoints = 4096;

// A height map whose load makes rolling hills of the bench's side.
class HillMap : public RefCounted<IHeightMap, IHeightMapDeformable> {
public:
    void clear() override { mData.clear(); }
    bool intersectRay(const Vec3&, const Vec3&, const Vec3&, Vec3&) override { return false; }
    int getSizeX() override { return mData.empty() ? 0 : kSide; }
    int getSizeZ() override { return getSizeX(); }
    unsigned short getHeight(int x, int z) override { return mData[std::size_t(z & (kSide - 1)) * kSide + (x & (kSide - 1))]; }
    unsigned short* getDataPtr() override { return mData.data(); }
    bool load(const std::string&) override {
        mData.resize(std::size_t(kSide) * kSide);
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x)
                mData[std::size_t(z) * kSide + x] = static_cast<unsigned short>(
                    30000 + 12000 * std::sin(x * 0.013) * std::cos(z * 0.021) + 3000 * std::sin((x + z) * 0.1));
        return true;
    }
    bool save(const std::string&, bool, bool) override { return false; }
    void addArea(float, float, IHeightMap*) override {}
    void addArea(float, float, IHeightMap*, float) override {}
    void subArea(float, float, IHeightMap*) override {}
    void subArea(float, float, IHeightMap*, float) override {}
    void setArea(float, float, float, float, float) override {}
    void setArea(float, float, IHeightMap*, float) override {}
    void smoothArea(float, float, IHeightMap*, float) override {}

    std::vector<unsigned short> mData;
};

struct Fixture {
    Fixture() {
        heightMap = map.get();
        terrainTemplate = SmartPtr<PatchTerrainTemplate>(static_cast<PatchTerrainTemplate*>(
            static_cast<ITerrainTemplate*>(PatchTerrainTemplate::create(IID_ITerrainTemplate, nullptr))));
        terrainTemplate->worldSize = kWorld;
        geometry = SmartPtr<IGeometry>(terrainTemplate->createGeometry());
        terrain = static_cast<PatchTerrain*>(geometry.get());
        std::mt19937 random(7);
        std::uniform_real_distribution<float> along(0, kWorld);
        for (int i = 0; i < kPoints; ++i)
            points.emplace_back(along(random), along(random));
    }

    SmartPtr<HillMap> map{new HillMap()};
    SmartPtr<PatchTerrainTemplate> terrainTemplate;
    SmartPtr<IGeometry> geometry;
    PatchTerrain* terrain = nullptr;
    std::vector<std::pair<float, float>> points;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_PlainBilinear(benchmark::State& state) {
    Fixture& f = fixture();
    const unsigned short* data = f.map->mData.data();
    const float inverse = kSide / kWorld;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, z] = f.points[i++ & (kPoints - 1)];
        const float sx = x * inverse, sz = z * inverse;
        const int ix = static_cast<int>(sx), iz = static_cast<int>(sz);
        const float fx = sx - ix, fz = sz - iz;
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
        benchmark::DoNotOptimize(f.terrain->getHeightAndNormal(x, z, normal));
    }
}
BENCHMARK(BM_PatchTerrainHeightAndNormal);

}  // namespace

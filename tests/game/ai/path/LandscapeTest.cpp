// The landscape layer on a real patch terrain (4 world units between samples, as in the demo): every
// level-0 cell is closed exactly when the terrain's own height, water and slope queries make it bad, the
// slopes read point by point at (x + i/4, z + j/4); the limits sit on slopes the terrain has.
#include "bench/HillMap.h"
#include "game/ai/path/LocalMap.h"
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "tests/game/ai/path/PathTest.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using quor::gw::ai::LocalMap;
using quor::gw::ai::MapPos;

class LandscapeTest : public ::testing::Test {
protected:
    LandscapeTest() {
        SmartPtr<geom::PatchTerrainTemplate> settings(
            static_cast<geom::PatchTerrainTemplate*>(static_cast<geom::ITerrainTemplate*>(
                geom::PatchTerrainTemplate::create(geom::IID_ITerrainTemplate, nullptr))));
        settings->worldSize = 256;
        mGeometry = SmartPtr<geom::IGeometry>(settings->createGeometry());
        terrain = static_cast<geom::PatchTerrain*>(mGeometry.get());
    }
    ~LandscapeTest() override { geom::setTerrainBase(mPrevious); }

    // The bad-cell rule, asked of the terrain point by point.
    bool bad(const LocalMap& map, int x, int z) const {
        const float fx = float(x), fz = float(z);
        const float h = terrain->getHeight(fx, fz), w = terrain->getWaterLevel(fx, fz);
        if (h < w - map.getWaterDepth())
            return true;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (terrain->getSlope(fx + float(i) / 4.0f, fz + float(j) / 4.0f) > map.getMaxSlope())
                    return true;
        return false;
    }

    ScopedGrid mGrid{8};
    SmartPtr<geom::HillMap> mHeights{new geom::HillMap(64)};
    ScopedSlot<geom::IHeightMap*> mHeightSlot{geom::heightMap, mHeights.get()};
    geom::ITerrain* mPrevious = geom::terrainBase;
    SmartPtr<geom::IGeometry> mGeometry;
    geom::PatchTerrain* terrain = nullptr;
};

TEST_F(LandscapeTest, ACellIsClosedExactlyWhenTheTerrainsPointQueriesCallItBad) {
    ASSERT_NE(terrain, nullptr);
    std::vector<float> slopes;
    for (int z = 0; z < 256; ++z)
        for (int x = 0; x < 256; ++x)
            slopes.push_back(terrain->getSlope(float(x) + 0.5f, float(z) + 0.25f));
    std::sort(slopes.begin(), slopes.end());
    terrain->setWaterLevel(terrain->getHeight(40, 40));
    for (const float limit : {slopes[slopes.size() / 4], slopes[slopes.size() / 2], slopes.back()}) {
        LocalMap map("ground", terrain, false, 1.0f, 0.0f, 0, 0, 8, 8);
        map.setMaxSlope(limit);
        map.update(MapPos(0, 0, 0), MapPos(0, 0, 0), nullptr, {}, nullptr, 0, 0, quor::gw::ai::LMLLandscape, false);
        int closed = 0, differ = 0;
        for (int z = 0; z < 256; ++z)
            for (int x = 0; x < 256; ++x) {
                const bool isClosed = map.getLevelMap(0)->getPixel(MapPos(x, 0, z)) != 0;
                closed += isClosed ? 1 : 0;
                differ += isClosed != bad(map, x, z) ? 1 : 0;
            }
        EXPECT_EQ(differ, 0) << "limit " << limit;
        EXPECT_GT(closed, 0) << "limit " << limit;
        EXPECT_LT(closed, 256 * 256) << "limit " << limit;
    }
}

}  // namespace
}  // namespace tarvos::test

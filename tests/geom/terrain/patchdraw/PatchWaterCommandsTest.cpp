// The drawing's commands and settings of the patch terrain in the running engine: the Water settings of the
// patch terrain's water, and the back-face culling the graphics hardware decides.
#include "geom/terrain/patchdraw/WaterPatch.h"
#include "rend/api/AdapterVersion.h"
#include "tests/geom/terrain/patch/PatchTerrainFixture.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

class PatchWaterCommandsTest : public ::testing::Test, public tarvos::test::PatchTerrainFixture {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    void expectSteps(const std::vector<tarvos::test::RunningEngine::Step>& steps) { engine.expectSteps(steps); }
};

TEST_F(PatchWaterCommandsTest, WaterSettingsActOnThePatchTerrainsWater) {
    EXPECT_EQ(run("Water.deepColor"), "Unknown object or method!");     // the null terrain has no water
    EXPECT_EQ(run("Water.scrollLayer1"), "Unknown object or method!");  // no "PatchTerrain" builder
    ASSERT_NE(makeFlat(64, 256), nullptr);
    expectSteps({
        {"Water.deepColor", "0.3/0.3/0.3"},
        {"Water.shallowColor", "1/1/1"},
        {"Water.waterShallowAlpha 0.5", ""},
        {"Water.waterShallowAlpha", "0.498039"},  // stored as 127
        {"Water.waterShallowAlpha 2", ""},
        {"Water.waterShallowAlpha", "2"},
        {"Water.Color 1/0/0", ""},
        {"Water.shallowColor", "1/0/0"},
        {"Water.waterAlphaDepth -1", ""},
        {"Water.waterAlphaDepth", "-1"},
        {"Water.waterColorDepth", "5"},
        {"Water.useATIWin98Fix 1", ""},
        {"Water.useATIWin98Fix", "1"},
    });
    EXPECT_EQ(geometry ? static_cast<PatchTerrain*>(geometry.get())->getWaterPatches()->waterShallowAlpha : 0, 510);
}

int gAtiVersion = 0;

TEST_F(PatchWaterCommandsTest, TheGraphicsHardwareDecidesBackFaceCulling) {
    tarvos::test::ScopedSlot<int (*)()> source{quor::tal2::rend::atiVersionSource, [] { return gAtiVersion; }};
    for (int version : {0, 1, 2, 3, 4}) {
        gAtiVersion = version;
        ASSERT_NE(make(samples(64, [](int, int) { return 1; }),
                      [](PatchTerrainTemplate& t) {
                          t.worldSize = 256;
                          t.cullBackFaces = true;
                      }),
            nullptr);
        EXPECT_EQ(terrainTemplate->getCullBackFaces(), version == 0 || version == 4) << version;
    }
}

}  // namespace
}  // namespace quor::tal2::geom

// Baking the demo level's light as a level designer does: the game started to trace the objects' shadows runs the
// lighting script the level ships, traces the terrain's lightmap and ends; the lightmap lies beside the patch
// textures. A run that can trace nothing says why and ends with a failure.
#include "tests/game/tarvos/GameDemoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// The lightmap of the patch from (256, 256) to (512, 512), a texel a metre: the first base's bunker stands at
// (300, 280), its crate at (315, 315).
constexpr unsigned int kPatchOrigin = 256;

unsigned int darkestIn(const Picture& lightmap, unsigned int x0, unsigned int x1, unsigned int y0, unsigned int y1) {
    unsigned int darkest = 255;
    for (unsigned int y = y0; y < y1; ++y)
        for (unsigned int x = x0; x < x1; ++x)
            darkest = std::min<unsigned int>(darkest, lightmap.at(x, y).red);
    return darkest;
}

class GameLighting : public GameDemo {
protected:
    GameLighting() {
        const std::filesystem::path level = root() / "tarvos/levels/demo";
        std::filesystem::create_directories(level / "Textures/Terrain");
        // Only the lightmap of patch column 1, row 1.
        std::ofstream(level / "Textures/Terrain/lmList.dat", std::ios::binary) << std::string("\x01\x01", 2);
    }
    std::filesystem::path lightmap() const { return root() / "tarvos/levels/demo/Textures/Terrain/tx01x01_lgt.tga"; }
};

// The level's script: a light from high in the east, shadows of the objects, a third of the light where none reaches.
TEST_F(GameLighting, TheLightingScriptBakesALightmapWhereTheBunkerAndTheCrateCastShadows) {
    ASSERT_EQ(runGame({"+traceObjectShadows", "tarvos/levels/demo/"}), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::optional<Picture> baked = readPicture(lightmap());
    ASSERT_TRUE(baked) << lightmap();
    ASSERT_EQ(baked->width, 256u);
    ASSERT_EQ(baked->height, 256u);
    const auto near = [](unsigned int world) { return world - kPatchOrigin; };
    // Open ground, far from everything placed, is fully lit.
    EXPECT_EQ(darkestIn(*baked, 120, 140, 120, 140), 255u);
    // Beside the bunker and the crate, on the side away from the light, the ground gets the ambient light alone.
    EXPECT_LE(darkestIn(*baked, near(294), near(304), near(276), near(284)), 100u) << "the bunker's shadow";
    EXPECT_LE(darkestIn(*baked, near(312), near(318), near(312), near(318)), 100u) << "the crate's shadow";
}

TEST_F(GameLighting, ARunThatTracesNothingSaysWhyAndFails) {
    struct Case {
        std::vector<std::string> options;
        const char* why;
    };
    const Case cases[] = {
        {{"+traceObjectShadows", "tarvos/levels/none/"},
            "the level has no lighting script tarvos/levels/none/objectsLightmap.con"},
        {{"+traceTerrainShadows", "tarvos/levels/demo/"},
            "the level has no lighting script tarvos/levels/demo/terrainLightmap.con"},
        {{"+mergeTerrainShadows", "tarvos/levels/demo/"}, "+mergeTerrainShadows takes a level folder and two numbers"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(runGame(c.options), 0) << c.options[0];
        const std::string said = readFile(output());
        EXPECT_NE(said.find(std::string("nothing was traced: ") + c.why), std::string::npos)
            << c.options[0] << ": " << said;
    }
    EXPECT_FALSE(std::filesystem::exists(lightmap()));
}

}  // namespace
}  // namespace tarvos::test

// The demo's lake as the game draws it: the level's before-spawn camera moved to the first base's lake, looking north
// across it from 40 m above its southern shore, and from 5 m below its surface at its middle. The water is drawn by
// the terrain's water shader that the level names beside its height map, with the demo's water layers: blue, deep
// and dark in the middle and lighter where it is shallow, the ground showing through at the rim, and blue overhead
// from below; never the black of a water without its shader.
#include "rend/api/Color32.h"
#include "tests/game/tarvos/GameDemoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

struct Probe {
    const char* what;
    unsigned int x, y;
};

// Points of the 800 x 600 picture inside the lake's deep middle, and one in its shallow near rim.
const std::vector<Probe> kDeep = {{"the middle", 400, 470}, {"west of it", 250, 470}, {"east of it", 550, 470}};
const Probe kShallow = {"the near rim", 400, 540};
// The plateau's grass beyond the lake.
const Probe kGrass = {"the grass beyond", 400, 350};

// Blue and not black: what water shows, in deep water's darkest shade or lighter.
void expectWater(const Color32& water, const char* what) {
    EXPECT_GT(water.blue, water.red + 20) << what;
    EXPECT_GE(water.blue, water.green) << what;
    EXPECT_GE(water.blue, 40) << what << ": the water is black";
}

class GameWater : public GameDemo {
protected:
    // The level from the place (x/y/z, as many characters as the level's own place) after 100 frames.
    std::optional<Picture> lakeFrom(const std::string& place) {
        const std::filesystem::path level = root() / "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa";
        for (const char* team : {"1 ", "2 "})
            rewriteInArchive(level, std::string("BeforeSpawnCameraPosition ") + team + "512/45/430",
                std::string("BeforeSpawnCameraPosition ") + team + place);
        EXPECT_EQ(runGame({"--no-menus", "--frames", "100", "--step", "0.016666666666666666", "--screenshot",
                              shot().filename().string()},
                      {}, work.path().string()),
            0)
            << readFile(output());
        std::optional<Picture> picture = readPicture(shot());
        if (picture && picture->width != 800)
            picture.reset();
        return picture;
    }
};

TEST_F(GameWater, TheLakeShowsItsWaterBlueAndLighterWhereItIsShallow) {
    const std::optional<Picture> picture = lakeFrom("160/60/150");
    ASSERT_TRUE(picture);
    const Color32 grass = picture->at(kGrass.x, kGrass.y);
    EXPECT_GT(grass.green, grass.blue + 30) << kGrass.what;
    int deepest = 255;
    for (const Probe& probe : kDeep) {
        const Color32 water = picture->at(probe.x, probe.y);
        expectWater(water, probe.what);
        deepest = std::min(deepest, int(water.blue));
    }
    const Color32 shallow = picture->at(kShallow.x, kShallow.y);
    EXPECT_GT(int(shallow.blue), deepest + 25) << kShallow.what << " is as dark as the deep water";
    EXPECT_GT(shallow.blue, shallow.red) << kShallow.what;
}

// From 5 m under the middle of the lake: the surface fills the upper half, the lake's floor the lower.
TEST_F(GameWater, FromInsideTheWaterItsSurfaceIsBlueOverhead) {
    const std::optional<Picture> picture = lakeFrom("160/15/320");
    ASSERT_TRUE(picture);
    for (const Probe& probe : std::vector<Probe>{{"overhead west", 100, 150}, {"overhead", 400, 150},
             {"overhead, lower", 300, 200}})
        expectWater(picture->at(probe.x, probe.y), probe.what);
    const Color32 floor = picture->at(400, 400);
    EXPECT_GT(floor.green, floor.blue) << "the lake's floor";
}

}  // namespace
}  // namespace tarvos::test

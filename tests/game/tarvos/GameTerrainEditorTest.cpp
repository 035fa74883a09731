// The terrain editor in the running demo, as a level designer uses it: switched on by a start-up script, painted
// with the left button, quick-saved with U and restored with u, its files read back from the level folder.
// The demo's patch terrain cannot be reshaped; the copy's level makes the same terrain a ROAM one, which can.
#include "tests/game/tarvos/GameDemoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

constexpr unsigned int kMapSide = 256;
// The demo's brush "level/brush8" is 8 samples square.
constexpr unsigned int kBrushSide = 8;

std::vector<std::uint16_t> samplesOf(const std::filesystem::path& raw) {
    const std::string bytes = readFile(raw);
    std::vector<std::uint16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::uint16_t(std::uint8_t(bytes[2 * i]) | std::uint16_t(std::uint8_t(bytes[2 * i + 1])) << 8);
    return samples;
}

// The pixels of the box [x0, x1) x [y0, y1) that are not the sky's colour (taken at its top left corner).
unsigned int notSkyIn(const Picture& picture, unsigned int x0, unsigned int x1, unsigned int y0, unsigned int y1) {
    const quor::tal2::rend::Color32 sky = picture.at(x0, y0);
    unsigned int found = 0;
    for (unsigned int y = y0; y < y1; ++y)
        for (unsigned int x = x0; x < x1; ++x)
            found += near(picture.at(x, y), sky, kDemoTolerance) ? 0 : 1;
    return found;
}

// Space goes to the edit state, where the marker lies 150 m ahead of the camera; the left button paints ten frames;
// Shift+U quick-saves; ten more frames paint on; u restores the quick save. The game's clock steps 1/60 s a frame
// and the brush paints once a game tick (30 a game second, every other frame): as often on every machine.
constexpr const char* kPaintScript =
    "5 key-down Space\n"
    "6 key-up Space\n"
    "10 screenshot flat.tga\n"
    "12 mouse-down\n"
    "22 mouse-up\n"
    "24 key-down Left Shift\n"
    "25 key-down U\n"
    "26 key-up U\n"
    "27 key-up Left Shift\n"
    "28 screenshot painted.tga\n"
    "30 mouse-down\n"
    "40 mouse-up\n"
    "42 screenshot more.tga\n"
    "44 key-down U\n"
    "45 key-up U\n"
    "50 screenshot restored.tga\n";

class GameTerrainEditor : public GameDemo {
protected:
    GameTerrainEditor() {
        rewriteInArchive(levelArchive(), "GeometryTemplate.create PatchTerrain demo_terrain",
            "GeometryTemplate.create RoamTerrain  demo_terrain");
        std::ofstream(root() / "Mods/TARVOS/Settings/Default.con", std::ios::app)
            << "\nTerrainEditor.enable\nTerrainEditor.setBrushStrength 20\n";
    }
    // Where the editor keeps its quick save: the level's folder below the game's root.
    std::filesystem::path quickSave() const { return root() / "tarvos/levels/demo/teqsave.raw"; }
    // The quick save of a run of the paint script with Mesa's raster threads.
    std::string paintedWith(const std::string& rasterThreads) {
        std::ofstream(root() / "paint.txt") << kPaintScript;
        EXPECT_EQ(runGame({"--no-menus", "--frames", "52", "--events", "paint.txt"},
                      {{"LP_NUM_THREADS", rasterThreads}}, work.path().string()),
            0)
            << readFile(output());
        return readFile(quickSave());
    }
};

TEST_F(GameTerrainEditor, PaintingChangesTheSamplesUnderTheBrushAndTheQuickSaveRestoresThem) {
    // The first frame of the editor quick-saves the level's map as it loaded.
    ASSERT_EQ(runGame({"--no-menus", "--frames", "5"}), 0) << readFile(output());
    const std::vector<std::uint16_t> loaded = samplesOf(quickSave());
    ASSERT_EQ(loaded.size(), std::size_t(kMapSide) * kMapSide);

    std::ofstream(root() / "paint.txt") << kPaintScript;
    ASSERT_EQ(runGame({"--no-menus", "--frames", "52", "--events", "paint.txt"}, {}, work.path().string()), 0)
        << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});

    // The quick save holds the map after the first ten frames: raised under the brush, the same elsewhere.
    const std::vector<std::uint16_t> painted = samplesOf(quickSave());
    ASSERT_EQ(painted.size(), loaded.size());
    unsigned int changed = 0, x0 = kMapSide, x1 = 0, z0 = kMapSide, z1 = 0;
    for (unsigned int z = 0; z < kMapSide; ++z)
        for (unsigned int x = 0; x < kMapSide; ++x) {
            const std::size_t at = std::size_t(z) * kMapSide + x;
            if (painted[at] == loaded[at])
                continue;
            EXPECT_GT(painted[at], loaded[at]) << "painting lowered sample " << x << ", " << z;
            ++changed;
            x0 = std::min(x0, x), x1 = std::max(x1, x + 1), z0 = std::min(z0, z), z1 = std::max(z1, z + 1);
        }
    EXPECT_GE(changed, kBrushSide * kBrushSide / 2) << "the brush painted too little";
    EXPECT_LE(x1 - x0, kBrushSide) << "samples changed outside the brush, x " << x0 << " to " << x1;
    EXPECT_LE(z1 - z0, kBrushSide) << "samples changed outside the brush, z " << z0 << " to " << z1;

    // Seen from the level's camera, the raised ground rises into the sky above the horizon in the middle;
    // painting on raises it further, and the restore brings back the quick-saved height.
    const std::optional<Picture> flat = readPicture(work.path() / "flat.tga");
    const std::optional<Picture> raised = readPicture(work.path() / "painted.tga");
    const std::optional<Picture> more = readPicture(work.path() / "more.tga");
    const std::optional<Picture> restored = readPicture(work.path() / "restored.tga");
    ASSERT_TRUE(flat && raised && more && restored);
    // Above the horizon, between the frame-rate counter's lines and the sun. The terrain made again from the
    // quick save may split its triangles a little otherwise, so the rise is measured by its area.
    const auto rise = [](const Picture& picture) { return int(notSkyIn(picture, 300, 520, 40, 300)); };
    EXPECT_GE(rise(*raised), rise(*flat) + 2000) << "the painted rise";
    EXPECT_GE(rise(*more), rise(*raised) + 1000) << "painting on";
    EXPECT_LE(std::abs(rise(*restored) - rise(*raised)), (rise(*more) - rise(*raised)) / 4) << "the restore";
}

// The same script paints the same map however fast the frames come: with fifteen raster threads and with one (and
// in every build type), the quick saves are equal byte for byte.
TEST_F(GameTerrainEditor, ThePaintScriptSavesTheSameMapWithFifteenRasterThreadsAndWithOne) {
    const std::string fifteen = paintedWith("15");
    const std::string one = paintedWith("1");
    ASSERT_EQ(fifteen.size(), std::size_t(kMapSide) * kMapSide * 2);
    EXPECT_TRUE(fifteen == one) << "the quick saves differ";
}

}  // namespace
}  // namespace tarvos::test

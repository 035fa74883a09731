// The terrain editor on a ROAM terrain in the running engine: painting changes the samples under the brush and no
// others, the quick save and its restore from the level folder, the height-map save and export, the road map
// file, and names that do not load keeping the terrain.
#include "io/console/InputHandler.h"
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/geom/terrain/roam/RoamTerrainFixture.h"
#include "tools/editors/TerrainEditor.h"
#include "world/api/WorldPref.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using tool::heightFile8;
using tool::TerrainEditor;

class TerrainFilesTest : public RoamTerrainFixture, public ::testing::Test {
protected:
    TerrainFilesTest() {
        hosts.levelPath = "Levels/Test/";
        engine.run("ObjectTemplate.create SimpleObject terrainMarker");
        devices->devices[io::IDFMouse] = mouse.get();
        WorldPref::mWorldMapSizeX = 64.0f;
        terrain = make(samples(64, [](int x, int z) { return 1000 + 10 * x + z; }),
            [](RoamTerrainTemplate& t) { t.setWorldSize(64); });
        // The height files are written whole (writeFile): a disk that keeps them, holding the level's map.
        disk->add("maps/hm.raw", engine.disk().content("maps/hm.raw"));
        disk->add("level/brush8.raw", heightFile16(samples(4, [](int, int) { return 1; })));
        io::fileManager->setBaseSystem(disk);
    }
    // A height file on the disk; empty when there is none.
    std::string file(const std::string& path) { return disk->has(path) ? disk->content(path) : std::string(); }
    ~TerrainFilesTest() override { WorldPref::mWorldMapSizeX = worldSize; }

    std::vector<std::uint16_t> heights() {
        const std::uint16_t* data = geom::heightMap->getDataPtr();
        return std::vector<std::uint16_t>(data, data + geom::heightMap->getSizeX() * geom::heightMap->getSizeZ());
    }
    void frame() {
        devices->update(0.0f);
        editor.update(playerInput, gameInput, 0.1f);
    }
    void key(char c) {
        io::InputHandler::mHead = io::InputHandler::mTail = 0;
        io::InputHandler::mConsoleBuffer[0] = c;
        io::InputHandler::mTail = 1;
        io::InputHandler::mNumConsoleKeys = 1;
        editor.updateState(0);
    }
    // On, in the edit state, the marker at the world point.
    void editAt(float x, float z) {
        editor.enable();
        frame();
        key(' ');
        Mat4 marker = Mat4::getIdentity();
        marker.at(3) = Vec3(x, 0, z);
        editor.setMarker(marker);
    }

    float worldSize = WorldPref::mWorldMapSizeX;
    SmartPtr<WritableDisk> disk{new WritableDisk()};
    CallLog log;
    FakeEngineHosts hosts{log};
    ScopedSlot<tool::IToolHost*> hostSlot{tool::toolHost, &hosts};
    SmartPtr<FakeInputDeviceManager> devices{new FakeInputDeviceManager()};
    ScopedSlot<io::IInputDeviceManager*> devicesSlot{io::inputDeviceManager, devices.get()};
    SmartPtr<FakeAxisDevice> mouse{new FakeAxisDevice()};
    io::GameInput gameInput;
    io::PlayerInput playerInput;
    RoamTerrain* terrain = nullptr;
    TerrainEditor editor;
};

TEST_F(TerrainFilesTest, PaintingChangesTheSamplesUnderTheBrushAndTheQuickSaveRestoresThem) {
    ASSERT_NE(terrain, nullptr);
    const std::vector<std::uint16_t> before = heights();
    const float s = geom::terrainBase->getXZScale();
    editAt(10.5f * s, 20.5f * s);
    // The first frame's quick save.
    EXPECT_TRUE(file("Levels/Test/teqsave.raw") == heightFile16(before));

    editor.setBrushStrength(256);
    mouse->buttons = 1;
    for (int i = 0; i < 10; ++i)
        frame();
    mouse->buttons = 0;
    const std::vector<std::uint16_t> painted = heights();
    for (int z = 0; z < 64; ++z)
        for (int x = 0; x < 64; ++x) {
            const std::size_t i = std::size_t(z) * 64 + x;
            const bool under = x >= 10 && x < 14 && z >= 20 && z < 24;
            EXPECT_EQ(painted[i] != before[i], under) << x << " " << z;
        }

    key('U');
    EXPECT_TRUE(file("Levels/Test/teqsave.raw") == heightFile16(painted)) << "Levels/Test/teqsave.raw";
    mouse->buttons = 1;
    frame();
    mouse->buttons = 0;
    ASSERT_TRUE(heights() != painted);
    key('u');
    EXPECT_TRUE(heights() == painted);
    EXPECT_EQ(terrainTemplate->getFile().str(), "Levels/Test/teqsave");
}

TEST_F(TerrainFilesTest, NamesThatDoNotLoadKeepTheTerrainAndItsFile) {
    editor.enable();
    frame();
    geom::ITerrain* kept = geom::terrainBase;
    const std::string file = terrainTemplate->getFile().str();
    editor.initRoamTerrain("maps/nosuch");
    EXPECT_EQ(geom::terrainBase, kept);
    EXPECT_EQ(terrainTemplate->getFile().str(), file);

    ASSERT_TRUE(disk->deleteFile("Levels/Test/teqsave.raw"));
    key('u');
    EXPECT_EQ(geom::terrainBase, kept);
    EXPECT_EQ(terrainTemplate->getFile().str(), file);
    frame();  // the editor goes on over the terrain it has
    EXPECT_TRUE(editor.isActive());
}

TEST_F(TerrainFilesTest, SaveWritesSixteenBitSamplesAndExportSplitsThem) {
    const std::vector<std::uint16_t> map = heights();
    editor.saveHeightMap("edited");
    EXPECT_TRUE(file("Levels/Test/edited.raw") == heightFile16(map)) << "Levels/Test/edited.raw";
    editor.exportHeightMap("split");
    EXPECT_TRUE(file("Levels/Test/split.raw") == heightFile8(map)) << "Levels/Test/split.raw";
    EXPECT_TRUE(file("Levels/Test/split_d.raw") == heightFile8(map, true)) << "Levels/Test/split_d.raw";
    editor.saveHeightMap("../../../outside");  // above the game's root: refused, no file
    EXPECT_FALSE(disk->has("../outside.raw"));
    EXPECT_FALSE(disk->has("outside.raw"));
}

TEST_F(TerrainFilesTest, TheRoadMapFileHoldsTheMarkedCells) {
    EXPECT_FALSE(editor.saveRoadMap());  // none before the editor is first switched on
    editAt(12.6f, 30.2f);
    editor.setEditMode(2);
    key('1');  // the second road mode
    mouse->buttons = 2;
    frame();
    ASSERT_TRUE(editor.saveRoadMap());
    const std::string image = disk->written("Levels/Test/roadMap8Bit.raw");
    ASSERT_EQ(image.size(), 64u * 64u);
    for (std::size_t i = 0; i < image.size(); ++i)
        EXPECT_EQ(image[i] != 0, i == 30u * 64u + 12u) << i;
}

}  // namespace
}  // namespace tarvos::test

// The demo level's path maps, made on the loaded level as the build makes them: the same bytes twice and as
// the build wrote them, without the pictures, and maps that load, fit their strategic maps and lead a soldier from the
// first team's spawn area to the second's.
#include "tests/support/DebugCapture.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "game/ai/api/MapPos.h"
#include "game/ai/path/AIMeshFile.h"
#include "game/ai/path/AIPathfinding.h"
#include "tools/demo/DemoPathMaps.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvos::test {
namespace {

using quor::gw::ai::AIPathfinding;
using namespace quor::tal2::tool;

class DemoPathMapsTest : public DemoLevelFixture {
protected:
    ~DemoPathMapsTest() override { quor::gw::ai::MapPos::setSizeInBits(mBits[0], mBits[1], mBits[2]); }
    // Every file of the level's path-finding folder by its name.
    std::map<std::string, std::string> pathFiles() const {
        std::map<std::string, std::string> files;
        const std::filesystem::path folder = mRoot.path() / "tarvos/levels/demo/Pathfinding";
        if (!std::filesystem::exists(folder))
            return files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    }

    int mBits[3] = {quor::gw::ai::MapPos::mSizeXInBits, quor::gw::ai::MapPos::mSizeYInBits,
        quor::gw::ai::MapPos::mSizeZInBits};
};

TEST_F(DemoPathMapsTest, TheMapsAreTheSameBytesTwiceAndLeadFromOneBaseToTheOther) {
    loadLevel();
    DemoPathMapDeclarations declarations;
    ASSERT_TRUE(readDemoPathMaps(declarations));
    const std::map<std::string, std::string> built = pathFiles();
    std::filesystem::remove_all(mRoot.path() / "tarvos/levels/demo/Pathfinding");
    DebugCapture capture;
    std::map<std::string, std::string> first;
    {
        AIPathfinding service;
        EXPECT_NE(makeDemoPathMaps(service, declarations), "");
        EXPECT_TRUE(pathFiles().count("demo_soldierLevel0Map8Bit.raw"));
        dropDemoPathMapPictures(declarations);
        first = pathFiles();
    }
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(first.count("demo_soldierLevel0Map8Bit.raw"));
    std::filesystem::remove_all(mRoot.path() / "tarvos/levels/demo/Pathfinding");
    {
        AIPathfinding service;
        makeDemoPathMaps(service, declarations);
        dropDemoPathMapPictures(declarations);
    }
    EXPECT_EQ(pathFiles(), first);
    // The build's step wrote these very bytes (the server's build too, from its own libraries).
    EXPECT_TRUE(built == first) << "the build's path maps differ from those made here";
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});

    AIPathfinding service;
    ASSERT_TRUE(declareDemoPathMaps(service, declarations));
    ASSERT_TRUE(service.loadMaps());
    EXPECT_EQ(service.validateMaps(), "");
    ASSERT_TRUE(service.setNAStarResources(1));
    int engine = -1;
    ASSERT_TRUE(service.requireAStar(engine));
    std::vector<quor::gw::ai::MapPos> path(256);
    unsigned short count = 0;
    // The soldiers' type is vehicle 0; the first team spawns round (200, 200), the second round (824, 824).
    EXPECT_TRUE(service.strategicSearch(engine, 0, quor::tal2::Vec3(195, 30, 195), quor::tal2::Vec3(829, 30, 829),
        int(path.size()), path.data(), count, 4.0f));
    EXPECT_GT(count, 1u);
    service.releaseAStar(engine);
}

TEST_F(DemoPathMapsTest, TheCratesAIMeshCompilesToTheBuildsBytesAndReadsBackAsTheCrate) {
    const std::filesystem::path compiled = mRoot.path() / "AIMeshes/demo_crate_a1.aim";
    const auto bytes = [&] {
        std::ifstream in(compiled, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        return read.str();
    };
    const std::string built = bytes();
    std::filesystem::remove(compiled);
    {
        AIPathfinding service;
        service.compileAIMeshes();
    }
    EXPECT_EQ(bytes(), built);
    std::vector<quor::gw::ai::AIMeshTriangle> triangles;
    ASSERT_TRUE(
        quor::gw::ai::loadAIMeshFile(*quor::tal2::io::GamePath::confine("AIMeshes/demo_crate_a1.aim"), triangles));
    // The crate's box: 1.5 m on a side, standing on its origin.
    ASSERT_EQ(triangles.size(), 12u);
    for (const auto& triangle : triangles)
        for (const quor::tal2::Vec3& corner : triangle.corners) {
            EXPECT_EQ(std::abs(corner.x), 0.75f);
            EXPECT_TRUE(corner.y == 0.0f || corner.y == 1.5f) << corner.y;
            EXPECT_EQ(std::abs(corner.z), 0.75f);
        }
}

}  // namespace
}  // namespace tarvos::test

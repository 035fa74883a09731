// The demo level's path maps: made on the loaded level as the AI core sizes its grid, with a soldiers' and a
// vehicles' search map flooded from the teams' spawn points; they load again, fit each other, and a soldier
// finds his way from one team's spawn area to the other's.
#include "tests/game/ai/path/PathTest.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "core/Random.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/path/AIPathfinding.h"
#include "world/api/WorldPref.h"

#include <filesystem>

namespace tarvos::test {
namespace {

using quor::gw::ai::AIPathfinding;
using quor::gw::ai::MapPos;

class DemoPathMapsTest : public DemoLevelFixture {
protected:
    // The teams' spawn points by team (their templates are named after the team).
    std::map<int, std::vector<quor::tal2::Vec2>> spawnPoints() const {
        std::map<int, std::vector<quor::tal2::Vec2>> points;
        for (const auto& [id, object] : quor::tal2::world::objectManager->getAllRegisteredObjects()) {
            const std::string name = object && object->getTemplate() ? object->getTemplate()->getName() : "";
            if (name.rfind("demo_spawn_team", 0) == 0) {
                const quor::tal2::Pos3 at = object->getAbsolutePosition();
                points[name.back() - '0'].push_back(quor::tal2::Vec2(at.x, at.z));
            }
        }
        return points;
    }
    static void declare(AIPathfinding& service, const std::list<quor::tal2::Vec2>& spawns) {
        service.addSearchMap("soldier", false, 1.0f, 40.0f, 0.5f, 0.5f, 1.5f, true, 0, 2);
        service.addSearchMap("vehicle", false, 0.5f, 25.0f, 1.5f, 0.5f, 1.5f, true, 1, 3);
        service.setMapSpawnPoints(0, spawns);
        service.setMapSpawnPoints(1, spawns);
        service.addSearchType("soldier", 0, 0);
        service.addSearchType("vehicle", 1, 1);
    }
};

TEST_F(DemoPathMapsTest, TheMapsLoadFitAndLeadFromOneTeamsSpawnAreaToTheOthers) {
    loadLevel();
    const auto points = spawnPoints();
    ASSERT_EQ(points.size(), 2u);
    std::list<quor::tal2::Vec2> spawns;
    for (const auto& [team, list] : points)
        spawns.insert(spawns.end(), list.begin(), list.end());
    // The AI core's grid: one cell a metre over the level's extent.
    const int bits = quor::gw::ai::AIMain::mapSizeBits(quor::tal2::world::WorldPref::mWorldMapSizeX);
    ScopedGrid grid(bits);
    std::filesystem::create_directories(mRoot.path() / game.levelPath / "Pathfinding");

    {
        AIPathfinding service;
        declare(service, spawns);
        quor::tal2::Rand.setSeed(20261229);
        const std::string report = service.createAllMaps();
        EXPECT_EQ(report.find("Unable"), std::string::npos) << report;
    }
    AIPathfinding service;
    declare(service, spawns);
    ASSERT_TRUE(service.loadMaps());
    EXPECT_EQ(service.validateMaps(), "");
    service.setNAStarResources(1);
    int engine = -1;
    ASSERT_TRUE(service.requireAStar(engine));
    const quor::tal2::Vec2 from = points.at(1).front(), to = points.at(2).front();
    MapPos path[64];
    unsigned short count = 0;
    EXPECT_TRUE(service.strategicSearch(engine, 0, quor::tal2::Vec3(from.x, 0, from.y),
        quor::tal2::Vec3(to.x, 0, to.y), 64, path, count, 0.0f));
    EXPECT_GT(count, 1);
    service.releaseAStar(engine);
}

}  // namespace
}  // namespace tarvos::test

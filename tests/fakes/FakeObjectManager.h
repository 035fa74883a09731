#pragma once
// The object manager for tests of the application's frame and world: the engine's own, but its frame updates
// write "objects.handleFrameUpdates <time>" to the call log instead of updating objects, and the grid's set-up
// and the deletion of every object are logged before they are done.
#include "tests/fakes/CallLog.h"
#include "world/object/ObjectManager.h"

#include <optional>
#include <sstream>
#include <string>

namespace tarvos::test {

class FakeObjectManager : public quor::tal2::world::ObjectManager {
public:
    explicit FakeObjectManager(CallLog& log) : log(log) {}
    void handleFrameUpdates(float frameTime) override {
        log.push_back("objects.handleFrameUpdates " + std::to_string(frameTime));
    }
    // "objects.initGrid 0/0 1000/1000 7 0/200/2000"
    void initGrid(const quor::tal2::Vec2& min, const quor::tal2::Vec2& max, int cells,
        const quor::tal2::Vec3& unused) override {
        std::ostringstream line;
        line << "objects.initGrid " << min.x << "/" << min.y << " " << max.x << "/" << max.y << " " << cells << " "
             << unused.x << "/" << unused.y << "/" << unused.z;
        log.push_back(line.str());
        ObjectManager::initGrid(min, max, cells, unused);
    }
    // The grids' objects: the test's maps once it sets them, else the manager's own.
    quor::tal2::world::ObjectMap& getAllObjectsFromGrid() override {
        return grid ? *grid : ObjectManager::getAllObjectsFromGrid();
    }
    quor::tal2::world::ObjectMap& getAllNoCollisionObjectsFromGrid() override {
        return noCollisionGrid ? *noCollisionGrid : ObjectManager::getAllNoCollisionObjectsFromGrid();
    }
    void refreshTerrainSampling() override { log.push_back("objects.refreshTerrainSampling"); }
    void deleteAllRegisteredObjects() override {
        log.push_back("objects.deleteAllRegisteredObjects");
        ObjectManager::deleteAllRegisteredObjects();
    }
    CallLog& log;
    std::optional<quor::tal2::world::ObjectMap> grid;
    std::optional<quor::tal2::world::ObjectMap> noCollisionGrid;
};

}  // namespace tarvos::test

#pragma once
// The object manager for tests of the application's frame and world: the engine's own, but its frame updates
// write "objects.handleFrameUpdates <time>" to the call log instead of updating objects, and the grid's set-up
// and the deletion of every object are logged before they are done. An object drawer that draws nothing and
// counts its live instances.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/CountedFake.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectDrawer.h"
#include "world/object/ObjectManager.h"

#include <optional>
#include <sstream>
#include <string>

namespace tarvos::test {

class FakeObjectManager : public quor::tal2::world::ObjectManager {
public:
    explicit FakeObjectManager(CallLog& log);
    ~FakeObjectManager() override;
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

// The engine's object manager whose sphere query answers the objects the test puts near, in that order, through
// the query's filter, and keeps where, how far and for which flags it was asked.
class FakeNearObjectManager : public quor::tal2::world::ObjectManager {
public:
    ~FakeNearObjectManager() override;
    using ObjectManager::getObjectsFromGrid;
    void getObjectsFromGrid(const quor::tal2::Pos3& position, float radius, quor::tal2::world::ObjectVector& result,
        quor::tal2::world::ObjectPredicator* predicator) override;

    std::vector<quor::tal2::world::IObject*> near;
    int queries = 0;
    quor::tal2::Vec3 queriedAt{0, 0, 0};
    float queriedRadius = 0;
    unsigned int queriedFlags = 0;
};

// With a log it notes "objects.drawVisible <the LOD selectors' comparison value>".
class FakeObjectDrawer : public CountedFake<quor::tal2::world::IObjectDrawer> {
public:
    ~FakeObjectDrawer() override;
    void drawVisible(float) override {
        if (log)
            log->push_back("objects.drawVisible " +
                           std::to_string(quor::tal2::world::DistCompareLodSelector2::m_comparisonLodSelectorValue));
    }
    void drawAll() override {}
    void drawSingle(quor::tal2::world::IObject*) override {}
    void drawVisibleSelectedGeoms(float) override {}
    quor::tal2::world::ObjectVector& getVisibleObjects(int) override { return visible; }
    void setRenderView(quor::tal2::rend::IRenderView* value) override { view = value; }
    quor::tal2::rend::IRenderView* getRenderView() override { return view; }
    void setRenderContext(quor::tal2::rend::IRenderContext* value) override { context = value; }
    quor::tal2::rend::IRenderContext* getRenderContext() override { return context; }

    quor::tal2::world::ObjectVector visible;
    quor::tal2::rend::IRenderView* view = nullptr;
    quor::tal2::rend::IRenderContext* context = nullptr;
    static inline CallLog* log = nullptr;
};

}  // namespace tarvos::test

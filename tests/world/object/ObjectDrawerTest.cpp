/*
 * Checks the object drawer and the priority calculator against a fake view, fake geometries and a
 * fake terrain. The fixture puts the view in its slot, sets the grid up and then creates the
 * drawer, which takes its view from that slot. ahead() places objects along the view axis and
 * points their geometries at one shared log, so the order of drawing can be compared with a list.
 * The tests call updateObjectsInGrid() after placing their objects and before they draw or
 * calculate.
 */
#include "world/object/ObjectDrawer.h"

#include "game/api/IGame.h"
#include "rend/api/IRenderView.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/GridTest.h"

namespace tarvos::test {
namespace {

// Remembers the distances its visual updates were given.
class WatchedObject : public PlayerObject {
public:
    WatchedObject() : PlayerObject(nullptr) {}
    void handleVisualUpdate(float, float distance) override { distances.push_back(distance); }
    std::vector<float> distances;
};

class ObjectDrawerTest : public GridTest {
protected:
    // The members below are built before this body runs, so viewSlot already holds the view when
    // the drawer is created and picks it up. They are destroyed in reverse order, so the drawer
    // goes before the view and context it refers to.
    ObjectDrawerTest() {
        view.look(Vec3(1000, 10, 1000), Vec3(0, 0, 1));
        manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
        drawer.reset(
            static_cast<IObjectDrawer*>(classManager->createInstance(CID_ObjectDrawer, IID_IObjectDrawer, nullptr)));
        drawer->setRenderContext(&context);
    }

    // An object in view at the distance from the eye, drawn with the sort mode.
    PlayerObject* ahead(float distance, int sortMode, unsigned int flags = OFIsVisible | OFHasCollision) {
        // The eye stands at z = 1000 and looks along +z, so a distance of 10 gives z = 1010 in
        // front of it and -50 gives z = 950 behind it.
        PlayerObject* object = place(Vec3(1000, 10, 1000 + distance), 1, flags);
        geometryOf(object).sortMode = sortMode;
        geometryOf(object).drawLog = &drawn;
        return object;
    }
    FakeGeometry* geometry(IObject* object) { return &geometryOf(object); }

    FakeRenderView view{1.0f, 500.0f};
    ScopedSlot<rend::IRenderView*> viewSlot{rend::renderView, &view};
    FakeRenderContext context;
    SmartPtr<IObjectDrawer> drawer;
    std::vector<FakeGeometry*> drawn;
};

TEST_F(ObjectDrawerTest, SortedGeometriesAreDrawnNearFirstThenFarFirstAfterThoseDrawnAtOnce) {
    PlayerObject* front10 = ahead(10, 1);
    PlayerObject* front5 = ahead(5, 1);
    PlayerObject* back5 = ahead(5, 2);
    PlayerObject* back10 = ahead(10, 2, OFIsVisible);  // no collision: the second query
    PlayerObject* atOnce = ahead(20, 0);
    PlayerObject* other = ahead(7, 3);  // any other mode sorts front to back
    manager().updateObjectsInGrid();

    drawer->drawVisible(0.1f);
    // Mode 0 comes first although it is farthest at 20. Modes 1 and 3 share the near-first order
    // 5, 7, 10, and mode 2 follows far first, 10 then 5.
    EXPECT_EQ(drawn, (std::vector<FakeGeometry*>{geometry(atOnce), geometry(front5), geometry(other), geometry(front10),
                         geometry(back10), geometry(back5)}));
    EXPECT_EQ(geometry(front5)->drawnWith, &view);
    EXPECT_EQ(geometry(front5)->drawnInto, &context);
    EXPECT_EQ(drawer->getVisibleObjects(1), ObjectVector{back10});
    EXPECT_EQ(drawer->getVisibleObjects(0).size(), 5u);

    drawn.clear();
    drawer->drawVisible(0.1f);  // nothing is left over from the last frame
    EXPECT_EQ(drawn.size(), 6u);
}

TEST_F(ObjectDrawerTest, OneMoreVisualUpdateFollowsWhenTheGameFreezes) {
    CallLog calls;
    FakeGame game(calls);
    ScopedSlot gameSlot(quor::gw::game, &game);
    FakeTerrain terrain;
    int samples = 0;
    // The sample returned is its own running number, so an intensity of 1 means the first call,
    // and samples tells how often the terrain was asked.
    terrain.intensity = [&samples](const Vec3&) { return float(++samples); };
    ScopedSlot terrainSlot(geom::terrainBase, &terrain);
    WatchedObject* watched = place(new WatchedObject(), Vec3(1000, 10, 1030), 1);
    watched->updateFlags(OFHasVisualUpdate | OFHasDynamicShadow, 0);
    PlayerObject* child = place(Vec3(1000, 10, 1030), 1);
    watched->addChild(child);
    manager().updateObjectsInGrid();

    drawer->drawVisible(0.1f);
    ASSERT_EQ(watched->distances.size(), 1u);
    EXPECT_NEAR(watched->distances[0], 30, 1e-3f);
    EXPECT_EQ(geometryOf(child).intensity, 1.0f);  // the whole tree takes the root's sample
    EXPECT_EQ(geometryOf(child).second, 0.1f);
    // With status 4 the first draw still updates the object and the second does not, which gives 1
    // + 1 = 2 for three draws. The terrain samples stop with it, and status 1 starts the updates
    // again.
    game.status = 4;
    drawer->drawVisible(0.1f);
    drawer->drawVisible(0.1f);
    EXPECT_EQ(watched->distances.size(), 2u);
    EXPECT_EQ(samples, 2);
    game.status = 1;
    drawer->drawVisible(0.1f);
    EXPECT_EQ(watched->distances.size(), 3u);
}

TEST_F(ObjectDrawerTest, DrawingEverythingTakesEveryTreeOfBothGridsWithoutCulling) {
    PlayerObject* behind = ahead(-50, 0);
    PlayerObject* off = ahead(30, 0);
    off->updateFlags(OFIsDisabled, 0);
    PlayerObject* loose = ahead(40, 0, OFIsVisible);
    PlayerObject* child = ahead(60, 0);
    behind->addChild(child);
    manager().updateObjectsInGrid();

    drawer->drawAll();
    EXPECT_EQ(drawn.size(), 4u);
    drawn.clear();
    drawer->drawSingle(behind);
    EXPECT_EQ(drawn, (std::vector<FakeGeometry*>{geometry(behind), geometry(child)}));
    drawn.clear();
    drawer->drawVisible(0);
    // The child is 60 ahead of the eye but goes with its root, which is behind it, and off is
    // disabled, so loose remains.
    EXPECT_EQ(drawn, std::vector<FakeGeometry*>{geometry(loose)});
}

TEST_F(ObjectDrawerTest, SelectedGeometriesAreOnlyStandardAndTreeMeshes) {
    // The marker is not drawn itself; it just answers the query for a mesh interface. The object
    // at 25 has no such answer and is left out.
    FakeGeometry marker;
    PlayerObject* mesh = ahead(20, 1);
    geometry(mesh)->extraInterfaces[geom::IID_IStandardMesh] = marker.asBase();
    PlayerObject* tree = ahead(30, 1, OFIsVisible);
    geometry(tree)->extraInterfaces[geom::IID_ITreeMesh] = marker.asBase();
    ahead(25, 1);
    manager().updateObjectsInGrid();
    drawer->drawVisibleSelectedGeoms(0);
    EXPECT_EQ(drawn, (std::vector<FakeGeometry*>{geometry(mesh), geometry(tree)}));
    EXPECT_TRUE(drawer->getVisibleObjects(0).empty());
}

TEST_F(ObjectDrawerTest, TheDrawerHoldsItsViewAndContext) {
    EXPECT_EQ(drawer->getRenderView(), &view);
    EXPECT_EQ(refCount(&view), 2);
    EXPECT_EQ(refCount(&context), 2);
    FakeRenderView other;
    drawer->setRenderView(&other);
    EXPECT_EQ(refCount(&view), 1);
    EXPECT_EQ(refCount(&other), 2);
    // The drawer outlives the local other, so it has to let go of it before the test ends.
    drawer->setRenderView(nullptr);
    EXPECT_EQ(refCount(&other), 1);
    ahead(10, 0);
    manager().updateObjectsInGrid();
    drawer->drawVisible(0);  // without a view nothing is drawn
    EXPECT_TRUE(drawn.empty());
    drawer.reset();
    EXPECT_EQ(refCount(&context), 1);
    drawer.reset(static_cast<IObjectDrawer*>(ObjectDrawer::create(IID_IObjectDrawer, nullptr)));
    EXPECT_EQ(drawer->queryInterface(IID_IBase), drawer);
}

TEST_F(ObjectDrawerTest, NearerObjectsGetHigherLoadingPriorities) {
    view.viewDistance = 100;
    FakeTexturePriority half, far, beyond;
    geometry(ahead(50, 0))->extraInterfaces[io::IID_IResourcePriority] = &half;
    geometry(ahead(-150, 0))->extraInterfaces[io::IID_IResourcePriority] = &far;
    geometry(ahead(201, 0))->extraInterfaces[io::IID_IResourcePriority] = &beyond;
    manager().updateObjectsInGrid();
    SmartPtr<IObjectPriorityCalculator> calculator(static_cast<IObjectPriorityCalculator*>(
        classManager->createInstance(CID_ObjectPriorityCalculator, IID_IObjectPriorityCalculator, nullptr)));
    ASSERT_NE(calculator, nullptr);
    calculator->update();
    // The priority is twice the view distance over the object's distance: 200 / 50 = 4 and 200 /
    // 150 = 1.33, also behind the eye. At 201, past 200, it ends at -1.
    EXPECT_FLOAT_EQ(half.priority, 4);
    EXPECT_FLOAT_EQ(far.priority, 200.0f / 150);
    EXPECT_EQ(beyond.priority, -1);
}

}  // namespace
}  // namespace tarvos::test

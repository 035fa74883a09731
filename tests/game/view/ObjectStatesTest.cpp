// Object states between the ticks: storing, the interpolation table, restoring, the hierarchy rules, the
// visible objects with the player's own vehicle or free camera, and the engine search.
#include "core/Quaternion.h"
#include "game/view/ObjectStates.h"
#include "game/api/FrameTiming.h"
#include "rend/math/Frustum.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/DebugCapture.h"
#include "tests/game/view/ObjectWorld.h"
#include "world/game/spawner/ObjectSpawner.h"
#include "world/physics/VehiclePartIds.h"
#include "world/template/CameraTemplate.h"
#include "world/template/FreeCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Checks that objects are drawn between their stored and their simulated state and get the
// simulated one back afterwards. The interpolation tests run one cycle: set a transformation,
// store it, set a newer one as the ticks would, interpolate by a fraction, compare, restore. The
// list of objects to restore is reached through free functions and not through an object of the
// test, so entries stay in it until a restore runs, at the latest in ObjectWorld::destroy.
// VisibleObjects runs the same cycle over a player and the objects in view. The engine search
// stands apart and needs only a hierarchy.
inline constexpr unsigned int kPlainClass = 38951;

// A camera that is an object in the tree too.
using CameraObject = FakeCameraOf<RefCountedExtends<CompositeObject, ICameraObject>>;

// The object manager's view query answers the objects the test puts in view, and notes the flags asked for.
class ViewQueryManager : public FakeObjectManager {
public:
    using FakeObjectManager::FakeObjectManager;
    using ObjectManager::getObjectsFromGrid;
    // Appends to the result and leaves what it already holds. A query without a predicator is
    // noted as flags 0, so askedFlags gets one entry per query and its length tells how often the
    // view was asked. The frustum is ignored: what counts as visible is inView alone.
    void getObjectsFromGrid(const Frustum&, ObjectVector& result, ObjectPredicator* predicator, bool exact,
        float) override {
        askedFlags.push_back(predicator ? predicator->getFlags() : 0);
        EXPECT_TRUE(exact);
        result.insert(result.end(), inView.begin(), inView.end());
    }
    ObjectVector inView;
    std::vector<unsigned int> askedFlags;
};

// Builds a rotation about the y axis row by row, with the position in row 3. At 90 degrees the x
// row becomes (0, 0, -1) and the z row (1, 0, 0); at 0 degrees it is a plain translation, which is
// how the tests use it for moves.
Mat4 turnedY(float degrees, const Vec3& at) {
    const float a = degrees * DEG_TO_RAD;
    Mat4 m(Vec3(std::cos(a), 0, -std::sin(a)), Vec3(0, 1, 0), Vec3(std::sin(a), 0, std::cos(a)));
    m.at(3) = at;
    return m;
}

// The tolerance absorbs the rounding of sines, cosines and blending, so exact equality is not
// asked for.
void expectNear(const Mat4& actual, const Mat4& expected) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), 1e-4f) << "row " << r << " column " << c;
}

class ObjectStates : public ::testing::Test {
protected:
    // One tick interval of 0.1 seconds, from 10.0 to 10.1: a frame at 10.05 lies halfway through
    // it.
    ObjectStates() {
        timing.prevStoredTime = 10.0f;
        timing.physicTime = 10.1f;
        timing.underflow = 0.0f;
    }

    // An object of the class with a geometry (a leaf without one is left alone unless it is a camera).
    CompositeObject* make(unsigned int classId = kPlainClass, bool rotational = false, bool geometry = true) {
        return world.make(classId, "thing", rotational, geometry);
    }
    // Made without a geometry, so that a camera stored as a childless root is stored for being a
    // camera.
    CameraObject* makeCamera() { return world.make<CameraObject>(CID_CameraTemplate, "camera", false, false); }
    void attach(CompositeObject* parent, CompositeObject* child) { world.attach(parent, child); }
    // Stored at `stored`, then moved to `current` by the ticks.
    static void moved(CompositeObject* object, const Mat4& stored, const Mat4& current) {
        // The order matters: the store has to see the older transformation, and the newer one must
        // be set after it, or both states would be equal and nothing would be left to blend.
        setOwn(object, stored);
        quor::gw::storeObjectState(object);
        setOwn(object, current);
    }
    // A child is placed relative to its parent and a root in the world. Attach objects before
    // calling this, since the parent decides which of the two transformations is written; own()
    // reads back by the same rule.
    static void setOwn(ICompositeObject* object, const Mat4& m) {
        if (object->getParent())
            object->setRelativeTransformation(m);
        else
            object->setAbsoluteTransformation(m);
    }
    static Mat4 own(ICompositeObject* object) {
        return object->getParent() ? object->getRelativeTransformation() : object->getAbsoluteTransformation();
    }

    quor::gw::FrameTiming timing;
    DebugCapture records;
    ObjectWorld world;
};

TEST_F(ObjectStates, TheFractionOfTheTickIntervalHasAnUpperClampOnly) {
    // At 10.4 the raw fraction would be 4 and is cut to 1. At 9.95 it is (9.95 - 10.0) / 0.1 =
    // -0.5 and stays negative, while the 0.05 seconds missing are noted in underflow as -50, in
    // thousandths of a second.
    struct Case {
        float now;
        float t;
        float underflow;
    } cases[] = {{10.05f, 0.5f, 0.0f}, {10.1f, 1.0f, 0.0f}, {10.4f, 1.0f, 0.0f}, {9.95f, -0.5f, -50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // Reset for each case, so that a value noted by one case can't satisfy or spoil the next.
        timing.underflow = 0.0f;
        EXPECT_NEAR(quor::gw::interpolationFraction(timing, c.now), c.t, 1e-3f);
        EXPECT_NEAR(timing.underflow, c.underflow, 0.05f);
    }
}

TEST_F(ObjectStates, AnObjectIsDrawnBetweenItsStatesUnlessItJumpedOrWasNeverStored) {
    struct Case {
        const char* what;
        Vec3 to;
        bool stored;
        // With a fraction of 0.5 a move of 3.9 is drawn at 1.95. A move of 4.0 already counts as a
        // jump and is not blended, so the two cases enclose the limit from both sides.
        Vec3 drawnAt;
    } cases[] = {{"moved 3.9", Vec3(3.9f, 0, 0), true, Vec3(1.95f, 0, 0)},
        {"moved 4.0: drawn where it is", Vec3(4.0f, 0, 0), true, Vec3(4.0f, 0, 0)},
        {"never stored: drawn where it is", Vec3(2.0f, 0, 0), false, Vec3(2.0f, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompositeObject* object = make();
        if (c.stored)
            moved(object, Mat4::getIdentity(), turnedY(0, c.to));
        else
            object->setAbsoluteTransformation(turnedY(0, c.to));
        quor::gw::interpolateObject(object, 0.5f);
        expectNear(object->getAbsoluteTransformation(), turnedY(0, c.drawnAt));
        // Restoring must bring back the simulated position whether or not the object was blended,
        // and must leave the list empty for the next case.
        quor::gw::restoreInterpolatedObjects();
        expectNear(object->getAbsoluteTransformation(), turnedY(0, c.to));
        EXPECT_EQ(quor::gw::restoreListSize(), 0u);
    }
}

TEST_F(ObjectStates, RotationsBlendAlongTheShorterArcAndEqualOnesLinearly) {
    struct Case {
        const char* what;
        float from, to, t;
        // From 170 to -170 degrees the short way is 20 degrees, so halfway is 180; blending the
        // plain numbers would give 0. Equal rotations make the angle between them zero, where a
        // spherical blend would divide by the sine of that angle.
        float drawn;
    } cases[] = {{"halfway to a quarter turn", 0.0f, 90.0f, 0.5f, 45.0f},
        {"the short way over the half turn", 170.0f, -170.0f, 0.5f, 180.0f},
        {"a late frame at the simulated state", 0.0f, 60.0f, 1.0f, 60.0f},
        {"equal rotations: no division by a zero sine", 30.0f, 30.0f, 0.25f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompositeObject* object = make();
        moved(object, turnedY(c.from, Vec3(0, 0, 0)), turnedY(c.to, Vec3(0, 2, 0)));
        quor::gw::interpolateObject(object, c.t);
        // The position runs from 0 to 2 on y beside the rotation, so it is expected at 2 * t: 0.5
        // for the equal rotations at a fraction of 0.25.
        expectNear(object->getAbsoluteTransformation(), turnedY(c.drawn, Vec3(0, 2 * c.t, 0)));
        quor::gw::restoreInterpolatedObjects();
    }
}

TEST_F(ObjectStates, BelowARootOnlyRotationalBundlePartsMoveAndPlainLeavesAreLeftAlone) {
    CompositeObject* root = make();
    CompositeObject* turret = make(kPlainClass, true);
    CompositeObject* plainPart = make();
    CompositeObject* bareLeaf = make(kPlainClass, false, false);
    CameraObject* camera = makeCamera();
    attach(root, turret);
    attach(root, plainPart);
    attach(turret, camera);
    // Done after attaching, so that the children get relative transformations; the root and its
    // parts all start from the identity.
    for (CompositeObject* object : {root, turret, plainPart, static_cast<CompositeObject*>(camera)})
        setOwn(object, turnedY(0, Vec3(0, 0, 0)));
    bareLeaf->setAbsoluteTransformation(Mat4::getIdentity());
    quor::gw::storeObjectState(root);
    quor::gw::storeObjectState(bareLeaf);
    // Element (3, 1), the y of the position, carries the marker for an object without a stored
    // state.
    EXPECT_EQ(plainPart->mStoredTransformation(3, 1), kNothingStored) << "a plain child stores nothing";
    EXPECT_EQ(bareLeaf->mStoredTransformation(3, 1), kNothingStored) << "a leaf that is no camera stores nothing";
    EXPECT_EQ(camera->mStoredTransformation(3, 1), kNothingStored) << "a plain child, even a camera";

    const Mat4 turretNow = turnedY(90, Vec3(0, 0, 0));
    setOwn(root, turnedY(0, Vec3(2, 0, 0)));
    setOwn(turret, turretNow);
    setOwn(plainPart, turnedY(0, Vec3(0, 1, 0)));
    // One call on the root covers its parts: the root goes halfway from 0 to 2 and the turret
    // halfway to its quarter turn. The plain part keeps its simulated place at y 1, although it
    // moved too.
    quor::gw::interpolateObject(root, 0.5f);
    expectNear(own(root), turnedY(0, Vec3(1, 0, 0)));
    expectNear(own(turret), turnedY(45, Vec3(0, 0, 0)));
    expectNear(own(plainPart), turnedY(0, Vec3(0, 1, 0)));
    // The root and the turret; the plain part and the camera below the turret add no entry.
    EXPECT_EQ(quor::gw::restoreListSize(), 2u);
    quor::gw::restoreInterpolatedObjects();
    expectNear(own(turret), turretNow);
    expectNear(own(root), turnedY(0, Vec3(2, 0, 0)));

    // A camera leaf at the root is stored and moved.
    CameraObject* looseCamera = makeCamera();
    moved(looseCamera, Mat4::getIdentity(), turnedY(0, Vec3(0, 0, 2)));
    // This camera is still in the restore list when the test ends; the world's destroy gives its
    // transformation back before destroying it.
    quor::gw::interpolateObject(looseCamera, 0.5f);
    expectNear(own(looseCamera), turnedY(0, Vec3(0, 0, 1)));
}

class VisibleObjects : public ObjectStates {
protected:
    // The world belongs to the base class and would outlive the manager declared here. Destroying
    // the objects in this body lets them go while the manager and its slot still exist.
    ~VisibleObjects() override { world.destroy(); }

    CallLog log;
    SmartPtr<ViewQueryManager> manager{new ViewQueryManager(log)};
    ScopedSlot<IObjectManager*> mManagerSlot{objectManager, manager.get()};
    SmartPtr<FakeRenderView> view{new FakeRenderView()};
    TeamPlayer player{"Pat", 1, 1};
};

TEST_F(VisibleObjects, DynamicRootsInViewAndThePlayersVehicleRootMoveOnce) {
    CompositeObject* dynamic = make();
    CompositeObject* still = make();
    // ObjectWorld::make flags its objects as dynamic, so the flag has to be taken away for this
    // one.
    still->mFlags &= ~OFIsDynamic;
    CompositeObject* tank = make();
    CompositeObject* seat = make();
    attach(tank, seat);
    // The player sits in a child, so the vehicle's root has to be found through the parent. That
    // root is in view as well and is thus reached by two ways.
    player.vehicle = seat;
    manager->inView = {dynamic, still, tank};
    for (CompositeObject* object : {dynamic, still, tank})
        object->setAbsoluteTransformation(Mat4::getIdentity());
    quor::gw::storeVisibleObjects(&player, view.get());
    for (CompositeObject* object : {dynamic, still, tank})
        object->setAbsoluteTransformation(turnedY(0, Vec3(2, 0, 0)));
    quor::gw::interpolateVisibleObjects(&player, view.get(), 0.5f);
    expectNear(own(dynamic), turnedY(0, Vec3(1, 0, 0)));
    // Not flagged dynamic: where it is.
    expectNear(own(still), turnedY(0, Vec3(2, 0, 0)));
    expectNear(own(tank), turnedY(0, Vec3(1, 0, 0)));
    EXPECT_EQ(quor::gw::restoreListSize(), 2u) << "the vehicle's root once, not again from the view";
    // One query for storing and one for interpolating, both for visible roots only.
    EXPECT_EQ(manager->askedFlags, (std::vector<unsigned int>{OFIsRoot | OFIsVisible, OFIsRoot | OFIsVisible}));
}

TEST_F(VisibleObjects, AFreeCameraMovesThePlayersCameraObject) {
    CompositeObject* freeCamera = make(CID_FreeCameraTemplate);
    CameraObject* camera = makeCamera();
    // The class of the vehicle's template makes the difference: for a free camera the player's
    // camera object is stored and blended. The view is empty here, so no movement can come from
    // there.
    player.vehicle = freeCamera;
    player.camera = camera;
    camera->setAbsoluteTransformation(Mat4::getIdentity());
    quor::gw::storeVisibleObjects(&player, view.get());
    camera->setAbsoluteTransformation(turnedY(0, Vec3(0, 2, 0)));
    quor::gw::interpolateVisibleObjects(&player, view.get(), 0.5f);
    expectNear(own(camera), turnedY(0, Vec3(0, 1, 0)));
    // Empties the list, so that the size of 0 checked at the end shows that the last call added
    // nothing.
    quor::gw::restoreInterpolatedObjects();

    // A camera that is no object: reported, nothing moves.
    FakeCameraObject bare;
    player.camera = &bare;
    records.clear();
    quor::gw::interpolateVisibleObjects(&player, view.get(), 0.5f);
    EXPECT_EQ(records.errors(), std::vector<std::string>{"no comp for camera"});
    EXPECT_EQ(quor::gw::restoreListSize(), 0u);
}

TEST_F(ObjectStates, TheEngineSearchTakesSiblingsBeforeDeeperChildren) {
    CompositeObject* vehicle = make();
    CompositeObject* hull = make();
    CompositeObject* mainEngine = make(CID_EngineTemplate);
    CompositeObject* deepEngine = make(CID_EngineTemplate);
    attach(vehicle, hull);
    attach(vehicle, mainEngine);
    // The hull is attached before the main engine and has an engine of its own below it. A search
    // that went down into the hull first would find the deep engine.
    attach(hull, deepEngine);
    ICompositeObject* engine = nullptr;
    quor::tal2::world::getEngineFromChildsAndSiblings(vehicle, engine);
    EXPECT_EQ(engine, mainEngine);

    // Cleared before each further search, because a search without a result leaves the variable as
    // it was and an old result would pass for a new one.
    engine = nullptr;
    quor::tal2::world::getEngineFromChildsAndSiblings(hull, engine);
    EXPECT_EQ(engine, mainEngine) << "the search goes on through the later siblings";
    engine = nullptr;
    quor::tal2::world::getEngineFromChildsAndSiblings(deepEngine, engine);
    EXPECT_EQ(engine, deepEngine);
    CompositeObject* bare = make();
    // The engine is deliberately not cleared here: the previous result must survive, so a caller
    // has to set the variable to null beforehand to recognise that there is no engine.
    quor::tal2::world::getEngineFromChildsAndSiblings(bare, engine);
    EXPECT_EQ(engine, deepEngine) << "none found: unchanged";
}

}  // namespace
}  // namespace tarvos::test

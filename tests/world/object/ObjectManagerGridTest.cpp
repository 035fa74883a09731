// The object manager's grids: membership, the grid update and the spatial queries.
#include "rend/api/IRenderView.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/GridTest.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/object/ObjectPredicator.h"

#include <algorithm>

namespace tarvos::test {
namespace {

// Checks the object manager's spatial side in a level of 2048 by 2048 units that the fixture sets
// up before each test. A test places objects, calls updateObjectsInGrid() and compares what the
// sphere, view or line queries report; lookups by id answer before that call, the spatial queries
// need it. Static objects present at the first update go to a sphere tree, while dynamic and later
// ones go to quad trees, which OFInDynamicCuller tells apart. ViewQueryTest adds a camera in the
// global view slot, LineTest adds ball-shaped colliders.
class ObjectManagerGridTest : public GridTest {
protected:
    ObjectManagerGridTest() { manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3()); }

    ObjectVector sphere(const Vec3& centre, float radius, ObjectPredicator* predicator = nullptr) {
        ObjectVector found;
        manager().getObjectsFromGrid(Pos3(centre), radius, found, predicator);
        return found;
    }
    bool inSphere(IObject* object, const Vec3& centre, float radius) {
        const ObjectVector found = sphere(centre, radius);
        return std::find(found.begin(), found.end(), object) != found.end();
    }
};

// Takes a copy and orders it by address, so two lists compare without regard to the cullers' order
// while duplicates still count. Both sides of a comparison need it.
ObjectVector sorted(ObjectVector objects) {
    std::sort(objects.begin(), objects.end());
    return objects;
}

TEST_F(ObjectManagerGridTest, ObjectsAreFoundByIdAtOnceAndByPlaceAfterTheGridUpdate) {
    PlayerObject* wall = place(Vec3(100, 5, 100), 2);
    // Without OFHasCollision the grass goes to the no-collision grid, so the sphere query below
    // passes it over although it stands just 10 units from the centre.
    PlayerObject* grass = place(Vec3(110, 5, 100), 2, OFIsVisible);
    EXPECT_EQ(manager().getObjectFromGrid(wall->mId), wall);
    EXPECT_EQ(manager().getObjectFromNoCollisionGrid(grass->mId), grass);
    EXPECT_EQ(manager().getObjectFromGrid(grass->mId), nullptr);
    EXPECT_TRUE(sphere(Vec3(100, 5, 100), 20).empty());

    manager().updateObjectsInGrid();
    EXPECT_EQ(sphere(Vec3(100, 5, 100), 20), ObjectVector{wall});  // the colliding grid only
    EXPECT_FALSE(wall->getFlags() & OFInDynamicCuller);
    EXPECT_EQ(manager().getAllObjectsFromGrid().size(), 1u);
    EXPECT_EQ(manager().getAllNoCollisionObjectsFromGrid().size(), 1u);

    wall->setAbsolutePosition(Pos3(100.5f, 5, 100));  // the sphere tree follows small moves exactly
    manager().updateObjectsInGrid();
    // The wall at x 100.5 is 2.5 units from this centre, inside its radius of 2 plus 0.6. From the
    // old x of 100 it would be 3 units and a miss, so the hit needs the new position.
    EXPECT_TRUE(inSphere(wall, Vec3(103, 5, 100), 0.6f));
    EXPECT_FALSE(inSphere(wall, Vec3(97, 5, 100), 0.6f));
}

TEST_F(ObjectManagerGridTest, AStaticObjectThatEntersTheGridWithoutMovingGetsAnEntry) {
    manager().updateObjectsInGrid();  // balances the sphere tree: later entries go to the quad trees
    // The false keeps the object out of the grid for the next update. OFIsInGrid, set after that,
    // has to bring it an entry without any move to trigger one.
    PlayerObject* late = place(Vec3(300, 5, 300), 2, OFIsVisible | OFHasCollision, false);
    manager().updateObjectsInGrid();
    late->updateFlags(OFIsInGrid, 0);
    manager().updateObjectsInGrid();
    EXPECT_EQ(sphere(Vec3(300, 5, 300), 1), ObjectVector{late});
    EXPECT_TRUE(late->getFlags() & OFInDynamicCuller);

    // A child that its parent lets go (where the parent holds it) enters the grid again.
    PlayerObject* parent = place(Vec3(500, 5, 500), 1);
    PlayerObject* child = place(Vec3(520, 5, 500), 1);
    parent->addChild(child);
    manager().updateObjectsInGrid();
    // The child was placed 20 units away, yet a query of radius 1 at the parent lists it too. The
    // roots filter below drops it as long as it is attached.
    EXPECT_EQ(sorted(sphere(Vec3(500, 5, 500), 1)), sorted(ObjectVector{parent, child}));
    ObjectFlagPredicator roots(OFIsRoot);
    EXPECT_EQ(sphere(Vec3(500, 5, 500), 1, &roots), ObjectVector{parent});
    parent->removeChild(child);
    manager().updateObjectsInGrid();
    EXPECT_EQ(sorted(sphere(child->getAbsolutePosition(), 1, &roots)), sorted(ObjectVector{parent, child}));

    // The second argument of updateFlags() clears flags. Leaving the grid takes effect at once:
    // entry, handle and culler flag are gone without another grid update.
    late->updateFlags(0, OFIsInGrid);
    EXPECT_FALSE(late->getFlags() & OFInDynamicCuller);
    EXPECT_EQ(late->mCullerHandle, 0u);
    EXPECT_TRUE(sphere(Vec3(300, 5, 300), 1).empty());
}

TEST_F(ObjectManagerGridTest, WhatMovesLeavesTheBalancedSphereTreeForAQuadTree) {
    PlayerObject* wall = place(Vec3(100, 5, 100), 2);
    PlayerObject* crate = place(Vec3(300, 5, 300), 1);  // a body nothing flagged dynamic
    PlayerObject* ground = place(Vec3(700, 0, 700), 1);
    manager().updateObjectsInGrid();
    EXPECT_FALSE(wall->getFlags() & OFInDynamicCuller);
    EXPECT_FALSE(crate->getFlags() & OFInDynamicCuller);

    crate->setAbsolutePosition(Pos3(303, 5, 300));
    ground->setAbsolutePosition(Pos3(703, 0, 700));  // a quad tree refuses height 0: it stays
    manager().updateObjectsInGrid();
    EXPECT_TRUE(crate->getFlags() & OFInDynamicCuller);
    EXPECT_FALSE(ground->getFlags() & OFInDynamicCuller);
    EXPECT_FALSE(wall->getFlags() & OFInDynamicCuller);
    // The crate has radius 1, so this query reaches it from 1.5 units at most. Its old place is 3
    // units off, and the empty result there shows that the sphere tree kept no stale entry when
    // the quad tree took over.
    EXPECT_EQ(sphere(Vec3(303, 5, 300), 0.5f), ObjectVector{crate});
    EXPECT_TRUE(sphere(Vec3(300, 5, 300), 0.5f).empty());
    EXPECT_EQ(sphere(Vec3(703, 0, 700), 0.5f), ObjectVector{ground});
    EXPECT_EQ(sphere(Vec3(100, 5, 100), 0.5f), ObjectVector{wall});

    crate->updateFlags(0, OFIsInGrid);
    EXPECT_EQ(crate->mCullerHandle, 0u);
    EXPECT_TRUE(sphere(Vec3(303, 5, 300), 0.5f).empty());
}

// A second world started in the process puts its manager in the slot; the first one's objects, deleted by their
// own manager, leave that manager's trees and registry, and the newer manager keeps its own.
TEST_F(ObjectManagerGridTest, AManagerDeletesItsOwnObjectsWhenANewerOneHoldsTheSlot) {
    for (int i = 0; i < 6; ++i)
        place(Vec3(100 + 10 * float(i), 5, 100), 2);
    PlayerObject* moving = place(Vec3(300, 5, 300), 1);
    manager().updateObjectsInGrid();
    moving->setAbsolutePosition(Pos3(303, 5, 300));  // into the quad tree
    manager().updateObjectsInGrid();

    SmartPtr<ObjectManager> newer(new ObjectManager());
    // From here on place() registers its objects with the newer manager. The slot object is
    // declared after the pointer and so is destroyed first, while the newer manager still exists.
    ScopedSlot<IObjectManager*> slot(objectManager, newer.get());
    newer->initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
    std::vector<PlayerObject*> theirs;
    for (int i = 0; i < 3; ++i)
        theirs.push_back(place(Vec3(500 + 10 * float(i), 5, 500), 2));
    newer->updateObjectsInGrid();

    // Runs while the slot names the newer manager, so the objects must sign off with the manager
    // that registered them. Going through the slot would leave entries for freed objects behind.
    // Both kinds of tree are involved: six walls in the sphere tree, one moved object in a quad
    // tree.
    manager().deleteAllRegisteredObjects();
    EXPECT_TRUE(manager().getAllRegisteredObjects().empty());
    EXPECT_EQ(objectManager, newer.get());
    EXPECT_EQ(newer->getAllRegisteredObjects().size(), theirs.size());
    ObjectVector found;
    newer->getObjectsFromGrid(Pos3(510, 5, 500), 30, found, nullptr);
    EXPECT_EQ(sorted(found), sorted(ObjectVector(theirs.begin(), theirs.end())));
    newer->deleteAllRegisteredObjects();
}

TEST_F(ObjectManagerGridTest, DisabledObjectsAndTheirSubtreesLeaveTheQueries) {
    PlayerObject* moving = place(Vec3(200, 5, 200), 2, OFIsVisible | OFHasCollision | OFIsDynamic);
    PlayerObject* still = place(Vec3(210, 5, 200), 2);
    PlayerObject* child = place(Vec3(212, 5, 200), 1);
    PlayerObject* grandchild = place(Vec3(213, 5, 200), 1);
    still->addChild(child);
    child->addChild(grandchild);
    manager().updateObjectsInGrid();
    EXPECT_EQ(sorted(sphere(Vec3(205, 5, 200), 10)), sorted(ObjectVector{moving, still, child, grandchild}));

    // Disabling works on the queries at once, with no grid update, and takes the grandchild along
    // although its own flags were not touched here.
    child->updateFlags(OFIsDisabled, 0);
    EXPECT_EQ(sorted(sphere(Vec3(205, 5, 200), 10)), sorted(ObjectVector{moving, still}));
    moving->updateFlags(OFIsDisabled, 0);
    still->updateFlags(OFIsDisabled, 0);
    manager().updateObjectsInGrid();
    EXPECT_TRUE(sphere(Vec3(205, 5, 200), 10).empty());
    EXPECT_EQ(moving->mCullerHandle, 0u);
    EXPECT_EQ(still->mCullerHandle, 0u);
}

TEST_F(ObjectManagerGridTest, TheQuadTreesCoverTheLevelGivenToInitGrid) {
    DebugCapture capture;
    manager().initGrid(Vec2(0, 0), Vec2(1024, 512), 0, Vec3());
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"grid not sqr: 1024 by 512, built with the width as its size"});

    manager().initGrid(Vec2(-1024, -1024), Vec2(1024, 1024), 0, Vec3());
    // OFIsDynamic sends these objects to the quad trees even at the first update. Static ones
    // would go to the sphere tree and say nothing about the area the quad trees cover.
    const unsigned int moving = OFIsVisible | OFHasCollision | OFIsDynamic;
    PlayerObject* corner = place(Vec3(-1020, 5, 1020), 2, moving);
    PlayerObject* centre = place(Vec3(0, 5, 0), 2, moving);
    PlayerObject* unplaced = place(Vec3(10, 0, 0), 2, moving);  // height exactly 0 is refused
    manager().updateObjectsInGrid();
    EXPECT_EQ(sphere(Vec3(-1020, 5, 1020), 1), ObjectVector{corner});
    EXPECT_EQ(sphere(Vec3(0, 5, 0), 1), ObjectVector{centre});
    EXPECT_EQ(unplaced->mCullerHandle, 0u);
    unplaced->setAbsolutePosition(Pos3(10, 1, 0));
    manager().updateObjectsInGrid();  // moving objects try again at every update
    EXPECT_EQ(sphere(Vec3(10, 1, 0), 1), ObjectVector{unplaced});
}

TEST_F(ObjectManagerGridTest, TheAIHearsOfRefreshedAndMovingObjectsWithAnAIPart) {
    FakeAIMain ai;
    FakeAIObject still, moving;
    PlayerObject* a = place(Vec3(100, 5, 100), 1);
    a->setComponent(quor::gw::ai::IID_IAIObject, &still);
    PlayerObject* b = place(Vec3(200, 5, 100), 1, OFIsVisible | OFHasCollision | OFIsDynamic);
    b->setComponent(quor::gw::ai::IID_IAIObject, &moving);
    manager().updateObjectsInGrid();  // no AI yet
    {
        ScopedSlot aiSlot(quor::gw::ai::aiMain, &ai);
        // The first object is static and is told of for its move of one unit; the second has not
        // moved and is told of because it is dynamic. Each appears once, so the update before the
        // AI existed left nothing to catch up on.
        a->setAbsolutePosition(Pos3(101, 5, 100));
        manager().updateObjectsInGrid();
    }
    EXPECT_EQ(ai.told, (std::vector<quor::gw::ai::IAIObject*>{&still, &moving}));
    // The objects hold the parts: they go before the parts do.
    a->immediateDestroy();
    b->immediateDestroy();
}

// --- the view query ---

class ViewQueryTest : public ObjectManagerGridTest {
protected:
    // Members are initialised before this body in the order of their declaration, so the slot
    // receives a finished view. The eye looks from z 1000 toward +z, which puts the far plane at z
    // 1500.
    ViewQueryTest() {
        view.look(Vec3(1000, 10, 1000), Vec3(0, 0, 1));
        view.viewDistance = 400;  // the frustum reaches to 500
    }

    ObjectVector inView(ObjectPredicator* predicator, bool exact = true) {
        ObjectVector found;
        manager().getObjectsFromGrid(view.frustum, found, predicator, exact, 0);
        return sorted(found);
    }

    FakeRenderView view{1.0f, 500.0f};
    ScopedSlot<rend::IRenderView*> viewSlot{rend::renderView, &view};
};

TEST_F(ViewQueryTest, ObjectsTooSmallForTheirDistanceOrBeyondTheViewAreLeftOut) {
    PlayerObject* near = place(Vec3(1000, 10, 1099), 0.01f);  // within 100 units: never too small
    PlayerObject* tiny = place(Vec3(1000, 10, 1300), 0.01f);
    PlayerObject* large = place(Vec3(1000, 10, 1300), 10);
    // At 450 units even its near edge lies beyond the view distance: 450 is more than 400 plus the
    // radius of 10.
    PlayerObject* beyond = place(Vec3(1000, 10, 1450), 10);  // inside the far plane, beyond the view distance
    PlayerObject* behind = place(Vec3(1000, 10, 900), 10);
    // By itself a radius of 1 is too small to be kept at 300 units. The child is reported because
    // its parent, with radius 10, passes the size rule.
    PlayerObject* child = place(Vec3(1000, 10, 1300), 1);
    large->addChild(child);
    SmartPtr<FakeEffectBundleTemplate> effects(new FakeEffectBundleTemplate());
    // Both carry an effect bundle template, and distance decides for them: the one about 41 units
    // away stays with a radius of 0.01, the one at 60 is left out in spite of its radius of 30.
    PlayerObject* effectNear = place(Vec3(1010, 10, 1040), 0.01f, OFIsVisible | OFHasCollision, true, effects);
    PlayerObject* effectFar = place(Vec3(1000, 10, 1060), 30, OFIsVisible | OFHasCollision, true, effects);
    effects.reset();
    manager().updateObjectsInGrid();

    ObjectFlagPredicator visible(OFIsVisible);
    EXPECT_EQ(inView(&visible), sorted(ObjectVector{near, large, child, effectNear}));
    // Roots only: every culler hit, without the size and distance rule and without children.
    ObjectFlagPredicator roots(OFIsRoot);
    EXPECT_EQ(inView(&roots), sorted(ObjectVector{near, tiny, large, beyond, effectNear, effectFar}));
    (void)behind;
}

TEST_F(ViewQueryTest, BorderObjectsAreTestedWithTheirOwnSpheresWhenExact) {
    ObjectFlagPredicator roots(OFIsRoot);
    PlayerObject* across = place(Vec3(1000, 10, 1505), 10);  // crosses the far plane
    PlayerObject* outside = place(Vec3(1000, 10, 1530), 10);
    manager().updateObjectsInGrid();
    EXPECT_EQ(inView(&roots), ObjectVector{across});
    // Without the exact test, border objects may be reported although their spheres lie outside.
    // The object 530 units away, whose sphere starts at 520, may therefore appear or not, and just
    // the one across the plane is checked.
    const ObjectVector loose = inView(&roots, false);
    EXPECT_NE(std::find(loose.begin(), loose.end(), across), loose.end());
    (void)outside;
}

// --- lines ---

class LineTest : public ObjectManagerGridTest {
protected:
    // A ball of the radius whose collider is the ball itself.
    PlayerObject* ball(const Vec3& centre, float radius, unsigned int flags = OFIsVisible | OFHasCollision) {
        PlayerObject* object = place(centre, radius, flags);
        // The geometry keeps a plain pointer to the collider, so it must not move when more balls
        // are made. A deque leaves its elements in place when it grows at the end; a vector may
        // not.
        FakeSphereCollider& collider = mColliders.emplace_back(radius);
        geometryOf(object).collider = &collider;
        geometryOf(object).collisionMesh = &collider;
        return object;
    }
    // The cast holds for objects made by ball(); another object's collider may be null or of a
    // different type.
    FakeSphereCollider& colliderOf(IObject* object) {
        return *static_cast<FakeSphereCollider*>(geometryOf(object).collider);
    }

    std::deque<FakeSphereCollider> mColliders;
};

TEST_F(LineTest, TheExactLineTestFindsTheNearestHitAlsoBehindALargerSphere) {
    // Asking for no flags lets each object pass. The filter is still needed, since intersectLine()
    // answers false without one.
    ObjectFlagPredicator all(0);
    // The first sphere along the ray is hit at 4; the large one's centre projects further along
    // (12), but its surface lies at 3.
    PlayerObject* first = ball(Vec3(100, 10, 105), 1);
    // Centre 112 less radius 9 puts the near surface at z 103, in front of the other ball's 104. A
    // search that stopped at the first hit in centre order would return the wrong object.
    PlayerObject* large = ball(Vec3(100, 10, 112), 9);
    first->setAbsolutePosition(Pos3(100, 10, 105));
    manager().updateObjectsInGrid();
    IObject* hit = nullptr;
    Vec3 point, normal;
    int unused = 7;
    ASSERT_TRUE(manager().intersectLine(hit, point, normal, unused, Pos3(100, 10, 100), Vec3(0, 0, 50), &all));
    EXPECT_EQ(hit, large);
    EXPECT_NEAR(point.z, 103, 1e-3f);
    EXPECT_NEAR(normal.z, -1, 1e-3f);
    EXPECT_EQ(unused, 7);

    // A line that starts inside a sphere is tested from its start.
    ASSERT_TRUE(manager().intersectLine(hit, point, normal, unused, Pos3(100, 10, 110), Vec3(0, 0, 2), &all));
    EXPECT_EQ(hit, large);
    EXPECT_NEAR(point.z, 110, 1e-3f);

    // No predicator, no ray, nothing in the way: false, and the results stay as they were.
    IObject* untouched = first;
    EXPECT_FALSE(manager().intersectLine(untouched, point, normal, unused, Pos3(100, 10, 100), Vec3(0, 0, 50), nullptr));
    EXPECT_FALSE(manager().intersectLine(untouched, point, normal, unused, Pos3(100, 10, 100), Vec3(0, 0, 0), &all));
    EXPECT_FALSE(manager().intersectLine(untouched, point, normal, unused, Pos3(900, 10, 100), Vec3(0, 0, 5), &all));
    EXPECT_EQ(untouched, first);
}

TEST_F(LineTest, TheExactDirectionQueryKeepsOnlyTheNearestObjectReallyHit) {
    PlayerObject* a = ball(Vec3(100, 10, 110), 2);
    PlayerObject* b = ball(Vec3(100, 10, 120), 2);
    // The line passes 1.9 units from this centre: inside the bounding radius of 2, so the loose
    // query lists it, but outside the collider of 0.5, so the exact query must go on to the next
    // object.
    PlayerObject* offside = ball(Vec3(101.9f, 10, 105), 2);
    colliderOf(offside).radius = 0.5f;  // its geometry is smaller than its sphere: not hit
    manager().updateObjectsInGrid();
    ObjectVector found;
    manager().getObjectsFromGrid(Pos3(100, 10, 100), Vec3(0, 0, 30), found, nullptr, false);
    EXPECT_EQ(found, (ObjectVector{offside, a, b}));
    manager().getObjectsFromGrid(Pos3(100, 10, 100), Vec3(0, 0, 30), found, nullptr, true);
    EXPECT_EQ(found, ObjectVector{a});
}

TEST_F(LineTest, TheRayCastRestoresTheCollisionLevelOfEveryMeshItTests) {
    PlayerObject* missed = ball(Vec3(100, 10, 110), 2);
    PlayerObject* hit = ball(Vec3(100, 10, 120), 2);
    // The ray runs 0.5 units off the centres. That is inside the bounding radius, so this mesh is
    // tested, but outside its shrunken collider, so the cast continues behind it.
    colliderOf(missed).radius = 0.1f;
    colliderOf(missed).levels = 3;
    colliderOf(missed).level = 0;
    colliderOf(hit).levels = 2;
    colliderOf(hit).level = 1;
    manager().updateObjectsInGrid();
    unsigned int lod = 5;  // beyond the levels: the last one
    ObjectFlagPredicator all(0);
    ASSERT_TRUE(manager().raycast(Pos3(100.5f, 10, 100), Vec3(0, 0, 40), &all, nullptr, &lod));
    EXPECT_EQ(colliderOf(missed).levelsTested, std::vector<unsigned int>{2});
    EXPECT_EQ(colliderOf(hit).levelsTested, std::vector<unsigned int>{1});
    // Level 2 was set for the test and level 0 must come back even after a miss. The other mesh
    // already stood at its last level, so this one carries the proof.
    EXPECT_EQ(colliderOf(missed).level, 0u);
    EXPECT_EQ(colliderOf(hit).level, 1u);
    EXPECT_FALSE(manager().raycast(Pos3(100, 10, 100), Vec3(0, 0, 0), &all, nullptr, &lod));
}

TEST_F(LineTest, TheSphereLineTestHitsByChanceOnlyWithinTheRadius) {
    PlayerObject* target = ball(Vec3(100, 10, 120), 2);
    manager().updateObjectsInGrid();
    IObject* hit = nullptr;
    Vec3 point, normal;
    int unused = 0;
    // With factor 0 every line through the sphere hits; factor 4 never does.
    EXPECT_TRUE(manager().intersectLineWithSpheres(hit, point, normal, unused, Pos3(101, 10, 100), Vec3(0, 0, 40),
        nullptr, nullptr, 0.0f));
    EXPECT_EQ(hit, target);
    EXPECT_EQ(point, Vec3(100, 10, 120));
    EXPECT_NEAR(normal.getMagnitude(), 1, 1e-5f);
    EXPECT_NEAR(normal.z, 1, 1e-5f);  // from the centre toward the line (+x), a quarter turn about the vertical
    // The line is the same as before, 1 unit from the centre, so the factor alone turns the hit
    // into a miss. A miss sets the object to null here, while intersectLine() leaves its results
    // alone.
    EXPECT_FALSE(manager().intersectLineWithSpheres(hit, point, normal, unused, Pos3(101, 10, 100), Vec3(0, 0, 40),
        nullptr, nullptr, 4.0f));
    EXPECT_EQ(hit, nullptr);
    EXPECT_FALSE(manager().intersectLineWithSpheres(hit, point, normal, unused, Pos3(102.5f, 10, 100),
        Vec3(0, 0, 40), nullptr, nullptr, 0.0f));
}

TEST_F(ObjectManagerGridTest, AppendingSphereQueriesReportAgainAndListChildrenOfEveryEntry) {
    manager().updateObjectsInGrid();
    PlayerObject* parent = place(Vec3(700, 5, 700), 1);
    PlayerObject* child = place(Vec3(700, 5, 701), 1);
    parent->addChild(child);
    manager().updateObjectsInGrid();
    DebugCapture capture;
    ObjectVector found;
    manager().clearGetObjectsFromGrid();
    manager().appendGetObjectsFromGrid(Pos3(700, 5, 700), 5, found, nullptr);
    manager().appendGetObjectsFromGrid(Pos3(700, 5, 700), 5, found, nullptr);
    // Two equal calls after one clear add the parent once but the child twice, so whoever appends
    // has to cope with duplicates.
    EXPECT_EQ(found, (ObjectVector{parent, child, child}));
    ASSERT_EQ(capture.errors().size(), 2u);
    EXPECT_EQ(capture.errors()[0], capture.errors()[1]);
}

}  // namespace
}  // namespace tarvos::test

/*
 * Checks how the quad tree culler enters, moves, removes and reports objects. The fixture builds
 * one tree, places objects that stay out of the grid, enters them and then compares what sphere,
 * line and frustum queries return, in several tests down to the order. A handle is the address of
 * the culler's entry, and the tests read entries and nodes through it to see where an object was
 * registered. A move can hand back a new handle in place of the old one, so later calls have to
 * use the returned value. The sharing of the node pool between cullers is checked too.
 */
#include "world/object/QuadTreeCuller.h"

#include "tests/fakes/FakeRenderView.h"
#include "tests/support/DebugCapture.h"
#include "tests/world/object/GridTest.h"
#include "world/object/ObjectPredicator.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using QuadNode = QuadTreeCuller::Node;
using Entry = QuadTreeCuller::Entry;

class QuadTreeCullerTest : public GridTest {
protected:
    QuadTreeCullerTest() {
        // The object manager's values for a 2048 square around (1024, 1024).
        culler->initQuadTree(Vec3(1024, 0, 1024), 512, 32, 2448.15f);
    }

    // A placed object outside the grid, so that only this culler knows it.
    PlayerObject* object(const Vec3& position, float radius) { return place(position, radius, OFIsVisible, false); }
    CullerHandle enter(IObject* o) { return culler->createObject(o->getAbsolutePosition(), o->getBoundingRadius(), o); }
    // Handles are entry addresses in another type, so the pointer is good until the entry is
    // destroyed or an update returns another handle.
    const Entry* entryOf(CullerHandle handle) { return reinterpret_cast<const Entry*>(handle); }

    ICuller::Objects sphere(const Vec3& centre, float radius) {
        ICuller::Objects found;
        culler->getObjects(centre, radius, found, nullptr);
        return found;
    }

    SmartPtr<QuadTreeCuller> culler{static_cast<QuadTreeCuller*>(QuadTreeCuller::create(IID_ICuller, nullptr))};
};

TEST_F(QuadTreeCullerTest, TheTreeIsSplitUntilTheLeavesAreNoLargerThanTheMinimumRadius) {
    EXPECT_EQ(culler->getClassID(), 50006u);
    const QuadNode* root = culler->getRoot();
    ASSERT_NE(root, nullptr);
    // The root is 2 units larger than the 2448.15 asked for.
    EXPECT_FLOAT_EQ(root->mRadius, 2450.15f);
    EXPECT_EQ(root->mCentre, Vec3(1024, 0, 1024));
    int depth = 0;
    const QuadNode* node = root;
    while (!node->isLeaf()) {
        node = node->mChildren[2];
        ++depth;
    }
    // The radius halves on each level: after six splits it is 38.28, still above the minimum of
    // 32, after seven it is 19.14, and splitting ends.
    EXPECT_EQ(depth, 7);
    EXPECT_NEAR(node->mRadius, 19.14f, 0.01f);
    // Children lie at (-a, -a), (+a, -a), (+a, +a), (-a, +a).
    const float a = 0.5f * std::sqrt(0.5f) * 2450.15f;
    EXPECT_NEAR(root->mChildren[1]->mCentre.x, 1024 + a, 1e-2f);
    EXPECT_NEAR(root->mChildren[1]->mCentre.z, 1024 - a, 1e-2f);
    EXPECT_NEAR(root->mChildren[3]->mCentre.x, 1024 - a, 1e-2f);
}

TEST_F(QuadTreeCullerTest, EntriesAreRefusedAtHeightZeroAndOutsideTheRoot) {
    EXPECT_EQ(enter(object(Vec3(100, 0, 100), 1)), kNoCullerEntry);
    EXPECT_EQ(enter(object(Vec3(9000, 5, 100), 1)), kNoCullerEntry);
    EXPECT_NE(enter(object(Vec3(100, 5, 100), 1)), kNoCullerEntry);

    SmartPtr<QuadTreeCuller> fresh(static_cast<QuadTreeCuller*>(QuadTreeCuller::create(IID_ICuller, nullptr)));
    EXPECT_EQ(fresh->createObject(Vec3(100, 5, 100), 1, object(Vec3(100, 5, 100), 1)), kNoCullerEntry);  // no tree
    ICuller::Objects found;
    fresh->getObjects(Vec3(100, 5, 100), 50, found, nullptr);
    EXPECT_TRUE(found.empty());
}

TEST_F(QuadTreeCullerTest, LargeEntriesStayHighAndOverlappingOnesAreReportedOnce) {
    // Registered in the first nodes no larger than the entry, not further down.
    const Entry* large = entryOf(enter(object(Vec3(500, 5, 500), 700)));
    ASSERT_FALSE(large->mNodes.empty());
    for (const QuadTreeCuller::NodeObject& registration : large->mNodes)
        EXPECT_NEAR(registration.mNode->mRadius, 2450.15f / 4, 0.01f);

    // On the corner of four leaves (the leaf squares meet at the quarter points of the grid).
    const QuadNode* node = culler->getRoot();
    while (!node->isLeaf())
        node = node->mChildren[0];
    // A node's radius is half the diagonal of its square, so half a side is the radius divided by
    // the root of two. Child 0 lies at the low corner of its parent, and adding that half side on
    // both axes gives the point where it meets its three siblings.
    const Vec3 corner(node->mCentre.x + node->mRadius / std::sqrt(2.0f), 5,
        node->mCentre.z + node->mRadius / std::sqrt(2.0f));
    IObject* small = object(corner, 0.5f);
    const Entry* shared = entryOf(enter(small));
    EXPECT_EQ(shared->mNodes.size(), 4u);
    const ICuller::Objects found = sphere(corner, 3);
    // The four registrations all lie within the sphere's reach, yet the object must appear a
    // single time.
    EXPECT_EQ(std::count(found.begin(), found.end(), small), 1);
}

TEST_F(QuadTreeCullerTest, MovesBelowOneUnitKeepTheEntry) {
    PlayerObject* o = object(Vec3(300, 5, 300), 1);
    const CullerHandle handle = enter(o);
    o->setAbsolutePosition(Pos3(300.9f, 5, 300));
    // A move of 0.9 is too small, and the new radius of 4 does not force a new entry either.
    EXPECT_EQ(culler->updateObject(handle, o->getAbsolutePosition(), 4), kCullerEntryKept);
    // The distance is taken from the position the entry was made with: 301 is 0.1 from the last
    // position but a full unit from 300, which is enough.
    o->setAbsolutePosition(Pos3(301, 5, 300));
    const CullerHandle moved = culler->updateObject(handle, o->getAbsolutePosition(), -1);
    ASSERT_NE(moved, kCullerEntryKept);
    ASSERT_NE(moved, kNoCullerEntry);
    EXPECT_EQ(entryOf(moved)->mPosition, Vec3(301, 5, 300));
    EXPECT_EQ(entryOf(moved)->mRadius, 1.0f);  // a negative radius takes the object's
    EXPECT_EQ(sphere(Vec3(301, 5, 300), 0.5f), ICuller::Objects{o});
    culler->destroyObject(moved);
    EXPECT_TRUE(sphere(Vec3(301, 5, 300), 0.5f).empty());
    EXPECT_EQ(culler->getCount(culler->getRoot()), 0);
}

TEST_F(QuadTreeCullerTest, TheFrustumWalkWithoutFilterSkipsInvisibleObjects) {
    FakeRenderView view(1.0f, 400.0f);
    view.look(Vec3(1024, 5, 600), Vec3(0, 0, 1));
    PlayerObject* seen = object(Vec3(1024, 5, 800), 2);
    PlayerObject* hidden = object(Vec3(1030, 5, 800), 2);
    hidden->updateFlags(0, OFIsVisible);
    PlayerObject* behind = object(Vec3(1024, 5, 400), 2);
    for (IObject* o : {static_cast<IObject*>(seen), static_cast<IObject*>(hidden), static_cast<IObject*>(behind)})
        enter(o);
    ICuller::Objects inside, border;
    culler->getObjects(view.frustum, inside, border, nullptr);
    ICuller::Objects all = inside;
    all.insert(all.end(), border.begin(), border.end());
    EXPECT_EQ(all, ICuller::Objects{seen});

    ObjectFlagPredicator collides(OFHasCollision);  // asked instead of the visibility test
    inside.clear();
    border.clear();
    culler->getObjects(view.frustum, inside, border, &collides);
    // None of the three objects was placed with the collision flag, so even seen is rejected.
    EXPECT_TRUE(inside.empty() && border.empty());
}

TEST_F(QuadTreeCullerTest, ANodesEntriesAreReportedLatestFirst) {
    PlayerObject* a = object(Vec3(200.5f, 5, 200.5f), 0.2f);
    PlayerObject* b = object(Vec3(201.5f, 5, 200.5f), 0.2f);
    PlayerObject* c = object(Vec3(202.5f, 5, 200.5f), 0.2f);
    const CullerHandle first = enter(a);
    const CullerHandle second = enter(b);
    enter(c);
    ASSERT_EQ(entryOf(first)->mNodes.size(), 1u);
    ASSERT_EQ(entryOf(second)->mNodes.size(), 1u);
    // Latest first holds within a node, so the comparisons below depend on the entries sharing
    // one.
    ASSERT_EQ(entryOf(first)->mNodes[0].mNode, entryOf(second)->mNodes[0].mNode) << "one leaf holds them";
    const Vec3 middle(201.5f, 5, 200.5f);
    EXPECT_EQ(sphere(middle, 3), (ICuller::Objects{c, b, a}));
    ICuller::Hits hits;  // the direction query likewise
    // The line runs from x 199 to 204 and meets a first, yet c leads the answer: hits come in the
    // node's order, not sorted by distance.
    culler->getObjects(Pos3(199, 5, 200.5f), Vec3(5, 0, 0), hits);
    ICuller::Objects crossed;
    for (const auto& hit : hits)
        crossed.push_back(hit.second);
    EXPECT_EQ(crossed, (ICuller::Objects{c, b, a}));
    culler->destroyObject(second);
    EXPECT_EQ(sphere(middle, 3), (ICuller::Objects{c, a}));
    // A move of a unit makes the entry anew: it is the latest then.
    a->setAbsolutePosition(Pos3(201.5f, 5, 200.6f));
    const CullerHandle moved = culler->updateObject(first, a->getAbsolutePosition(), -1);
    ASSERT_NE(moved, kCullerEntryKept);
    ASSERT_NE(moved, kNoCullerEntry);
    EXPECT_EQ(sphere(middle, 3), (ICuller::Objects{a, c}));
}

TEST_F(QuadTreeCullerTest, ACrowdedLeafKeepsItsOrderThroughRemovalsAndMoves) {
    // Nine entries in one leaf, more than a node holds in place.
    std::vector<PlayerObject*> crowd;
    std::vector<CullerHandle> handles;
    for (int i = 0; i < 9; ++i) {
        // The crowd spans x 200.2 to 202.6, so the sphere of radius 3 around 201.5 reaches them
        // all and the order is the one thing that can differ.
        crowd.push_back(object(Vec3(200.2f + 0.3f * float(i), 5, 200.5f), 0.1f));
        handles.push_back(enter(crowd.back()));
        ASSERT_EQ(entryOf(handles.back())->mNodes.size(), 1u);
        ASSERT_EQ(entryOf(handles.back())->mNodes[0].mNode, entryOf(handles[0])->mNodes[0].mNode);
    }
    const Vec3 middle(201.5f, 5, 200.5f);
    auto latestFirst = [&crowd](std::initializer_list<int> order) {
        ICuller::Objects objects;
        for (int i : order)
            objects.push_back(crowd[std::size_t(i)]);
        return objects;
    };
    EXPECT_EQ(sphere(middle, 3), latestFirst({8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // Removal from the middle must close the gap without moving another entry into it, or the
    // order of the rest would change.
    culler->destroyObject(handles[1]);
    culler->destroyObject(handles[6]);
    EXPECT_EQ(sphere(middle, 3), latestFirst({8, 7, 5, 4, 3, 2, 0}));
    crowd[0]->setAbsolutePosition(Pos3(201.2f, 5, 200.5f));
    handles[0] = culler->updateObject(handles[0], crowd[0]->getAbsolutePosition(), -1);
    ASSERT_NE(handles[0], kCullerEntryKept);
    ASSERT_NE(handles[0], kNoCullerEntry);
    EXPECT_EQ(sphere(middle, 3), latestFirst({0, 8, 7, 5, 4, 3, 2}));
    for (int i : {0, 2, 3, 4, 5, 7, 8})
        culler->destroyObject(handles[std::size_t(i)]);
    EXPECT_TRUE(sphere(middle, 3).empty());
    EXPECT_EQ(culler->getCount(culler->getRoot()), 0);
}

TEST_F(QuadTreeCullerTest, AppendingQueriesReportEachObjectOnceUntilCleared) {
    PlayerObject* o = object(Vec3(200, 5, 200), 1);
    enter(o);
    ICuller::Objects found;
    culler->appendGetObjects(Vec3(200, 5, 200), 5, found, nullptr);  // the first series needs no clear
    culler->appendGetObjects(Vec3(201, 5, 200), 5, found, nullptr);
    EXPECT_EQ(found, ICuller::Objects{o});
    culler->clearGetObjects();
    culler->appendGetObjects(Vec3(200, 5, 200), 5, found, nullptr);
    // clearGetObjects starts a new series but does not empty the caller's list, so the object is
    // there a second time.
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(QuadTreeCullerTest, AnEntryIsReportedAgainWhenTheQueriesHaveComeRoundItsOldMark) {
    PlayerObject* o = object(Vec3(200, 5, 200), 1);
    enter(o);
    ICuller::Objects found;
    culler->appendGetObjects(Vec3(200, 5, 200), 5, found, nullptr);
    // The queries are marked with small numbers, which come round after a few hundred.
    for (int i = 0; i < 255; ++i)
        culler->clearGetObjects();
    // The entry still carries the mark of the first query. If the current mark equalled it again,
    // the entry would pass for already reported and be missing from the answer.
    culler->appendGetObjects(Vec3(200, 5, 200), 5, found, nullptr);
    EXPECT_EQ(found, (ICuller::Objects{o, o}));
}

TEST_F(QuadTreeCullerTest, ASecondTreeTakesTheEntriesOverAndKeepsTheirHandlesValid) {
    PlayerObject* near = object(Vec3(100, 5, 100), 1);
    PlayerObject* far = object(Vec3(1900, 5, 1900), 1);
    const CullerHandle nearHandle = enter(near);
    const CullerHandle farHandle = enter(far);

    culler->initQuadTree(Vec3(0, 0, 0), 128, 32, 300);  // only the first still fits
    EXPECT_EQ(sphere(Vec3(100, 5, 100), 1), ICuller::Objects{near});
    EXPECT_TRUE(sphere(Vec3(1900, 5, 1900), 1).empty());
    // An entry that does not fit the new tree stays alive without a node, which is why its handle
    // can still be destroyed below.
    EXPECT_TRUE(entryOf(farHandle)->mNodes.empty());

    culler->destroyObject(farHandle);
    culler->destroyObject(nearHandle);
    EXPECT_EQ(culler->getCount(culler->getRoot()), 0);
}

TEST_F(QuadTreeCullerTest, TheSharedPoolsLiveUntilTheLastCullerGoes) {
    QuadTreeCuller* second = static_cast<QuadTreeCuller*>(QuadTreeCuller::create(IID_ICuller, nullptr));
    second->initQuadTree(Vec3(0, 0, 0), 64, 32, 200);
    IMemoryPool* const nodes = nodeMemoryPool;
    EXPECT_NE(nodes, nullptr);
    second->createObject(Vec3(10, 5, 10), 1, object(Vec3(10, 5, 10), 1));
    second->release();  // with an entry still in it
    // The fixture's culler is still in use, so the release of the second must leave the pool where
    // it is.
    EXPECT_EQ(nodeMemoryPool, nodes);
    PlayerObject* o = object(Vec3(10, 5, 10), 1);
    enter(o);
    EXPECT_EQ(sphere(Vec3(10, 5, 10), 1), ICuller::Objects{o});
}

TEST_F(QuadTreeCullerTest, ATreeOfNoSizeIsRefused) {
    DebugCapture capture;
    SmartPtr<QuadTreeCuller> other(static_cast<QuadTreeCuller*>(QuadTreeCuller::create(IID_ICuller, nullptr)));
    // Halving a radius would not reach a minimum of 0 in any useful number of steps, and NaN fails
    // every ordered comparison. Each call is refused with one error and leaves no root.
    other->initQuadTree(Vec3(0, 0, 0), 1, 0, 100);
    other->initQuadTree(Vec3(0, 0, 0), 1, 32, std::nanf(""));
    EXPECT_EQ(other->getRoot(), nullptr);
    EXPECT_EQ(capture.errors().size(), 2u);
    // Huge extents stop splitting at a bounded depth.
    other->initQuadTree(Vec3(0, 0, 0), 1, 1, 1.0e6f);
    int depth = 0;
    for (const QuadNode* node = other->getRoot(); !node->isLeaf(); node = node->mChildren[0])
        ++depth;
    // Getting from 1.0e6 down to 1 would take 20 halvings, and with four children per split each
    // level has four times the nodes of the one above; splitting ends at 8.
    EXPECT_EQ(depth, 8);
}

}  // namespace
}  // namespace tarvos::test

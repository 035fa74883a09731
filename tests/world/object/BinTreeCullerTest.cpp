/*
 * Checks the sphere tree in two ways: by looking at its nodes directly, and by comparing its
 * queries with plain recursive walks over the same tree. Entries are small integers dressed up as
 * object pointers, so nothing here may dereference them. The walks take the tree as it stands
 * after each insertion, move, removal or balance, so they state which leaves a query must report
 * and in which order, whatever shape the tree has. The last test uses a camera frustum and counts
 * how often a filter is asked.
 */
#include "world/object/BinTreeCuller.h"

#include "tests/fakes/FakeRenderView.h"
#include "world/object/ObjectPredicator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;
using Node = BinTreeCuller::Node;

// Stand-ins for objects: the sphere tree only stores and hands back its user values.
IObject* value(std::uintptr_t n) { return reinterpret_cast<IObject*>(n); }

class BinTreeCullerTest : public ::testing::Test {
protected:
    // A handle is the address of the entry's leaf, which lets the tests compare handles with
    // nodes.
    const Node* leafOf(CullerHandle handle) { return reinterpret_cast<const Node*>(handle); }

    SmartPtr<BinTreeCuller> culler{static_cast<BinTreeCuller*>(BinTreeCuller::create(IID_ICuller, nullptr))};
};

void expectSphere(const Node* node, Vec3 centre, float radius) {
    EXPECT_NEAR(node->mCentre.x, centre.x, 1e-4f);
    EXPECT_NEAR(node->mCentre.y, centre.y, 1e-4f);
    EXPECT_NEAR(node->mCentre.z, centre.z, 1e-4f);
    EXPECT_NEAR(node->mRadius, radius, 1e-4f);
}

TEST_F(BinTreeCullerTest, InnerNodesTakeTheSmallestSphereAroundTheirChildren) {
    EXPECT_EQ(culler->getClassID(), 50007u);
    EXPECT_EQ(culler->queryInterface(IID_ICuller), static_cast<ICuller*>(culler));
    // A second argument other than null makes create refuse and return null.
    EXPECT_EQ(BinTreeCuller::create(IID_ICuller, culler), nullptr);

    const CullerHandle first = culler->createObject(Vec3(0, 0, 0), 1, value(1));
    // A single entry is the root itself; an inner node appears only with the second.
    EXPECT_EQ(culler->getRoot(), leafOf(first));
    culler->createObject(Vec3(10, 0, 0), 2, value(2));
    ASSERT_FALSE(culler->getRoot()->isLeaf());
    // Along x the two spheres span -1 to 12, hence the centre 5.5 and the radius 6.5.
    expectSphere(culler->getRoot(), Vec3(5.5f, 0, 0), 6.5f);

    struct Case {
        Vec3 a, b;
        float ra, rb;
        Vec3 centre;
        float radius;
    };
    // When one sphere holds the other, the parent is a copy of the larger one. In the second case
    // the small sphere ends at x = 2, well within 5; the general formula would shift the centre
    // for nothing.
    const Case cases[] = {
        {Vec3(3, 3, 3), Vec3(3, 3, 3), 1, 4, Vec3(3, 3, 3), 4},    // same centre: the larger radius
        {Vec3(0, 0, 0), Vec3(1, 0, 0), 5, 1, Vec3(0, 0, 0), 5},    // the first holds the second
        {Vec3(0, 0, 0), Vec3(0, 2, 0), 1, 10, Vec3(0, 2, 0), 10},  // the second holds the first
    };
    for (const Case& c : cases) {
        culler->clear();
        culler->createObject(c.a, c.ra, value(1));
        culler->createObject(c.b, c.rb, value(2));
        expectSphere(culler->getRoot(), c.centre, c.radius);
    }
}

TEST_F(BinTreeCullerTest, EntriesMoveAndLeaveByTheirHandles) {
    const CullerHandle a = culler->createObject(Vec3(0, 0, 0), 1, value(1));
    const CullerHandle b = culler->createObject(Vec3(10, 0, 0), 1, value(2));
    const CullerHandle c = culler->createObject(Vec3(20, 0, 0), 1, value(3));
    // A move keeps the handle although place and radius change, so b stays usable for the rest of
    // the test.
    EXPECT_EQ(culler->updateObject(b, Vec3(100, 0, 0), 3), b);
    ICuller::Objects found;
    culler->getObjects(Vec3(100, 0, 0), 0.5f, found, nullptr);
    EXPECT_EQ(found, ICuller::Objects{value(2)});

    // Handle 0 means no entry, and destroying it changes nothing.
    culler->destroyObject(0);
    culler->destroyObject(a);
    culler->destroyObject(c);
    // Once its neighbours are gone no inner node is left above b, and its own leaf becomes the
    // root at the same address.
    EXPECT_EQ(culler->getRoot(), leafOf(b));
    found.clear();
    culler->getAllObjects(found);
    EXPECT_EQ(found, ICuller::Objects{value(2)});
    culler->destroyObject(b);
    EXPECT_EQ(culler->getRoot(), nullptr);
    culler->optimize();  // nothing to balance
    culler->getObjects(Vec3(0, 0, 0), 1000, found, nullptr);
    // found still has the entry from before the tree was emptied: the query on an empty tree adds
    // nothing and does not clear the list.
    EXPECT_EQ(found.size(), 1u);
}

// Every inner node's sphere holds its children's; after optimize the weights add up. The leaf count.
std::uint32_t checkTree(const Node* node, bool weighed) {
    if (node->isLeaf())
        return 1;
    for (const Node* child : {node->mLeft, node->mRight}) {
        EXPECT_EQ(child->mParent, node);
        // The farthest point of the child as seen from the parent's centre. It may exceed the
        // parent's radius by a small relative and a small fixed amount, as float rounding grows
        // with the coordinates.
        const float reach = (child->mCentre - node->mCentre).getMagnitude() + child->mRadius;
        EXPECT_LE(reach, node->mRadius * 1.0001f + 1e-3f);
    }
    const std::uint32_t leaves = checkTree(node->mLeft, weighed) + checkTree(node->mRight, weighed);
    if (weighed) {
        EXPECT_EQ(node->mWeight, leaves);
    }
    return leaves;
}

TEST_F(BinTreeCullerTest, BalancingMovesTheLighterSideIntoTheHeavierOne) {
    // One entry far away from a cluster of six: the root starts with a lone leaf on its left and
    // the whole cluster on its right, which the two assertions below confirm before the balance is
    // tested.
    culler->createObject(Vec3(-1000, 0, 0), 1, value(100));
    for (int i = 0; i < 6; ++i)
        culler->createObject(Vec3(1000.0f + 3.0f * float(i), 0, float(i % 2)), 1, value(i + 1));
    ASSERT_TRUE(culler->getRoot()->mLeft->isLeaf());
    ASSERT_FALSE(culler->getRoot()->mRight->isLeaf());

    culler->optimize();
    // The left side can only have become an inner node by taking in part of the cluster, even
    // though that makes its sphere about 2000 units wide.
    EXPECT_FALSE(culler->getRoot()->mLeft->isLeaf());
    EXPECT_FALSE(culler->getRoot()->mRight->isLeaf());
    EXPECT_EQ(checkTree(culler->getRoot(), true), 7u);
    ICuller::Objects all;
    culler->getAllObjects(all);
    // The order follows the tree's shape, which the balance changes, so the lists are compared
    // sorted.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (ICuller::Objects{value(1), value(2), value(3), value(4), value(5), value(6), value(100)}));
}

TEST_F(BinTreeCullerTest, ALongChainIsBalancedToLogarithmicHeight) {
    // Entries along a line: insertion alone builds a deep tree.
    for (int i = 0; i < 4096; ++i)
        culler->createObject(Vec3(float(i) * 10, 0, 0), 1, value(i + 1));
    culler->optimize();
    EXPECT_EQ(checkTree(culler->getRoot(), true), 4096u);
    // 4096 leaves need at least 12 levels, as 2 to the 12th is 4096. The limit of 20 allows an
    // imperfect balance but no chain.
    EXPECT_LE(culler->getRoot()->mMaxDepth, 20u);
}

TEST_F(BinTreeCullerTest, DirectionQueriesMeasureAlongTheRayAndIgnoreWhatLiesBehind) {
    culler->createObject(Vec3(0, 0, 10), 1, value(1));
    culler->createObject(Vec3(0, 0, -5), 1, value(2));    // behind the start
    culler->createObject(Vec3(0, 0, 0.5f), 1, value(3));  // holds the start
    culler->createObject(Vec3(5, 0, 5), 1, value(4));     // beside the line
    ICuller::Hits hits;
    culler->getObjects(Pos3(0, 0, 0), Vec3(0, 0, 20), hits);
    std::sort(hits.begin(), hits.end());
    // The distance runs to the centre, not to the surface: 10 for the first sphere, though the ray
    // enters it at 9. The fourth sphere is 5 units off the line with a radius of 1.
    EXPECT_EQ(hits, (ICuller::Hits{{0.5f, value(3)}, {10.0f, value(1)}}));

    hits.clear();
    // The start lies inside the first sphere, which reaches from 9 to 11, and yet there is no hit:
    // a ray shorter than 0.002 is not searched at all.
    culler->getObjects(Pos3(0, 0, 9.5f), Vec3(0, 0, 0.0019f), hits);
    EXPECT_TRUE(hits.empty());
}

// The leaves of the nodes touches accepts, in the order of a depth-first walk of the tree, left before
// right, entering only the nodes it accepts.
template <class Touches>
void walkTree(const Node* node, Touches touches, ICuller::Objects& found) {
    // A refused node ends the walk for its whole subtree, so touches has to be the same test the
    // query makes on inner nodes, not just on leaves.
    if (!touches(*node))
        return;
    if (node->isLeaf()) {
        found.push_back(node->mUserValue);
        return;
    }
    walkTree(node->mLeft, touches, found);
    walkTree(node->mRight, touches, found);
}

// The leaves a sphere meets.
void walk(const Node* root, const Vec3& centre, float radius, ICuller::Objects& found) {
    walkTree(
        root,
        [&](const Node& node) {
            const float reach = node.mRadius + radius;
            // Spheres that just touch count as met. Comparing squares drops the sign of reach,
            // which matters for the negative radii used further down.
            return !((centre - node.mCentre).getMagnitudeSqr() > reach * reach);
        },
        found);
}

// The leaves a segment touches: the test of the direction query on every node.
void walkLine(const Node* root, const Vec3& start, const Vec3& ray, ICuller::Objects& found) {
    const float half = (ray * 0.5f).getMagnitude();
    const Vec3 end = start + ray;
    walkTree(
        root,
        [&](const Node& node) {
            const Vec3& c = node.mCentre;
            const float r = node.mRadius;
            // A quick refusal: the ball around the segment's midpoint, with half its length as
            // radius, does not meet the node's sphere.
            if ((start + ray * 0.5f - c).getMagnitudeSqr() > (r + half) * (r + half))
                return false;
            // Not yet a distance: t is the distance along the ray times the ray's length.
            const float t = ray.dot(c - start);
            if ((start - c).getMagnitudeSqr() < r * r || (end - c).getMagnitudeSqr() < r * r)
                return true;
            // A centre behind the start is refused unless an end was inside the sphere. Otherwise
            // the foot of the perpendicular decides: for a ray (0, 0, 20) and a centre 10 ahead, t
            // is 200, 200 / 400 = 0.5, and the foot lies halfway. The division needs a ray that is
            // not zero.
            return !(t < 0 || (start + ray * (1.0f / ray.getMagnitudeSqr()) * t - c).getMagnitudeSqr() > r * r);
        },
        found);
}

TEST_F(BinTreeCullerTest, QueriesFollowTheTreeAsItChangesAndReportInItsWalkOrder) {
    std::vector<CullerHandle> handles;
    for (std::uintptr_t i = 1; i <= 300; ++i) {
        const float f = static_cast<float>(i);
        handles.push_back(
            culler->createObject(Vec3(std::fmod(f * 37.3f, 200), 0, std::fmod(f * 53.7f, 200)), 3, value(i)));
    }
    auto expectWalkOrder = [this](const char* when) {
        // The wide query takes whole subtrees that lie inside it.
        for (float radius : {25.0f, 80.0f})
            for (const Vec3& centre : {Vec3(100, 0, 100), Vec3(20, 0, 170), Vec3(-40, 0, -40)}) {
                ICuller::Objects found, expected;
                culler->getObjects(centre, radius, found, nullptr);
                walk(culler->getRoot(), centre, radius, expected);
                EXPECT_EQ(found, expected) << when << ", radius " << radius;
            }
        for (const Vec3& ray : {Vec3(150, 0, 170), Vec3(-30, 0, 12), Vec3(0, 0, 400)}) {
            const Vec3 start(10, 0, 5);
            ICuller::Hits hits;
            ICuller::Objects found, expected;
            culler->getObjects(Pos3(start), ray, hits);
            for (const auto& hit : hits)
                found.push_back(hit.second);
            walkLine(culler->getRoot(), start, ray, expected);
            // Neither list is sorted: the order of the hits is part of what is tested.
            EXPECT_EQ(found, expected) << when << ", ray " << ray.x << " " << ray.z;
        }
    };
    expectWalkOrder("as inserted");
    culler->optimize();
    expectWalkOrder("balanced");
    // Moves, a departure and an arrival after the balance: each query sees the tree as it is.
    culler->updateObject(handles[0], Vec3(-50, 0, -50), 3);
    culler->destroyObject(handles[1]);
    culler->createObject(Vec3(-51, 0, -49), 2, value(1000));
    expectWalkOrder("changed");
    auto near = [this](const Vec3& centre) {
        ICuller::Objects found;
        culler->getObjects(centre, 0.5f, found, nullptr);
        std::sort(found.begin(), found.end());
        return found;
    };
    // The arrival's centre is about 1.4 units from the query point, within its radius 2 plus 0.5.
    EXPECT_EQ(near(Vec3(-50, 0, -50)), (ICuller::Objects{value(1), value(1000)}));
    // An empty answer also relies on the scatter leaving no other entry within 3.5 units of either
    // point.
    EXPECT_TRUE(near(Vec3(37.3f, 0, 53.7f)).empty()) << "where the first entry was";
    EXPECT_TRUE(near(Vec3(74.6f, 0, 107.4f)).empty()) << "where the second entry was";
}

TEST_F(BinTreeCullerTest, SmallQueriesReportWhatTheWalkReachesInItsOrder) {
    // A level's statics: small and middling spheres over 2 km, a few that span hundreds of metres.
    std::mt19937 random(62);
    std::uniform_real_distribution<float> across(0, 2000), height(0, 30), unit(0, 1);
    std::vector<CullerHandle> handles;
    for (std::uintptr_t i = 1; i <= 2000; ++i) {
        // Five spheres of radius 150; the others lie between 0.3 and 20.3. The product of two
        // draws makes small radii far more common than large ones.
        const float radius = i % 400 == 0 ? 150.0f : 0.3f + 20.0f * unit(random) * unit(random);
        // C++ leaves the order in which these draws are made open, so the layout may differ
        // between compilers. The checks still hold, as they take their answers from the tree that
        // was built.
        handles.push_back(culler->createObject(Vec3(across(random), height(random), across(random)), radius, value(i)));
    }
    culler->optimize();
    struct OddValues : ObjectFlagPredicator {
        OddValues() : ObjectFlagPredicator(0) {}
        // Reads the pointer as the number it was made from.
        bool predicate(IObject* object) override { return reinterpret_cast<std::uintptr_t>(object) % 2; }
    } odd;
    // Shots of up to 60 m, most near some sphere, in every direction; a few from outside the field.
    auto expectSameAsWalk = [&](const char* when) {
        std::uniform_real_distribution<float> turn(-1, 1);
        for (int shot = 0; shot < 3000; ++shot) {
            Vec3 target(across(random), height(random), across(random));
            if (shot % 10 == 0)
                target.x = target.x * 1.2f - 200;
            const Vec3 ray = Vec3(turn(random), turn(random) * 0.3f, turn(random)) * (60.0f * unit(random));
            // The start is set back along the ray by a random share of it, so the target always
            // lies on the segment.
            const Vec3 start = target - ray * unit(random);
            ICuller::Hits hits;
            ICuller::Objects found, expected;
            culler->getObjects(Pos3(start), ray, hits);
            for (const auto& hit : hits)
                found.push_back(hit.second);
            if (ray.getMagnitude() >= 0.002f)  // shorter ones are no query
                walkLine(culler->getRoot(), start, ray, expected);
            ASSERT_EQ(found, expected) << when << ", shot " << shot;
            // A body's search for what lies near its path, through a filter.
            const float radius = shot % 7 == 0 ? -1.0f : 40.0f * unit(random) * unit(random);
            ICuller::Objects near, walked, kept;
            culler->getObjects(target, radius, near, &odd);
            walk(culler->getRoot(), target, radius, walked);
            // Filtering the walked list afterwards keeps its order, so the query's filter may drop
            // entries but not reorder them.
            std::copy_if(walked.begin(), walked.end(), std::back_inserter(kept),
                [&](IObject* object) { return odd.predicate(object); });
            ASSERT_EQ(near, kept) << when << ", radius " << radius;
        }
    };
    expectSameAsWalk("balanced");
    // Moves and an arrival: the bins follow the tree.
    for (int i = 0; i < 100; ++i)
        culler->updateObject(handles[std::size_t(i) * 7], Vec3(across(random), 5, across(random)), 4);
    // Covers most of the field, so it belongs to nearly every answer that follows.
    culler->createObject(Vec3(1000, 0, 1000), 900, value(5000));
    expectSameAsWalk("changed");
    // A crowd of spheres larger than the bins would be: the bins grow.
    for (std::uintptr_t i = 0; i < 3000; ++i)
        culler->createObject(Vec3(across(random), 0, across(random)), 30 + 30 * unit(random), value(6000 + i));
    // Values from 6000 up collide with none of the earlier ones, so a mismatch points to a single
    // entry.
    expectSameAsWalk("crowded");
}

TEST_F(BinTreeCullerTest, AFilterThatAsksForVisibilityIsNotAskedByTheFrustumQuery) {
    struct CountingFilter : ObjectFlagPredicator {
        using ObjectFlagPredicator::ObjectFlagPredicator;
        bool predicate(IObject* object) override {
            ++asked;
            // Refuses the second value, so its presence in a result shows that the filter was not
            // consulted.
            return object == value(1);
        }
        int asked = 0;
    };
    FakeRenderView view(1.0f, 100.0f);
    view.look(Vec3(0, 0, 0), Vec3(0, 0, 1));
    culler->createObject(Vec3(0, 0, 50), 1, value(1));
    culler->createObject(Vec3(0, 0, 99.5f), 1, value(2));  // across the far plane
    culler->createObject(Vec3(0, 0, 300), 1, value(3));

    CountingFilter visible(OFIsVisible);
    ICuller::Objects inside, border;
    culler->getObjects(view.frustum, inside, border, &visible);
    EXPECT_EQ(visible.asked, 0);
    EXPECT_EQ(inside, ICuller::Objects{value(1)});
    // Reported although predicate would have refused it: a filter that wants visibility leaves the
    // frustum query to work without it.
    EXPECT_EQ(border, ICuller::Objects{value(2)});

    CountingFilter collides(OFHasCollision);
    inside.clear();
    border.clear();
    culler->getObjects(view.frustum, inside, border, &collides);
    // Asked once for each of the two entries in view; the one at 300 is dropped by the frustum
    // before the filter comes up.
    EXPECT_EQ(collides.asked, 2);
    EXPECT_EQ(inside, ICuller::Objects{value(1)});
    EXPECT_TRUE(border.empty());
}

}  // namespace
}  // namespace tarvos::test

// The ROAM terrain's building blocks: the node pool running out, crack-free splits of diamonds and of
// coarser neighbours, variance trees and the water classification of a patch.
#include "geom/api/IHeightMap.h"
#include "geom/terrain/roam/BinTriPatch.h"
#include "tests/geom/terrain/roam/RoamTerrainFixture.h"
#include "tests/support/GamePaths.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

// A pool of count nodes, reset, and the two roots of a patch taken from it, each the other's base.
struct Diamond {
    explicit Diamond(int count) {
        Base::initBinTriPool(count, this);
        Base::resetBinTriPool();
        left = Base::allocBinTri();
        right = Base::allocBinTri();
        left->reset(1, 1);
        right->reset(1, 1);
        left->mBaseNeighbor = right;
        right->mBaseNeighbor = left;
    }
    ~Diamond() { Base::releaseBinTriPool(this); }
    BinTree* left;
    BinTree* right;
};

TEST(BinTreeTest, APoolOfFourSplitsOnceThenStops) {
    Diamond roots(4);
    EXPECT_TRUE(roots.left->split2());
    EXPECT_EQ(Base::mFreeBinTriCnt, 0);
    EXPECT_EQ(Base::mError, 0);
    EXPECT_FALSE(roots.right->split2());
    EXPECT_EQ(Base::mError, 1);
    EXPECT_EQ(roots.right->mLeftChild, nullptr);
    EXPECT_EQ(roots.right->mBaseNeighbor, roots.left);  // no link changed
    // A diamond split needs four nodes: with two left, neither triangle is split.
    Diamond small(4);
    BinTree spare;
    spare.reset(1, 1);
    small.left->mLeftNeighbor = &spare;
    spare.mRightNeighbor = small.left;
    ASSERT_TRUE(Base::allocBinTri() && Base::allocBinTri());
    Base::mFreeBinTriCnt = 2;
    small.left->splitTriangle();
    EXPECT_EQ(small.left->mLeftChild, nullptr);
    EXPECT_EQ(small.right->mLeftChild, nullptr);
    EXPECT_EQ(spare.mRightNeighbor, small.left);
    EXPECT_EQ(Base::mError, 1);
}

TEST(BinTreeTest, SplittingARootSplitsTheDiamondAcrossTheDiagonal) {
    Diamond roots(16);
    roots.left->splitTriangle();
    BinTree* l0 = roots.left->mLeftChild;
    BinTree* r0 = roots.left->mRightChild;
    BinTree* l1 = roots.right->mLeftChild;
    BinTree* r1 = roots.right->mRightChild;
    ASSERT_TRUE(l0 && r0 && l1 && r1);
    EXPECT_EQ(l0->mRightNeighbor, r1);
    EXPECT_EQ(r1->mLeftNeighbor, l0);
    EXPECT_EQ(r0->mLeftNeighbor, l1);
    EXPECT_EQ(l1->mRightNeighbor, r0);
    EXPECT_EQ(l0->mLeftNeighbor, r0);
    EXPECT_EQ(r0->mRightNeighbor, l0);
    // The roots had no leg neighbours: the children's hypotenuses lie on the edge.
    EXPECT_EQ(l0->mBaseNeighbor, nullptr);
    EXPECT_EQ(r0->mBaseNeighbor, nullptr);
    EXPECT_EQ(Base::mFreeBinTriCnt, 16 - 6);
}

TEST(BinTreeTest, ACoarserBaseNeighbourIsSplitFirst) {
    // Inside the split diamond, the left child's left child lies with its hypotenuse on a leg of the
    // root's right child, one level coarser.
    Diamond roots(64);
    roots.left->splitTriangle();
    BinTree* l0 = roots.left->mLeftChild;
    BinTree* r0 = roots.left->mRightChild;
    l0->splitTriangle();
    BinTree* inner = l0->mLeftChild;
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->mBaseNeighbor, r0);
    ASSERT_EQ(r0->mLeftChild, nullptr);
    inner->splitTriangle();
    EXPECT_NE(r0->mLeftChild, nullptr);
    EXPECT_NE(inner->mLeftChild, nullptr);
    EXPECT_EQ(inner->mBaseNeighbor->mBaseNeighbor, inner);
    // The forced split of the neighbour cannot be had: the triangle stays whole, nothing dangles.
    Diamond tight(64);
    tight.left->splitTriangle();
    BinTree* tl0 = tight.left->mLeftChild;
    tl0->splitTriangle();
    BinTree* tinner = tl0->mLeftChild;
    Base::mFreeBinTriCnt = 1;
    tinner->splitTriangle();
    EXPECT_EQ(tinner->mLeftChild, nullptr);
    EXPECT_EQ(tight.left->mRightChild->mLeftChild, nullptr);
    EXPECT_EQ(tinner->mBaseNeighbor, tight.left->mRightChild);
}

class BinTriPatchTest : public ::testing::Test, public tarvos::test::RoamTerrainFixture {
protected:
    // One patch of a 64-sample map at origin (0, 0), world size = samples, one raw step one world unit.
    BinTriPatch& load(const std::vector<std::uint16_t>& heights) {
        engine.disk().add("maps/p.raw", quor::tal2::tool::heightFile16(heights));
        auto* map = static_cast<IHeightMapDeformable*>(heightMap->queryInterface(IID_IHeightMapDeformable));
        EXPECT_TRUE(map && map->load(tarvos::test::gamePath("maps/p")));
        Base::mPatchSize = 65;
        Base::mYScale = 1;
        Base::mWorldSize = 64;
        Base::mHeightmapSize = 64;
        Base::calcScales();
        left.assign(4096, 0xEE);
        right.assign(4096, 0xEE);
        patch.mVarianceLeft = left.data();
        patch.mVarianceRight = right.data();
        return patch;
    }
    BinTriPatch patch;
    std::vector<std::uint8_t> left, right;
};

TEST_F(BinTriPatchTest, VarianceIsTheHighByteOfTheLargestMidpointError) {
    load(samples(64, [](int, int) { return 777; })).calcVarianceTree(4096);
    for (int node = 1; node < 4096; ++node)
        ASSERT_EQ(left[node] | right[node], 0) << node;
    EXPECT_EQ(left[0], 0xEE);  // entry 0 is never written

    // (32, 32) is the midpoint of both roots' hypotenuse (node 1).
    load(samples(64, [](int x, int z) { return x == 32 && z == 32 ? 512 : 0; })).calcVarianceTree(4096);
    EXPECT_EQ(left[1], 2);
    EXPECT_EQ(right[1], 2);
    // Root 0's node 2 is (apex (32, 32), (0, 0), (0, 64)); its node 5 runs from (0, 64) to (32, 32), midpoint
    // (16, 48): 600 there gives 600 >> 8 = 2 at node 5 and its ancestors, nothing in node 3's half.
    load(samples(64, [](int x, int z) { return x == 16 && z == 48 ? 600 : 0; })).calcVarianceTree(4096);
    EXPECT_EQ(left[5], 2);
    EXPECT_EQ(left[2], 2);
    EXPECT_EQ(left[1], 2);
    EXPECT_EQ(left[3], 0);
}

TEST_F(BinTriPatchTest, WaterStateAgainstTheWaterAndTheSeaFloor) {
    struct Case {
        const char* what;
        std::function<int(int, int)> height;
        int state;
    };
    const Case cases[] = {
        {"dry", [](int x, int z) { return 71 + (x + z) % 30; }, PWSDry},
        {"one sample at the water level", [](int x, int z) { return x == 5 && z == 9 ? 70 : 80; }, PWSReachesWater},
        {"all under the sea floor", [](int x, int z) { return (x + z) % 5; }, PWSUnderSeaFloor},
        // The last row and column belong to the next patch.
        {"only the shared edge above", [](int x, int z) { return x == 64 || z == 64 ? 100 : 0; }, PWSUnderSeaFloor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(samples(128, c.height)).calcIsUnderWater(70, 5), c.state);
        EXPECT_EQ(patch.mWaterState, c.state);
    }
    load(samples(128, [](int x, int z) { return x == 3 && z == 4 ? 640 : 0; })).calcBoundingBox();
    EXPECT_EQ(patch.mBoundingBox.mMax, Vec3(64, 640, 64));
}

}  // namespace
}  // namespace quor::tal2::geom

// Skeletons: absolute matrices under a root, the depth limit, the disabled tree, post-absolute rotations,
// both file versions, IK handles and the two-bone solution, collision bones, copies and the pools.
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/SkeletonMemory.h"
#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "core/MemoryPool.h"
#include "tests/anim/AnimTest.h"
#include "tests/support/ExpectNear.h"

#include <limits>

namespace quor::anim::test {
namespace {

using quor::tal2::tool::SkeletonBone;

const Vec3 kY(0, 1, 0);
const Vec3 kZ(0, 0, 1);

// Skeletons are asked for bones by this shared name index, which is not the bone's position in a
// skeleton; getBoneIndex turns one into the other.
short nameIndex(const std::string& name) { return BoneManager::getInstance().getBoneNameIndex(name); }

// shoulder -> upper arm -> forearm -> hand, each turned a little.
std::vector<SkeletonBone> arm() {
    // Each parent index is lower than the bone's own, as the loader requires, and the matrices are
    // relative to the parent. As this is a single chain, a bone's depth equals its index.
    return {{"Shoulder", -1, transform(kY, 30, Vec3(0, 1, 0))}, {"UpperArm", 0, transform(kZ, 20, Vec3(1, 0, 0))},
        {"ForeArm", 1, transform(kY, -40, Vec3(2, 0, 0))}, {"Hand", 2, transform(kZ, 10, Vec3(1.5f, 0, 0))}};
}

// Vectors are rows here, so a applies first and b second: a bone's absolute matrix is
// product(local, parent's absolute), with the position in row 3.
Mat4 product(const Mat4& a, const Mat4& b) {
    Mat4 m;
    m.mult(a, b);
    return m;
}

TEST(SkeletonTest, BothFileVersionsGiveTheSameMatricesAndTransformChainsTheBones) {
    const std::vector<SkeletonBone> bones = arm();
    bool ok1 = false, ok2 = false;
    auto one = skeletonFrom(quor::tal2::tool::skeletonBytes(bones, 1), &ok1);
    auto two = skeletonFrom(quor::tal2::tool::skeletonBytes(bones, 2), &ok2);
    ASSERT_TRUE(ok1 && ok2);
    ASSERT_EQ(one->getBoneCount(), 4);
    Mat4 expected = bones[0].local;
    // The expected matrix is carried from bone to bone, which works because the previous bone is
    // the parent in this chain. Version 2 is then compared with version 1, so both must agree with
    // the same hand-made product.
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            expected = product(bones[static_cast<std::size_t>(i)].local, expected);
        expectMatrixNear(one->getBone(i).mAbsolute, expected, 1e-5f, "version 1, bone " + std::to_string(i));
        expectMatrixNear(two->getBone(i).mAbsolute, one->getBone(i).mAbsolute, 1e-5f,
            "version 2, bone " + std::to_string(i));
        EXPECT_EQ(one->getBone(i).mDepth, i);
        EXPECT_EQ(one->getParentIndex(i), i - 1);
    }
    // The bone was written as "ForeArm", so the name lookup ignores case. A name that no bone of
    // this skeleton has gives -1.
    EXPECT_EQ(one->getBoneIndex(nameIndex("forearm")), 2);
    EXPECT_EQ(one->getBoneIndex(nameIndex("trimme-not-here")), -1);
    EXPECT_EQ(one->getName(), "memory");

    // Under a root matrix every bone moves with it.
    const Mat4 root = transform(kY, 90, Vec3(10, 0, 0));
    // A depth limit of -1 means none. The second skeleton is not transformed again, so it still
    // holds the pose without a root to compare with.
    one->transform(&root, -1);
    expectMatrixNear(one->getBone(3).mAbsolute, product(two->getBone(3).mAbsolute, root), 1e-5f, "under a root");
}

TEST(SkeletonTest, BonesBelowTheDepthLimitKeepTheirRotationAndFollowTheirParentsPosition) {
    auto skeleton = skeletonOf(arm());
    // Copied by value, because the transform below rewrites the bone in place.
    const Mat4 before = skeleton->getBone(3).mAbsolute;
    skeleton->getBone(0).mLocal = transform(kZ, 45, Vec3(3, 3, 3));
    // The hand has depth 3, below the limit of 2, so this new local matrix must have no effect on
    // it.
    skeleton->getBone(3).mLocal = transform(kY, 80, Vec3(9, 9, 9));
    skeleton->transform(nullptr, 2);
    const Skeleton::Bone& hand = skeleton->getBone(3);
    // The tolerance is zero: the rotation rows must be left as they were, not recomputed to nearly
    // the same values.
    for (int r = 0; r < 3; ++r)
        tarvos::test::expectNear(hand.mAbsolute.at(r), before.at(r), 0.0f, "rotation row " + std::to_string(r));
    tarvos::test::expectNear(hand.mAbsolute.at(3), skeleton->getBone(2).mAbsolute.at(3), 0.0f, "position");
    // Shows that the shoulder's change did move the chain; without it the position check could
    // pass on an unmoved arm.
    EXPECT_FALSE(hand.mAbsolute.at(3) == before.at(3));
}

TEST(SkeletonTest, ADisabledTreeCollapsesOntoItsRootUntilItIsReset) {
    auto skeleton = skeletonOf(arm());
    const Mat4 hand = skeleton->getBone(3).mAbsolute;
    skeleton->disableBoneTree(nameIndex("upperarm"));
    skeleton->disableBoneTree(nameIndex("forearm"));  // one tree at a time: ignored
    EXPECT_EQ(skeleton->getDisabledTreeRoot(), 1);
    // Disabling shows in the pose at the next transform. Bones 2 and 3 must then equal bone 1's
    // matrix exactly, rotation included, so the lower arm shrinks to a point there.
    skeleton->transform(nullptr, -1);
    for (int i : {2, 3})
        expectMatrixNear(skeleton->getBone(i).mAbsolute, skeleton->getBone(1).mAbsolute, 0.0f,
            "bone " + std::to_string(i));
    skeleton->resetDisableBoneTree();
    skeleton->transform(nullptr, -1);
    expectMatrixNear(skeleton->getBone(3).mAbsolute, hand, 1e-6f, "after the reset");

    // A name the skeleton does not have disables nothing, and the root index stays at -1.
    skeleton->disableBoneTree(nameIndex("never registered either"));
    EXPECT_EQ(skeleton->getDisabledTreeRoot(), -1);
}

TEST(SkeletonTest, PostAbsoluteRotationsTurnAChildInPlaceAndARootWithTheirTranslation) {
    auto skeleton = skeletonOf(arm());
    const Mat4 plain1 = skeleton->getBone(1).mAbsolute;
    const Mat4 plain0 = skeleton->getBone(0).mAbsolute;
    // The translation tells the two cases apart. The root at 0/1/0 is turned about Y and then
    // moved to 5/6/5, while the child must ignore the 5/5/5.
    const Mat4 post = transform(kY, 90, Vec3(5, 5, 5));
    for (int i : {0, 1}) {
        skeleton->getBone(i).mPostAbsolute = post;
        skeleton->getBone(i).mHasPostAbsolute = true;
    }
    skeleton->transform(nullptr, -1);
    expectMatrixNear(skeleton->getBone(0).mAbsolute, product(plain0, post), 1e-5f, "root");
    // Starts from the root's absolute matrix after its own post rotation, since the child inherits
    // that first.
    Mat4 child = product(skeleton->getBone(1).mLocal, skeleton->getBone(0).mAbsolute);
    const Vec3 at = child.at(3);
    child.rotMult(child, post);
    // Puts the position back after the rotation, so the expected child turns about its own origin
    // whatever rotMult leaves in row 3.
    child[3] = tal2::Vec4(at.x, at.y, at.z, 1);
    expectMatrixNear(skeleton->getBone(1).mAbsolute, child, 1e-5f, "child: turned about its own position");

    // The local matrices were never changed, so dropping the post rotations must bring back the
    // first pose.
    skeleton->removeAllPostAbsoluteBoneTransforms();
    skeleton->transform(nullptr, -1);
    expectMatrixNear(skeleton->getBone(1).mAbsolute, plain1, 1e-5f, "without");
}

// base -> upper (at 0/2/0) -> middle (2 along upper's X) -> end (2 along middle's X).
std::unique_ptr<Skeleton> ikChain() {
    // Both segments are 2 long, so the end can get at most 4 away from the upper bone at 0/2/0.
    return skeletonOf({{"IkBase", -1, translation(0, 0, 0)}, {"IkUpper", 0, transform(kZ, 60, Vec3(0, 2, 0))},
        {"IkMiddle", 1, transform(kZ, -30, Vec3(2, 0, 0))}, {"IkEnd", 2, translation(2, 0, 0)}});
}

TEST(SkeletonTest, TwoBoneIkPutsTheEndOnAReachableGoalAndStretchesTowardsAFarOne) {
    const Vec3 start(0, 2, 0);
    struct Case {
        Vec3 goal;
        Vec3 reached;
    };
    // Distances are measured from 0/2/0. The goal 0/2/3.9 is 3.9 away and just in reach; 0.5/2.5/0
    // is about 0.71 away and needs a sharp bend. The goal 10/2/0 is 10 away, so the end stops
    // after 4 along X, at 4/2/0.
    const Case cases[] = {
        {Vec3(1, 4, 1), Vec3(1, 4, 1)}, {Vec3(-2, 1, 0.5f), Vec3(-2, 1, 0.5f)},
        {Vec3(0, 2, 3.9f), Vec3(0, 2, 3.9f)},        // nearly straight
        {Vec3(0.5f, 2.5f, 0), Vec3(0.5f, 2.5f, 0)},  // folded close to the start
        {Vec3(10, 2, 0), Vec3(4, 2, 0)},             // beyond reach: stretched towards it
    };
    Mat4 orientation;
    orientation.setIdentity();
    for (const Case& c : cases) {
        // A new chain for each goal, so no handle or bent pose carries over from the case before.
        auto skeleton = ikChain();
        skeleton->applyIk(3, c.goal, orientation);
        skeleton->transform(nullptr, -1);
        const std::string what =
            "goal " + std::to_string(c.goal.x) + "/" + std::to_string(c.goal.y) + "/" + std::to_string(c.goal.z);
        tarvos::test::expectNear(skeleton->getBone(3).mAbsolute.at(3), c.reached, 1e-4f, what);
        tarvos::test::expectNear(skeleton->getBone(1).mAbsolute.at(3), start, 1e-6f, what + ": the start stays");
        // The upper segment keeps its length of 2 for every goal; reaching the far one by
        // stretching a bone would fail here.
        EXPECT_NEAR((skeleton->getBone(2).mAbsolute.at(3) - start).getMagnitude(), 2.0f, 1e-4f) << what;
        // The end takes the goal's orientation exactly instead of inheriting one from the bent
        // chain.
        for (int r = 0; r < 3; ++r)
            tarvos::test::expectNear(skeleton->getBone(3).mAbsolute.at(r), orientation.at(r), 0.0f, what);
    }
}

TEST(SkeletonTest, IkHandlesAreOnePerBoneAndTheFirstTwoBonesAreNotSolved) {
    auto skeleton = ikChain();
    const Mat4 before = skeleton->getBone(1).mAbsolute;
    Mat4 orientation = transform(kY, 30);
    skeleton->applyIk(3, Vec3(1, 1, 1), orientation);
    // A second goal for the same bone replaces the first one's target. The bone's mIkHandle is an
    // index into the handle list, so it stays 0, and it is -1 again once the handles are cleared.
    skeleton->applyIk(3, Vec3(2, 2, 2), orientation);
    ASSERT_EQ(skeleton->getIkHandles().size(), 1u);
    tarvos::test::expectNear(skeleton->getIkHandles()[0].mTarget, Vec3(2, 2, 2), 0.0f, "the second target");
    EXPECT_EQ(skeleton->getBone(3).mIkHandle, 0);

    skeleton->clearAllIk();
    EXPECT_TRUE(skeleton->getIkHandles().empty());
    EXPECT_EQ(skeleton->getBone(3).mIkHandle, -1);

    // Bone 1 has a single bone above it, too few for a two-bone solution. The handle is still
    // recorded, and the transform uses its orientation but not its target.
    skeleton->applyIk(1, Vec3(5, 5, 5), orientation);
    skeleton->applyIk(99, Vec3(5, 5, 5), orientation);  // no such bone: nothing
    ASSERT_EQ(skeleton->getIkHandles().size(), 1u);
    skeleton->transform(nullptr, -1);
    tarvos::test::expectNear(skeleton->getBone(1).mAbsolute.at(3), before.at(3), 1e-6f, "bone 1 is not moved");
    tarvos::test::expectNear(skeleton->getBone(1).mAbsolute.at(0), orientation.at(0), 0.0f,
        "but takes the orientation");
}

// A bone without a parent and an unknown name are both ignored, without an entry in the list.
TEST(SkeletonTest, CollisionBonesNeedABoneWithAParent) {
    auto skeleton = skeletonOf(arm());
    skeleton->setSkeletonCollisionBone(nameIndex("shoulder"), 0.25f, 0.5f, 7);  // a root: ignored
    skeleton->setSkeletonCollisionBone(nameIndex("never registered either"), 0.25f, 0.5f, 7);
    skeleton->setSkeletonCollisionBone(nameIndex("hand"), 0.25f, 0.5f, 7);
    skeleton->setSkeletonCollisionBone(nameIndex("upperarm"), 1.0f, 0.0f, 3);
    // The list holds bone indices in the order they were set, not sorted: hand (3) before upper
    // arm (1).
    EXPECT_EQ(skeleton->getCollisionBones(), (std::vector<unsigned long>{3, 1}));
    const Skeleton::Bone& hand = skeleton->getBone(3);
    EXPECT_EQ(hand.mCollisionRadius, 0.25f);
    EXPECT_EQ(hand.mCollisionExtension, 0.5f);
    EXPECT_EQ(hand.mCollisionId, 7);
    // A radius of -1 marks a bone that is not a collision bone, so the refused call must leave it
    // there.
    EXPECT_EQ(skeleton->getBone(0).mCollisionRadius, -1.0f);
}

TEST(SkeletonTest, DamagedFilesAreRefused) {
    // One bone over the limit of 80; the long name below is likewise one character over its 256.
    std::vector<SkeletonBone> many(81, SkeletonBone{"b", -1, translation(0, 0, 0)});
    std::vector<SkeletonBone> forward = arm();
    // Bone 1 names itself as its parent. A parent must come earlier in the list, so an equal index
    // is refused as well.
    forward[1].parent = 1;
    std::vector<SkeletonBone> longName = arm();
    longName[2].name = std::string(257, 'x');
    Mat4 infinite = translation(0, 0, 0);
    infinite(1, 1) = std::numeric_limits<float>::infinity();
    std::string zeroQuaternion = quor::tal2::tool::skeletonBytes({{"z", -1, translation(0, 0, 0)}}, 2);
    // In an identity quaternion w is the one part that is not zero, so clearing these four bytes
    // makes the whole quaternion zero. The offset is counted for this one-bone file and its short
    // name.
    zeroQuaternion.replace(4 + 4 + 2 + 2 + 2 + 12, 4, std::string(4, '\0'));  // w of the identity
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"version 3", quor::tal2::tool::skeletonBytes(arm(), 3), "Skeleton file memory wrong file version 3\n"},
        {"81 bones", quor::tal2::tool::skeletonBytes(many), "81 bones, more than 80"},
        {"a parent after its child", quor::tal2::tool::skeletonBytes(forward), "bone 1 has parent 1"},
        {"a long name", quor::tal2::tool::skeletonBytes(longName), "a bone name over 256 bytes"},
        {"not finite", quor::tal2::tool::skeletonBytes({{"i", -1, infinite}}), "not finite at bone 0"},
        {"zero quaternion", zeroQuaternion, "a zero quaternion at bone 0"},
        {"cut", quor::tal2::tool::skeletonBytes(arm()).substr(0, 60), "too short"},
    };
    for (const Case& c : cases) {
        // A capture for each case, so that expectOneError sees the errors of this load alone.
        tarvos::test::DebugCapture capture;
        // Starts as true, so the false expected below has to come from the loader.
        bool ok = true;
        auto skeleton = skeletonFrom(c.bytes, &ok);
        EXPECT_FALSE(ok) << c.what;
        // A refused file must leave no bones behind, even when the fault comes after some good
        // ones, as with the bad parent at bone 1.
        EXPECT_EQ(skeleton->getBoneCount(), 0) << c.what;
        expectOneError(capture.errors(), c.message, c.what);
    }
}

TEST(SkeletonTest, CopiesPointAtTheirOwnBonesAndComeFromThePoolsWhileTheyExist) {
    SmartPtr<tal2::IClassManager> registry(new tal2::ClassManager());
    // The registry is put in the global slot and given a default pool class before initMemory,
    // which needs both to create its pools.
    tarvos::test::ScopedSlot<tal2::IClassManager*> slot(tal2::classManager, registry);
    SmartPtr<tal2::IModule> core(tal2::newCoreModule());
    registry->registerServer(core);
    registry->setDefaultClass(tal2::IID_IMemoryPool, tal2::CID_MemoryPool);
    Skeleton::initMemory();
    ASSERT_TRUE(skeletonMemory::isInitialised());

    std::unique_ptr<Skeleton> original = skeletonOf(arm());
    std::unique_ptr<Skeleton> copy = std::make_unique<Skeleton>(*original);
    Skeleton large;
    // The source is a temporary that is gone after this statement, so the assignment must give the
    // large skeleton bones of its own.
    large = *skeletonOf(std::vector<SkeletonBone>(40, SkeletonBone{"many", -1, translation(1, 2, 3)}));
    Skeleton::closeMemory();  // the skeletons made meanwhile still go back to their pools
    EXPECT_FALSE(skeletonMemory::isInitialised());
    // Just the original is changed. Had the copy kept pointers to the original's bones as parents,
    // its hand would move along when it is transformed.
    original->getBone(0).mLocal = translation(7, 7, 7);
    original->transform(nullptr, -1);
    copy->transform(nullptr, -1);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(copy->getBone(i).mParent, &copy->getBone(i - 1));
    EXPECT_FALSE(copy->getBone(3).mAbsolute.at(3) == original->getBone(3).mAbsolute.at(3));
    EXPECT_EQ(large.getBoneCount(), 40);
    // All 40 bones are roots, so the last one's absolute position is its local 1/2/3.
    tarvos::test::expectNear(large.getBone(39).mAbsolute.at(3), Vec3(1, 2, 3), 0.0f, "a large copy");
    // Released after closeMemory, so this covers giving bones back once no new skeleton can draw
    // on the pools.
    original.reset();
    copy.reset();
    registry->unregisterServer(core);
}

}  // namespace
}  // namespace quor::anim::test

// Segment queries against the capsules of a skeleton's collision bones, the segment distance, and the cloud.
#include "anim/clip/BoneManager.h"
#include "anim/skeleton/Skeleton.h"
#include "geom/collision/SkeletonCollisionMesh.h"
#include "tests/support/PosedSkeleton.h"
#include "tests/support/RunningEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using quor::anim::Skeleton;

// Builds a posed three-bone skeleton, gives some of its bones collision capsules, and checks what
// the mesh reports for segments sent at them. The fixture keeps one mesh for a whole test, while
// the skeletons are made per case and lent to it through setSkeleton. A query answers true or
// false, fills its output arguments on a hit, and leaves a record that getLatestCollision reads
// afterwards, so that call must follow the query it belongs to. The free function
// checkCapsuleCollision and the mesh's vertices are tested without a skeleton.
class SkeletonCollisionTest : public ::testing::Test {
protected:
    // root at the origin, "hip" above it at (0, 1, 0), "arm" out to (1, 1, 0).
    std::unique_ptr<Skeleton> skeleton() {
        // The number is the parent's index and the translation is relative to that parent, so
        // arm's (1, 0, 0) on top of hip's (0, 1, 0) ends at (1, 1, 0).
        return posedSkeleton(
            {{"root", -1, translation(0, 0, 0)}, {"hip", 0, translation(0, 1, 0)}, {"arm", 1, translation(1, 0, 0)}});
    }
    // Gives the index of the name in the shared BoneManager, which is not the bone's place in a
    // skeleton; getBoneIndex turns the one into the other.
    static short bone(const char* name) { return quor::anim::BoneManager::getInstance().getBoneNameIndex(name); }

    // Members are built in the order they are declared and destroyed in reverse: the engine must
    // exist before the template and outlive the mesh, and the mesh's initializer already uses
    // meshTemplate.
    RunningEngine engine;
    SmartPtr<geom::SkeletonCollisionMeshTemplate> meshTemplate{new geom::SkeletonCollisionMeshTemplate()};
    SmartPtr<geom::SkeletonCollisionMesh> mesh{
        static_cast<geom::SkeletonCollisionMesh*>(static_cast<geom::ISkeletonCollisionMesh*>(meshTemplate->createGeometry()))};
};

// The hip's capsule has the line from root to hip as its axis, x = 0 with y from 0 to 1. Passing
// at z = 0.3 gives a squared distance of 0.09, inside 0.1 but outside 0.08. At y = 1.5 the end is
// 0.5 away, 0.25 squared, a miss; a shift of 0.6 moves the axis to 0.6..1.6 and the same segment
// hits.
TEST_F(SkeletonCollisionTest, SegmentsHitTheCapsuleWithinItsSquaredRadius) {
    struct Case {
        const char* name;
        float squaredRadius, shift;
        Vec3 start, vector;
        bool hit;
    } cases[] = {
        {"passes at 0.3 inside 0.1", 0.1f, 0.0f, Vec3(-1, 0.5f, 0.3f), Vec3(2, 0, 0), true},
        {"passes at 0.3 outside 0.08", 0.08f, 0.0f, Vec3(-1, 0.5f, 0.3f), Vec3(2, 0, 0), false},
        {"stops short of the axis", 0.1f, 0.0f, Vec3(-2, 0.5f, 0), Vec3(1, 0, 0), false},
        {"beyond the bone's end", 0.1f, 0.0f, Vec3(-1, 1.5f, 0), Vec3(2, 0, 0), false},
        {"beyond the end but the capsule shifted up", 0.1f, 0.6f, Vec3(-1, 1.5f, 0), Vec3(2, 0, 0), true},
    };
    for (const Case& c : cases) {
        auto posed = skeleton();
        // The radius goes in already squared, and the 9 is the material that a hit must hand back.
        posed->setSkeletonCollisionBone(bone("hip"), c.squaredRadius, c.shift, 9);
        mesh->setSkeleton(posed.get());
        Vec3 normal, point;
        float facing = 0, depth = 0, distance = 0;
        int material = 0;
        // The mesh stands at x = 10: the query is made in the world.
        const Mat4 placed = translation(10, 0, 0);
        // Mesh and start are both moved by 10 along x, so the cases keep their local numbers. The
        // vector is a direction with length and is not moved.
        const bool hit = mesh->getDistanceToGeometry(false, placed, c.start + Vec3(10, 0, 0), c.vector, normal, point,
            facing, depth, distance, &material);
        EXPECT_EQ(hit, c.hit) << c.name;
        if (hit) {
            // The bone's own (unshifted) position, not the closest approach; its first axis as the normal.
            EXPECT_EQ(point, Vec3(10, 1, 0)) << c.name;
            EXPECT_EQ(normal, Vec3(1, 0, 0)) << c.name;
            EXPECT_EQ(material, 9);
            EXPECT_EQ(depth, -0.1f);
            EXPECT_EQ(distance, -0.1f);
            int latest = -1;
            // The record keeps the query's own vector as it was passed, and the bone as an index
            // in the skeleton, not as a name index.
            EXPECT_EQ(mesh->getLatestCollision(latest), c.vector);
            EXPECT_EQ(latest, posed->getBoneIndex(bone("hip")));
        }
        // The skeleton dies with this turn of the loop while the mesh lives on, so it is detached
        // first.
        mesh->setSkeleton(nullptr);
    }
}

// Both capsules are within reach of the segment: it runs 0.1 beside the hip's axis, 0.01 squared
// against 0.05, and cuts the arm's axis at (0.1, 1, 0). Nearness therefore cannot decide between
// them; swapping the order of declaration must swap the answer.
TEST_F(SkeletonCollisionTest, TheBoneDeclaredFirstWinsAndNoSkeletonMisses) {
    Vec3 normal, point;
    float facing = 0, depth = 0, distance = 0;
    // Up through x = 0.1: crosses the hip's axis at the start and the arm near the end.
    const Vec3 start(0.1f, 0.2f, 0), up(0, 2, 0);
    // Nothing has been attached yet, so the query must miss. The material pointer may be null.
    EXPECT_FALSE(mesh->getDistanceToGeometry(false, Mat4::getIdentity(), start, up, normal, point, facing, depth,
        distance, nullptr));
    for (const char* first : {"arm", "hip"}) {
        auto posed = skeleton();
        const char* second = first[0] == 'a' ? "hip" : "arm";
        posed->setSkeletonCollisionBone(bone(first), 0.05f, 0.0f, 1);
        posed->setSkeletonCollisionBone(bone(second), 0.05f, 0.0f, 2);
        mesh->setSkeleton(posed.get());
        int material = 0, latest = -1;
        ASSERT_TRUE(mesh->getDistanceToGeometry(false, Mat4::getIdentity(), start, up, normal, point, facing, depth,
            distance, &material));
        EXPECT_EQ(material, 1) << first;
        mesh->getLatestCollision(latest);
        EXPECT_EQ(latest, posed->getBoneIndex(bone(first)));
        mesh->setSkeleton(nullptr);
    }
}

// The results are squared distances: the crossing pair is 0.5 apart and gives 0.25. Where the
// closest points of the endless lines lie outside the segments, the ends count: from (1, 0, 0) to
// (2, 1, 0) is 1 + 1 = 2.
TEST_F(SkeletonCollisionTest, SegmentDistanceIsSquaredClampedAndHandlesParallels) {
    struct Case {
        const char* name;
        Vec3 p0, p1, q0, q1;
        float expected;
    } cases[] = {
        {"crossing", Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, -1, 0.5f), Vec3(0, 1, 0.5f), 0.25f},
        {"parallel, overlapping", Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(1, 0, 3), Vec3(3, 0, 3), 9.0f},
        {"parallel, apart", Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0), 4.0f},
        {"end to end", Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 1, 0), Vec3(2, 3, 0), 2.0f},
        {"a point", Vec3(0, 0, 0), Vec3(0, 0, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(geom::checkCapsuleCollision(c.p0, c.p1, c.q0, c.q1), c.expected, 1e-5f) << c.name;
        // The order of the two segments must not matter, also when one of them is only a point.
        EXPECT_NEAR(geom::checkCapsuleCollision(c.q0, c.q1, c.p0, c.p1), c.expected, 1e-5f) << c.name << " swapped";
    }
}

TEST_F(SkeletonCollisionTest, CloudMovesOnlyForOffsetsOfAtLeastTheRootOfATenth) {
    EXPECT_EQ(mesh->getVertexCount(), 17u);
    EXPECT_EQ(meshTemplate->getBox().mMin, Vec3(-0.4f, -1.0f, -0.4f));
    EXPECT_EQ(meshTemplate->getBox().mMax, Vec3(0.4f, 0.8f, 0.4f));
    EXPECT_FLOAT_EQ(mesh->getRadius(), 1.0f);
    mesh->setCollisionOffset(Vec3(0.2f, 0.2f, 0));  // 0.08 squared: stays
    EXPECT_EQ(mesh->getVertices()[0].mPosition, Vec3(0, -1.0f, 0));
    mesh->setCollisionOffset(Vec3(0.3f, 0.2f, 0));  // 0.13: the whole cloud moves by the full offset
    for (unsigned int i = 0; i < 17; ++i) {
        // Measured from the template's vertices, which also shows that the mesh moves a copy of
        // its own: with shared vertices the two sides could not differ by the offset.
        EXPECT_EQ(mesh->getVertices()[i].mPosition, meshTemplate->getVertices()[i].mPosition + Vec3(0.3f, 0.2f, 0));
        EXPECT_EQ(mesh->getVertices()[i].mTag, 41);
    }
}

}  // namespace
}  // namespace tarvos::test

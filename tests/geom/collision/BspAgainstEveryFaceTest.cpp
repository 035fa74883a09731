// A simple collision mesh whose tree has several levels answers each segment as a test of every one of its
// faces in order does: the nearest hit, and of hits at the same distance the earlier face. The faces are a
// floor of unit quads, whose edges lie on the tree's split planes, and triangles strewn through the box.
#include "core/Random.h"
#include "geom/collision/SegmentTriangle.h"
#include "geom/collision/SimpleCollisionMesh.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;

// Spelled out: another test of the program names its own generator Random.
using Generator = ::quor::tal2::Random;

constexpr float kSize = 8.0f;

struct Hit {
    bool hit = false;
    unsigned int face = 0;
    float distance = 0;
    Vec3 point;
};

class BspAgainstEveryFaceTest : public ::testing::Test {
protected:
    BspAgainstEveryFaceTest() {
        // The floor at y 1: two triangles per unit square.
        for (int x = 0; x < kSize; ++x)
            for (int z = 0; z < kSize; ++z) {
                const float fx = static_cast<float>(x), fz = static_cast<float>(z);
                triangle(Vec3(fx, 1, fz), Vec3(fx + 1, 1, fz), Vec3(fx, 1, fz + 1));
                triangle(Vec3(fx + 1, 1, fz), Vec3(fx + 1, 1, fz + 1), Vec3(fx, 1, fz + 1));
            }
        Generator random;
        random.setSeed(20240611);
        for (int i = 0; i < 150; ++i) {
            const Vec3 a = point(random);
            triangle(a, a + offset(random), a + offset(random));
        }
        // A copy of a floor triangle, last: it ties with the first wherever that one is hit.
        triangle(Vec3(2, 1, 3), Vec3(3, 1, 3), Vec3(2, 1, 4));

        std::vector<CollisionVertex> corners;
        for (const TestVertex& v : mVertices)
            corners.push_back({v.position, v.tag});
        std::vector<BspFace> faces;
        for (std::size_t i = 0; i < mFaces.size(); ++i) {
            BspFace face;
            for (int k = 0; k < 3; ++k)
                face.mVertex[k] = mFaces[i].v[k];
            face.mTag = static_cast<std::uint32_t>(i);
            faces.push_back(face);
        }
        Bsp tree;
        EXPECT_TRUE(tree.addFaces(corners.data(), corners.size(), faces));
        for (int level = 0; level < 3; ++level)
            for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)})
                tree.autoAddSplitPlane(corners.data(), Vec3(0, 0, 0), Vec3(kSize, kSize, kSize), axis);
        tarvos::test::ByteStream treeBytes;
        EXPECT_TRUE(tree.save(treeBytes));
        EXPECT_TRUE(
            mMesh->load(tarvos::test::streamOf(quor::tal2::tool::simpleMeshBytes(mVertices, mFaces, treeBytes.bytes()))));
    }

    static Vec3 point(Generator& random) {
        return Vec3(random.getUniform(0, kSize), random.getUniform(0, kSize), random.getUniform(0, kSize));
    }
    static Vec3 offset(Generator& random) {
        return Vec3(random.getUniform(-2, 2), random.getUniform(-2, 2), random.getUniform(-2, 2));
    }
    void triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
        const auto first = static_cast<std::uint16_t>(mVertices.size());
        for (const Vec3& p : {a, b, c})
            mVertices.push_back({p});
        mFaces.push_back({{first, std::uint16_t(first + 1), std::uint16_t(first + 2)}, 0});
    }

    // The mesh's answer; a face's material is its index.
    Hit query(const Vec3& start, const Vec3& end) {
        Hit h;
        Vec3 normal;
        float facing = 0, depth = 0;
        int material = -1;
        h.hit = mMesh->getDistanceToGeometry(false, Mat4::getIdentity(), start, end - start, normal, h.point, facing,
            depth, h.distance, &material);
        h.face = static_cast<unsigned int>(material);
        return h;
    }
    // Every face in order, with the tree's face normals; an equal distance keeps the earlier face.
    Hit everyFace(const Vec3& start, const Vec3& end) {
        Hit best;
        const std::vector<BspFace>& faces = mMesh->getBsp().getFaces();
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const TestFace& f = mFaces[faces[i].mTag];
            Vec3 point;
            float depth, distance;
            if (!checkFaceAndEdgeCollision(mVertices[f.v[0]].position, mVertices[f.v[1]].position,
                    mVertices[f.v[2]].position, faces[i].mNormal, start, end, point, depth, distance, false))
                continue;
            if (!best.hit || distance < best.distance)
                best = {true, faces[i].mTag, distance, point};
        }
        return best;
    }
    void expectSame(const Vec3& start, const Vec3& end) {
        const Hit expected = everyFace(start, end);
        const Hit found = query(start, end);
        ++mHits[expected.hit];
        EXPECT_EQ(found.hit, expected.hit) << start << " to " << end;
        if (!found.hit || !expected.hit)
            return;
        EXPECT_EQ(found.face, expected.face) << start << " to " << end;
        EXPECT_EQ(found.distance, expected.distance) << start << " to " << end;
        EXPECT_EQ(found.point, expected.point) << start << " to " << end;
    }

    std::vector<TestVertex> mVertices;
    std::vector<TestFace> mFaces;
    SmartPtr<SimpleCollisionMesh> mMesh{new SimpleCollisionMesh()};
    int mHits[2] = {0, 0};
};

TEST_F(BspAgainstEveryFaceTest, SegmentsDownOntoTheFloorsEdgesAndCorners) {
    ASSERT_GE(mMesh->getBsp().getNodeCount(), 14u) << "several levels";
    // Every half unit: inside squares, on their edges (the split planes) and corners, and along the seam of
    // each square's two triangles.
    for (int x = 0; x <= 2 * kSize; ++x)
        for (int z = 0; z <= 2 * kSize; ++z) {
            const Vec3 at(0.5f * x, 0, 0.5f * z);
            expectSame(at + Vec3(0, 9, 0), at + Vec3(0, -1, 0));
        }
    EXPECT_GT(mHits[1], 250);
}

TEST_F(BspAgainstEveryFaceTest, SegmentsThroughTheBox) {
    Generator random;
    random.setSeed(77);
    for (int i = 0; i < 3000; ++i) {
        const Vec3 start = point(random);
        expectSame(start, start + offset(random) * 2.0f);
    }
    EXPECT_GT(mHits[1], 300);
    EXPECT_GT(mHits[0], 300);
}

}  // namespace
}  // namespace quor::tal2::geom

// The segment answers of a split collision mesh, pinned: every answer of a fixed set of queries (the short
// fans of a body's vertex sweeps, shots along the ground, long rays, drops onto the seams and corners, on a
// mesh placed by a turned and moved transformation) hashed with the faces the walks tested. A change to the
// walk that moves any hit, picks another face of a tie or tests other faces changes the hash.
#include "core/Random.h"
#include "geom/collision/SimpleCollisionMesh.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace quor::tal2::geom {
namespace {

using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;
using Generator = ::quor::tal2::Random;

constexpr int kSide = 24;  // quads per side, one unit apart

float groundHeight(float x, float z) { return 2 * std::sin(x * 0.3f) + 2 * std::cos(z * 0.2f); }

// One body's sweep from its start to its corners, or a single segment (one end).
struct Fan {
    Vec3 start;
    std::vector<Vec3> ends;
};

struct AnswerHash {
    void add(const void* bytes, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < size; ++i)
            value = (value ^ p[i]) * 1099511628211ull;
    }
    void add(float f) { add(&f, sizeof f); }
    void add(const Vec3& v) {
        for (int i = 0; i < 3; ++i)
            add(v[i]);
    }
    std::uint64_t value = 14695981039346656037ull;
};

class SegmentAnswersTest : public ::testing::Test {
protected:
    SegmentAnswersTest() {
        for (int z = 0; z <= kSide; ++z)
            for (int x = 0; x <= kSide; ++x)
                mVertices.push_back({Vec3(float(x), groundHeight(float(x), float(z)), float(z))});
        const auto at = [](int x, int z) { return static_cast<std::uint16_t>(z * (kSide + 1) + x); };
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) {
                mFaces.push_back({{at(x, z), at(x + 1, z), at(x, z + 1)}, 0});
                mFaces.push_back({{at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)}, 0});
            }
        // A wall across the field, so that shots along the ground meet faces of other slopes too.
        for (int x = 0; x < kSide; x += 2) {
            const auto first = static_cast<std::uint16_t>(mVertices.size());
            for (const Vec3& p : {Vec3(float(x), -4, 12.5f), Vec3(float(x + 2), -4, 12.5f), Vec3(float(x), 6, 12.5f),
                     Vec3(float(x + 2), 6, 12.5f)})
                mVertices.push_back({p});
            mFaces.push_back({{first, std::uint16_t(first + 1), std::uint16_t(first + 2)}, 0});
            mFaces.push_back({{std::uint16_t(first + 1), std::uint16_t(first + 3), std::uint16_t(first + 2)}, 0});
        }
        std::vector<CollisionVertex> corners;
        for (const TestVertex& v : mVertices)
            corners.push_back({v.position, v.tag});
        // A face's material is its index, so that an answer names its face.
        std::vector<BspFace> faces;
        for (std::size_t i = 0; i < mFaces.size(); ++i) {
            mFaces[i].material = static_cast<std::uint16_t>(i);
            faces.push_back({Vec3(), 0, {mFaces[i].v[0], mFaces[i].v[1], mFaces[i].v[2]}, std::uint32_t(i)});
        }
        Bsp tree;
        EXPECT_TRUE(tree.addFaces(corners.data(), corners.size(), faces));
        for (int round = 0; round < 14; ++round)
            tree.autoAddSplitPlane(corners.data(), Vec3(0, -5, 0), Vec3(kSide, 7, kSide),
                round % 2 ? Vec3(0, 0, 1) : Vec3(1, 0, 0));
        tarvos::test::ByteStream treeBytes;
        EXPECT_TRUE(tree.save(treeBytes));
        EXPECT_TRUE(mMesh->load(
            tarvos::test::streamOf(quor::tal2::tool::simpleMeshBytes(mVertices, mFaces, treeBytes.bytes()))));

        // The mesh stands turned about y and moved; the queries are made in its own frame and carried out.
        mPlace = Mat4::getIdentity();
        const float c = std::cos(0.7f), s = std::sin(0.7f);
        mPlace.at(0) = Vec3(c, 0, -s);
        mPlace.at(2) = Vec3(s, 0, c);
        mPlace.at(3) = Vec3(500, 10, -300);
        makeQueries();
    }

    Vec3 placed(const Vec3& local) const {
        Vec3 world;
        mPlace.transformVec(local, world);
        return world;
    }
    Vec3 onGround(float x, float z, float lift) const { return Vec3(x, groundHeight(x, z) + lift, z); }

    void makeQueries() {
        Generator random;
        random.setSeed(6205);
        // Bodies standing or moving on the ground: from near their centre to the eight corners of a box.
        for (int i = 0; i < 400; ++i) {
            const float x = random.getUniform(1, kSide - 1), z = random.getUniform(1, kSide - 1);
            const Vec3 body = onGround(x, z, random.getUniform(-0.3f, 1.2f));
            const Vec3 motion(random.getUniform(-0.4f, 0.4f), random.getUniform(-0.4f, 0.2f),
                random.getUniform(-0.4f, 0.4f));
            const Vec3 half(random.getUniform(0.2f, 1.5f), random.getUniform(0.3f, 1.0f), random.getUniform(0.2f, 2));
            Fan fan{placed(body - motion), {}};
            for (int k = 0; k < 8; ++k)
                fan.ends.push_back(
                    placed(body + Vec3(k & 1 ? half.x : -half.x, k & 2 ? half.y : -half.y, k & 4 ? half.z : -half.z)));
            mFans.push_back(fan);
        }
        // Shots of 2 to 40 units from 1.5 above the ground to 1 below it, any heading.
        for (int i = 0; i < 600; ++i) {
            const float length = random.getUniform(2, 40), heading = random.getUniform(0, 6.2831853f);
            const float x = random.getUniform(0, kSide), z = random.getUniform(0, kSide);
            const float ex = x + std::cos(heading) * length, ez = z + std::sin(heading) * length;
            mFans.push_back({placed(onGround(x, z, 1.5f)), {placed(onGround(ex, ez, -1))}});
        }
        // Rays from edge to edge, above and through the hills.
        for (int i = 0; i < 100; ++i)
            mFans.push_back({placed(Vec3(-1, random.getUniform(0, 6), random.getUniform(0, kSide))),
                {placed(Vec3(kSide + 1, random.getUniform(-4, 4), random.getUniform(0, kSide)))}});
        // Straight down on every half unit: inside the squares, on their seams, their edges and corners.
        for (int x = 0; x <= 2 * kSide; ++x)
            for (int z = 0; z <= 2 * kSide; ++z) {
                const float px = 0.5f * float(x), pz = 0.5f * float(z);
                mFans.push_back({placed(Vec3(px, 8, pz)), {placed(Vec3(px, -6, pz))}});
            }
    }

    static void fold(const VectorHit& h, AnswerHash& hash, int& hits) {
        hash.add(&h.hit, sizeof h.hit);
        if (!h.hit)
            return;
        ++hits;
        hash.add(&h.material, sizeof h.material);
        hash.add(h.normal);
        hash.add(h.point);
        hash.add(h.depth);
        hash.add(h.distance);
    }
    // Every answer, one query at a time or a fan at a time, folded into the hash.
    void answerAll(bool asFans, AnswerHash& hash, int& hits) {
        for (const Fan& fan : mFans) {
            std::vector<VectorHit> answers(fan.ends.size());
            if (asFans) {
                mMesh->getFanDistancesToGeometry(false, mPlace, fan.start, fan.ends.data(),
                    static_cast<unsigned int>(fan.ends.size()), answers.data());
            } else {
                for (std::size_t i = 0; i < fan.ends.size(); ++i) {
                    VectorHit& h = answers[i];
                    h.hit = mMesh->getDistanceToGeometry(false, mPlace, fan.start, fan.ends[i] - fan.start, h.normal,
                        h.point, h.facing, h.depth, h.distance, &h.material);
                }
            }
            for (const VectorHit& h : answers)
                fold(h, hash, hits);
        }
    }

    std::vector<TestVertex> mVertices;
    std::vector<TestFace> mFaces;
    SmartPtr<SimpleCollisionMesh> mMesh{new SimpleCollisionMesh()};
    Mat4 mPlace;
    std::vector<Fan> mFans;
};

TEST_F(SegmentAnswersTest, EveryAnswerAndTheFacesTestedStayTheSameOneByOneAndAsFans) {
    ASSERT_GT(mMesh->getBsp().getNodeCount(), 100u) << "a tree of many levels";
    for (bool asFans : {false, true}) {
        SCOPED_TRACE(asFans ? "as fans" : "one by one");
        AnswerHash hash;
        int hits = 0;
        const std::uint64_t checkedBefore = Bsp::getTotalCheckedFaces();
        answerAll(asFans, hash, hits);
        // Most queries hit, and many miss: both kinds are pinned.
        EXPECT_GT(hits, 3000);
        EXPECT_LT(hits, 5700);
        EXPECT_EQ(Bsp::getTotalCheckedFaces() - checkedBefore, 102754u);
        EXPECT_EQ(hash.value, 5825318789563123483ull);
    }
}

}  // namespace
}  // namespace quor::tal2::geom

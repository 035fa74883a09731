// The simple collision mesh: loading and saving its stream form, refusing damaged ones, and its segment
// queries.
#include "geom/collision/CollisionScale.h"
#include "geom/collision/SegmentTriangle.h"
#include "geom/collision/SimpleCollisionMesh.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace quor::tal2::geom {
namespace {

using tarvos::test::streamOf;
using quor::tal2::tool::TestBsp;
using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;

// Two upward-facing squares over x, z in [0, 2]: the floor (y = 0, material 1) and a roof (y = 1,
// material 90), each two triangles; a tree of one leaf over them.
struct TwoFloors {
    // Each square takes four vertices from base on, so the floor's faces are (0, 1, 2) and (1, 3,
    // 2) and the roof's (4, 5, 6) and (5, 7, 6). The two triangles of a square share the edge x +
    // z = 2. The tests below count on this order, on the eight vertices and on the tag 7.
    TwoFloors() {
        for (float y : {0.0f, 1.0f}) {
            const auto base = static_cast<std::uint16_t>(vertices.size());
            for (const Vec3& v : {Vec3(0, y, 0), Vec3(2, y, 0), Vec3(0, y, 2), Vec3(2, y, 2)})
                vertices.push_back({v, 7});
            const std::uint16_t material = y == 0 ? 1 : 90;
            faces.push_back({{base, std::uint16_t(base + 1), std::uint16_t(base + 2)}, material});
            faces.push_back({{std::uint16_t(base + 1), std::uint16_t(base + 3), std::uint16_t(base + 2)}, material});
        }
    }
    // The tree is made from the vertices and faces as they are at the call, so a test that moves a
    // vertex first gets a tree that agrees with the mesh. The cases of damaged streams below rely
    // on the layout: a 4-byte version, a 4-byte vertex count, 16 bytes a vertex, a 4-byte face
    // count, 8 bytes a face, then the tree.
    std::string bytes() const {
        return quor::tal2::tool::simpleMeshBytes(vertices, faces, TestBsp::singleLeaf(bspFacesOf(vertices, faces)).bytes());
    }
    std::vector<TestVertex> vertices;
    std::vector<TestFace> faces;
};

// A failed load is only recorded as a test failure and the mesh is still returned, since gtest's
// ASSERT macros cannot be used in a function that returns a value.
SmartPtr<SimpleCollisionMesh> loadedMesh(const std::string& bytes) {
    SmartPtr<SimpleCollisionMesh> mesh(new SimpleCollisionMesh());
    EXPECT_TRUE(mesh->load(streamOf(bytes)));
    return mesh;
}

// On a miss only hit and distance count, and distance then tells how far the query came: 7 is the
// caller's own value, left alone because the segment missed the box, while 1e9 means that the box
// was met but no face was hit. The expected material is compared only when materialIn is set.
struct Query {
    const char* what;
    Vec3 start, vector;
    const int* materialIn;  // null: no material pointer
    bool hit;
    Vec3 point, normal;
    float depth, distance;
    int material;
};

// Named objects rather than literals, because a Query holds a pointer to its material.
const int kZero = 0, kFive = 5;

TEST(SimpleCollisionMesh, QueryTable) {
    SmartPtr<SimpleCollisionMesh> mesh = loadedMesh(TwoFloors().bytes());
    // Depth is the end's signed distance from the face's plane, and distance is minus the length
    // from the hit to the end, so the smallest distance is the hit nearest the start. In the first
    // row the segment runs from y = 2 to y = -1: the roof gives -1 - 1 = -2, the floor -1 - 0 =
    // -1, and the roof wins. With material 0 the roof is passed and the floor's -1 is the answer.
    const Query queries[] = {
        {"the nearer of two faces", Vec3(0.5f, 2, 0.5f), Vec3(0, -3, 0), nullptr, true, Vec3(0.5f, 1, 0.5f),
            Vec3(0, 1, 0), -2, -2, 0},
        {"material 0 passes material 90", Vec3(0.5f, 2, 0.5f), Vec3(0, -3, 0), &kZero, true, Vec3(0.5f, 0, 0.5f),
            Vec3(0, 1, 0), -1, -1, 1},
        {"another material does not", Vec3(0.5f, 2, 0.5f), Vec3(0, -3, 0), &kFive, true, Vec3(0.5f, 1, 0.5f),
            Vec3(0, 1, 0), -2, -2, 90},
        {"the second triangle", Vec3(1.5f, 0.5f, 1.5f), Vec3(0, -1, 0), nullptr, true, Vec3(1.5f, 0, 1.5f),
            Vec3(0, 1, 0), -0.5f, -0.5f, 0},
        {"from below", Vec3(0.5f, -1, 0.5f), Vec3(0, 3, 0), nullptr, false, {}, {}, 0, 1e9f, 0},
        {"stopping above the box", Vec3(0.5f, 3, 0.5f), Vec3(0, -1, 0), nullptr, false, {}, {}, 0, 7, 0},
        {"between the floors", Vec3(0.5f, 0.9f, 0.5f), Vec3(0, -0.5f, 0), nullptr, false, {}, {}, 0, 1e9f, 0},
        {"beside the faces, inside the box", Vec3(0.5f, 0.5f, 0.5f), Vec3(1, 0, 0), nullptr, false, {}, {}, 0, 1e9f, 0},
        {"outside the box", Vec3(5, 2, 5), Vec3(0, -3, 0), nullptr, false, {}, {}, 0, 7, 0},
    };
    for (const Query& q : queries) {
        // Sevens mark every output, so that one the query leaves alone can be told from one it
        // writes.
        Vec3 normal(7, 7, 7), point(7, 7, 7);
        float facing = 7, depth = 7, distance = 7;
        // The material goes both ways: going in, it decides whether faces of material 90 are
        // passed, and after a hit it holds the material of the face that was hit.
        int material = q.materialIn ? *q.materialIn : 0;
        const bool hit = mesh->getDistanceToGeometry(false, Mat4::getIdentity(), q.start, q.vector, normal, point,
            facing, depth, distance, q.materialIn ? &material : nullptr);
        EXPECT_EQ(hit, q.hit) << q.what;
        // The query leaves facing alone on a hit as well as on a miss.
        EXPECT_EQ(facing, 7) << q.what;
        EXPECT_FLOAT_EQ(distance, q.distance) << q.what;
        if (!hit) {
            tarvos::test::expectNear(point, Vec3(7, 7, 7), 0, q.what);
            continue;
        }
        tarvos::test::expectNear(point, q.point, 1e-5f, q.what);
        tarvos::test::expectNear(normal, q.normal, 1e-5f, q.what);
        EXPECT_FLOAT_EQ(depth, q.depth) << q.what;
        if (q.materialIn)
            EXPECT_EQ(material, q.material) << q.what;
    }
}

// A bumpy 16 x 16 grid facing up, with flat stretches and materials alternating 1 and 90, its corners half
// a unit off the whole units where the tree is split. (A segment along the line of a triangle's first edge
// passes the face test beyond the triangle, so none is laid along the grid's lines.)
struct SplitGround {
    SplitGround() {
        constexpr int kSide = 16;
        // Heights stay between -1 and 2: zero for x below 4, beyond that a sine plus 0, 0.5 or 1
        // by the row. The box from y = -2 to 3 given to the splits below therefore holds the whole
        // ground.
        const auto height = [](int x, int z) { return x < 4 ? 0.0f : std::sin(float(x)) + 0.5f * float(z % 3); };
        for (int z = 0; z <= kSide; ++z)
            for (int x = 0; x <= kSide; ++x)
                vertices.push_back({Vec3(float(x) + 0.5f, height(x, z), float(z) + 0.5f), 0});
        // A row has 17 vertices for its 16 cells, so at(3, 2) is 2 * 17 + 3 = 37. The last one,
        // at(16, 16) = 288, fits the 16-bit index.
        const auto at = [](int x, int z) { return std::uint16_t(z * (kSide + 1) + x); };
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) {
                // Both triangles of a cell get the same material, so passing material 90 drops
                // both or neither, and a hit on their shared edge stays a tie.
                const std::uint16_t material = (x + z) % 2 ? 90 : 1;
                faces.push_back({{at(x, z), at(x + 1, z), at(x, z + 1)}, material});
                faces.push_back({{at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)}, material});
            }
        std::vector<CollisionVertex> corners;
        for (const TestVertex& v : vertices)
            corners.push_back({v.position, v.tag});
        std::vector<BspFace> treeFaces;
        for (const TestFace& f : faces) {
            BspFace face;
            for (int i = 0; i < 3; ++i)
                face.mVertex[i] = f.v[i];
            // The tag carries the material into the tree's own faces, where collected() reads it
            // to pass those of 90.
            face.mTag = f.material;
            treeFaces.push_back(face);
        }
        EXPECT_TRUE(bsp.addFaces(corners.data(), corners.size(), treeFaces));
        // Even rounds split across x and odd ones across z, six of each. The count of more than
        // 100 nodes checked below makes sure that the walk has a real tree to go through and not a
        // single leaf.
        for (int round = 0; round < 12; ++round)
            bsp.autoAddSplitPlane(corners.data(), Vec3(0, -2, 0), Vec3(kSide, 3, kSide),
                round % 2 ? Vec3(0, 0, 1) : Vec3(1, 0, 0));
        // The mesh loads the saved form of this very tree, so its walk and the collecting query in
        // collected() work on the same nodes and faces.
        tarvos::test::ByteStream tree;
        EXPECT_TRUE(bsp.save(tree));
        EXPECT_GT(bsp.getNodeCount(), 100u);
        mesh = loadedMesh(quor::tal2::tool::simpleMeshBytes(vertices, faces, tree.bytes()));
    }

    // The nearest hit among the faces the collecting query returns, once the segment's bounds meet the
    // mesh's: what the mesh answered before it walked the tree itself. Its distance and point.
    bool collected(const Vec3& start, const Vec3& end, bool twoSided, bool passMaterial, float& distance, Vec3& point) {
        // Set before the bounds are compared, so distance is 1e9 on every miss, even where the
        // mesh would leave its caller's value alone. The point is not written on a miss. The
        // caller must therefore compare both only after a hit.
        distance = 1e9f;
        bool hit = false;
        // Bounds that merely touch the box count as meeting it, since only a strict gap on some
        // axis ends the query.
        for (int i = 0; i < 3; ++i)
            if (std::max(start[i], end[i]) < mesh->getBox().mMin[i] ||
                std::min(start[i], end[i]) > mesh->getBox().mMax[i])
                return false;
        std::vector<const BspFace*> candidates;
        bsp.getCollidingFaces(candidates, start, end);
        for (const BspFace* face : candidates) {
            if (passMaterial && face->mTag == 90)
                continue;
            Vec3 p;
            float d, t;
            // The smallest t is the hit nearest the start. The strict comparison keeps the first
            // of equal hits, and a face that came up twice among the candidates would change
            // nothing.
            if (checkFaceAndEdgeCollision(vertices[face->mVertex[0]].position, vertices[face->mVertex[1]].position,
                    vertices[face->mVertex[2]].position, face->mNormal, start, end, p, d, t, twoSided) &&
                (!hit || t < distance)) {
                hit = true;
                distance = t;
                point = p;
            }
        }
        return hit;
    }

    std::vector<TestVertex> vertices;
    std::vector<TestFace> faces;
    Bsp bsp;  // the mesh's tree, built here
    SmartPtr<SimpleCollisionMesh> mesh;
};

TEST(SimpleCollisionMesh, WalkingTheTreeFindsTheHitOfEveryFaceItCollects) {
    SplitGround ground;
    // The seed is fixed, but the standard leaves the distributions' algorithms to the library, so
    // the segments may differ between libraries. The test holds regardless, because each expected
    // answer is worked out from the same segment.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-1, 17), up(-3, 4), step(-2, 2), far(-20, 20);
    std::uniform_int_distribution<int> whole(0, 16);
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        // Short and long segments, some in a split plane, and some down two split planes onto the edge the
        // two triangles of a cell share, where both are hit at the same distance.
        Vec3 start(across(random), up(random), across(random));
        // The y step lies between -3 and 1, mostly downwards, because the faces look up and a
        // one-sided query hits them only from above.
        Vec3 vector(step(random), step(random) - 1, step(random));
        if (i % 3 == 1)
            vector = Vec3(far(random), far(random) - 5, far(random));
        // The whole x lies in a split plane, and a zero x step keeps the segment in it from start
        // to end.
        if (i % 4 == 2)
            start.x = float(whole(random)), vector.x = 0;
        // Comes last and so overrides the choices above. At (3, 3) the segment falls through the
        // middle of the cell from 2.5 to 3.5, which lies on its diagonal. A whole number of 0 is
        // off the grid, which begins at 0.5, and gives a miss.
        if (i % 7 == 3)
            start = Vec3(float(whole(random)), 5, float(whole(random))), vector = Vec3(0, -9, 0);
        const bool twoSided = i % 5 == 0;
        // Must agree with the i % 2 == 1 handed to collected(): odd rounds ask with material 0,
        // which passes 90, and even ones with 5, which does not.
        int material = i % 2 ? 0 : 5;
        Vec3 normal, point, expectedPoint;
        float facing, depth, distance = 7, expectedDistance;
        const bool hit = ground.mesh->getDistanceToGeometry(twoSided, Mat4::getIdentity(), start, vector, normal, point,
            facing, depth, distance, &material);
        const bool expected =
            ground.collected(start, start + vector, twoSided, i % 2 == 1, expectedDistance, expectedPoint);
        ASSERT_EQ(hit, expected) << i;
        if (!hit)
            continue;
        ++hits;
        // The distances must be equal to the last bit, not just close. Normal and material are
        // left out of the comparison, because on a tie the mesh may name the other of the two
        // faces.
        ASSERT_EQ(distance, expectedDistance) << i;
        tarvos::test::expectNear(point, expectedPoint, 1e-4f, std::to_string(i));
    }
    // Guards against a loop that agrees only because nearly every segment misses.
    EXPECT_GT(hits, 500);
}

TEST(SimpleCollisionMesh, PlacedAndScaledMeshes) {
    SmartPtr<SimpleCollisionMesh> mesh = loadedMesh(TwoFloors().bytes());
    Vec3 normal, point;
    float facing, depth, distance;

    // Turned so that the mesh's up is the world's -x, and moved by (10, 0, 0): the floor is the plane
    // x = 10, the roof x = 9, both facing -x.
    Mat4 placed(Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1));
    // A local point (x, y, z) lands at (10 - y, x, z). The segment below thus runs from local
    // height 3 down to 0 and meets the roof at height 1, which is x = 9 in the world.
    placed[3] = Mat4::Row(10, 0, 0, 1);
    ASSERT_TRUE(mesh->getDistanceToGeometry(false, placed, Vec3(7, 0.5f, 0.5f), Vec3(3, 0, 0), normal, point, facing,
        depth, distance, nullptr));
    tarvos::test::expectNear(point, Vec3(9, 0.5f, 0.5f));
    tarvos::test::expectNear(normal, Vec3(-1, 0, 0));

    // Scaled by 2: the roof stands at y = 2; the normal is scaled too and not made unit again.
    tarvos::test::ScopedSlot<bool> scaled(g_scaled, true);
    tarvos::test::ScopedSlot<Vec3> scale(g_scale, Vec3(2, 2, 2));
    // At x = z = 3 the segment lies outside the unscaled squares, which end at 2, so a hit shows
    // that box and faces both grew. The miss at x = 5 lies beyond the scaled edge at 4.
    ASSERT_TRUE(mesh->getDistanceToGeometry(false, Mat4::getIdentity(), Vec3(3, 5, 3), Vec3(0, -6, 0), normal, point,
        facing, depth, distance, nullptr));
    tarvos::test::expectNear(point, Vec3(3, 2, 3));
    tarvos::test::expectNear(normal, Vec3(0, 2, 0));
    EXPECT_FALSE(mesh->getDistanceToGeometry(false, Mat4::getIdentity(), Vec3(5, 5, 5), Vec3(0, -6, 0), normal, point,
        facing, depth, distance, nullptr));
}

TEST(SimpleCollisionMesh, TheBoxAlwaysHoldsTheOrigin) {
    // The vertices are moved before bytes() is called, so the tree is built over the moved faces
    // too.
    TwoFloors far;
    for (TestVertex& v : far.vertices)
        v.position.x += 100;
    SmartPtr<SimpleCollisionMesh> mesh = loadedMesh(far.bytes());
    // The faces begin at x = 100, yet the box reaches back to 0. Its room without faces is what
    // the first query below falls into.
    tarvos::test::expectNear(mesh->getBox().mMin, Vec3(0, 0, 0));
    tarvos::test::expectNear(mesh->getBox().mMax, Vec3(102, 1, 2));
    Vec3 normal, point;
    float facing, depth, distance = 7;
    // Near the origin the box test passes (the distance is set) but no face is there.
    EXPECT_FALSE(mesh->getDistanceToGeometry(false, Mat4::getIdentity(), Vec3(1, 2, 1), Vec3(0, -3, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_EQ(distance, 1e9f);
    // The query before left 1e9 here, so the 7 is put back to show that this one, off the box at x
    // = -5, does not write it.
    distance = 7;
    EXPECT_FALSE(mesh->getDistanceToGeometry(false, Mat4::getIdentity(), Vec3(-5, 2, 1), Vec3(0, -3, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_EQ(distance, 7);
    EXPECT_TRUE(mesh->getDistanceToGeometry(false, Mat4::getIdentity(), Vec3(101, 2, 1), Vec3(0, -3, 0), normal, point,
        facing, depth, distance, nullptr));
}

TEST(SimpleCollisionMesh, SavesWhatItLoadedAndHandsOutItsTriangles) {
    const TwoFloors floors;
    const std::string bytes = floors.bytes();
    SmartPtr<SimpleCollisionMesh> mesh = loadedMesh(bytes);
    tarvos::test::ByteStream saved;
    ASSERT_TRUE(mesh->save(saved));
    // The saved bytes must match to the last one, tree included.
    EXPECT_EQ(saved.bytes(), bytes);

    ICollisionMesh* triangles = mesh.get();
    ASSERT_EQ(triangles->getVertexCount(), 8u);
    ASSERT_EQ(triangles->getFaceCount(), 4u);
    // Vertex 5 is the roof's second corner, and face 3 further down is the roof's second triangle
    // (5, 7, 6).
    EXPECT_EQ(triangles->getVertices()[5].mPosition, Vec3(2, 1, 0));
    EXPECT_EQ(triangles->getVertices()[5].mTag, 7);
    EXPECT_EQ(triangles->getFaces()[3].mVertex[1], 7);
    EXPECT_EQ(triangles->getFaces()[3].mMaterial, 90);
    EXPECT_EQ(triangles->getNumCollisionLods(), 0u);
    // With no levels of detail to choose from, the request is ignored and the level stays 0.
    triangles->setCollisionLod(3);
    EXPECT_EQ(triangles->getCollisionLod(), 0u);
    EXPECT_TRUE(mesh->isDirty());
    EXPECT_EQ(mesh->getClassID(), CID_SimpleCollisionMesh);

    SmartPtr<SimpleCollisionMesh> empty(new SimpleCollisionMesh());
    EXPECT_EQ(empty->getVertices(), nullptr);
    EXPECT_EQ(empty->getFaces(), nullptr);
}

TEST(SimpleCollisionMesh, DamagedMeshesAreRefusedAndTheMeshKeepsWhatItHeld) {
    const TwoFloors floors;
    // Only the mesh's own face is changed; the tree comes from the whole floors, so a refusal can
    // be put down to that one index. Of eight vertices, 7 is the last valid index and 8 the first
    // beyond. withTreeFace does the reverse, with a sound mesh and one bad index in the tree.
    const auto withFace = [&](std::uint16_t vertex) {
        TwoFloors f = floors;
        f.faces[2].v[1] = vertex;
        return quor::tal2::tool::simpleMeshBytes(f.vertices, f.faces,
            TestBsp::singleLeaf(bspFacesOf(floors.vertices, floors.faces)).bytes());
    };
    const auto withTreeFace = [&](std::uint32_t vertex) {
        auto treeFaces = bspFacesOf(floors.vertices, floors.faces);
        treeFaces[1].v[2] = vertex;
        return quor::tal2::tool::simpleMeshBytes(floors.vertices, floors.faces, TestBsp::singleLeaf(treeFaces).bytes());
    };
    const std::string whole = floors.bytes();
    std::string tooManyVertices = whole;
    quor::tal2::tool::ByteWriter count;
    count.u32(1000);
    // The vertex count follows the 4-byte version. A count of 1000 would need 16000 bytes of
    // vertices, far more than the stream has.
    tooManyVertices.replace(4, 4, count.bytes);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"version 4", quor::tal2::tool::simpleMeshBytes(floors.vertices, floors.faces, "", 4)},
        {"a face beyond the vertices", withFace(8)},
        {"a tree face beyond the vertices", withTreeFace(8)},
        {"more vertices than the data", tooManyVertices},
        {"cut in the tree", whole.substr(0, whole.size() - 3)},
        {"no tree", whole.substr(0, 4 + 4 + 8 * 16 + 4 + 4 * 8)},
    };
    // One mesh goes through all the cases, so each refusal must leave the 8 vertices, 4 faces and
    // 4 tree faces in place for the next check.
    SmartPtr<SimpleCollisionMesh> mesh = loadedMesh(whole);
    tarvos::test::DebugCapture log;
    for (const auto& c : cases) {
        // Cleared for each case, so that an error logged by an earlier one cannot stand in for a
        // missing one.
        log.clear();
        EXPECT_FALSE(mesh->load(streamOf(c.bytes))) << c.what;
        EXPECT_FALSE(log.errors().empty()) << c.what;
        EXPECT_EQ(mesh->getVertexCount(), 8u) << c.what;
        EXPECT_EQ(mesh->getFaceCount(), 4u) << c.what;
        EXPECT_EQ(mesh->getBsp().getFaces().size(), 4u) << c.what;
    }
    // The counterpart of withFace(8): the same face changed to the last valid index loads, so the
    // refusal is due to the range and not to the change itself.
    EXPECT_TRUE(mesh->load(streamOf(withFace(7))));
}

}  // namespace
}  // namespace quor::tal2::geom

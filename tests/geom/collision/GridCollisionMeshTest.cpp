// The grid collision mesh: its stream form, damaged forms, and the walk-order segment query.
#include "geom/collision/GridCollisionMesh.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using quor::tal2::tool::buildTestGrid;
using tarvos::test::streamOf;
using quor::tal2::tool::TestGrid;
using Triangle = std::array<Vec3, 3>;

// An upward-facing triangle at height y over x in [x0, x1] and z in [z0, z1] (its right angle at x0, z0).
Triangle up(float y, float x0, float z0, float x1, float z1) {
    return {Vec3(x0, y, z0), Vec3(x1, y, z0), Vec3(x0, y, z1)};
}

SmartPtr<GridCollisionMesh> loaded(const TestGrid& grid) {
    SmartPtr<GridCollisionMesh> mesh(new GridCollisionMesh());
    EXPECT_TRUE(mesh->load(streamOf(grid.bytes())));
    return mesh;
}

struct Result {
    bool hit = false;
    Vec3 normal{7, 7, 7}, point{7, 7, 7};
    float facing = 7, depth = 7, distance = 7;
    int material = -1;
};

Result query(GridCollisionMesh* mesh, const Vec3& start, const Vec3& vector, const Mat4& placed = Mat4::getIdentity()) {
    Result r;
    r.hit = mesh->getDistanceToGeometry(true, placed, start, vector, r.normal, r.point, r.facing, r.depth, r.distance,
        &r.material);
    return r;
}

TEST(GridCollisionMesh, QueriesFindTheFacesUnderTheSegmentInBothListForms) {
    // Area [0, 8] in two by two leaves of four by four cells; a floor at y = 0 and a shelf at y = 1 over
    // x, z in [5, 7].
    const std::vector<Triangle> triangles = {up(0, 0, 0, 16, 16), up(1, 5, 5, 7, 7)};
    for (bool shortLists : {true, false}) {
        SCOPED_TRACE(shortLists ? "16-bit lists" : "32-bit lists");
        SmartPtr<GridCollisionMesh> mesh = loaded(buildTestGrid(triangles, 0, 0, 8, 2, 4, shortLists));

        Result r = query(mesh, Vec3(1, 2, 1), Vec3(0, -3, 0));
        ASSERT_TRUE(r.hit);
        tarvos::test::expectNear(r.point, Vec3(1, 0, 1));
        tarvos::test::expectNear(r.normal, Vec3(0, 1, 0));
        EXPECT_FLOAT_EQ(r.facing, -3);
        EXPECT_FLOAT_EQ(r.depth, -1);
        EXPECT_FLOAT_EQ(r.distance, -1);
        EXPECT_EQ(r.material, 1);

        // A long slanting segment over two leaves: the shelf lies under its later part.
        r = query(mesh, Vec3(1, 3, 1), Vec3(5.2f, -2.6f, 5.2f));
        ASSERT_TRUE(r.hit);
        tarvos::test::expectNear(r.point, Vec3(5, 1, 5), 1e-5f);
        EXPECT_EQ(r.material, 2);

        // Outside the area, and upward.
        EXPECT_FALSE(query(mesh, Vec3(9, 2, 1), Vec3(0.5f, -3, 0)).hit);
        EXPECT_FALSE(query(mesh, Vec3(1, -1, 1), Vec3(0, 3, 0)).hit);
    }
}

TEST(GridCollisionMesh, TheFirstHitInWalkOrderWinsNotTheNearest) {
    // One leaf of two by two cells over [0, 4]: the cell the segment starts in lists only the floor
    // (y = 0), the next one only the shelf (y = 1), which the segment meets first.
    TestGrid grid = buildTestGrid({up(1, 0, 0, 8, 8), up(0, 0, 0, 8, 8)}, 0, 0, 4, 1, 2);
    grid.leaves[0].lists16 = {1, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF};
    grid.leaves[0].cellStarts = {0, 2, 3, 5};
    SmartPtr<GridCollisionMesh> mesh = loaded(grid);
    const Result r = query(mesh, Vec3(0.5f, 2, 0.5f), Vec3(3, -3, 0));
    ASSERT_TRUE(r.hit);
    tarvos::test::expectNear(r.point, Vec3(2.5f, 0, 0.5f));
    EXPECT_EQ(r.material, 2);
}

TEST(GridCollisionMesh, NearlyVerticalSegmentsTryTheCellUnderTheirStart) {
    // One coarse cell over [0, 8] whose only leaf covers x in [0, 4).
    TestGrid grid = buildTestGrid({up(0, 0, 0, 16, 16)}, 0, 0, 8, 1, 1);
    grid.leaves[0].area[2] = 4;
    grid.leaves[0].cellScale = 0.25f;
    SmartPtr<GridCollisionMesh> mesh = loaded(grid);
    const struct {
        const char* what;
        Vec3 start, vector;
        bool hit;
    } cases[] = {
        {"inside the leaf", Vec3(3.9f, 1, 1), Vec3(0, -2, 0), true},
        {"on its min x edge", Vec3(0, 1, 1), Vec3(0, -2, 0), true},
        {"on its max x edge", Vec3(4, 1, 1), Vec3(0, -2, 0), false},
        {"on its max x edge, drifting a little", Vec3(4, 1, 1), Vec3(0.049f, -2, 0), false},
        {"long enough to be clipped to the leaf", Vec3(4, 1, 1), Vec3(-0.051f, -2, 0), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(query(mesh, c.start, c.vector).hit, c.hit) << c.what;
}

TEST(GridCollisionMesh, OnlyTheTranslationPlacesTheMesh) {
    SmartPtr<GridCollisionMesh> mesh = loaded(buildTestGrid({up(0, 0, 0, 16, 16)}, 0, 0, 8, 2, 2));
    Mat4 placed(Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1));
    placed[3] = Mat4::Row(10, 0, 0, 1);
    const Result r = query(mesh, Vec3(10.5f, 1, 0.5f), Vec3(0, -2, 0), placed);
    ASSERT_TRUE(r.hit);
    tarvos::test::expectNear(r.point, Vec3(10.5f, 0, 0.5f));
    tarvos::test::expectNear(r.normal, Vec3(0, 1, 0));
}

TEST(GridCollisionMesh, SmoothNormalsAndTheNormalsOfMisses) {
    // Corner normals up, along x and along z: a hit at a quarter towards each far corner blends them.
    TestGrid grid = buildTestGrid({up(0, 0, 0, 4, 4)}, 0, 0, 4, 1, 1);
    grid.vertexNormals = {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)};
    SmartPtr<GridCollisionMesh> mesh = loaded(grid);
    EXPECT_FALSE(mesh->getUsePhongInterpolation());
    tarvos::test::expectNear(query(mesh, Vec3(1, 1, 1), Vec3(0, -2, 0)).normal, Vec3(0, 1, 0));

    mesh->setUsePhongInterpolation(true);
    Result r = query(mesh, Vec3(1, 1, 1), Vec3(0, -2, 0));
    ASSERT_TRUE(r.hit);
    const Vec3 blend = Vec3(0.25f, 0.5f, 0.25f) * (1.0f / std::sqrt(0.375f));
    tarvos::test::expectNear(r.normal, blend, 1e-5f);
    EXPECT_FLOAT_EQ(r.facing, blend.y * -2);

    // A blend with (almost) no length is the zero normal.
    grid.vertexNormals = {Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, -1, 0)};
    SmartPtr<GridCollisionMesh> opposed = loaded(grid);
    opposed->setUsePhongInterpolation(true);
    r = query(opposed, Vec3(1, 1, 1), Vec3(0, -2, 0));
    ASSERT_TRUE(r.hit);
    tarvos::test::expectNear(r.normal, Vec3(0, 0, 0), 0);

    // A miss still leaves the last face tested in the normal output, and nothing else.
    r = query(mesh, Vec3(1, 3, 1), Vec3(0, -2, 0));
    EXPECT_FALSE(r.hit);
    tarvos::test::expectNear(r.normal, Vec3(0, 1, 0));
    tarvos::test::expectNear(r.point, Vec3(7, 7, 7), 0);
    EXPECT_EQ(r.material, -1);
}

TEST(GridCollisionMesh, SavesWhatItLoadedAndAnswersNoPersistId) {
    const TestGrid grid = buildTestGrid({up(0, 0, 0, 16, 16), up(1, 5, 5, 7, 7)}, 0, 0, 8, 2, 3, false);
    SmartPtr<GridCollisionMesh> mesh = loaded(grid);
    mesh->setUsePhongInterpolation(true);
    tarvos::test::ByteStream saved;
    ASSERT_TRUE(mesh->save(saved));
    EXPECT_EQ(saved.bytes(), grid.bytes());
    // Loading keeps the smooth switch, which is not stored.
    ASSERT_TRUE(mesh->load(streamOf(grid.bytes())));
    EXPECT_TRUE(mesh->getUsePhongInterpolation());

    IBase* base = static_cast<IGridCollisionMesh*>(mesh.get());
    EXPECT_NE(base->queryInterface(IID_IGridCollisionMesh), nullptr);
    EXPECT_NE(base->queryInterface(IID_IVectorCollider), nullptr);
    EXPECT_NE(base->queryInterface(io::IID_IStreamPersist), nullptr);
    EXPECT_EQ(base->queryInterface(IID_IPersist), nullptr);
    EXPECT_EQ(mesh->getClassID(), CID_GridCollisionMesh);
}

TEST(GridCollisionMesh, DamagedMeshesAreRefusedAndTheMeshKeepsWhatItHeld) {
    const TestGrid good = buildTestGrid({up(0, 0, 0, 16, 16), up(1, 5, 5, 7, 7)}, 0, 0, 8, 2, 2);
    const auto damaged = [&](auto change) {
        TestGrid grid = good;
        change(grid);
        return grid.bytes();
    };
    std::string tooManyLeaves = good.bytes();
    tooManyLeaves.resize(tooManyLeaves.size() - 10);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"version 3", damaged([](TestGrid& g) { g.version = 3; })},
        {"cells that are not the resolution squared", damaged([](TestGrid& g) { g.resolution = 3; })},
        {"a cell beyond the leaf lists", damaged([](TestGrid& g) { g.cellStarts[3] = 100; })},
        {"a leaf run without its end", damaged([](TestGrid& g) { g.leafLists.back() = 3; })},
        {"a leaf that does not exist", damaged([](TestGrid& g) { g.leafLists[0] = 4; })},
        {"a vertex that does not exist", damaged([](TestGrid& g) { g.faceVertexIndexes[4] = 6; })},
        {"a normal that does not exist", damaged([](TestGrid& g) { g.faceNormalIndexes[0] = 6; })},
        {"fewer materials than faces", damaged([](TestGrid& g) { g.faceMaterials.pop_back(); })},
        {"a face that does not exist", damaged([](TestGrid& g) { g.leaves[3].lists16[0] = 2; })},
        {"a face run without its end", damaged([](TestGrid& g) { g.leaves[3].lists16.back() = 1; })},
        {"a face run in the other list", damaged([](TestGrid& g) { g.leaves[1].shortLists = 0; })},
        {"leaf cells that are not its resolution squared", damaged([](TestGrid& g) { g.leaves[2].resolution = 1; })},
        {"cut in the last leaf", tooManyLeaves},
    };
    SmartPtr<GridCollisionMesh> mesh = loaded(good);
    tarvos::test::DebugCapture log;
    for (const auto& c : cases) {
        log.clear();
        EXPECT_FALSE(mesh->load(streamOf(c.bytes))) << c.what;
        EXPECT_FALSE(log.errors().empty()) << c.what;
        tarvos::test::ByteStream saved;
        mesh->save(saved);
        EXPECT_EQ(saved.bytes(), good.bytes()) << c.what;
    }
}

}  // namespace
}  // namespace quor::tal2::geom

// Simple geometry: the sphere and plane grids, the refused grids, the box and radius from the scale, the
// template handing its tesselation on, the blocks drawn for each shape, and the lines an instance writes.
#include "core/SmartPtr.h"
#include "geom/simple/SimpleGeom.h"
#include "geom/simple/SimpleGeomShapes.h"
#include "geom/simple/SimpleGeomTemplate.h"
#include "tests/geom/simple/SimpleGeomFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::ScopedSlot;

void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << what;
}

TEST(SimpleGeomShapesTest, EachSphereRowRunsFromTheTopPoleToTheBottomPole) {
    const Tesselation grid(5, 4);
    const std::vector<Vertex1SetTex2D> triangles = buildSphereVertices(grid);
    ASSERT_EQ(triangles.size(), 6u * 4 * 3);
    EXPECT_EQ(buildSphereVertices(Tesselation(40, 40)).size(), 9126u);
    // The first triangle of each row's first cell starts at that row's first grid vertex (a = 0, the top),
    // its third corner (r + k + 1) is the next along the row; the last cell's third corner is the row's end.
    for (unsigned int row = 0; row + 1 < grid.y; ++row) {
        const Vertex1SetTex2D& top = triangles[row * (grid.x - 1) * 6];
        expectNear(top.position, Vec3(0, 0.5f, 0), "top");
        expectNear(top.normal, Vec3(0, 1, 0), "top normal");
        EXPECT_FLOAT_EQ(top.u, static_cast<float>(row) / 3);
        EXPECT_EQ(top.v, 0.0f);
        const Vertex1SetTex2D& bottom = triangles[(row + 1) * (grid.x - 1) * 6 - 1];
        expectNear(bottom.position, Vec3(0, -0.5f, 0), "bottom");
        EXPECT_EQ(bottom.v, 1.0f);
    }
    // The middle of the first row: on the equator, at longitude -pi.
    const Vertex1SetTex2D& equator = triangles[2 * 6 + 0];
    expectNear(equator.position, Vec3(-0.5f, 0, 0), "equator");
    expectNear(equator.normal, Vec3(-1, 0, 0), "equator normal");
}

TEST(SimpleGeomShapesTest, ThePlaneIsASquareOfSideTwoWithSixIndexesACell) {
    std::vector<Vertex1SetTex2D> vertices;
    std::vector<std::uint16_t> indexes;
    buildPlane(Tesselation(2, 2), vertices, indexes);
    ASSERT_EQ(vertices.size(), 4u);
    const Vec3 corners[] = {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[i].position, corners[i]);
        EXPECT_EQ(vertices[i].normal, Vec3(0, 1, 0));
    }
    EXPECT_EQ(indexes, (std::vector<std::uint16_t>{0, 2, 1, 2, 3, 1}));
    // The largest grid: the last index is the last vertex.
    buildPlane(Tesselation(256, 256), vertices, indexes);
    EXPECT_EQ(indexes.size(), 6u * 255 * 255);
    EXPECT_EQ(*std::max_element(indexes.begin(), indexes.end()), 65535);
}

TEST(SimpleGeomShapesTest, GridsThatCannotBeBuiltAreRefused) {
    struct Case {
        unsigned int x, y;
        bool accepted;
    };
    const Case cases[] = {{2, 2, true}, {256, 256, true}, {65536, 1, false}, {1, 40, false}, {40, 0, false},
        {257, 256, false}, {65536, 65536, false}, {4294967295u, 2, false}};
    for (const Case& c : cases) {
        tarvos::test::DebugCapture debug;
        EXPECT_EQ(checkTesselation(Tesselation(c.x, c.y)), c.accepted) << c.x << "/" << c.y;
        EXPECT_EQ(debug.errors().size(), c.accepted ? 0u : 1u) << c.x << "/" << c.y;
    }
}

class SimpleGeomTest : public tarvos::test::SimpleGeomFixture {
protected:
    static unsigned int vertexCount(rend::IVertexBlock* block) { return block ? block->getNumVertices() : 0; }
};

TEST_F(SimpleGeomTest, TheScaleGivesTheBoxTheRadiusAndTheTransformation) {
    SmartPtr<SimpleGeom> geometry = make();
    geometry->setScale(Vec3(2, 3, 4));
    EXPECT_EQ(geometry->getBoundingBox().mMin, Vec3(-1, -1.5f, -2));
    EXPECT_EQ(geometry->getBoundingBox().mMax, Vec3(1, 1.5f, 2));
    EXPECT_EQ(geometry->getRadius(), 2.0f);
    Mat4 placed;
    placed.set(Vec3(1, 5, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(7, 8, 9));
    geometry->setTransformation(placed);
    const Mat4& stored = geometry->getTransformation();
    EXPECT_EQ(stored(0, 0), 2.0f);
    EXPECT_EQ(stored(0, 1), 5.0f);  // off the diagonal: as given
    EXPECT_EQ(stored(1, 1), 3.0f);
    EXPECT_EQ(stored(2, 2), 4.0f);
    EXPECT_EQ(stored.at(3), Vec3(7, 8, 9));
}

TEST_F(SimpleGeomTest, TheTemplatesTesselationRebuildsTheSpheresOnly) {
    SmartPtr<SimpleGeom> first = make();
    SmartPtr<SimpleGeom> second = make();
    EXPECT_EQ(vertexCount(first->getSphereBlock()), 6u * 3 * 2);
    EXPECT_EQ(vertexCount(first->getPlaneBlock()), 12u);
    EXPECT_EQ(first->getPlaneIndexBlock()->getNumIndices(), 6u * 3 * 2);

    mTemplate->setTesselation(Tesselation(8, 8));
    for (SimpleGeom* geometry : {first.get(), second.get()}) {
        EXPECT_EQ(geometry->getTesselation(), Tesselation(8, 8));
        EXPECT_EQ(vertexCount(geometry->getSphereBlock()), 6u * 7 * 7);
        EXPECT_EQ(vertexCount(geometry->getPlaneBlock()), 12u);  // as built
    }
    // A refused grid changes neither the template nor its geometries.
    tarvos::test::DebugCapture debug;
    mTemplate->setTesselation(Tesselation(1, 8));
    EXPECT_EQ(mTemplate->getTesselation(), Tesselation(8, 8));
    EXPECT_EQ(first->getTesselation(), Tesselation(8, 8));
    first->setTesselation(Tesselation(300, 300));
    EXPECT_EQ(vertexCount(first->getSphereBlock()), 6u * 7 * 7);
    EXPECT_EQ(debug.errors().size(), 2u);
    // Gone geometries are no longer handed the tesselation.
    second.reset();
    mTemplate->setTesselation(Tesselation(2, 2));
    EXPECT_EQ(vertexCount(first->getSphereBlock()), 6u);
}

TEST_F(SimpleGeomTest, AnInstanceWritesOnlyWhatDiffersFromItsTemplate) {
    SmartPtr<SimpleGeom> geometry = make();
    EXPECT_EQ(script(geometry.get()), "");
    geometry->setColor(Vec3(0.5f, 1, 1));
    EXPECT_EQ(script(geometry.get()), "Object.geometry.color 0.5/1/1\n");
    geometry->setType(SGPlane);
    geometry->setScale(Vec3(2, 1, 1));
    // The shader is the drawing's setting: without a drawer (in the server) there is no shader line.
    geometry->setShader("water surface");
    EXPECT_EQ(script(geometry.get()),
        "Object.geometry.type Plane\nObject.geometry.scale 2/1/1\nObject.geometry.color 0.5/1/1\n");
    // Without a template everything is written.
    SmartPtr<SimpleGeom> bare(static_cast<SimpleGeom*>(static_cast<ISimpleGeom*>(SimpleGeom::create(IID_ISimpleGeom, nullptr))));
    EXPECT_EQ(bare->getSphereBlock(), nullptr);
    EXPECT_EQ(script(bare.get()),
        "Object.geometry.type Sphere\nObject.geometry.scale 0/0/0\nObject.geometry.color 0/0/0\n");
}

TEST_F(SimpleGeomTest, AGeometryKeepsItsTemplateAlive) {
    SmartPtr<SimpleGeom> geometry = make();
    mTemplate.reset();
    EXPECT_EQ(geometry->getTemplate()->getName(), "ball");
    EXPECT_EQ(script(geometry.get()), "");
}

}  // namespace
}  // namespace quor::tal2::geom

// The mesh instance: scale and its script line, the owner's transformation, intensity fading, object
// lightmaps, the collision and portal queries through the template's objects (a segment against a scaled and
// rotated mesh), and its pool and renderer registration.
#include "core/MemoryInfoCenter.h"
#include "geom/collision/CollisionScale.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/geom/GeomStreams.h"
#include "tests/geom/mesh/MeshFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"

#include <cmath>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::doorPortals;
using tarvos::test::expectNear;
using tarvos::test::meshWithLods;
using tarvos::test::MeshFileDescription;
using tarvos::test::plateCollision;
using tarvos::test::ScopedSlot;

// Instances come from templates that the fixture's manager holds, built from files on the engine's
// disk. Scale and transformation belong to the instance, while triangles, portals and the
// collision LOD belong to the template; many of the tests check on which side of that line a value
// lives.
class MeshInstanceTest : public tarvos::test::MeshFixture {
protected:
    // A built house template of one LOD, box (-1, -1, -1) to (1, 1, 1), the plate as collision, a door.
    StandardMeshTemplateBase* house(MeshFileDescription mesh = meshWithLods({200})) {
        // A test that brings its own collision LODs keeps them; the door, in contrast, replaces
        // any portal mesh the description has. The template is registered as "house", so a second
        // call in one test needs the first one deleted.
        if (mesh.collision.empty())
            mesh.collision = {plateCollision()};
        mesh.portalMesh = doorPortals();
        return meshTemplate("house", mesh);
    }
    // Gives just the lines the mesh writes for itself; an empty string means it had nothing that
    // differs from the default.
    static std::string script(BStandardMesh& mesh) {
        tarvos::test::ByteStream text;
        EXPECT_TRUE(mesh.makeScript(text));
        return text.bytes();
    }
};

TEST_F(MeshInstanceTest, ScaleScalesTheBoxAlongTheMeshAxesAndIsWrittenBack) {
    auto mesh = instance(house());
    ASSERT_NE(mesh, nullptr);
    struct Case {
        Vec3 scale;
        bool scaled;
        float maxScale;
        const char* script;
    };
    const Case cases[] = {
        {Vec3(2, 2, 2), true, 2, "Object.geometry.scale 2/2/2\n"},
        {Vec3(1, 1, 1.0001f), true, 1.0001f, "Object.geometry.scale 1/1/1.0001\n"},
        {Vec3(0.1f, 3, 1), true, 3, "Object.geometry.scale 0.1/3/1\n"},
        {Vec3(1, 1, 1), false, 1, ""},
    };
    // One instance goes through all the cases, so each scale has to replace the one before: after
    // (2, 2, 2), the scale (0.1, 3, 1) gives the corner (0.1, 3, 1) and not (0.2, 6, 2).
    for (const Case& c : cases) {
        mesh->setScale(c.scale);
        EXPECT_EQ(mesh->isScaled(), c.scaled);
        EXPECT_EQ(mesh->getMaxScale(), c.maxScale);
        expectNear(mesh->getBoundingBox().mMax, c.scale);
        expectNear(mesh->getBoundingBox().mMin, c.scale * -1.0f);
        // The template's corner is (1, 1, 1), so the scaled corner is the scale itself and the
        // radius its length: sqrt(12) for (2, 2, 2).
        EXPECT_FLOAT_EQ(mesh->getRadius(), c.scale.getMagnitude());
        EXPECT_EQ(script(*mesh), c.script);
    }
    // An instance of a scaled template starts at its scale with the template's box as it is.
    mesh->getTemplate()->queryInterface(IID_IScaleable);
    // The scale set on the template reaches instances made afterwards, but their box is not
    // multiplied by it: the corner stays (1, 1, 1), where setScale on an instance would have made
    // it (3, 3, 3).
    static_cast<IScaleable*>(mesh->getTemplate()->queryInterface(IID_IScaleable))->setScale(Vec3(3, 3, 3));
    auto grown = instance(static_cast<StandardMeshTemplateBase*>(static_cast<IStandardMeshTemplate*>(mesh->getTemplate())));
    EXPECT_TRUE(grown->isScaled());
    expectNear(grown->getBoundingBox().mMax, Vec3(1, 1, 1));
}

TEST_F(MeshInstanceTest, TheTransformationIsTheOwnersMatrix) {
    auto mesh = instance(house());
    Mat4 owner;
    owner.setIdentity();
    // An unscaled mesh refers to the owner's matrix and does not copy it, so the owner must keep
    // the matrix alive for as long as the mesh uses it.
    mesh->setTransformation(owner);
    owner.at(3) = Vec3(5, 6, 7);
    expectNear(mesh->getTransformation().at(3), Vec3(5, 6, 7));  // seen without another set
    // Scaling needs a matrix of the mesh's own, made here from the owner's at (5, 6, 7). From now
    // on a move of the owner is not seen until the copy is made again.
    mesh->setScale(Vec3(2, 2, 2));
    owner.at(3) = Vec3(1, 1, 1);
    expectNear(mesh->getTransformation().at(3), Vec3(5, 6, 7));  // the scaled copy waits for a set
    EXPECT_EQ(mesh->getTransformation()(0, 0), 2.0f);
    Mat4 other;
    other.setIdentity();
    // A matrix set while the override is on does not replace the owner's. Once it is off,
    // updateStates makes the scaled copy anew from the owner's matrix, which gives (1, 1, 1) and
    // not the (0, 0, 0) of the other one.
    mesh->overideTransformation(true);
    mesh->setTransformation(other);
    mesh->overideTransformation(false);
    mesh->updateStates();
    expectNear(mesh->getTransformation().at(3), Vec3(1, 1, 1));
}

TEST_F(MeshInstanceTest, IntensityFadesOverTheTerrainsFadeTime) {
    SmartPtr<tarvos::test::FakeTerrain> terrain(new tarvos::test::FakeTerrain());
    ScopedSlot<ITerrain*> terrainSlot(terrainBase, terrain.get());
    struct Case {
        float fade, intensity, time, expected;
    };
    // With a fade time of 2, time 1 is halfway from 255 to 55, which is 155. Times past the end or
    // below zero give the target itself, without running beyond it.
    const Case cases[] = {
        {2, 55, 1, 155}, {2, 55, 5, 55}, {2, 55, -1, 55},
        {0, 55, 1, 55},  // a fade time of 0 takes the value at once
    };
    for (const Case& c : cases) {
        auto mesh = instance(house());
        terrain->fadeTime = c.fade;
        mesh->setIntensity(c.intensity, c.time);
        EXPECT_EQ(mesh->getIntensity(), c.expected) << c.fade << " " << c.time;
        // The next round makes a template named "house" again, so this one has to leave the
        // manager first.
        geometryTemplateManager->deleteAll();
    }
}

TEST_F(MeshInstanceTest, TheCollisionLodIsOneForAllInstancesOfATemplate) {
    MeshFileDescription mesh = meshWithLods({200});
    mesh.collision = {plateCollision(), plateCollision(), plateCollision()};
    StandardMeshTemplateBase* meshTemplate = house(mesh);
    auto first = instance(meshTemplate), second = instance(meshTemplate);
    // Set through one instance and read through the other: the number is kept once, in the
    // template.
    first->setCollisionLod(2);
    EXPECT_EQ(second->getCollisionLod(), 2u);
    DebugCapture capture;
    // Three LODs have the numbers 0 to 2, so 3 is the first one refused. The refusal is reported
    // and the earlier choice of 2 stays.
    second->setCollisionLod(3);
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"Cannot set lod 3 that exceeds the total number of lods 3"});
    EXPECT_EQ(first->getCollisionLod(), 2u);
    // The triangles are the template's, whatever the instance's scale.
    second->setScale(Vec3(5, 5, 5));
    // The same pointer, not equal copies. Whoever wants the triangles where the instance stands
    // has to apply its scale and matrix to them: corner 2 is still (1, 0, 1) under a scale of 5.
    EXPECT_EQ(second->getVertices(), first->getVertices());
    EXPECT_EQ(second->getVertexCount(), 4u);
    EXPECT_EQ(second->getFaceCount(), 2u);
    expectNear(second->getVertices()[2].mPosition, Vec3(1, 0, 1));
}

TEST_F(MeshInstanceTest, ASegmentHitsAScaledAndRotatedMeshWhereExpected) {
    // The plate scaled by (3, 1, 2), turned a quarter about y and moved to (10, 5, 0): it covers world x
    // from 8 to 12 and z from -3 to 3.
    StandardMeshTemplateBase* plate = house();
    auto mesh = instance(plate);
    mesh->setScale(Vec3(3, 1, 2));
    Mat4 placed;
    // The rows are where the mesh axes go: x to -z and z to x. The scaled corner (3, 0, 2) lands
    // at (12, 5, -3), which is why the 3 of the x scale shows up along world z.
    placed.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(10, 5, 0));
    struct Case {
        float x, z;
        bool hits;
    };
    // Misses that the plate would hit unscaled or unturned, and hits that it would miss.
    const Case cases[] = {{11.5f, 2.5f, true}, {10, -2.9f, true}, {12.5f, 0, false}, {10, 3.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x + c.z);
        Vec3 normal, point;
        float facing = 0, depth = 0, distance = 0;
        int material = -1;
        // The matrix passed in has no scale; the mesh adds its own through g_scale and g_scaled.
        const bool hit = mesh->getDistanceToGeometry(false, placed, Vec3(c.x, 10, c.z), Vec3(0, -10, 0), normal,
            point, facing, depth, distance, &material);
        EXPECT_EQ(hit, c.hits);
        // The flag has to be down again after a hit and after a miss, or the next query of an
        // unscaled mesh would be scaled too. The value in g_scale may stay behind, as it counts
        // for nothing without the flag.
        EXPECT_FALSE(g_scaled);
        expectNear(g_scale, Vec3(3, 1, 2));
        if (!hit)
            continue;
        expectNear(point, Vec3(c.x, 5, c.z));
        expectNear(normal, Vec3(0, 1, 0));
        EXPECT_EQ(material, 7);
        // The segment runs from y = 10 to y = 0 and the plate is at 5, so both ends are 5 away on
        // opposite sides; the sign is the negative one.
        EXPECT_FLOAT_EQ(distance, -5);
    }
    // A fan from one start answers as its pieces one by one do, through the same scale.
    const Vec3 start(10, 10, 0);
    Vec3 ends[std::size(cases)];
    VectorHit fan[std::size(cases)];
    // From the shared start the pieces cross y = 5 halfway along, so the one to (12.5, 0, 0)
    // passes (11.25, 5, 0) and hits. The hits column of the cases does not hold here, and the
    // single query is the measure instead.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        ends[i] = Vec3(cases[i].x, 0, cases[i].z);
    mesh->getFanDistancesToGeometry(false, placed, start, ends, std::size(cases), fan);
    EXPECT_FALSE(g_scaled);
    EXPECT_TRUE(fan[0].hit);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        VectorHit one;
        // The fan takes end points but the single query takes a direction, hence ends[i] - start.
        // Points and normals are compared exactly, so both ways have to do the same arithmetic.
        one.hit = mesh->getDistanceToGeometry(false, placed, start, ends[i] - start, one.normal, one.point, one.facing,
            one.depth, one.distance, &one.material);
        EXPECT_EQ(fan[i].hit, one.hit) << i;
        EXPECT_EQ(fan[i].point, one.point) << i;
        EXPECT_EQ(fan[i].normal, one.normal) << i;
        EXPECT_EQ(fan[i].material, one.material) << i;
    }
    // An unscaled instance leaves the hand-over alone.
    auto plain = instance(plate);
    // A mark no query here would write: if the unscaled mesh touched g_scale, the (9, 9, 9) would
    // be gone below.
    ScopedSlot<Vec3> scale(g_scale, Vec3(9, 9, 9));
    Vec3 normal, point;
    float facing, depth, distance;
    EXPECT_TRUE(plain->getDistanceToGeometry(false, Mat4::getIdentity(), Vec3(0.5f, 1, 0.5f), Vec3(0, -2, 0), normal,
        point, facing, depth, distance, nullptr));
    expectNear(g_scale, Vec3(9, 9, 9));
}

TEST_F(MeshInstanceTest, PortalsAreTheTemplates) {
    auto door = instance(house());
    MeshFileDescription bare = meshWithLods({200});
    auto wall = instance(meshTemplate("wall", bare));
    EXPECT_EQ(door->getPortalCount(), 1u);
    EXPECT_EQ(door->getPortalVertexCount(0), 4u);
    std::vector<Vec3> corners;
    door->getPortal(0, corners);
    ASSERT_EQ(corners.size(), 4u);
    expectNear(*door->getPortalVertex(0, 2), Vec3(1, 2, 0));
    // The sector tracking's question, as the template's portal mesh answers it.
    auto* asked = static_cast<IPortalCollider*>(door->queryInterface(IID_IPortalCollider));
    IPortalCollider* own = door->getTemplate() ? static_cast<StandardMeshTemplateBase*>(
        static_cast<IStandardMeshTemplate*>(door->getTemplate()))->getPortalCollider() : nullptr;
    // The segment crosses the door's plane at (0, 1, 0), inside the square. Both sides start from
    // portal 9, which is no portal of this mesh, and must agree on the answer and on the number
    // they leave.
    for (bool forward : {true, false}) {
        unsigned int portal = 9, ownPortal = 9;
        Vec3 normal, point, ownNormal, ownPoint;
        float depth = 0, ownDepth = 0;
        EXPECT_EQ(asked->getFirstPortalIntersection(portal, normal, point, depth, Mat4::getIdentity(), Vec3(0, 1, -1),
                      Vec3(0, 1, 1), forward),
            own->getFirstPortalIntersection(ownPortal, ownNormal, ownPoint, ownDepth, Mat4::getIdentity(),
                Vec3(0, 1, -1), Vec3(0, 1, 1), forward));
        EXPECT_EQ(portal, ownPortal);
    }
    EXPECT_EQ(wall->getPortalCount(), 0u);
    EXPECT_EQ(wall->getPortalVertexCount(0), 0u);
    // The vector still holds the door's four corners from above, so a mesh without portals must
    // clear it and not just leave it alone.
    wall->getPortal(0, corners);
    EXPECT_TRUE(corners.empty());
    EXPECT_EQ(wall->getPortalVertex(0, 0), nullptr);
    unsigned int portal = 0;
    Vec3 normal, point;
    float depth = 0;
    EXPECT_FALSE(wall->getFirstPortalIntersection(portal, normal, point, depth, Mat4::getIdentity(), Vec3(0, 1, -1),
        Vec3(0, 1, 1), true));
    // A skinned mesh answers the collision interfaces but neither portal one.
    auto skinned = instance(meshTemplate("skinned", bare, CID_AnimatedMeshTemplate));
    ASSERT_NE(skinned, nullptr);
    EXPECT_NE(skinned->queryInterface(IID_ICollisionMesh), nullptr);
    EXPECT_EQ(skinned->queryInterface(IID_IPortalMesh), nullptr);
    EXPECT_EQ(skinned->queryInterface(IID_IPortalCollider), nullptr);
    EXPECT_NE(door->queryInterface(IID_IGeometry), nullptr);
}

TEST_F(MeshInstanceTest, InstancesLiveInTheirPoolAndRegisterWithTheRenderer) {
    StandardMeshTemplateBase* meshTemplate = house();
    // A reference to the live record, so count can be read again after each step without another
    // lookup. It is kept by template name.
    const SystemMemory& record = getSystemMemory("StandardMeshTemplate", "StandardMesh", "house");
    const std::uint32_t before = record.count;
    auto mesh = instance(meshTemplate);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(record.count, before + 1);
    ASSERT_EQ(meshRenderer->meshes.size(), 1u);
    mesh->draw(nullptr, nullptr);
    EXPECT_EQ(meshRenderer->drawn.size(), 1u);
    DebugCapture capture;
    // The pool is closed while one instance is still out. Making another then gives null with one
    // error, and giving the old one back reports the second.
    StandardMesh::closeMemory();
    EXPECT_EQ(instance(meshTemplate), nullptr);
    mesh.reset();  // its block goes back to the closed pool
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"mem err", "mem err"}));
    // The late return must still do the rest of the cleaning up: the mesh leaves the renderer's
    // list and the count drops to where it was.
    EXPECT_TRUE(meshRenderer->meshes.empty());
    EXPECT_EQ(record.count, before);
    // The pool belongs to the class and not to this test, so it has to be opened again for
    // whatever makes a mesh afterwards.
    StandardMesh::initMemory();
    EXPECT_NE(instance(meshTemplate), nullptr);
}

}  // namespace
}  // namespace quor::tal2::geom

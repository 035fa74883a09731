/*
 * Builds the small physics world of the collision tests and the bodies in it. The constructor
 * creates the terrain and the physics managers and puts them in their global slots. Bodies and
 * parts are both put together by make(); body() then lists its object with the managers, while
 * part() hangs it under a parent. Box meshes are generated, written to bytes and loaded again, so
 * the tests use the real loader. The fixture keeps templates, meshes and bodies until the end, and
 * its destructor takes the bodies out of the managers while these still exist.
 */
#include "tests/world/physics/CollisionTest.h"

#include "tests/geom/GeomStreams.h"
#include "world/physics/PointResponsePhysics.h"
#include "world/physics/ResponsePhysics.h"
#include "world/physics/StaticResponsePhysics.h"

namespace tarvos::test {

using quor::tal2::tool::TestBsp;
using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;
using quor::tal2::tool::bspFacesOf;
using quor::tal2::tool::simpleMeshBytes;
using quor::tal2::tool::triangleNormal;

namespace {

template <unsigned int ClassId>
using KindTemplate = TestTemplate<Hittable, ClassId>;

// The class id is a template argument, so an id known only at run time has to be mapped to a type
// here. Ids without a case, 0 included, get the plain test template; a new kind needs a case of
// its own. The caller takes over the result.
IObjectTemplate* templateOf(unsigned int classId) {
    IBase* made = nullptr;
    switch (classId) {
    case CID_GWSoldierTemplate:
        made = KindTemplate<CID_GWSoldierTemplate>::create(IID_IObjectTemplate, nullptr);
        break;
    case CID_ProjectileTemplate:
        made = KindTemplate<CID_ProjectileTemplate>::create(IID_IObjectTemplate, nullptr);
        break;
    default:
        made = KindTemplate<CID_TestTemplate>::create(IID_IObjectTemplate, nullptr);
    }
    return static_cast<IObjectTemplate*>(made);
}

}  // namespace

SmartPtr<geom::SimpleCollisionMesh> boxCollisionMesh(const Vec3& half, int material, const std::vector<Vec3>& further) {
    std::vector<TestVertex> vertices;
    // The bits of i pick the signs of x, y and z: corner 5 (binary 101) is at (+x, -y, +z).
    for (int i = 0; i < 8; ++i)
        vertices.push_back({Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z),
            static_cast<std::uint16_t>(material)});
    // Corners run around the rim of each side, so the fan below covers it: 0, 1, 3, 2 gives the
    // triangles 0-1-3 and 0-3-2. Listed in any crossing order they would overlap.
    const int sides[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    std::vector<TestFace> faces;
    for (const auto& side : sides) {
        // The box is centred on the origin, so the centre of a side also serves as its outward
        // direction. A triangle whose normal points against it has two corners swapped.
        Vec3 centre;
        for (int corner : side)
            centre += vertices[corner].position * 0.25f;
        for (const auto& [b, c] : {std::pair{1, 2}, std::pair{2, 3}}) {
            std::uint16_t v[3] = {std::uint16_t(side[0]), std::uint16_t(side[b]), std::uint16_t(side[c])};
            if (triangleNormal(vertices[v[0]].position, vertices[v[1]].position, vertices[v[2]].position).dot(centre) <
                0)
                std::swap(v[1], v[2]);
            faces.push_back({{v[0], v[1], v[2]}, static_cast<std::uint16_t>(material)});
        }
    }
    // Added last, so that the face indices 0 to 7 keep meaning the corners.
    for (const Vec3& position : further)
        vertices.push_back({position, static_cast<std::uint16_t>(material)});
    return collisionMeshOf(vertices, faces);
}

SmartPtr<geom::SimpleCollisionMesh> collisionMeshOf(const std::vector<TestVertex>& vertices,
    const std::vector<TestFace>& faces) {
    SmartPtr<geom::SimpleCollisionMesh> mesh(new geom::SimpleCollisionMesh());
    // A failed load fails the test but still returns the mesh; ASSERT_TRUE cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(mesh->load(
        streamOf(simpleMeshBytes(vertices, faces, TestBsp::singleLeaf(bspFacesOf(vertices, faces)).bytes()))));
    return mesh;
}

SmartPtr<geom::SimpleCollisionMesh> giveCollisionBox(FakeGeometry& geometry, const Vec3& half, int material) {
    SmartPtr<geom::SimpleCollisionMesh> mesh = boxCollisionMesh(half, material);
    geometry.box.mMin = -half;
    geometry.box.mMax = half;
    // Half the diagonal: extents (1, 2, 2) give a radius of 3. Tests that choose bodies by radius
    // rely on this.
    geometry.radius = half.getMagnitude();
    geometry.collisionMesh = static_cast<geom::ICollisionMesh*>(mesh.get());
    geometry.collider = static_cast<geom::IVectorCollider*>(mesh.get());
    return mesh;
}

// The slots take raw pointers from the managers, so the managers must stay declared before the
// slots in the class. Members are then built in the needed order, and on destruction the slots go
// first.
CollisionTest::CollisionTest()
    : mTerrain(static_cast<geom::NullTerrain*>(
          static_cast<geom::ITerrain*>(geom::NullTerrain::create(geom::IID_ITerrain, nullptr)))),
      mNodes(static_cast<PhysicsNodeManager*>(
          static_cast<IPhysicsNodeManager*>(PhysicsNodeManager::create(IID_IPhysicsNodeManager, nullptr)))),
      mResponses(static_cast<ResponsePhysicsManager*>(
          static_cast<IResponsePhysicsManager*>(ResponsePhysicsManager::create(IID_IResponsePhysicsManager, nullptr)))),
      mTerrainSlot(geom::terrainBase, mTerrain.get()), mNodeSlot(physicsNodeManager, mNodes.get()),
      mResponseSlot(responsePhysicsManager, mResponses.get()) {
    manager().initGrid(Vec2(-512, -512), Vec2(512, 512), 0, Vec3());
    mTerrain->setWaterLevel(-100);  // dry unless a test floods it
}

CollisionTest::~CollisionTest() {
    // Parts are in this list too, though part() never adds them itself, so removal is also asked
    // for them. Static bodies may have no node.
    for (Hittable* object : mBodies) {
        mResponses->removeObject(object);
        if (object->getPhysicsNode())
            mNodes->removePhysicsNode(object->getPhysicsNode());
    }
}

Hittable* CollisionTest::make(const Pos3& at, const Vec3& half, Kind kind, unsigned int templateClass, int material) {
    // Kept in the fixture so that it outlives its object. For class 0 a template is made as well,
    // but the object gets none.
    IObjectTemplate* objectTemplate = mTemplates.emplace_back(templateOf(templateClass)).get();
    auto* object = new Hittable(templateClass ? objectTemplate : nullptr);
    mBodies.push_back(object);
    object->setAbsolutePosition(at);
    mMeshes.push_back(giveCollisionBox(giveBox(object, -half, half), half, material));
    IResponsePhysics* mobile = nullptr;
    // The hook applies to mobile bodies only, and so also to parts, which are always mobile.
    if (kind == Kind::Mobile)
        mobile = mMakeMobileResponse ? mMakeMobileResponse() : new ResponsePhysics();
    // The cast gives the two unrelated response classes a common pointer type, which the
    // conditional needs.
    SmartPtr<IResponsePhysics> response(kind == Kind::Mobile ? mobile
                                        : kind == Kind::Point
                                            ? static_cast<IResponsePhysics*>(new PointResponsePhysics())
                                            : new StaticResponsePhysics());
    response->setObject(object);
    // Grip 1 resists sliding in every direction; wheel tests set 2, which resists only sideways.
    response->setPermanentGrip(1);
    object->setComponent(IID_IResponsePhysics, response);
    if (kind == Kind::Mobile)
        attachNode(object, new PhysicsNode());
    else if (kind == Kind::Point)
        attachNode(object, new PointPhysicsNode());
    return object;
}

void CollisionTest::useMesh(Hittable* object, SmartPtr<geom::SimpleCollisionMesh> mesh) {
    auto* geometry = static_cast<FakeGeometry*>(object->getGeometry());
    geometry->collisionMesh = static_cast<geom::ICollisionMesh*>(mesh.get());
    geometry->collider = static_cast<geom::IVectorCollider*>(mesh.get());
    // The response may still hold the box it looked up before, so it has to fetch its collision
    // again.
    responseOf(object).setDirtyCollisionLodCache();
    // Moved last, because the lines above still read the pointer. The replaced box stays in the
    // list too.
    mMeshes.push_back(std::move(mesh));
}

Hittable* CollisionTest::body(const Pos3& at, const Vec3& half, Kind kind, unsigned int templateClass, int material) {
    Hittable* object = make(at, half, kind, templateClass, material);
    object->updateFlags(OFHasCollision | OFIsInGrid, 0);
    mResponses->addObject(object);
    if (object->getPhysicsNode())
        mNodes->addPhysicsNode(object->getPhysicsNode());
    return object;
}

Hittable* CollisionTest::part(ICompositeObject* parent, const Vec3& offset, const Vec3& half) {
    Hittable* object = make(Pos3(0, 0, 0), half, Kind::Mobile, 0, 0);
    // The parent comes first, as the offset is relative to it. The part gets no grid flag and is
    // not listed with the managers: the passes reach it through its root's chain of responses.
    parent->addChild(object);
    object->setRelativePosition(offset);
    object->updateFlags(OFHasCollision, 0);
    return object;
}

}  // namespace tarvos::test

/*
 * Sets up a small live world for tests and fills it with objects that have box-shaped collision
 * and, if wanted, an AI part. The constructor registers the memory pools and the object module,
 * then starts an object manager with a grid of 1024 x 1024. Templates, AI parts, geometries and
 * meshes are kept in the fixture's own containers, while placed objects are handed out as plain
 * pointers. The destructor takes things down in dependency order, objects first and the module
 * last.
 */
#include "tests/game/ai/path/MapWorld.h"

#include "core/MemoryPool.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"
#include "world/api/WorldModules.h"

namespace tarvos::test {

namespace {

using namespace quor::tal2;
using tool::TestFace;
using tool::TestVertex;

// Offers the two memory pool classes by id; the fixture then selects the null one as the default.
// The private destructor rules out instances on the stack, so the lifetime follows the reference
// count.
class PoolClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_MemoryPool, "quor.tal2.MemoryPool.Standard", standardFactory<quor::tal2::MemoryPool>);
        classes.emplace_back(CID_MemoryPoolNull, "quor.tal2.MemoryPool.Null",
            standardFactory<quor::tal2::MemoryPoolNull>);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}

private:
    ~PoolClasses() override = default;
};

SmartPtr<geom::SimpleCollisionMesh> meshOf(const std::vector<TestVertex>& vertices,
    const std::vector<TestFace>& faces) {
    SmartPtr<geom::SimpleCollisionMesh> mesh(new geom::SimpleCollisionMesh());
    // The mesh goes through the real loader, from bytes with a single-leaf BSP. A failed load is
    // reported as a test failure, but the mesh is still returned.
    EXPECT_TRUE(mesh->load(streamOf(
        tool::simpleMeshBytes(vertices, faces, tool::TestBsp::singleLeaf(tool::bspFacesOf(vertices, faces)).bytes()))));
    return mesh;
}

}  // namespace

MapWorld::MapWorld() : mObjectModule(world::newObjectModule()) {
    SmartPtr<PoolClasses> pools(new PoolClasses());
    mClasses->registerServer(pools);
    mClasses->registerServer(mObjectModule);
    // Chosen before the module starts, so pools requested by interface during init already resolve
    // to the null class.
    mClasses->setDefaultClass(IID_IMemoryPool, CID_MemoryPoolNull);
    mObjectModule->init();
    mManager.reset(new world::ObjectManager());
    mManagerSlot.set(mManager.get());
    mManager->initGrid(Vec2(0, 0), Vec2(1024, 1024), 0, Vec3());
}

MapWorld::~MapWorld() {
    // Objects go while the manager is still installed. The slot is restored before the manager is
    // destroyed, so the global does not point to a dead one, and the templates outlive the objects
    // made from them.
    mManager->deleteAllRegisteredObjects();
    mManagerSlot.restore();
    mManager.reset();
    mTemplates.clear();
    mObjectModule->close();
}

SmartPtr<geom::SimpleCollisionMesh> MapWorld::boxMesh(const Vec3& low, const Vec3& high) {
    std::vector<TestVertex> vertices;
    // The bits of i pick the corner, 1 for x, 2 for y and 4 for z: corner 5 has high x, low y and
    // high z.
    for (int i = 0; i < 8; ++i)
        vertices.push_back({Vec3(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z)});
    const Vec3 middle = (low + high) * 0.5f;
    const int sides[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    std::vector<TestFace> faces;
    for (const auto& side : sides) {
        Vec3 centre;
        // Sums to the vector from the box's middle to the side's centre, which points outward.
        for (int corner : side)
            centre += (vertices[corner].position - middle) * 0.25f;
        // Splits the side into the triangles 0-1-2 and 0-2-3 of its corner list.
        for (const auto& [b, c] : {std::pair{1, 2}, std::pair{2, 3}}) {
            std::uint16_t v[3] = {std::uint16_t(side[0]), std::uint16_t(side[b]), std::uint16_t(side[c])};
            // A normal against the outward direction gets two corners swapped, so the winding in
            // the table of sides does not matter.
            if (tool::triangleNormal(vertices[v[0]].position, vertices[v[1]].position, vertices[v[2]].position)
                    .dot(centre) < 0)
                std::swap(v[1], v[2]);
            faces.push_back({{v[0], v[1], v[2]}, 0});
        }
    }
    return meshOf(vertices, faces);
}

// The winding stays as given: the caller's order of corners decides which way the triangle faces.
SmartPtr<geom::SimpleCollisionMesh> MapWorld::triangleMesh(const Vec3& a, const Vec3& b, const Vec3& c) {
    return meshOf({{a}, {b}, {c}}, {{{0, 1, 2}, 0}});
}

MapTemplate* MapWorld::makeTemplate(const std::string& name, unsigned int classId) {
    mTemplates.emplace_back(new MapTemplate(classId));
    mTemplates.back()->setName(name);
    // The fixture keeps ownership; the pointer is good until its destructor clears the templates.
    return mTemplates.back().get();
}

FakeAIObject* MapWorld::aiPart(std::initializer_list<quor::gw::ai::InformationType> types, unsigned int plugIns) {
    FakeAIObject* part = mParts.emplace_back(new FakeAIObject()).get();
    // One bit per type value: a type of value 3 sets bit 8.
    for (quor::gw::ai::InformationType type : types)
        part->types |= 1u << type;
    part->plugIns = plugIns;
    return part;
}

world::CompositeObject* MapWorld::place(MapTemplate* objectTemplate, const Vec3& at, const Vec3& low, const Vec3& high,
    FakeAIObject* ai, world::ICompositeObject* parent) {
    auto* object = new world::CompositeObject(objectTemplate);
    // The radius is half the box's diagonal: a box of 2 x 4 x 4 gives (1, 2, 2), so 3.
    FakeGeometry& geometry = mGeometries.emplace_back(((high - low) * 0.5f).getMagnitude());
    geometry.box.mMin = low;
    geometry.box.mMax = high;
    mMeshes.push_back(boxMesh(low, high));
    geometry.collisionMesh = static_cast<geom::ICollisionMesh*>(mMeshes.back().get());
    geometry.collider = static_cast<geom::IVectorCollider*>(mMeshes.back().get());
    object->setComponent(geom::IID_IGeometry, geometry.asBase());
    if (ai)
        object->setComponent(quor::gw::ai::IID_IAIObject, ai);
    // A child is attached first and then placed relative to its parent; a root gets a world
    // position and the visibility, collision and grid flags, which a child is not given here.
    if (parent) {
        parent->addChild(object);
        object->setRelativePosition(at);
    } else {
        object->setAbsolutePosition(Pos3(at));
        object->updateFlags(world::OFIsVisible | world::OFHasCollision, 0);
        object->updateFlags(world::OFIsInGrid, 0);
    }
    return object;
}

}  // namespace tarvos::test

#pragma once
// The collision passes in a small world: the physics singletons in their slots, a flat null terrain with
// its water level, an object grid, material values, and bodies whose collision geometry is a real box
// mesh loaded from its file form. Bodies record the collisions they are told of.
#include "geom/collision/SimpleCollisionMesh.h"
#include "geom/terrain/NullTerrain.h"
#include "tests/fakes/FakeGameRules.h"
#include "tools/content/CollisionWriter.h"
#include "tests/world/physics/PhysicsTest.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IProjectileObject.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/physics/PointPhysicsNode.h"
#include "world/physics/ResponsePhysicsManager.h"

#include <functional>
#include <vector>

namespace tarvos::test {

using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;

// A composite object that records what collides with it and takes every collision. Made from a
// projectile template it is a projectile, fired by the owner.
class Hittable : public CompositeObject, public IProjectileObject {
public:
    using CompositeObject::CompositeObject;

    struct Hit {
        IObject* other;
        Vec3 speed, normal, point;
        int material, otherMaterial;
    };
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point, int material,
        int otherMaterial) override {
        hits.push_back({other, speed, normal, point, material, otherMaterial});
        return true;
    }
    int getOwningPlayerId() override { return owner; }
    std::vector<Hit> hits;
    int owner = -1;
};

enum class Kind { Mobile, Point, Static };

// A real collision mesh of the vertices and faces, loaded from its file form.
SmartPtr<geom::SimpleCollisionMesh> collisionMeshOf(const std::vector<TestVertex>& vertices,
    const std::vector<TestFace>& faces);
// A real collision mesh of a box: its eight corners and twelve outward-facing triangles (vertex and face
// materials as given), then the further vertices, which no face uses.
SmartPtr<geom::SimpleCollisionMesh> boxCollisionMesh(const Vec3& half, int material = 0,
    const std::vector<Vec3>& further = {});
// Makes a box of those half extents the geometry's bounds and collision: a real box mesh loaded from its
// file form (vertex and face materials as given), which the caller keeps while the geometry is in use.
SmartPtr<geom::SimpleCollisionMesh> giveCollisionBox(FakeGeometry& geometry, const Vec3& half, int material = 0);

class CollisionTest : public PhysicsTest {
protected:
    CollisionTest();
    ~CollisionTest() override;

    // A root body of the template class (0: none) at the position, a box of those half extents as
    // geometry and collision mesh (vertex and face materials as given), listed with the managers.
    Hittable* body(const Pos3& at, const Vec3& half, Kind kind = Kind::Mobile, unsigned int templateClass = 0,
        int material = 0);
    // A part of the parent at the offset, with its own response but its parent's body.
    Hittable* part(ICompositeObject* parent, const Vec3& offset, const Vec3& half);
    static IResponsePhysics& responseOf(IObject* object) { return *object->mResponsePhysics; }
    // Makes the mesh the body's collision in place of its box (its geometry keeps the box's bounds).
    void useMesh(Hittable* object, SmartPtr<geom::SimpleCollisionMesh> mesh);

    SmartPtr<geom::NullTerrain> mTerrain;
    CallLog mLog;
    FakeMaterialManager mMaterials{mLog};
    SmartPtr<PhysicsNodeManager> mNodes;
    SmartPtr<ResponsePhysicsManager> mResponses;
    // Makes the mobile bodies' responses (plain ResponsePhysics unless set).
    std::function<IResponsePhysics*()> mMakeMobileResponse;

private:
    Hittable* make(const Pos3& at, const Vec3& half, Kind kind, unsigned int templateClass, int material);

    ScopedSlot<geom::ITerrain*> mTerrainSlot;
    ScopedSlot<IMaterialManager*> mMaterialSlot{materialManager, &mMaterials};
    ScopedSlot<IPhysicsNodeManager*> mNodeSlot;
    ScopedSlot<IResponsePhysicsManager*> mResponseSlot;
    std::vector<SmartPtr<IObjectTemplate>> mTemplates;
    std::vector<SmartPtr<geom::SimpleCollisionMesh>> mMeshes;
    std::vector<Hittable*> mBodies;
};

}  // namespace tarvos::test

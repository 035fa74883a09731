#pragma once
// What the three collision-response kinds share: the object (not owned), the collision groups, the
// cached collision mesh and distance query of the object's geometry, and the next-to-check chain that
// links the responses of one object tree, starting at the root's, so the collision passes visit every
// collidable part of a vehicle after its body. And what the point and the static kind share besides:
// they gather no contacts and keep no grip, surface speed or corrections.
#include "core/RefCounted.h"
#include "world/api/IResponsePhysics.h"

namespace quor::tal2::world {

class ResponsePhysicsBase : public RefCounted<IResponsePhysics> {
public:
    void setObject(IObject* object) override { mObject = object; }
    IObject* getObject() override { return mObject; }
    void addToCollisionGroup(unsigned int groups) override { mCollisionGroups |= groups; }
    void removeFromCollisionGroup(unsigned int groups) override { mCollisionGroups &= ~groups; }
    unsigned int getCollisionGroups() override { return mCollisionGroups; }
    // Marks the component stale and dissolves the chain from here on.
    void setDirtyNextToCheck() override;
    // A stale root builds its tree's chain again; every component returns its successor.
    IResponsePhysics* getNextToCheck() override;
    IResponsePhysics* getSimpleNextToCheck() override { return mNextToCheck; }
    void setNextToCheck(IResponsePhysics* next) override;
    void resetNextToCheck() override;
    // The object collides (flag 0x200), has a geometry, a collision mesh with vertices and a collider.
    bool shouldCheckCollision() override;
    void setDirtyCollisionLodCache() override;
    // Switches the cached mesh to the level (level 0 when the mesh has fewer).
    geom::IVectorCollider* getFaceCollision(unsigned char level) override;
    geom::ICollisionMesh* getVertexCollision(unsigned char level) override;
    IResponsePhysics* getRootResponse() override;

protected:
    ~ResponsePhysicsBase() override = default;

    // The cached lookups; without switchLevel the mesh keeps the level it has.
    geom::ICollisionMesh* vertexCollision(unsigned char level, bool switchLevel);
    geom::IVectorCollider* faceCollision(unsigned char level, bool switchLevel);

    IObject* mObject = nullptr;
    unsigned int mCollisionGroups = 0;
    bool mNextToCheckDirty = true;
    IResponsePhysics* mNextToCheck = nullptr;
    bool mVertexCollisionDirty = true;
    bool mFaceCollisionDirty = true;
    geom::ICollisionMesh* mCollisionMesh = nullptr;    // not owned
    geom::IVectorCollider* mVectorCollider = nullptr;  // not owned
};

class PassiveResponsePhysics : public ResponsePhysicsBase {
public:
    void reset() override {}
    void impulseOn(const Vec3&, const Vec3&, const Vec3&, float, int, int) override {}
    void addFriction(IPhysicsNode*, float, float, float, float, float, float) override {}
    bool getIsIntersectingTerrain(Vec3&) override { return false; }
    unsigned char getPermanentGrip() override { return 0; }
    void setPermanentGrip(unsigned char) override {}
    void setSurfacePositionalSpeed(const Vec3&) override {}
    const Vec3& getSurfacePositionalSpeed() override;
    const Vec3& getPositionalAdjusts() override;

protected:
    ~PassiveResponsePhysics() override = default;
};

}  // namespace quor::tal2::world

#pragma once
// PointResponsePhysics: the collision response of a point-mass object (a projectile). It does not push
// its object: it keeps the first surface the object crossed during the step and hands that hit to the
// object's handleCollision, which decides what happens. It takes no part in the chains of object trees.
#include "world/physics/ResponsePhysicsBase.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

class PointResponsePhysics : public PassiveResponsePhysics, public PhysicsPooled<PointResponsePhysics> {
public:
    static constexpr const char* kPoolName = "PointResponsePhysics";

    // Delivers the step's first hit, if any, to the object's handleCollision.
    void solveImpulse(IPhysicsNode* node) override;
    void checkVsTerrain(float timeStep) override;
    void checkObjectVsObject(IObject* object, IObject* other, float timeStep, float weight) override;
    void setCollisionChecked(unsigned int stamp) override { mCollisionChecked = stamp; }
    unsigned int getCollisionChecked() override { return mCollisionChecked; }
    void setDirtyNextToCheck() override {}
    IResponsePhysics* getNextToCheck() override { return nullptr; }
    IResponsePhysics* getSimpleNextToCheck() override { return nullptr; }
    // Both report the misuse and change nothing.
    void setNextToCheck(IResponsePhysics* next) override;
    void resetNextToCheck() override;
    bool shouldCheckCollision() override { return true; }
    // The cached lookups, leaving the mesh at its level.
    geom::IVectorCollider* getFaceCollision(unsigned char level) override { return faceCollision(level, false); }
    geom::ICollisionMesh* getVertexCollision(unsigned char level) override { return vertexCollision(level, false); }
    unsigned int getClassID() override { return CID_PointResponsePhysics; }

    // The hit kept for this step: -1 none, else its squared distance from the end of the path.
    float getBestHitDistance() const { return mBestHit; }

protected:
    ~PointResponsePhysics() override = default;

    // Keeps the hit when it lies nearer the start of the path than the one kept.
    void keepHit(float distance, IObject* object, const Vec3& point, const Vec3& ownPosition, const Vec3& speed,
        const Vec3& normal, int material);

    unsigned int mCollisionChecked = 0;
    float mBestHit = -1;
    IObject* mHitObject = nullptr;  // null: the terrain or the water
    Vec3 mHitPoint;
    Vec3 mOwnPositionAtHit;
    Vec3 mHitSpeed;
    Vec3 mHitNormal;
    int mOwnMaterial = 0;
    int mHitMaterial = 0;
};

}  // namespace quor::tal2::world

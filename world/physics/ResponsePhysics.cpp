#include "world/physics/ResponsePhysics.h"

#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

IBase* ResponsePhysics::create(unsigned int iid, IBase* outer) { return pooledFactory<ResponsePhysics>(iid, outer); }

void ResponsePhysics::reset() {
    mPositionalAdjusts = Vec3();
    mRootAdjusts = Vec3();
    mSpeedAdjusts = Vec3();
    mContactCount = 0;
    mMeanNormal = Vec3();
    mMeanContactSpeed = Vec3();
    mMeanContactPoint = Vec3();
}

bool ResponsePhysics::getIsIntersectingTerrain(Vec3& point) {
    point = mTerrainContactPoint;
    return mIntersectingTerrain;
}

// The contact tests and the impulses they lead to come with the collision passes; until then no contact
// reaches a component and these change nothing.
void ResponsePhysics::impulseOn(const Vec3&, const Vec3&, const Vec3&, float, int, int) {}
void ResponsePhysics::solveImpulse(IPhysicsNode*) {}
void ResponsePhysics::addFriction(IPhysicsNode*, float, float, float, float, float, float) {}
void ResponsePhysics::checkVsTerrain(float) {}
void ResponsePhysics::checkObjectVsObject(IObject*, IObject*, float, float) {}

}  // namespace quor::tal2::world

/*
 * Sweeps a projectile's path of the last step against other objects, the ground and the water, and
 * reports a single hit. checkObjectVsObject and checkVsTerrain both feed keepHit, which holds the
 * earliest hit in mBestHit and the fields beside it; solveImpulse then hands that hit to the
 * object and empties the slot. The tests must therefore run before solveImpulse. Each path is
 * rebuilt backwards from the present position and speed, so the object has to be moved before it
 * is tested.
 */
#include "world/physics/PointResponsePhysics.h"

#include "core/Debug.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IProjectileObject.h"
#include "world/api/ISoldierLatency.h"
#include "world/api/PhysicsStatistics.h"
#include "world/object/ObjectTree.h"
#include "world/physics/CollisionKinds.h"
#include "world/physics/PhysicsMath.h"

namespace quor::tal2::world {

namespace {

// The player who fired the projectile, when it is one and the player exists.
IPlayer* shooterOf(IObject* projectile) {
    IProjectileObject* shot = getProjectileObject(projectile);
    return shot && playerManager ? playerManager->getPlayerFromId(shot->getOwningPlayerId()) : nullptr;
}

}  // namespace

void PointResponsePhysics::setNextToCheck(IResponsePhysics*) {
    debugError() << "PointResponsePhysics shouldn't use setNextToCheck";
}

void PointResponsePhysics::resetNextToCheck() { debugError() << "PointResponsePhysics shouldn't use resetNextToCheck"; }

// The distance is squared, which orders hits the same way without a root. On a path 10 long, a hit
// 3 from the start gives 49 and one 8 from the start gives 4, so the first is kept. The resting
// value -1 lets even a hit exactly at the end, distance 0, be kept; of two equal distances the one
// reported first stays.
void PointResponsePhysics::keepHit(float distance, IObject* object, const Vec3& point, const Vec3& ownPosition,
    const Vec3& speed, const Vec3& normal, int material) {
    // Measured from the end of the path: the farther, the earlier in the step.
    if (distance <= mBestHit)
        return;
    mBestHit = distance;
    mHitObject = object;
    mHitPoint = point;
    mOwnPositionAtHit = ownPosition;
    mHitSpeed = speed;
    mHitNormal = normal;
    mOwnMaterial = 0;
    mHitMaterial = material;
}

void PointResponsePhysics::checkObjectVsObject(IObject* a, IObject* b, float timeStep, float) {
    if (!a || !b)
        return;
    const bool soldierHit = isSoldier(b) && isProjectile(a);
    IPlayer* shooter = soldierHit ? shooterOf(a) : nullptr;
    // A soldier in the same object tree as the shooter's vehicle is passed over, so a shot does
    // not strike the crew it is fired from.
    if (shooter && getRootParent(static_cast<const IObject*>(b)) == getRootParent(shooter->getVehicle()))
        return;
    IResponsePhysics* responseB = b->mResponsePhysics.get();
    geom::IVectorCollider* collider = responseB ? responseB->getFaceCollision(1) : nullptr;
    IPhysicsNode* node = a->getPhysicsNode();
    if (!collider || !node)
        return;
    // B is tested where it stands now, so its motion is taken out of the path: at speed 300
    // against a B moving 30 the same way, a step of 1/30 sweeps 9 and not 10. The root's speed is
    // used because a part travels with its body.
    IObject* rootB = getRootParent(static_cast<const IObject*>(b));
    IPhysicsNode* nodeB = rootB ? rootB->getPhysicsNode() : nullptr;
    const Vec3 travel = (node->getPositionalSpeed() - (nodeB ? nodeB->getPositionalSpeed() : Vec3())) * timeStep;
    const Pos3 end = a->getAbsolutePosition();
    const Vec3 start = getRootParent(static_cast<const IObject*>(a))->getAbsolutePosition() - travel;
    physicsStatistics.statCheckVectors += 1;
    Mat4 transformation = b->getAbsoluteTransformation();
    // With a known shooter the soldier is tested at the position getLatencyPosition gives for that
    // shooter; the rotation stays the present one.
    if (ISoldierLatency* soldier = shooter ? getSoldierLatency(b) : nullptr)
        transformation.at(3) = soldier->getLatencyPosition(shooter);
    Vec3 n, p;
    float facing = 0, depth = 0, distance = 0;
    int material = 1;
    if (!collider->getDistanceToGeometry(false, transformation, start, end - start, n, p, facing, depth, distance,
            &material))
        return;
    if (!isSolidMaterial(material))
        return;
    const Vec3 fromEnd = p - end;
    // The speed is taken relative to the struck spot, so the surface of a turning body counts with
    // its tangent speed there.
    const Vec3 surfaceSpeed = nodeB ? nodeB->getTangentSpeed(Pos3(p)) : Vec3();
    keepHit(fromEnd.dot(fromEnd), b, p, end, node->getPositionalSpeed() - surfaceSpeed, n, material);
}

void PointResponsePhysics::checkVsTerrain(float timeStep) {
    if ((mCollisionGroups & CGLandscape) || !mObject)
        return;
    IPhysicsNode* node = mObject->getPhysicsNode();
    geom::ITerrain* terrain = geom::terrainBase;
    if (!node || !terrain)
        return;
    const Pos3 end = mObject->getAbsolutePosition();
    // Cleared on each test; a water crossing that is kept below sets a depth again.
    node->setUnderWater(0);
    const float water = terrain->getWaterLevel(0, 0);
    const Vec3 travel = node->getPositionalSpeed() * timeStep;
    const Vec3 start = end - travel;
    geom::IVectorCollider* ground =
        responsePhysicsManager ? responsePhysicsManager->getTerrainVectorCollider() : nullptr;
    Vec3 n, p;
    float facing = 0, depth = 0, distance = 0;
    if (ground &&
        ground->getDistanceToGeometry(false, kPhysicsIdentity, start, travel, n, p, facing, depth, distance, nullptr)) {
        const Vec3 fromEnd = p - end;
        keepHit(fromEnd.dot(fromEnd), nullptr, p, end, node->getPositionalSpeed(), n, terrain->getMaterial(p.x, p.z));
        // A falling path meets ground above the water level before the water, so the crossing need
        // not be looked for.
        if (p.y > water)
            return;
    }
    // The path crosses the water level downwards.
    if (end.y <= water && water <= start.y && end.y != start.y) {
        // f is the share of the path above the water. From y 6 to y -2 with water at 0 it is 1 -
        // (-2 / -8) = 0.75, and 6 - 8 * 0.75 = 0. The condition rules out equal heights, which
        // would divide by zero.
        const float f = 1 - (end.y - water) / (end.y - start.y);
        const Vec3 crossing = start + travel * f;
        const Vec3 fromEnd = crossing - end;
        const float q = fromEnd.dot(fromEnd);
        // Ground under the water lies nearer the end, so the crossing replaces it. An object hit
        // earlier on the path stays, and the depth stays 0.
        if (q > mBestHit) {
            node->setUnderWater(water - end.y);
            keepHit(q, nullptr, crossing, end, node->getPositionalSpeed(), Vec3(0, 1, 0), kWaterMaterial);
        }
    }
}

void PointResponsePhysics::solveImpulse(IPhysicsNode*) {
    if (mBestHit < 0 || !mObject)
        return;
    // Emptied before the call, so the same hit is not delivered twice. The other fields keep their
    // old values, which mean nothing while mBestHit is negative.
    mBestHit = -1;
    mObject->handleCollision(mHitObject, mHitSpeed, mHitNormal, mHitPoint - mOwnPositionAtHit, mOwnMaterial,
        mHitMaterial);
}

}  // namespace quor::tal2::world

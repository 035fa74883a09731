// What a projectile does in flight: its tracer grows, its proximity fuse looks for targets, and its
// collisions end, stick or let it pass, and mark what they hit.
#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "geom/api/IGeometry.h"
#include "io/file/System.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IDecalEmitter.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISoldierProjectileHit.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/object/ObjectPredicator.h"
#include "world/physics/CollisionKinds.h"

#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kMaxTargetMass = 100000.0f;
constexpr float kMinUnderWaterTargetMass = 50000.0f;
// Compared with a squared speed, so it stands for a speed of 2.5.
constexpr float kMinTargetSpeedSqr = 6.25f;
constexpr float kMarkLift = 0.02f;  // metres

// An object whose node is left out of the normal physics pass rides along with its parent.
bool isRidingPhysics(IObject* object) {
    IPhysicsNode* node = object->getPhysicsNode();
    return node && node->getHasSeparatePhysicsUpdate();
}

}  // namespace

// The tracer and the fuse share one update flag, and a detonated projectile does neither.
void Projectile::handleUpdate(float, unsigned int pass) {
    if ((pass & 0x4) || mIsDetonated)
        return;
    updateTracer();
    checkProximityFuse();
}

// The length grows by 20 times the speed per second up to speed / scaler, so at a steady speed it
// is full after 1 / (20 * scaler) seconds. With speed 300 and scaler 0.5 the cap is 600, reached
// after 0.1 seconds. The age is taken from the exact clock, not from world time.
void Projectile::updateTracer() {
    const float scaler = getProjectileTemplate()->projectileSettings().tracerScaler;
    auto* scaleable =
        getGeometry() ? static_cast<geom::IScaleable*>(getGeometry()->queryInterface(geom::IID_IScaleable)) : nullptr;
    if (scaler <= 0.0f || !scaleable)
        return;
    const float speed = getPhysicsNode() ? getPhysicsNode()->getPositionalSpeed().getMagnitude() : 0.0f;
    const float full = speed / scaler;
    float length = 20.0f * speed * static_cast<float>(io::exactTime() - mActivationExactTime);
    if (length > full) {
        // Fully grown: no more per-tick updates, the proximity fuse's included.
        updateFlags(0, OFHasUpdate);
        length = full;
    }
    scaleable->setScale(Vec3(10, 10, length));
}

// Looks through root objects near the projectile and detonates at the first that qualifies, in the
// order of the list rather than by distance. The primer keeps the fuse quiet until more than that
// many seconds of world time have passed since activation.
bool Projectile::checkProximityFuse() {
    const ProjectileSettings& s = getProjectileTemplate()->projectileSettings();
    const float reach = s.explodeNearEnemyDistance;
    if (reach <= 0.0f || !(flownTime() > s.proximityFusePrimer) || !objectManager)
        return false;
    IPhysicsNode* ownNode = getPhysicsNode();
    const float ownMass = ownNode ? ownNode->getMass() : 0.0f;
    const bool underWater = ownNode && ownNode->getUnderWater() != 0.0f;
    const Pos3 position = getAbsolutePosition();
    ObjectVector candidates;
    ObjectFlagPredicator roots(OFIsRoot);
    objectManager->getObjectsFromGrid(position, reach, candidates, &roots);
    for (IObject* candidate : candidates) {
        // Candidates need an armor, and soldiers do not set the fuse off.
        if (!candidate->queryComponent(IID_IArmor, IID_IArmor) || isSoldier(candidate))
            continue;
        IPhysicsNode* node = candidate->getPhysicsNode();
        if (!node) {
            debugError() << "No physicsNodeComp!";
            continue;
        }
        const float targetMass = node->getMass();
        const Vec3 offset = candidate->getAbsolutePosition() - position;
        // Above water a target must be heavier than the projectile, not above the mass limit,
        // within reach and moving, so a parked vehicle is passed over. Under water it needs the
        // larger minimum mass, may stand still, and only its height difference is measured here.
        if (!underWater) {
            if (targetMass <= ownMass || targetMass > kMaxTargetMass || offset.getMagnitudeSqr() > reach * reach)
                continue;
            if (node->getPositionalSpeed().getMagnitudeSqr() < kMinTargetSpeedSqr)
                continue;
        } else {
            if (targetMass < kMinUnderWaterTargetMass || std::fabs(offset.y) > reach)
                continue;
        }
        // Return at once: a projectile without a networkable is destroyed by this call.
        detonate();
        return true;
    }
    return false;
}

// A projectile that has not detonated ignores water unless its template detonates there, and
// ignores dead soldiers; both return false before any damage, mark or sticking.
bool Projectile::handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& contact,
    int ownMaterial, int otherMaterial) {
    if (mIsDetonated)
        return true;
    const ProjectileTemplate* t = getProjectileTemplate();
    if (!other && otherMaterial == kWaterMaterial && !t->projectileSettings().detonateOnWaterCollision)
        return false;
    ISoldierProjectileHit* soldier = getSoldierProjectileHit(other);
    if (soldier && soldier->getIsDead())
        return false;
    // The template's material replaces the one reported for the contact; -1 leaves the reported
    // one.
    if (t->settings().material != -1)
        ownMaterial = t->settings().material;
    Bundle::handleCollision(other, speed, normal, contact, ownMaterial, otherMaterial);
    if (other)
        markHit(*other, contact, normal);
    // Sticking comes first, so a sticky projectile stays on the first object it hits even if
    // dieAfterColl is set. Once stuck, a further hit falls through to the ending conditions. Hits
    // without an object never stick.
    if (other && t->projectileSettings().isSticky && !mIsStuck)
        stickTo(other, contact);
    else if (((other && t->projectileSettings().dieAtObjectHit) || t->projectileSettings().dieAfterColl ||
                 t->projectileSettings().hasCollisionEffect) &&
             !mIsDetonated)
        resetProjectile();
    if (soldier && !t->projectileSettings().noFFSound)
        soldier->projectileHit(mOwnerTeam);
    if (isSoldier(other))
        return false;
    // Water returns false only while the projectile is still flying; resetProjectile() sets
    // mIsDetonated, so a shot that ended there returns true.
    return !(otherMaterial == kWaterMaterial && !mIsDetonated);
}

void Projectile::markHit(IObject& other, const Vec3& contact, const Vec3& normal) {
    auto* decals = static_cast<IDecalEmitter*>(other.queryComponent(IID_IDecalEmitter, IID_IDecalEmitter));
    if (!decals)
        return;
    // The contact is an offset from the projectile's position, so the two are added before the
    // point goes into the other object's space. The normal is a direction and is only rotated.
    Mat4 inverse;
    inverse.setInverse(other.getAbsoluteTransformation());
    Vec3 at;
    inverse.transformVec(Vec3(getAbsolutePosition() + contact), at);
    Vec3 facing;
    inverse.rotateVec(normal, facing);
    // A little off the surface, toward the side that was hit: a mark in the surface itself would lose the
    // depth test to it.
    decals->addDecal(at + facing * kMarkLift, facing, 0);
}

// The stick point is worked out before addChild(), because a child's absolute position depends on
// its parent. For an unrotated parent at (10, 0, 0) and a stick point of (12, 1, 0) the offset
// becomes (2, 1, 0).
void Projectile::stickTo(IObject* other, const Vec3& contact) {
    const Pos3 stickPoint = getAbsolutePosition() + contact;
    setChildId(0);
    other->addChild(this);
    Mat4 inverse;
    inverse.setInverse(other->getAbsoluteTransformation());
    Vec3 offset;
    inverse.rotateVec(Vec3(stickPoint - other->getAbsolutePosition()), offset);
    // Starting from identity drops the projectile's own rotation: it takes on the orientation of
    // what it sticks to.
    Mat4 relative = Mat4::getIdentity();
    relative.at(3) = offset;
    setRelativeTransformation(relative);
    // When the parent is left out of the normal physics pass, the stuck projectile has to be left
    // out too.
    if (isRidingPhysics(other) && getPhysicsNode())
        getPhysicsNode()->setHasSeparatePhysicsUpdate(true);
    mIsStuck = true;
    mStuckObject = other;
}

}  // namespace quor::tal2::world

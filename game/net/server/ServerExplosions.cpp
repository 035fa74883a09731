// The server's explosions: every object within the radius takes splash damage falling off with the distance
// (soldiers only the part of the blast that reaches their body) and a push; the damage is queued for the next
// playing tick.
#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "game/api/IMaterialManager.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerExplosions.h"
#include "game/net/VectorCollider.h"
#include "game/rules/GWPlayer.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierBlast.h"
#include "world/game/GameObjectQueries.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"
#include "world/physics/CollisionKinds.h"

#include <algorithm>
#include <cmath>

namespace quor::gw {

using namespace quor::tal2;
using world::IArmor;
using world::IObject;

namespace {

// The line test of a blast: colliding objects other than soldiers and the exploding object's own tree.
class ExplosionPredicator final : public world::ObjectPredicator {
public:
    // Every bit of flags must be set on an object for it to block the line; a null excludedRoot
    // leaves nothing out.
    ExplosionPredicator(unsigned int flags, IObject* excludedRoot) : mFlags(flags), mExcludedRoot(excludedRoot) {}
    bool predicate(IObject* object) override {
        // The comparison goes by root parent, so any part of the excluded tree is passed over, not
        // just its root.
        if (mExcludedRoot && world::getRootParent(object) == mExcludedRoot)
            return false;
        // No soldier shields another from a blast, and the soldier being measured cannot block the
        // lines to his own sample points.
        if (world::isSoldier(object))
            return false;
        return (object->getFlags() & mFlags) == mFlags;
    }
    unsigned int getFlags() const override { return mFlags; }
    bool performCulling(IObject*) override { return true; }

private:
    unsigned int mFlags;
    IObject* mExcludedRoot;
};

// Where to probe a soldier's body and what to divide the unblocked count by. The divisor is apart
// from the count so that a pose can be capped below full exposure.
struct SamplePoints {
    // Borrowed from the constant arrays below; nothing here owns or frees it.
    const Vec3* points;
    int count;
    float divisor;
};

// Offsets from the soldier's position in world axes: checkForHitOnSoldier adds them without his
// rotation, so the sideways spread lies along world x whichever way he faces.
const Vec3 kLyingPoints[] = {Vec3(0.0f, -0.7f, 0.0f), Vec3(-0.5f, -0.7f, 0.0f), Vec3(0.5f, -0.7f, 0.0f)};
const Vec3 kUprightPoints[] = {Vec3(0.0f, -0.1f, 0.0f), Vec3(0.0f, -0.3f, 0.0f), Vec3(0.0f, -0.7f, 0.0f),
    Vec3(-0.2f, -0.1f, 0.0f), Vec3(-0.2f, -0.3f, 0.0f), Vec3(-0.2f, -0.7f, 0.0f), Vec3(0.2f, -0.1f, 0.0f),
    Vec3(0.2f, -0.3f, 0.0f), Vec3(0.2f, -0.7f, 0.0f)};

// A standing soldier counts his nine points against 18: at most half of him is exposed.
bool samplePointsFor(int pose, SamplePoints& points) {
    // With six points unblocked, pose 1 gives 6 / 9 = 0.67 and pose 0 gives 6 / 18 = 0.33; with
    // two of its three points, pose 2 gives 0.67.
    switch (pose) {
    case 2:
        points = {kLyingPoints, 3, 3.0f};
        return true;
    case 1:
        points = {kUprightPoints, 9, 9.0f};
        return true;
    case 0:
        points = {kUprightPoints, 9, 18.0f};
        return true;
    // The output stays as the caller set it, so the result must be checked before the points are
    // used.
    default:
        return false;
    }
}

// The axis of the transformation most aligned with d, pointing along it, normalised.
Vec3 alignedAxis(const Mat4& transformation, const Vec3& d) {
    // The projections of d on the three rows choose the axis by size, and the sign of the chosen
    // one turns it to d's side. With an identity transformation and d = (1, 0.2, -3), the third
    // row wins with -3 and is flipped to (0, 0, -1).
    const Vec3 rows[3] = {transformation.at(0), transformation.at(1), transformation.at(2)};
    const float c[3] = {d.dot(rows[0]), d.dot(rows[1]), d.dot(rows[2])};
    int pick = 0;
    // The strict comparisons settle ties: the first row wins a tie for the largest, and the third
    // wins one with the second. A zero d therefore picks the first row.
    if (std::fabs(c[1]) > std::fabs(c[0]) && std::fabs(c[1]) > std::fabs(c[2]))
        pick = 1;
    else if (std::fabs(c[2]) > std::fabs(c[0]))
        pick = 2;
    Vec3 axis = rows[pick];
    if (c[pick] < 0.0f)
        axis = axis * -1.0f;
    // A scaled transformation would otherwise give the axis more or less weight than the unit
    // vector it is added to.
    axis.normalize();
    return axis;
}

// An enemy is an object of a control object of a side (1 or 2) other than the shooter's.
bool ofOtherSide(IObject* object, int shooterTeam) {
    // An object without a control object, such as scenery, belongs to no side and never counts as
    // an enemy.
    world::IPlayerControlObject* position = world::rootPositionOf(object);
    if (!position)
        return false;
    const int team = position->getTeam();
    return (team == 1 || team == 2) && team != shooterTeam;
}

}  // namespace

// Collects the root objects in reach, handles each and the occupants of its seats, then credits
// the shooter at most once. Damage is only queued here, so none is applied while the found objects
// are being walked.
void ServerExplosions::handleExplosion(const Pos3& position, float radius, int material, float damage, int shooter,
    IArmor* hitComponent, int shooterTeam, int weapon, float force, IObject* projectile, float yMod,
    bool directHitCounted) {
    // Written as a negation so that a NaN radius is refused along with zero and negative ones; the
    // division below needs a positive radius.
    if (!world::objectManager || !(radius > 0.0f))
        return;
    world::ObjectVector found;
    world::ObjectFlagPredicator roots(world::OFIsRoot);
    world::objectManager->getObjectsFromGrid(position, radius, found, &roots);
    const float invRadius = 1.0f / radius;
    bool enemyHit = false;
    // Once set, enemyHit stays set: an explosion that reaches five enemies still counts as one hit
    // for the shooter's weapon.
    auto onObject = [&](IObject* object) {
        if (handleExplosionOnObject(object, position, invRadius, radius, material, damage, shooter, hitComponent,
                shooterTeam, weapon, force, projectile, yMod))
            enemyHit = true;
    };
    for (IObject* object : found) {
        if (world::armourAbove(object))
            onObject(object);
        // The occupants of a vehicle are objects of their own.
        if (world::IPlayerControlObject* position = world::positionAbove(object))
            for (const auto& [id, seat] : position->getPcos()) {
                // An empty seat gives null. Disabled occupants and those without armour are passed
                // over.
                IObject* occupant = seat ? seat->getOccupingObject() : nullptr;
                if (occupant && !(occupant->getFlags() & world::OFIsDisabled) && world::armourAbove(occupant))
                    onObject(occupant);
            }
    }
    // When directHitCounted is set, the same shot is not credited again. The weapon must be
    // positive, as it is cast to unsigned below.
    if (!enemyHit || directHitCounted || weapon <= 0)
        return;
    if (GWPlayer* player = world::playerManager ? asGWPlayer(world::playerManager->getPlayerFromId(shooter)) : nullptr)
        player->addBulletsGivingDamage(static_cast<unsigned int>(weapon));
}

// Works in stages, each of which can end it: exposure, armour, distance, then damage and push. The
// result says whose object was reached, not whether damage was dealt, so it can be true with
// nothing queued.
bool ServerExplosions::handleExplosionOnObject(IObject* object, const Pos3& position, float invRadius, float radius,
    int material, float damage, int shooter, IArmor* hitComponent, int shooterTeam, int weapon, float force,
    IObject* projectile, float yMod) {
    const bool soldier = world::isSoldier(object);
    float exposure = 1.0f;
    if (soldier) {
        // A fully covered soldier leaves here: no damage, no push and no hit counted for the
        // shooter.
        exposure = checkForHitOnSoldier(position, object, projectile);
        if (exposure == 0.0f)
            return false;
    }
    IArmor* component = world::armourAbove(object);
    // The component passed in as hitComponent is left out whole, with neither splash damage nor a
    // push.
    if (!component || component == hitComponent)
        return false;
    const float modifier = world::materialManager
                               ? world::materialManager->getDamageMod(static_cast<unsigned int>(material),
                                     static_cast<unsigned int>(component->getMaterial()))
                               : 0.0f;
    // Points from the blast to the object. Scaling y changes the distance used for the falloff:
    // with yMod 2, an object 3 units straight above counts as 6 away.
    Vec3 d = object->getAbsolutePosition() - position;
    d.y *= yMod;
    const float distance = d.getMagnitude();
    if (distance >= radius)
        return false;
    // Linear falloff: with radius 10 and distance 4 it is 0.6, so damage 100 at exposure 0.5 and
    // modifier 1 gives a nominal 30.
    const float fall = std::clamp((radius - distance) * invRadius, 0.0f, 1.0f);
    const float nominal = exposure * modifier * damage * fall;
    const float dealt = mCombat.calcDamage(object, nominal, shooterTeam, true);
    if (dealt > 0.0f) {
        // The blast's centre stands as the damage position unless the push below moves it to the
        // object's bounds.
        Pos3 at = position;
        world::IPhysicsNode* node = object->getPhysicsNode();
        // Only a root with a physics node is pushed; any other object still has its damage queued.
        if (node && world::getRootParent(object) == object) {
            // The distance plays no part in this strength, but the radius does: force 50 over
            // radius 10 gives 5 at full exposure and a modifier of 1.
            float strength = exposure * invRadius * force * component->getExplosionForceMod();
            if (soldier) {
                if (node->getUnderWater() != 0.0f)
                    strength *= 0.1f;
                // A friendly-fire reduction of the damage reduces the push alike.
                strength *= nominal != 0.0f ? dealt / nominal : 0.0f;
            }
            // The cap comes after the scaling, and the direction is normalised later, so the push
            // cannot exceed the component's maximum.
            strength = std::min(strength, component->getExplosionForceMax());
            Vec3 direction(0.0f, 1.0f, 0.0f);
            // Practically at the object's position d has no usable direction and dividing by the
            // distance would blow up, so the push follows the terrain's normal, or straight up
            // without terrain.
            if (distance < 0.001f) {
                if (geom::terrainBase)
                    geom::terrainBase->getHeightAndNormal(position.x, position.z, direction);
            } else {
                Vec3 away = d * (1.0f / distance);
                if (soldier) {
                    // The cut is a fraction of the radius: at 0.5 with radius 10, a soldier 6 away
                    // gets no push. Nearer ones have their vertical part replaced by one that
                    // grows towards the centre.
                    if (distance * invRadius > mSettings.expRadiusCutOnSoldier)
                        strength = 0.0f;
                    else
                        away.y = mSettings.expUpForceModifierOnSoldier * (1.0f - distance * invRadius);
                }
                // Adding the object's own axis pulls the push towards it: unrotated, with d = (3,
                // 0, 4), away is (0.6, 0, 0.8), the axis (0, 0, 1), and the normalised sum about
                // (0.32, 0, 0.95).
                direction = alignedAxis(object->getAbsoluteTransformation(), d) + away;
            }
            direction.normalize();
            const Vec3 push = direction * strength;
            node->setIsAwake();
            const Pos3 centre = object->getAbsolutePosition();
            // Measured afresh instead of taken from d, whose y may have been scaled by yMod.
            const Vec3 toBlast = position - centre;
            const float reach = toBlast.getMagnitude();
            const float bounds = object->getBoundingRadius();
            // Moves the point to where the line towards the blast leaves the bounding sphere: with
            // reach 8 and bounds 2, a quarter of the way from the centre. A blast inside the
            // sphere keeps its own position.
            if (reach > bounds && reach > 0.0f)
                at = centre + toBlast * (bounds / reach);
            node->addAccelerationAtAbsolutePosition(at, push);
            if (soldier)
                if (world::ISoldierBlast* blast = world::getSoldierBlast(object))
                    blast->triggerFallingAnimation();
        }
        // Kept by object id, not by pointer, because the object may be gone before the damage is
        // applied.
        mDeferredDamage.add({object->mId, dealt, shooter, shooterTeam, weapon, at});
    }
    return ofOtherSide(object, shooterTeam);
}

// Draws a line from the blast to each sample point, tests it against objects and then terrain, and
// divides the clear ones by the pose's divisor.
float ServerExplosions::checkForHitOnSoldier(const Pos3& position, IObject* soldier, IObject* projectile) {
    world::ISoldierBlast* blast = world::getSoldierBlast(soldier);
    SamplePoints points{};
    if (!blast || !samplePointsFor(blast->getPose(), points)) {
        debugError() << "Unknown pose";
        return 0.0f;
    }
    // The projectile lies at or near the blast, so its own tree must not block the lines that
    // start there.
    ExplosionPredicator lineFilter(world::OFHasCollision, projectile ? world::getRootParent(projectile) : nullptr);
    auto* ground = geom::terrainBase ? static_cast<geom::IVectorCollider*>(
                                           geom::terrainBase->queryInterface(geom::IID_IVectorCollider))
                                     : nullptr;
    const Pos3 base = soldier->getAbsolutePosition();
    int visible = 0;
    for (int i = 0; i < points.count; ++i) {
        const Pos3 point = base + points.points[i];
        const Vec3 dir = point - position;
        bool blocked = false;
        if (world::objectManager) {
            IObject* hit = nullptr;
            Vec3 hitPoint, hitNormal;
            int unused = 0;
            blocked = world::objectManager->intersectLine(hit, hitPoint, hitNormal, unused, position, dir, &lineFilter) &&
                      hit && hit != soldier;
        }
        // The terrain's segment always runs upwards, in world coordinates.
        if (!blocked && ground) {
            Vec3 hitPoint;
            // A falling line is tested from its other end: for a blast at height 10 and a point at
            // 2, dir.y is -8, so the test starts at the point and rises 8 along the same segment.
            blocked = dir.y >= 0.0f ? vectorCollider(Mat4::getIdentity(), ground, position, dir, hitPoint)
                                    : vectorCollider(Mat4::getIdentity(), ground, point, dir * -1.0f, hitPoint);
        }
        if (!blocked)
            ++visible;
    }
    return static_cast<float>(visible) / points.divisor;
}

void ServerExplosions::applyDeferredDamage() {
    // The loop holds references into this list, so nothing may be appended to it while damage is
    // being given.
    std::vector<DeferredDamage>& closed = mDeferredDamage.flip();
    for (const DeferredDamage& entry : closed) {
        world::IObject* object =
            world::objectManager ? world::objectManager->getObjectFromGrid(entry.objectId) : nullptr;
        // An object missing from the grid may still be registered, so the full map is searched
        // before the entry is given up.
        if (!object && world::objectManager) {
            const world::ObjectMap& all = world::objectManager->getAllRegisteredObjects();
            auto found = all.find(entry.objectId);
            object = found == all.end() ? nullptr : found->second;
        }
        // The object went since the explosion.
        if (!object)
            continue;
        // The shooter's team is the one recorded at the explosion, whatever he has joined since.
        mCombat._giveDamage(object, entry.damage, entry.shooterId, entry.shooterTeam, entry.weapon, entry.position, -1,
            true, true, true);
    }
    // Each entry is spent after one pass; left in the list, it could be applied again.
    closed.clear();
}

}  // namespace quor::gw

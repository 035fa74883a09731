/*
 * Finds positions, poses and cover portals for infantry fire, and the retreat point that vehicles
 * use too. Positions are searched on the ground plane, where a Pos2 holds the world x and z, and
 * the pathfinder decides which points the given vehicle number can use. The portal methods share
 * worldPortal, which places a cover's local portal in the world and fails for a bad index. Results
 * come back through reference parameters, with the return value or a found flag telling whether
 * they count.
 */
#include "game/ai/generator/BBPFireInfantery.h"

#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/Information.h"

#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

namespace {

constexpr float kQuarterTurn = 1.5707964f;
// Fifteen degrees, the widening of the search fan in calculateAwayPosition.
constexpr float kStep = 0.2617994f;

struct Portal {
    Vec3 centre;
    Vec3 normal;
};

// The portal's centre and normal in the world; false without a cover part or such a portal.
bool worldPortal(Information& coverInfo, int index, Portal& out) {
    AIObjectCover* cover = infantery_positions::coverPartOf(coverInfo);
    if (!cover || index < 0 || static_cast<unsigned int>(index) >= cover->getPortalCount())
        return false;
    const Mat4& placed = coverInfo.getTransformation();
    const auto portal = static_cast<unsigned int>(index);
    // The centre takes the cover's full transformation, but the normal is a direction and is only
    // rotated; moving it as well would spoil the offsets measured along it.
    placed.transformVec(cover->getPortalCenter(portal), out.centre);
    placed.rotateVec(cover->getPortalNormal(portal), out.normal);
    return true;
}

// Without a pathfinder this returns false and leaves the output as it was, so callers may preset a
// fallback. A true result also proves that the pathfinder exists.
bool validPointOn(int vehicle, const Vec3& from, const Vec3& to, Pos2& out) {
    return aiPathfinding && aiPathfinding->traceValidPoint(vehicle, Pos2(from.x, from.z), Pos2(to.x, to.z), out);
}

// The ground move toward the desired point, or the desired point itself when no valid point lies on the way.
Vec3 groundMove(int vehicle, const Vec3& desired, const Vec3& towards) {
    Pos2 valid(desired.x, desired.z);
    validPointOn(vehicle, desired, towards, valid);
    return Vec3(valid.x, 0.0f, valid.y);
}

}  // namespace

// Searches a circle around the threat, starting on the side where the mover already stands and
// fanning out to both sides. It stops at the first point more than radius minus 1 from the threat,
// so a radius of 45 is satisfied beyond 44. Otherwise the farthest traced point wins, and if no
// trace succeeds the result is the mover's own ground position. The height of the result is 0.
void BBPFireInfantery::calculateAwayPosition(const Pos3& from, const Pos3& threat, int pathSearchType, Vec3& result,
    float radius) {
    const Vec2 a(from.x, from.z);
    const Vec2 b(threat.x, threat.z);
    Vec2 dir = a - b;
    // Closer than about 0.32 the direction is meaningless and dividing by its length risky, so a
    // fixed one along x is used.
    if (dir.getMagnitudeSqr() <= 0.1f)
        dir = Vec2(1.0f, 0.0f);
    else
        dir = dir * (1.0f / dir.getMagnitude());
    Vec2 best = a;
    float bestD2 = 0.0f;
    float angle = 0.0f;
    const float wanted = (radius - 1.0f) * (radius - 1.0f);
    while (bestD2 <= wanted && angle <= kQuarterTurn) {
        Pos2 reached(a.x, a.y);
        const bool traced = TraceUtils::tracePointOnCircle(dir, b, a, pathSearchType, angle, radius, reached);
        // Flipping the sign and widening only on the non-negative side tries 0, 15, -15, 30, -30
        // degrees and so on, so smaller deviations come first on both sides.
        angle = -angle;
        if (angle >= 0.0f)
            angle += kStep;
        const float d2 = (Vec2(reached) - b).getMagnitudeSqr();
        if (traced && d2 > bestD2) {
            best = reached;
            bestD2 = d2;
        }
    }
    result = Vec3(best.x, 0.0f, best.y);
}

namespace infantery_positions {

AIObjectCover* coverPartOf(Information& coverInfo) {
    AIObject* object = coverInfo.getObject();
    return object ? static_cast<AIObjectCover*>(object->getPlugIn(AIOFCover)) : nullptr;
}

bool portalCentre(Information& coverInfo, int portal, Vec3& centre) {
    Portal at;
    if (!worldPortal(coverInfo, portal, at))
        return false;
    centre = at.centre;
    return true;
}

// Tries the poses from lowest to highest, so the soldier stays as low as a clear line allows. With
// skipTest the lying pose is taken at once. If nothing fits, or the record is not a soldier with
// an object, found is false and pose keeps its old value.
void findFiringPose(bool& found, SoldierPose& pose, Information& own, Information& target, const Pos3& aimPoint,
    bool skipTest) {
    found = false;
    AIObject* soldier = own.getObject();
    if (!own.isOfType(ITSoldier) || !soldier)
        return;
    // The line starts at the soldier and ends near the target, so both are ignored; otherwise
    // their own bodies could count as obstacles.
    const IAIEnvironment::AIObjects ignore{soldier, target.getAIObject()};
    for (SoldierPose candidate : {SPLying, SPCrouching, SPStanding}) {
        Vec3 eye;
        own.getTransformation().transformVec(soldier->getSoldierPoseCameraPosition(candidate), eye);
        if (skipTest ||
            (aiEnvironment && !aiEnvironment->collideLineWithWorld(eye, aimPoint, ignore, false, 0.75f, true))) {
            found = true;
            pose = candidate;
            return;
        }
    }
}

// Only a target cover leads to a search. An own cover alone gives portal 0, while both covers or
// neither give -1, as does a target cover without usable portals.
int chooseCoverPortal(Information& own, Weapon& weapon, Information* ownCoverInfo, IPICover*, Information& target,
    Information* targetCoverInfo, IPICover*) {
    // A cover is given by its record; its view comes with it.
    const bool ownGiven = ownCoverInfo != nullptr;
    const bool targetGiven = targetCoverInfo != nullptr;
    if (ownGiven)
        return targetGiven ? -1 : 0;
    if (!targetGiven)
        return -1;
    AIObjectCover* cover = coverPartOf(*targetCoverInfo);
    const unsigned int count = cover ? cover->getPortalCount() : 0;
    const float d = 0.5f * (weapon.getTemplate()->getMinRange() + weapon.getTemplate()->getMaxRange());
    int best = -1;
    float bestScore = 0.0f;
    for (unsigned int i = 0; i < count; ++i) {
        Portal portal;
        if (!worldPortal(*targetCoverInfo, static_cast<int>(i), portal))
            continue;
        // The lowest score wins: d1 is the way to a point at mid-range in front of the portal, d2
        // the target's distance from a point 5 behind it. Extents of 1 and 1 with d1 of 20 and d2
        // of 4 score 2 + 6 + 4 = 12, so narrow portals near the target are preferred. On a tie the
        // lower index stays.
        const float d1 = (portal.centre + portal.normal * d - own.getPosition()).getMagnitude();
        const float d2 = (target.getPosition() - (portal.centre - portal.normal * 5.0f)).getMagnitude();
        const float score = cover->getPortalXZExtentL(i) + cover->getPortalXZExtentR(i) + 0.3f * d1 + d2;
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

// Picks a random standing point in front of the portal, between the weapon's minimum and maximum
// range. If the ground is usable from 10 to 30, a random 0.25 puts it 15 from the portal. The
// direction points horizontally back at the portal.
bool portalThrowPosition(Vec3& position, Vec3& direction, Information& own, IPIMobile*, Weapon& weapon, Information&,
    Information& coverInfo, IPICover*, int portal) {
    Portal at;
    if (!worldPortal(coverInfo, portal, at))
        return false;
    const int vehicle = vehicleNumberOf(own);
    const Vec3 nearPoint = at.centre + at.normal * weapon.getTemplate()->getMinRange();
    const Vec3 farPoint = at.centre + at.normal * weapon.getTemplate()->getMaxRange();
    Pos2 a;
    if (!validPointOn(vehicle, nearPoint, farPoint, a))
        return false;
    Pos2 b = a;
    // The pathfinder needs no check here, since validPointOn has just succeeded. The end starts
    // equal to the first point, so if the trace leaves it alone the choice collapses to that
    // point.
    aiPathfinding->trace(vehicle, a, Pos2(farPoint.x, farPoint.z), &b);
    const float u = quor::tal2::Rand.getUniform(0.0f, 1.0f);
    const Pos2 p = a + (b - a) * u;
    position = Vec3(p.x, at.centre.y, p.y);
    Vec3 back(at.centre.x - p.x, 0.0f, at.centre.z - p.y);
    // Normalises the direction: a nearly zero vector becomes exactly zero instead of being divided
    // by its length, and one already of unit length is left alone.
    const float m = back.getMagnitudeSqr();
    if (m < 1.1920929e-07f)
        back = Vec3(0.0f, 0.0f, 0.0f);
    else if (std::fabs(m - 1.0f) >= 1.1920929e-07f)
        back = back * (1.0f / std::sqrt(m));
    direction = back;
    return true;
}

bool coverRetreatPosition(Vec3& position, Information& own, IPIMobile*, Information& coverInfo, IPICover*, Weapon&,
    Information&, int portal) {
    Portal at;
    Pos2 r;
    // Looks for ground from the portal up to 100 against its normal, so the retreat lies on the
    // far side from the throw positions. The position is written only on success.
    if (!worldPortal(coverInfo, portal, at) ||
        !validPointOn(vehicleNumberOf(own), at.centre, at.centre - at.normal * 100.0f, r))
        return false;
    position = Vec3(r.x, 0.0f, r.y);
    return true;
}

// Returns true when the soldier has to move first and false when the throw is already in range;
// aimPoint is set in both cases, 10 short of the last known position. A soldier standing exactly
// on that position uses the x direction, which avoids a division by zero.
bool throwRangePosition(Vec3& movePosition, Vec3& aimPoint, Information& own, IPIMobile*, Weapon& weapon,
    Information& target, const Pos3& lastKnown) {
    const Vec3 ownPosition = own.getPosition();
    const Vec3 d = Vec3(lastKnown) - ownPosition;
    const float length = d.getMagnitude();
    const Vec3 u = length > 0.0f ? d * (1.0f / length) : Vec3(1.0f, 0.0f, 0.0f);
    aimPoint = Vec3(lastKnown) - u * 10.0f;
    const float reach = length - 10.0f;
    const float minRange = weapon.getTemplate()->getMinRange();
    const float maxRange = weapon.getTemplate()->getMaxRange();
    const int vehicle = vehicleNumberOf(own);
    // The extra 3 carries the soldier past the limit: for a range of 5 to 30, a reach of 2 means 6
    // backwards to a reach of 8, and a reach of 40 means 13 forwards to 27. A last known position
    // nearer than 10 makes the reach negative, which simply lengthens the step back.
    if (reach < minRange) {
        movePosition = groundMove(vehicle, ownPosition - u * (minRange + 3.0f - reach), ownPosition);
        return true;
    }
    if (reach > maxRange) {
        movePosition = groundMove(vehicle, ownPosition + u * (reach + 3.0f - maxRange), target.getPosition());
        return true;
    }
    return false;
}

}  // namespace infantery_positions

}  // namespace quor::gw::ai

/*
 * Finds ground where a soldier is sheltered from a threat, either beside a cover object or in a
 * dip of the terrain. For an object, facingPortal gives the portal index that portalCoverPoint
 * expects, and its -1 may be passed straight on, since that is answered with false. lowGroundPoint
 * needs neither of them and always returns a position. Nothing is kept between calls; height,
 * passability and map size come from global services, each of which is tested for null before use.
 */
#include "game/ai/generator/InfantryCoverPoints.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

namespace {

// The cosine of 45 degrees: a unit direction whose x part is larger than this runs more along X
// than along Z.
constexpr float kMainAxis = 0.70710677f;
constexpr int kReach = 100;
constexpr int kSideReach = 50;
constexpr int kGridStep = 4;

// Without an environment all ground is 0 high, so no point is lower than another and
// lowGroundPoint stays at the soldier.
float groundHeightAt(float x, float z) { return aiEnvironment ? aiEnvironment->getHeight(x, z) : 0.0f; }

// The half-open range reaching from the origin away from the threat's side (sign of the direction).
void awayRange(int origin, float direction, int& low, int& high) {
    // From origin 300, direction 0.9 gives 200 up to 300, and direction -0.9 gives 300 up to 400.
    low = direction >= 0.0f ? origin - kReach : origin;
    high = direction >= 0.0f ? origin : origin + kReach;
}

int mapLimit(float size) { return static_cast<int>(size); }

}  // namespace

int facingPortal(Information& cover, AIObjectCover& portals, const Pos3& threat) {
    quor::tal2::Mat4 toObject;
    // The threat is brought into the object's frame once, which saves placing every portal in the
    // world.
    toObject.setInverse(cover.getTransformation());
    Vec3 local;
    toObject.transformVec(threat, local);
    int best = -1;
    // Starts at the lowest float so that a portal facing away, with a negative score, can still
    // win when no better one exists.
    float bestScore = -3.4028235e38f;
    for (unsigned int i = 0; i < portals.getPortalCount(); ++i) {
        Vec3 towards = local - portals.getPortalCenter(i);
        towards.normalize();
        const float score = portals.getPortalNormal(i).dot(towards);
        if (score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

bool portalCoverPoint(int vehicle, Information& cover, AIObjectCover& portals, int portal, const Pos3& threat,
    Pos2& out) {
    if (portal < 0 || !aiPathfinding)
        return false;
    const auto index = static_cast<unsigned int>(portal);
    const quor::tal2::Mat4& placed = cover.getTransformation();
    Vec3 centre, normal;
    placed.transformVec(portals.getPortalCenter(index), centre);
    // A normal is a direction, so it is only rotated; the object's position must not be added to
    // it.
    placed.rotateVec(portals.getPortalNormal(index), normal);
    const Vec3 inside = centre - normal * 2.0f;
    Pos2 start;
    if (!aiPathfinding->traceValidPoint(vehicle, Pos2(centre.x, centre.z), Pos2(inside.x, inside.z), start))
        return false;
    // The normal turned a quarter in the ground plane: (0, 0, 1) gives (1, 0, 0). The sign of its
    // product with the threat's offset picks the extent.
    const Vec3 side(normal.z, 0.0f, -normal.x);
    const float extent =
        side.dot(threat - centre) > 0.0f ? portals.getPortalXZExtentR(index) : portals.getPortalXZExtentL(index);
    const Vec3 sidePoint = centre + side * (2.0f * extent);
    // Preset to the start, so that the result is a passable point even if the trace writes
    // nothing; its return value is not looked at.
    Pos2 end = start;
    aiPathfinding->trace(vehicle, start, Pos2(sidePoint.x, sidePoint.z), &end);
    out = end;
    return true;
}

Pos3 lowGroundPoint(int vehicle, const Pos3& soldier, const Pos3& threat) {
    // The y of this flat vector holds the world's z.
    const Vec2 d = normalisedXZ(Vec2(threat.x - soldier.x, threat.z - soldier.z));
    const int x0 = static_cast<int>(soldier.x), z0 = static_cast<int>(soldier.z);
    int lowX = 0, highX = 0, lowZ = 0, highZ = 0;
    if (std::fabs(d.x) > kMainAxis) {
        lowZ = z0 - kSideReach;
        highZ = z0 + kSideReach;
        awayRange(x0, d.x, lowX, highX);
    } else {
        lowX = x0 - kSideReach;
        highX = x0 + kSideReach;
        awayRange(z0, d.y, lowZ, highZ);
    }
    // Clamping can leave a range empty, as for a soldier at the map's edge; the loops then do
    // nothing and the soldier's position is returned.
    lowX = std::max(lowX, 0);
    lowZ = std::max(lowZ, 0);
    if (aiSettings) {
        highX = std::min(highX, mapLimit(aiSettings->getWorldMapSizeX()));
        highZ = std::min(highZ, mapLimit(aiSettings->getWorldMapSizeZ()));
    }
    Pos3 best = soldier;
    // Compares ground with ground, not with the soldier's own height, which may differ from it.
    float bestHeight = groundHeightAt(soldier.x, soldier.z);
    if (!aiPathfinding)
        return best;
    // At most 25 by 25 points, 625 passability checks for one call.
    for (int z = lowZ; z < highZ; z += kGridStep)
        for (int x = lowX; x < highX; x += kGridStep) {
            const auto fx = static_cast<float>(x), fz = static_cast<float>(z);
            if (!aiPathfinding->isValidPosition(vehicle, Vec2(fx, fz)))
                continue;
            const float height = groundHeightAt(fx, fz);
            if (height < bestHeight) {
                best = Pos3(fx, height, fz);
                bestHeight = height;
            }
        }
    return best;
}

}  // namespace quor::gw::ai

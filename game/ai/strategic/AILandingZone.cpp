/*
 * Answers where troops can land and from where craft approach, for one axis-aligned rectangle. The
 * constructor orders the corners, and containment, distance and side sampling all rely on that
 * order. The three-dimensional overloads drop the height and pass x and world z to the planar
 * ones. Beach and approach points both come from the side sampler, approach points being checked
 * against the path finder as well.
 */
#include "game/ai/strategic/AILandingZone.h"

#include "core/Random.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/util/PlaneGeometry.h"

#include <utility>

namespace quor::gw::ai::strategic {

namespace {

// Counts checks, not points: one point is drawn before the loop and one after each rejection, so a
// complete failure draws 21 points.
constexpr int kApproachTries = 20;

// The side across from the beach; an undefined beach is approached from XMax.
int approachSide(LandingZoneDirection beach) { return beach >= LZXMin && beach <= LZZMax ? (beach + 2) % 4 : LZXMax; }

}  // namespace

AILandingZone::AILandingZone(std::string name, int id, const Pos2& cornerA, const Pos2& cornerB,
    LandingZoneDirection beach)
    : mMinCorner(cornerA), mMaxCorner(cornerB), mBeachDirection(beach), mName(std::move(name)), mId(id) {
    // Each component is ordered on its own, so corners (10, 0) and (0, 5) become (0, 0) and (10,
    // 5).
    if (mMaxCorner.x < mMinCorner.x)
        std::swap(mMinCorner.x, mMaxCorner.x);
    if (mMaxCorner.y < mMinCorner.y)
        std::swap(mMinCorner.y, mMaxCorner.y);
}

bool AILandingZone::isInZone(const Pos2& p) const { return quor::tal2::insideCornerBox(p, mMinCorner, mMaxCorner); }

bool AILandingZone::isInZone(const Pos3& p) const {
    Pos2 ground;
    return isInZone(quor::tal2::pos3ToPos2XZ(p, ground));
}

// Not the distance to the nearest border point. For a zone from (0, 0) to (10, 10) and p = (20,
// 8), the line from the centre (5, 5) leaves at (10, 6), giving 100 + 4 = 104, where the nearest
// border point would give 100.
float AILandingZone::getDistanceSqr(const Pos2& p) const {
    if (isInZone(p))
        return 0.0f;
    quor::tal2::Vec2 centre;
    quor::tal2::getBoxCentre(mMinCorner, centre, mMaxCorner);
    const quor::tal2::Vec2 direction = normalisedXZ(quor::tal2::Vec2(p.x - centre.x, p.y - centre.y));
    Pos2 exit = centre;
    quor::tal2::getIntersection(mMinCorner, mMaxCorner, direction, centre, exit);
    const float dx = p.x - exit.x;
    const float dz = p.y - exit.y;
    return dx * dx + dz * dz;
}

float AILandingZone::getDistanceSqr(const Pos3& p) const {
    Pos2 ground;
    return getDistanceSqr(quor::tal2::pos3ToPos2XZ(p, ground));
}

// Fixing a side collapses that axis to one value. With x from 0 to 100, z from 0 to 40, side
// LZXMin and distance 5, x is 5 and a second draw of 0.25 gives z = 10.
void AILandingZone::getRandomPosOnSide(int side, int, Pos2& out, float distance) const {
    float lowX = mMinCorner.x, highX = mMaxCorner.x;
    float lowZ = mMinCorner.y, highZ = mMaxCorner.y;
    switch (side) {
    case LZXMin:
        lowX = highX = mMinCorner.x + distance;
        break;
    case LZZMin:
        lowZ = highZ = mMinCorner.y + distance;
        break;
    case LZXMax:
        lowX = highX = mMaxCorner.x - distance;
        break;
    case LZZMax:
        lowZ = highZ = mMaxCorner.y - distance;
        break;
    default:
        break;
    }
    // Drawn even when the x range has no width; skipping it would shift every later draw from the
    // shared generator.
    const float u1 = quor::tal2::Rand.getUniform();
    out.x = lowX + (highX - lowX) * u1;
    const float u2 = quor::tal2::Rand.getUniform();
    out.y = lowZ + (highZ - lowZ) * u2;
}

bool AILandingZone::getBeachPosition(int searchType, Pos2& out) const {
    getRandomPosOnSide(mBeachDirection, searchType, out, 0.0f);
    return true;
}

bool AILandingZone::getApproachPosition(int searchType, Pos2& out, float distance) const {
    const int side = approachSide(mBeachDirection);
    getRandomPosOnSide(side, searchType, out, distance);
    for (int tries = 0; tries < kApproachTries; ++tries) {
        // Without path finding there is no map to refuse the point.
        if (!aiPathfinding || aiPathfinding->isValidPosition(searchType, quor::tal2::Vec2(out.x, out.y)))
            return true;
        getRandomPosOnSide(side, searchType, out, distance);
    }
    return false;
}

}  // namespace quor::gw::ai::strategic

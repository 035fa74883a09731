#pragma once
// The infantry fire generator and the firing positions its plans need. The generator's state machine comes
// with its plans; what other generators share of it now is the away search (the driver backs off with it).
// The position functions are the generator's own helpers, declared here for it and for their tests.
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/generator/BBPFire.h"

namespace quor::gw::ai {

class IPICover;
class IPIMobile;
class Information;
class Weapon;

class BBPFireInfantery : public BBPFire {
public:
    // The farthest point from the threat that the path finder reaches from `from` on a circle of the radius
    // around the threat, trying the away direction first and then 15 degrees either side in turn up to 90;
    // from itself (y 0) when no trace succeeds or none gets farther.
    static void calculateAwayPosition(const quor::tal2::Pos3& from, const quor::tal2::Pos3& threat, int pathSearchType,
        quor::tal2::Vec3& result, float radius);
};

namespace infantery_positions {

// The first pose (lie, crouch, stand) whose eye sees the aim point, or lying at once with skipTest; found
// false for a unit that is no soldier or when every pose is blocked.
void findFiringPose(bool& found, SoldierPose& pose, Information& own, Information& target,
    const quor::tal2::Pos3& aimPoint, bool skipTest);
// The portal of a cover to work with (a cover is given by its record): 0 for the own cover alone, -1 for
// both or none; of the target's cover
// alone the one of lowest score (its width, 0.3 x the way to its throw point, the target's distance to its
// inside), -1 without portals.
int chooseCoverPortal(Information& own, Weapon& weapon, Information* ownCoverInfo, IPICover* ownCover,
    Information& target, Information* targetCoverInfo, IPICover* targetCover);
// A random point between the first valid ground point past the minimum range out of the portal and where a
// trace from there towards the maximum range ends, at the portal's height, with the direction back to the
// portal. False, outputs untouched, without a valid point.
bool portalThrowPosition(quor::tal2::Vec3& position, quor::tal2::Vec3& direction, Information& own,
    IPIMobile* ownMobile, Weapon& weapon, Information& target, Information& coverInfo, IPICover* cover, int portal);
// The first valid ground point on the way from the own cover's portal 100 into the cover. False, position
// untouched, when there is none.
bool coverRetreatPosition(quor::tal2::Vec3& position, Information& own, IPIMobile* ownMobile, Information& coverInfo,
    IPICover* cover, Weapon& weapon, Information& target, int portal);
// The aim point 10 short of the last known position and, when that lies outside the weapon's ranges, where
// to move so that it lies 3 inside the nearer limit: true then. A failed trace keeps the desired point.
bool throwRangePosition(quor::tal2::Vec3& movePosition, quor::tal2::Vec3& aimPoint, Information& own,
    IPIMobile* ownMobile, Weapon& weapon, Information& target, const quor::tal2::Pos3& lastKnown);

}  // namespace infantery_positions

}  // namespace quor::gw::ai

#pragma once
// Where a soldier takes cover: at the side of the cover object's portal that faces the threat most, or,
// without a cover object, at the lowest passable ground of a window that reaches away from the threat.
#include "core/Vector.h"

namespace quor::gw::ai {

class AIObjectCover;
class Information;

// The portal that faces the threat most (the first of equal ones); -1 without portals. The threat is in the
// world, the cover's portals in its own frame.
int facingPortal(Information& cover, AIObjectCover& portals, const quor::tal2::Pos3& threat);
// The end of the passable line from the portal's first passable point out along its side axis to twice its
// extent on the threat's side (the left one for a threat on the axis). False, out untouched, when the line
// from the portal centre two units into the object has no passable point.
bool portalCoverPoint(int vehicle, Information& cover, AIObjectCover& portals, int portal,
    const quor::tal2::Pos3& threat, quor::tal2::Pos2& out);
// The lowest passable point on a 4 m grid, lower than the ground under the soldier, in the window reaching
// 100 m from the soldier away from the threat and 50 m to either side (within the map); the soldier's own
// position when there is none.
quor::tal2::Pos3 lowGroundPoint(int vehicle, const quor::tal2::Pos3& soldier, const quor::tal2::Pos3& threat);

}  // namespace quor::gw::ai

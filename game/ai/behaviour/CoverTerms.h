#pragma once
// What the take-cover behaviours read of their own unit and of cover objects: the sizes of a unit's box, the
// path-finding vehicle of a unit, a cover object's radius, cover value and portals, and the passable point
// the path finder finds on a line beside a cover object.
#include "core/Vector.h"

namespace quor::gw::ai {

class Information;

// The larger of the x and z extents, and the y extent, of the local box of the record's physical view; 0
// without one.
struct UnitSize {
    float horizontal = 0.0f;
    float vertical = 0.0f;
};
UnitSize unitSizeOf(Information* record);
// clamp(k * extent / own, 0, 1); a unit of no size is matched by any cover of some size.
float sizeShare(float k, float extent, float own);
// The path-finding vehicle of the record's mobile template; -1 without one.
int vehicleNumberOf(Information* record);
// The bounding radius of the record's physical view; 0 without one.
float radiusOf(Information* record);
// The cover value of the cover template of the record's object; 0 without a cover part.
float coverValueOf(Information* record);
// The portals of the record's object; 0 without a cover part.
unsigned int portalCountOf(Information* record);
// The first passable point of the vehicle on the ground line from a to b (x and z), as a ground position
// (height 0); false without path finding or without such a point.
bool passablePoint(int vehicle, const quor::tal2::Pos3& a, const quor::tal2::Pos3& b, quor::tal2::Pos3& out);

}  // namespace quor::gw::ai

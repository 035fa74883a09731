#pragma once
// Small probes of the bots' decisions: a trace towards a point on a circle over a vehicle's path map, and
// whether a vehicle (or the vehicle a seat belongs to) has an occupant.
#include "core/Vector.h"

namespace quor::gw::ai {

class TraceUtils {
public:
    // Traces from start towards centre + radius x offset turned by angle (radians, counter-clockwise in the
    // X-Z plane); result is where the trace ended. False without path finding.
    static bool tracePointOnCircle(const quor::tal2::Vec2& offset, const quor::tal2::Vec2& centre,
        const quor::tal2::Vec2& start, int vehicle, float angle, float radius, quor::tal2::Pos2& result);
    // The point traced towards.
    static quor::tal2::Pos2 pointOnCircle(const quor::tal2::Vec2& offset, const quor::tal2::Vec2& centre, float angle,
        float radius);
};

// The information handle's object, or its vehicle, or any seat of that vehicle is occupied, as the side
// knows them; a handle that does not resolve counts as no occupant.
bool vehicleOccupied(unsigned int handle, int side);

}  // namespace quor::gw::ai

#pragma once
// The waypoint lists by which a strategic area sends a bot to itself along a path of strategic objects (a
// path as the area's distances keep it, empty for a bot already there): aircraft fly over the objects,
// ground and sea units move to drawn points the path finding accepts or land at a landing zone, and units
// without a mobile view move to drawn points. Each answers null when its list kind cannot be made.
#include "core/Vector.h"
#include "game/ai/strategic/AreaDistances.h"

namespace quor::gw::ai {
class WaypointList;
}

namespace quor::gw::ai::strategic {

class AIStrategicArea;
struct BotEquipmentView;

WaypointList* makeAirOrder(AIStrategicArea& area, int side, const ObjectPath& path);
WaypointList* makeGroundOrder(AIStrategicArea& area, int side, const ObjectPath& path, const BotEquipmentView& bot);
WaypointList* makeFixedOrder(AIStrategicArea& area, int side, const ObjectPath& path);

// A point of the object's rectangle drawn towards its lower edges that the path-finding vehicle may stand
// on; after 20 rejected points the object's order position for the vehicle, untested.
quor::tal2::Pos2 randomOrderPosition(AIStrategicObject& object, int side, int vehicle);

}  // namespace quor::gw::ai::strategic

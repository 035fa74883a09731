/*
 * Turns a path of strategic objects into one waypoint list, testing each list-making hook for null
 * before its call. A path of two or more objects gives no waypoint for its first object, while an
 * empty path or a single object gives one waypoint, in the area or in that object. Ground orders
 * also test drawn points against the path finding and look for a landing zone along the path,
 * which ends the walk early; air and fixed orders do neither.
 */
#include "game/ai/strategic/AreaOrders.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/strategic/AILandingZone.h"
#include "game/ai/strategic/AIStrategicArea.h"
#include "game/ai/strategic/BotEquipmentView.h"

#include <algorithm>
#include <list>

namespace quor::gw::ai::strategic {

namespace areaorders {

constexpr float kFlightHeight = 75.0f;
constexpr float kWaypointHeight = 25.0f;
constexpr float kMaxFlightRadius = 40.0f;
constexpr float kOrderScale = 0.8f;
constexpr int kOrderDraws = 20;
constexpr unsigned int kMoveMode = 2;

// The flat point's second coordinate becomes the third one and the height goes in between: (10,
// 20) over ground at 5 with height 25 gives (10, 30, 20). Without an environment the ground counts
// as 0.
Pos3 aboveGround(const Pos2& point, float height) {
    const float ground = aiEnvironment ? aiEnvironment->getHeight(point.x, point.y) : 0.0f;
    return Pos3(point.x, ground + height, point.y);
}

// The zone where the object lands the bot's vehicle: an area of whose landing-zone users the vehicle type is,
// its zone closest to the bot. Without a zone attached there is nowhere to land, and the bot moves on.
AILandingZone* landingZoneOf(AIStrategicObject* object, const BotEquipmentView& bot) {
    auto* area = object && object->getType() == 0 ? static_cast<AIStrategicArea*>(object) : nullptr;
    return area && area->isLandingZoneUser(bot.vehicleType) ? area->getClosestLandingZone(bot.position) : nullptr;
}

WaypointList* moveTo(float radius, const AreaWaypoints& points) {
    return makeWPMoveToAreas ? checkPointer(makeWPMoveToAreas(radius, kMoveMode, points)) : nullptr;
}

WaypointList* beachLanding(AILandingZone* zone, float radius, const BotEquipmentView& bot) {
    return makeWPBeachLanding ? checkPointer(makeWPBeachLanding(zone, radius, bot.pathVehicle, bot.bot)) : nullptr;
}

}  // namespace areaorders

Pos2 randomOrderPosition(AIStrategicObject& object, int side, int vehicle) {
    Vec2 point(0.0f, 0.0f);
    for (int draw = 0; draw < areaorders::kOrderDraws; ++draw) {
        object.randomizePos(side, areaorders::kOrderScale, point);
        // Without path finding nothing can refuse the point.
        if (!aiPathfinding || aiPathfinding->isValidPosition(vehicle, point))
            return point;
    }
    return object.getOrderPos(vehicle, side);
}

WaypointList* makeAirOrder(AIStrategicArea& area, int side, const ObjectPath& path) {
    std::list<Pos3> points;
    if (path.empty())
        points.push_back(areaorders::aboveGround(area.getPosition(side), areaorders::kFlightHeight));
    else if (path.size() == 1)
        points.push_back(areaorders::aboveGround(path.front()->getPosition(side), areaorders::kFlightHeight));
    else
        for (auto it = std::next(path.begin()); it != path.end(); ++it)
            points.push_back(areaorders::aboveGround((*it)->getPosition(side), areaorders::kFlightHeight));
    // The radius comes from the area, not from the last object flown over, and is cut at 40: an
    // area of 60 gives 40, one of 25 keeps 25.
    const float radius = std::min(area.getRadius(side), areaorders::kMaxFlightRadius);
    return makeWPAltitudeMoveTo
               ? checkPointer(makeWPAltitudeMoveTo(radius, 120.0f, 50.0f, areaorders::kMoveMode, points))
               : nullptr;
}

WaypointList* makeGroundOrder(AIStrategicArea& area, int side, const ObjectPath& path, const BotEquipmentView& bot) {
    using namespace areaorders;
    // The bot's diameter widens the arrival radius, so that a large vehicle need not hit the point
    // exactly; it is 0 for a bot without a physical view.
    const float size = 2.0f * bot.radius;
    const auto waypointIn = [&](AIStrategicObject& object, int id) {
        return std::make_pair(aboveGround(randomOrderPosition(object, side, bot.pathVehicle), kWaypointHeight), id);
    };
    if (path.size() <= 1) {
        AIStrategicObject& target = path.empty() ? area : *path.front();
        if (AILandingZone* zone = landingZoneOf(&target, bot))
            return beachLanding(zone, size, bot);
        // The waypoint carries the area's id even when the point is drawn in the path's single
        // object.
        const AreaWaypoints points{waypointIn(target, area.getId())};
        // A target of radius 40 and a bot of radius 3 give 0.25 * 40 + 6 = 16.
        return moveTo(0.25f * target.getRadius(side) + size, points);
    }
    AreaWaypoints points;
    float radius = 1.0f;
    AILandingZone* zone = nullptr;
    // The walk stops at the first object with a landing zone, and the first object is tested too
    // although it gives no waypoint. For a path A, B, C with a zone at C, the list holds B, the
    // radius comes from B, and the landing follows. With a zone at A the list stays empty and the
    // radius stays 1.
    for (auto it = path.begin(); it != path.end() && !zone; ++it) {
        zone = landingZoneOf(*it, bot);
        if (!zone && it != path.begin()) {
            points.push_back(waypointIn(**it, (*it)->getId()));
            radius = 0.25f * (*it)->getRadius(side) + size;
        }
    }
    if (!zone)
        return moveTo(radius, points);
    return makeWPMoveToBeachLanding
               ? checkPointer(makeWPMoveToBeachLanding(zone, radius, bot.pathVehicle, 3, points, bot.bot))
               : nullptr;
}

// Unlike a ground order, the first drawn point is taken without asking the path finding, and the
// radius has no share for the bot's size: a target of radius 40 gives 10.
WaypointList* makeFixedOrder(AIStrategicArea& area, int side, const ObjectPath& path) {
    using namespace areaorders;
    const auto waypointIn = [&](AIStrategicObject& object, int id) {
        Vec2 point(0.0f, 0.0f);
        object.randomizePos(side, kOrderScale, point);
        return std::make_pair(aboveGround(point, kWaypointHeight), id);
    };
    AreaWaypoints points;
    float radius = 0.0f;
    if (path.size() <= 1) {
        AIStrategicObject& target = path.empty() ? area : *path.front();
        points.push_back(waypointIn(target, area.getId()));
        radius = 0.25f * target.getRadius(side);
    } else {
        for (auto it = std::next(path.begin()); it != path.end(); ++it)
            points.push_back(waypointIn(**it, (*it)->getId()));
        radius = 0.25f * path.back()->getRadius(side);
    }
    return moveTo(radius, points);
}

}  // namespace quor::gw::ai::strategic

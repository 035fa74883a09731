/*
 * Answers two separate questions: where a path trace towards a point on a circle ends, and whether
 * a vehicle has an occupant. The occupancy test moves from a seat to its primary object, checks
 * that object and then its secondary ones, looking each up again through the information the given
 * side holds.
 */
#include "game/ai/util/DecisionUtils.h"

#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAIPathfinding.h"

#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

Pos2 TraceUtils::pointOnCircle(const Vec2& offset, const Vec2& centre, float angle, float radius) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    // The offset is turned first and scaled after, so it needs length 1 to land on the circle.
    // Offset (1, 0), a quarter turn, radius 10 and centre (5, 5) give (5, 15).
    return Pos2((c * offset.x - s * offset.y) * radius + centre.x, (s * offset.x + c * offset.y) * radius + centre.y);
}

bool TraceUtils::tracePointOnCircle(const Vec2& offset, const Vec2& centre, const Vec2& start, int vehicle, float angle,
    float radius, Pos2& result) {
    if (!aiPathfinding)
        return false;
    const Pos2 target = pointOnCircle(offset, centre, angle, radius);
    return aiPathfinding->trace(vehicle, Pos2(start.x, start.y), target, &result);
}

namespace {

bool unitOccupied(IInformation* information) {
    if (!information || !information->hasUnitView())
        return false;
    IAIObject* object = information->getAIObject();
    IAIObjectUnit* unit = object ? object->getUnitPlugIn() : nullptr;
    return unit && unit->isOccupied();
}

}  // namespace

bool vehicleOccupied(unsigned int handle, int side) {
    IInformation* information = getInformationOf(handle);
    if (!information)
        return false;
    IAIObject* object = information->getAIObject();
    if (object && !object->isPrimary()) {
        object = object->getPrimaryObject();
        information = object ? getInformationOf(object->getInformation(side)) : nullptr;
        if (!information)
            return false;
        object = information->getAIObject();
    }
    // Without a unit view the answer is false at once, and the seats are not asked.
    if (!information->hasUnitView())
        return false;
    if (unitOccupied(information))
        return true;
    if (!object)
        return false;
    int cursor = 0;
    for (IAIObject* seat = object->getFirstSecondaryObject(cursor); seat; seat = object->getSecondaryObject(cursor))
        if (unitOccupied(getInformationOf(seat->getInformation(side))))
            return true;
    return false;
}

}  // namespace quor::gw::ai

#include "game/ai/orders/WaypointLists.h"

#include <new>

namespace quor::gw::ai {

namespace {

WaypointList* newMoveTo(float radius, unsigned int mode, const std::list<Pos3>& points, int areaId) {
    return new (std::nothrow) WPMoveTo(radius, mode, points, areaId);
}

WaypointList* newPatrol(float radius, unsigned int mode, const std::list<Pos3>& points) {
    return new (std::nothrow) WPPatrol(radius, mode, points);
}

WaypointList* newAltitudeMoveTo(float radius, float altitude, float moveValue, unsigned int mode,
    const std::list<Pos3>& points) {
    return new (std::nothrow) WPAltitudeMoveTo(radius, altitude, moveValue, mode, points);
}

WaypointList* newAltitudePatrol(float radius, float altitude, float moveValue, unsigned int mode,
    const std::list<Pos3>& points) {
    return new (std::nothrow) WPAltitudePatrol(radius, altitude, moveValue, mode, points);
}

WaypointList* newEmpty(const Pos3& point) { return new (std::nothrow) WPEmpty(point); }

template <class Slot>
void fillIfEmpty(Slot& slot, Slot maker) {
    if (!slot)
        slot = maker;
}

template <class Slot>
void emptyIfOurs(Slot& slot, Slot maker) {
    if (slot == maker)
        slot = nullptr;
}

}  // namespace

void fillWaypointMakers() {
    fillIfEmpty(makeWPMoveTo, &newMoveTo);
    fillIfEmpty(makeWPPatrol, &newPatrol);
    fillIfEmpty(makeWPAltitudeMoveTo, &newAltitudeMoveTo);
    fillIfEmpty(makeWPAltitudePatrol, &newAltitudePatrol);
    fillIfEmpty(makeWPEmpty, &newEmpty);
}

void releaseWaypointMakers() {
    emptyIfOurs(makeWPMoveTo, &newMoveTo);
    emptyIfOurs(makeWPPatrol, &newPatrol);
    emptyIfOurs(makeWPAltitudeMoveTo, &newAltitudeMoveTo);
    emptyIfOurs(makeWPAltitudePatrol, &newAltitudePatrol);
    emptyIfOurs(makeWPEmpty, &newEmpty);
}

}  // namespace quor::gw::ai

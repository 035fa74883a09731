/*
 * Supplies the functions behind the makeWP slots, through which waypoint lists are made without
 * naming their concrete classes. Each maker builds one kind of list and hands it back as a plain
 * WaypointList pointer. fillWaypointMakers installs the makers and releaseWaypointMakers takes
 * them out again; both look at a slot before writing it, so a function that other code put there
 * survives either call.
 */
#include "game/ai/orders/WaypointLists.h"
#include "game/ai/strategic/AILandingZone.h"

#include <new>

namespace quor::gw::ai {

namespace {

// The non-throwing new gives null when memory runs out, so whoever calls through the slot has to
// expect null. Nothing here keeps the pointer. The other makers follow the same pattern.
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

// Builds the same class as newMoveTo, through the constructor that takes AreaWaypoints; no
// separate area id is passed.
WaypointList* newMoveToAreas(float radius, unsigned int mode, const AreaWaypoints& points) {
    return new (std::nothrow) WPMoveTo(radius, mode, points);
}

// A zone of another kind than the landing-zone manager's leads nowhere.
strategic::AILandingZone* landingZoneOf(IAILandingZone* zone) { return dynamic_cast<strategic::AILandingZone*>(zone); }

// A null zone or one of another kind reaches the constructor as null; the list is still built.
WaypointList* newBeachLanding(IAILandingZone* zone, float unused, int searchType, Bot* bot) {
    return new (std::nothrow) WPBeachLanding(landingZoneOf(zone), unused, searchType, bot);
}

WaypointList* newMoveToBeachLanding(IAILandingZone* zone, float radius, int searchType, int unused,
    const AreaWaypoints& points, Bot* bot) {
    return new (std::nothrow) WPMoveToBeachLanding(landingZoneOf(zone), radius, searchType, unused, points, bot);
}

// Slot is deduced from both arguments, so a maker whose signature differs from its slot's type
// does not compile.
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

// Calling this twice changes nothing, since the second call finds the slots taken.
void fillWaypointMakers() {
    fillIfEmpty(makeWPMoveTo, &newMoveTo);
    fillIfEmpty(makeWPPatrol, &newPatrol);
    fillIfEmpty(makeWPAltitudeMoveTo, &newAltitudeMoveTo);
    fillIfEmpty(makeWPAltitudePatrol, &newAltitudePatrol);
    fillIfEmpty(makeWPEmpty, &newEmpty);
    fillIfEmpty(makeWPMoveToAreas, &newMoveToAreas);
    fillIfEmpty(makeWPBeachLanding, &newBeachLanding);
    fillIfEmpty(makeWPMoveToBeachLanding, &newMoveToBeachLanding);
}

// Mirrors fillWaypointMakers pair by pair: a maker added there needs its line here, or its slot
// keeps pointing at it after the release.
void releaseWaypointMakers() {
    emptyIfOurs(makeWPMoveTo, &newMoveTo);
    emptyIfOurs(makeWPPatrol, &newPatrol);
    emptyIfOurs(makeWPAltitudeMoveTo, &newAltitudeMoveTo);
    emptyIfOurs(makeWPAltitudePatrol, &newAltitudePatrol);
    emptyIfOurs(makeWPEmpty, &newEmpty);
    emptyIfOurs(makeWPMoveToAreas, &newMoveToAreas);
    emptyIfOurs(makeWPBeachLanding, &newBeachLanding);
    emptyIfOurs(makeWPMoveToBeachLanding, &newMoveToBeachLanding);
}

}  // namespace quor::gw::ai

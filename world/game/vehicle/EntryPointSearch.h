#pragma once
// Finding the vehicle position a player may take through an entry point: the search of the world around a
// point (the use key, spawning into vehicles, the map display), the test of one chosen vehicle (bots), and
// a position's own entry point. None finds anything while the object editor is active, so that its clicks
// never enter vehicles.
#include "core/Vector.h"

#include <vector>

namespace quor::tal2::world {

class IObject;
class IPlayerControlObject;

// The free position of the nearest usable entry point within the radius that the team may use (its vehicle
// on that team or on none), or null. Free distances count in whole hundredths, so near ties go to the
// position whose template has flag bit 0. With useEntryRadius the entry point's own radius limits the reach;
// the radius squared stays the outer bound. *occupied, when given, receives the nearest occupied position.
IPlayerControlObject* findEntryPoint(const Pos3& position, float radius, int team, bool useEntryRadius,
    IPlayerControlObject** occupied, bool unused);
// The choice among the objects the grid query found (findEntryPoint's rules; *occupied is only written).
IPlayerControlObject* pickEntryPoint(const std::vector<IObject*>& found, const Pos3& position, float radius, int team,
    bool useEntryRadius, IPlayerControlObject** occupied);
// The candidate's position when it is free, armoured and undestroyed, has an entry point, and the
// candidate itself (not its entry point) lies within the radius (the entry point's with useEntryRadius).
IPlayerControlObject* validateGWEntryPoint(IObject* candidate, const Pos3& position, float radius, bool useEntryRadius);
// The first entry point below the position, breadth first, not inside a nested position; null when none.
IObject* getEntryPoint(IPlayerControlObject* position);

// findEntryPoint in the form of the spawn system's slot.
IObject* findEntryPointObject(const Pos3& position, float radius, int team, bool useEntryRadius, IObject** occupied,
    bool unused);

}  // namespace quor::tal2::world

#pragma once
// What the game's spawn system asks of the vehicles and the control points, as slots their modules fill;
// while a slot is empty nothing is found.
#include "core/Vector.h"

namespace quor::tal2::world {

class IObject;

// The nearest usable vehicle entry point within the radius that the team may use, or null (also while
// the object editor is active).
using FindEntryPointFunction = IObject* (*)(const Pos3& position, float radius, int team, bool flag, IObject** result,
    bool second);
extern FindEntryPointFunction GWfindEntryPoint;

// The first spawn group id of a control point's template (its spawnGroupId), -1 when unset.
using ControlPointGroupFunction = int (*)(IObject* controlPoint);
extern ControlPointGroupFunction controlPointSpawnGroupId;

}  // namespace quor::tal2::world

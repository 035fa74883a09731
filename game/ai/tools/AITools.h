#pragma once
// The bots' two in-game debugging tools as the AITools console object reaches them.
#include "core/ConsoleBinding.h"

namespace quor::gw::ai {

class ToolDebugPathfinding;
class ToolDebugSensing;

// The AITools rows: the path-finding tool's search, mode, vehicle, goal radius and trigger, and the sensing
// tool's mode.
const quor::tal2::ConsoleTable& aiToolsCommands();

// The tools the tools' module made; null before init and after close.
ToolDebugPathfinding* pathfindingTool();
ToolDebugSensing* sensingTool();

}  // namespace quor::gw::ai

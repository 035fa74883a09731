// The AITools console object: what scripts and the developer set and start in the bots' debugging tools.
// Its rows act on the tools the module made; before init the console finds no object for them.
#include "core/VectorConsole.h"
#include "game/ai/tools/AITools.h"
#include "game/ai/tools/ToolDebugPathfinding.h"
#include "game/ai/tools/ToolDebugSensing.h"

namespace quor::tal2::console {
template <>
struct TypeName<quor::gw::ai::ToolDebugPathfinding::Mode> {
    static constexpr const char* value = "ToolDebugPathfinding::Mode";
};
}  // namespace quor::tal2::console

namespace quor::gw::ai {

using namespace quor::tal2::console;
using Tool = ToolDebugPathfinding;

const quor::tal2::ConsoleTable& aiToolsCommands() {
    static const quor::tal2::ConsoleTable table{
        quor::tal2::SetConsoleClassDefaults("AITools", 2),
        method("pathfinding_localSearch", on(pathfindingTool, &Tool::pathfinding_localSearch))
            .dynamic()
            .argType(2, "tal2::Vec3")
            .argType(3, "tal2::Vec3"),
        property("pathfindingMode", on(pathfindingTool, &Tool::getPathfindingMode),
            on(pathfindingTool, &Tool::setPathfindingMode))
            .dynamic(),
        property("pathfindingVehicle", on(pathfindingTool, &Tool::getPathfindingVehicle),
            on(pathfindingTool, &Tool::setPathfindingVehicle))
            .dynamic(),
        property("pathfindingGoalRadius", on(pathfindingTool, &Tool::getGoalRadius),
            on(pathfindingTool, &Tool::setGoalRadius))
            .dynamic(),
        method("pathfindingTrigger", on(pathfindingTool, &Tool::pathfindingTrigger))
            .dynamic()
            .argType(0, "tal2::Vec3")
            .argType(1, "tal2::Vec3"),
        property("sensingMode", on(sensingTool, &ToolDebugSensing::getMode),
            on(sensingTool, &ToolDebugSensing::setMode))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::gw::ai

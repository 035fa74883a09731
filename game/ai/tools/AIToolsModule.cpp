#include "game/ai/tools/AIToolsModule.h"

#include "core/ConsoleObjects.h"
#include "game/ai/tools/ToolDebugPathfinding.h"
#include "game/ai/tools/ToolDebugSensing.h"

namespace quor::gw::ai {

using namespace quor::tal2;

ToolDebugPathfinding* pathfindingTool() { return static_cast<ToolDebugPathfinding*>(toolDebugPathfinding); }

ToolDebugSensing* sensingTool() { return static_cast<ToolDebugSensing*>(toolDebugSensing); }

void AIToolsModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ToolDebugPathfinding, "quor.gw.ai.ToolDebugPathfinding",
        &standardFactory<ToolDebugPathfinding>);
    classes.emplace_back(CID_ToolDebugSensing, "quor.gw.ai.ToolDebugSensing", &standardFactory<ToolDebugSensing>);
}

bool AIToolsModule::init() {
    mainConsoleObjects.registerConsoleObjects(aiToolsCommands().objects());
    if (!toolDebugPathfinding)
        toolDebugPathfinding = new ToolDebugPathfinding();
    if (!toolDebugSensing)
        toolDebugSensing = new ToolDebugSensing();
    return true;
}

bool AIToolsModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(aiToolsCommands().objects());
    if (ToolDebugPathfinding* tool = pathfindingTool()) {
        toolDebugPathfinding = nullptr;
        tool->release();
    }
    if (ToolDebugSensing* tool = sensingTool()) {
        toolDebugSensing = nullptr;
        tool->release();
    }
    return true;
}

}  // namespace quor::gw::ai

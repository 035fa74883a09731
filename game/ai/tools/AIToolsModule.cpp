// The module of the bots' two in-game debugging tools: their classes, one tool of each while it runs, and the
// AITools console object through which scripts set the tools' modes and start searches. Only the game has it.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "game/ai/tools/AITools.h"
#include "game/ai/tools/ToolDebugPathfinding.h"
#include "game/ai/tools/ToolDebugSensing.h"
#include "game/api/GameModules.h"

namespace quor::gw::ai {

using namespace quor::tal2;

ToolDebugPathfinding* pathfindingTool() { return static_cast<ToolDebugPathfinding*>(toolDebugPathfinding); }

ToolDebugSensing* sensingTool() { return static_cast<ToolDebugSensing*>(toolDebugSensing); }

namespace {

struct AIToolsParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_ToolDebugPathfinding, "quor.gw.ai.ToolDebugPathfinding", &standardFactory<ToolDebugPathfinding>},
                {CID_ToolDebugSensing, "quor.gw.ai.ToolDebugSensing", &standardFactory<ToolDebugSensing>}});
    }
    static const ConsoleObjectList& commands() { return aiToolsCommands().objects(); }
    static bool init() {
        if (!toolDebugPathfinding)
            toolDebugPathfinding = new ToolDebugPathfinding();
        if (!toolDebugSensing)
            toolDebugSensing = new ToolDebugSensing();
        return true;
    }
    // An active tool frees its drawing as it goes.
    static bool close() {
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
};

}  // namespace

IModule* newAIToolsModule() { return new ModuleOf<AIToolsParts>(); }

}  // namespace quor::gw::ai

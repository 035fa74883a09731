#pragma once
// The module of the bots' two in-game debugging tools: it offers the two tool classes to the class registry,
// makes one tool of each into toolDebugPathfinding and toolDebugSensing at init, and registers the AITools
// console object through which scripts set the tools' modes and start searches. Only the game has it.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"

#include <vector>

namespace quor::gw::ai {

class ToolDebugPathfinding;
class ToolDebugSensing;

// The AITools rows: the path-finding tool's search, mode, vehicle, goal radius and trigger, and the sensing
// tool's mode.
const quor::tal2::ConsoleTable& aiToolsCommands();

// The tools the module made; null before init and after close.
ToolDebugPathfinding* pathfindingTool();
ToolDebugSensing* sensingTool();

class AIToolsModule final : public quor::tal2::ModuleBase {
public:
    // Classes 3162601980 "quor.gw.ai.ToolDebugPathfinding" and 130138880 "quor.gw.ai.ToolDebugSensing".
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
    // Registers the AITools rows and makes the two tools; true.
    bool init() override;
    // Unregisters the rows and destroys the tools (an active one frees its drawing first); true.
    bool close() override;

private:
    ~AIToolsModule() override = default;
};

}  // namespace quor::gw::ai

// The score system module: the score manager's class and the scoreManager commands.
#include "core/ModuleBase.h"
#include "game/api/GameModules.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/ScoreManagerCommands.h"

namespace quor::tal2::world {

IModule* newScoreSystemModule() {
    return new ClassModule({{CID_ScoreManager, "quor.tal2.world.ScoreManager", &ScoreManager::create}},
        []() -> const ConsoleObjectList& { return scoreManagerCommands().objects(); });
}

}  // namespace quor::tal2::world

#include "game/rules/ScoreSystemModule.h"

#include "game/rules/ScoreManager.h"

namespace quor::tal2::world {

void ScoreSystemModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ScoreManager, "quor.tal2.world.ScoreManager", &ScoreManager::create);
}

bool ScoreSystemModule::init() {
    mainConsoleObjects.registerConsoleObjects(scoreManagerCommands().objects());
    return true;
}

bool ScoreSystemModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(scoreManagerCommands().objects());
    return true;
}

}  // namespace quor::tal2::world

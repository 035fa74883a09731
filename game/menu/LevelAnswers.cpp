/*
 * Reads or changes a level list through a pointer that may be null.
 */
#include "game/menu/LevelAnswers.h"

#include "game/menu/LevelManager.h"

namespace quor::gw::menu {

std::vector<LevelInfo> levelInfos(const LevelManager* levels) {
    std::vector<LevelInfo> infos;
    if (levels)
        for (const Level* level : levels->getLevels())
            infos.push_back({level->getFilename(), level->getMapId(), level->mGameTypes});
    return infos;
}

std::string currentLevelModId(const LevelManager* levels) {
    const Level* current = levels ? levels->getCurrentLevel() : nullptr;
    // No list, no current level and a level whose map id was not set give the same empty string.
    return current ? current->getMapId() : std::string();
}

void setCurrentLevelByName(LevelManager* levels, const std::string& level) {
    // findLevel returns null for an unmatched name, and that null is handed on as the new current
    // level.
    if (levels)
        levels->setCurrentLevel(levels->findLevel(level));
}

}  // namespace quor::gw::menu

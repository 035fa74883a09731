#include "server/ServerFrontEnd.h"

namespace tarvos::ded {

using quor::gw::menu::Level;

bool ServerFrontEnd::createLevelManager(const std::string& levelsFolder) {
    if (!mLevels) {
        mLevels = std::make_unique<quor::gw::menu::LevelManager>();
        mLevels->initLevels(levelsFolder);
    }
    return true;
}

std::string ServerFrontEnd::getCurrentLevelModId() {
    const Level* current = mLevels ? mLevels->getCurrentLevel() : nullptr;
    return current ? current->getMapId() : std::string();
}

std::vector<quor::gw::LevelInfo> ServerFrontEnd::getLevels() {
    std::vector<quor::gw::LevelInfo> levels;
    if (mLevels) {
        for (const Level* level : mLevels->getLevels())
            levels.push_back({level->getFilename(), level->getMapId(), level->mGameTypes});
    }
    return levels;
}

void ServerFrontEnd::setLevelManagerCurrentLevel(const std::string& level) {
    if (mLevels)
        mLevels->setCurrentLevel(mLevels->findLevel(level));
}

}  // namespace tarvos::ded

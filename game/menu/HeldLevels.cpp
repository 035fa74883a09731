/*
 * Owns one LevelManager and keeps the global levelManager pointing at it while it is held.
 */
#include "game/menu/HeldLevels.h"

#include "game/menu/LevelManager.h"

namespace quor::gw::menu {

HeldLevels::HeldLevels() = default;

HeldLevels::~HeldLevels() { reset(); }

void HeldLevels::make(const std::string& folder) {
    reset();
    mLevels = std::make_unique<LevelManager>();
    // Set before initLevels, because the level scripts run there write through this global.
    levelManager = mLevels.get();
    mLevels->initLevels(folder);
}

void HeldLevels::reset() {
    if (mLevels && levelManager == mLevels.get())
        levelManager = nullptr;
    mLevels.reset();
}

}  // namespace quor::gw::menu

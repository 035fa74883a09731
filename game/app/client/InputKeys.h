#pragma once
// What the game application's key steps ask of the menus and the HUD, each answering for a program that
// lacks them.
#include "game/api/IHudManager.h"
#include "game/api/IHudWeaponElement.h"
#include "game/api/IMenuPages.h"
#include "tools/api/ITerrainEditor.h"

namespace quor::gw::keys {

inline bool loadingTextShown() { return menuPages && menuPages->isShowingLoadingText(); }
inline bool terrainEditorActive() {
    return quor::tal2::tool::terrainEditor && quor::tal2::tool::terrainEditor->isActive();
}
inline ISpawnInterface* spawnInterface() { return hudManager ? hudManager->getSpawnInterface() : nullptr; }
inline bool spawnMenuShown() { return spawnInterface() && spawnInterface()->isSpawnMenuShown(); }
inline IToolTipManager* toolTips() { return hudManager ? hudManager->getToolTipManager() : nullptr; }
inline bool toolTipShown() { return toolTips() && toolTips()->isShown(); }
inline void showScoreboard(int mode) {
    if (hudManager)
        hudManager->setShowScoreboard(1, mode);
}
inline void showMapVote(int mode) {
    if (hudManager)
        hudManager->setShowMapVote(1, mode);
}

}  // namespace quor::gw::keys

// World loading's calls into the game's view: the trees, the sky, the pause's message and silenced sounds, and
// the menu textures reloaded after archives are mounted. Without a view (the server program) only the game's
// status changes with a pause.
#include "game/api/IMenuFrame.h"
#include "game/api/IGameView.h"
#include "game/api/IMenuPages.h"
#include "game/app/ArchiveMounts.h"
#include "game/app/WorldLoading.h"

namespace quor::gw {

void WorldLoading::prepareTrees() {
    if (gameView)
        gameView->prepareTrees();
}

void WorldLoading::closeSky() {
    if (gameView)
        gameView->closeSky();
}

// The pause's message and silence belong to the program that shows and plays.
void WorldLoading::showPaused(bool paused, bool showMessage) {
    if (!gameView)
        return;
    if (menuFrame()) {
        if (paused && showMessage)
            menuFrame()->outputPauseMessage();
        else
            menuFrame()->clearPauseMessage();
    }
    gameView->setDefaultVolume(paused ? 0.0f : (menuPages ? menuPages->getSoundVolume() : 100) / 100.0f);
}

void WorldLoading::createBillboards() {
    if (gameView)
        gameView->createBillboards();
}

void reloadMipmapFreeTextures() {
    if (gameView)
        gameView->reloadMipmapFreeTextures();
}

}  // namespace quor::gw

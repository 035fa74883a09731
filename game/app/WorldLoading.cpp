/*
 * Brings the game's world up and down, sizes the object grid and switches the pause. One flag
 * pairs loadWorld with unloadWorld, so a second load first tears down the world in place. A pause
 * takes two calls of toggleGamePause: one records the request, the next carries it out and clears
 * it.
 */
#include "game/app/WorldLoading.h"

#include "core/Vector.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/MainLoop.h"
#include "io/api/Console.h"
#include "tools/api/LevelChanges.h"
#include "world/api/IObjectManager.h"
#include "world/api/WorldPref.h"

#include <utility>

namespace quor::gw {

using namespace quor::tal2;

int WorldLoading::sSavedGameStatus = 0;

bool WorldLoading::loadWorld() {
    if (mWorldLoaded)
        unloadWorld();
    mWorldLoaded = true;
    prepareTrees();
    if (io::mainConsole)
        io::mainConsole->run("Tarvos/Game/Init.con", "", "", "", "", "", "", "", "", io::Console::ignoredString_);
    return true;
}

bool WorldLoading::unloadWorld() {
    if (!mWorldLoaded)
        return false;
    mWorldLoaded = false;
    tool::warnOfUnsavedLevelChanges("unloading the level");
    // The game unloads while its objects still exist; they are deleted next, and the game object
    // is closed and released last.
    if (game)
        game->unload();
    closeSky();
    if (world::IObjectManagerForImpl* objects = world::getObjectManagerForImpl())
        objects->deleteAllRegisteredObjects();
    if (game) {
        game->close();
        // The next game start makes a fresh one.
        std::exchange(game, nullptr)->release();
    }
    return true;
}

void WorldLoading::setWorldSize(int size) {
    WorldPref::mWorldMapSizeX = static_cast<float>(size);
    WorldPref::mWorldMapSizeZ = static_cast<float>(size);
    WorldPref::mWorldMapIntSizeX = static_cast<int>(WorldPref::mWorldMapSizeX);
    WorldPref::mWorldMapIntSizeZ = static_cast<int>(WorldPref::mWorldMapSizeZ);
    if (world::objectManager)
        world::objectManager->initGrid(Vec2(0.0f, 0.0f), Vec2(WorldPref::mWorldMapSizeX, WorldPref::mWorldMapSizeZ), 7,
            Vec3(0.0f, 200.0f, 2000.0f));
}

int WorldLoading::getWorldSize() { return static_cast<int>(WorldPref::mWorldMapSizeX); }

void WorldLoading::toggleGamePause(bool showMessage) {
    if (!getGameServer())
        return;
    const int status = game->getGameStatus();
    if (status == kEndOfGame)
        return;
    MainLoop& frames = mFrames;
    if (!frames.getPauseRequestPending()) {
        frames.setPauseRequest(true, showMessage);
        return;
    }
    // The request stays pending during pre-game, so a later call can still apply it.
    if (status == kPreGame)
        return;
    frames.setPauseRequest(false, frames.getPauseRequestMessage());
    if (status == kPaused) {
        showPaused(false, false);
        game->setGameStatus(sSavedGameStatus);
    } else {
        showPaused(true, showMessage);
        // Saved before the status is overwritten. From status 1, the pause saves 1 and sets 4; the
        // next applied request finds 4 and puts 1 back.
        sSavedGameStatus = status;
        game->setGameStatus(kPaused);
    }
}

}  // namespace quor::gw

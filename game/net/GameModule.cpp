#include "game/net/GameModule.h"

#include "core/ClassManager.h"
#include "game/api/IGame.h"
#include "game/api/IStreamManagers.h"
#include "game/net/ghosts/GhostManager.h"
#include "game/net/server/GameServer.h"
#include "game/net/NetworkableCounters.h"
#include "game/rules/GWPlayer.h"
#include "game/net/streams/StreamManagerMakers.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

const ConsoleObjectList kNoBindings;

}  // namespace

const ConsoleObjectList& Module::bindings() const { return mBindings ? mBindings() : kNoBindings; }

void Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_GameServer, "quor.gw.gameServer", &GameServer::create);
    addProgramGameClasses(classes);
    classes.emplace_back(CID_GWPlayer, "quor.gw.GWPlayer", &GWPlayer::create);
}

bool Module::init() {
    installStreamManagers(streamManagerMakers);
    mainConsoleObjects.registerConsoleObjects(bindings());
    if (world::playerManager)
        world::playerManager->registerPlayerClass(CID_GWPlayer, "GWPlayer");
    // The connections' ghost stream.
    streamManagerMakers.ghosts = &GhostManager::make;
    streamManagerMakers.initGhostMemoryPools = &GhostManager::initMemoryPools;
    installNetworkableCounters(true);
    return true;
}

bool Module::close() {
    mainConsoleObjects.unregisterConsoleObjects(bindings());
    if (streamManagerMakers.ghosts == &GhostManager::make) {
        streamManagerMakers.ghosts = nullptr;
        streamManagerMakers.initGhostMemoryPools = nullptr;
    }
    installNetworkableCounters(false);
    return true;
}

void setGame(unsigned int classId) {
    safeRelease(game);
    if (classManager)
        game = static_cast<IGame*>(classManager->createInstance(classId, IID_IGame, nullptr));
}

}  // namespace quor::gw

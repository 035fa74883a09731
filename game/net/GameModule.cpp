// The game layer's module: the game server's, the game client's and the game player's classes, the connections'
// streams and the network graphs' bit counters while it runs, and the game module's console commands.
#include "core/ClassManager.h"
#include "core/ModuleBase.h"
#include "game/api/GameModules.h"
#include "game/api/IGame.h"
#include "game/api/IStreamManagers.h"
#include "game/net/ghosts/GhostManager.h"
#include "game/net/server/GameServer.h"
#include "game/net/GameClasses.h"
#include "game/net/NetworkableCounters.h"
#include "game/rules/GWPlayer.h"
#include "game/net/streams/StreamManagerMakers.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

class GameParts : public HandedCommands {
public:
    using HandedCommands::HandedCommands;

    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(CID_GameServer, "quor.gw.gameServer", &GameServer::create);
        addProgramGameClasses(classes);
        classes.emplace_back(CID_GWPlayer, "quor.gw.GWPlayer", &GWPlayer::create);
    }
    static bool init() {
        installStreamManagers(streamManagerMakers);
        if (world::playerManager)
            world::playerManager->registerPlayerClass(CID_GWPlayer, "GWPlayer");
        // The connections' ghost stream.
        streamManagerMakers.ghosts = &GhostManager::make;
        streamManagerMakers.initGhostMemoryPools = &GhostManager::initMemoryPools;
        installNetworkableCounters(true);
        return true;
    }
    // Takes the ghost stream and the counters back.
    static bool close() {
        if (streamManagerMakers.ghosts == &GhostManager::make) {
            streamManagerMakers.ghosts = nullptr;
            streamManagerMakers.initGhostMemoryPools = nullptr;
        }
        installNetworkableCounters(false);
        return true;
    }
};

}  // namespace

IModule* newGameModule(BindingList bindings) { return new ModuleOf<GameParts>(bindings); }

void setGame(unsigned int classId) {
    safeRelease(game);
    if (classManager)
        game = static_cast<IGame*>(classManager->createInstance(classId, IID_IGame, nullptr));
}

}  // namespace quor::gw

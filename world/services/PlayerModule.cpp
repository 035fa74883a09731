// The player module: the player manager and the engine's player class, named "Player" to the manager at init.
// The manager singleton itself is listed by the world module.
#include "core/ModuleBase.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldModules.h"
#include "world/services/Player.h"
#include "world/services/PlayerManager.h"

namespace quor::tal2::world {

namespace {

struct PlayerParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_PlayerManager, "quor.tal2.world.PlayerManager.Standard", &PlayerManager::create},
                {CID_Player, "quor.tal2.world.Player.Standard", &Player::create}});
    }
    static bool init() {
        if (playerManager)
            playerManager->registerPlayerClass(CID_Player, "Player");
        return true;
    }
};

}  // namespace

IModule* newPlayerModule() { return new ModuleOf<PlayerParts>(); }

}  // namespace quor::tal2::world

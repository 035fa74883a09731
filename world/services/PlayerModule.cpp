#include "world/services/PlayerModule.h"

#include "world/api/IPlayer.h"
#include "world/services/Player.h"
#include "world/services/PlayerManager.h"

namespace quor::tal2::world {

void PlayerModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_PlayerManager, "quor.tal2.world.PlayerManager.Standard", &PlayerManager::create);
    classes.emplace_back(CID_Player, "quor.tal2.world.Player.Standard", &Player::create);
}

bool PlayerModule::init() {
    if (playerManager)
        playerManager->registerPlayerClass(CID_Player, "Player");
    return true;
}

}  // namespace quor::tal2::world

#include "game/net/server/ServerAuthority.h"

#include "game/api/IGWPlayer.h"
#include "game/net/server/GameServer.h"

namespace quor::gw {

using namespace quor::tal2;

ServerAuthority::ServerAuthority(GameServer& server) : mServer(server) { world::authority = this; }

ServerAuthority::~ServerAuthority() {
    // A later server may have taken the slot already.
    if (world::authority == this)
        world::authority = nullptr;
}

void ServerAuthority::giveDamage(world::IObject* target, float damage, const Pos3& position) {
    mServer.giveDamage(target, damage, -1, -1, -1, position, -1, false, true);
}

void ServerAuthority::raiseSpecialGameEvent(world::IPlayer* player, int type) {
    if (IGWPlayer* gamePlayer = getGWPlayer(player))
        mServer.raiseSpecialGameEvent(gamePlayer->asGWPlayer(), type);
}

void ServerAuthority::triggerObjectSpawner(unsigned int spawnerId) { mServer.triggerObjectSpawner(spawnerId); }

int ServerAuthority::getMaterialToGiveDamage() { return mServer.getMaterialToGiveDamage(); }

}  // namespace quor::gw

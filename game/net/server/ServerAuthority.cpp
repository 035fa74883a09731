/*
 * Passes what the world asks through world::authority on to the server's combat, player services
 * and objects, and answers the damage material from the settings. The constructor takes the slot
 * and the destructor gives it back.
 */
#include "game/net/server/ServerAuthority.h"

#include "game/api/IGWPlayer.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPlayerServices.h"

namespace quor::gw {

using namespace quor::tal2;

// Only references are kept, so the four parts must outlive this object.
ServerAuthority::ServerAuthority(ServerCombat& combat, ServerPlayerServices& services, ServerObjects& objects,
    const GameServerSettings& settings)
    : mCombat(combat), mServices(services), mObjects(objects), mSettings(settings) {
    // Replaces whatever authority was there: the last one made wins.
    world::authority = this;
}

ServerAuthority::~ServerAuthority() {
    // A later server may have taken the slot already.
    if (world::authority == this)
        world::authority = nullptr;
}

void ServerAuthority::giveDamage(world::IObject* target, float damage, const Pos3& position) {
    mCombat.giveDamage(target, damage, -1, -1, -1, position, -1, false, true);
}

// A player that is not a game player is ignored.
void ServerAuthority::triggerSpecialGameEvent(world::IPlayer* player, int type) {
    if (IGWPlayer* gamePlayer = getGWPlayer(player))
        mServices.triggerSpecialGameEvent(gamePlayer->asGWPlayer(), type);
}

void ServerAuthority::triggerObjectSpawner(unsigned int spawnerId) { mObjects.triggerSpawner(spawnerId); }

// Read from the settings at each call, so a changed setting takes effect at once.
int ServerAuthority::getMaterialToGiveDamage() { return mSettings.materialToGiveDamage; }

}  // namespace quor::gw

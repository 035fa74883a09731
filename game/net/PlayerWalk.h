#pragma once
// Small walks the server's passes share: over the game players of the player manager, and from a
// networkable to the world object it replicates.
#include "game/rules/GWPlayer.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

// The step for every game player, over a copy of the list: a step may add players (the bot fill), spawn or
// remove them.
template <class Step>
void forEachPlayer(Step step) {
    if (!tal2::world::playerManager)
        return;
    const tal2::world::PlayerList players = tal2::world::playerManager->getPlayers();
    for (tal2::world::IPlayer* player : players)
        if (GWPlayer* gwPlayer = asGWPlayer(player))
            step(*gwPlayer);
}

// The object the networkable replicates; null for none.
inline tal2::world::IObject* networkableObjectOf(const tal2::world::INetworkable* networkable) {
    const tal2::world::INetworkableObject* part = networkable ? networkable->getNetworkableObject() : nullptr;
    return part ? part->getObject() : nullptr;
}

}  // namespace quor::gw

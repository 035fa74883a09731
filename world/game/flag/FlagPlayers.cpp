/*
 * Finds the soldiers on foot near a place and passes flag scores to the game. Both distance
 * queries rest on soldierDistance, whose negative result stands for a player with no soldier and
 * must be ruled out before it is compared with a radius.
 */
#include "world/game/flag/FlagPlayers.h"

#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IPlayer.h"
#include "world/object/ObjectSearch.h"

namespace quor::tal2::world {

namespace {

// The distance from the player's soldier to the place; negative without a soldier.
float soldierDistance(IPlayer* player, const Pos3& place) {
    IObject* soldier = footSoldierOf(player);
    return soldier ? distance(soldier->getAbsolutePosition(), place) : -1.0f;
}

}  // namespace

IObject* footSoldierOf(IPlayer* player) {
    IObject* vehicle = player ? player->getVehicle() : nullptr;
    return hasTemplateClass(vehicle, CID_GWSoldierTemplate) ? vehicle : nullptr;
}

bool footSoldierWithin(IPlayer* player, const Pos3& place, float radius) {
    const float d = soldierDistance(player, place);
    return d >= 0.0f && d < radius;
}

IPlayer* nearestFootSoldier(const Pos3& place, float radius, const std::function<bool(gw::IGWPlayer&)>& test) {
    if (!playerManager)
        return nullptr;
    IPlayer* nearest = nullptr;
    // Starting at the radius lets one comparison test both reach and nearness. With radius 10 and
    // distances 12, 8, 8 and 6, the 12 fails, the first 8 is taken, the second is not less, and
    // the 6 replaces it.
    float best = radius;
    for (IPlayer* player : playerManager->getPlayers()) {
        gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
        if (!gwPlayer || !test(*gwPlayer))
            continue;
        const float d = soldierDistance(player, place);
        if (d >= 0.0f && d < best) {
            best = d;
            nearest = player;
        }
    }
    return nearest;
}

void scoreFlagEvent(IPlayer* player, ScoreMsg message) {
    gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
    // Without a game or a game player the score is dropped silently.
    if (gw::game && gwPlayer)
        gw::game->handleScore(gwPlayer->asGWPlayer(), message, nullptr, -1, -1);
}

}  // namespace quor::tal2::world

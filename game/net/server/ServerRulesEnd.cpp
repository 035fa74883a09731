// The playing round's deaths in destroyed vehicles and damage outside the area, and the end game:
// statistics, medals, then a map restart or, after the last round, the relaunch on the next level.
#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/net/PlayerWalk.h"
#include "game/net/RoundRules.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/net/server/ServerRules.h"
#include "game/rules/GWPlayer.h"
#include "geom/api/ITerrain.h"
#include "world/api/IPlayer.h"
#include "world/game/GameObjectQueries.h"

namespace quor::gw {

using namespace quor::tal2;

void ServerRules::killInDestroyedVehicles(Host& host) {
    forEachPlayer([&](GWPlayer& player) {
        if (player.getVehicle() && world::isArmourDestroyed(player.getVehicle()))
            host.killPlayer(&player, false);
        // Killed once: the soldier of a player killed with its vehicle is not asked again.
        if (player.getIsAlive() && player.getDefaultVehicle() && world::isArmourDestroyed(player.getDefaultVehicle()))
            host.killPlayer(&player, false);
    });
}

void ServerRules::damageOutsideArea(Host& host, const Round& round, float dt) {
    float x0 = 0.0f, z0 = 0.0f, width = 0.0f, depth = 0.0f;
    if (host.getUseActiveCombatArea())
        host.getActiveCombatArea(&x0, &z0, &width, &depth);
    else if (geom::terrainBase) {
        width = geom::terrainBase->getSizeX();
        depth = geom::terrainBase->getSizeZ();
    } else {
        return;  // no ground and no area: nobody can be outside
    }
    const float allowed = static_cast<float>(host.getTimeAllowedOutSideWorld());
    forEachPlayer([&](GWPlayer& player) {
        world::IObject* vehicle = player.getVehicle();
        if (!player.getIsAlive() || !vehicle)
            return;
        const Pos3 at = vehicle->getAbsolutePosition();
        bool outside = at.x < x0 || at.x > x0 + width || at.z < z0 || at.z > z0 + depth;
        if (!outside && geom::terrainBase)
            outside = geom::terrainBase->getMaterial(at.x, at.z) == round.settings.materialToGiveDamage;
        if (!outside) {
            player.setTimeLeftOutsideArea(0.0f);
            return;
        }
        const float t = player.getTimeLeftOutsideArea() + dt;
        if (t <= allowed) {
            player.setTimeLeftOutsideArea(t);
            return;
        }
        if (world::IObject* soldier = player.getDefaultVehicle())
            host.giveDamage(soldier, round.round.damageForBeingOutSideWorld * dt, -1, -1, -1, Pos3(0.0f, 0.0f, 0.0f),
                -1, false, true);
        player.setTimeLeftOutsideArea(allowed);
    });
}

void ServerRules::firstEndGame(Host& host, const Round& round) {
    sendPlayerStats(host);
    host.clearWorld();
    if (round.serverRound.isLastRound(round.settings)) {
        host.setReconnectPassword(rounds::makeReconnectPassword());
        if (host.getReconnectPassword().empty())
            debugError() << "No reconnect password: the system's random source failed; no slots are held open";
        round.settings.reconnectSlots = static_cast<int>(host.getConnections().size());
        host.sendServerRestartStatus();
    }
    host.sendGameEventToAll(GameStatusEvent(GSEndGame), false);
    giveMedal(round);
    round.serverRound.firstTickDone(ServerRound::Stage::EndGame);
}

void ServerRules::endGame(Host& host, const Round& round, float dt) {
    if (round.serverRound.isFirstTick(ServerRound::Stage::EndGame))
        firstEndGame(host, round);
    if (rounds::singlePlayerGame())
        return;
    float& countdown = round.round.restartCountdown;
    if (countdown >= 0.0f) {
        countdown -= dt;
        return;
    }
    if (round.serverRound.isLastRound(round.settings)) {
        host.relaunch();
        return;
    }
    host.restartMap();
    round.settings.roundsLeft = rounds::nextRoundsLeft(round.settings.roundsLeft);
}

void ServerRules::giveMedal(const Round& round) {
    if ((!rounds::singlePlayerGame() && !round.round.minNrOfPlayersUsed) || !world::playerManager)
        return;
    const world::PlayerVector& sorted = world::playerManager->getPlayersSortedByScore();
    for (std::size_t place = 0; place < 3 && place < sorted.size(); ++place)
        if (GWPlayer* player = asGWPlayer(sorted[place]))
            player->addPlace(static_cast<int>(place));
}

void ServerRules::sendPlayerStats(Host& host) {
    if (!world::playerManager)
        return;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        GWPlayer* gwPlayer = asGWPlayer(player);
        if (!gwPlayer)
            continue;
        const int id = gwPlayer->getId();
        for (const auto& event : makeStatsEvents<GameEventType::StatsKillsEvent>(id, gwPlayer->getVehicleDestroyed()))
            host.sendGameEventToAll(event, true);
        for (const auto& event : makeStatsEvents<GameEventType::StatsShotsEvent>(id, gwPlayer->getBulletsFired()))
            host.sendGameEventToAll(event, true);
        for (const auto& event : makeStatsEvents<GameEventType::StatsHitsEvent>(id, gwPlayer->getBulletsGivingDamage()))
            host.sendGameEventToAll(event, true);
    }
}

}  // namespace quor::gw

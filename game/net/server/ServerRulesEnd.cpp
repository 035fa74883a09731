// The playing round's deaths in destroyed vehicles and damage outside the area, and the end game:
// statistics, medals, then a map restart or, after the last round, the relaunch on the next level.
#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/net/PlayerWalk.h"
#include "game/net/RoundRules.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerRestart.h"
#include "game/net/server/ServerRound.h"
#include "game/net/server/ServerRules.h"
#include "game/net/server/ServerStatus.h"
#include "game/rules/GameState.h"
#include "game/rules/GWPlayer.h"
#include "geom/api/ITerrain.h"
#include "world/api/IPlayer.h"
#include "world/game/GameObjectQueries.h"

namespace quor::gw {

using namespace quor::tal2;

// A player can die here through either of two objects: the vehicle it is in now or its own
// soldier, which may be a different object while it rides. Both lead to the same kill call, so the
// second test reads the alive state again after the first.
void ServerRules::killInDestroyedVehicles() {
    forEachPlayer([&](GWPlayer& player) {
        if (player.getVehicle() && world::isArmourDestroyed(player.getVehicle()))
            mParts.deaths.kill(&player, false);
        // Killed once: the soldier of a player killed with its vehicle is not asked again.
        if (player.getIsAlive() && player.getDefaultVehicle() && world::isArmourDestroyed(player.getDefaultVehicle()))
            mParts.deaths.kill(&player, false);
    });
}

// The time kept per player counts up from 0 while it is outside. With 10 seconds allowed and a
// tick of 0.1, a time of 9.95 becomes 10.05, damage is dealt and the time is put back to 10, so
// the next tick outside hurts again.
void ServerRules::damageOutsideArea(float dt) {
    float x0 = 0.0f, z0 = 0.0f, width = 0.0f, depth = 0.0f;
    // The active area is stored as a corner and a size, x, z, width, depth, not as two corners.
    // Without one the terrain's own extent counts, from 0, 0.
    if (mParts.game.useActiveCombatArea) {
        x0 = mParts.game.activeCombatArea[0];
        z0 = mParts.game.activeCombatArea[1];
        width = mParts.game.activeCombatArea[2];
        depth = mParts.game.activeCombatArea[3];
    } else if (geom::terrainBase) {
        width = geom::terrainBase->getSizeX();
        depth = geom::terrainBase->getSizeZ();
    } else {
        return;  // no ground and no area: nobody can be outside
    }
    const float allowed = static_cast<float>(mParts.game.timeAllowedOutsideWorld);
    forEachPlayer([&](GWPlayer& player) {
        world::IObject* vehicle = player.getVehicle();
        // A dead player, or one without a vehicle, keeps the time it had.
        if (!player.getIsAlive() || !vehicle)
            return;
        const Pos3 at = vehicle->getAbsolutePosition();
        // Height plays no part and the border itself is inside: with x0 100 and width 200, x 300
        // is inside and 300.5 is not.
        bool outside = at.x < x0 || at.x > x0 + width || at.z < z0 || at.z > z0 + depth;
        // Ground of the damaging material counts as outside even within the rectangle. The terrain
        // is tested again because an active area can be set without one.
        if (!outside && geom::terrainBase)
            outside = geom::terrainBase->getMaterial(at.x, at.z) == mParts.settings.materialToGiveDamage;
        if (!outside) {
            // One tick back inside restores the whole allowance.
            player.setTimeLeftOutsideArea(0.0f);
            return;
        }
        const float t = player.getTimeLeftOutsideArea() + dt;
        if (t <= allowed) {
            player.setTimeLeftOutsideArea(t);
            return;
        }
        // The soldier takes the damage, not the vehicle it rides in. Multiplying by dt makes the
        // setting a rate per second, independent of the tick length.
        if (world::IObject* soldier = player.getDefaultVehicle())
            mParts.combat.giveDamage(soldier, mParts.round.damageForBeingOutSideWorld * dt, -1, -1, -1,
                Pos3(0.0f, 0.0f, 0.0f), -1, false, true);
        player.setTimeLeftOutsideArea(allowed);
    });
}

// The statistics are read from the players before the world is cleared. In the last round the
// password and the slot count are set before the restart status goes out.
void ServerRules::gameStatusFirstEndGame() {
    sendPlayerStats();
    mParts.restart.clearWorld();
    if (mParts.serverRound.isLastRound()) {
        mParts.game.reconnectPassword = rounds::makeReconnectPassword();
        if (mParts.game.reconnectPassword.empty())
            debugError() << "No reconnect password: the system's random source failed; no slots are held open";
        mParts.settings.reconnectSlots = static_cast<int>(mParts.connections.size());
        mParts.restart.sendRestartStatus();
    }
    mParts.connections.sendGameEventToAll(GameStatusEvent(GSEndGame), false);
    giveMedal();
    mParts.serverRound.firstTickDone(ServerRound::Stage::EndGame);
}

// The first tick's work and the countdown share one tick. A single player game stays in this
// state, with no countdown or restart from here.
void ServerRules::gameStatusEndGame(float dt) {
    if (mParts.serverRound.isFirstTick(ServerRound::Stage::EndGame))
        gameStatusFirstEndGame();
    if (rounds::singlePlayerGame())
        return;
    // A reference, so the subtraction lasts between ticks. The tick that takes it below 0 still
    // returns: from 0.05 with dt 0.1 it becomes -0.05, and the next tick restarts.
    float& countdown = mParts.round.restartCountdown;
    if (countdown >= 0.0f) {
        countdown -= dt;
        return;
    }
    if (mParts.serverRound.isLastRound()) {
        mParts.restart.relaunch();
        return;
    }
    // The map restarts while roundsLeft still holds the finished round's count; the next count is
    // worked out afterwards.
    mParts.restart.restartMap();
    mParts.settings.roundsLeft = rounds::nextRoundsLeft(mParts.settings.roundsLeft);
}

// Outside single player, places are given only if the round's minimum of players was in use.
void ServerRules::giveMedal() {
    if ((!rounds::singlePlayerGame() && !mParts.round.minNrOfPlayersUsed) || !world::playerManager)
        return;
    const world::PlayerVector& sorted = world::playerManager->getPlayersSortedByScore();
    // Places count from 0, so two players get 0 and 1. An entry that is no GWPlayer still uses up
    // its place.
    for (std::size_t place = 0; place < 3 && place < sorted.size(); ++place)
        if (GWPlayer* player = asGWPlayer(sorted[place]))
            player->addPlace(static_cast<int>(place));
}

// Each counter set of a player can take several events or none, and every event carries the
// player's id.
void ServerRules::sendPlayerStats() {
    if (!world::playerManager)
        return;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        GWPlayer* gwPlayer = asGWPlayer(player);
        if (!gwPlayer)
            continue;
        const int id = gwPlayer->getId();
        for (const auto& event : makeStatsEvents<GameEventType::StatsKillsEvent>(id, gwPlayer->getVehicleDestroyed()))
            mParts.connections.sendGameEventToAll(event, true);
        for (const auto& event : makeStatsEvents<GameEventType::StatsShotsEvent>(id, gwPlayer->getBulletsFired()))
            mParts.connections.sendGameEventToAll(event, true);
        for (const auto& event : makeStatsEvents<GameEventType::StatsHitsEvent>(id, gwPlayer->getBulletsGivingDamage()))
            mParts.connections.sendGameEventToAll(event, true);
    }
}

}  // namespace quor::gw

// The rules of a round: the minimum of players, the pre-game countdown with the bot fill, and the playing
// round's clock, spawning and waves; its tickets, winner and end are GameServerRound.cpp's.
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/api/SimulationRate.h"
#include "game/net/server/GameServer.h"
#include "game/net/PlayerWalk.h"
#include "game/net/RoundRules.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/WorldClock.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObjectManager.h"
#include "world/game/GameObjectQueries.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Drives a round tick by tick: updateGameLogic picks the handler for the current status, and the
// handlers move the status on from pre-game to playing to end game. Each handler first runs its
// one-time setup if ServerRound says that the stage is new. mRound holds the countdowns and spawn
// settings, mServerRound the tickets and the decision on the winner. Respawn times link the steps:
// pre-game sets them, playing counts them down to exactly 0, the spawn pass uses them up and the
// waves set them again.
IEventLogger* eventLog() { return setup ? setup->getEventLogger() : nullptr; }

}  // namespace

void GameServer::updateGameLogic(float dt) {
    // A latch: once enough connected humans have been counted, the count is not taken again until
    // the flag is cleared. Bots do not count.
    if (!mRound.minNrOfPlayersUsed && !rounds::singlePlayerGame()) {
        int humans = 0;
        forEachPlayer([&](GWPlayer& player) {
            if (!player.getIsAIPlayer() && player.getIsConnected())
                ++humans;
        });
        if (humans >= getMinNrOfPlayers()) {
            mRound.minNrOfPlayersUsed = true;
            // If the round has already left pre-game, the map restarts, and the rest of this tick,
            // kicks included, is skipped.
            if (getGameStatus() != GSPreGame) {
                restartMap();
                return;
            }
        }
    }
    switch (getGameStatus()) {
    case GSPreGame:
        gameStatusPreGame(dt);
        break;
    case GSPlaying:
        gameStatusPlaying(dt);
        break;
    case GSEndGame:
    case GSServerRestart:
        gameStatusEndGame(dt);
        break;
    default:
        break;
    }
    kickPlayers();
}

// Puts world time and the running countdowns back to their starting values. The configured values
// are only read here, so the same round delay, wave time and restart time serve every reset.
void GameServer::resetTimers() {
    WorldPref::mTickCount = 0;
    WorldPref::mWorldTime = 0.0;
    setGameStatus(GSPreGame);
    broadcastGameRules();
    mRound.delayBeforeStartingGame = mRound.roundDelayBeforeStartingGame;
    mRound.spawnWaveWindow = mRound.spawnWaveTime;
    mRound.restartCountdown = mRound.timeBeforeRestartMap;
    mServerRound.restart(mSettings);
}

// Ends the running round as the last one. Winner 0 is neither team 1 nor team 2.
void GameServer::restartServer() {
    mServerRound.markLast();
    setGameStatus(GSEndGame);
    if (world::scoreManager)
        world::scoreManager->setWinner(0);
}

// In objective mode the attacker factor replaces the ticket ratio, for whichever team is asked
// about.
int GameServer::startingTickets(int team) {
    const float ratio = getGamePlayMode() == GPM_OBJECTIVEMODE ? mSettings.attackerTicketsMod : mSettings.ticketRatio;
    return rounds::startingTickets(getMaxNrOfPlayers(), ratio, getNumberOfTickets(static_cast<unsigned int>(team)));
}

// Adds bots until the server is full, the bot limit is met or one cannot be added. With a limit of
// 16 players, 10 present, no bots yet and a bot maximum of 4, it stops at 14 players. Only
// pre-game asks the placements first.
void GameServer::fillBots(bool askPlacements) {
    if (!getIsAiLevel() || !mSettings.autoSpawnBots || !ai::aiMain || !world::playerManager)
        return;
    // Without AI settings the maximum is 0, so a server with no bots leaves the loop before adding
    // one.
    const int maxBots = ai::aiSettings ? ai::aiSettings->getMaxNBots() : 0;
    // Bounded: a placement that answers yes without adding a player must not hold the tick.
    for (int tries = getMaxNrOfPlayers(); tries > 0 && ai::aiMain; --tries) {
        if (world::playerManager->getNumberOfPlayers() >= getMaxNrOfPlayers())
            break;
        const int bots = ai::botManager ? ai::botManager->getBotCount() : 0;
        if (bots == maxBots)
            break;
        const int team = world::playerManager->getTeamToAddPlayer(mSettings.teamRatio[0], mSettings.teamRatio[1]);
        const std::string name = getRandomNameForTeam(static_cast<unsigned int>(team));
        // A placement that takes the bot replaces the creation below; the next pass then counts
        // the players afresh.
        if (askPlacements && ai::botPlacementManager && ai::botPlacementManager->spawnBot(team))
            continue;
        const int id = createUnspawnedAIPlayer(name, team);
        world::IPlayer* player = getPlayer(id);
        // A bot that could not be made or taken ends this tick's fill rather than looping on it.
        if (!player || !ai::aiMain->activateBot(player, team, name))
            break;
    }
}

void GameServer::gamaStatusFirstPreGame() {
    if (IEventLogger* log = eventLog())
        log->beginRound();
    if (world::objectManager)
        for (auto& [id, spawner] : world::objectManager->getObjectSpawnerMap())
            if (spawner)
                spawner->handleFrameUpdate(0.0f);
    if (world::scoreManager)
        for (unsigned int team : {2u, 1u})
            if (world::TeamScore* score = world::scoreManager->getTeamScore(team))
                score->setTickets(startingTickets(static_cast<int>(team)));
    if (getGamePlayMode() == GPM_OBJECTIVEMODE)
        mServerRound.applyObjectiveDefender();
}

void GameServer::gameStatusPreGame(float dt) {
    if (mServerRound.isFirstTick(ServerRound::Stage::PreGame)) {
        gamaStatusFirstPreGame();
        mServerRound.firstTickDone(ServerRound::Stage::PreGame);
    }
    // A reference, so the steps below change the stored countdown itself.
    float& countdown = mRound.delayBeforeStartingGame;
    countdown -= dt;
    // Clamping to exactly 0 is what lets the equality test below work: 0.02 left and a tick of
    // 0.03 give 0, and play begins. A delay of 0 starts play on the first tick.
    if (countdown < 0.0f)
        countdown = 0.0f;
    if (countdown == 0.0f)
        setGameStatus(GSPlaying);
    fillBots(true);
    // Players get the same time to wait as the round, so it is 0 for them when play opens.
    forEachPlayer([&](GWPlayer& player) { player.setRespawnTime(countdown); });
}

void GameServer::gameStatusFirstPlaying() {
    if (IEventLogger* log = eventLog())
        logTicketEvent(*log, "roundInit");
    // The rest is for the test mode only: everyone with a spawn group is spawned at once, where
    // the normal pass brings in at most one player.
    if (!mSettings.gameModeTest)
        return;
    fillBots(false);
    if (mRound.spawnPlayers)
        forEachPlayer([&](GWPlayer& player) {
            if (player.getSpawnGroup() != 0 && !player.getIsAlive())
                spawnPlayer(&player);
        });
}

// Runs one tick of play in a fixed order: clock, bots, respawn times, spawning, damage, then
// tickets and winner. Damage comes before the tickets so that the decision is made after this
// tick's damage steps.
void GameServer::gameStatusPlaying(float dt) {
    if (mServerRound.isFirstTick(ServerRound::Stage::Playing)) {
        gameStatusFirstPlaying();
        mServerRound.firstTickDone(ServerRound::Stage::Playing);
    }
    advanceWorldClock();
    if (world::playerManager)
        if (GWPlayer* local = asGWPlayer(world::playerManager->getLocalHumanPlayer()))
            local->update(dt);
    fillBots(false);
    forEachPlayer([&](GWPlayer& player) {
        // Stops at exactly 0, which updateSpawnWaves compares against. The spawn pass runs before
        // the waves, so a player who has just reached 0 can be spawned before a wave gives him a
        // new wait.
        if (!player.getIsAlive())
            player.setRespawnTime(player.getRespawnTime() - dt < 0.0f ? 0.0f : player.getRespawnTime() - dt);
    });
    if (mRound.spawnPlayers)
        spawnPass();
    if (mRound.spawnWaves)
        updateSpawnWaves(dt);
    applyDeferredDamage();
    killInDestroyedVehicles();
    damageOutsideArea(dt);
    mServerRound.updateRoundTickets(dt, roundRules());
    // A negative result means that nobody has won yet and the round goes on; 0 and above end it.
    const int winner = mServerRound.decideWinner(roundRules());
    if (winner < 0)
        return;
    if (world::scoreManager)
        world::scoreManager->setWinner(static_cast<unsigned char>(winner));
    setGameStatus(GSEndGame);
    const unsigned char type = mServerRound.victoryTypeOf(winner, roundRules());
    if (world::scoreManager)
        world::scoreManager->setVictoryType(type);
    mServerRound.campaignStep(winner, type, roundRules());
}

void GameServer::spawnPass() {
    if (!mServerRound.takeSpawnPass())
        return;
    // With the default times this is true once world time is past 20 + 5 = 25. resetTimers sets
    // that clock back to 0.
    const bool late = WorldPref::mWorldTime > mRound.timeToNextWave + mRound.spawnWaveTime;
    bool spawned = false;
    forEachPlayer([&](GWPlayer& player) {
        if (spawned || player.getSpawnGroup() == 0 || player.getIsAlive() || player.getRespawnTime() > 0.0f)
            return;
        // In the test mode, a player who has died once stays out after that time; one without
        // deaths may still come in.
        if (mSettings.gameModeTest && late && player.getDeaths() != 0)
            return;
        spawnPlayer(&player);
        // Set from the result and not from the attempt: if the spawn failed, the next waiting
        // player gets a try in the same pass.
        spawned = player.getIsAlive();
    });
}

// When a wave is due, dead players whose wait has run out are given the time to the next wave.
// Those still counting keep their own time.
void GameServer::updateSpawnWaves(float dt) {
    if (!mServerRound.updateSpawnWaves(dt, mRound))
        return;
    forEachPlayer([&](GWPlayer& player) {
        if (!player.getIsAlive() && player.getRespawnTime() == 0.0f)
            player.setRespawnTime(mRound.timeToNextWave);
    });
}

void GameServer::killInDestroyedVehicles() {
    forEachPlayer([&](GWPlayer& player) {
        if (player.getVehicle() && world::isArmourDestroyed(player.getVehicle()))
            killPlayer(&player, false);
        // Killed once: the soldier of a player killed with its vehicle is not asked again.
        if (player.getIsAlive() && player.getDefaultVehicle() && world::isArmourDestroyed(player.getDefaultVehicle()))
            killPlayer(&player, false);
    });
}

// Warns by time, then hurts. The timer counts up from 0 while the player is outside, whatever its
// name suggests, and one tick back inside clears it.
void GameServer::damageOutsideArea(float dt) {
    float x0 = 0.0f, z0 = 0.0f, width = 0.0f, depth = 0.0f;
    if (getUseActiveCombatArea())
        getActiveCombatArea(&x0, &z0, &width, &depth);
    else if (geom::terrainBase) {
        width = geom::terrainBase->getSizeX();
        depth = geom::terrainBase->getSizeZ();
    } else {
        return;  // no ground and no area: nobody can be outside
    }
    const float allowed = static_cast<float>(getTimeAllowedOutSideWorld());
    forEachPlayer([&](GWPlayer& player) {
        world::IObject* vehicle = player.getVehicle();
        if (!player.getIsAlive() || !vehicle)
            return;
        const Pos3 at = vehicle->getAbsolutePosition();
        // The edges themselves count as inside.
        bool outside = at.x < x0 || at.x > x0 + width || at.z < z0 || at.z > z0 + depth;
        // Ground of the damaging material counts as outside even within the rectangle. It is only
        // looked up for positions that passed the first test.
        if (!outside && geom::terrainBase)
            outside = geom::terrainBase->getMaterial(at.x, at.z) == mSettings.materialToGiveDamage;
        if (!outside) {
            player.setTimeLeftOutsideArea(0.0f);
            return;
        }
        const float t = player.getTimeLeftOutsideArea() + dt;
        // With 10 allowed and ticks of 0.5, the tick that reaches 10 still does no harm. The next
        // makes 10.5, deals 5 * 0.5 = 2.5 at the default damage and stores 10 again, so the ticks
        // after it hurt too.
        if (t <= allowed) {
            player.setTimeLeftOutsideArea(t);
            return;
        }
        // The damage goes to the soldier, even when the position tested was that of a vehicle he
        // is in.
        if (world::IObject* soldier = player.getDefaultVehicle())
            giveDamage(soldier, mRound.damageForBeingOutSideWorld * dt, -1, -1, -1, Pos3(0.0f, 0.0f, 0.0f), -1, false,
                true);
        player.setTimeLeftOutsideArea(allowed);
    });
}

}  // namespace quor::gw

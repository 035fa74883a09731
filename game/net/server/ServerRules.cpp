// The rules of a round up to its winner: the minimum of players, the pre-game countdown and the playing round.
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/GamePlayMode.h"
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/PlayerWalk.h"
#include "game/net/RoundRules.h"
#include "game/net/server/ServerRules.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/WorldClock.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

IEventLogger* eventLog() { return setup ? setup->getEventLogger() : nullptr; }

}  // namespace

void ServerRules::update(Host& host, const Round& round, float dt) {
    if (!round.round.minNrOfPlayersUsed && !rounds::singlePlayerGame()) {
        int humans = 0;
        forEachPlayer([&](GWPlayer& player) {
            if (!player.getIsAIPlayer() && player.getIsConnected())
                ++humans;
        });
        if (humans >= host.getMinNrOfPlayers()) {
            round.round.minNrOfPlayersUsed = true;
            if (host.getGameStatus() != GSPreGame) {
                host.restartMap();
                return;
            }
        }
    }
    switch (host.getGameStatus()) {
    case GSPreGame:
        preGame(host, round, dt);
        break;
    case GSPlaying:
        playing(host, round, dt);
        break;
    case GSEndGame:
    case GSServerRestart:
        endGame(host, round, dt);
        break;
    default:
        break;
    }
    host.kickPlayers();
}

void ServerRules::fillBots(Host& host, const Round& round, bool askPlacements) {
    if (!host.getIsAiLevel() || !round.settings.autoSpawnBots || !ai::aiMain || !world::playerManager)
        return;
    const int maxBots = ai::aiSettings ? ai::aiSettings->getMaxNBots() : 0;
    // Bounded: a placement that answers yes without adding a player must not hold the tick.
    for (int tries = host.getMaxNrOfPlayers(); tries > 0 && ai::aiMain; --tries) {
        if (world::playerManager->getNumberOfPlayers() >= host.getMaxNrOfPlayers())
            break;
        const int bots = ai::botManager ? ai::botManager->getBotCount() : 0;
        if (bots == maxBots)
            break;
        const int team =
            world::playerManager->getTeamToAddPlayer(round.settings.teamRatio[0], round.settings.teamRatio[1]);
        const std::string name = host.getRandomNameForTeam(static_cast<unsigned int>(team));
        if (askPlacements && ai::botPlacementManager && ai::botPlacementManager->spawnBot(team))
            continue;
        const int id = host.createUnspawnedAIPlayer(name, team);
        world::IPlayer* player = host.getPlayer(id);
        // A bot that could not be made or taken ends this tick's fill rather than looping on it.
        if (!player || !ai::aiMain->activateBot(player, team, name))
            break;
    }
}

void ServerRules::firstPreGame(Host& host, const Round& round) {
    if (IEventLogger* log = eventLog())
        log->beginRound();
    if (world::objectManager)
        for (auto& [id, spawner] : world::objectManager->getObjectSpawnerMap())
            if (spawner)
                spawner->handleFrameUpdate(0.0f);
    if (world::scoreManager)
        for (unsigned int team : {2u, 1u})
            if (world::TeamScore* score = world::scoreManager->getTeamScore(team))
                score->setTickets(host.startingTickets(static_cast<int>(team)));
    if (host.getGamePlayMode() == GPM_OBJECTIVEMODE)
        round.serverRound.applyObjectiveDefender();
}

void ServerRules::preGame(Host& host, const Round& round, float dt) {
    if (round.serverRound.isFirstTick(ServerRound::Stage::PreGame)) {
        firstPreGame(host, round);
        round.serverRound.firstTickDone(ServerRound::Stage::PreGame);
    }
    float& countdown = round.round.delayBeforeStartingGame;
    countdown -= dt;
    if (countdown < 0.0f)
        countdown = 0.0f;
    if (countdown == 0.0f)
        host.setGameStatus(GSPlaying);
    fillBots(host, round, true);
    forEachPlayer([&](GWPlayer& player) { player.setRespawnTime(countdown); });
}

void ServerRules::firstPlaying(Host& host, const Round& round) {
    if (IEventLogger* log = eventLog())
        logTicketEvent(*log, "roundInit");
    if (!round.settings.gameModeTest)
        return;
    fillBots(host, round, false);
    if (round.round.spawnPlayers)
        forEachPlayer([&](GWPlayer& player) {
            if (player.getSpawnGroup() != 0 && !player.getIsAlive())
                host.spawnPlayer(&player);
        });
}

void ServerRules::playing(Host& host, const Round& round, float dt) {
    ServerRound& serverRound = round.serverRound;
    if (serverRound.isFirstTick(ServerRound::Stage::Playing)) {
        firstPlaying(host, round);
        serverRound.firstTickDone(ServerRound::Stage::Playing);
    }
    advanceWorldClock();
    if (world::playerManager)
        if (GWPlayer* local = asGWPlayer(world::playerManager->getLocalHumanPlayer()))
            local->update(dt);
    fillBots(host, round, false);
    forEachPlayer([&](GWPlayer& player) {
        if (!player.getIsAlive())
            player.setRespawnTime(player.getRespawnTime() - dt < 0.0f ? 0.0f : player.getRespawnTime() - dt);
    });
    if (round.round.spawnPlayers)
        spawnPass(host, round);
    if (round.round.spawnWaves)
        updateSpawnWaves(round, dt);
    host.applyDeferredDamage();
    killInDestroyedVehicles(host);
    damageOutsideArea(host, round, dt);
    serverRound.updateRoundTickets(dt, host.roundRules());
    const int winner = serverRound.decideWinner(host.roundRules());
    if (winner < 0)
        return;
    if (world::scoreManager)
        world::scoreManager->setWinner(static_cast<unsigned char>(winner));
    host.setGameStatus(GSEndGame);
    const unsigned char type = serverRound.victoryTypeOf(winner, host.roundRules());
    if (world::scoreManager)
        world::scoreManager->setVictoryType(type);
    serverRound.campaignStep(winner, type, host.roundRules());
}

void ServerRules::spawnPass(Host& host, const Round& round) {
    if (!round.serverRound.takeSpawnPass())
        return;
    const bool late = WorldPref::mWorldTime > round.round.timeToNextWave + round.round.spawnWaveTime;
    bool spawned = false;
    forEachPlayer([&](GWPlayer& player) {
        if (spawned || player.getSpawnGroup() == 0 || player.getIsAlive() || player.getRespawnTime() > 0.0f)
            return;
        if (round.settings.gameModeTest && late && player.getDeaths() != 0)
            return;
        host.spawnPlayer(&player);
        spawned = player.getIsAlive();
    });
}

void ServerRules::updateSpawnWaves(const Round& round, float dt) {
    if (!round.serverRound.updateSpawnWaves(dt, round.round))
        return;
    forEachPlayer([&](GWPlayer& player) {
        if (!player.getIsAlive() && player.getRespawnTime() == 0.0f)
            player.setRespawnTime(round.round.timeToNextWave);
    });
}

}  // namespace quor::gw

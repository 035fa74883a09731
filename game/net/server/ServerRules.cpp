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
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerExplosions.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerPlayerSpawns.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerRestart.h"
#include "game/net/server/ServerRound.h"
#include "game/net/server/ServerRules.h"
#include "game/net/server/ServerStatus.h"
#include "game/rules/GameState.h"
#include "game/rules/TeamNames.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/WorldClock.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Null without a setup, so each use has to test the result before logging.
IEventLogger* eventLog() { return setup ? setup->getEventLogger() : nullptr; }

}  // namespace

// Runs one tick: first the check for enough players, then the handler of the current status, then
// the kicks. The handlers change the status themselves, and the new one takes effect on the next
// tick.
void ServerRules::updateGameLogic(float dt) {
    // The flag latches: once enough humans have been seen the count is not taken again, even if
    // players leave. Single-player games skip the check.
    if (!mParts.round.minNrOfPlayersUsed && !rounds::singlePlayerGame()) {
        int humans = 0;
        forEachPlayer([&](GWPlayer& player) {
            // Bots and players who aren't connected don't count towards the minimum.
            if (!player.getIsAIPlayer() && player.getIsConnected())
                ++humans;
        });
        if (humans >= mParts.game.minPlayers) {
            mParts.round.minNrOfPlayersUsed = true;
            // If the game was already past the pre-game when the minimum was reached, it starts
            // over for everyone. The return ends the tick there, so no status handler runs with a
            // dt that belongs to the old round.
            if (mParts.status.get() != GSPreGame) {
                mParts.restart.restartMap();
                return;
            }
        }
    }
    switch (mParts.status.get()) {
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
    mParts.kicks.kickPlayers();
}

void ServerRules::fillBots(bool askPlacements) {
    if (!mParts.game.aiLevel || !mParts.settings.autoSpawnBots || !ai::aiMain || !world::playerManager)
        return;
    // Without AI settings no bots are allowed, and the loop stops at its first count of 0.
    const int maxBots = ai::aiSettings ? ai::aiSettings->getMaxNBots() : 0;
    // Bounded: a placement that answers yes without adding a player must not hold the tick.
    for (int tries = mParts.game.maxPlayers; tries > 0 && ai::aiMain; --tries) {
        // Humans and bots both fill the player limit, so bots only take the places left over. The
        // count is read anew in each pass because the pass before may have added someone.
        if (world::playerManager->getNumberOfPlayers() >= mParts.game.maxPlayers)
            break;
        const int bots = ai::botManager ? ai::botManager->getBotCount() : 0;
        if (bots == maxBots)
            break;
        const int team =
            world::playerManager->getTeamToAddPlayer(mParts.settings.teamRatio[0], mParts.settings.teamRatio[1]);
        const std::string name = mParts.names.randomNameFor(static_cast<unsigned int>(team));
        // A placement that accepts the team replaces the plain creation below, and the pass still
        // uses up one try. Only the pre-game asks for placements.
        if (askPlacements && ai::botPlacementManager && ai::botPlacementManager->spawnBot(team))
            continue;
        const int id = mParts.players.createUnspawnedBot(name, team);
        world::IPlayer* player = world::playerManager->getPlayerFromId(id);
        // A bot that could not be made or taken ends this tick's fill rather than looping on it.
        if (!player || !ai::aiMain->activateBot(player, team, name))
            break;
    }
}

// Prepares the round once, on its first pre-game tick, which ServerRound's first-tick flag
// ensures.
void ServerRules::gameStatusFirstPreGame() {
    if (IEventLogger* log = eventLog())
        log->beginRound();
    // An update with a time step of 0 lets the object spawners run once without any time passing
    // for them.
    if (world::objectManager)
        for (auto& [id, spawner] : world::objectManager->getObjectSpawnerMap())
            if (spawner)
                spawner->handleFrameUpdate(0.0f);
    if (world::scoreManager)
        for (unsigned int team : {2u, 1u})
            if (world::TeamScore* score = world::scoreManager->getTeamScore(team))
                score->setTickets(mParts.serverRound.startingTickets(static_cast<int>(team)));
    // Has to follow the starting tickets above, because it raises or lowers the defender's count
    // and then records both teams' values as the start.
    if (mParts.game.mode == GPM_OBJECTIVEMODE)
        mParts.serverRound.applyObjectiveDefender();
}

void ServerRules::gameStatusPreGame(float dt) {
    if (mParts.serverRound.isFirstTick(ServerRound::Stage::PreGame)) {
        gameStatusFirstPreGame();
        mParts.serverRound.firstTickDone(ServerRound::Stage::PreGame);
    }
    // A reference into the round settings, so the countdown carries on from tick to tick until
    // resetTimers() refills it.
    float& countdown = mParts.round.delayBeforeStartingGame;
    countdown -= dt;
    // Clamping to exactly 0 is what makes the equality test below reliable. With 0.1 left and a
    // tick of 0.25 the value becomes 0 and play begins.
    if (countdown < 0.0f)
        countdown = 0.0f;
    if (countdown == 0.0f)
        mParts.status.set(GSPlaying);
    fillBots(true);
    // Everyone waits as long as the pre-game lasts, so the respawn times are 0 when the round
    // starts playing.
    forEachPlayer([&](GWPlayer& player) { player.setRespawnTime(countdown); });
}

void ServerRules::gameStatusFirstPlaying() {
    if (IEventLogger* log = eventLog())
        logTicketEvent(*log, "roundInit");
    // The rest applies to the test mode alone, where everybody who chose a spawn group enters at
    // once instead of one per spawn pass.
    if (!mParts.settings.gameModeTest)
        return;
    fillBots(false);
    if (mParts.round.spawnPlayers)
        forEachPlayer([&](GWPlayer& player) {
            if (player.getSpawnGroup() != 0 && !player.getIsAlive())
                mParts.spawns.spawn(&player);
        });
}

// Order within the tick matters: clock and respawn times first, then spawning, then damage, and
// the tickets and winner last, so that they take this tick's deaths into account.
void ServerRules::gameStatusPlaying(float dt) {
    ServerRound& serverRound = mParts.serverRound;
    if (serverRound.isFirstTick(ServerRound::Stage::Playing)) {
        gameStatusFirstPlaying();
        serverRound.firstTickDone(ServerRound::Stage::Playing);
    }
    advanceWorldClock();
    if (world::playerManager)
        if (GWPlayer* local = asGWPlayer(world::playerManager->getLocalHumanPlayer()))
            local->update(dt);
    fillBots(false);
    forEachPlayer([&](GWPlayer& player) {
        // Held at 0 and never below, because updateSpawnWaves() looks for players whose time is
        // exactly 0.
        if (!player.getIsAlive())
            player.setRespawnTime(player.getRespawnTime() - dt < 0.0f ? 0.0f : player.getRespawnTime() - dt);
    });
    // Comes before the wave update, so a player who is ready can still spawn on the tick that
    // closes the window.
    if (mParts.round.spawnPlayers)
        spawnPass();
    if (mParts.round.spawnWaves)
        updateSpawnWaves(dt);
    mParts.explosions.applyDeferredDamage();
    killInDestroyedVehicles();
    damageOutsideArea(dt);
    serverRound.updateRoundTickets(dt);
    const int winner = serverRound.decideWinner();
    // Undecided, the usual case: the round goes on. A draw is 0 and passes on to the end of the
    // round.
    if (winner < 0)
        return;
    if (world::scoreManager)
        world::scoreManager->setWinner(static_cast<unsigned char>(winner));
    mParts.status.set(GSEndGame);
    // Worked out from the tickets as they stand at the decision, and handed to the campaign step
    // together with the winner.
    const unsigned char type = serverRound.victoryTypeOf(winner);
    if (world::scoreManager)
        world::scoreManager->setVictoryType(type);
    serverRound.campaignStep(winner, type);
}

// Brings in at most one player on every third tick, which spreads the spawns over time. A
// candidate needs a spawn group, must be dead and must have no respawn time left.
void ServerRules::spawnPass() {
    if (!mParts.serverRound.takeSpawnPass())
        return;
    const bool late = WorldPref::mWorldTime > mParts.round.timeToNextWave + mParts.round.spawnWaveTime;
    bool spawned = false;
    forEachPlayer([&](GWPlayer& player) {
        if (spawned || player.getSpawnGroup() == 0 || player.getIsAlive() || player.getRespawnTime() > 0.0f)
            return;
        // In the test mode, a player who has died once stays out after the first window, which
        // lets a team run empty and lose its tickets in updateRoundTickets().
        if (mParts.settings.gameModeTest && late && player.getDeaths() != 0)
            return;
        mParts.spawns.spawn(&player);
        // Set only if the player really came alive, so a failed spawn passes the turn to the next
        // one. The walk can't be broken off from inside the lambda, so the flag makes the
        // remaining calls return at once.
        spawned = player.getIsAlive();
    });
}

// Acts only on the tick a window closes: dead players who were ready but did not get in now wait
// for the next wave. Those with time left keep their own, shorter or longer.
void ServerRules::updateSpawnWaves(float dt) {
    if (!mParts.serverRound.updateSpawnWaves(dt))
        return;
    forEachPlayer([&](GWPlayer& player) {
        if (!player.getIsAlive() && player.getRespawnTime() == 0.0f)
            player.setRespawnTime(mParts.round.timeToNextWave);
    });
}

}  // namespace quor::gw

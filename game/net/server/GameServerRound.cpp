// The tickets a round starts with, and the end game: statistics, medals, then a map restart or, after the last
// round, the relaunch on the next level.
#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/RoundRules.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

using namespace quor::tal2;

// Keeps each team's ticket count and runs the end of a round. The first end game tick sends the
// statistics, clears the world, announces the end and gives the medals; later ticks count down,
// then either restart the map or, after the last round, save the settings, close the connections
// and relaunch. The reconnect password and slot count set on that first tick are used again by the
// relaunch. Tickets are stored at team minus one, and teams other than 1 and 2 are ignored.
void GameServer::setNumberOfTickets(unsigned int team, int tickets) {
    if (team == 1 || team == 2)
        mTickets[team - 1] = tickets;
}

void GameServer::setNumberOfTicketPerPlayer(unsigned int team, float perPlayer) {
    if (team != 1 && team != 2)
        return;
    // Whole-number division: 33 players give 16, as 32 do. With 32 players, 10 tickets per player
    // and ratios 2 and 1, team 1 gets 10 * 16 * 2 = 320 and team 2 gets 10 * 16 * 0.5 = 80.
    const float half = static_cast<float>(getMaxNrOfPlayers() / 2);
    const float share = team == 1 ? mSettings.teamRatio[0] / mSettings.teamRatio[1]
                                  : mSettings.teamRatio[1] / mSettings.teamRatio[0];
    mTickets[team - 1] = static_cast<int>(static_cast<unsigned int>(perPlayer * (half * share)));
}

void GameServer::sendServerRestartStatus() {
    const std::string mod = setup ? setup->nextLevelInMaplist(true).modName : std::string();
    sendGameEventToAll(GameStatusEvent(GSServerRestart, getReconnectPassword().substr(0, 4), mod), false);
}

void GameServer::gameStatusFirstEndGame() {
    sendPlayerStats();
    clearWorld();
    if (mServerRound.isLastRound(mSettings)) {
        // The password must be set before sendServerRestartStatus, which sends its first four
        // characters.
        setReconnectPassword(rounds::makeReconnectPassword());
        if (getReconnectPassword().empty())
            debugError() << "No reconnect password: the system's random source failed; no slots are held open";
        mSettings.reconnectSlots = static_cast<int>(mConnections.size());
        sendServerRestartStatus();
    }
    sendGameEventToAll(GameStatusEvent(GSEndGame), false);
    giveMedal();
    mServerRound.firstTickDone(ServerRound::Stage::EndGame);
}

void GameServer::gameStatusEndGame(float dt) {
    if (mServerRound.isFirstTick(ServerRound::Stage::EndGame))
        gameStatusFirstEndGame();
    if (rounds::singlePlayerGame())
        return;
    // The tick that takes the countdown below zero still returns: from 0.05 with a dt of 0.1 it
    // reaches -0.05, and the next tick restarts.
    if (mRound.restartCountdown >= 0.0f) {
        mRound.restartCountdown -= dt;
        return;
    }
    if (mServerRound.isLastRound(mSettings)) {
        relaunch();
        return;
    }
    restartMap();
    mSettings.roundsLeft = rounds::nextRoundsLeft(mSettings.roundsLeft);
}

void GameServer::relaunch() {
    if (!setup)
        return;
    setup->saveServerSettings(ServerSettings(setup->getServerSettings()));
    sendServerRestartStatus();
    // Takes the first connection afresh each time, as closing one changes the map. The loop relies
    // on every close removing its connection.
    while (mNetServer && !mConnections.empty())
        closeClientConnection(mConnections.all().begin()->first, 25, std::string());
    setup->restartTarvosexe(
        rounds::relaunchArguments(setup->getDedicatedServer(), getReconnectPassword(), mSettings.reconnectSlots), "");
}

void GameServer::giveMedal() {
    // A single player game always gives medals; other games need minNrOfPlayersUsed to be set.
    if ((!rounds::singlePlayerGame() && !mRound.minNrOfPlayersUsed) || !world::playerManager)
        return;
    const world::PlayerVector& sorted = world::playerManager->getPlayersSortedByScore();
    // Places are 0, 1 and 2. An entry that is not a GWPlayer uses up its place, and nobody moves
    // up.
    for (std::size_t place = 0; place < 3 && place < sorted.size(); ++place)
        if (GWPlayer* player = asGWPlayer(sorted[place]))
            player->addPlace(static_cast<int>(place));
}

void GameServer::sendPlayerStats() {
    if (!world::playerManager)
        return;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        GWPlayer* gwPlayer = asGWPlayer(player);
        if (!gwPlayer)
            continue;
        const int id = gwPlayer->getId();
        for (const auto& event : makeStatsEvents<GameEventType::StatsKillsEvent>(id, gwPlayer->getVehicleDestroyed()))
            sendGameEventToAll(event, true);
        for (const auto& event : makeStatsEvents<GameEventType::StatsShotsEvent>(id, gwPlayer->getBulletsFired()))
            sendGameEventToAll(event, true);
        for (const auto& event :
            makeStatsEvents<GameEventType::StatsHitsEvent>(id, gwPlayer->getBulletsGivingDamage()))
            sendGameEventToAll(event, true);
    }
}

}  // namespace quor::gw

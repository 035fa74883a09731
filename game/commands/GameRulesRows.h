#pragma once
// The rows of the "Game" rules slot, in list order, and the rows the admin slot has alike: the same target
// and condition under the admin object's name.
#include "game/api/IGameServer.h"
#include "game/commands/CommandRules.h"

#include <vector>

namespace quor::gw::commands {

// serverUnpureMods to setNumberOfTickets: server settings, players, levels, start and connection.
std::vector<ConsoleRow> gameLevelRows();
// spawnPlayers to materialToGiveDamage: spawning, tickets, debugging, victory and names.
std::vector<ConsoleRow> gameSpawnRows();
// interpolationTime to spawnWaveTime: the network, the round's rules, its end and its waves.
std::vector<ConsoleRow> gameRoundRows();

// Shared with the admin slot: autoBalanceTeam and the two start delays.
std::vector<ConsoleRow> startDelayRows();
// The four friendly-fire ratios (held to 0 to 2 by the server) and the kick-backs, the splash one twice.
std::vector<ConsoleRow> friendlyFireRows();
// timeLimit, scoreLimit, restartMap, runNextLevel, setNextLevel and timeBeforeRestartMap. A write of
// timeBeforeRestartMap sets the time and restarts the countdown; a read gives what readTime gives (the
// configured time for game, the running countdown for admin).
std::vector<ConsoleRow> roundEndRows(float (IGameServer::*readTime)());
// timeToNextWave and spawnWaveTime.
std::vector<ConsoleRow> waveRows();

}  // namespace quor::gw::commands

// The game commands of the round: spawning, tickets, debugging, victory, generated names, the network's
// times, the round's rules and its end. Most act on the game server and are inactive on a client.
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/Setup.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupProperties.h"
#include "game/commands/CommandForms.h"
#include "game/commands/GameRulesRows.h"
#include "game/rules/Game.h"
#include "io/api/INetworkManager.h"

namespace quor::gw::commands {

namespace {

using tal2::io::INetworkManager;

// Gives the current game as a game server, asked for anew at each call, so no pointer is kept
// across a change of game. The helpers below use the result without a test. Each is therefore
// bound in a row wrapped in onGame<IGameServer>, which is inactive when the game is no server; a
// new helper needs the same wrapping.
IGameServer* roundServer() { return gameAs<IGameServer>(); }

// The console takes whole numbers and the server floats: 3 and 2 arrive as 3.0 and 2.0. The
// conversion is exact up to 16777216.
void setTeamRatio(unsigned int team1, unsigned int team2) {
    roundServer()->setTeamRatio(static_cast<float>(team1), static_cast<float>(team2));
}
// The server keeps this count as a float, but the unsigned parameter can carry no fraction, so
// this command cannot pass on 1.5 tickets per player.
void setNumberOfTicketPerPlayer(unsigned int team, unsigned int tickets) {
    roundServer()->setNumberOfTicketPerPlayer(team, static_cast<float>(tickets));
}
// The server's count is signed. Numbers up to 2147483647 arrive unchanged; 4294967295 would arrive
// as -1.
void setCurrentNumberOfTickets(unsigned int team, unsigned int tickets) {
    roundServer()->setCurrentNumberOfTickets(team, static_cast<int>(tickets));
}

// Only teams 1 and 2 attack; any other number means none.
void setAssultTeam(unsigned char team) { roundServer()->setAssultTeam(team == 1 || team == 2 ? team : 0); }
// Answers with what the server holds, not with what was typed: a write of 3 handed the server 0.
unsigned char getAssultTeam() { return roundServer()->getAssultTeam(); }

// The cast gives the property one type for reading and writing, that of the setter's parameter. A
// whole number above 255 would keep its low 8 bits, so 300 would read as 44.
unsigned char getMaterialToGiveDamage() { return static_cast<unsigned char>(roundServer()->getMaterialToGiveDamage()); }
void setMaterialToGiveDamage(unsigned char material) { roundServer()->setMaterialToGiveDamage(material); }

// The name tags' distances are held to the new maxima at once.
void setMaxNameTagDistance(float distance, float scope) {
    // The server has to get the maxima first: setNameTagDistance takes no arguments and must find
    // the new values already in place.
    roundServer()->setMaxNameTagDistance(distance, scope);
    // The row's condition covers the game server alone, so the application is tested for here.
    // Without one the server has still been given its maxima.
    if (Setup* s = application())
        s->setNameTagDistance();
}

// The mode goes on as the typed word, not as a GamePlayMode value, so the console's word reader
// does not turn an unknown word into conquest on the way. This function and the map list ones
// after it use setupMapList() without a test and belong in onApplication rows.
void setCurrentLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    setupMapList()->setCurrentLevel(level, modeWord, mod);
}
void restartServer() { setupMapList()->restartServer(); }
// The mission number is kept by the map list's campaigns, which is why its row depends on the
// application and not on a running game.
void setMissionNr(unsigned int mission) { setupMapList()->campaigns().setMissionNr(mission); }
// The answer is the line's result: the remote console's admin gets it too.
std::string runNextLevel() { return setupMapList()->runNextLevel(); }
void setNextLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    setupMapList()->setNextLevel(level, modeWord, mod);
}

// Yields nothing, although the row's result type says bool.
void disconnect() { gameAs<IGameNetworked>()->disconnect(0); }

// Both accessors go to currentGame() directly, without a test; their row asks for IGame, so a game
// is there before either runs.
bool getSpawnAtCameraPosition() { return currentGame()->getSpawnAtCameraPosition(); }
void setSpawnAtCameraPosition(bool on) { currentGame()->setSpawnAtCameraPosition(on); }

// Builds the row for one of the network manager's times; the two uses differ just in name and
// accessors. The target is neither the game nor the application, so the row has no onGame or
// onApplication around it.
ConsoleRow networkTime(const char* name, unsigned int (INetworkManager::*getter)(),
    void (INetworkManager::*setter)(unsigned int)) {
    return property(name, on(&tal2::io::networkManager, getter), on(&tal2::io::networkManager, setter))
        .dynamic()
        .returnType("U32")
        .argType(0, "U32");
}

}  // namespace

// Accessors that already fit the console are bound straight to the interface by gameProperty and
// gameMethod; those that need a conversion, a check or a second step go through the functions
// above. The interface named in a row decides where it is active: the name rows ask for IGame and
// work on a client too. The vector holds no defaults row, because the table that joins it supplies
// one.
std::vector<ConsoleRow> gameSpawnRows() {
    // argType counts arguments from 0: setTeamRatio states the type of both its arguments,
    // addFirstNameOnTeam that of its first.
    return {
        gameProperty<IGameServer>("spawnPlayers", &IGameServer::getSpawnPlayers, &IGameServer::setSpawnPlayers),
        gameProperty<IGameServer>("damageForBeingOutSideWorld", &IGameServer::getDamageForBeingOutSideWorld,
            &IGameServer::setDamageForBeingOutSideWorld),
        gameProperty<IGameServer>("spawnWaves", &IGameServer::getSpawnWaves, &IGameServer::setSpawnWaves),
        gameProperty<IGameServer>("spawnDelay", &IGameServer::getSpawnDelay, &IGameServer::setSpawnDelay),
        gameProperty<IGameServer>("debugDamage", &IGameServer::getDebugDamage, &IGameServer::setDebugDamage),
        gameProperty<IGameServer>("forcePlayerToTeam", &IGameServer::getForcePlayerToTeam,
            &IGameServer::setForcePlayerToTeam),
        onGame<IGameServer>(method("setTeamRatio", setTeamRatio).argType(0, "U32").argType(1, "U32")),
        onGame<IGameServer>(
            method("setNumberOfTicketPerPlayer", setNumberOfTicketPerPlayer).argType(0, "U32").argType(1, "U32")),
        onGame<IGameServer>(
            method("setCurrentNumberOfTickets", setCurrentNumberOfTickets).argType(0, "U32").argType(1, "U32")),
        gameMethod<IGameServer>("clearDebugLines", &IGameServer::clearDebugLines),
        gameProperty<IGameServer>("drawDebug", &IGameServer::getDrawDebug, &IGameServer::setDrawDebug),
        onGame<IGameServer>(property("assultTeam", getAssultTeam, setAssultTeam)),
        onGame<IGameServer>(method("setMaxNameTagDistance", setMaxNameTagDistance)),
        gameMethod<IGameServer>("setGodMode", &IGameServer::setGodMode),
        gameMethod<IGameServer>("setMinorVictory", &IGameServer::setMinorVictory),
        gameMethod<IGameServer>("setMajorVictory", &IGameServer::setMajorVictory),
        onApplication(method("setCurrentLevel", setCurrentLevel)),
        onApplication(property("exitAtRestart", on(application, &Setup::getExitAtRestart),
            on(application, &Setup::setExitAtRestart))),
        onApplication(method("restartServer", restartServer)),
        onApplication(method("setMissionNr", setMissionNr).argType(0, "U32")),
        gameMethod<IGame>("addFirstNameOnTeam", &IGame::addFirstNameOnTeam).argType(0, "U32"),
        gameMethod<IGame>("addSecondNameOnTeam", &IGame::addSecondNameOnTeam).argType(0, "U32"),
        gameMethod<IGame>("getRandomNameForTeam", &IGame::getRandomNameForTeam).argType(0, "U32"),
        gameProperty<IGame>("randomNames", &IGame::getRandomNames, &IGame::setRandomNames),
        gameProperty<IGameServer>("autoSpawnBots", &IGameServer::getAutoSpawnBots, &IGameServer::setAutoSpawnBots),
        onGame<IGameServer>(property("materialToGiveDamage", getMaterialToGiveDamage, setMaterialToGiveDamage)),
    };
}

// Returns a new vector at each call, so every table that joins these rows gets its own set.
std::vector<ConsoleRow> startDelayRows() {
    return {
        gameProperty<IGameServer>("autoBalanceTeam", &IGameServer::getAutoBalanceTeam,
            &IGameServer::setAutoBalanceTeam),
        gameProperty<IGameServer>("delayBeforeStartingGame", &IGameServer::getDelayBeforeStartingGame,
            &IGameServer::setDelayBeforeStartingGame),
        gameProperty<IGameServer>("roundDelayBeforeStartingGame", &IGameServer::getRoundDelayBeforeStartingGame,
            &IGameServer::setRoundDelayBeforeStartingGame),
    };
}

// The rows do no clamping themselves: a ratio written as 3 leaves here as 3, and the server holds
// it to 2. A further ratio needs its limits in the server's setter as well.
std::vector<ConsoleRow> friendlyFireRows() {
    return {
        gameProperty<IGameServer>("soldierFFRatio", &IGameServer::getSoldierFFRatio, &IGameServer::setSoldierFFRatio),
        gameProperty<IGameServer>("vehicleFFRatio", &IGameServer::getVehicleFFRatio, &IGameServer::setVehicleFFRatio),
        gameProperty<IGameServer>("soldierFFRatioOnSplash", &IGameServer::getSoldierFFRatioOnSplash,
            &IGameServer::setSoldierFFRatioOnSplash),
        gameProperty<IGameServer>("vehicleFFRatioOnSplash", &IGameServer::getVehicleFFRatioOnSplash,
            &IGameServer::setVehicleFFRatioOnSplash),
        gameProperty<IGameServer>("kickBack", &IGameServer::getKickBack, &IGameServer::setKickBack),
        gameProperty<IGameServer>("kickBackOnSplash", &IGameServer::getKickBackOnSplash,
            &IGameServer::setKickBackOnSplash),
        // Bound twice under one name: the first, always active with the second, answers.
        gameProperty<IGameServer>("kickBackOnSplash", &IGameServer::getKickBackOnSplash,
            &IGameServer::setKickBackOnSplash),
    };
}

// readTime is the one difference between the game's rows and the admin's. After a write of 30 the
// game object still reads 30, while the admin object reads what is left of the countdown.
std::vector<ConsoleRow> roundEndRows(float (IGameServer::*readTime)()) {
    // timeLimit asks for IGame and scoreLimit for IGameServer, so on a client the first answers
    // and the second is inactive. The two level rows depend on the application, since the map list
    // does their work.
    return {
        // Also on a client, which keeps its own copy.
        gameProperty<IGame>("timeLimit", &IGame::getTimeLimit, &IGame::setTimeLimit)
            .returnType("unsigned int")
            .argType(0, "unsigned int"),
        gameProperty<IGameServer>("scoreLimit", &IGameServer::getScoreLimit, &IGameServer::setScoreLimit)
            .returnType("unsigned int")
            .argType(0, "unsigned int"),
        gameMethod<IGameServer>("restartMap", &IGameServer::restartMap),
        onApplication(method("runNextLevel", runNextLevel)),
        onApplication(method("setNextLevel", setNextLevel)),
        gameProperty<IGameServer>("timeBeforeRestartMap", readTime, &IGameServer::setTimeBeforeRestartMap),
    };
}

// These rows close gameRoundRows, and with it the whole rules table. Both need a game server.
std::vector<ConsoleRow> waveRows() {
    return {
        gameProperty<IGameServer>("timeToNextWave", &IGameServer::getTimeToNextWave, &IGameServer::setTimeToNextWave),
        gameProperty<IGameServer>("spawnWaveTime", &IGameServer::getSpawnWaveTime, &IGameServer::setSpawnWaveTime),
    };
}

// Joins rows written here with the shared groups. Each shared group has to stay whole, since the
// admin slot takes the same vectors; rows that belong to the game alone, such as nrOfRounds,
// therefore stand in braces between the groups. Moving an entry changes the order of registration.
std::vector<ConsoleRow> gameRoundRows() {
    return joinRows({
        {
            networkTime("interpolationTime", &INetworkManager::getInterpolationTime,
                &INetworkManager::setInterpolationTime),
            networkTime("extrapolationTime", &INetworkManager::getExtrapolationTime,
                &INetworkManager::setExtrapolationTime),
            onApplication(property("showAIStats", on(setupProperties, &SetupProperties::getShowAIStats),
                on(setupProperties, &SetupProperties::setShowAIStats))),
            gameProperty<IGame>("isAiLevel", &IGame::getIsAiLevel, &IGame::setIsAiLevel),
            onGame<IGameNetworked>(method("disconnect", disconnect).returnType("bool")),
            gameProperty<IGameNetworked>("connectionType", &IGameNetworked::getConnectionType,
                &IGameNetworked::setConnectionType),
            gameProperty<IGameNetworked>("packetDropRatio", &IGameNetworked::getPacketDropRatio,
                &IGameNetworked::setPacketDropRatio),
            onApplication(property("showNetworkInfo", on(setupProperties, &SetupProperties::getShowNetworkInfo),
                on(setupProperties, &SetupProperties::setShowNetworkInfo))),
            onGame<IGame>(property("spawnAtCameraPosition", getSpawnAtCameraPosition, setSpawnAtCameraPosition)),
        },
        startDelayRows(),
        friendlyFireRows(),
        roundEndRows(&IGameServer::getTimeBeforeRestartMap),
        {
            gameProperty<IGameServer>("nrOfRounds", &IGameServer::getNrOfRounds, &IGameServer::setNrOfRounds),
            gameMethod<IGameServer>("setMinNrOfPlayers", &IGameServer::setMinNrOfPlayers).argType(0, "U32"),
            gameProperty<IGameServer>("ticketRatio", &IGameServer::getTicketRatio, &IGameServer::setTicketRatio),
        },
        waveRows(),
    });
}

}  // namespace quor::gw::commands

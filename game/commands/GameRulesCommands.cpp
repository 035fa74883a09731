// The game commands of the application object, the current game and the network manager: rules, players,
// levels and connection. A row on the game server needs its IGameServer (inactive on a client and without a
// game); a row of the game base (IGame) acts on server and client alike.
#include "core/VectorConsole.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/GameStarts.h"
#include "game/app/ServerSettingsAccess.h"
#include "game/app/ServerSettingsLoad.h"
#include "game/app/Setup.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "game/commands/CommandForms.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"
#include "game/commands/GameRulesRows.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/Game.h"
#include "world/game/GameObjectConsoleTypes.h"

namespace quor::gw::commands {

namespace {

using Settings = ServerSettingsAccess;

// application() is used without a test because the row is wrapped in onApplication.
void saveServerSettings() { application()->getServerSettingsPart().file().saveServerSettings(); }

// On a client the game server's operations do nothing.
void spawnPlayer(int id) {
    // The row asks for IGame and so is active on a client, which is why the server is tested for
    // here. killPlayer below needs no test: its row asks for IGameServer.
    if (IGameServer* server = gameAs<IGameServer>())
        server->spawnPlayer(id);
}

void killPlayer(int id) { gameAs<IGameServer>()->killPlayer(id); }

void spawnTemplateName(int id, const std::string& name) {
    // If getPlayer yields null or a player of another class, the cast gives null and the command
    // ends without a message.
    if (auto* player = dynamic_cast<GWPlayer*>(gameAs<IGame>()->getPlayer(id)))
        player->setSpawnTemplateName(name);
}

void setKit(int team, KitType kit, const std::string& name) { currentGame()->setKit(team, kit, name); }

bool writePrecache() { return currentGame()->levelLoader().writePrecache(); }

// The row supplies 0/0/0 as the default for the last parameter, so the command can be given with
// name, team and kit alone.
void createAIPlayer(const std::string& name, int team, KitType kit, const Pos3& position) {
    currentGame()->createAIPlayer(name, team, kit, position);
}

void createUnspawnedAIPlayer(const std::string& name, int team) {
    currentGame()->createUnspawnedAIPlayer(name, team);
}

// The program starts again with a new command line and nothing added.
void restartTarvosexe() { application()->restartTarvosexe(std::string(), std::string()); }

// Scores and difficulty belong to the map list's campaigns, so their rows depend on the
// application and not on a game.
void setCampaignScores(int scores) { setupMapList()->campaigns().setCampaignScores(scores); }
void setCampaignDifficulty(float difficulty) { setupMapList()->campaigns().setCampaignDifficulty(difficulty); }

// The name of the control map is fixed here; a console line chooses just the player's name and
// team.
bool createLocalPlayer(const std::string& name, int team) {
    return setupMapList()->starts().createLocalPlayer(name, team, "defaultPlayerInputControlMap");
}

// Only 1 is a connection: a refusal (2 to 6) is no success, whatever its code.
bool connectToServer(const std::string& address, const std::string& name) {
    // The comparison makes the code a bool: 1 gives true, 4 gives false. Returning the code itself
    // would turn every refusal into true, since any number but 0 converts to true.
    return setupMapList()->starts().connectToServer(address, name, 0, std::string()) == 1;
}

void reconnect() { setupMapList()->starts().reconnect(std::string()); }

// The row has defaults for both parameters, so the command can be given bare; with an address
// alone the port is 14567. The server's last two arguments are fixed here.
bool startServer(const std::string& address, int port) {
    return gameAs<IGameServer>()->startServer(address, port, std::string(), 0);
}

// The row is active on a client, so the test for a game server comes first and && stops there: a
// client gets false and spawns nothing. The call itself goes through IGame, with position and
// rotation, whereas spawnObject below passes a name alone to IGameServer.
bool spawnObjectAt(const std::string& name, const Pos3& position, const Vec3& rotation) {
    return gameHas<IGameServer>() && gameAs<IGame>()->spawnObject(name, position, rotation);
}

bool spawnObject(const std::string& name) { return gameAs<IGameServer>()->spawnObject(name); }

void setTicketLostPerMin(unsigned int team, float tickets) { gameAs<IGameServer>()->setTicketLostPerMin(team, tickets); }
// The count becomes signed for the server, so numbers up to 2147483647 keep their value.
void setNumberOfTickets(unsigned int team, unsigned int tickets) {
    gameAs<IGameServer>()->setNumberOfTickets(team, static_cast<int>(tickets));
}

}  // namespace

// The wrapper of a row has to match what its function uses without a test. onApplication suits
// those that go through application() or setupMapList(), onGame<IGame> those that use
// currentGame(), and onGame<IGameServer> those that use the server directly. A function under a
// wider condition, such as spawnPlayer, must test for the server itself.
std::vector<ConsoleRow> gameLevelRows() {
    // Values given to method after the function are defaults for its last parameters, as with
    // startServer and createAIPlayer.
    return {
        serverSetting("serverUnpureMods", &Settings::getServerUnpureMods, &Settings::setServerUnpureMods),
        serverSetting("objectiveAttackerTicketsMod", &Settings::getObjectiveAttackerTicketsMod,
            &Settings::setObjectiveAttackerTicketsMod),
        serverSetting("matchnetLANPort", &Settings::getMatchnetLANPort, &Settings::setMatchnetLANPort),
        serverSetting("matchnetPort", &Settings::getMatchnetPort, &Settings::setMatchnetPort),
        serverSetting("ASEPort", &Settings::getServerASEPort, &Settings::setServerASEPort),
        onApplication(method("saveServerSettings", saveServerSettings)),
        onApplication(
            method("addLanguageRunTimeDirectory", on(setupContent, &SetupContent::addLanguageRunTimeDirectory))),
        onApplication(method("setNameTagDistance", on(setupNametags, &SetupNametags::setDistance))),
        // The getter answers nothing.
        onApplication(method("getNameTagDistance", [] {})),
        serverSetting("intensityScale", &Settings::getIntensityScale, &Settings::setIntensityScale),
        serverSetting("mouseLook", &Settings::getMouseLook, &Settings::setMouseLook),
        gameProperty<IGame>("maxNrOfPlayers", &IGame::getMaxNrOfPlayers, &IGame::setMaxNrOfPlayers),
        onGame<IGame>(method("spawnPlayer", spawnPlayer)),
        onGame<IGameServer>(method("killPlayer", killPlayer)),
        onGame<IGame>(method("spawnTemplateName", spawnTemplateName)),
        gameMethod<IGame>("setTeamSkin", &IGame::setTeamSkin),
        onGame<IGame>(method("setKit", setKit).argType(1, "KitType")),
        onGame<IGame>(method("writePrecache", writePrecache)),
        gameMethod<IGame>("getGameLevelPath", &IGame::getGameLevelPath),
        gameMethod<IGame>("setUseActiveCombatArea", &IGame::setUseActiveCombatArea),
        gameMethod<IGame>("setActiveCombatArea", &IGame::setActiveCombatArea),
        onApplication(method("createLocalPlayer", createLocalPlayer)),
        onGame<IGame>(method("createAIPlayer", createAIPlayer, Pos3(0.0f, 0.0f, 0.0f))
                          .argType(2, "KitType")
                          .argType(3, "quor::tal2::Pos3")),
        onGame<IGame>(method("createUnspawnedAIPlayer", createUnspawnedAIPlayer)),
        onApplication(method("restartTarvosexe", restartTarvosexe)),
        onApplication(method("setCampaignScores", setCampaignScores)),
        onApplication(method("setCampaignDifficulty", setCampaignDifficulty)),
        onApplication(method("connectToServer", connectToServer)),
        onApplication(method("reconnect", reconnect)),
        onGame<IGameServer>(method("startServer", startServer, std::string(), 14567)),
        onGame<IGame>(
            method("spawnObjectAt", spawnObjectAt).argType(1, "quor::tal2::Pos3").argType(2, "quor::tal2::Vec3")),
        onGame<IGameServer>(method("spawnObject", spawnObject)),
        gameMethod<IGameServer>("getStatsGatheringEnabled", &IGameServer::getStatsGatheringEnabled),
        gameMethod<IGameServer>("setStatsGatheringEnabled", &IGameServer::setStatsGatheringEnabled),
        onGame<IGameServer>(method("setTicketLostPerMin", setTicketLostPerMin).argType(0, "U32")),
        onGame<IGameServer>(method("setNumberOfTickets", setNumberOfTickets).argType(0, "U32").argType(1, "U32")),
    };
}

// The defaults row has to come first, as it sets the object name "Game" and access 2 for the rows
// after it. The joined vectors bring none of their own. setTeam stands as a group of one row
// between two sets of form rows to keep its place in the list.
const ConsoleTable& gameRulesCommands() {
    // Joined once, at the first call. The table lasts as long as the program, so the reference
    // handed out stays valid.
    static const ConsoleTable table{joinRows({
        {SetConsoleClassDefaults("Game", 2)},
        gameLevelRows(),
        gameSpawnRows(),
        clientConnectionFormRows(),
        {gameMethod<IGameNetworked>("setTeam", &IGameNetworked::setTeam)},
        clientStatsFormRows(),
        gameRoundRows(),
    })};
    return table;
}

}  // namespace quor::gw::commands

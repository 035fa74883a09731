#pragma once
// The three ways a loaded program becomes a game: a single-player game against bots, a hosted game (the game
// application as listen server, or dedicated) and a joined game. Each start loads the world, makes the game
// by class id, configures it and creates the local player. Every start does nothing while a world is
// loaded: another game, map or mod goes through a relaunch. Until the game server's and the game client's
// classes are registered no game can be made: that fails the start, reported "server not started".
//
// The programs' differences are their own files (game/app/client/, game/app/server/): the server program
// has no single-player start, join or local players, and advertises its hosted game itself.
#include "game/api/GWGameMode.h"
#include "game/api/GamePlayMode.h"
#include "game/api/ISetupMapList.h"
#include "game/matchmaking/JoinResult.h"

#include <string>

namespace quor::gw {

class ContentCrc32Table;
class IGameServer;
class InputProcessing;
class LocalPlayers;
class Mods;
class SetupCommandLine;
class SetupMode;
class SetupPartsInUse;
class SetupProperties;
class SetupRunningMod;
class SetupServerRecord;
class SetupServerSettings;

// The control map of the local players the starts create.
inline constexpr const char* kPlayerControlMap = "defaultPlayerInputControlMap";

class GameStarts {
public:
    // The parts in use (the world, the render setup, the loop's control maps, the current level), the server
    // record and the program's mode, the running mod's level path, the command line's reconnect values, the
    // name tags' distances, the local players, the input step's menu switch, the server settings (hosting
    // allowed, the connection type, the remote console) and the content checksums with the mods' paths.
    GameStarts(const SetupPartsInUse& parts, SetupServerRecord& record, SetupMode& mode, const SetupRunningMod& mod,
        const SetupCommandLine& commandLine, const SetupProperties& properties, LocalPlayers& players,
        InputProcessing& input, SetupServerSettings& serverSettings, ContentCrc32Table& contentCrc32, const Mods& mods)
        : mRecord(record), mParts(parts), mMode(mode), mMod(mod), mPlayers(players), mCommandLine(commandLine),
          mProperties(properties), mInput(input), mServerSettings(serverSettings), mContentCrc32(contentCrc32),
          mMods(mods) {}

    // Team 0 is the setup's team; mode 1 skirmish, 2 campaign. False when no game started.
    bool startSinglePlayerGame(int team, int mode, int team1Ratio, int team2Ratio, int ticketsLostPerDeath,
        float botSkill);
    // Hosts a game of the setup's game play mode; the server name and the round delay are taken and not
    // used (the server settings name the server). A server that does not start ends the program through
    // the fatal alert "kErrHostGameFailed" (false when the shell returns).
    bool startHostGame(const HostGameValues& values);
    // Whether the server settings' game address and port can be bound now; a refusal is reported.
    bool gamePortFree();
    bool startJoinGame(const std::string& address, const std::string& playerName, int team,
        const std::string& password);
    // A JoinResult: the address is "host" (port 14567) or "host:port"; 0 in a program that is no client.
    int connectToServer(const std::string& address, const std::string& playerName, int team,
        const std::string& password);
    // Connects again to the last server a join tried, as the last player name.
    bool reconnect(const std::string& password);
    bool createLocalPlayer(const std::string& playerName, int team, const std::string& controlMap);
    // Prints the game port and the matchmaking query port on the console; the text printed.
    std::string showPorts();

    bool getServerHosted() const { return mServerHosted; }
    const std::string& getLastServerAddress() const { return mLastServerAddress; }
    const std::string& getLastPlayerName() const { return mLastPlayerName; }
    // The index of the newest local player; -1 while there is none.
    int getLastLocalPlayer() const { return mLastLocalPlayer; }

private:
    // Sets the game mode, makes the game of the class and initialises it; false when either failed (a game
    // that cannot be made reported).
    bool createGame(GWGameMode mode, unsigned int classId);
    void showLoadScreen(bool shown);
    void loadWorld();
    static void refreshTerrainSampling();
    static bool runScript(const std::string& path);
    static void runBotScripts();
    // The mode of the application and of the game made for it, whose rules and level load read their own.
    void setPlayMode(GamePlayMode mode);
    // The load page's values after a refused join or reconnect; the load screen goes.
    void showJoinFailure(int result, bool reconnecting);

    // The hosted start's steps.
    void applyHostRules(IGameServer& server, const HostGameValues& values);
    void setModeScript(IGameServer& server);
    void applyServerSettings(IGameServer& server);
    void startRemoteConsole();
    // Where the programs differ: what is switched off before the world loads, where the current level is
    // marked, how the game is advertised and what the start does after hosting.
    void prepareHostedWorld();
    void markCurrentLevel();
    void advertise(IGameServer& server);
    void afterHosting(IGameServer& server);

    SetupServerRecord& mRecord;
    const SetupPartsInUse& mParts;
    SetupMode& mMode;
    const SetupRunningMod& mMod;
    LocalPlayers& mPlayers;
    const SetupCommandLine& mCommandLine;
    const SetupProperties& mProperties;
    InputProcessing& mInput;
    SetupServerSettings& mServerSettings;
    ContentCrc32Table& mContentCrc32;
    const Mods& mMods;
    bool mServerHosted = false;
    std::string mLastServerAddress;
    std::string mLastPlayerName;
    int mLastLocalPlayer = -1;
};

}  // namespace quor::gw

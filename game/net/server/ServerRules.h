#pragma once
// ServerRules: the rules of a round, once per tick while the game is not paused: the minimum of players, the
// pre-game countdown with the bot fill, the playing round's clock, spawning, waves, deaths in destroyed vehicles
// and damage outside the area, its tickets and winner, and the end game's statistics, medals and restart.
namespace quor::gw {

class ServerCombat;
class ServerConnections;
class ServerDeaths;
class ServerExplosions;
class ServerKicks;
class ServerPlayerSpawns;
class ServerPlayers;
class ServerRestart;
class ServerRound;
class ServerStatus;
class TeamNames;
struct GameServerRoundSettings;
struct GameServerSettings;
struct GameState;

class ServerRules {
public:
    // The parts the rules read, change and lead to; a round ends with a restart's.
    struct Parts {
        GameState& game;
        const TeamNames& names;
        GameServerSettings& settings;
        GameServerRoundSettings& round;
        ServerRound& serverRound;
        ServerStatus& status;
        ServerConnections& connections;
        ServerRestart& restart;
        ServerPlayers& players;
        ServerPlayerSpawns& spawns;
        ServerCombat& combat;
        ServerExplosions& explosions;
        ServerDeaths& deaths;
        ServerKicks& kicks;
    };

    explicit ServerRules(const Parts& parts) : mParts(parts) {}

    // The handler of the game's status runs, then the kicks due; a round that reaches its minimum of players
    // outside pre-game starts over instead.
    void updateGameLogic(float dt);

private:
    void gameStatusFirstPreGame();
    void gameStatusPreGame(float dt);
    void gameStatusFirstPlaying();
    void gameStatusPlaying(float dt);
    void gameStatusFirstEndGame();
    void gameStatusEndGame(float dt);
    void giveMedal();
    void sendPlayerStats();
    // Bots join up to the player limit and the bot maximum; in pre-game the placements are asked first.
    void fillBots(bool askPlacements);
    void spawnPass();
    void updateSpawnWaves(float dt);
    // Steps 9 and 10 (after the queued damage): the deaths in destroyed vehicles, the damage outside the area.
    void killInDestroyedVehicles();
    void damageOutsideArea(float dt);

    Parts mParts;
};

}  // namespace quor::gw

#pragma once
// ServerRestart: a round starting over without loading the level again (the world cleared of what the round
// made, the level's objects, scores and tickets back at their start, every client told to reset), the round's
// timers, the last round's end and the relaunch on the next level.
namespace quor::gw {

class ServerConnections;
class ServerDeaths;
class ServerDisplay;
class ServerNetwork;
class ServerObjects;
class ServerRound;
class ServerRuleSettings;
class ServerStatus;
class ServerTriggers;
class ServerVehicles;
struct GameServerRoundSettings;
struct GameServerSettings;
struct GameState;

class ServerRestart {
public:
    // The parts a restart reads and leads to.
    struct Parts {
        const GameState& game;
        const GameServerSettings& settings;
        GameServerRoundSettings& round;
        ServerRound& serverRound;
        ServerStatus& status;
        ServerConnections& connections;
        const ServerNetwork& network;
        ServerRuleSettings& ruleSettings;
        ServerDisplay& display;
        ServerDeaths& deaths;
        ServerVehicles& vehicles;
        ServerTriggers& triggers;
        ServerObjects& objects;
    };

    explicit ServerRestart(const Parts& parts) : mParts(parts) {}

    // Kills every player, puts the humans' death cameras at their team's place and destroys the vehicles,
    // the kits and the objects removed at a restart.
    void clearWorld();
    // The world is cleared of the round's objects, the level's objects and scores are reset, the timers reset,
    // and the clients reset theirs.
    void restartMap();
    // A round starts over: the world clock from 0, the status pre-game with the rules to every client, the
    // countdowns from their settings.
    void resetTimers();
    // The current round is the last: it ends now without a winner.
    void restartServer();
    // Every client hears that the server restarts, with the next level's mod and the reconnect password.
    void sendRestartStatus();
    // The settings are saved, the clients told and closed, and the program starts again on the next level.
    void relaunch();

private:
    void dropCarriedFlags();
    void resetLevelObjects();

    Parts mParts;
};

}  // namespace quor::gw

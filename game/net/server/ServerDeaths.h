#pragma once
// ServerDeaths: ending a life on the game server: the death's score, the flag and kit dropped, the death camera,
// the soldier destroyed, the wait until the next spawn, the tickets, team balance and the bots' retirement.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"

#include <list>

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class GWPlayer;
class ServerCombat;
class ServerKicks;
class ServerObjects;
class ServerPlayers;
class ServerRound;
class ServerScore;
class ServerStatus;
class ServerTriggers;
class ServerVehicles;
struct GameServerRoundSettings;
struct GameServerSettings;
struct GameState;

class ServerDeaths {
public:
    // The item slot a carried flag sits in.
    static constexpr int kFlagSlot = 7;
    // The parts a death reads and leads to.
    struct Parts {
        const GameState& game;
        const GameServerSettings& settings;
        const GameServerRoundSettings& round;
        ServerRound& serverRound;
        const ServerStatus& status;
        ServerScore& score;
        ServerTriggers& triggers;
        ServerObjects& objects;
        ServerVehicles& vehicles;
        ServerCombat& combat;
        ServerPlayers& players;
        ServerKicks& kicks;
    };

    explicit ServerDeaths(const Parts& parts);
    ~ServerDeaths();
    ServerDeaths(const ServerDeaths&) = delete;
    ServerDeaths& operator=(const ServerDeaths&) = delete;

    // The living player dies; nothing for a dead one.
    void kill(GWPlayer* player, bool noMessage);
    // The seconds a player who dies now waits to spawn: the wave rules (countdown, window, wave time, time to
    // next wave) or the plain delay, plus a wave cycle per started penalty's worth of pending team kills;
    // clamped to [0, 127].
    static float respawnDelay(const GameServerRoundSettings& round, float waveCountdown, float penaltyFactor,
        int pendingTeamKills);
    // The player dies with a death message; false without one.
    bool killIfThere(GWPlayer* player);
    // While playing, the living player (the local human for id -1, else the one with the id) scores a team
    // kill against himself and dies; false otherwise.
    bool suicide(int id);
    // A player to destroy once it is dead, and those of them dead by now destroyed (once per frame).
    void addPendingDestroy(GWPlayer* player);
    void destroyPendingPlayers();
    // The player's death camera (a free camera) starts at the object or ends.
    static void setDeathCameraOf(GWPlayer& player, bool on, quor::tal2::world::IObject* object);

private:
    // The death camera's place: the vehicle's, or looking along its motion from behind it.
    static quor::tal2::Mat4 deathCameraTransformation(quor::tal2::world::IObject* vehicle);
    // The tickets a death costs the player's team.
    void takeDeathTickets(GWPlayer& player);
    // Team balance and the bots' retirement after a death.
    void balanceAfterDeath(GWPlayer& player);

    Parts mParts;
    std::list<quor::tal2::SmartPtr<GWPlayer>> mPendingDestroys;
};

}  // namespace quor::gw

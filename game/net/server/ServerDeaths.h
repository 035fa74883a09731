#pragma once
// ServerDeaths: ending a life on the game server: the death's score, the flag and kit dropped, the death camera,
// the soldier destroyed, the wait until the next spawn, the tickets, team balance and the bots' retirement.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"

#include <list>

namespace quor::tal2::world {
class IObject;
class IPlayer;
class IPlayerObject;
enum ScoreMsg : int;
}  // namespace quor::tal2::world

namespace quor::gw {

class GWPlayer;
class ServerRound;
struct GameServerRoundSettings;
struct GameServerSettings;

class ServerDeaths {
public:
    // The item slot a carried flag sits in.
    static constexpr int kFlagSlot = 7;
    // The owner's steps a death leads to, so that whatever the owner does around them holds here.
    class Host {
    public:
        virtual void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim,
            int weaponTemplateId, int killDetail) = 0;
        virtual int getGameStatus() = 0;
        virtual bool getIsAiLevel() = 0;
        virtual void handleDrop(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
            quor::tal2::world::IPlayerObject* holder, bool flag) = 0;
        virtual bool destroyObject(unsigned short networkId) = 0;
        virtual void destroyObject(quor::tal2::world::IObject* object) = 0;
        virtual bool exitVehicle(GWPlayer* player, bool fake) = 0;
        virtual bool enterVehicle(GWPlayer* player, quor::tal2::world::IPlayerObject* object, bool asDefault,
            bool fake) = 0;
        virtual void giveDamage(quor::tal2::world::IObject* target, float damage, int attacker, int attackerTeam,
            int weapon, const quor::tal2::Pos3& position, int killDetail, bool kickBackAllowed, bool canTeamKill) = 0;
        virtual void setTeam(GWPlayer* player, int team) = 0;
        virtual void queueBotRemoval(GWPlayer* player) = 0;
        virtual int queuedBotRemovals() = 0;
        virtual void killPlayer(GWPlayer* player, bool noMessage) = 0;
        virtual bool destroyPlayer(GWPlayer* player) = 0;

    protected:
        ~Host() = default;
    };
    // What a death reads of the game: its mode and player limit, the settings and the round's, and the round
    // whose waves time the respawn and whose start tickets a death costs.
    struct Rules {
        int mode;
        int maxPlayers;
        const GameServerSettings& settings;
        const GameServerRoundSettings& round;
        ServerRound& serverRound;
    };

    ServerDeaths();
    ~ServerDeaths();
    ServerDeaths(const ServerDeaths&) = delete;
    ServerDeaths& operator=(const ServerDeaths&) = delete;

    // The living player dies; nothing for a dead one.
    static void kill(Host& host, const Rules& rules, GWPlayer* player, bool noMessage);
    // The seconds a player who dies now waits to spawn: the wave rules (countdown, window, wave time, time to
    // next wave) or the plain delay, plus a wave cycle per started penalty's worth of pending team kills;
    // clamped to [0, 127].
    static float respawnDelay(const GameServerRoundSettings& round, float waveCountdown, float penaltyFactor,
        int pendingTeamKills);
    // The player dies with a death message; false without one.
    static bool killIfThere(Host& host, GWPlayer* player);
    // While playing, the living player (the local human for id -1, else the one with the id) scores a team
    // kill against himself and dies; false otherwise.
    static bool suicide(Host& host, int id, GWPlayer* withId);
    // A player to destroy once it is dead, and those of them dead by now destroyed (once per frame).
    void addPendingDestroy(GWPlayer* player);
    void destroyPendingPlayers(Host& host);
    // The player's death camera (a free camera) starts at the object or ends.
    static void setDeathCameraOf(GWPlayer& player, bool on, quor::tal2::world::IObject* object);

private:
    // The death camera's place: the vehicle's, or looking along its motion from behind it.
    static quor::tal2::Mat4 deathCameraTransformation(quor::tal2::world::IObject* vehicle);
    // The tickets a death costs the player's team.
    static void takeDeathTickets(const Rules& rules, GWPlayer& player);
    // Team balance and the bots' retirement after a death.
    static void balanceAfterDeath(Host& host, const Rules& rules, GWPlayer& player);

    std::list<quor::tal2::SmartPtr<GWPlayer>> mPendingDestroys;
};

}  // namespace quor::gw

#pragma once
// ServerRules: the rules of a round, once per tick while the game is not paused: the minimum of players, the
// pre-game countdown with the bot fill, the playing round's clock, spawning, waves, deaths in destroyed vehicles
// and damage outside the area, its tickets and winner, and the end game's statistics, medals and restart.
#include "core/Matrix4.h"
#include "game/net/server/ServerRestart.h"
#include "game/net/server/ServerRound.h"

#include <string>

namespace quor::gw {

class ServerRules {
public:
    // The owner's steps the rules lead to, so that whatever the owner does around them holds here; a round
    // ends with a restart's.
    class Host : public ServerRestart::Host {
    public:
        virtual int getMinNrOfPlayers() = 0;
        virtual int getMaxNrOfPlayers() = 0;
        virtual bool getIsAiLevel() = 0;
        virtual std::string getRandomNameForTeam(unsigned int team) = 0;
        virtual quor::tal2::world::IPlayer* getPlayer(int id) = 0;
        virtual int createUnspawnedAIPlayer(const std::string& name, int team) = 0;
        virtual bool spawnPlayer(GWPlayer* player) = 0;
        virtual void giveDamage(quor::tal2::world::IObject* target, float damage, int attacker, int attackerTeam,
            int weapon, const quor::tal2::Pos3& position, int killDetail, bool kickBackAllowed, bool canTeamKill) = 0;
        // The explosions' damage queued for this playing tick.
        virtual void applyDeferredDamage() = 0;
        virtual bool getUseActiveCombatArea() = 0;
        virtual void getActiveCombatArea(float* x0, float* z0, float* width, float* depth) = 0;
        virtual unsigned char getTimeAllowedOutSideWorld() = 0;
        virtual ServerRound::Rules roundRules() = 0;
        virtual void restartMap() = 0;
        virtual void clearWorld() = 0;
        virtual void kickPlayers() = 0;
        virtual void setReconnectPassword(const std::string& password) = 0;
        virtual void sendServerRestartStatus() = 0;
        virtual void relaunch() = 0;

    protected:
        ~Host() = default;
    };
    // What the rules change: the round, the settings and the round's settings.
    struct Round {
        ServerRound& serverRound;
        GameServerSettings& settings;
        GameServerRoundSettings& round;
    };

    // The handler of the game's status runs, then the kicks due; a round that reaches its minimum of players
    // outside pre-game starts over instead.
    static void update(Host& host, const Round& round, float dt);

private:
    static void firstPreGame(Host& host, const Round& round);
    static void preGame(Host& host, const Round& round, float dt);
    static void firstPlaying(Host& host, const Round& round);
    static void playing(Host& host, const Round& round, float dt);
    static void firstEndGame(Host& host, const Round& round);
    static void endGame(Host& host, const Round& round, float dt);
    static void giveMedal(const Round& round);
    static void sendPlayerStats(Host& host);
    // Bots join up to the player limit and the bot maximum; in pre-game the placements are asked first.
    static void fillBots(Host& host, const Round& round, bool askPlacements);
    static void spawnPass(Host& host, const Round& round);
    static void updateSpawnWaves(const Round& round, float dt);
    // Steps 9 and 10 (after the queued damage): the deaths in destroyed vehicles, the damage outside the area.
    static void killInDestroyedVehicles(Host& host);
    static void damageOutsideArea(Host& host, const Round& round, float dt);
};

}  // namespace quor::gw

#pragma once
// The game server's battlefield: spawning, vehicles, pickups, triggers, objects made on every client, damage,
// contacts, explosions and deaths. It owns those parts and answers their share of the server's interfaces as
// one-line forwards; what it needs of the rest of the game it asks through the parts' hosts.
#include "game/net/server/GameServerRoundLayer.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerContacts.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerExplosions.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPlayerSpawns.h"
#include "game/net/server/ServerPlayerTicks.h"
#include "game/net/server/ServerSpawning.h"
#include "game/net/server/ServerTriggers.h"

namespace quor::gw {

class ServerDisplay;
class ServerRound;

class GameServerBattleLayer : public GameServerRoundLayer,
                              protected ServerCombat::Host,
                              protected ServerDeaths::Host,
                              protected ServerObjects::Host,
                              protected ServerPlayerSpawns::Host,
                              protected ServerPlayerTicks::Host,
                              protected ServerSpawning::Host,
                              protected ServerTriggers::Host {
public:
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;
    using IObject = quor::tal2::world::IObject;
    using IPlayerObject = quor::tal2::world::IPlayerObject;
    using IObjectTemplate = quor::tal2::world::IObjectTemplate;
    // The item slot a carried flag sits in.
    static constexpr int kFlagSlot = ServerDeaths::kFlagSlot;
    static constexpr int kMaxObjectsPerEvent = ServerObjects::kMaxObjectsPerEvent;
    static constexpr float kEntryRadiusHuman = ServerSpawning::kEntryRadiusHuman;
    static constexpr float kEntryRadiusBot = ServerSpawning::kEntryRadiusBot;

    using Game::killPlayer;
    using Game::spawnObject;
    using Game::spawnPlayer;
    // Spawning and death (ServerPlayerSpawns, ServerDeaths). Killing by id is false when no player has the id.
    bool killPlayer(int id) override;
    bool spawnPlayer(int id) override;
    bool spawnPlayer(GWPlayer* player) override;
    bool reSpawnPlayer(GWPlayer* player) override;
    bool suicide(int id) override;
    // The soldier's rotation (yaw, pitch, roll in degrees) at a spawn point of that transformation.
    static Vec3 spawnOrientation(const quor::tal2::Mat4& transformation);
    // The seconds a player who dies now waits to spawn.
    static float respawnDelay(const GameServerRoundSettings& round, float waveCountdown, float penaltyFactor,
        int pendingTeamKills);
    // A player to destroy once it is dead.
    void addPendingDestroy(GWPlayer* player);

    // Objects made and destroyed on every client (ServerObjects): under a new network id (0) or the one given,
    // null when none is made; by template name for the joined clients; at the camera of the first player that
    // is not remote (false without one); many, their ids listed.
    virtual IObject* createObjectOnAllClients(const IObjectTemplate* objectTemplate, const Pos3& position,
        const Vec3& rotation, bool joinedOnly, int networkId);
    IObject* createObjectOnAllClients(const std::string& templateName, const Pos3& position,
        const Vec3& rotation) override;
    IObject* spawnObject(const IObjectTemplate* objectTemplate, const Pos3& position, const Vec3& rotation) override;
    bool spawnObject(const std::string& templateName) override;
    std::vector<unsigned int>& spawnMultipleObjects(const IObjectTemplate* objectTemplate, int count) override;
    // Its rider lets it out and the players in its vehicle die first; false when it is gone already.
    bool destroyObjectOnAllClients(IObject* object);
    void destroyObject(IObject* object) override;

    // Damage, contacts and explosions (ServerCombat, ServerContacts, ServerExplosions); an explosion's damage is
    // applied by the next playing tick.
    void giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon, const Pos3& position,
        int killDetail, bool kickBackAllowed, bool canTeamKill) override;
    float calcDamage(IObject* target, float damage, int attackerTeam, bool splash) override;
    static int hitSector(const quor::tal2::Mat4& target, const Pos3& from);
    static int hitStrength(float damage, float maxHitPoints);
    void queueDamage(const DeferredDamage& entry);
    void handleCollisionForProjectile(IObject* projectile, IObject* target, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB) override;
    void handleCollision(IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal, const Vec3& offset,
        int materialA, int materialB) override;
    void handleExplosion(const Pos3& position, float radius, int material, float damage, int shooter,
        quor::tal2::world::IArmor* hitComponent, int shooterTeam, int weapon, float force, IObject* projectile,
        float yMod, bool, bool directHitCounted) override;
    float checkForHitOnSoldier(const Pos3& position, float, IObject* soldier, IObject* projectile);
    IObject* playCollisionEffect(const Pos3& position, const IObjectTemplate* objectTemplate, const Vec3& direction,
        float first, float second) override;

    // Vehicles, triggers and items (ServerSpawning, ServerTriggers).
    bool enterVehicle(GWPlayer* player, IPlayerObject* object, bool asDefault, bool fake) override;
    bool exitVehicle(GWPlayer* player, bool fake) override;
    void toggleEntryPoint(GWPlayer* player, bool onSpawn) override;
    virtual void checkPlayerTriggers(GWPlayer* player, const quor::tal2::io::PlayerInput& input);
    void switchSeat(GWPlayer* player, int seatId) override;
    void handlePickup(IPlayerObject* item, quor::tal2::world::IPlayer* player, IPlayerObject* holder, bool) override;
    void handleDrop(IPlayerObject* item, quor::tal2::world::IPlayer* player, IPlayerObject* holder, bool) override;

    // The tick's passes over the players (ServerPlayerTicks): input and update, physics, collision.
    bool simulatePlayersUpdate(float dt);
    bool simulatePlayerUpdate(GWPlayer* player, float dt);
    void simulatePlayersPhysics(float dt);
    void simulatePlayerPhysics(GWPlayer* player, float dt);
    void simulatePlayersCollisions(float dt);
    void simulatePlayerCollisions(GWPlayer* player, float dt);

protected:
    ~GameServerBattleLayer() = default;

    bool destroyObject(unsigned short networkId) override;
    void killPlayer(GWPlayer* player, bool noMessage) override;
    void _giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon, const Pos3& position,
        int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill) override;
    quor::tal2::world::ISpawnPoint* chooseSpawnPoint(GWPlayer& player, bool ai) override;
    // The queued damage to objects still there (the rules' tick), and the dead pending players destroyed.
    void applyDeferredDamage();
    void destroyPendingPlayers();

    // What the battle reads of the rest of the server.
    ClientConnection* getClient(int connectionId) override = 0;
    // The kicks are the community layer's.
    using GameServerCommunityLayer::kickPlayer;
    void kickPlayer(int id, bool flag) override;

private:
    ServerCombat::Scene combatScene();
    ServerDeaths::Rules deathRules();
    // The rules of a spawn of the player (of no team for null).
    ServerPlayerSpawns::Rules spawnRules(GWPlayer* player);

    ServerCombat mCombat;
    ServerContacts mContacts;
    // With the damage explosions queued for the next playing tick.
    ServerExplosions mExplosions;
    // The deaths, with the players destroyed once dead.
    ServerDeaths mDeaths;
};

}  // namespace quor::gw

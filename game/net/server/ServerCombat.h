#pragma once
// ServerCombat: the game server's damage: every hit's damage after god mode and friendly fire, with the
// occupants' deaths, their hit indicators and the kick-back. The contacts (ServerContacts) and the explosions
// (ServerExplosions) deal their damage through it.
#include "core/Vector.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::tal2 {
struct Mat4;
}

namespace quor::gw {

class ServerConnections;
class ServerDeaths;
class ServerPlayerServices;
class ServerScore;
class ServerStatus;
class ServerVehicles;
struct GameServerSettings;

class ServerCombat {
public:
    using IObject = quor::tal2::world::IObject;
    using Pos3 = quor::tal2::Pos3;

    ServerCombat(const ServerStatus& status, const GameServerSettings& settings, const ServerConnections& connections,
        ServerScore& score, ServerPlayerServices& services, ServerDeaths& deaths, ServerVehicles& vehicles)
        : mStatus(status), mSettings(settings), mConnections(connections), mScore(score), mServices(services),
          mDeaths(deaths), mVehicles(vehicles) {}

    // A hit while playing: the attacker filled in from the last hit (attacker -1), the hit indication, then
    // the damage after calcDamage goes to _giveDamage.
    void giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon, const Pos3& position,
        int killDetail, bool kickBackAllowed, bool canTeamKill);
    // The damage after god mode and the friendly-fire ratios.
    float calcDamage(IObject* target, float damage, int attackerTeam, bool splash) const;
    // Applies an already calculated damage to the object, for the attacker.
    void _giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon, const Pos3& position,
        int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill);
    // The hit indicator's sector (0 ahead, clockwise to 7) of a hit from the position, and its strength.
    static int hitSector(const quor::tal2::Mat4& target, const Pos3& from);
    static int hitStrength(float damage, float maxHitPoints);

private:
    const ServerStatus& mStatus;
    const GameServerSettings& mSettings;
    const ServerConnections& mConnections;
    ServerScore& mScore;
    ServerPlayerServices& mServices;
    ServerDeaths& mDeaths;
    ServerVehicles& mVehicles;
};

}  // namespace quor::gw

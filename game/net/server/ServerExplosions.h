#pragma once
// ServerExplosions: the game server's explosions: every object within the radius takes splash damage falling
// off with the distance (soldiers only the part of the blast that reaches their body) and a push; the damage
// waits in the deferred damage until the next playing tick.
#include "core/Vector.h"
#include "game/net/DeferredDamage.h"

namespace quor::tal2::world {
class IArmor;
class IObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class ServerCombat;
struct GameServerSettings;

class ServerExplosions {
public:
    using IObject = quor::tal2::world::IObject;
    using Pos3 = quor::tal2::Pos3;

    ServerExplosions(ServerCombat& combat, const GameServerSettings& settings) : mCombat(combat), mSettings(settings) {}

    void handleExplosion(const Pos3& position, float radius, int material, float damage, int shooter,
        quor::tal2::world::IArmor* hitComponent, int shooterTeam, int weapon, float force, IObject* projectile,
        float yMod, bool directHitCounted);
    // True when the object belongs to a control object of another team than the shooter's.
    bool handleExplosionOnObject(IObject* object, const Pos3& position, float invRadius, float radius, int material,
        float damage, int shooter, quor::tal2::world::IArmor* hitComponent, int shooterTeam, int weapon, float force,
        IObject* projectile, float yMod);
    // The share of the soldier's sample points the blast reaches unblocked, 0 to 1.
    static float checkForHitOnSoldier(const Pos3& position, IObject* soldier, IObject* projectile);

    // An explosion's damage to an object, applied by the next playing tick.
    void queueDamage(const DeferredDamage& entry) { mDeferredDamage.add(entry); }
    // The damage queued until now, to objects still there.
    void applyDeferredDamage();

private:
    ServerCombat& mCombat;
    const GameServerSettings& mSettings;
    DeferredDamageQueue mDeferredDamage;
};

}  // namespace quor::gw

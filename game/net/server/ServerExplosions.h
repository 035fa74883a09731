#pragma once
// ServerExplosions: the game server's explosions: every object within the radius takes splash damage falling
// off with the distance (soldiers only the part of the blast that reaches their body) and a push; the damage
// waits in the deferred damage until the next playing tick.
#include "game/net/DeferredDamage.h"
#include "game/net/server/ServerCombat.h"

namespace quor::tal2::world {
class IArmor;
}

namespace quor::gw {

class ServerExplosions {
public:
    using IObject = quor::tal2::world::IObject;
    using Pos3 = quor::tal2::Pos3;
    using Scene = ServerCombat::Scene;
    using Host = ServerCombat::Host;

    void handleExplosion(const Scene& scene, const Pos3& position, float radius, int material, float damage,
        int shooter, quor::tal2::world::IArmor* hitComponent, int shooterTeam, int weapon, float force,
        IObject* projectile, float yMod, bool directHitCounted);
    // True when the object belongs to a control object of another team than the shooter's.
    bool handleExplosionOnObject(const Scene& scene, IObject* object, const Pos3& position, float invRadius,
        float radius, int material, float damage, int shooter, quor::tal2::world::IArmor* hitComponent, int shooterTeam,
        int weapon, float force, IObject* projectile, float yMod);
    // The share of the soldier's sample points the blast reaches unblocked, 0 to 1.
    static float checkForHitOnSoldier(const Pos3& position, IObject* soldier, IObject* projectile);

    // An explosion's damage to an object, applied by the next playing tick.
    void queueDamage(const DeferredDamage& entry) { mDeferredDamage.add(entry); }
    // The damage queued until now, to objects still there.
    void applyDeferredDamage(Host& host);

private:
    DeferredDamageQueue mDeferredDamage;
};

}  // namespace quor::gw

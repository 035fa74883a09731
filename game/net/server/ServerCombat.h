#pragma once
// ServerCombat: the game server's contacts and explosions: projectile hits, objects running into land or
// water and into each other become collision effects, damage and (for explosive projectiles) explosions; an
// explosion's damage waits in the deferred damage until the next playing tick applies it.
#include "core/Vector.h"
#include "game/net/DeferredDamage.h"

namespace quor::tal2::world {
class IArmor;
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::gw {

class ServerDebugLines;
struct GameServerSettings;

class ServerCombat {
public:
    using IObject = quor::tal2::world::IObject;
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;

    // The game's damage rules and state the contacts go through: the owner's own steps, so that whatever the
    // owner does around them holds for contacts too.
    class Host {
    public:
        virtual void giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
            const Pos3& position, int killDetail, bool kickBackAllowed, bool canTeamKill) = 0;
        virtual void _giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
            const Pos3& position, int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill) = 0;
        virtual float calcDamage(IObject* target, float damage, int attackerTeam, bool splash) = 0;
        virtual int getGameStatus() = 0;
        virtual IObject* playCollisionEffect(const Pos3& position,
            const quor::tal2::world::IObjectTemplate* objectTemplate, const Vec3& direction, float first,
            float second) = 0;

    protected:
        ~Host() = default;
    };

    // What a contact or explosion reads and writes of the game besides its damage: the settings and the
    // debug lines drawn while the draw-debug setting is on.
    struct Scene {
        Host& host;
        const GameServerSettings& settings;
        ServerDebugLines& debugLines;
    };

    void handleCollisionForProjectile(const Scene& scene, IObject* projectile, IObject* target, const Vec3& velocity,
        const Vec3& normal, const Vec3& offset, int materialA, int materialB);
    // Without a first object, a contact with land or water; else one object running into another.
    void handleCollision(const Scene& scene, IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB);
    void handleCollisionLandOrWater(const Scene& scene, IObject* object, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB);
    void handleCollisionObjectVsObject(const Scene& scene, IObject* rammer, IObject* victim, const Vec3& velocity,
        const Vec3& normal, const Vec3& offset, int materialA, int materialB);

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

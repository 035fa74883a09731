#pragma once
// ServerCombat: the game server's damage: every hit's damage after god mode and friendly fire, with the
// occupants' deaths, their hit indicators and the kick-back. Its host and scene are what the contacts
// (ServerContacts) and the explosions (ServerExplosions) go through too.
#include "core/Vector.h"
#include "game/net/server/ServerConnectionMap.h"

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
enum ScoreMsg : int;
}  // namespace quor::tal2::world

namespace quor::tal2 {
struct Mat4;
}

namespace quor::gw {

class GWPlayer;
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
        virtual void raiseSpecialGameEvent(GWPlayer* player, int type) = 0;
        virtual void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim,
            int weaponTemplateId, int killDetail) = 0;
        virtual void killPlayer(GWPlayer* player, bool noMessage) = 0;
        virtual bool exitVehicle(GWPlayer* player, bool fake) = 0;
        virtual IObject* playCollisionEffect(const Pos3& position,
            const quor::tal2::world::IObjectTemplate* objectTemplate, const Vec3& direction, float first,
            float second) = 0;

    protected:
        ~Host() = default;
    };

    // What damage, a contact or an explosion reads and writes of the game besides the host: the settings, the
    // connections of the occupants hit, and the debug lines drawn while the draw-debug setting is on.
    struct Scene {
        Host& host;
        const GameServerSettings& settings;
        const ServerConnectionMap& connections;
        ServerDebugLines& debugLines;
    };

    // A hit while playing: the attacker filled in from the last hit (attacker -1), the hit indication, then
    // the damage after calcDamage goes to _giveDamage.
    void giveDamage(const Scene& scene, IObject* target, float damage, int attacker, int attackerTeam, int weapon,
        const Pos3& position, int killDetail, bool kickBackAllowed, bool canTeamKill);
    // The damage after god mode and the friendly-fire ratios.
    static float calcDamage(const GameServerSettings& settings, IObject* target, float damage, int attackerTeam,
        bool splash);
    // Applies an already calculated damage to the object, for the attacker.
    void _giveDamage(const Scene& scene, IObject* target, float damage, int attacker, int attackerTeam, int weapon,
        const Pos3& position, int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill);
    // The hit indicator's sector (0 ahead, clockwise to 7) of a hit from the position, and its strength.
    static int hitSector(const quor::tal2::Mat4& target, const Pos3& from);
    static int hitStrength(float damage, float maxHitPoints);
};

}  // namespace quor::gw

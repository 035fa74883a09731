// Every hit on the server: the hit-point component found up the target's chain, the attacker filled in from
// the last hit, god mode and friendly fire, the occupants killed with kill or team-kill scoring, the hit
// direction shown to each occupant, the kick-back for a team-mate who hit, then the damage itself.
#include "game/ai/api/IAICollisionHandler.h"
#include "game/api/GameStatus.h"
#include "game/api/IArmor.h"
#include "game/api/IScoreManager.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDeaths.h"
#include "game/net/server/ServerPlayerServices.h"
#include "game/net/server/ServerScore.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/server/ServerVehicles.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/ServerRuleObjects.h"
#include "game/net/ServerShows.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/template/FreeCamera.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <cmath>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Damage takes one path here: giveDamage drops hits outside play, calcDamage scales the amount,
// and _giveDamage applies it. The armour's last-hit record is the state shared between hits: a hit
// with a known shooter writes it, and a later hit with attacker -1 reads it. The occupants' fate
// is settled from the hit points as they stand before the blow, so the object itself takes its
// damage last. A kick-back runs the whole path again with further kick-back switched off, so it
// nests one level deep.
constexpr float kDestroyedBelow = 0.001f;
constexpr float kMaxRatio = 0.75f;
// The smallest kick-back given; a share that comes out at it through float rounding gives none.
constexpr float kKickBackAbove = 0.01f;
constexpr float kRounding = 1.0e-6f;
constexpr float kNoDistance = 1.1920928955078125e-7f;


GWPlayer* attackerPlayer(int id) {
    return id >= 0 && world::playerManager ? asGWPlayer(world::playerManager->getPlayerFromId(id)) : nullptr;
}


// A component without hit points takes every hit as the strongest one instead of dividing by zero.
float hitRatio(float damage, float maxHitPoints) {
    const float ratio = maxHitPoints > 0.0f ? damage / maxHitPoints : kMaxRatio;
    // The negated test also turns a NaN ratio into 0, which a plain "less than 0" would let
    // through.
    return !(ratio >= 0.0f) ? 0.0f : ratio > kMaxRatio ? kMaxRatio : ratio;
}

bool hitIndicationOn() { return !setup || setup->getServerSettings().hitIndication; }

}  // namespace

// Each sector is 45 degrees wide and centred on its direction, so the limits are the cosines of
// 22.5 and 67.5 degrees and their negatives. Row 2 of the matrix is ahead, row 0 the right side
// and row 3 the position. A hit from 30 degrees to the right has c = 0.87, below 0.9238 but above
// 0.3826, and gives sector 1; the same angle to the left gives 7.
int ServerCombat::hitSector(const Mat4& target, const Pos3& from) {
    Vec3 d = Vec3(from) - Vec3(target.at(3));
    // A hit from the target's own position has no direction to normalize, so a fixed one stands
    // in.
    if (d.getMagnitude() < kNoDistance)
        d = Vec3(0.0f, 0.0f, 1.0f);
    else
        d.normalize();
    const float c = d.dot(Vec3(target.at(2)));
    const bool right = d.dot(Vec3(target.at(0))) >= 0.0f;
    if (c > 0.9238f)
        return 0;
    if (c > 0.3826f)
        return right ? 1 : 7;
    if (c > -0.3826f)
        return right ? 2 : 6;
    if (c > -0.9238f)
        return right ? 3 : 5;
    return 4;
}

// The capped ratio keeps the result between 0 and 191: 25 damage on 100 hit points gives 63, and
// anything from 75 upwards gives 191.
int ServerCombat::hitStrength(float damage, float maxHitPoints) {
    return static_cast<int>(255.0f * hitRatio(damage, maxHitPoints));
}

// The playing check and calcDamage are applied only here. Whoever calls _giveDamage directly must
// have done both already.
void ServerCombat::giveDamage(world::IObject* target, float damage, int attacker, int attackerTeam, int weapon,
    const Pos3& position, int killDetail, bool kickBackAllowed, bool canTeamKill) {
    if (!target || mStatus.get() != GSPlaying)
        return;
    world::IArmor* armour = rules::armourAbove(target);
    if (!armour)
        return;
    // Damage without an attacker, such as a fall, is credited to whoever last hit this armour. The
    // team is not filled in, so a caller's -1 still means that no friendly-fire ratio applies.
    if (attacker == -1) {
        attacker = armour->getLastHitPlayer();
        weapon = armour->getLastHitDamageType();
    } else if (hitIndicationOn() && weapon >= 0) {
        GWPlayer* shooter = attackerPlayer(attacker);
        world::IPlayerControlObject* hit = controlObjectAbove(world::getRootParent(target));
        // A hit counts for the shooter only on something whose control object belongs to a team;
        // team 0 gives nothing. The count is made before calcDamage, so a hit reduced to zero
        // damage still counts.
        if (shooter && hit && hit->getTeam() != 0) {
            mServices.triggerSpecialGameEvent(shooter, 1);
            shooter->addBulletsGivingDamage(static_cast<unsigned int>(weapon));
        }
    }
    damage = calcDamage(target, damage, attackerTeam, false);
    _giveDamage(target, damage, attacker, attackerTeam, weapon, position, killDetail, false, kickBackAllowed,
        canTeamKill);
}

float ServerCombat::calcDamage(world::IObject* target, float damage, int attackerTeam, bool splash) const {
    const GameServerSettings& settings = mSettings;
    if (!target)
        return damage;
    // God mode covers just the local human player: his default vehicle, the vehicle he is in, and
    // the root of that vehicle's tree.
    if (settings.godMode)
        if (GWPlayer* local = asGWPlayer(world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr)) {
            world::IObject* vehicle = local->getVehicle();
            if (target == local->getDefaultVehicle() || (vehicle && (target == vehicle ||
                                                                        target == world::getRootParent(vehicle))))
                return 0.0f;
        }
    // Only teams 1 and 2 can be friendly. Hits passed with team -1 leave here with their full
    // damage.
    if (attackerTeam != 1 && attackerTeam != 2)
        return damage;
    world::IObject* root = world::getRootParent(target);
    world::IPlayerControlObject* pco = controlObjectAbove(root);
    if (!pco || pco->getTeam() != attackerTeam)
        return damage;
    // The victim's root picks the ratio pair and splash picks within it. With a soldier ratio of
    // 0.5, a direct hit of 40 from a team-mate becomes 20.
    if (world::hasTemplateClass(root, world::CID_GWSoldierTemplate))
        return damage * (splash ? settings.soldierFFRatioOnSplash : settings.soldierFFRatio);
    return damage * (splash ? settings.vehicleFFRatioOnSplash : settings.vehicleFFRatio);
}

void ServerCombat::_giveDamage(world::IObject* target, float damage, int attacker, int attackerTeam, int weapon,
    const Pos3& position, int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill) {
    (void)attackerTeam;
    world::IArmor* armour = target ? rules::armourAbove(target) : nullptr;
    if (!armour || armour->isDestroyed())
        return;
    GWPlayer* shooter = attackerPlayer(attacker);
    // Only a shooter who resolves to a player is remembered, so a hit without one leaves the
    // earlier credit in place for giveDamage to find.
    if (shooter) {
        armour->setLastHitPlayer(attacker);
        armour->setLastHitDamageType(weapon);
        armour->setLastHitCanTK(canTeamKill);
    }
    world::IObject* root = world::getRootParent(target);
    // The place is stored relative to the root's position, as an offset along the world axes.
    armour->setLastHitPlace(Vec3(position) - Vec3(root ? root->getAbsolutePosition() : Pos3()));
    const world::IObjectTemplate* kind = target->getTemplate();
    auto* simple = dynamic_cast<world::SimpleObject*>(target);
    // An object of another kind keeps the last-hit record just written but takes no damage.
    if (!simple || !kind ||
        !const_cast<world::IObjectTemplate*>(kind)->queryImplementation(world::CID_SimpleObjectTemplate))
        return;
    const float ratio = hitRatio(damage, armour->getMaxHitPoints());
    const int strength = hitStrength(damage, armour->getMaxHitPoints());
    bool friendly = false;

    if (world::IPlayerControlObject* pco = controlObjectAbove(target)) {
        // Decided before any damage is applied: 30 hit points against 29.9995 leave 0.0005, which
        // counts as destroyed. Everything below about the occupants relies on this flag.
        const bool destroying = armour->getHitPoints() - damage <= kDestroyedBelow;
        if (destroying)
            if (IEventLogger* log = rules::openEventLog()) {
                log->beginEvent("destroyVehicle", shooter);
                log->addEventParam("vehicle", kind->getName());
                log->addEventParam("vehicle_pos", Vec3(target->getAbsolutePosition()));
                log->endEvent();
            }
        const int sector = hitSector(target->getAbsoluteTransformation(), position);
        std::map<int, world::IPlayerControlObject*> own{{0, pco}};
        // A control object without a seat list is treated as its own single seat, so one loop
        // serves both cases.
        std::map<int, world::IPlayerControlObject*>& seats = pco->getPcos().empty() ? own : pco->getPcos();
        for (const auto& [seatId, seat] : seats) {
            (void)seatId;
            GWPlayer* occupant = seat ? asGWPlayer(seat->getOccupingPlayer()) : nullptr;
            if (!occupant)
                continue;
            // This is also true for a shooter who sits in the object he hit; the places where that
            // matters compare the two players as well.
            const bool sameTeam = shooter && shooter->getTeam() == occupant->getTeam();
            if (destroying && occupant->getIsAlive()) {
                if (shooter && sameTeam) {
                    // Without canTeamKill the team-mate still dies below, but nothing is scored or
                    // recorded against the shooter.
                    if (canTeamKill) {
                        mScore.handleScore(shooter, world::SMTK, occupant, weapon, killDetail);
                        // The team-kill record and the counts are kept between two different human
                        // players, and never against the local host.
                        if (!shooter->getIsAIPlayer() && !occupant->getIsAIPlayer() && shooter != occupant &&
                            !rules::isLocalHost(shooter)) {
                            occupant->setTeamKillerRecord(attacker + 256);
                            if (!mSettings.tkPunishMode) {
                                shooter->setPendingTeamKills(shooter->getPendingTeamKills() + 1);
                                shooter->setTeamKillCount(shooter->getTeamKillCount() + 1);
                                const float limit = mSettings.nrOfTKToKick;
                                // A limit of 0 switches this off. With a limit of 3, the third
                                // counted team kill costs the shooter his own life.
                                if (limit != 0.0f && static_cast<float>(shooter->getTeamKillCount()) >= limit)
                                    mDeaths.kill(shooter, false);
                            }
                        }
                    }
                    mDeaths.kill(occupant, false);
                } else if (shooter) {
                    mScore.handleScore(shooter, world::SMKill, occupant, weapon, killDetail);
                    // The second argument is true only for a death caused by an enemy; team kills
                    // and deaths without a shooter pass false.
                    mDeaths.kill(occupant, true);
                } else {
                    mDeaths.kill(occupant, false);
                }
                if (shooter && shooter->getVehicle())
                    if (auto* camera = dynamic_cast<world::ICameraObject*>(occupant->getDefaultCamera()))
                        camera->setTraceObjectId(shooter->getVehicle()->mId);
            } else if (destroying) {
                // An occupant who was already dead is not killed or scored again, only taken out
                // of the wreck.
                mVehicles.exit(occupant, false);
            }
            // The local host has the hit shown directly, with the ratio as a fraction. Remote
            // players get the event with the strength as an integer, provided their connection has
            // an event manager.
            if (rules::isLocalHost(occupant)) {
                showLocalHit(sector, ratio);
            } else if (ClientConnection* client = mConnections.getClient(occupant->getId());
                       client && client->getGameEventManager()) {
                client->getGameEventManager()->addEvent(HitFromPosEvent(sector, strength));
            }
            if (shooter && sameTeam && shooter != occupant)
                friendly = true;
        }
    }

    if (shooter) {
        if (weapon >= 0 && ai::aiCollisionHandler)
            ai::aiCollisionHandler->handleProjectileDamage(target, damage, attacker, weapon, position);
        // One team-mate other than the shooter among the occupants is enough. At a kick-back
        // setting of 0.1, a hit of 50 returns 5 to the shooter.
        if (friendly && kickBackAllowed) {
            const float k = damage * (splash ? mSettings.kickBackOnSplash : mSettings.kickBack);
            // The kick-back strikes the shooter's default vehicle, not the one he is driving.
            // Attacker -1 makes giveDamage credit whoever last hit that vehicle, and the false
            // argument stops a second kick-back.
            if (k - kKickBackAbove > kRounding && shooter->getDefaultVehicle())
                giveDamage(shooter->getDefaultVehicle(), k, -1, -1, -1, Pos3(0.0f, 0.0f, 0.0f), -1, false, canTeamKill);
        }
    }
    // This must stay last: the scoring, deaths and indicators above all use the hit points from
    // before the blow.
    simple->handleDamage(damage);
}

}  // namespace quor::gw

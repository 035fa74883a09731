/*
 * Turns the world's projectile events into fire records, shot events and strength counts for the
 * bots. Each handler first resolves the shooter's player, vehicle or bot and leaves quietly when a
 * needed link is missing. A shot fired may start tracking, adds to the firing bot's strength count
 * and warns enemies near the shooter; an impact warns those along the line and, if something was
 * struck, informs victim and shooter. Damage arrives separately and is weighed against the
 * strength counted at firing, so the firing event has to come first for a hit to count.
 */
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/bot/AICollisionHandler.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "game/api/IGWPlayer.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IProjectileObject.h"
#include "world/object/ObjectTree.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::world::IObject;
using quor::tal2::world::IPlayer;

constexpr float kShooterWarning = 50.0f;
constexpr float kLineWarning = 10.0f;
// Bounds the slot before it indexes firedStrength and hitStrength.
constexpr int kWeaponSlots = 8;

bool usable(Bot* bot) { return bot && !bot->isDeactivated(); }

// The type test is what makes the static_cast valid; bots of another type give null and receive no
// shot events.
BotMain* asBotMain(Bot* bot) { return bot && bot->getBotType() == 0 ? static_cast<BotMain*>(bot) : nullptr; }

Bot* botOfPlayer(IPlayer* player) {
    return player && botManager ? botManager->getBotFromPlayerId(player->getId()) : nullptr;
}

// Climbs to the root parent first, so a hit on a mounted part is credited to the whole object.
IAIObject* rootAIObject(IObject* object) {
    IObject* root = object ? quor::tal2::world::getRootParent(object) : nullptr;
    return root ? root->mAIObject.get() : nullptr;
}

IPlayer* ownerOf(IObject* projectile) {
    quor::tal2::world::IProjectileObject* shot = quor::tal2::world::getProjectileObject(projectile);
    return shot && quor::tal2::world::playerManager
               ? quor::tal2::world::playerManager->getPlayerFromId(shot->getOwningPlayerId())
               : nullptr;
}

// The world's player behind the game's player, found among the registered players.
IPlayer* playerOf(GWPlayer* gamePlayer) {
    if (!gamePlayer || !quor::tal2::world::playerManager)
        return nullptr;
    // Compares the underlying GWPlayer pointers, as the game interface and the world's player are
    // separate objects. It is a linear search over the registered players.
    for (IPlayer* player : quor::tal2::world::playerManager->getPlayers())
        if (IGWPlayer* game = getGWPlayer(player); game && game->asGWPlayer() == gamePlayer)
            return player;
    return nullptr;
}

int teamOf(IPlayer* player) {
    IGWPlayer* game = getGWPlayer(player);
    return game ? game->getTeam() : 0;
}

// Needs a non-null bot, so callers test usable first. A bot without a player counts as side 0.
int teamOf(Bot* bot) {
    AIPlayer* player = bot->getPlayer();
    return player ? player->getSide() : 0;
}

// Where the bot's equipment stands, false without an equipment record.
bool equipmentPosition(Bot* bot, Vec3& at) {
    Information* record = lookUpInformation(bot->getCurrentEquipment());
    if (!record)
        return false;
    // Prefers the live object's position and falls back on the one stored in the record when no
    // world object is attached.
    IAIObject* object = record->getAIObject();
    IObject* world = object ? object->getObject() : nullptr;
    at = world ? Vec3(world->getAbsolutePosition()) : Vec3(record->getPosition());
    return true;
}

// A fire record for the bot from the firing object, null when the bot's side has no unit record of it.
FireObject* fireFor(Bot* bot, IAIObject* firing, const Vec3& from, const Vec3& to, bool direct) {
    // The record is the one held by the bot's own side, so the strengths below are read from that
    // side's entry for the firing object.
    Information* record = lookUpInformation(firing->getInformation(bot->getSide()));
    const float now = static_cast<float>(botGameTime());
    if (!record)
        return nullptr;
    // The time is refreshed before the unit plug-in is looked for, so the record is marked as
    // current even when no fire record results.
    record->setTime(now);
    auto* unit = static_cast<IPIUnit*>(record->getPlugIn(IPTUnit));
    if (!unit)
        return nullptr;
    float strengths[32] = {};
    // The clamp keeps the loop inside the 32-element array whatever the settings say. Without
    // settings 6 classes are read, and entries past the count stay zero.
    const int classes = std::clamp(aiSettings ? aiSettings->getNBattleStrengths() : 6, 0, 32);
    for (int i = 0; i < classes; ++i)
        strengths[i] = unit->getBattleStrength(i);
    return checkPointer(new FireObject(Pos3(from), Pos3(to), strengths, direct, now, 1.0f));
}

// Which of a weapon's strengths count against a target of the strength type.
std::vector<int> strengthsAgainst(int type) {
    // An unknown type gives an empty list, so firing at such a target adds nothing.
    switch (type) {
    case 0:
        return {0, 1, 2, 3};
    case 1:
        return {1, 2, 3};
    case 2:
        return {2, 3};
    case 3:
        return {3};
    case 4:
        return {4};
    case 5:
        return {2, 3, 5};
    default:
        return {};
    }
}

}  // namespace

template <class Near>
void AICollisionHandler::warnEnemies(IPlayer* shooter, IAIObject* firing, const Vec3& to, Near isNear) {
    // Without a firing object there is no line origin and no record to build from, so nobody is
    // warned.
    if (!botManager || !firing)
        return;
    const Vec3 from(firing->getPosition());
    const int team = teamOf(shooter);
    for (int i = 0; i < botManager->getBotCount(); ++i) {
        Bot* bot = botManager->getBot(static_cast<unsigned int>(i));
        Vec3 at;
        // The order matters: usable rejects null before teamOf follows the pointer, and
        // equipmentPosition fills the position that isNear then reads.
        if (!usable(bot) || teamOf(bot) == team || !equipmentPosition(bot, at) || !isNear(at, from))
            continue;
        // These warnings are marked as not direct and carry no firing handle, unlike the
        // direct-hit record made in handleCollision.
        if (FireObject* fire = fireFor(bot, firing, from, to, false))
            bot->event_projectile(fire, 0xFFFFFFFFu);
    }
}

void AICollisionHandler::handleProjectileFire(IObject* projectile) {
    if (!quor::tal2::world::getProjectileObject(projectile))
        return;
    if (IPlayer* owner = ownerOf(projectile))
        handleProjectileFire(projectile->getAbsolutePosition(), projectile, owner);
}

void AICollisionHandler::handleProjectileFire(const Pos3& from, IObject* projectile, GWPlayer* shooter) {
    if (IPlayer* player = playerOf(shooter))
        handleProjectileFire(from, projectile, player);
}

// The other two overloads end here once they have a world player. A shooter without a vehicle, or
// whose vehicle has no AI object at its root, is ignored entirely. A null projectile skips the
// tracking but still counts strength and warns.
void AICollisionHandler::handleProjectileFire(const Pos3& from, IObject* projectile, IPlayer* shooter) {
    IAIObject* firing = shooter ? rootAIObject(shooter->getVehicle()) : nullptr;
    if (!firing)
        return;
    Bot* bot = botOfPlayer(shooter);
    if (usable(bot)) {
        BotMain* record = asBotMain(bot);
        // The correction data must exist because its aimPoint becomes the tracked target.
        // event_firing decides through its first argument whether this shot is followed.
        if (projectile && record && record->getFireCorrectionData()) {
            bool tracked = false;
            record->event_firing(tracked, static_cast<int>(projectile->mId), Vec3(from));
            if (tracked)
                addBotProjectile(bot->getBotId(), projectile, record->getFireCorrectionData()->aimPoint);
        }
        countFiredStrength(bot);
    }
    // Measured in all three dimensions, so height counts here, while the line test on impact works
    // in the X-Z plane.
    warnEnemies(shooter, firing, Vec3(from),
        [](const Vec3& at, const Vec3& q) { return (at - q).getMagnitude() < kShooterWarning; });
}

void AICollisionHandler::countFiredStrength(Bot* bot) {
    Information* equipment = lookUpInformation(bot->getCurrentEquipment());
    auto* armament = equipment ? static_cast<IPIArmament*>(equipment->getPlugIn(IPTArmament)) : nullptr;
    // The range test covers both a missing armament (-1) and a slot beyond the counters.
    const int slot = armament ? armament->getActiveWeapon() : -1;
    IWeapon* weapon = slot >= 0 && slot < kWeaponSlots ? armament->getWeapon(slot) : nullptr;
    WeaponTemplate* weaponTemplate = weapon ? weapon->getTemplate() : nullptr;
    if (!weaponTemplate)
        return;
    unsigned int handle = bot->getFiringTarget();
    Information* target = lookUpInformation(handle);
    IAIObject* object = target ? target->getAIObject() : nullptr;
    // A target that is only part of a larger object is replaced by its primary. Handle and record
    // change together, since the strength type comes from one and the spotted entry from the
    // other.
    if (object && !object->isPrimary()) {
        IAIObject* primary = object->getPrimaryObject();
        handle = primary ? primary->getInformation(bot->getSide()) : 0xFFFFFFFFu;
        target = lookUpInformation(handle);
    }
    auto* physical = target ? static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical)) : nullptr;
    Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(handle);
    if (!physical || !spotted)
        return;
    // Adds up each strength that applies. For type 1 and weapon strengths of 4, 3 and 2 at indices
    // 1, 2 and 3, one shot adds 9 to the slot.
    for (int type : strengthsAgainst(physical->getStrengthType()))
        spotted->firedStrength[slot] += static_cast<float>(weaponTemplate->getStrength(type));
}

void AICollisionHandler::handleIndirectProjectileHit(GWPlayer* shooter, IAIObject* firing, const Pos3& impact, int n) {
    if (IPlayer* player = playerOf(shooter))
        handleIndirectProjectileHit(player, firing, impact, n);
}

void AICollisionHandler::handleIndirectProjectileHit(IPlayer* shooter, IAIObject* firing, const Pos3& impact, int) {
    const Vec3 to(impact);
    // The segment runs from the firing object to the impact, so bots anywhere beside the flight
    // path are warned, not just those near either end.
    warnEnemies(shooter, firing, to,
        [&to](const Vec3& at, const Vec3& q) { return distanceXZPointSegment(at, q, to) < kLineWarning; });
}

void AICollisionHandler::handleCollision(IObject* projectile, IObject* struck, const Vec3& point) {
    if (!quor::tal2::world::getProjectileObject(projectile))
        return;
    IPlayer* shooter = ownerOf(projectile);
    IObject* vehicle = shooter ? shooter->getVehicle() : nullptr;
    IAIObject* firing = rootAIObject(vehicle);
    if (!firing)
        return;
    const Pos3 impact = projectile->getAbsolutePosition();
    // With nothing struck there is no victim, hit count or shot-hit event; only the warning along
    // the line remains.
    if (!struck) {
        handleIndirectProjectileHit(shooter, firing, impact, -1);
        return;
    }
    IAIObject* hit = rootAIObject(struck);
    Bot* bot = botOfPlayer(shooter);
    int struckPlayer = -1;
    if (hit) {
        Bot* victim = botManager ? botManager->getBot(hit) : nullptr;
        if (usable(victim)) {
            // The victim gets the shooter's vehicle as origin and the handle its own side holds
            // for the firing object, so it can tell who fired.
            if (FireObject* fire = fireFor(victim, firing, Vec3(vehicle->getAbsolutePosition()), Vec3(impact), true))
                victim->event_projectile(fire, firing->getInformation(victim->getSide()));
            struckPlayer = victim->getPlayerId();
        }
        // Counts on the shooter's side and applies to any struck object it has spotted, whether or
        // not a bot drives it.
        if (usable(bot))
            if (Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(hit->getInformation(bot->getSide())))
                ++spotted->hitCount;
    }
    if (BotMain* record = usable(bot) ? asBotMain(bot) : nullptr)
        record->event_shotHit(static_cast<int>(projectile->mId), struck, point);
    // Runs after the direct record, so a struck enemy bot close to the line can receive a warning
    // as well.
    handleIndirectProjectileHit(shooter, firing, impact, struckPlayer);
}

void AICollisionHandler::handleProjectileDamage(IObject* damaged, float, int attacker, int templateId, const Pos3&) {
    if (templateId == -1 || !damaged || !quor::tal2::world::objectTemplateManager || !weaponTemplateManager)
        return;
    // The weapon template is found by name: the object template id leads to a simple template,
    // whose aiTemplate setting names it. A break anywhere in that chain ends the handling below.
    auto* objectTemplate = quor::tal2::world::objectTemplateManager->getTemplate(static_cast<unsigned int>(templateId));
    auto* simple = objectTemplate
                       ? static_cast<quor::tal2::world::SimpleObjectTemplate*>(
                             objectTemplate->queryImplementation(quor::tal2::world::CID_SimpleObjectTemplate))
                       : nullptr;
    WeaponTemplate* weaponTemplate =
        simple ? weaponTemplateManager->getTemplate(simple->settings().aiTemplate) : nullptr;
    IPlayer* player = weaponTemplate && quor::tal2::world::playerManager
                          ? quor::tal2::world::playerManager->getPlayerFromId(attacker)
                          : nullptr;
    IObject* vehicle = player ? player->getVehicle() : nullptr;
    IAIObject* firing = vehicle ? vehicle->mAIObject.get() : nullptr;
    if (!firing || !firing->hasPlugIn(AIOFArmament) || !botManager)
        return;
    Bot* bot = botManager->getBot(firing);
    IAIObject* target = damaged->mAIObject.get();
    if (!usable(bot) || !target || !target->hasPlugIn(AIOFPhysical))
        return;
    Information* targetRecord = lookUpInformation(target->getInformation(bot->getSide()));
    Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(target->getInformation(bot->getSide()));
    // The slot is worked out from the weapon template's two inputs and not from the active weapon,
    // so a weapon change while the shot is in flight does not move the hit to another slot.
    const int slot = AIObjectArmament::getWeaponIdFromActivationId(weaponTemplate->getWeaponActivate(),
        weaponTemplate->getWeaponFire());
    auto* physical = targetRecord ? static_cast<IPIPhysical*>(targetRecord->getPlugIn(IPTPhysical)) : nullptr;
    if (!spotted || slot < 0 || slot >= kWeaponSlots || !physical)
        return;
    // Only the target's own strength type is used here, while firing summed several. With 9 fired
    // and 4 per hit, the total goes to 4 and then 8; a third hit would need 12 and is dropped.
    const float strength = static_cast<float>(weaponTemplate->getStrength(physical->getStrengthType()));
    // A shot that would take the hits past what was fired is not counted at all.
    if (spotted->firedStrength[slot] >= spotted->hitStrength[slot] + strength)
        spotted->hitStrength[slot] += strength;
}

void AICollisionHandler::handleProjectileMiss(int shooter, unsigned int projectileId, const Vec3& point) {
    Bot* bot = botManager ? botManager->getBotFromPlayerId(shooter) : nullptr;
    if (BotMain* record = usable(bot) ? asBotMain(bot) : nullptr)
        record->event_shotMissed(static_cast<int>(projectileId), point);
}

// Only informs the bot. The tracked record is left alone and ends in updateBotProjectiles once the
// projectile is no longer in the map.
void AICollisionHandler::handleProjectileTimeout(IObject* projectile) {
    quor::tal2::world::IProjectileObject* shot = quor::tal2::world::getProjectileObject(projectile);
    Bot* bot = shot && botManager ? botManager->getBotFromPlayerId(shot->getOwningPlayerId()) : nullptr;
    if (BotMain* record = usable(bot) ? asBotMain(bot) : nullptr)
        record->event_shotTimeOut(static_cast<int>(projectile->mId));
}

}  // namespace quor::gw::ai

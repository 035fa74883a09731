/*
 * Decides one shot by a random draw and passes the outcome on to those concerned. The draw is
 * weighed against the strength ratio and the skill setting, and the margin left over, the edge,
 * also scales the damage. The shooter's spotted-object record is the key to it: it keeps the shot
 * and hit statistics, and without it the shot is a miss. The bot manager, environment and
 * collision handler are skipped when absent, but shooter, equipment, weapon, target bot and target
 * must be set.
 */
#include "game/ai/entry/SimulatedShot.h"

#include "core/Random.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quor::gw::ai {

using quor::tal2::Rand;

namespace {

constexpr float kShotPi = std::numbers::pi_v<float>;

IPIPhysical* shotPhysical(Information* information) {
    return dynamic_cast<IPIPhysical*>(information->getPlugIn(IPTPhysical));
}
IPIUnit* shotUnit(Information* information) { return dynamic_cast<IPIUnit*>(information->getPlugIn(IPTUnit)); }

// Without a physical view an object counts as strength type 0 without health, size or material.
int shotStrengthType(Information* information) {
    IPIPhysical* physical = shotPhysical(information);
    return physical ? physical->getStrengthType() : 0;
}

float shotTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }
float shotSkill() { return aiSettings ? aiSettings->getBotSkill() : 0.0f; }

// Null for a bot without a player; the collision handler is then given that null.
quor::gw::GWPlayer* shooterGamePlayer(Bot* bot) {
    AIPlayer* player = bot->getPlayer();
    return player ? player->getGWPlayer() : nullptr;
}

}  // namespace

float SimulatedShot::strengthRatio(float& attack) const {
    float defence = 0.0f;
    // The target's defence is looked up by the strength type of the shooter's equipment, the
    // attack by that of the target.
    if (IPIUnit* unit = shotUnit(target))
        defence = unit->getBattleStrength(shotStrengthType(equipment));
    // A defence of zero, also the case without a unit view, would divide by zero; an attack of 4
    // then gives a ratio of 8.
    if (defence == 0.0f)
        defence = 0.5f;
    attack = static_cast<float>(weapon->getTemplate()->getStrength(shotStrengthType(target)));
    return attack / defence;
}

void SimulatedShot::resolve() {
    float attack = 0.0f;
    const float ratio = strengthRatio(attack);
    // The strength statistics have eight weapon slots; a shot from another index is counted but
    // adds to no slot.
    const bool slot = weaponIndex >= 0 && weaponIndex < 8;
    float edge = 0.0f, u = 0.0f;
    if (Bot::SpottedObject* record = shooter->getSpottedObjectFromHandle(targetHandle)) {
        record->fired = true;
        ++record->shotCount;
        if (slot)
            record->firedStrength[weaponIndex] += attack;
        u = Rand.getUniform();
        // Ratio 4 at skill 1 gives a chance of 0.4, so a draw of 0.25 leaves an edge of 0.15; at
        // skill 0 the chance halves to 0.2.
        edge = 0.1f * ratio * (0.5f + 0.5f * shotSkill()) - u;
    }
    const Vec3 towardShooter = normalised(Vec3(equipment->getPosition()) - Vec3(target->getPosition()));
    // A draw above 0.9 hits whatever the ratio, so a weak weapon is not entirely without effect.
    // Without a record both values are still 0 and the shot misses.
    if (edge > 0.0f || u > 0.9f)
        hit(edge, attack, towardShooter);
    else
        miss(towardShooter);
    tellCollisionHandler();
}

void SimulatedShot::hit(float edge, float attack, const Vec3& towardShooter) {
    IPIPhysical* physical = shotPhysical(target);
    const float maxHealth = physical ? physical->getMaxHealth() : 0.0f;
    // A lucky hit without edge registers nothing rather than a negative amount, which would cancel other
    // attackers' damage of the round.
    float damage = std::max(2.0f * edge * maxHealth, 0.0f);
    // Naval targets take a tenth of the usual damage but at least 1, even from a lucky hit. With
    // edge 0.15 and a maximum health of 100 that is 3 instead of 30.
    if (target->isOfType(ITNaval))
        damage = std::max(0.2f * edge * maxHealth, 1.0f);
    if (botManager)
        botManager->registerDamageOnBot(damage, targetBot->getBotId(), shooter->getBotId());
    if (Bot::SpottedObject* record = shooter->getSpottedObjectFromHandle(targetHandle)) {
        ++record->hitCount;
        if (weaponIndex >= 0 && weaponIndex < 8)
            record->hitStrength[weaponIndex] += attack;
    }
    if (targetBot->getIncommingFire()) {
        // One entry per battle strength type, zero where the equipment has no unit view; an empty
        // list is passed as null.
        std::vector<float> strengths(aiSettings ? std::max(aiSettings->getNBattleStrengths(), 0) : 0, 0.0f);
        if (IPIUnit* unit = shotUnit(equipment))
            for (size_t i = 0; i < strengths.size(); ++i)
                strengths[i] = unit->getBattleStrength(static_cast<int>(i));
        targetBot->event_projectile(new FireObject(equipment->getPosition(), target->getPosition(),
                                        strengths.empty() ? nullptr : strengths.data(), false, shotTime(), 1.0f),
            shooter->getCurrentEquipment());
    }
    if (aiEnvironment) {
        const float radius = physical ? physical->getRadius() : 0.0f;
        // Shifts the impact from the target's centre by its radius towards the shooter, so that it
        // shows on the near side.
        aiEnvironment->playEffect(Vec3(target->getPosition()) + towardShooter * radius,
            weapon->getTemplate()->getProjectileMaterial(), physical ? physical->getMaterial() : 0);
    }
}

void SimulatedShot::miss(const Vec3& w) {
    // Draws from 0 to 1 spread the angle over a quarter turn to either side of the way back, so a
    // miss comes down on the shooter's side; 0.5 gives angle 0, straight back.
    const float angle = kShotPi * Rand.getUniform() - kShotPi / 2.0f;
    // The miss direction keeps the height of the way back to the shooter.
    const Vec3 off(std::cos(angle) * w.x - std::sin(angle) * w.z, w.y, std::sin(angle) * w.x + std::cos(angle) * w.z);
    const float distance = 4.0f * Rand.getUniform();
    const Vec3 landing = Vec3(target->getPosition()) + off * distance;
    if (!aiEnvironment)
        return;
    const float ground = aiEnvironment->getHeight(landing.x, landing.z);
    // With ground at 10, a landing at 12.9 shows its impact at height 10, while one at 13 shows
    // nothing.
    if (landing.y < ground + 3.0f)
        aiEnvironment->playEffect(Vec3(landing.x, ground, landing.z), weapon->getTemplate()->getProjectileMaterial(),
            aiEnvironment->getMaterial(landing.x, landing.z));
}

void SimulatedShot::tellCollisionHandler() {
    if (!aiCollisionHandler)
        return;
    quor::gw::GWPlayer* player = shooterGamePlayer(shooter);
    // Both notices carry the target's position, for a miss as well, not the point where the shot
    // came down.
    aiCollisionHandler->handleProjectileFire(target->getPosition(), nullptr, player);
    aiCollisionHandler->handleIndirectProjectileHit(player, equipment->getAIObject(), target->getPosition(),
        shooter->getPlayerId());
}

}  // namespace quor::gw::ai

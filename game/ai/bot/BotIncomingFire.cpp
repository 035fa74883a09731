#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// The strength types the bots weigh.
constexpr int kWeighedTypes = 6;

float decayed(const FireObject& fire, int type, float age) {
    return fire.getStrength(type) / (fire.getDecayRate() * age + 1.0f);
}

}  // namespace

void FireCorrectionData::newTarget(unsigned int handle) {
    hit = true;
    resultKnown = true;
    newShot = true;
    missTime = -1.0f;
    correction = quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    Information* record = lookUpInformation(handle);
    IAIObject* object = record ? record->getAIObject() : nullptr;
    target = object ? object->getObject() : nullptr;
}

void BotMain::event_projectile(FireObject* fire, unsigned int attacker) {
    if (!fire)
        return;
    incommingFire.push_back(fire);
    incommingFireAttackers.push_back(attacker);
}

bool BotMain::isAttacking(unsigned int handle, float& time) {
    auto found = attackers.find(handle);
    if (found == attackers.end() || !found->second) {
        time = -1000.0f;
        return false;
    }
    time = found->second->getFireTime();
    return true;
}

void BotMain::updateIncomingFire() {
    const float now = static_cast<float>(botGameTime());
    Information* equipment = lookUpInformation(currentEquipment);
    auto* physical = equipment ? static_cast<IPIPhysical*>(equipment->getPlugIn(IPTPhysical)) : nullptr;
    const int own = physical ? physical->getStrengthType() : 0;

    incommingFireTotalStrength = 0.0f;
    incommingFireTotalStrengthAgainstSelf = 0.0f;
    const float keep = incommingFire.empty() ? 5.0f : std::min(5.0f, 60.0f / static_cast<float>(incommingFire.size()));
    // Fire put on the list without an attacker counts as fire of none.
    incommingFireAttackers.resize(incommingFire.size(), 0xFFFFFFFFu);
    auto attacker = incommingFireAttackers.begin();
    for (auto entry = incommingFire.begin(); entry != incommingFire.end();) {
        FireObject* fire = *entry;
        const float weight = fire->isIndirect() ? 10.0f : 1.0f;
        const float age = now - fire->getFireTime();
        float sum = 0.0f;
        for (int type = 0; type < kWeighedTypes; ++type)
            sum += decayed(*fire, type, age);
        incommingFireTotalStrength += weight * sum;
        if (physical)
            incommingFireTotalStrengthAgainstSelf += weight * decayed(*fire, own, age);
        if (age <= keep) {
            FireObject*& latest = attackers[*attacker];
            if (!latest || latest->getFireTime() < fire->getFireTime())
                latest = fire;
        } else if (auto kept = attackers.find(*attacker); kept == attackers.end() || kept->second != fire) {
            delete fire;
            entry = incommingFire.erase(entry);
            attacker = incommingFireAttackers.erase(attacker);
            continue;
        }
        ++entry;
        ++attacker;
    }

    attackerStrength = 0.0f;
    const float attackerKeep =
        attackers.empty() ? 10.0f : std::max(10.0f, 300.0f / static_cast<float>(attackers.size()));
    for (auto it = attackers.begin(); it != attackers.end();) {
        const float age = now - it->second->getFireTime();
        if (age >= attackerKeep) {
            it = attackers.erase(it);
            continue;
        }
        attackerStrength += decayed(*it->second, own, age);
        ++it;
    }
}

void BotMain::event_shotHit(int shotId, quor::tal2::world::IObject* object, const quor::tal2::Vec3& point) {
    if (!fireCorrection)
        return;
    if (object != fireCorrection->target) {
        event_shotMissed(shotId, point);
        return;
    }
    fireCorrection->hit = true;
    fireCorrection->resultKnown = true;
    fireCorrection->pathKnown = false;
}

void BotMain::event_shotMissed(int shotId, const quor::tal2::Vec3& point) {
    if (!fireCorrection || shotId != fireCorrection->shotId)
        return;
    FireCorrectionData& f = *fireCorrection;
    f.missPoint = point;
    f.missTime = static_cast<float>(botGameTime());
    f.hit = false;
    f.resultKnown = true;
    if (IAICollisionHandler* tracker = aiCollisionHandler) {
        f.prePoint = tracker->botProjectilePrePoint(botId);
        f.postPoint = tracker->botProjectilePostPoint(botId);
        f.targetPoint = tracker->botProjectileTargetPoint(botId);
        f.maxHeight = tracker->botProjectileMaxHeight(botId);
        f.pathKnown = true;
        f.passedPoint = tracker->botProjectilePassedPoint(botId);
        tracker->removeBotProjectile(botId);
    }
}

void BotMain::event_shotTimeOut(int shotId) {
    if (fireCorrection && shotId == fireCorrection->shotId && aiCollisionHandler)
        aiCollisionHandler->removeBotProjectile(botId);
}

}  // namespace quor::gw::ai

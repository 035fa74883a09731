/*
 * Sums up the fire aimed around a bot, fading with age, and remembers who fired last. The fires
 * are owned here and run parallel to a list of their attackers, so both lists must grow and shrink
 * together. The attacker map only points at fires in the list, which is why update keeps a fire
 * for as long as the map refers to it.
 */
#include "game/ai/bot/BotIncomingFire.h"

#include "game/ai/bot/BotClock.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// The strength types the bots weigh.
constexpr int kWeighedTypes = 6;

// Strength 12 with a decay rate of 0.5 is 12 / 3 = 4 at age 4.
float decayed(const FireObject& fire, int type, float age) {
    return fire.getStrength(type) / (fire.getDecayRate() * age + 1.0f);
}

}  // namespace

BotIncomingFire::~BotIncomingFire() {
    for (FireObject* fire : mFire)
        delete fire;
}

void BotIncomingFire::clear() {
    for (FireObject* fire : mFire)
        delete fire;
    mFire.clear();
    mFireAttackers.clear();
    // The attackers' latest fires went with the list.
    mAttackers.clear();
    mTotalStrength = 0.0f;
    mStrengthAgainstSelf = 0.0f;
}

// Takes ownership of the fire; update, clear or the destructor deletes it.
void BotIncomingFire::event_projectile(FireObject* fire, unsigned int attacker) {
    if (!fire)
        return;
    mFire.push_back(fire);
    mFireAttackers.push_back(attacker);
}

bool BotIncomingFire::isAttacking(unsigned int handle, float& time) const {
    auto found = mAttackers.find(handle);
    if (found == mAttackers.end() || !found->second) {
        time = -1000.0f;
        return false;
    }
    time = found->second->getFireTime();
    return true;
}

void BotIncomingFire::update(unsigned int equipmentHandle) {
    const float now = static_cast<float>(botGameTime());
    Information* equipment = lookUpInformation(equipmentHandle);
    auto* physical = equipment ? static_cast<IPIPhysical*>(equipment->getPlugIn(IPTPhysical)) : nullptr;
    const int own = physical ? physical->getStrengthType() : 0;

    mTotalStrength = 0.0f;
    mStrengthAgainstSelf = 0.0f;
    // Up to 12 fires are kept for 5 each; beyond that the time shrinks, to 2 for 30 fires.
    const float keep = mFire.empty() ? 5.0f : std::min(5.0f, 60.0f / static_cast<float>(mFire.size()));
    // Fire put on the list without an attacker counts as fire of none.
    mFireAttackers.resize(mFire.size(), 0xFFFFFFFFu);
    auto attacker = mFireAttackers.begin();
    for (auto entry = mFire.begin(); entry != mFire.end();) {
        FireObject* fire = *entry;
        const float weight = fire->isIndirect() ? 10.0f : 1.0f;
        const float age = now - fire->getFireTime();
        float sum = 0.0f;
        for (int type = 0; type < kWeighedTypes; ++type)
            sum += decayed(*fire, type, age);
        mTotalStrength += weight * sum;
        if (physical)
            mStrengthAgainstSelf += weight * decayed(*fire, own, age);
        // A fire past its time stays while it is its attacker's latest, or the map would point at
        // a deleted object. It goes in an update after the map has let go of it.
        if (age <= keep) {
            // A new key starts as null and is filled at once, so the loop over the attackers can
            // use each entry unchecked.
            FireObject*& latest = mAttackers[*attacker];
            if (!latest || latest->getFireTime() < fire->getFireTime())
                latest = fire;
        } else if (auto kept = mAttackers.find(*attacker); kept == mAttackers.end() || kept->second != fire) {
            delete fire;
            entry = mFire.erase(entry);
            attacker = mFireAttackers.erase(attacker);
            continue;
        }
        ++entry;
        ++attacker;
    }

    mAttackerStrength = 0.0f;
    // Fewer attackers are remembered longer: 10 of them for 30, and 30 or more for 10.
    const float attackerKeep =
        mAttackers.empty() ? 10.0f : std::max(10.0f, 300.0f / static_cast<float>(mAttackers.size()));
    for (auto it = mAttackers.begin(); it != mAttackers.end();) {
        const float age = now - it->second->getFireTime();
        if (age >= attackerKeep) {
            it = mAttackers.erase(it);
            continue;
        }
        // Only the latest fire of each attacker counts here, without the extra weight for indirect
        // fire.
        mAttackerStrength += decayed(*it->second, own, age);
        ++it;
    }
}

}  // namespace quor::gw::ai

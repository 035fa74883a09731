/*
 * Decides by chance and distance what a bot hears and remembers it for a while. An event enters a
 * sound once; after that updateHearingMemory rechecks the remembered sounds in turn, as far as its
 * budget goes, and refreshes, ages or drops them. The memory list owns the sound objects, while
 * the index and the list given to callers only point at them. A new sound therefore reaches
 * callers with the next update, and pointers taken earlier may not outlive it.
 */
#include "game/ai/bot/BotHearing.h"

#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

namespace {

// A bot that fired this recently hears nothing over its own noise.
constexpr float kDeafAfterFiring = 3.0f;
// How long a sound no longer heard is remembered.
constexpr float kUnheardKeep = 30.0f;

IPIMobile* mobileViewOf(Information* record) {
    return record ? static_cast<IPIMobile*>(record->getPlugIn(IPTMobile)) : nullptr;
}

// The listener's miss probabilities near and far and its speed factor c.
struct Listener {
    float nearMiss = 0.01f;
    float farMiss = 0.15f;
    float c = 0.0f;
};

Listener listenerOf(Information* equipment) {
    Listener listener;
    IPIMobile* view = mobileViewOf(equipment);
    if (!view)
        return listener;
    if (AIObjectMobile* part = mobilePartOf(equipment)) {
        listener.nearMiss = part->getHearingProbabilityMin();
        listener.farMiss = part->getHearingProbabilityMax();
    }
    IAIMobileTemplate* mobileTemplate = mobilePartOf(equipment) ? mobilePartOf(equipment)->getTemplate() : nullptr;
    const float maxSpeed = mobileTemplate ? mobileTemplate->getMaxSpeed() : 0.0f;
    // A template without a maximum speed leaves the listener hearing everything in range, as any other
    // listener with a mobile part does.
    listener.c = maxSpeed > 0.0f ? std::max(1.0f, view->getSpeedMagnitude() / maxSpeed) : 1.0f;
    return listener;
}

// One draw of the bots' generator against the miss probability at distance d of radius R.
bool hears(const Listener& listener, float d, float radius) {
    // The miss chance grows linearly with distance. For a listener without a mobile view (0.01,
    // 0.15, c 0) at d 50 of radius 100, share is 0.5 and the miss 0.005 + 0.075 = 0.08, so a draw
    // above 0.08 hears. A radius of zero counts as the far end and avoids the division.
    const float share = radius > 0.0f ? d / radius : 1.0f;
    const float miss = (listener.nearMiss * (1.0f - share) + listener.farMiss * share) * (1.0f - listener.c);
    return miss < BotHearing::random().getUniform();
}

}  // namespace

BotHearing::~BotHearing() {
    for (auto& [time, sound] : mMemory)
        delete sound;
}

// Built and seeded on the first call. Because all bots draw from one sequence, an added or dropped
// check shifts the draws of every later one.
quor::tal2::Random& BotHearing::random() {
    static quor::tal2::Random generator = [] {
        quor::tal2::Random made;
        made.setSeed(0x759DC150u);
        return made;
    }();
    return generator;
}

bool BotHearing::soundPerceptionCalculation(unsigned int equipmentHandle, Information* info) const {
    Information* equipment = lookUpInformation(equipmentHandle);
    if (!equipment || !info)
        return false;
    const float now = static_cast<float>(botGameTime());
    const float d = (info->getPosition() - equipment->getPosition()).getMagnitude();
    const Listener listener = listenerOf(equipment);

    auto* armament = static_cast<IPIArmament*>(info->getPlugIn(IPTArmament));
    IWeapon* fired = armament ? armament->getLastFiredWeapon() : nullptr;
    WeaponTemplate* weaponTemplate = fired ? fired->getTemplate() : nullptr;
    // A recent shot gives a first chance with the weapon's own radius; if that fails, the sound of
    // the object itself still gets its chance below.
    if (weaponTemplate && now - fired->getTimeOfFiring() < kDeafAfterFiring) {
        const float radius = weaponTemplate->getSoundSphereRadius();
        if (d <= radius && hears(listener, d, radius))
            return true;
    }

    IPIMobile* mobile = mobileViewOf(info);
    if (!mobile)
        return false;
    if (info->isOfType(ITSoldier) && info->getObject()) {
        const int pose = info->getObject()->getSoldierPose();
        // These poses silence only the object's own sound; its shots were already weighed above.
        if (pose == 2 || pose == 3)
            return false;
    }
    if (d > mobile->getSoundSphereRadius())
        return false;
    AIObjectMobile* part = mobilePartOf(info);
    // The current sphere limits the range, but the share is taken of the part's maximum radius: at
    // d 20 with a current 25 and a maximum of 100 it is 0.2, not 0.8.
    return hears(listener, d, part ? part->getSoundSphereRadiusMax() : mobile->getSoundSphereRadius());
}

void BotHearing::event_soundEmitter(unsigned int handle, unsigned int equipment, float lastFiringTime) {
    const float now = static_cast<float>(botGameTime());
    if (now - lastFiringTime < kDeafAfterFiring)
        return;
    Information* info = lookUpInformation(handle);
    // A remembered sound is left to updateHearingMemory, so repeated events neither duplicate it
    // nor draw again.
    if (!mobileViewOf(info) || mIndex.count(handle))
        return;
    if (!soundPerceptionCalculation(equipment, info))
        return;
    auto* heard = checkPointer(new (std::nothrow) SoundEmittingObject());
    if (!heard)
        return;
    heard->handle = handle;
    heard->position = info->getPosition();
    heard->heardNow = true;
    heard->time = now;
    info->setTime(now, 0.5f);
    mMemory.emplace_back(now, heard);
    mIndex[handle] = std::prev(mMemory.end());
}

void BotHearing::updateHearingMemory(const double& budget, unsigned int equipment, float lastFiringTime) {
    const double start = botUpdateClock();
    const float now = static_cast<float>(botGameTime());
    const bool deaf = now - lastFiringTime < kDeafAfterFiring;
    // Checked entries move to the back, so the starting size bounds the loop to one check each.
    // When the budget ends, the unchecked ones are in front for the next call.
    for (std::size_t left = mMemory.size(); left > 0 && !mMemory.empty(); --left) {
        if (!(botUpdateClock() < start + budget))
            break;
        auto entry = mMemory.begin();
        SoundEmittingObject* sound = entry->second;
        Information* info = lookUpInformation(sound->handle);
        bool keep = true;
        if (!info) {
            keep = false;
        } else if (deaf || !soundPerceptionCalculation(equipment, info)) {
            // The first miss only restarts the time, and forgetting counts from there: a sound
            // missed at 101 is dropped at the first failed check after 131.
            if (sound->heardNow) {
                sound->heardNow = false;
                sound->time = now;
            } else {
                keep = now - sound->time <= kUnheardKeep;
            }
        } else {
            sound->heardNow = true;
            sound->time = now;
            sound->position = info->getPosition();
            info->setTime(now, 0.5f);
        }
        if (!keep) {
            // The index entry goes first, as its key is read from the sound about to be deleted.
            mIndex.erase(sound->handle);
            delete sound;
            mMemory.erase(entry);
            continue;
        }
        entry->first = now;
        // Splicing moves the node itself, so the iterator in mIndex stays valid.
        mMemory.splice(mMemory.end(), mMemory, entry);
    }
    // Rebuilt on each update, since the old list may point at sounds deleted above. It holds the
    // fading sounds as well as those heard now.
    mHeard.clear();
    for (auto& [time, sound] : mMemory)
        mHeard.push_back(sound);
}

}  // namespace quor::gw::ai

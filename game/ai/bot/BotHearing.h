#pragma once
// What the bot hears: the sounds it remembers in the order of their next checks, each heard again or fading
// out of memory, and the strange sounds near it. Each check of a sound takes a chance from the generator
// every bot's hearing shares.
#include "game/ai/api/IBotManager.h"

#include "core/Random.h"

#include <list>
#include <map>
#include <utility>
#include <vector>

namespace quor::gw::ai {

class BotHearing {
public:
    using SoundEmittingObject = Bot::SoundEmittingObject;

    BotHearing() = default;
    ~BotHearing();
    BotHearing(const BotHearing&) = delete;
    BotHearing& operator=(const BotHearing&) = delete;

    // Shared by every bot, seeded 0x759DC150 at start-up.
    static quor::tal2::Random& random();

    // Whether the listener in the equipment hears the object of the record now.
    bool soundPerceptionCalculation(unsigned int equipment, Information* info) const;
    // A bot that fired at lastFiring hears nothing for a while after.
    void event_soundEmitter(unsigned int handle, unsigned int equipment, float lastFiring);
    void updateHearingMemory(const double& budget, unsigned int equipment, float lastFiring);
    void forgetStrangeSounds() { mNearbyStrangeSounds.clear(); }

    std::list<SoundEmittingObject*>& getSoundEmittingEnemyObjects() { return mHeard; }
    std::vector<unsigned int> getNearbyStrangeSounds() const {
        return {mNearbyStrangeSounds.begin(), mNearbyStrangeSounds.end()};
    }

private:
    using SoundMemory = std::list<std::pair<float, SoundEmittingObject*>>;

    SoundMemory mMemory;
    std::map<unsigned int, SoundMemory::iterator> mIndex;
    std::list<SoundEmittingObject*> mHeard;
    std::list<unsigned int> mNearbyStrangeSounds;
};

}  // namespace quor::gw::ai

/*
 * Rates a bot's behaviours by urgency within a time budget. The levels hold ids, not pointers:
 * evaluate takes ids off the front, lists those it handled in full and rates the rest lightly once
 * the clock runs out. The caller must hand that list to requeue afterwards, or those ids take no
 * part in later passes. The slot array holds plain pointers and does not delete the behaviours; an
 * id whose slot is empty is dropped from its queue when a pass reaches it.
 */
#include "game/ai/bot/BotBehaviourQueue.h"

#include "core/Debug.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotMemory.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotSelf.h"
#include "game/ai/bot/BotShared.h"

#include <algorithm>

namespace quor::gw::ai {

// Only the behaviour that the memory records as active is adjusted, by its own rule for the time
// since activeSince; a null or any other behaviour gets the neutral factor 1.
float BotMemory::modifyBehaviourUrgency(BotBehaviour* behaviour, double time) {
    if (!behaviour || behaviour->getBehaviourId() != activeBehaviour)
        return 1.0f;
    return behaviour->modifyUrgency(static_cast<float>(time - activeSince));
}

BotBehaviourQueue::BotBehaviourQueue(UrgencyGenerator** generators)
    : mGenerators(generators), mBehaviours(BotShared::freshArray<BotBehaviour*>(BotShared::behaviourCount(), nullptr)) {
}

BotBehaviourQueue::~BotBehaviourQueue() = default;

BotBehaviour* BotBehaviourQueue::getBehaviour(int id) const {
    return mBehaviours && id >= 0 && id < BotShared::behaviourCount() ? mBehaviours[static_cast<std::size_t>(id)]
                                                                      : nullptr;
}

void BotBehaviourQueue::addBehaviour(BotBehaviour* behaviour, int index, unsigned int botId) {
    const unsigned char count = BotShared::behaviourCount();
    if (!mBehaviours || index < 0 || index >= count) {
        quor::tal2::debugError() << "No behaviour slot " << index << " for bot " << botId;
        return;
    }
    if (behaviour) {
        const std::size_t level = behaviour->getDecisionGroup();
        if (level >= mQueue.size())
            mQueue.resize(level + 1);
        const unsigned char id = behaviour->getBehaviourId();
        // The slot of the id is looked at before the store below fills it. With index equal to id,
        // a second behaviour of id 4 therefore replaces the first in slot 4 without queueing 4
        // again.
        if (id < count && !mBehaviours[id])
            mQueue[level].push_back(id);
    }
    mBehaviours[static_cast<std::size_t>(index)] = behaviour;
    // The generator array mirrors the slots, so it needs room for behaviourCount entries.
    if (mGenerators)
        mGenerators[index] = behaviour;
}

void BotBehaviourQueue::uninitAllBehaviours(const BotSelf& self) {
    for (std::size_t i = 0; mBehaviours && i < BotShared::behaviourCount(); ++i)
        if (BotBehaviour* behaviour = mBehaviours[i]; behaviour && behaviour->getGenerator())
            behaviour->getGenerator()->unInit(&self.bot);
}

int BotBehaviourQueue::evaluate(const BotDecisionPass& pass, double start, double budget,
    std::vector<unsigned short>& evaluated) {
    bool timeUp = false;
    std::size_t level = 0;
    const int full = evaluateInFull(pass, start, budget, evaluated, timeUp, level);
    // Skipped ids move to level - 1, which level 0 does not have, so the light pass starts at 1 at
    // the lowest. If the time runs out on level 0, its remaining ids stay in front and come before
    // the requeued ones next pass.
    if (timeUp)
        evaluateLightly(pass, std::max<std::size_t>(level, 1));
    return full;
}

// The ids were checked against behaviourCount by evaluateInFull, so the slots are read without a
// range check. A behaviour of group 2 that climbed to level 0 through skipped passes returns to
// level 2 here.
void BotBehaviourQueue::requeue(const std::vector<unsigned short>& evaluated) {
    for (unsigned short id : evaluated)
        if (BotBehaviour* behaviour = mBehaviours[id]) {
            const std::size_t home = behaviour->getDecisionGroup();
            if (home >= mQueue.size())
                mQueue.resize(home + 1);
            mQueue[home].push_back(id);
        }
}

// The factors multiply: a modifier of 0.5, an urge of 1.2 and a favour of 2 give 1.2. planInvalid
// is a reference read at each call, so once an evaluation sets it, later ids of the same pass get
// the bare modifier. Callers check the id's range first.
float BotBehaviourQueue::modifierOf(unsigned int id, const BotDecisionPass& pass) const {
    const float mod = pass.mods ? pass.mods[id] : 1.0f;
    if (pass.planInvalid)
        return mod;
    const int active = pass.active;
    BotBehaviour* activeOne = active >= 0 && active < BotShared::behaviourCount() ? mBehaviours[active] : nullptr;
    const float* favour = activeOne ? activeOne->getWeights() : nullptr;
    const float urge = pass.memory ? pass.memory->modifyBehaviourUrgency(mBehaviours[id], pass.time) : 1.0f;
    return mod * urge * (favour ? favour[id] : 1.0f);
}

int BotBehaviourQueue::evaluateInFull(const BotDecisionPass& pass, double start, double budget,
    std::vector<unsigned short>& evaluated, bool& timeUp, std::size_t& level) {
    int full = 0;
    for (level = 0; level < mQueue.size(); ++level) {
        std::list<unsigned short>& queue = mQueue[level];
        while (!queue.empty()) {
            const unsigned short id = queue.front();
            queue.pop_front();
            if (BotBehaviour* behaviour = id < BotShared::behaviourCount() ? mBehaviours[id] : nullptr) {
                const float mod = modifierOf(id, pass);
                if (mod > 0.0f) {
                    behaviour->calculateUrgency(&pass.self.bot, true, mod);
                    ++full;
                }
                // An id whose modifier is zero or less is listed too, though not counted;
                // otherwise requeue would not bring it back.
                evaluated.push_back(id);
            }
            // The clock is read after the work, so even a zero budget gets one queued id handled.
            if (!(start + budget > botUpdateClock())) {
                timeUp = true;
                return full;
            }
        }
    }
    return full;
}

void BotBehaviourQueue::evaluateLightly(const BotDecisionPass& pass, std::size_t fromLevel) {
    // Walking upwards keeps an id from climbing more than one level a pass: the ids of level 3
    // enter level 2 only after those of level 2 have gone to level 1.
    for (std::size_t level = fromLevel; level < mQueue.size(); ++level) {
        std::list<unsigned short>& queue = mQueue[level];
        for (auto at = queue.begin(); at != queue.end();) {
            BotBehaviour* behaviour = *at < BotShared::behaviourCount() ? mBehaviours[*at] : nullptr;
            if (!behaviour) {
                at = queue.erase(at);
                continue;
            }
            const float mod = modifierOf(*at, pass);
            if (mod > 0.0f)
                behaviour->calculateUrgency(&pass.self.bot, false, mod);
            ++at;
        }
        // Skipped behaviours move one level up, so they come to a full evaluation in time.
        mQueue[level - 1].splice(mQueue[level - 1].end(), queue);
    }
}

}  // namespace quor::gw::ai

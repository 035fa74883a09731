// The bot's decision: a vehicle change first, then the behaviours' urgencies level by level within the time
// given, the choice with hysteresis, and the chosen behaviour's plan.
#include "game/ai/bot/BotPlanRunner.h"

#include "game/ai/api/BotMemory.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/behaviour/UrgencyGenerator.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotSelf.h"
#include "game/ai/bot/BotShared.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/player/AIPlayer.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

constexpr unsigned int kNone = 0xFFFFFFFFu;

}  // namespace

float BotMemory::modifyBehaviourUrgency(BotBehaviour* behaviour, double time) {
    if (!behaviour || behaviour->getBehaviourId() != activeBehaviour)
        return 1.0f;
    return behaviour->modifyUrgency(static_cast<float>(time - activeSince));
}

int BotPlanRunner::decide(const double& budget, const BotSelf& self, BotMemory* memory, const float* mods, int active) {
    std::vector<unsigned short> evaluated;
    const double start = botUpdateClock();
    if (mReplanRequested) {
        mPlanInvalid = true;
        mReplanRequested = false;
    }
    const double now = botGameTime();
    if (mPlanInvalid && memory) {
        memory->activeBehaviour = -1;
        memory->activeSince = now;
    }
    bool timeUp = false;
    std::size_t level = 0;
    const int full = evaluateInFull(self, start, budget, evaluated, timeUp, level, active, now, memory, mods);
    if (timeUp)
        evaluateLightly(self, std::max<std::size_t>(level, 1), active, now, memory, mods);
    choosePlan(self, now, memory);
    for (unsigned short id : evaluated)
        if (BotBehaviour* behaviour = mBehaviours[id]) {
            const std::size_t home = behaviour->getDecisionGroup();
            if (home >= mDecisionQueue.size())
                mDecisionQueue.resize(home + 1);
            mDecisionQueue[home].push_back(id);
        }
    return full;
}

bool BotPlanRunner::noticeVehicleChange(const BotSelf& self) {
    if (!mEquipmentChanged) {
        if (IAIObject* vehicle = self.player ? self.player->getCurrentVehicle() : nullptr) {
            mEquipmentChanged = vehicle->getInformation(self.side) != self.bot.getCurrentEquipment();
        } else {
            self.bot.setCurrentEquipment(kNone);
            mEquipmentChanged = true;
        }
    }
    if (!mEquipmentChanged)
        return false;
    bool noVehicle = false;
    if (self.bot.updateBotVehicle(&noVehicle)) {
        if (mPlan) {
            delete mPlan;
            mPlan = nullptr;
        }
        mPlanInvalid = true;
        makeVehicleChangePlan(self);
        mEquipmentTriggerPending = true;
        self.bot.setCurrentEquipment(kNone);
        // The next decision looks at the vehicle again.
        return true;
    }
    if (mEquipmentTriggerPending) {
        self.bot.updateBot();
        mEquipmentTriggerPending = false;
        if (ISAI* sai = aiMain ? aiMain->getSAI(self.side) : nullptr)
            sai->setBotHasChangedEquipment(self.botId);
    }
    mEquipmentChanged = false;
    return false;
}

bool BotPlanRunner::makeVehicleChangePlan(const BotSelf& self) {
    BAPCondition* press = checkPointer<BAPCondition>(new BAPConTrue());
    BAPCondition* release = checkPointer<BAPCondition>(new BAPConFalse());
    if (!press || !release) {
        delete press;
        delete release;
        return false;
    }
    auto* trigger = checkPointer(
        new BAPATrigger(quor::tal2::io::PIMenuSelect1, press, release, 1ull << quor::tal2::io::PIMenuSelect1, -1));
    if (!trigger) {
        delete press;
        delete release;
        return false;
    }
    trigger->setParent(&self.bot);
    mPlan = trigger;
    return true;
}

float BotPlanRunner::modifierOf(unsigned int id, int active, double time, BotMemory* memory, const float* mods) {
    const float mod = mods ? mods[id] : 1.0f;
    if (mPlanInvalid)
        return mod;
    BotBehaviour* activeOne = active >= 0 && active < BotShared::behaviourCount() ? mBehaviours[active] : nullptr;
    const float* favour = activeOne ? activeOne->getWeights() : nullptr;
    const float urge = memory ? memory->modifyBehaviourUrgency(mBehaviours[id], time) : 1.0f;
    return mod * urge * (favour ? favour[id] : 1.0f);
}

int BotPlanRunner::evaluateInFull(const BotSelf& self, double start, double budget,
    std::vector<unsigned short>& evaluated, bool& timeUp, std::size_t& level, int active, double time,
    BotMemory* memory, const float* mods) {
    int full = 0;
    for (level = 0; level < mDecisionQueue.size(); ++level) {
        std::list<unsigned short>& queue = mDecisionQueue[level];
        while (!queue.empty()) {
            const unsigned short id = queue.front();
            queue.pop_front();
            if (BotBehaviour* behaviour = id < BotShared::behaviourCount() ? mBehaviours[id] : nullptr) {
                const float mod = modifierOf(id, active, time, memory, mods);
                if (mod > 0.0f) {
                    behaviour->calculateUrgency(&self.bot, true, mod);
                    ++full;
                }
                evaluated.push_back(id);
            }
            if (!(start + budget > botUpdateClock())) {
                timeUp = true;
                return full;
            }
        }
    }
    return full;
}

void BotPlanRunner::evaluateLightly(const BotSelf& self, std::size_t fromLevel, int active, double time,
    BotMemory* memory, const float* mods) {
    for (std::size_t level = fromLevel; level < mDecisionQueue.size(); ++level) {
        std::list<unsigned short>& queue = mDecisionQueue[level];
        for (auto at = queue.begin(); at != queue.end();) {
            BotBehaviour* behaviour = *at < BotShared::behaviourCount() ? mBehaviours[*at] : nullptr;
            if (!behaviour) {
                at = queue.erase(at);
                continue;
            }
            const float mod = modifierOf(*at, active, time, memory, mods);
            if (mod > 0.0f)
                behaviour->calculateUrgency(&self.bot, false, mod);
            ++at;
        }
        // Skipped behaviours move one level up, so they come to a full evaluation in time.
        mDecisionQueue[level - 1].splice(mDecisionQueue[level - 1].end(), queue);
    }
}

void BotPlanRunner::choosePlan(const BotSelf& self, double time, BotMemory* memory) {
    if (mSelector && (mPlanInvalid || mSelector->hasChanged(&self.bot, 0.87f, 1.15f)))
        mSelector->updateActiveUrgency(&self.bot);
    auto* chosen = mSelector ? dynamic_cast<BotBehaviour*>(mSelector->getChosenGenerator()) : nullptr;
    if (memory) {
        memory->activeBehaviour = chosen ? chosen->getBehaviourId() : -1;
        memory->activeSince = time;
    }
    if (!chosen) {
        // No behaviour is urgent: the bot waits unplanned for its default plan.
        if (mPlan) {
            delete mPlan;
            mPlan = nullptr;
        }
        mPlanInvalid = true;
        self.bot.resetAllControls(true, true, true);
        return;
    }
    if (mPlan) {
        if (mPlanInvalid) {
            delete mPlan;
            mPlan = nullptr;
        } else {
            mPlan->setParent(chosen);
        }
    }
    BotScript* made = chosen->generatePlan(&self.bot);
    if (made != mPlan) {
        if (mPlan) {
            mPlan->setParent(&self.bot);
            delete mPlan;
            mPlan = nullptr;
        }
        self.bot.resetAllControls(true, true, true);
    }
    mPlan = made;
    if (!made) {
        mPlanInvalid = true;
        return;
    }
    mPlanInvalid = false;
    mDefaultPlan = false;
    made->setParent(&self.bot);
}

}  // namespace quor::gw::ai

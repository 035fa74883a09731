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

// Returns the number of full evaluations. The order matters: a requested replan becomes
// mPlanInvalid before the behaviours are weighed, choosePlan needs the urgencies that evaluate has
// just set, and requeue restores the queues for the next pass. mPlanInvalid goes into the pass by
// reference, so a change made during an evaluation shows at once.
int BotPlanRunner::decide(const double& budget, const BotSelf& self, BotPlanHooks& hooks, BotMemory* memory,
    const float* mods, int active) {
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
    const int full = mBehaviours.evaluate({self, memory, mods, active, now, mPlanInvalid}, start, budget, evaluated);
    choosePlan(self, hooks, now, memory);
    mBehaviours.requeue(evaluated);
    return full;
}

// True means a vehicle change is under way. mEquipmentChanged then stays set, so the next call
// skips the comparison and asks updateBotVehicle again. Once that returns false, updateBot and the
// notice to the side's ISAI follow a single time, guarded by mEquipmentTriggerPending.
bool BotPlanRunner::noticeVehicleChange(const BotSelf& self, BotPlanHooks& hooks) {
    if (!mEquipmentChanged) {
        if (IAIObject* vehicle = self.player ? self.player->getCurrentVehicle() : nullptr) {
            mEquipmentChanged = vehicle->getInformation(self.side) != hooks.getCurrentEquipment();
        } else {
            hooks.setCurrentEquipment(kNone);
            mEquipmentChanged = true;
        }
    }
    if (!mEquipmentChanged)
        return false;
    bool noVehicle = false;
    if (hooks.updateBotVehicle(&noVehicle)) {
        if (mPlan) {
            delete mPlan;
            mPlan = nullptr;
        }
        // Marks the trigger plan made next as invalid too, so choosePlan deletes it instead of
        // offering it to the chosen behaviour.
        mPlanInvalid = true;
        makeVehicleChangePlan(self);
        mEquipmentTriggerPending = true;
        hooks.setCurrentEquipment(kNone);
        // The next decision looks at the vehicle again.
        return true;
    }
    if (mEquipmentTriggerPending) {
        hooks.updateBot();
        mEquipmentTriggerPending = false;
        if (ISAI* sai = aiMain ? aiMain->getSAI(self.side) : nullptr)
            sai->setBotHasChangedEquipment(self.botId);
    }
    mEquipmentChanged = false;
    return false;
}

// Overwrites mPlan without deleting it, so the caller must have cleared it. Until the trigger
// exists the two conditions belong to this method, and each failing path deletes both; deleting
// null does nothing.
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

void BotPlanRunner::choosePlan(const BotSelf& self, BotPlanHooks& hooks, double time, BotMemory* memory) {
    // An invalid plan refreshes the active urgency without asking hasChanged, so the two
    // thresholds hold back a switch only while there is a valid plan to keep. They are near
    // reciprocals: 1 / 1.15 is about 0.87.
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
        hooks.resetAllControls(true, true, true);
        return;
    }
    if (mPlan) {
        // An invalid plan must be gone before generatePlan runs. A valid one stays under the
        // chosen behaviour as its parent, since generatePlan may return that same plan.
        if (mPlanInvalid) {
            delete mPlan;
            mPlan = nullptr;
        } else {
            mPlan->setParent(chosen);
        }
    }
    BotScript* made = chosen->generatePlan(&self.bot);
    // The same pointer means the plan goes on, with its controls untouched. A different one
    // replaces it: the old plan goes back under the bot before it is deleted, and the controls are
    // reset so that none of its inputs stay pressed.
    if (made != mPlan) {
        if (mPlan) {
            mPlan->setParent(&self.bot);
            delete mPlan;
            mPlan = nullptr;
        }
        hooks.resetAllControls(true, true, true);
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

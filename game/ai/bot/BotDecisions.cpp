// The bot's decision: a vehicle change first, then the behaviours' urgencies level by level within the time
// given, the choice with hysteresis, and the chosen behaviour's plan.
#include "game/ai/api/BotMemory.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/behaviour/UrgencyGenerator.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotMain.h"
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

int BotMain::decisionMaking(const double& budget) {
    const int active = memory ? memory->activeBehaviour : -1;
    std::vector<unsigned short> evaluated;
    stepMoveInclination();
    stepFireInclination();
    bool returnAtOnce = false;
    noticeVehicleChange(returnAtOnce);
    if (returnAtOnce)
        return 0;

    const double start = botUpdateClock();
    if (replanRequested) {
        planInvalid = true;
        replanRequested = false;
    }
    const double now = botGameTime();
    if (planInvalid && memory) {
        memory->activeBehaviour = -1;
        memory->activeSince = now;
    }
    bool timeUp = false;
    std::size_t level = 0;
    const int full = evaluateInFull(start, budget, evaluated, timeUp, level, active, now);
    if (timeUp)
        evaluateLightly(std::max<std::size_t>(level, 1), active, now);
    choosePlan(now);
    for (unsigned short id : evaluated)
        if (BotBehaviour* behaviour = behaviours[id]) {
            const std::size_t home = behaviour->getDecisionGroup();
            if (home >= decisionQueue.size())
                decisionQueue.resize(home + 1);
            decisionQueue[home].push_back(id);
        }
    return full;
}

void BotMain::noticeVehicleChange(bool& returnAtOnce) {
    if (!equipmentChanged) {
        if (IAIObject* vehicle = player ? player->getCurrentVehicle() : nullptr) {
            equipmentChanged = vehicle->getInformation(side) != currentEquipment;
        } else {
            currentEquipment = kNone;
            equipmentChanged = true;
        }
    }
    if (!equipmentChanged)
        return;
    bool noVehicle = false;
    if (updateBotVehicle(&noVehicle)) {
        if (plan) {
            delete plan;
            plan = nullptr;
        }
        planInvalid = true;
        makeVehicleChangePlan();
        equipmentTriggerPending = true;
        currentEquipment = kNone;
        // The next decision looks at the vehicle again.
        returnAtOnce = true;
        return;
    }
    if (equipmentTriggerPending) {
        updateBot();
        equipmentTriggerPending = false;
        if (ISAI* sai = aiMain ? aiMain->getSAI(side) : nullptr)
            sai->setBotHasChangedEquipment(botId);
    }
    equipmentChanged = false;
}

bool BotMain::makeVehicleChangePlan() {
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
    trigger->setParent(this);
    plan = trigger;
    return true;
}

float BotMain::modifierOf(unsigned int id, int active, double time) {
    const float mod = currentBehaviourMods ? currentBehaviourMods[id] : 1.0f;
    if (planInvalid)
        return mod;
    BotBehaviour* activeOne = active >= 0 && active < mu8NBehaviours ? behaviours[active] : nullptr;
    const float* favour = activeOne ? activeOne->getWeights() : nullptr;
    const float urge = memory ? memory->modifyBehaviourUrgency(behaviours[id], time) : 1.0f;
    return mod * urge * (favour ? favour[id] : 1.0f);
}

int BotMain::evaluateInFull(double start, double budget, std::vector<unsigned short>& evaluated, bool& timeUp,
    std::size_t& level, int active, double time) {
    int full = 0;
    for (level = 0; level < decisionQueue.size(); ++level) {
        std::list<unsigned short>& queue = decisionQueue[level];
        while (!queue.empty()) {
            const unsigned short id = queue.front();
            queue.pop_front();
            if (BotBehaviour* behaviour = id < mu8NBehaviours ? behaviours[id] : nullptr) {
                const float mod = modifierOf(id, active, time);
                if (mod > 0.0f) {
                    behaviour->calculateUrgency(this, true, mod);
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

void BotMain::evaluateLightly(std::size_t fromLevel, int active, double time) {
    for (std::size_t level = fromLevel; level < decisionQueue.size(); ++level) {
        std::list<unsigned short>& queue = decisionQueue[level];
        for (auto at = queue.begin(); at != queue.end();) {
            BotBehaviour* behaviour = *at < mu8NBehaviours ? behaviours[*at] : nullptr;
            if (!behaviour) {
                at = queue.erase(at);
                continue;
            }
            const float mod = modifierOf(*at, active, time);
            if (mod > 0.0f)
                behaviour->calculateUrgency(this, false, mod);
            ++at;
        }
        // Skipped behaviours move one level up, so they come to a full evaluation in time.
        decisionQueue[level - 1].splice(decisionQueue[level - 1].end(), queue);
    }
}

void BotMain::choosePlan(double time) {
    if (selector && (planInvalid || selector->hasChanged(this, 0.87f, 1.15f)))
        selector->updateActiveUrgency(this);
    auto* chosen = selector ? dynamic_cast<BotBehaviour*>(selector->getChosenGenerator()) : nullptr;
    if (memory) {
        memory->activeBehaviour = chosen ? chosen->getBehaviourId() : -1;
        memory->activeSince = time;
    }
    if (!chosen) {
        // No behaviour is urgent: the bot waits unplanned for its default plan.
        if (plan) {
            delete plan;
            plan = nullptr;
        }
        planInvalid = true;
        resetAllControls(true, true, true);
        return;
    }
    if (plan) {
        if (planInvalid) {
            delete plan;
            plan = nullptr;
        } else {
            plan->setParent(chosen);
        }
    }
    BotScript* made = chosen->generatePlan(this);
    if (made != plan) {
        if (plan) {
            plan->setParent(this);
            delete plan;
            plan = nullptr;
        }
        resetAllControls(true, true, true);
    }
    plan = made;
    if (!made) {
        planInvalid = true;
        return;
    }
    planInvalid = false;
    defaultPlan = false;
    made->setParent(this);
}

}  // namespace quor::gw::ai

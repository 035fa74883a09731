#pragma once
// The bot's plan and the decisions that choose it: the behaviours with their decision levels' queues, the
// selector that chooses among them, the interpreter that runs the plan a step a tick, the plan with its
// validity and lock, and the vehicle change that makes the decisions start again.
#include "game/ai/bot/BotBehaviourQueue.h"
#include "game/ai/bot/BotSelf.h"

namespace quor::gw::ai {

class BotMemory;
class BotScript;
class PlanInterpreter;
class UrgencyGenerator;

// What the plan runner asks of its bot: the vehicle read again and the bot set up for it, the equipment
// handle, and the controls back to rest when a plan ends or changes.
class BotPlanHooks {
public:
    virtual bool updateBotVehicle(bool* noVehicle) = 0;
    virtual void updateBot() = 0;
    virtual unsigned int getCurrentEquipment() = 0;
    virtual unsigned int setCurrentEquipment(unsigned int equipment) = 0;
    virtual void resetAllControls(bool steering, bool looking, bool actions) = 0;

protected:
    ~BotPlanHooks() = default;
};

class BotPlanRunner {
public:
    BotPlanRunner(PlanInterpreter* interpreter, UrgencyGenerator* selector, UrgencyGenerator** generators);
    ~BotPlanRunner();
    BotPlanRunner(const BotPlanRunner&) = delete;
    BotPlanRunner& operator=(const BotPlanRunner&) = delete;

    // True when the equipment changed and the decision waits for the next pass.
    bool noticeVehicleChange(const BotSelf& self, BotPlanHooks& hooks);
    // The behaviours' urgencies level by level within the time, the choice and its plan; the behaviours
    // evaluated in full. mods is the bot's behaviour modifiers; active the behaviour before the pass.
    int decide(const double& budget, const BotSelf& self, BotPlanHooks& hooks, BotMemory* memory, const float* mods,
        int active);
    // One interpreter step, on the default plan of the equipment while there is no plan.
    void execute(const BotSelf& self, BotPlanHooks& hooks);

    bool hasPlan() const { return !mPlanInvalid; }
    bool hasDefaultPlan() const { return mDefaultPlan; }
    void invalidatePlan() { mPlanInvalid = true; }
    // The vehicle is read again: the next decision starts afresh.
    void requestReplan();
    BotScript* getPlan() const { return mPlan; }
    void setPlan(BotScript* script) { mPlan = script; }
    // The plan goes back to its pools and the bot has none.
    void dropPlan();
    bool getPlanLock() const { return mPlanLock; }
    void setPlanLock(bool lock) { mPlanLock = lock; }
    void setUpdateCurrentEquipment() { mEquipmentChanged = true; }

    BotBehaviourQueue& behaviours() { return mBehaviours; }
    const BotBehaviourQueue& behaviours() const { return mBehaviours; }
    UrgencyGenerator* getSelector() const { return mSelector; }
    PlanInterpreter* getPlanInterpreter() const { return mInterpreter; }
    void setPlanInterpreter(PlanInterpreter* interpreter) { mInterpreter = interpreter; }

private:
    // The one-statement plan that presses the first menu key to leave the vehicle; false when none was made.
    bool makeVehicleChangePlan(const BotSelf& self);
    void fallBackToDefaultPlan(const BotSelf& self);
    void choosePlan(const BotSelf& self, BotPlanHooks& hooks, double time, BotMemory* memory);

    bool mPlanInvalid = true;
    bool mDefaultPlan = false;
    bool mReplanRequested = false;
    bool mEquipmentChanged = false;
    bool mEquipmentTriggerPending = false;
    BotScript* mPlan = nullptr;
    bool mPlanLock = false;
    PlanInterpreter* mInterpreter;
    UrgencyGenerator* mSelector;
    BotBehaviourQueue mBehaviours;
};

}  // namespace quor::gw::ai

#pragma once
// The bot's plan and the decisions that choose it: the behaviours by id with the decision levels' queues, the
// selector that chooses among them, the interpreter that runs the plan a step a tick, the plan with its
// validity and lock, and the vehicle change that makes the decisions start again.
#include "game/ai/bot/BotSelf.h"

#include <list>
#include <memory>
#include <vector>

namespace quor::gw::ai {

class BotBehaviour;
class BotMemory;
class BotScript;
class PlanInterpreter;
class UrgencyGenerator;

class BotPlanRunner {
public:
    BotPlanRunner(PlanInterpreter* interpreter, UrgencyGenerator* selector, UrgencyGenerator** generators);
    ~BotPlanRunner();
    BotPlanRunner(const BotPlanRunner&) = delete;
    BotPlanRunner& operator=(const BotPlanRunner&) = delete;

    // True when the equipment changed and the decision waits for the next pass.
    bool noticeVehicleChange(const BotSelf& self);
    // The behaviours' urgencies level by level within the time, the choice and its plan; the behaviours
    // evaluated in full. mods is the bot's behaviour modifiers; active the behaviour before the pass.
    int decide(const double& budget, const BotSelf& self, BotMemory* memory, const float* mods, int active);
    // One interpreter step, on the default plan of the equipment while there is no plan.
    void execute(const BotSelf& self);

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

    // The behaviour for its id at the index; the first one of an id joins its decision level's queue.
    void addBehaviour(BotBehaviour* behaviour, int index, unsigned int botId);
    void uninitAllBehaviours(const BotSelf& self);
    BotBehaviour** getBehaviours() { return mBehaviours.get(); }
    BotBehaviour* getBehaviour(int id) const;
    const std::vector<std::list<unsigned short>>& getDecisionQueue() const { return mDecisionQueue; }
    UrgencyGenerator* getSelector() const { return mSelector; }
    PlanInterpreter* getPlanInterpreter() const { return mInterpreter; }
    void setPlanInterpreter(PlanInterpreter* interpreter) { mInterpreter = interpreter; }

private:
    // The one-statement plan that presses the first menu key to leave the vehicle; false when none was made.
    bool makeVehicleChangePlan(const BotSelf& self);
    void fallBackToDefaultPlan(const BotSelf& self);
    // m(i) of the decision pass.
    float modifierOf(unsigned int id, int active, double time, BotMemory* memory, const float* mods);
    // Full evaluations from level 0 within the time, counted; timeUp and the level where it ran out.
    int evaluateInFull(const BotSelf& self, double start, double budget, std::vector<unsigned short>& evaluated,
        bool& timeUp, std::size_t& level, int active, double time, BotMemory* memory, const float* mods);
    void evaluateLightly(const BotSelf& self, std::size_t fromLevel, int active, double time, BotMemory* memory,
        const float* mods);
    void choosePlan(const BotSelf& self, double time, BotMemory* memory);

    bool mPlanInvalid = true;
    bool mDefaultPlan = false;
    bool mReplanRequested = false;
    bool mEquipmentChanged = false;
    bool mEquipmentTriggerPending = false;
    BotScript* mPlan = nullptr;
    bool mPlanLock = false;
    PlanInterpreter* mInterpreter;
    UrgencyGenerator* mSelector;
    UrgencyGenerator** mGenerators;
    std::unique_ptr<BotBehaviour*[]> mBehaviours;
    std::vector<std::list<unsigned short>> mDecisionQueue;
};

}  // namespace quor::gw::ai

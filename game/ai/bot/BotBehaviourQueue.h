#pragma once
// The bot's behaviours by id and the queues of its decision levels: each pass evaluates them in full from
// level 0 while the time lasts and lightly after, and each behaviour evaluated in full goes back to its level.
#include <list>
#include <memory>
#include <vector>

namespace quor::gw::ai {

class BotBehaviour;
class BotMemory;
class UrgencyGenerator;
struct BotSelf;

// What one decision pass weighs the behaviours with: the bot's modifiers, the behaviour active before the
// pass, the game time and whether the plan is invalid now (which leaves the modifiers alone; a behaviour's
// evaluation may invalidate it).
struct BotDecisionPass {
    const BotSelf& self;
    BotMemory* memory;
    const float* mods;
    int active;
    double time;
    const bool& planInvalid;
};

class BotBehaviourQueue {
public:
    explicit BotBehaviourQueue(UrgencyGenerator** generators);
    ~BotBehaviourQueue();
    BotBehaviourQueue(const BotBehaviourQueue&) = delete;
    BotBehaviourQueue& operator=(const BotBehaviourQueue&) = delete;

    // The behaviour for its id at the index; the first one of an id joins its decision level's queue.
    void addBehaviour(BotBehaviour* behaviour, int index, unsigned int botId);
    void uninitAllBehaviours(const BotSelf& self);
    BotBehaviour** getBehaviours() { return mBehaviours.get(); }
    BotBehaviour* getBehaviour(int id) const;
    const std::vector<std::list<unsigned short>>& getDecisionQueue() const { return mQueue; }

    // The behaviours evaluated in full are counted and listed; requeue takes them back to their levels.
    int evaluate(const BotDecisionPass& pass, double start, double budget, std::vector<unsigned short>& evaluated);
    void requeue(const std::vector<unsigned short>& evaluated);

private:
    // m(i) of the decision pass.
    float modifierOf(unsigned int id, const BotDecisionPass& pass) const;
    // Full evaluations from level 0 within the time, counted; timeUp and the level where it ran out.
    int evaluateInFull(const BotDecisionPass& pass, double start, double budget, std::vector<unsigned short>& evaluated,
        bool& timeUp, std::size_t& level);
    void evaluateLightly(const BotDecisionPass& pass, std::size_t fromLevel);

    UrgencyGenerator** mGenerators;
    std::unique_ptr<BotBehaviour*[]> mBehaviours;
    std::vector<std::list<unsigned short>> mQueue;
};

}  // namespace quor::gw::ai

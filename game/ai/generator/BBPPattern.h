#pragma once
// The base of every plan generator: the bots' initiated flags, and the steps of the createPlan contract the
// generators share (the state a plan leaves behind, dropping a plan, the keep test on the root's behaviour
// id). A generator builds its trees from pooled nodes; a node that cannot be allocated is reported, and the
// generator then deletes what it built and answers null.
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/util/PerBotArray.h"

#include <map>
#include <string>

namespace quor::gw::ai {

class BBPPattern : public PlanGenerator {
public:
    // Every bot not initiated.
    explicit BBPPattern(int maxBots = perBotCount()) : initiatedFlags(0, maxBots) {}
    ~BBPPattern() override = default;
    BBPPattern(const BBPPattern&) = delete;
    BBPPattern& operator=(const BBPPattern&) = delete;

    bool isInitiated(Bot* bot) override { return initiatedFlags.get(bot) != 0; }
    void unInit(Bot* bot) override { initiatedFlags.set(bot, 0); }
    void forceInitiated(Bot* bot) override { initiatedFlags.set(bot, 1); }

    // The behaviour id stored in a plan's root; -1 for none or a root that is no statement.
    static int rootBehaviourId(BotScript* root);

protected:
    // Empties the bot's plan debugger and plan variables.
    static void clearPlanState(Bot* bot);
    // Deletes the bot's plan, if any, and leaves it without one.
    static void dropPlan(Bot* bot);
    // The not-initiated exit: the plan state cleared, the plan dropped, null.
    static BotScript* notInitiated(Bot* bot);
    // Whether the bot's valid plan is one built for the behaviour id.
    static bool holdsPlanOf(Bot* bot, int behaviourId);
    // The opening of the contract: false with the answer (the not-initiated exit, or the kept plan), or true
    // with the bot's plan dropped and its plan state cleared for a new tree.
    template <class Keep>
    bool startsAfresh(Bot* bot, Keep keeps, BotScript*& answer) {
        answer = nullptr;
        if (!isInitiated(bot)) {
            answer = notInitiated(bot);
            return false;
        }
        if (keeps()) {
            answer = currentPlan(bot);
            return false;
        }
        dropPlan(bot);
        clearPlanState(bot);
        return true;
    }
    static BotScript* currentPlan(Bot* bot);

    PerBotArray<unsigned char> initiatedFlags;
};

// Makes a generator for the behaviour id; null when it cannot be allocated.
using PlanGeneratorMaker = PlanGenerator* (*)(int behaviourId);
// The makers by generator class name ("BBPBailOut"); a class not built yet has none.
std::map<std::string, PlanGeneratorMaker>& planGeneratorMakers();

}  // namespace quor::gw::ai

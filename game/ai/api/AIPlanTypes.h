#pragma once
// What the bots' settings own and hand out: the behaviours and plan generators per vehicle type (destroyed
// through their virtual destructors), and one plan interpreter per vehicle type with its entries, made through
// the interpreter's creation hook. The bots' class-wide behaviour count and basic weights are set through two
// hooks. Their owners fill the hooks; while one is null the settings skip that step.
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/AISettingsTypes.h"

namespace quor::gw::ai {

class BotBehaviour {
public:
    virtual ~BotBehaviour() = default;
};

class PlanGenerator {
public:
    virtual ~PlanGenerator() = default;
};

// A vehicle control entry of a plan interpreter; the interpreters do not own them.
class BAPEntry {
public:
    virtual ~BAPEntry() = default;
};

class BAPInterpreter {
public:
    virtual ~BAPInterpreter() = default;
    // From the full level on, or at one level.
    virtual void addEntry(BAPEntry*) = 0;
    virtual void addEntry(BotLodLevel, BAPEntry*) = 0;
    virtual void removeEntry(BotLodLevel, BAPEntry*) = 0;
    // The statement type executes itself at the level.
    virtual void activateEntry(BAPStatementType, BotLodLevel) = 0;

    // An interpreter for that many statement types.
    static BAPInterpreter* (*create)(int statementTypes);
};

// BotMain::setNBehaviours and BotMain::setBasicWeights (the pointer is kept, not the weights).
extern void (*setBotNBehaviours)(unsigned char);
extern void (*setBotBasicWeights)(float*);

}  // namespace quor::gw::ai

#pragma once
// What the bots' settings own and hand out: the plan generators per vehicle type (destroyed through their
// virtual destructors; the behaviours are game/ai/behaviour/BotBehaviour.h's), and the interface of the plan
// interpreters (one per vehicle type, game/ai/plan/BAPInterpreter.h) and of their vehicle entries. The bots'
// class-wide behaviour count and basic weights are set through two hooks. Their owners fill the hooks; while
// one is null the settings skip that step. The vehicle entries are made by class name ("EntryTankMoveTo")
// through the makers their part registers.
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/AISettingsTypes.h"

#include <map>
#include <string>

namespace quor::gw::ai {

class Bot;

class BotScript;

// Writes bots' plans for one behaviour in one vehicle type, shared by every bot of it; per bot it is switched
// on (initiated) or off. createPlan answers the bot's current plan (kept), a new root, or null. The settings
// free the generators of their table through the virtual destructor.
class PlanGenerator {
public:
    virtual BotScript* createPlan(Bot* bot) = 0;
    virtual bool isInitiated(Bot* bot) = 0;
    virtual void unInit(Bot* bot) = 0;
    virtual void forceInitiated(Bot* bot) = 0;
    virtual ~PlanGenerator() = default;
};

class BAPStatement;

// Runs one plan statement for one bot: ok false when it failed or cannot run, finished true when it has
// completed; the result says whether it was carried out in this update.
class PlanInterpreter {
public:
    virtual ~PlanInterpreter() = default;
    virtual bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) = 0;
};

// A vehicle control entry: runs the statements of one type for one vehicle class in place of their own
// code, under the same contract. The interpreters do not own them.
class BAPEntry {
public:
    virtual ~BAPEntry() = default;
    virtual bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) = 0;
    // The statement type it serves.
    virtual int getTargetId() = 0;
};

// The makers of the vehicle control entries by class name; each makes one new entry, owned by the caller.
using BAPEntryMaker = BAPEntry* (*)();
std::map<std::string, BAPEntryMaker>& bapEntryMakers();

// BotMain::setNBehaviours and BotMain::setBasicWeights (the pointer is kept, not the weights).
extern void (*setBotNBehaviours)(unsigned char);
extern void (*setBotBasicWeights)(float*);

}  // namespace quor::gw::ai

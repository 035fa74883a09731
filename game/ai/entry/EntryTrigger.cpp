/*
 * Prepares the weapon for the statement's input, then writes that input once per tick as 0 or 1.
 * The pressed flag lives in the statement and links the ticks: the tick that presses sets it, and
 * the next one finds it and releases.
 */
#include "game/ai/entry/EntryTrigger.h"

#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

namespace {

bool holds(BAPCondition* condition, Bot* bot) { return condition && condition->evaluate(bot); }

}  // namespace

int EntryTrigger::getTargetId() { return BAPSTTrigger; }

bool EntryTrigger::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryTrigger", __LINE__);
    auto* trigger = statementAs<BAPATrigger>(statement, "EntryTrigger", ok, finished);
    if (!trigger)
        return true;
    // Comes before the conditions, so a missing weapon fails the statement even when its break
    // condition holds.
    if (prepareTriggerWeapon(bot, trigger->getInput(), {10.0f, 30.0f}) == WeaponPreparation::NoWeapon) {
        ok = false;
        finished = true;
        return true;
    }
    ok = true;
    // Say the press condition holds in tick 1: the input becomes 1 and the flag true. Tick 2
    // enters here whatever the conditions say, writes 0, clears the flag and finishes.
    if (holds(trigger->getBreakCondition(), bot) || trigger->isPressed()) {
        setBotInput(bot, trigger->getInput(), 0.0f);
        trigger->setPressed(false);
        finished = true;
    } else if (holds(trigger->getPressCondition(), bot)) {
        setBotInput(bot, trigger->getInput(), 1.0f);
        trigger->setPressed(true);
        finished = false;
    } else {
        setBotInput(bot, trigger->getInput(), 0.0f);
        finished = false;
    }
    return true;
}

}  // namespace quor::gw::ai

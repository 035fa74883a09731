/*
 * Prepares the weapon, then picks the button's value each tick from three conditions, tested in
 * the order break, press, release. The statement's held flag records that a press has happened,
 * and the release condition counts only after that. Only the break condition or a missing weapon
 * finishes the statement here, apart from a statement of the wrong class.
 */
#include "game/ai/entry/EntryTriggerContinously.h"

#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

int EntryTriggerContinously::getTargetId() { return BAPSTTriggerContinously; }

bool EntryTriggerContinously::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryTriggerContinously", __LINE__);
    auto* trigger = statementAs<BAPATriggerContinously>(statement, "EntryTriggerContinously", ok, finished);
    if (!trigger)
        return true;
    const int input = trigger->getInput();
    if (prepareTriggerWeapon(bot, input, {1.0f, 3.0f}) == WeaponPreparation::NoWeapon) {
        ok = false;
        finished = true;
        return true;
    }
    auto holds = [bot](BAPCondition* condition) { return condition && condition->evaluate(bot); };
    ok = true;
    finished = false;
    if (holds(trigger->getBreakCondition())) {
        finished = true;
    } else if (holds(trigger->getPressCondition())) {
        // While the press condition holds the release condition is not looked at, so pressing wins
        // when both hold.
        setBotInput(bot, input, 1.0f, InputWriter::ContinuousTrigger);
        trigger->setHeld(true);
    } else {
        BAPCondition* release = trigger->getReleaseCondition();
        // The order of the tests matters: a null release condition is never evaluated, and neither
        // is one before the first press. Once held, a release condition that fails writes 1 again
        // and one that holds writes 0.
        const bool up = !release || !trigger->isHeld() || release->evaluate(bot);
        setBotInput(bot, input, up ? 0.0f : 1.0f, InputWriter::ContinuousTrigger);
    }
    return true;
}

}  // namespace quor::gw::ai

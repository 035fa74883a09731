/*
 * Runs the wrapped statement and, for a fire wrapper, decides afterwards whether the shot must be
 * simulated. The statement runs first because the simulation depends on the fire input as it
 * stands after that run. The answer is the statement's own result, whichever way the shot goes.
 */
#include "game/ai/entry/EntryInfoWrapper.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/SimulatedShot.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

int EntryInfoWrapper::getTargetId() { return BAPSTInfoWrapper; }

bool EntryInfoWrapper::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    auto* wrapper = statementAs<BAPInfoWrapper>(statement, "EntryInfoWrapper", ok, finished);
    if (!wrapper)
        return true;
    auto* firing = dynamic_cast<BAPIWFire*>(wrapper);
    if (!firing || wrapper->getInfoType() != 0)
        return runStatement(wrapper->getStatement(), bot, ok, finished);

    const unsigned int targetHandle = firing->getTarget();
    // A target already gone fails the wrapper before its statement runs, so nothing is fired at
    // it.
    if (!lookUpInformation(targetHandle)) {
        ok = false;
        finished = true;
        return true;
    }
    const bool result = runStatement(wrapper->getStatement(), bot, ok, finished);
    // Looked up after the statement ran, which may have let go of records.
    Information* target = lookUpInformation(targetHandle);
    Information* equipment = vehicleRecordOf(bot);
    Weapon* weapon = activeWeaponOf(equipment);
    if (!target || !weapon)
        return result;
    Bot* targetBot = botManager && target->getAIObject() ? botManager->getBot(target->getAIObject()) : nullptr;
    if (!targetBot || equipment->isOfType(ITAir) || targetBot->getLodLevel() == BLLFull ||
        weapon->getTemplate()->getIndirect()) {
        // Written on this path too, so a weapon set to fake fire earlier goes back to real shots
        // once the target bot reaches full detail.
        weapon->setFakeFire(false);
        return result;
    }
    weapon->setFakeFire(true);
    quor::tal2::io::PlayerInput* input = bot->getPlayerInput();
    const float fire = input ? input->getInput(weapon->getTemplate()->getWeaponFire()) : 0.0f;
    // Fake fire stays set on the weapon, but an outcome is drawn only on a call where the fire
    // input is pressed and the weapon is ready.
    if (fire == 0.0f || !weapon->isReadyToFire())
        return result;
    SimulatedShot shot{bot, equipment, weapon, armamentOf(equipment)->getActiveWeapon(), targetBot, target,
        targetHandle};
    shot.resolve();
    return result;
}

}  // namespace quor::gw::ai

#include "game/ai/entry/EntryInfoWrapper.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/entry/EntryReads.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/SimulatedShot.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

int EntryInfoWrapper::getTargetId() { return BAPSTInfoWrapper; }

bool EntryInfoWrapper::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    auto* wrapper = statementAs<IInfoWrapper>(statement, "EntryInfoWrapper", ok, finished);
    if (!wrapper)
        return true;
    if (wrapper->getInfoType() != IInfoWrapper::kFire)
        return runStatement(wrapper->getWrappedStatement(), bot, ok, finished);

    const unsigned int targetHandle = wrapper->getTarget();
    if (!lookUpInformation(targetHandle)) {
        ok = false;
        finished = true;
        return true;
    }
    const bool result = runStatement(wrapper->getWrappedStatement(), bot, ok, finished);
    // Looked up after the statement ran, which may have let go of records.
    Information* target = lookUpInformation(targetHandle);
    Information* equipment = botEquipment(bot);
    Weapon* weapon = activeWeaponOf(equipment);
    if (!target || !weapon)
        return result;
    Bot* targetBot = botManager && target->getAIObject() ? botManager->getBot(target->getAIObject()) : nullptr;
    if (!targetBot || equipment->isOfType(ITAir) || targetBot->getLodLevel() == BLLFull ||
        weapon->getTemplate()->getIndirect()) {
        weapon->setFakeFire(false);
        return result;
    }
    weapon->setFakeFire(true);
    quor::tal2::io::PlayerInput* input = bot->getPlayerInput();
    const float fire = input ? input->getInput(weapon->getTemplate()->getWeaponFire()) : 0.0f;
    if (fire == 0.0f || !weapon->isReadyToFire())
        return result;
    SimulatedShot shot{bot, equipment, weapon, armamentOf(equipment)->getActiveWeapon(), targetBot, target,
        targetHandle};
    shot.resolve();
    return result;
}

}  // namespace quor::gw::ai

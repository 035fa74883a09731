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
    Information* target = lookUpInformation(targetHandle);
    if (!target) {
        ok = false;
        finished = true;
        return true;
    }
    Bot* targetBot = botManager && target->getAIObject() ? botManager->getBot(target->getAIObject()) : nullptr;
    Information* equipment = botEquipment(bot);
    const bool result = runStatement(wrapper->getWrappedStatement(), bot, ok, finished);

    Weapon* weapon = activeWeaponOf(equipment);
    if (!weapon)
        return result;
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

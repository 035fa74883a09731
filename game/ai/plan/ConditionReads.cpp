/*
 * Follows handles and plug-ins from a bot or record to the value a condition wants, and lets null
 * run through each link to the end. The functions that take a pointer accept null, so the result
 * of vehicleRecordOf can go straight into activeWeaponOf; those that take a reference need a real
 * record.
 */
#include "game/ai/plan/ConditionReads.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

Information* vehicleRecordOf(Bot* bot) { return bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr; }

Pos3 positionOf(Information& record, bool useEstimate) {
    IPIMobile* mobile = useEstimate ? viewOf<IPIMobile>(&record, IPTMobile) : nullptr;
    if (!mobile)
        return record.getPosition();
    // Preset with the record's position, which stands if the view leaves the estimate unwritten.
    Pos3 estimate = record.getPosition();
    mobile->getPositionEstimate(estimate);
    return estimate;
}

Vec3 primaryVelocity(Information& record, int side) {
    IAIObject* object = record.getAIObject();
    // A primary object stands for itself; only a secondary one is swapped for its primary.
    IAIObject* primary = object && !object->isPrimary() ? object->getPrimaryObject() : object;
    Information* known = primary ? lookUpInformation(primary->getInformation(side)) : nullptr;
    IPIMobile* mobile = viewOf<IPIMobile>(known, IPTMobile);
    return mobile ? mobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
}

Weapon* activeWeaponOf(Information* record) {
    IPIArmament* armament = viewOf<IPIArmament>(record, IPTArmament);
    // A weapon of another class than Weapon also reads as null.
    return armament ? dynamic_cast<Weapon*>(armament->getWeapon(armament->getActiveWeapon())) : nullptr;
}

Pos3 spottedPointOf(Bot* bot, unsigned int handle, Information& record) {
    const Bot::SpottedObject* spotted = bot ? bot->getSpottedObjectFromHandle(handle) : nullptr;
    if (!spotted || spotted->usePosition)
        return record.getPosition();
    Pos3 point;
    record.getTransformation().transformVec(Pos3(spotted->localPoint), point);
    return point;
}

}  // namespace quor::gw::ai

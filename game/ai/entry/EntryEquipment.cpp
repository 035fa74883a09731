/*
 * Answers what a bot's equipment record offers and readies its active weapon or its physics. The
 * trigger path runs from the input test through the vehicle record and its armament view to the
 * active weapon, and only then works out the extra deviation for the firing target. The physics
 * pair goes from record to object to physical plug-in, and a gap in that chain makes the call do
 * nothing.
 */
#include "game/ai/entry/EntryEquipment.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

constexpr int kFireInput = quor::tal2::io::PIFire;
constexpr int kAltFireInput = quor::tal2::io::PIAltFire;

// The extra deviation for the firing target; false when no skill is to be set.
bool extraDeviation(Bot* bot, Information* equipment, const AirTargetDeviation& deviation, float& extra) {
    extra = 0.0f;
    // Equipment that is itself an aircraft gets no extra deviation. This test comes before the
    // target lookup, so the skill is still set when the target does not resolve.
    if (equipment->isOfType(ITAir))
        return true;
    Information* target = lookUpInformation(bot->getFiringTarget());
    if (!target)
        return false;
    if (target->isOfType(ITAir)) {
        IAIObject* object = equipment->getAIObject();
        const bool primary = object && object->isPrimary();
        // The || binds tighter than ?:, so a ship takes primaryOrShip even when its object is
        // missing or not primary.
        extra = primary || equipment->isOfType(ITNaval) ? deviation.primaryOrShip : deviation.otherwise;
    }
    return true;
}

AIObjectPhysical* physicalPartOf(Information* record) {
    AIObject* object = record ? record->getObject() : nullptr;
    return object ? static_cast<AIObjectPhysical*>(object->getPlugIn(AIOFPhysical)) : nullptr;
}

}  // namespace

IPIArmament* armamentOf(Information* information) {
    return information ? dynamic_cast<IPIArmament*>(information->getPlugIn(IPTArmament)) : nullptr;
}

WeaponPreparation prepareTriggerWeapon(Bot* bot, int input, const AirTargetDeviation& deviation) {
    if (input != kFireInput && input != kAltFireInput)
        return WeaponPreparation::Skipped;
    Information* equipment = vehicleRecordOf(bot);
    IPIArmament* armament = armamentOf(equipment);
    if (!armament || armament->getActiveWeapon() < 0)
        return WeaponPreparation::Skipped;
    Weapon* weapon = activeWeaponOf(equipment);
    if (!weapon)
        return WeaponPreparation::NoWeapon;
    float extra = 0.0f;
    if (extraDeviation(bot, equipment, deviation, extra))
        weapon->setBotSkill(aiSettings ? aiSettings->getBotSkill() : 0.0f, bot->getFiringTargetTime(), extra);
    return WeaponPreparation::Prepared;
}

bool hasViews(Information* record, unsigned int viewMask) {
    if (!record)
        return false;
    // A mask of 0b101 asks for types 0 and 2 only; a mask of 0 holds for any record that is not
    // null.
    for (int type = 0; type < IPTCount; ++type)
        if ((viewMask >> type & 1u) && !record->hasPlugIn(type))
            return false;
    return true;
}

void wakePhysics(Information* record) {
    AIObjectPhysical* part = physicalPartOf(record);
    if (part && !part->hasPhysicsEnabled())
        part->enablePhysics(record->getSide());
}

void sleepPhysics(Information* record) {
    AIObjectPhysical* part = physicalPartOf(record);
    // A non-null part means record and object were both found, so neither needs its own test here.
    if (part && part->hasPhysicsEnabled())
        part->disablePhysics(record->getObject()->getSide());
}

bool conditionHolds(BAPCondition* condition, Bot* bot) { return condition && condition->evaluate(bot); }

}  // namespace quor::gw::ai

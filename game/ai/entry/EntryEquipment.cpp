#include "game/ai/entry/EntryEquipment.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace entry_equipment {

AIObjectPhysical* physicalPartOf(Information* record) {
    AIObject* object = record ? record->getObject() : nullptr;
    return object ? static_cast<AIObjectPhysical*>(object->getPlugIn(AIOFPhysical)) : nullptr;
}

}  // namespace entry_equipment

Information* botEquipment(Bot* bot) { return bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr; }

bool hasViews(Information* record, unsigned int viewMask) {
    if (!record)
        return false;
    for (int type = 0; type < IPTCount; ++type)
        if ((viewMask >> type & 1u) && !record->hasPlugIn(type))
            return false;
    return true;
}

void wakePhysics(Information* record) {
    AIObjectPhysical* part = entry_equipment::physicalPartOf(record);
    if (part && !part->hasPhysicsEnabled())
        part->enablePhysics(record->getSide());
}

void sleepPhysics(Information* record) {
    AIObjectPhysical* part = entry_equipment::physicalPartOf(record);
    if (part && part->hasPhysicsEnabled())
        part->disablePhysics(record->getObject()->getSide());
}

bool conditionHolds(BAPCondition* condition, Bot* bot) { return condition && condition->evaluate(bot); }

}  // namespace quor::gw::ai

/*
 * Fills a kit's battle strengths from a soldier's unit part; without one the kit stays
 * uninitialised, open to a later try.
 */
#include "game/ai/templates/KitTemplate.h"

#include "game/ai/api/IAIObject.h"

namespace quor::gw::ai {

void KitTemplate::initFromObject(IAIObject* aiObject) {
    IAIObjectUnit* unit = aiObject ? aiObject->getUnitPlugIn() : nullptr;
    if (!unit)
        return;
    for (int i = 0; i < mBattle.size(); ++i)
        mBattle.set(i, unit->getBattleStrength(i));
    mInitialised = true;
}

}  // namespace quor::gw::ai

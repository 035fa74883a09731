#include "game/ai/world/AIObjectUnit.h"

#include "game/ai/api/IAISettings.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/world/WorldObjects.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool AIObjectUnit::s_pool(sizeof(AIObjectUnit), 20);

namespace {

int settingsCount(int (IAISettings::*count)(), int fallback) {
    const int n = aiSettings ? (aiSettings->*count)() : fallback;
    return n > 0 ? n : 0;
}

}  // namespace

AIObjectUnit::AIObjectUnit(AIObject* owner, IAIUnitTemplate* unitTemplate)
    : AIObjectPlugIn(owner), mTemplate(unitTemplate),
      mTemplateShare(addRefed(unitTemplate ? unitTemplate->getShare() : nullptr)),
      mBattleStrengths(static_cast<std::size_t>(settingsCount(&IAISettings::getNBattleStrengths, 6)), 0),
      mStrategicStrengths(static_cast<std::size_t>(settingsCount(&IAISettings::getNStrategicStrengths, 2)), 0) {}

InformationPlugIn* AIObjectUnit::createInformationPlugIn(unsigned int handle, bool) {
    return checkPointer(new IPIUnit(lookUpInformation(handle), this));
}

void AIObjectUnit::init() {
    if (mTemplate && !mTemplate->isInitialised())
        mTemplate->initFromObject(mOwner->getObject());
    // A soldier's strategic strengths come with its kit.
    if (templateClassOf(mOwner->getObject()) != world::CID_GWSoldierTemplate && mTemplate)
        for (int i = 0; i < getNStrategicStrengths(); ++i)
            mStrategicStrengths[static_cast<std::size_t>(i)] = mTemplate->getStrategicStrength(i);
}

bool AIObjectUnit::isOccupied() {
    world::IPlayerControlObject* controlled = asPlayerControlObject(playerControlObjectAbove(mOwner->getObject()));
    return controlled && controlled->isOccupied();
}

AIObject* AIObjectUnit::getOccupier() const {
    world::IPlayerControlObject* controlled = asPlayerControlObject(playerControlObjectAbove(mOwner->getObject()));
    return controlled && controlled->isOccupied() ? aiObjectOf(controlled->getOccupingObject()) : nullptr;
}

AIObject* AIObjectUnit::getOccupiedObject() const {
    world::IObject* object = mOwner->getObject();
    if (templateClassOf(object) != world::CID_GWSoldierTemplate)
        return nullptr;
    return aiObjectOf(playerControlObjectAbove(object->getParent()));
}

int AIObjectUnit::getTeamLock() const {
    world::IPlayerControlObject* controlled = asPlayerControlObject(playerControlObjectAbove(mOwner->getObject()));
    return controlled ? controlled->getTeam() : 0;
}

}  // namespace quor::gw::ai

/*
 * Keeps an AI object's battle and strategic strengths and answers who occupies it, which team
 * locks it and what equipment it is. init() takes the strategic strengths from the template or,
 * for a soldier, from its kit, and each update runs it again. Occupancy is not stored: each
 * question climbs from the owner's world object to the player-control object and asks that.
 */
#include "game/ai/world/AIObjectUnit.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/world/WorldObjects.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierKit.h"
#include "world/template/SimpleObjectTemplate.h"

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool AIObjectUnit::s_pool(sizeof(AIObjectUnit), 20);

namespace {

// The getter is passed as a member pointer, so both counts share this code. The result becomes a
// vector size, so a negative count is turned into 0 before the cast to an unsigned type.
int settingsCount(int (IAISettings::*count)(), int fallback) {
    const int n = aiSettings ? (aiSettings->*count)() : fallback;
    return n > 0 ? n : 0;
}

// The AI template name of the soldier's kit object; null without a kit or when the kit is no simple object.
const std::string* kitAIName(world::IObject* soldier) {
    // A kit id of -1 stands for no kit interface and ends the search like any other negative id.
    world::ISoldierKit* kits = world::getSoldierKit(soldier);
    const int kitId = kits ? kits->getKitId() : -1;
    if (kitId < 0 || !world::objectManager)
        return nullptr;
    // A kit without collision lies in the other grid, as the soldier itself finds it.
    const auto id = static_cast<unsigned int>(kitId);
    world::IObject* kit = world::objectManager->getObjectFromGrid(id);
    if (!kit)
        kit = world::objectManager->getObjectFromNoCollisionGrid(id);
    auto* kitTemplate = kit ? const_cast<world::IObjectTemplate*>(kit->getTemplate()) : nullptr;
    auto* simple = kitTemplate ? static_cast<world::SimpleObjectTemplate*>(
                                     kitTemplate->queryImplementation(world::CID_SimpleObjectTemplate))
                               : nullptr;
    // Points into the kit template's own settings, so it must not be kept beyond that template.
    return simple ? &simple->settings().aiTemplate : nullptr;
}

}  // namespace

// The vectors get their size here and keep it: without AI settings 6 battle and 2 strategic
// strengths, all starting at 0. A counted reference to the template's share is held beside the raw
// template pointer.
AIObjectUnit::AIObjectUnit(AIObject* owner, IAIUnitTemplate* unitTemplate)
    : AIObjectPlugIn(owner), mTemplate(unitTemplate),
      mTemplateShare(addRefed(unitTemplate ? unitTemplate->getShare() : nullptr)),
      mBattleStrengths(static_cast<std::size_t>(settingsCount(&IAISettings::getNBattleStrengths, 6)), 0),
      mStrategicStrengths(static_cast<std::size_t>(settingsCount(&IAISettings::getNStrategicStrengths, 2)), 0) {}

// Ground truth and perception get the same kind of view, so the flag is not used.
InformationPlugIn* AIObjectUnit::createInformationPlugIn(unsigned int handle, bool) {
    return checkPointer(new IPIUnit(lookUpInformation(handle), this));
}

void AIObjectUnit::init() {
    world::IObject* object = mOwner->getObject();
    // The first object to come through here initialises the template; later ones find it done.
    if (mTemplate && !mTemplate->isInitialised())
        mTemplate->initFromObject(object);
    if (templateClassOf(object) != world::CID_GWSoldierTemplate) {
        copyTemplateStrategicStrengths();
        return;
    }
    // A soldier is worth what its kit is worth; without a kit it keeps what it had.
    const std::string* kitName = kitAIName(object);
    if (!kitName)
        return;
    // Without a kit manager, or when it reports failure for this kit name, the soldier takes the
    // strengths of its own unit template.
    if (!kitTemplateManager ||
        !kitTemplateManager->getKitStrategicStrengths(*kitName, mStrategicStrengths.data(), getNStrategicStrengths()))
        copyTemplateStrategicStrengths();
}

// Without a template the present values stay. The loop runs over this part's count, which was
// fixed at construction.
void AIObjectUnit::copyTemplateStrategicStrengths() {
    if (!mTemplate)
        return;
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

// Starts at the parent, so the soldier itself is left out of the search. Anything but a soldier
// gets null.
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

// The cast of a null template is null as well, so -1 covers both no template and one of another
// class.
int AIObjectUnit::getEquipmentType() const {
    auto* unit = dynamic_cast<AITemplateUnit*>(mTemplate);
    return unit ? unit->getEquipmentType() : -1;
}

}  // namespace quor::gw::ai

/*
 * Supplies the view direction for three kinds of look and leaves the turning to an entry. The
 * shared base owns the break condition and deletes it with the statement. The two looks that
 * depend on world objects keep handles and resolve them on each call, so a vanished object shows
 * up as an invalid direction.
 */
#include "game/ai/plan/BAPALook.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPALookAhead::s_pool(sizeof(BAPALookAhead), 5);
constinit MemoryPool BAPALookAtObject::s_pool(sizeof(BAPALookAtObject), 10);
constinit MemoryPool BAPALookInDir::s_pool(sizeof(BAPALookInDir), 10);

BAPALook::BAPALook(float lookSetting, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId)
    : BAPAction(behaviourId), mBreakCondition(adopt(breakCondition, this)), mLookSetting(lookSetting) {
    // The parameter hides the inherited member of the same name, hence the explicit this.
    this->controls = controls;
}

BAPALook::~BAPALook() { delete mBreakCondition; }

bool BAPALook::execute(Bot*, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

BAPALookAhead::BAPALookAhead(Bot* bot, float lookSetting, BAPCondition* breakCondition, std::uint64_t controls,
    int behaviourId)
    : BAPALook(lookSetting, breakCondition, controls, behaviourId), mEquipment(bot ? bot->getCurrentEquipment() : 0) {}

// The handle was taken at construction, so a bot that has since changed equipment still gets the
// facing of the earlier one.
Vec3 BAPALookAhead::getLookDirection(bool& valid) {
    Information* equipment = lookUpInformation(mEquipment);
    valid = equipment != nullptr;
    return equipment ? equipment->getFaceing() : Vec3(0.0f, 0.0f, 0.0f);
}

BAPALookAtObject::BAPALookAtObject(Bot* bot, unsigned int handle, float lookSetting, BAPCondition* breakCondition,
    std::uint64_t controls, int behaviourId)
    : BAPALook(lookSetting, breakCondition, controls, behaviourId), mBot(bot), mTarget(handle) {}

Vec3 BAPALookAtObject::getLookDirection(bool& valid) {
    Information* target = lookUpInformation(mTarget);
    // Own equipment is looked up only after the target resolved, so a non-null result here stands
    // for both. A target at (10, 0, 5) seen from (4, 0, 5) gives (6, 0, 0), which carries the
    // distance as its length.
    Information* own = target && mBot ? lookUpInformation(mBot->getCurrentEquipment()) : nullptr;
    valid = own != nullptr;
    return own ? Vec3(target->getPosition() - own->getPosition()) : Vec3(1.0f, 0.0f, 0.0f);
}

BAPALookInDir::BAPALookInDir(const Vec3& direction, float lookSetting, BAPCondition* breakCondition,
    std::uint64_t controls, int behaviourId)
    : BAPALook(lookSetting, breakCondition, controls, behaviourId), mDirection(direction) {}

}  // namespace quor::gw::ai

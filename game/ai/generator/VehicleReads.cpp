/*
 * Gathers the numbers a plan needs about a bot's vehicle by following its equipment handle to an
 * information record, and from there to the object's plug-ins and templates. The first link that
 * is missing ends the chain, giving false or an empty control mask.
 */
#include "game/ai/generator/VehicleReads.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

std::uint64_t widenControls(unsigned int controls) {
    // The step through the signed type copies bit 31 upwards: 0x80000001 becomes
    // 0xFFFFFFFF80000001, while 0x00000001 stays 1.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(controls)));
}

std::uint64_t driveControlsOf(Information* record) {
    AIObject* object = record ? record->getObject() : nullptr;
    auto* part = object ? dynamic_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo)) : nullptr;
    auto* controls = part ? dynamic_cast<AITemplateControlInfo*>(part->getTemplate()) : nullptr;
    return controls ? widenControls(controls->getDriveControls()) : 0;
}

bool readVehicle(Bot* bot, VehicleReads& out, unsigned int needs) {
    Information* record = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    AIObject* object = record ? record->getObject() : nullptr;
    if (!object)
        return false;
    auto* mobile = dynamic_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile));
    auto* controlPart = dynamic_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo));
    IAIMobileTemplate* mobileTemplate = mobile ? mobile->getTemplate() : nullptr;
    auto* controls = controlPart ? dynamic_cast<AITemplateControlInfo*>(controlPart->getTemplate()) : nullptr;
    auto* body = static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical));
    auto* motion = static_cast<IPIMobile*>(record->getPlugIn(IPTMobile));
    // The templates are required in every case, the two views only when their bit is in needs.
    // This test stands before the first write, which keeps out untouched on failure.
    if (!mobileTemplate || !controls || ((needs & VNBody) && !body) || ((needs & VNMotion) && !motion))
        return false;
    out.record = record;
    out.position = record->getPosition();
    // A view that was not asked for may be missing, and its value then reads 0. A caller that
    // relies on the radius must pass VNBody.
    out.radius = body ? body->getRadius() : 0.0f;
    out.topSpeed = mobileTemplate->getMaxSpeed();
    out.speed = motion ? motion->getSpeedMagnitude() : 0.0f;
    out.driveControls = widenControls(controls->getDriveControls());
    out.lookControls = widenControls(controls->getLookControls());
    out.lookAhead = controls->getDriveTurnControl() != controls->getLookHorizontalControl();
    return true;
}

}  // namespace quor::gw::ai

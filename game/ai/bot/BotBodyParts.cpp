/*
 * Resolves an equipment handle into the views of its body and gives neutral answers where one is
 * missing. The pointers are looked up once and not refreshed, so the parts describe the body as it
 * was at the lookup.
 */
#include "game/ai/bot/BotBodyParts.h"

#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/api/AIPlugInTemplates.h"

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

BotBodyParts bodyPartsOf(unsigned int handle) {
    BotBodyParts parts;
    parts.record = lookUpInformation(handle);
    if (!parts.record)
        return parts;
    parts.physical = static_cast<IPIPhysical*>(parts.record->getPlugIn(IPTPhysical));
    parts.mobile = static_cast<IPIMobile*>(parts.record->getPlugIn(IPTMobile));
    if (IAIMobileTemplate* kind = mobileTemplateOf(parts.record))
        parts.vehicle = kind->getVehicleNumber();
    return parts;
}

IAIObject* BotBodyParts::aiObject() const { return record ? record->getAIObject() : nullptr; }

const Pos3& BotBodyParts::position() const {
    // The result is a reference, so the fallback has to outlive the call.
    static const Pos3 origin(0.0f, 0.0f, 0.0f);
    return record ? record->getPosition() : origin;
}

Vec3 BotBodyParts::rotatedOffset() const {
    Vec3 turned(0.0f, 0.0f, 0.0f);
    // Without a record or a physical view the offset stays zero, and sphereCentre then equals the
    // plain position.
    if (record && physical)
        record->getTransformation().rotateVec(physical->getSphereLocalOffset(), turned);
    return turned;
}

Pos3 BotBodyParts::sphereCentre() const { return position() + rotatedOffset(); }

float BotBodyParts::smallestRadius() const { return physical ? physical->getSmallestRadius() : 0.0f; }

}  // namespace quor::gw::ai

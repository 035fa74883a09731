/*
 * Reads position and speed of target records through the record's own plug-ins, its primary
 * object's record for a side, and the bot's spotted record. aimTargetOf joins these: its point
 * comes from spottedPoint or the position, its speed from targetMobileView.
 */
#include "game/ai/plan/PlanTargets.h"

#include "core/Matrix4.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

IPIMobile* mobileViewOf(Information& record) { return static_cast<IPIMobile*>(record.getPlugIn(IPTMobile)); }

IPIMobile* targetMobileView(Information& record, int side) {
    // The record's own view wins; the side matters only for the fallback.
    if (IPIMobile* view = mobileViewOf(record))
        return view;
    AIObject* object = record.getObject();
    AIObject* primary = object ? object->getPrimaryObject() : nullptr;
    // An object that is its own primary has no other record to stand in.
    if (!primary || primary == object)
        return nullptr;
    Information* stand = lookUpInformation(primary->getInformation(side));
    return stand ? mobileViewOf(*stand) : nullptr;
}

// Goes through the primary even when the record has a mobile view of its own, unlike
// targetMobileView.
quor::tal2::Vec3 primaryObjectSpeed(Information& record, int side) {
    AIObject* object = record.getObject();
    AIObject* primary = object ? object->getPrimaryObject() : nullptr;
    Information* seen = primary ? lookUpInformation(primary->getInformation(side)) : nullptr;
    IPIMobile* view = seen ? mobileViewOf(*seen) : nullptr;
    return view ? view->getSpeed() : quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
}

bool spottedPoint(Bot* bot, unsigned int handle, const quor::tal2::Mat4& transformation, bool respectUsePosition,
    quor::tal2::Vec3& point) {
    Bot::SpottedObject* spotted = bot ? bot->getSpottedObjectFromHandle(handle) : nullptr;
    if (!spotted || (respectUsePosition && spotted->usePosition))
        return false;
    // With a transformation that only moves by (10, 0, 5), local point (0, 1, 0) lands at (10, 1,
    // 5).
    transformation.transformVec(spotted->localPoint, point);
    return true;
}

bool aimTargetOf(Bot* bot, unsigned int handle, Information& target, bool positionWhenNotSpotted,
    quor::tal2::Vec3& point, quor::tal2::Vec3& speed) {
    AIObject* object = target.getObject();
    // Passes false for respectUsePosition, so a record with that flag set still yields its local
    // point here.
    if (!spottedPoint(bot, handle, object ? object->getTransformation() : target.getTransformation(), false, point)) {
        if (!positionWhenNotSpotted)
            return false;
        point = target.getPosition();
    }
    // A null bot reads as side 0; it gets this far only when the position fallback is allowed.
    IPIMobile* mobile = targetMobileView(target, bot ? bot->getSide() : 0);
    speed = mobile ? mobile->getSpeed() : quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    return true;
}

}  // namespace quor::gw::ai

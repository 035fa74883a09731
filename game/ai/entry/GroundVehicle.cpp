/*
 * Copies a vehicle's state out of its record in a fixed order: pose, physical box, the two part
 * templates and last the mobile view's speeds. Every source but the record and the mobile view is
 * optional, and a missing one leaves its fields as they were in the caller's struct. A fresh
 * GroundVehicle therefore yields the defaults, while a reused one would keep old values.
 */
#include "game/ai/entry/GroundVehicle.h"

#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

// Facing (0, 0, 1) with velocity (0, 0, -8) has a negative dot product, so a speed of 8 comes out
// as -8.
float GroundVehicle::signedSpeed() const { return speed * signOf(facing.dot(velocity)); }

bool readGroundVehicle(Information* record, GroundVehicle& out) {
    if (!record)
        return false;
    out.transformation = record->getTransformation();
    out.position = record->getPosition();
    out.facing = record->getFaceing();
    // The cast is right only because the view type asked for matches the class; the same holds for
    // the other casts here.
    if (auto* physical = static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical))) {
        const quor::tal2::LocalBoundingBox& box = physical->getLocalBoundingBox();
        out.boxMinX = box.mMin.x;
        out.boxMaxX = box.mMax.x;
        out.boxHeight = box.mMax.y - box.mMin.y;
    }
    // Without an object both templates are skipped, so in a fresh struct the turn and throttle
    // inputs stay at 55.
    AIObject* object = record->getObject();
    auto* mobilePart = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    if (const IAIMobileTemplate* kind = mobilePart ? mobilePart->getTemplate() : nullptr) {
        out.maxSpeed = kind->getMaxSpeed();
        out.turnRadius = kind->getTurnRadius();
        out.lodHeight = kind->getLodHeight();
        out.vehicleNumber = kind->getVehicleNumber();
    }
    auto* controlPart = object ? static_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo)) : nullptr;
    if (const IAIControlInfoTemplate* kind = controlPart ? controlPart->getTemplate() : nullptr) {
        out.turnInput = kind->getDriveTurnControl();
        out.throttleInput = kind->getDriveThrottleControl();
        out.bumpinessFallOff = kind->getMaxSpeedBumpinessFallOff();
    }
    // Read last, so that a false return still leaves the pose, box and template values filled in.
    auto* mobile = static_cast<IPIMobile*>(record->getPlugIn(IPTMobile));
    if (!mobile)
        return false;
    out.velocity = mobile->getSpeed();
    out.angularVelocity = mobile->getRotationalSpeed();
    out.speed = mobile->getSpeedMagnitude();
    return true;
}

}  // namespace quor::gw::ai

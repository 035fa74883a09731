// The vehicle-change behaviour's checks of vehicles and of the bot's place.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/behaviour/BBChange.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"
#include "rend/math/Frustum.h"

namespace quor::gw::ai {

using quor::tal2::Vec3;

namespace {

// Accepts what blocks a runway: a mobile object other than the aircraft, a soldier or a boat.
class RunwayObstructedPredicate final : public IAIInformationGridPredicate {
public:
    explicit RunwayObstructedPredicate(Information* aircraft) : mAircraft(aircraft) {}
    bool predicate(Information* record) override {
        return record != mAircraft && record->isOfType(ITMobile) && !record->isOfType(ITSoldier) &&
               !record->isOfType(ITNaval);
    }

private:
    Information* mAircraft;
};

// The aircraft's matrix with its forward axis laid level; the rebuild stops at the first axis that does not
// normalise.
quor::tal2::Mat4 levelled(const quor::tal2::Mat4& from) {
    // Works on a copy; its position is kept, only the three axes change.
    quor::tal2::Mat4 m = from;
    auto& right = m.at(0);
    auto& up = m.at(1);
    auto& forward = m.at(2);
    forward.y = 0.0f;
    // An aircraft pointing straight up or down has no forward axis left once y is cleared, and the
    // matrix is returned as it stands.
    if (forward.normalize() != 0 || right.normalize() != 0)
        return m;
    // Up is taken from the level forward and the old right, then right and forward are rebuilt
    // from the new up, so all three end up perpendicular.
    up.cross(forward, right);
    if (up.normalize() != 0)
        return m;
    right.cross(up, forward);
    right.normalize();
    forward.cross(right, up);
    forward.normalize();
    return m;
}

}  // namespace

// For the position the bot itself drives, isCurrent skips the occupancy test, which would
// otherwise find the bot and answer 1. The type tests run in order, so a record that is both naval
// and ground counts as naval.
float BBChange::modifyForDriver(Information* vehicle, bool isCurrent) {
    if (!isCurrent && unitOccupied(vehicle))
        return 1.0f;
    if (!vehicle || !vehicle->hasPlugIn(IPTMobile))
        return 1.0f;
    if (vehicle->isOfType(ITNaval))
        return 1.0f;
    if (vehicle->isOfType(ITGround))
        return 0.77f;
    if (vehicle->isOfType(ITAir))
        return 0.5f;
    return 1.0f;
}

bool BBChange::runwayClear(Information* aircraft, int side) {
    auto* body = static_cast<IPIPhysical*>(aircraft->getPlugIn(IPTPhysical));
    const quor::tal2::LocalBoundingBox box = body ? body->getLocalBoundingBox() : quor::tal2::LocalBoundingBox();
    const Vec3 extent = box.getMax() - box.getMin();
    quor::tal2::Frustum volume;
    // The volume scales with the aircraft's bounding box: an x extent of 10 makes the last two
    // arguments -6 and 120.
    volume.setupOrtho(1.5f * extent.z, 1.3f * extent.y, -0.6f * extent.x, 12.0f * extent.x);
    // Levelled first, so that an aircraft resting nose up does not tilt the volume away from the
    // ground.
    volume.transform(levelled(aircraft->getTransformation()));
    volume.calculatePoints();
    if (aiMain && aircraft->getObject())
        aiMain->addFrustumToDraw(aircraft->getObject()->getHandle(aircraft), volume);
    // The list is a reused member and its emptiness is the answer, so it must be cleared first.
    // Without an environment nothing is found and the runway counts as clear.
    mRunway.clear();
    RunwayObstructedPredicate obstructs(aircraft);
    if (aiEnvironment)
        aiEnvironment->getObjectsWithinFrustum(mRunway, volume, side, true, &obstructs);
    return mRunway.empty();
}

float BBChange::getRadioStrength(Information* vehicle, Bot* bot) const {
    if (hasType(vehicle, ITSoldier))
        return 1.0f;
    const float getIn = radioStrength(quor::gw::menu::RMLocalGetIn, bot);
    // A get-in call of 0.5 and a leave call of 0.2 give 1.5 * 0.8 = 1.2; a leave call of 1 brings
    // the vehicle's value to 0.
    return (1.0f + getIn) * (1.0f - leaveStrength(bot, vehicle));
}

// Needs a valid record. One on the bot's own side passes without its occupancy being asked.
bool BBChange::isMannedByEnemy(unsigned int& handle, Information* info, int& side) const {
    return info->getSide() != side && vehicleOccupied(handle, side);
}

bool BBChange::isUpsideDown(Information* vehicle, IAIEnvironment* environment, float threshold) const {
    const quor::tal2::Pos3& at = vehicle->getPosition();
    Vec3 normal(0.0f, 1.0f, 0.0f);
    if (environment)
        environment->getNormal(at.x, at.z, normal);
    // Measured against the ground rather than the vertical: a vehicle lying flush on a 40 degree
    // slope gives 1, where the vertical would give about 0.77. Without an environment the ground
    // is taken as level.
    return Vec3(vehicle->getTransformation().at(1)).dot(normal) < threshold;
}

// Has a side effect although const: if the cell suits the soldier, the place is stored in the
// soldier's mobile part, even when a later test refuses the exit.
bool BBChange::isBailAllowed(Bot* bot) const {
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    Information* soldier = lookUpInformation(soldierHandleOf(bot));
    if (!own || !soldier)
        return false;
    // Primary equipment that cannot move; it may be left even where the soldier's map has no valid
    // cell, and without the check of objects below.
    const bool emplacement = !own->hasPlugIn(IPTMobile) && isPrimaryRecord(own);
    // Without a mobile plug-in the soldier has no map to ask, so the cell is not tested.
    if (soldier->hasPlugIn(IPTMobile)) {
        const quor::tal2::Pos3 at = own->getPosition();
        if (!validCell(vehicleNumberOf(soldier), at.x, at.z)) {
            if (!usesNoPathfinding(own) && !emplacement)
                return false;
        } else if (AIObjectMobile* walker = mobilePartOf(soldier)) {
            walker->setValidPosition(at);
        }
    }
    if (emplacement)
        return true;
    // One object of this type below the bot is enough to refuse; handles that no longer resolve
    // are meant to pass through hasType.
    for (unsigned int handle : bot->getObjectsPotentiallyBelowBot())
        if (hasType(lookUpInformation(handle), ITScaleRender))
            return false;
    return true;
}

}  // namespace quor::gw::ai

/*
 * Holds what a flight towards an object needs and keeps one cached point for it. The constructor
 * resolves the handle to seed that point and to note whether the target has a mobile view.
 * getFirstPoint resolves the handle again on each call, so no record pointer outlives a call. Run
 * directly, the statement fails at once.
 */
#include "game/ai/plan/BAPAMoveTo3dObject.h"

#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAMoveTo3dObject::s_pool(sizeof(BAPAMoveTo3dObject), 5);

BAPAMoveTo3dObject::BAPAMoveTo3dObject(unsigned int target, float followDistance, float secondValue,
    float assumedTargetSpeed, float heightMargin, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId)
    : BAPAction(behaviourId), mTarget(target), mFollowDistance(followDistance), mSecondValue(secondValue),
      mAssumedTargetSpeed(assumedTargetSpeed), mBreakCondition(adopt(breakCondition, this)),
      mHeightMargin(heightMargin) {
    this->controls = controls;
    if (Information* record = lookUpInformation(target)) {
        // The shift binds tighter than the &, so this tests the single bit numbered IPTMobile.
        mTargetIsMobile = (record->getViewMask() >> IPTMobile & 1u) != 0;
        mFirstPoint = record->getPosition();
    }
}

BAPAMoveTo3dObject::~BAPAMoveTo3dObject() { delete mBreakCondition; }

bool BAPAMoveTo3dObject::execute(Bot*, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

quor::tal2::Pos3& BAPAMoveTo3dObject::getFirstPoint() {
    Information* record = lookUpInformation(mTarget);
    if (!record)
        return mFirstPoint;
    // The flag dates from construction, so the plug-in is still checked for null before use.
    auto* mobile = mTargetIsMobile ? static_cast<IPIMobile*>(record->getPlugIn(IPTMobile)) : nullptr;
    if (mobile)
        mobile->getPositionEstimate(mFirstPoint);
    else
        mFirstPoint = record->getPosition();
    return mFirstPoint;
}

}  // namespace quor::gw::ai

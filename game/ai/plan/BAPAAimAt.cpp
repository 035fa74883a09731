/*
 * Answers a turret's request for a firing direction towards an object or a point. Each request
 * first takes the bot's learnt correction, then prepare stores the muzzle and ballistics, and
 * aimAt searches with target and shooter motion combined. The result stays in the shared tracking,
 * from which the getters for aim, prediction and impact time read until the next search replaces
 * it.
 */
#include "game/ai/plan/BAPAAimAt.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/PlanTargets.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAAimAtObject::s_pool(sizeof(BAPAAimAtObject), 10);
constinit MemoryPool BAPAAimAtPoint::s_pool(sizeof(BAPAAimAtPoint), 10);

namespace {

// A secondary object's record has no speed of its own: make sure its primary holds a record for the side.
void preparePrimaryRecord(unsigned int handle, int side) {
    // Each link from handle to primary may be missing; an object that is its own primary needs
    // nothing here.
    Information* record = lookUpInformation(handle);
    AIObject* object = record ? record->getObject() : nullptr;
    AIObject* primary = object ? object->getPrimaryObject() : nullptr;
    if (primary && primary != object)
        primary->getInformation(side);
}

}  // namespace

BAPAAimAt::BAPAAimAt(Bot* bot, const Vec3& aimOffset, BAPCondition* breakCondition, std::uint64_t controls,
    int behaviourId, BAPVariable<bool>* valid, BAPVariable<Vec3>* vector)
    : BAPAction(behaviourId), mBot(bot), mValidVariable(valid), mVectorVariable(vector), mAimOffset(aimOffset),
      mBreakCondition(adopt(breakCondition, this)) {
    // The parameter hides the member of the same name, hence the explicit this.
    this->controls = controls;
}

// The statement owns its break condition, so nobody else may delete it; the plan variables are
// left alone.
BAPAAimAt::~BAPAAimAt() { delete mBreakCondition; }

bool BAPAAimAt::execute(Bot*, bool& ok, bool& finished) {
    // Run as an ordinary action, the statement ends at once without success.
    ok = false;
    finished = true;
    return false;
}

bool BAPAAimAt::getLastAimVec(Vec3& out) {
    // The tracking still holds the last good direction after a failed search, but it is not handed
    // out here while that failure stands.
    if (!mTracking.isValid())
        return false;
    out = mTracking.getLastAimVec();
    return true;
}

bool BAPAAimAt::getPredictedPosition(Pos3& out) {
    if (!mTracking.isValid())
        return false;
    out = mTracking.getPredictedPosition();
    return true;
}

bool BAPAAimAt::getImpactTime(float& out) {
    if (!mTracking.isValid())
        return false;
    out = mTracking.getImpactTime();
    return true;
}

Vec3 BAPAAimAt::correctionFor(Bot* bot) {
    // Not a plain read: correctAim consumes a pending miss or fades the correction by 1 percent
    // per call, so call this once per aim. After 100 fading calls about 37 percent is left.
    const Vec3* correction = correctAim(bot);
    return correction ? *correction : Vec3(0.0f, 0.0f, 0.0f);
}

void BAPAAimAt::prepare(const Mat4& weapon, const Vec3& muzzleOffset, bool scaleOffset, const Vec3& offsetScale,
    float drag, float exitVelocity, float gravityModifier) {
    Vec3 offset = muzzleOffset;
    // Scaled before placeMuzzle turns the offset, so the factors apply along the weapon's own
    // axes.
    if (scaleOffset)
        offset = Vec3(offset.x * offsetScale.x, offset.y * offsetScale.y, offset.z * offsetScale.z);
    mTracking.placeMuzzle(weapon, offset);
    mTracking.setBallistics(drag, exitVelocity, gravityModifier);
}

bool BAPAAimAt::aimAt(const Vec3& target, const Vec3& targetVelocity, const Vec3& shooterVelocity,
    const Vec3& correction, float precision, bool highArc, Vec3& direction) {
    // Needs the muzzle that prepare has just placed; otherwise the target would be relative to the
    // previous weapon position.
    const Vec3 relative = target - mTracking.getMuzzle() + mAimOffset + correction;
    // A copy, because a rejected search may write to it; the tracking keeps its last good
    // direction, which is the one returned below. Before any success that is the zero vector. The
    // negative correction passed as shift takes the learnt offset out of the prediction again: a
    // correction 2 up raises the aim by 2 but not the reported target.
    Vec3 searched = mTracking.getLastAimVec();
    const bool valid =
        mTracking.search(relative, targetVelocity - shooterVelocity, precision, highArc, searched, -correction, true);
    direction = mTracking.getLastAimVec();
    return valid;
}

BAPAAimAtObject::BAPAAimAtObject(Bot* bot, unsigned int handle, const Pos3& aimOffset, BAPCondition* breakCondition,
    std::uint64_t controls, int behaviourId, bool aimWhenNotSpotted, BAPVariable<bool>* valid,
    BAPVariable<Vec3>* vector)
    : BAPAAimAt(bot, aimOffset, breakCondition, controls, behaviourId, valid, vector), mTarget(handle),
      mAimWhenNotSpotted(aimWhenNotSpotted) {
    if (!bot)
        return;
    preparePrimaryRecord(bot->getCurrentEquipment(), bot->getSide());
    preparePrimaryRecord(handle, bot->getSide());
}

bool BAPAAimAtObject::getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity,
    bool scaleOffset, const Vec3& offsetScale, Vec3& direction, float precision, float drag, float exitVelocity,
    float gravityModifier, bool highArc, Bot* bot) {
    if (!bot)
        bot = mBot;
    // Plan variables answer in place of the search, but the search still runs: the precision conditions
    // judge the shot from this statement's own tracking, which would otherwise never become valid.
    const bool fed = mValidVariable && mVectorVariable;
    // Searching in a local keeps the caller's direction unchanged when no target is reached, and
    // keeps the search result apart from the plan variable's answer.
    Vec3 searched = direction;
    bool reached = false;
    bool valid = false;
    const Vec3 correction = correctionFor(bot);
    // Looked up by handle on every call, since the record may no longer exist.
    if (Information* target = lookUpInformation(mTarget)) {
        prepare(weapon, muzzleOffset, scaleOffset, offsetScale, drag, exitVelocity, gravityModifier);
        Vec3 point, speed;
        reached = aimTargetOf(bot, mTarget, *target, mAimWhenNotSpotted, point, speed);
        if (reached)
            valid = aimAt(point, speed, shooterVelocity, correction, precision, highArc, searched);
    }
    if (fed) {
        // The vector is handed over even when the valid variable says false; the caller has to
        // heed the return value.
        direction = mVectorVariable->value;
        return mValidVariable->value;
    }
    if (reached)
        direction = searched;
    return valid;
}

bool BAPAAimAtObject::getVectorToTarget(const Pos3& from, Vec3& out) {
    Information* target = lookUpInformation(mTarget);
    if (!target)
        return false;
    // The straight line to the recorded position, without aim offset, correction or lead.
    out = target->getPosition() - from;
    return true;
}

BAPAAimAtPoint::BAPAAimAtPoint(Bot* bot, BAPVariable<Vec3>* point, const Vec3& aimOffset, BAPCondition* breakCondition,
    std::uint64_t controls, int behaviourId, BAPVariable<bool>* valid, BAPVariable<Vec3>* vector)
    : BAPAAimAt(bot, aimOffset, breakCondition, controls, behaviourId, valid, vector), mPoint(point) {}

bool BAPAAimAtPoint::getAimVec(const Mat4& weapon, const Vec3& muzzleOffset, const Vec3& shooterVelocity,
    bool scaleOffset, const Vec3& offsetScale, Vec3& direction, float precision, float drag, float exitVelocity,
    float gravityModifier, bool highArc, Bot* bot) {
    const Vec3 correction = correctionFor(bot ? bot : mBot);
    // Done before the check for a point, so the transformation and impact position follow the
    // weapon even without a target.
    prepare(weapon, muzzleOffset, scaleOffset, offsetScale, drag, exitVelocity, gravityModifier);
    if (!mPoint)
        return false;
    // The point itself stands still, so the relative velocity is the shooter's reversed. Its value
    // is read on each call, and a plan that changes the variable moves the aim.
    return aimAt(mPoint->value, Vec3(0.0f, 0.0f, 0.0f), shooterVelocity, correction, precision, highArc, direction);
}

bool BAPAAimAtPoint::getVectorToTarget(const Pos3& from, Vec3& out) {
    if (!mPoint)
        return false;
    out = mPoint->value - from;
    return true;
}

}  // namespace quor::gw::ai

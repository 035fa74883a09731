/*
 * Turns recorded player input into yaw, pitch and roll angles, and those angles into the bundle's
 * relative transformation. Input is only stored when it arrives; handleUpdate later steps each
 * driven axis through calculateAndClipAngle, recomposes the transformation if an angle changed,
 * and refreshes the sound. Angles assigned from outside go through setState instead, which
 * composes at once. The axis steps report to updateSound through mAllAtLimit, so it has to be
 * reset before them and read after them.
 */
#include "world/template/RotationalBundle.h"

#include "core/Debug.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/ISoundObject.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"
#include "world/template/RotationalBundleTemplate.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

// Adding members to the class can trip this check, which stops the build.
static_assert(sizeof(RotationalBundle) <= kObjectBlockSize, "a rotational bundle must fit a block of the object pool");

namespace {

constexpr int kMessagePlayerLeft = 3;

// Moves value towards target by at most step.
void approach(float& value, float target, float step) {
    // Cutting at the target prevents overshoot and jitter around it: 0.9 towards 1 by 0.25 gives
    // 1, not 1.15. The step must not be negative.
    if (value < target)
        value = std::min(value + step, target);
    else if (value > target)
        value = std::max(value - step, target);
}

bool isZero(const Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

RotationalBundle::RotationalBundle(const RotationalBundleTemplate* objectTemplate) : Bundle(objectTemplate) {
    updateFlags(OFHasUpdate, 0);
    updateFlags(OFIsDynamic, 0);
}

const RotationalBundleTemplate* RotationalBundle::getRotationalTemplate() const {
    // The cast is unchecked and relies on the constructor accepting only a
    // RotationalBundleTemplate.
    return static_cast<const RotationalBundleTemplate*>(mTemplate.get());
}

void RotationalBundle::handlePlayerInput(IPlayer*, const io::PlayerInput& input, float) {
    const RotationalBundleTemplate* t = getRotationalTemplate();
    for (int axis = 0; axis < 3; ++axis) {
        // A critically damaged turret answers a fifth of its input.
        const float value = input.getInput(t->getInputOfAxis(axis));
        mInput[axis] = mIsCriticallyDamaged ? value * 0.2f : value;
    }
}

void RotationalBundle::handleMessage(TemplateMessage message, IPlayer* player) {
    // Stored input stays in force until replaced, so without this the bundle would go on answering
    // the last input of a player who left.
    if (message == kMessagePlayerLeft)
        mInput.set(0, 0, 0);
    Bundle::handleMessage(message, player);
}

bool RotationalBundle::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_RotationalBundleNetworkable);
}

void RotationalBundle::calculateAndClipAngle(const RotationalBundleTemplate* t, int axis, float timeStep) {
    const float acceleration = t->mAcceleration[axis];
    const float continuous = t->mContinousRotationSpeed[axis];
    // Such an axis cannot move, and returning here leaves mAllAtLimit alone, so it does not keep
    // the sound playing.
    if (acceleration == 0.0f && continuous == 0.0f)
        return;
    float used;
    float& excess = mExcessInput[axis];
    // Input of the same sign (or zero) joins the store, which pays out at most 1 per step: a
    // single 2.5 followed by zeros is used as 1, 1, 0.5. Input against the store's sign empties it
    // and acts immediately, so a reversal does not wait for old input to run out.
    if (t->mRememberExcessInput && excess * mInput[axis] >= 0.0f) {
        excess = std::clamp(excess + mInput[axis], -40.0f, 40.0f);
        used = std::clamp(excess, -1.0f, 1.0f);
        excess -= used;
    } else {
        used = mInput[axis];
        excess = 0.0f;
    }
    const float scale = t->mAutomaticReset ? t->mMaxRotation[axis] : t->mMaxSpeed[axis];
    // With maximum speed 10, input 0.5 and acceleration -20 the target is -5; time steps of 0.1
    // change the speed by 2, giving -2, -4, -5.
    const float target = acceleration > 0.0f ? used * scale : acceleration < 0.0f ? (0.0f - used) * scale : 0.0f;
    const float step = timeStep * std::abs(acceleration);
    float& angle = mRotation[axis];
    if (t->mAutomaticReset) {
        approach(angle, target, step);
    } else {
        // The speed is kept when the angle is clamped below, so it can be nonzero while nothing
        // turns. The continuous speed is added apart from it and needs no input; automatic reset
        // does not apply it.
        approach(mRotationSpeed[axis], target, step);
        angle += timeStep * mRotationSpeed[axis] + timeStep * continuous;
    }
    const float most = t->mMaxRotation[axis];
    const float least = t->mMinRotation[axis];
    // Two zero limits mean free turning, not an axis locked at 0.
    if (most != 0.0f || least != 0.0f) {
        if (angle > most)
            angle = most;
        else if (angle < least)
            angle = least;
        else
            mAllAtLimit = false;
    } else {
        // Keeps a freely turning angle within half a turn either way: 185 becomes -175. One
        // correction per step is made.
        if (angle > 180.0f)
            angle -= 360.0f;
        if (angle < -180.0f)
            angle += 360.0f;
        mAllAtLimit = false;
    }
}

void RotationalBundle::handleUpdate(float timeStep, unsigned int pass) {
    SimpleObject::handleUpdate(timeStep, pass);
    if (mParent) {
        // Needed because later updates compose only when an angle changes; a bundle at rest would
        // otherwise never get its pivot and placement applied here.
        if (mFirstUpdate) {
            mFirstUpdate = false;
            composeTransformation();
            mLastForward = getAbsoluteTransformation().at(2);
        }
        const RotationalBundleTemplate* t = getRotationalTemplate();
        if (isZero(t->mMaxSpeed))
            return;
        if (t->mHasLesserYawAtSpeed) {
            ICompositeObject* root = getRootParent(this);
            IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr;
            if (!node) {
                reportNoPhysicsNode(root ? *root : *this);
            } else {
                const float speed = node->getPositionalSpeed().getMagnitude();
                const float lesser = t->mLesserYawAtSpeed;
                // Above that speed the yaw shrinks by lesser / sqrt(speed); never grows.
                if (speed * speed > lesser * lesser)
                    mRotation.x *= std::min(1.0f, lesser / std::sqrt(speed));
            }
        }
        // Assumed true until an axis step finds its angle free, so one moving axis is enough to
        // clear it.
        mAllAtLimit = true;
        const Vec3 before = mRotation;
        for (int axis = 0; axis < 3; ++axis) {
            if (t->mMaxSpeed[axis] != 0.0f)
                calculateAndClipAngle(t, axis, timeStep);
        }
        if (!(mRotation == before))
            composeTransformation();
        mLastForward = getAbsoluteTransformation().at(2);
    }
    updateSound();
}

// ((p + pivot) x turn) x member placement: the contents turn about the bundle's origin, and the
// member's placement stays the rest position.
void RotationalBundle::composeTransformation() {
    Mat4 turn;
    turn.setIdentity();
    quor::tal2::setRotation(turn, mRotation);
    Vec3 pivot;
    // Rotating the pivot and using it as the translation gives p x turn + pivot x turn, the same
    // as shifting by the pivot before turning.
    turn.rotateVec(getRotationalTemplate()->mPivotPosition, pivot);
    turn.at(3) = pivot;
    Mat4 relative;
    // Starting from the fixed placement, not the previous relative transformation, keeps turns
    // from accumulating over updates.
    relative.mult(turn, getBundleTransformation());
    setRelativeTransformation(relative);
}

void RotationalBundle::setState() {
    const RotationalBundleTemplate* t = getRotationalTemplate();
    if (t->mAutomaticReset) {
        // Zero limits pin the angle to 0 here, matching the target of 0 that automatic reset
        // derives from a zero maximum.
        for (int axis = 0; axis < 3; ++axis) {
            if (mRotation[axis] > t->mMaxRotation[axis])
                mRotation[axis] = t->mMaxRotation[axis];
            else if (mRotation[axis] < t->mMinRotation[axis])
                mRotation[axis] = t->mMinRotation[axis];
        }
    }
    // The composition below replaces the one the first update would do.
    mFirstUpdate = false;
    composeTransformation();
}

void RotationalBundle::updateSound() {
    if (!mSoundObject || getRotationalTemplate()->getClassID() == CID_LandingGearTemplate)
        return;
    const RotationalBundleTemplate* t = getRotationalTemplate();
    float level = 0.0f;
    if (!mAllAtLimit) {
        // The fastest axis sets the level: speeds 0, -3, 1 with continuous speeds 2, 0, 0 give 2,
        // 3, 1, so 3.
        for (int axis = 0; axis < 3; ++axis)
            level = std::max(level, std::abs(mRotationSpeed[axis]) + std::abs(t->mContinousRotationSpeed[axis]));
    }
    if (level > 0.0f) {
        mSoundObject->play();
        mSoundObject->setModifier(0, level);
        mSoundObject->attachToListener(attachToListener());
    } else {
        mSoundObject->stop();
    }
}

}  // namespace quor::tal2::world

/*
 * Holds what scripts set on one animation state and decides, when asked, which state comes next.
 * The setters mostly store target names; update and the two checkTransitions turn them into state
 * numbers when first needed, so a state may name one that is created later. The setters that take
 * a slot or phase ignore one that does not exist. The input form of checkTransitions starts from
 * the countdown form's answer and replaces it with the first input transition that holds, while
 * update decides separately from the animation's time.
 */
#include "anim/machine/AnimationState.h"

#include "anim/api/AnimationStates.h"
#include "anim/machine/AnimRandom.h"
#include "anim/machine/AnimationStateMachine.h"
#include "core/Debug.h"
#include "io/api/Input.h"

namespace quor::anim {

AnimationState::AnimationState(AnimationStateMachine* machine, int index, const std::string& name)
    : mMachine(machine), mIndex(index), mName(name) {}

// Stores the number of slots filled so far, so the order against addAnimation matters: before any
// clip the group gets 0, after one ordinary clip 1, after a lone first-person clip 2. A group
// named again keeps its first value.
void AnimationState::setAnimationGroup(const std::string& group) {
    mAnimationGroups.emplace(group, static_cast<unsigned long>(mAnimations.size()));
}

bool AnimationState::addAnimation(const tal2::io::GamePath& path, float speed, bool looping) {
    if (mAnimations.size() >= 2)
        return true;
    AnimationManager::Entry* entry = mMachine->getAnimationManager().getAnimation(path);
    if (!entry)
        return false;
    // The axes are taken out of the clip only here, so setRemoveXYZ has to run before the clip is
    // added. AnimationStateMachine::copyState keeps to this order by copying the state data first.
    if (mRemoveX || mRemoveY || mRemoveZ)
        entry->mAnimation->removeAxisMovement(mRemoveX, mRemoveY, mRemoveZ);
    mAnimations.push_back({entry, speed, looping});
    // The test matches anywhere in the path, folders included. Slot 0 then loses its entry but
    // keeps speed and looping, so getAnimationCount gives 2 and readers of slot 0 must expect a
    // null mEntry.
    if (mAnimations.size() == 1 && path.str().find("1p") != std::string::npos) {
        // A first-person clip alone sits in slot 1.
        mAnimations.push_back(mAnimations.front());
        mAnimations.front().mEntry = nullptr;
    }
    if (mAnimations.size() == 2 && mAnimations[1].mEntry) {
        const std::string& name = mAnimations[1].mEntry->mName;
        // This only logs: the clip stays in slot 1 and the call still succeeds.
        if (name.find("/3P") != std::string::npos)
            tal2::debugError() << "3P animation used on 1P animation group error. path:" << name << " state:" << mName;
    }
    return true;
}

void AnimationState::setAnimationInfo(int slot, float speed, bool looping) {
    if (slot < 0 || slot >= static_cast<int>(mAnimations.size()))
        return;
    mAnimations[static_cast<std::size_t>(slot)].mSpeed = speed;
    mAnimations[static_cast<std::size_t>(slot)].mLooping = looping;
}

// Adds to the current speeds where setAnimationInfo replaces them: 1.0 changed by -0.25 becomes
// 0.75, and repeated calls add up.
void AnimationState::changeAnimationSpeed(float thirdPerson, float firstPerson) {
    mSpeedChanged = true;
    if (!mAnimations.empty())
        mAnimations[0].mSpeed += thirdPerson;
    if (mAnimations.size() > 1)
        mAnimations[1].mSpeed += firstPerson;
}

void AnimationState::addTransitionTwo(int input1, float min1, float max1, int input2, float min2, float max2,
    const std::string& target) {
    // Only the first input's range is widened. With min1 0.5 and max1 1 the range is 0.5 to
    // 999999, so an input of 1.5 still holds. The comparison is exact: 0.99 stays a real limit.
    auto unbounded = [](float v) { return v == -1.0f ? -999999.0f : v == 1.0f ? 999999.0f : v; };
    TransitionInfo t;
    t.mInput1 = input1;
    t.mMin1 = unbounded(min1);
    t.mMax1 = unbounded(max1);
    t.mInput2 = input2;
    t.mMin2 = min2;
    t.mMax2 = max2;
    t.mTargetName = target;
    mTransitions.push_back(std::move(t));
}

void AnimationState::addTransitionOne(int input, float min, float max, const std::string& target) {
    // With -1 as second input checkTransitions skips the second range, so the zeros are not
    // compared with anything.
    addTransitionTwo(input, min, max, -1, 0.0f, 0.0f, target);
}

// Gives the newest transition its second condition, replacing one it already has. The limits are
// stored as given, so -1 and 1 are real bounds here.
void AnimationState::addToLatestTransition(int input2, float min2, float max2) {
    if (mTransitions.empty())
        return;
    TransitionInfo& t = mTransitions.back();
    t.mInput2 = input2;
    t.mMin2 = min2;
    t.mMax2 = max2;
}

void AnimationState::returnToState(const std::string& name) { mReturnToStateName = name; }

void AnimationState::addTransitionWhenDone(const std::string& name) {
    // Marks the target unresolved, so the next update looks up the new name even if an earlier one
    // was already resolved.
    mWhenDoneState = -1;
    mWhenDoneStateName = name;
}

void AnimationState::addIdle(const std::string& name) { mIdles.push_back({-1, name}); }

void AnimationState::clearAllIdles() { mIdles.clear(); }

// The two vectors run in parallel, name i belonging to state i, and must grow together because
// update uses one index for both.
void AnimationState::addRandomTransition(const std::string& name) {
    mRandomTransitionNames.push_back(name);
    mRandomTransitionStates.push_back(-1);
}

void AnimationState::setOtherState(int k, const std::string& name) {
    if (k != 0 && k != 1)
        return;
    mOtherStateNames[k] = name;
    mOtherStates[k] = -1;
}

void AnimationState::setRemoveXYZ(bool x, bool y, bool z) {
    mRemoveX = x;
    mRemoveY = y;
    mRemoveZ = z;
}

void AnimationState::setSpeed(float s0, float s1, float s2) {
    mSpeed[0] = s0;
    mSpeed[1] = s1;
    mSpeed[2] = s2;
}

// Null for a phase other than 0 and 1, which setWave and setValue turn into no action. With enable
// set, changing a single wave or fade is enough to switch the phase on.
AnimationState::CameraShake* AnimationState::shakePhase(int phase, bool enable) {
    if (phase != 0 && phase != 1)
        return nullptr;
    CameraShake& shake = mCameraShake[phase];
    if (enable)
        shake.mEnabled = true;
    return &shake;
}

namespace {

// The member pointer says which wave to set, so the six wave setters share one null check.
void setWave(AnimationState::CameraShake* shake, AnimationState::ShakeWave AnimationState::CameraShake::*wave,
    float amplitude, float frequency) {
    if (shake)
        shake->*wave = {amplitude, frequency};
}

void setValue(AnimationState::CameraShake* shake, float AnimationState::CameraShake::*field, float value) {
    if (shake)
        shake->*field = value;
}

const char* const kPoseName = "_POSE_";
}  // namespace

void AnimationState::setCameraShakePitch(int phase, float amplitude, float frequency) {
    setWave(shakePhase(phase, true), &CameraShake::mPitch, amplitude, frequency);
}
void AnimationState::setCameraShakeYaw(int phase, float amplitude, float frequency) {
    setWave(shakePhase(phase, true), &CameraShake::mYaw, amplitude, frequency);
}
void AnimationState::setCameraShakeRoll(int phase, float amplitude, float frequency) {
    setWave(shakePhase(phase, true), &CameraShake::mRoll, amplitude, frequency);
}
void AnimationState::setCameraShakeUpDown(int phase, float amplitude, float frequency) {
    setWave(shakePhase(phase, true), &CameraShake::mUpDown, amplitude, frequency);
}
void AnimationState::setCameraShakeLeftRight(int phase, float amplitude, float frequency) {
    setWave(shakePhase(phase, true), &CameraShake::mLeftRight, amplitude, frequency);
}
void AnimationState::setCameraShakeInOut(int phase, float amplitude, float frequency) {
    setWave(shakePhase(phase, true), &CameraShake::mInOut, amplitude, frequency);
}
void AnimationState::setCameraShakeFadeIn(int phase, float rate) {
    setValue(shakePhase(phase, true), &CameraShake::mFadeIn, rate);
}
void AnimationState::setCameraShakeFadeOut(int phase, float rate) {
    setValue(shakePhase(phase, true), &CameraShake::mFadeOut, rate);
}
void AnimationState::setCameraShakeMinFactor(int phase, float factor) {
    setValue(shakePhase(phase, true), &CameraShake::mMinFactor, factor);
}
void AnimationState::setCameraShakeTimeToShake(int phase, float seconds) {
    // Enable is false here: a time limit alone does not switch the phase on, nor does it switch an
    // enabled one off.
    setValue(shakePhase(phase, false), &CameraShake::mTimeToShake, seconds);
}

// Numbers already resolved are copied along with the names; they keep their meaning because both
// states belong to the same machine in copyState.
void AnimationState::copyStateData(const AnimationState* from) {
    if (!from || from == this)
        return;
    mRemoveX = from->mRemoveX;
    mRemoveY = from->mRemoveY;
    mRemoveZ = from->mRemoveZ;
    mTransitionItem = from->mTransitionItem;
    mUseRandomStartTime = from->mUseRandomStartTime;
    mFlags = from->mFlags;
    mMorphFactor = from->mMorphFactor;
    for (int i = 0; i < 3; ++i)
        mSpeed[i] = from->mSpeed[i];
    mIdles = from->mIdles;
    mTransitions = from->mTransitions;
    mAnimationGroups = from->mAnimationGroups;
    mReturnToState = from->mReturnToState;
    mReturnToStateName = from->mReturnToStateName;
    mWhenDoneState = from->mWhenDoneState;
    mWhenDoneStateName = from->mWhenDoneStateName;
    mRandomTransitionNames = from->mRandomTransitionNames;
    mRandomTransitionStates = from->mRandomTransitionStates;
    for (int k = 0; k < 2; ++k) {
        mCameraShake[k] = from->mCameraShake[k];
        mOtherStateNames[k] = from->mOtherStateNames[k];
        mOtherStates[k] = from->mOtherStates[k];
    }
}

const AnimationState::AnimationInfo* AnimationState::getAnimation(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(mAnimations.size()))
        return nullptr;
    return &mAnimations[static_cast<std::size_t>(slot)];
}

// The pose name is answered before the machine is asked. Return and when-done targets come through
// here; the other kinds of target go straight to findState, where that name has no special
// meaning.
int AnimationState::lookUp(const std::string& name) const {
    if (name == kPoseName)
        return kPoseState;
    return mMachine->findState(name);
}

int AnimationState::getOtherState(int k) {
    if (k != 0 && k != 1)
        return kStateNone;
    if (mOtherStates[k] == kStateUnresolved) {
        const int found = mMachine->findState(mOtherStateNames[k]);
        // A failed lookup is stored as kStateNone, so the name is not searched again until
        // setOtherState sets a new one.
        mOtherStates[k] = found >= 0 ? found : kStateNone;
    }
    return mOtherStates[k];
}

// Either input counts, but a transition without a first input is passed over, just as
// checkTransitions never takes one.
bool AnimationState::hasInputTransition(int input) const {
    for (const TransitionInfo& t : mTransitions)
        if (t.mInput1 != -1 && (t.mInput1 == input || t.mInput2 == input))
            return true;
    return false;
}

// A when-done target takes precedence and waits for the animation to end. Without one, the item or
// random redirect is given at once, whatever the time.
int AnimationState::update(float time, const std::string& suffix) {
    if (mWhenDoneState == kStateUnresolved) {
        const int found = lookUp(mWhenDoneStateName);
        mWhenDoneState = found >= 0 ? found : kStateNone;
    }
    if (mWhenDoneState < 0) {
        if (mTransitionItem) {
            // Looked up on each call and not stored, since the suffix belongs to the caller: state
            // Run with suffix Box leads to RunBox.
            const int found = mMachine->findState(mName + suffix);
            return found >= 0 ? found : kStateNone;
        }
        if (mRandomTransitionStates.empty())
            return kStateUnresolved;
        // The check above keeps the modulo from dividing by zero. With 3 targets a pick of 7 gives
        // index 1. An unknown name leaves -1, which means stay.
        const std::size_t pick = static_cast<std::size_t>(randomPick()) % mRandomTransitionStates.size();
        int& target = mRandomTransitionStates[pick];
        if (target == kStateUnresolved)
            target = mMachine->findState(mRandomTransitionNames[pick]);
        return target;
    }
    // Exactly 0 and exactly 1 still count as running. A clip with negative speed ends below 0.
    return time > 1.0f || time < 0.0f ? mWhenDoneState : kStateUnresolved;
}

void AnimationState::resolveReturnToState() {
    // A state that returns to itself is the only kind whose idles checkTransitions plays.
    if (mTransitionItem || mReturnToStateName.empty()) {
        mReturnToState = mIndex;
    } else {
        mReturnToState = lookUp(mReturnToStateName);
        if (mReturnToState < 0)
            tal2::debugError() << "return to " << mReturnToStateName << " not found";
    }
    // Idles of unknown names go.
    std::vector<CompoundStateInfo> known;
    // Dropping unknown idles lets checkTransitions return a picked idle's state without checking
    // it.
    for (CompoundStateInfo& idle : mIdles) {
        idle.mState = mMachine->findState(idle.mName);
        if (idle.mState >= 0)
            known.push_back(idle);
    }
    mIdles = std::move(known);
}

int AnimationState::checkTransitions(float countdown) {
    if (mReturnToState == kStateUnresolved)
        resolveReturnToState();
    if (countdown >= 0.0f || mReturnToState != mIndex)
        return mReturnToState;
    // The idle time ran out in a state that returns to itself.
    if (!mIdles.empty())
        return mIdles[static_cast<std::size_t>(randomPick()) % mIdles.size()].mState;
    return mReturnToState;
}

int AnimationState::checkTransitions(const tal2::io::PlayerInput& input, float& s0, float& s1, float& s2,
    float countdown) {
    s0 = mSpeed[0];
    s1 = mSpeed[1];
    s2 = mSpeed[2];
    // Runs before the transitions are tested, so the return target and the idles get resolved even
    // when an input transition wins.
    const int back = checkTransitions(countdown);
    // The order of adding is the priority: the first transition that holds ends the search.
    for (TransitionInfo& t : mTransitions) {
        if (t.mTargetState == kStateNone)
            continue;
        if (t.mTargetState == kStateUnresolved) {
            const int found = mMachine->findState(t.mTargetName);
            // The failure is remembered as kStateNone and the name is cleared, so later calls skip
            // this transition without another lookup.
            t.mTargetState = found >= 0 ? found : kStateNone;
            t.mTargetName.clear();
            if (t.mTargetState == kStateNone)
                continue;
        }
        if (t.mInput1 == -1)
            continue;
        const float v1 = input.getInput(t.mInput1);
        // Both limits are inclusive: with 0.5 to 999999 an input of 0.5 holds and 0.49 does not.
        if (v1 < t.mMin1 || v1 > t.mMax1)
            continue;
        if (t.mInput2 != -1) {
            const float v2 = input.getInput(t.mInput2);
            if (v2 < t.mMin2 || v2 > t.mMax2)
                continue;
        }
        return t.mTargetState;
    }
    return back;
}

}  // namespace quor::anim

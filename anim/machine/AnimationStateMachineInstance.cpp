/*
 * Moves one object's cursor through the states of the active machine and applies the result to a
 * skeleton or a camera matrix. The checkTransitions calls and updateState choose the next state
 * and hand it to setCurrentState, which only marks the change; startOrAdvance, called from
 * updateState, then starts the animation or moves its time and blend weight on. updateAnimations
 * reads that time and weight, so it shows nothing until updateState has started an animation. The
 * camera shake keeps its own clock, fade and phase in the same cursor and advances only in
 * getCameraShakeTransform.
 */
#include "anim/machine/AnimationStateMachineInstance.h"

#include "anim/api/AnimationStates.h"
#include "anim/machine/AnimRandom.h"
#include "anim/machine/AnimationStateMachine.h"
#include "core/Debug.h"
#include "core/MathScalar.h"
#include "io/api/Input.h"

#include <cmath>

namespace quor::anim {

using tal2::Mat4;
using tal2::Vec4;

namespace {

AnimationStateMachine* activeMachine() { return AnimationStateMachine::getActiveAnimationStateMachine(); }

void reportCycle(const char* what, const AnimationState* state) {
    tal2::debugError() << "Animation states " << what << " in a cycle: stopped at state "
                       << (state ? state->getName() : std::string("?"));
}

// The wave's value at the time, scaled by k; 0 for a wave without amplitude. The phase is taken modulo
// a full turn, so a long shake keeps oscillating.
float wave(const AnimationState::ShakeWave& w, float k, float time) {
    if (w.mAmplitude == 0.0f)
        return 0.0f;
    // The frequency is in radians per second: 12.57 gives about two swings a second.
    const double phase = std::fmod(static_cast<double>(time) * w.mFrequency, 6.283185307179586);
    return k * w.mAmplitude * static_cast<float>(std::sin(phase));
}

// m = m x R for the rotation by the angle (degrees) about axis 0 (x), 1 (y) or 2 (z).
void turn(Mat4& m, int axis, float degrees) {
    const float radians = tal2::clampAngle(tal2::degToRad(degrees));
    float s = 0, c = 1;
    tal2::sincos(radians, s, c);
    Mat4 r;
    r.setIdentity();
    // The sine has the opposite sign in the z turn (row 0 holds -s) from the x turn (row 1 holds
    // +s) and the y turn (row 2 holds +s), so a positive roll turns in the opposite sense.
    // Changing one sign mirrors that shake axis.
    if (axis == 0) {
        r[1] = Vec4(0, c, s, 0);
        r[2] = Vec4(0, -s, c, 0);
    } else if (axis == 1) {
        r[0] = Vec4(c, 0, -s, 0);
        r[2] = Vec4(s, 0, c, 0);
    } else {
        r[0] = Vec4(c, -s, 0, 0);
        r[1] = Vec4(s, c, 0, 0);
    }
    m.mult(m, r);
}
}  // namespace

// Looks the number up in whichever machine is active now, without comparing serials: after a new
// init, a cursor in state 5 means state 5 of the new machine.
AnimationState* AnimationStateMachineInstance::currentState() const {
    AnimationStateMachine* machine = activeMachine();
    return machine ? machine->getState(mCurrentState) : nullptr;
}

const AnimationState::AnimationInfo* AnimationStateMachineInstance::running() const {
    AnimationStateMachine* machine = activeMachine();
    // A slot started on a replaced machine must not be read from the new one, where the same
    // number can name another state.
    if (!machine || machine->getSerial() != mAnimationMachine)
        return nullptr;
    const AnimationState* state = machine->getState(mAnimationState);
    return state ? state->getAnimation(mAnimationSlot) : nullptr;
}

int AnimationStateMachineInstance::getRunningSlot() const { return running() ? mAnimationSlot : -1; }

// The speed factor and the start time are kept. mStartedState becomes -1 so that the next
// updateState counts as entering the state, even if it is the one that ran before.
void AnimationStateMachineInstance::reset(int state) {
    mCurrentState = mPoseState = state;
    mStartedState = -1;
    mSoundTrigger = 0;
    mFireHeld = false;
    mShakeTime = 0.0f;
    mShakeTimeLeft = -1.0f;
    mIdleCountdown = 10.0f;
    mAnimationState = mAnimationSlot = -1;
    mTime = 0.0f;
    mShakeFade = 0.0f;
    mShakeFadingIn = true;
    mShakePhase = 0;
}

bool AnimationStateMachineInstance::setCurrentState(int state) {
    // Values below -10 mean that no shake time is loaded, so the next shake call takes the state's
    // full mTimeToShake again. This stands before the equality test, so setting the current state
    // again also renews a shake that is still running.
    mShakeTimeLeft = -20.0f;
    if (state == mCurrentState)
        return false;
    mCurrentState = state;
    // Holds idles off until startOrAdvance sets the real countdown.
    mIdleCountdown = 1000.0f;
    mAnimationState = mAnimationSlot = -1;
    mShakeFade = 0.0f;
    mShakeFadingIn = true;
    mShakePhase = 0;
    return true;
}

int AnimationStateMachineInstance::getCurrentState(float& s0, float& s1, float& s2) const {
    const AnimationState* state = currentState();
    // Without a state, s0 to s2 keep the caller's values.
    if (!state)
        return -1;
    s0 = state->getSpeed(0);
    s1 = state->getSpeed(1);
    s2 = state->getSpeed(2);
    return mCurrentState;
}

unsigned int AnimationStateMachineInstance::getCurrentStateFlags() const {
    const AnimationState* state = currentState();
    return state ? state->getFlags() : 0;
}

int AnimationStateMachineInstance::getOtherState(int k) const {
    AnimationState* state = currentState();
    return state ? state->getOtherState(k) : -1;
}

int AnimationStateMachineInstance::getSoundTrigger() {
    const AnimationState* state = currentState();
    // A negative trigger in the state is reported as 0.
    mSoundTrigger = state && state->getSoundTrigger() >= 0 ? state->getSoundTrigger() : 0;
    return mSoundTrigger;
}

// Advances the running animation of the started state, or starts the state's animation; true when a
// state that resets the skeleton starts.
bool AnimationStateMachineInstance::startOrAdvance(AnimationState& state, float dt, int slot) {
    const AnimationState::AnimationInfo* animation = running();
    // Both tests are needed: the number alone would still match after init replaced the machine,
    // when the animation has to start anew.
    if (state.getIndex() == mStartedState && animation) {
        // Time is a fraction of the clip and is not wrapped here: 0.95 with speed 2, factor 1 and
        // dt 0.05 gives 1.05, which AnimationState::update takes as done.
        mTime += mSpeedFactor * dt * animation->mSpeed;
        // The morph factor is blend weight per second: a factor of 5 reaches full weight in 0.2
        // seconds.
        mBlend += dt * state.getMorphFactor();
        if (mBlend >= 1.0f)
            mBlend = 1.0f;
        return false;
    }
    // Worked out before mStartedState is overwritten, so restarting the same state does not ask
    // for another skeleton reset.
    const bool result = state.getResetSkeleton() && state.getIndex() != mStartedState;
    mStartedState = state.getIndex();
    // The next idle is due after 4 to 7 seconds.
    mIdleCountdown = static_cast<float>(4 + (randomPick() & 3));
    if (slot == kFirstPersonIfAnySlot)
        slot = state.getAnimationCount() == 1 ? kThirdPersonSlot : kFirstPersonSlot;
    const AnimationState::AnimationInfo* info = state.getAnimation(slot);
    // With no animation in the slot, running() stays empty, so this start is repeated at each
    // updateState and the idle countdown is renewed each time.
    if (!info) {
        mAnimationState = mAnimationSlot = -1;
        mTime = 100.0f;  // so a when-done target is taken at once
        return result;
    }
    mAnimationState = state.getIndex();
    mAnimationSlot = slot;
    mAnimationMachine = state.getMachine()->getSerial();
    // A morph factor above 1000 means no blending: the animation starts at full weight.
    mBlend = state.getMorphFactor() > 1000.0f ? 1.0f : 0.0f;
    // A looping animation with neither a random start nor a positive mStartTime carries on from
    // the time the cursor already has.
    if (!info->mLooping)
        mTime = info->mSpeed < 0.0f ? 1.0f : 0.0f;  // a negative speed plays backwards
    else if (state.getUseRandomStartTime())
        mTime = static_cast<float>(randomPick() & 255) / 255.0f;
    else if (mStartTime > 0.0f)
        mTime = mStartTime;
    return result;
}

bool AnimationStateMachineInstance::updateState(float dt, int slot, const std::string& suffix) {
    AnimationStateMachine* machine = activeMachine();
    if (!machine)
        return false;
    bool result = false;
    // A chain of redirects settles within one call; a cycle stops after as many changes as there are states.
    for (int changes = 0;;) {
        AnimationState* state = machine->getState(mCurrentState);
        // A state that resets the skeleton is handled once, in the call that starts it; later
        // calls neither advance it nor follow its targets.
        if (!state || (state->getIndex() == mStartedState && state->getResetSkeleton()))
            return result;
        // startOrAdvance must stay on the left of the ||: on the right it would be skipped once
        // result is true, and the next state in the chain would not start.
        result = startOrAdvance(*state, dt, slot) || result;
        mIdleCountdown -= dt;
        int next = state->update(mTime, suffix);
        if (next == kPoseState || next == kStateNone)
            next = mPoseState;
        if (next < 0 || next == mCurrentState)
            return result;
        setCurrentState(next);
        // Entering the pose state ends the chain; its animation starts at the next call.
        if (next == mPoseState)
            return result;
        // With two states that redirect to each other, A to B is change 1 and B to A is change 2,
        // which reaches the count and is reported with B, the state just left.
        if (++changes >= machine->getStateCount()) {
            reportCycle("redirect", state);
            return result;
        }
    }
}

void AnimationStateMachineInstance::checkTransitions(const tal2::io::PlayerInput& input, float& s0, float& s1,
    float& s2) {
    AnimationStateMachine* machine = activeMachine();
    if (!machine)
        return;
    for (int changes = 0;;) {
        AnimationState* state = machine->getState(mCurrentState);
        // States that reset the skeleton do not react to input.
        if (!state || state->getResetSkeleton())
            return;
        if (state->getIndex() != mStartedState)
            mIdleCountdown = 1000.0f;  // no idle before the state's animation starts
        const AnimationState::AnimationInfo* animation = running();
        // Limited to one-shot animations in states that have a fire transition; elsewhere
        // mFireHeld keeps its last value.
        if (animation && !animation->mLooping && state->hasInputTransition(tal2::io::PIFire)) {
            // Each new press of fire replays the animation; holding it does not.
            const float fire = input.getInput(tal2::io::PIFire);
            if (fire > 0.0f && !mFireHeld)
                mTime = animation->mSpeed < 0.0f ? 1.0f : 0.0f;
            mFireHeld = fire > 0.0f;
        }
        // Overwrites s0 to s2 on each pass, so the caller ends up with the speeds of the last
        // state checked.
        int next = state->checkTransitions(input, s0, s1, s2, mIdleCountdown);
        if (next < 0 || next == mCurrentState || (next == kPoseState && mCurrentState == mPoseState))
            return;
        if (next == kPoseState)
            next = mPoseState;
        setCurrentState(next);
        if (++changes >= machine->getStateCount()) {
            reportCycle("transitions", state);
            return;
        }
    }
}

// Takes at most one step per call and, unlike the version with input, also leaves states that
// reset the skeleton.
void AnimationStateMachineInstance::checkTransitions() {
    AnimationState* state = currentState();
    if (!state)
        return;
    if (state->getIndex() != mStartedState)
        mIdleCountdown = 1000.0f;
    int next = state->checkTransitions(mIdleCountdown);
    if (next == kPoseState)
        next = mPoseState;
    if (next >= 0 && next != mCurrentState)
        setCurrentState(next);
}

void AnimationStateMachineInstance::updateAnimations(Skeleton& skeleton, int slot, int limit) {
    const AnimationState* state = currentState();
    const AnimationState::AnimationInfo* animation = running();
    // slot only decides whether the state has such an animation; the clip applied is the running
    // one, whichever slot it started in.
    if (!state || !animation || slot >= state->getAnimationCount() || !animation->mEntry)
        return;
    BoneAnimation& clip = *animation->mEntry->mAnimation;
    // The slot data says whether to loop but the clip does the playing, so the flag is passed on
    // just before each use.
    clip.setLooping(animation->mLooping);
    clip.applyOnSkeleton(skeleton, mTime, mBlend, limit);
}

void AnimationStateMachineInstance::forceUpdateAnimations(Skeleton& skeleton, int slot, int limit) {
    const AnimationState* state = currentState();
    // Needs no running animation: the clip comes straight from the current state, and mBlend is
    // ignored.
    const AnimationState::AnimationInfo* animation = state ? state->getAnimation(slot) : nullptr;
    if (!animation || !animation->mEntry)
        return;
    BoneAnimation& clip = *animation->mEntry->mAnimation;
    clip.setLooping(animation->mLooping);
    clip.applyOnSkeleton(skeleton, mTime, 1.0f, limit);
}

void AnimationStateMachineInstance::changeAnimationSpeed(float thirdPerson, float firstPerson) {
    // Acts on the state held by the machine, not on this cursor; setSpeedFactor is the setting for
    // one cursor alone.
    if (AnimationState* state = currentState())
        state->changeAnimationSpeed(thirdPerson, firstPerson);
}

bool AnimationStateMachineInstance::getCameraShakeTransform(Mat4& m, float dt, float intensity) {
    m.setIdentity();
    AnimationState* state = currentState();
    // A shake cursor in state 0 shakes nothing.
    if (!state || mCurrentState == 0 || mShakePhase == -1)
        return false;
    static const AnimationState::CameraShake kOff;
    // Phases 0 and 1 come from the state; once the second has faded out, the phase is 2 and kOff
    // is used.
    const AnimationState::CameraShake& shake =
        mShakePhase >= 0 && mShakePhase < 2 ? state->getCameraShake(mShakePhase) : kOff;
    if (!shake.mEnabled) {
        mShakeTime = 0.0f;
        mShakeTimeLeft = -20.0f;
        // Phase -1 keeps the shake off until reset or a change to another state sets it to 0.
        mShakePhase = -1;
        // A state with no animation, transitions, return target or transition item has nothing
        // left to do after its shake, so the cursor goes to state 0.
        if (state->getAnimationCount() == 0 && state->getTransitions().empty() && state->getReturnToState() == -1 &&
            !state->getTransitionItem())
            reset(0);
        return false;
    }
    // Loads the time once per shake. With mTimeToShake 2 and dt 0.5 the rest is 1.5, 1 and 0.5 for
    // three shaking calls, and the fourth reaches 0 and resets.
    if (shake.mTimeToShake > 0.0f && mShakeTimeLeft < -10.0f)
        mShakeTimeLeft = shake.mTimeToShake;
    mShakeTime += dt;
    mShakeTimeLeft -= dt;
    if (shake.mTimeToShake > 0.0f && mShakeTimeLeft <= 0.0f) {
        reset(0);
        return false;
    }

    if (mShakeFadingIn) {
        // The fades are rates per second: mFadeIn 4 with dt 0.125 adds 0.5 a call and is full
        // after two. A rate of 0 gives full strength at once.
        mShakeFade = shake.mFadeIn > 0.0f ? mShakeFade + shake.mFadeIn * dt : 1.0f;
        if (mShakeFade >= 1.0f) {
            mShakeFade = 1.0f;
            mShakeFadingIn = false;
        }
    } else if (shake.mFadeOut > 0.0f) {
        mShakeFade -= shake.mFadeOut * dt;
        if (mShakeFade < 0.001f) {
            mShakeFade = 0.0f;
            ++mShakePhase;
            mShakeFadingIn = true;
        }
    }
    // The raised value is stored, so the next fade-out step starts from it: with a minimum of 0.3
    // and steps of 0.1 the fade returns to 0.3 each call and the phase does not end by fading.
    if (mShakeFade < shake.mMinFactor)
        mShakeFade = shake.mMinFactor;

    const float k = intensity * mShakeFade;
    const AnimationState::ShakeWave* turns[3] = {&shake.mPitch, &shake.mYaw, &shake.mRoll};
    for (int axis = 0; axis < 3; ++axis)
        if (turns[axis]->mAmplitude != 0.0f)
            turn(m, axis, wave(*turns[axis], k, mShakeTime));
    // Added after the turns, so the offsets are not rotated.
    m(3, 0) += wave(shake.mLeftRight, k, mShakeTime);
    m(3, 1) += wave(shake.mUpDown, k, mShakeTime);
    m(3, 2) += wave(shake.mInOut, k, mShakeTime);
    return true;
}

}  // namespace quor::anim

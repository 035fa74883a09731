#pragma once
// One object's cursor into the active animation state machine: its state, how far the state's animation
// has played and blended in, when an idle variation is due, and where a camera shake stands. It names
// states by number and looks them up in the active machine at every call, so without a machine, or with
// a number the machine lacks, every call does nothing. The running animation is held together with the
// machine it started on: once init replaced that machine, none runs until a state starts again.
#include "anim/machine/AnimationState.h"
#include "core/Matrix4.h"
#include "io/api/InputFwd.h"

#include <string>

namespace quor::anim {

class Skeleton;

class AnimationStateMachineInstance {
public:
    AnimationStateMachineInstance() = default;

    // The state becomes current and the pose state (the target of "_POSE_"); everything else restarts.
    void reset(int state);
    // False when the state is current already; otherwise the state's animation starts at the next
    // updateState, blending in over the pose the skeleton holds.
    bool setCurrentState(int state);
    int getCurrentState() const { return mCurrentState; }
    // The current state's three speeds and its number; -1 without one.
    int getCurrentState(float& s0, float& s1, float& s2) const;
    unsigned int getCurrentStateFlags() const;
    int getOtherState(int k) const;
    int getSoundTrigger();

    // Advances the animation and takes when-done and redirect transitions; slot 0 third person, 1 first
    // person, 58 first person when the state has two animations. True when it entered a state that asks
    // the object to reset its skeleton.
    bool updateState(float dt, int slot, const std::string& suffix);
    // Input, return and idle transitions; s0 to s2 get the speeds of the last state checked.
    void checkTransitions(const tal2::io::PlayerInput& input, float& s0, float& s1, float& s2);
    void checkTransitions();

    // The running animation on the skeleton at the cursor's time and blend weight.
    void updateAnimations(Skeleton& skeleton, int slot, int limit);
    // The current state's animation in slot at the cursor's time, fully weighted.
    void forceUpdateAnimations(Skeleton& skeleton, int slot, int limit);
    void changeAnimationSpeed(float thirdPerson, float firstPerson);
    // The camera-shake matrix of this cursor's state; false, with m the identity, when none shakes.
    bool getCameraShakeTransform(tal2::Mat4& m, float dt, float intensity);

    void setSpeedFactor(float factor) { mSpeedFactor = factor; }
    float getSpeedFactor() const { return mSpeedFactor; }
    void setStartTime(float time) { mStartTime = time; }
    float getTime() const { return mTime; }
    float getBlend() const { return mBlend; }
    int getPoseState() const { return mPoseState; }
    // The state "_POSE_" and unknown targets return to, without touching the current state.
    void setPoseState(int state) { mPoseState = state; }
    // Restarts the running animation's blend-in from weight.
    void setBlend(float weight) { mBlend = weight; }
    int getStartedState() const { return mStartedState; }
    float getIdleCountdown() const { return mIdleCountdown; }
    signed char getShakePhase() const { return mShakePhase; }
    float getShakeFade() const { return mShakeFade; }
    // The slot of the running animation, -1 when none runs on the active machine.
    int getRunningSlot() const;

private:
    // The current state in the active machine, or none.
    AnimationState* currentState() const;
    // The running animation's slot data, or none (no animation, or the machine it started on is gone).
    const AnimationState::AnimationInfo* running() const;
    bool startOrAdvance(AnimationState& state, float dt, int slot);
    bool checkInputOnce(const tal2::io::PlayerInput& input, float& s0, float& s1, float& s2);

    float mSpeedFactor = 1.0f;
    bool mFireHeld = false;
    float mShakeTime = 0.0f;
    float mShakeTimeLeft = -20.0f;
    float mShakeFade = 0.0f;
    bool mShakeFadingIn = false;
    signed char mShakePhase = 0;
    int mSoundTrigger = 0;
    int mPoseState = 0;
    int mCurrentState = -2;
    int mStartedState = -1;
    float mIdleCountdown = 10.0f;
    // The running animation: a slot of the state it started in, on the machine of that serial.
    int mAnimationState = -1;
    int mAnimationSlot = -1;
    unsigned int mAnimationMachine = 0;
    float mTime = 0.0f;
    float mBlend = 0.0f;
    float mStartTime = 0.0f;
};

}  // namespace quor::anim

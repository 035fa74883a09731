#pragma once
// One state of the animation state machine: up to two animations (third and first person), the input
// transitions, the state to return to when none holds, the state to go to when the animation is done,
// idle variations, random redirects, speeds, flags for the object, a sound trigger and two camera-shake
// phases. Scripts configure the machine's active state through the console; the cursors of the objects
// (AnimationStateMachineInstance) ask it where to go.
#include "anim/clip/AnimationManager.h"
#include "io/api/InputFwd.h"

#include <map>
#include <string>
#include <vector>

namespace quor::anim {

class AnimationStateMachine;

class AnimationState {
public:
    struct AnimationInfo {
        AnimationManager::Entry* mEntry = nullptr;  // none for an empty slot
        float mSpeed = 1.0f;                        // time advance per second; may be negative
        bool mLooping = false;
    };

    struct TransitionInfo {
        int mInput1 = -1;  // a player-input number; -1 none
        int mInput2 = -1;
        float mMin1 = 0, mMax1 = 0, mMin2 = 0, mMax2 = 0;
        int mTargetState = -1;
        std::string mTargetName;  // cleared once resolved
    };

    struct CompoundStateInfo {
        int mState = -1;
        std::string mName;
    };

    // An amplitude and a frequency.
    struct ShakeWave {
        float mAmplitude = 0;
        float mFrequency = 0;
    };

    struct CameraShake {
        bool mEnabled = false;
        float mTimeToShake = 0;  // seconds; 0 unlimited
        ShakeWave mPitch, mYaw, mRoll, mUpDown, mLeftRight, mInOut;
        float mFadeIn = 0, mFadeOut = 0, mMinFactor = 0;
    };

    AnimationState(AnimationStateMachine* machine, int index, const std::string& name);

    // ---- configuration (the console commands)
    void setAnimationGroup(const std::string& group);
    // Adds the clip (loaded by the machine's manager) to the next free slot; a "1p" clip added first goes
    // to slot 1. False when the clip cannot be loaded; true, doing nothing, with two animations already.
    bool addAnimation(const tal2::io::GamePath& path, float speed, bool looping);
    void setAnimationInfo(int slot, float speed, bool looping);
    void changeAnimationSpeed(float thirdPerson, float firstPerson);
    // min1 or max1 given exactly as -1 or 1 stands for no limit.
    void addTransitionTwo(int input1, float min1, float max1, int input2, float min2, float max2,
        const std::string& target);
    void addTransitionOne(int input, float min, float max, const std::string& target);
    void addToLatestTransition(int input2, float min2, float max2);
    void returnToState(const std::string& name);
    void addTransitionWhenDone(const std::string& name);
    void addIdle(const std::string& name);
    void clearAllIdles();
    void addRandomTransition(const std::string& name);
    void setOtherState(int k, const std::string& name);
    void setResetSkeleton() { mResetSkeleton = true; }
    void setRemoveXYZ(bool x, bool y, bool z);
    void setSpeed(float s0, float s1, float s2);
    void setMorphFactor(float factor) { mMorphFactor = factor; }
    void setFlag(int bits) { mFlags |= static_cast<unsigned int>(bits); }
    void addTransitionItem() { mTransitionItem = true; }
    void setUseRandomStartTime(bool on) { mUseRandomStartTime = on; }
    void setSoundTrigger(int trigger) { mSoundTrigger = trigger; }
    void setCameraShakePitch(int phase, float amplitude, float frequency);
    void setCameraShakeYaw(int phase, float amplitude, float frequency);
    void setCameraShakeRoll(int phase, float amplitude, float frequency);
    void setCameraShakeUpDown(int phase, float amplitude, float frequency);
    void setCameraShakeLeftRight(int phase, float amplitude, float frequency);
    void setCameraShakeInOut(int phase, float amplitude, float frequency);
    void setCameraShakeFadeIn(int phase, float rate);
    void setCameraShakeFadeOut(int phase, float rate);
    void setCameraShakeMinFactor(int phase, float factor);
    void setCameraShakeTimeToShake(int phase, float seconds);
    // The configuration of another state, without its animations, name, index, sound trigger and the
    // reset-skeleton and speed-changed flags.
    void copyStateData(const AnimationState* from);

    // ---- decisions (-1: stay)
    // Other-state link k (0 or 1), resolved on first use; -2 for an unknown name or another k.
    int getOtherState(int k);
    bool hasInputTransition(int input) const;
    // The when-done or redirect target at the animation's time; suffix names the caller's item state.
    int update(float time, const std::string& suffix);
    // The return or idle target: the idle countdown (seconds) ran out when below 0.
    int checkTransitions(float countdown);
    // The first input transition that holds, else the return decision; s0 to s2 get the state's speeds.
    int checkTransitions(const tal2::io::PlayerInput& input, float& s0, float& s1, float& s2, float countdown);

    // ---- state read by the cursors and the objects
    int getIndex() const { return mIndex; }
    const std::string& getName() const { return mName; }
    AnimationStateMachine* getMachine() const { return mMachine; }
    int getAnimationCount() const { return static_cast<int>(mAnimations.size()); }
    const AnimationInfo* getAnimation(int slot) const;
    const std::vector<AnimationInfo>& getAnimations() const { return mAnimations; }
    const std::vector<TransitionInfo>& getTransitions() const { return mTransitions; }
    const std::vector<CompoundStateInfo>& getIdles() const { return mIdles; }
    const std::vector<std::string>& getRandomTransitionNames() const { return mRandomTransitionNames; }
    const std::vector<int>& getRandomTransitionStates() const { return mRandomTransitionStates; }
    const std::map<std::string, unsigned long>& getAnimationGroups() const { return mAnimationGroups; }
    const CameraShake& getCameraShake(int phase) const { return mCameraShake[phase]; }
    const std::string& getReturnToStateName() const { return mReturnToStateName; }
    int getReturnToState() const { return mReturnToState; }
    const std::string& getWhenDoneStateName() const { return mWhenDoneStateName; }
    int getWhenDoneState() const { return mWhenDoneState; }
    const std::string& getOtherStateName(int k) const { return mOtherStateNames[k]; }
    unsigned int getFlags() const { return mFlags; }
    int getSoundTrigger() const { return mSoundTrigger; }
    bool getResetSkeleton() const { return mResetSkeleton; }
    bool getSpeedChanged() const { return mSpeedChanged; }
    void clearSpeedChanged() { mSpeedChanged = false; }
    bool getTransitionItem() const { return mTransitionItem; }
    bool getUseRandomStartTime() const { return mUseRandomStartTime; }
    bool getRemoveX() const { return mRemoveX; }
    bool getRemoveY() const { return mRemoveY; }
    bool getRemoveZ() const { return mRemoveZ; }
    float getMorphFactor() const { return mMorphFactor; }
    float getSpeed(int i) const { return mSpeed[i]; }

private:
    friend class AnimationStateMachine;  // copyState renames the copied names

    CameraShake* shakePhase(int phase, bool enable);
    // A target name as a state number: 65535 for "_POSE_", -1 when unknown.
    int lookUp(const std::string& name) const;
    void resolveReturnToState();

    int mSoundTrigger = -1;
    bool mResetSkeleton = false;
    bool mSpeedChanged = false;
    bool mRemoveX = false, mRemoveY = false, mRemoveZ = false;
    bool mTransitionItem = false;
    bool mUseRandomStartTime = false;
    std::vector<std::string> mRandomTransitionNames;
    std::vector<int> mRandomTransitionStates;
    unsigned int mFlags = 0;
    AnimationStateMachine* mMachine;
    float mMorphFactor = 5.0f;
    int mReturnToState = -1;
    std::string mReturnToStateName;
    CameraShake mCameraShake[2];
    int mWhenDoneState = -2;
    std::string mWhenDoneStateName;
    float mSpeed[3] = {1, 1, 1};
    std::vector<CompoundStateInfo> mIdles;
    std::vector<TransitionInfo> mTransitions;
    int mIndex;
    std::string mName;
    std::vector<AnimationInfo> mAnimations;
    std::map<std::string, unsigned long> mAnimationGroups;
    std::string mOtherStateNames[2];
    int mOtherStates[2] = {-2, -2};
};

}  // namespace quor::anim

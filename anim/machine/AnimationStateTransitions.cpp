// Where a state sends a cursor: the other-state links, the when-done and redirect targets, the return
// and idle targets, and the input transitions. Names are resolved to state numbers at their first use.
#include "anim/api/AnimationStates.h"
#include "anim/machine/AnimRandom.h"
#include "anim/machine/AnimationState.h"
#include "anim/machine/AnimationStateMachine.h"
#include "core/Debug.h"
#include "io/api/Input.h"

namespace quor::anim {

namespace {

const char* const kPoseName = "_POSE_";

}  // namespace

// The pose name must match exactly, while findState ignores case. kPoseState is a marker that the
// cursor replaces with its own pose state.
int AnimationState::lookUp(const std::string& name) const {
    if (name == kPoseName)
        return kPoseState;
    return mMachine->findState(name);
}

int AnimationState::getOtherState(int k) {
    if (k != 0 && k != 1)
        return kStateNone;
    // Resolved once. A miss is stored as kStateNone, so a state created under that name later is
    // not picked up; create the states before cursors run.
    if (mOtherStates[k] == kStateUnresolved) {
        const int found = mMachine->findState(mOtherStateNames[k]);
        mOtherStates[k] = found >= 0 ? found : kStateNone;
    }
    return mOtherStates[k];
}

bool AnimationState::hasInputTransition(int input) const {
    // An mInput1 of -1 marks a transition without an input condition, which does not count here.
    for (const TransitionInfo& t : mTransitions)
        if (t.mInput1 != -1 && (t.mInput1 == input || t.mInput2 == input))
            return true;
    return false;
}

int AnimationState::update(float time, const std::string& suffix) {
    if (mWhenDoneState == kStateUnresolved) {
        const int found = lookUp(mWhenDoneStateName);
        mWhenDoneState = found >= 0 ? found : kStateNone;
    }
    // A when-done target takes precedence over the transition item and the random targets, which
    // are followed at once, whatever the time.
    if (mWhenDoneState < 0) {
        if (mTransitionItem) {
            // Looked up at each call because the suffix comes from the caller: a state "Stand"
            // with suffix "Rifle" leads to "StandRifle". For a miss, kStateNone makes updateState
            // go to the pose state.
            const int found = mMachine->findState(mName + suffix);
            return found >= 0 ? found : kStateNone;
        }
        if (mRandomTransitionStates.empty())
            return kStateUnresolved;
        // Each entry is equally likely, so a name listed twice gets twice the chance.
        const std::size_t pick = static_cast<std::size_t>(randomPick()) % mRandomTransitionStates.size();
        int& target = mRandomTransitionStates[pick];
        if (target == kStateUnresolved)
            target = mMachine->findState(mRandomTransitionNames[pick]);
        return target;
    }
    // Exactly 0 and 1 are not done, because those are the start times for forward and backward
    // play; an animation that has just started must not end at once.
    return time > 1.0f || time < 0.0f ? mWhenDoneState : kStateUnresolved;
}

void AnimationState::resolveReturnToState() {
    if (mTransitionItem || mReturnToStateName.empty()) {
        // Returning to itself means staying, and it is also the condition for idles in
        // checkTransitions.
        mReturnToState = mIndex;
    } else {
        mReturnToState = lookUp(mReturnToStateName);
        if (mReturnToState < 0)
            tal2::debugError() << "return to " << mReturnToStateName << " not found";
    }
    // Idles of unknown names go.
    std::vector<CompoundStateInfo> known;
    for (CompoundStateInfo& idle : mIdles) {
        idle.mState = mMachine->findState(idle.mName);
        if (idle.mState >= 0)
            known.push_back(idle);
    }
    // The kept idles all have valid numbers, so checkTransitions can use its random pick untested.
    mIdles = std::move(known);
}

int AnimationState::checkTransitions(float countdown) {
    if (mReturnToState == kStateUnresolved)
        resolveReturnToState();
    // An idle is due only below 0, and a state with another return target goes there without
    // waiting for the countdown.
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
    // Serves as the fallback when no input transition matches.
    const int back = checkTransitions(countdown);
    // The first match in list order wins, so order is priority.
    for (TransitionInfo& t : mTransitions) {
        if (t.mTargetState == kStateNone)
            continue;
        if (t.mTargetState == kStateUnresolved) {
            const int found = mMachine->findState(t.mTargetName);
            // An unknown target turns the transition off for good: its name is cleared and later
            // calls skip it.
            t.mTargetState = found >= 0 ? found : kStateNone;
            t.mTargetName.clear();
            if (t.mTargetState == kStateNone)
                continue;
        }
        if (t.mInput1 == -1)
            continue;
        const float v1 = input.getInput(t.mInput1);
        // Both ends are included: a range of 0.5 to 1 accepts 0.5 and rejects 0.49. A second
        // input, if set, must be in its range as well.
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

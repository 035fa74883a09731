// A generated "Animations/AnimationStates.con", run by the game's console, builds the machine it
// describes: states with their clips, transitions, returns, idles, redirects, settings and shakes, and a
// copy made while the script runs.
#include "tests/anim/machine/CommandsTest.h"
#include "tools/content/AnimationStatesScript.h"

namespace quor::anim::test {
namespace {

using quor::tal2::tool::ScriptState;

// Gives these tests their own suite name. The inherited constructor starts the animation module
// and discards the active machine, so the script begins without one.
class AnimationStatesScriptTest : public CommandsTest {};

// Sets the pitch and up/down waves, where [0] is the amplitude and [1] the frequency. The other
// fields keep the ScriptShake defaults, and expectShake compares those as well.
quor::tal2::tool::ScriptShake fireShake() {
    quor::tal2::tool::ScriptShake s;
    s.used = true;
    s.pitch[0] = 2;
    s.pitch[1] = 10;
    s.upDown[0] = 0.5f;
    s.upDown[1] = 20;
    s.fadeIn = 10;
    s.fadeOut = 2;
    s.timeToShake = 0.5f;
    return s;
}

// The order matters: the test finds states by index, so Stand must stay 0, Crouch 3, Lie Down 4
// and StandReload 5, and the copy made from the last one becomes 6. Fields left unset are checked
// too, against their defaults.
std::vector<ScriptState> soldierStates() {
    std::vector<ScriptState> states(6);
    ScriptState& stand = states[0];
    stand.name = "Stand";
    stand.animations = {{"Animations/3P/Stand.baf", 1, true}, {"Animations/1P/Stand_1p.baf", 1.25f, true}};
    // Both transitions end at 1, which the machine is expected to hold as an open limit. The
    // second also needs input 0 between -0.5 and 0.5, and that range is expected unchanged.
    stand.transitions = {{29, 0.5f, 1, "Crouch"}, {8, 0.5f, 1, "StandFire", 0, -0.5f, 0.5f}};
    stand.idles = {"StandScratch"};
    stand.flags = 1;
    stand.speakSymbol = "s";
    ScriptState& scratch = states[1];
    scratch.name = "StandScratch";
    scratch.animations = {{"Animations/3P/StandScratch.baf", 0.5f, false}};
    scratch.whenDone = "Stand";
    scratch.soundTrigger = 3;
    scratch.randomStartTime = true;
    ScriptState& fire = states[2];
    fire.name = "StandFire";
    fire.animations = {{"Animations/3P/StandFire.baf", -1, false}};
    fire.returnTo = "Stand";
    fire.removeY = true;
    fire.shakes[0] = fireShake();
    ScriptState& crouch = states[3];
    crouch.name = "Crouch";
    crouch.animations = {{"Animations/3P/Crouch.baf", 0.8f, true}};
    crouch.returnTo = "Stand";
    crouch.otherStates[0] = "Stand";
    // The space in this name checks that the script passes it to the console as one argument.
    crouch.otherStates[1] = "Lie Down";
    crouch.morphFactor = 2000;
    crouch.flags = 6;
    crouch.speed[0] = 0.5f;
    crouch.speed[2] = 0.3f;
    ScriptState& lie = states[4];
    lie.name = "Lie Down";
    // A first-person clip without a third-person one; expectState looks for it at index 1, not 0.
    lie.animations = {{"Animations/1P/LieDown_1p.baf", 1, false}};
    lie.resetSkeleton = true;
    lie.transitionItem = true;
    lie.randomTransitions = {"Stand", "Crouch"};
    lie.shakes[1].used = true;
    lie.shakes[1].roll[0] = 1;
    lie.shakes[1].roll[1] = 3;
    lie.shakes[1].minFactor = 0.25f;
    ScriptState& reload = states[5];
    reload.name = "StandReload";
    reload.animations = {{"Animations/3P/StandReload.baf", 0.75f, false},
        {"Animations/1P/StandReload_1p.baf", 1.5f, false}};
    reload.whenDone = "Stand";
    // The pair is the new text, then the text it replaces. Stand becomes Crouch in the state's
    // name, its clip paths and its when-done name, so StandReload gives CrouchReload.
    reload.copies = {{"Crouch", "Stand"}};
    return states;
}

// Compares with exact equality, so each number has to survive being written as script text and
// read back by the console. The label tells which state and which shake failed.
void expectShake(const AnimationState::CameraShake& actual, const quor::tal2::tool::ScriptShake& described,
    const std::string& what) {
    EXPECT_EQ(actual.mEnabled, described.used) << what;
    const std::pair<const AnimationState::ShakeWave*, const float*> waves[] = {{&actual.mPitch, described.pitch},
        {&actual.mYaw, described.yaw}, {&actual.mRoll, described.roll}, {&actual.mUpDown, described.upDown},
        {&actual.mLeftRight, described.leftRight}, {&actual.mInOut, described.inOut}};
    for (const auto& [wave, values] : waves) {
        EXPECT_EQ(wave->mAmplitude, values[0]) << what;
        EXPECT_EQ(wave->mFrequency, values[1]) << what;
    }
    EXPECT_EQ(actual.mFadeIn, described.fadeIn) << what;
    EXPECT_EQ(actual.mFadeOut, described.fadeOut) << what;
    EXPECT_EQ(actual.mMinFactor, described.minFactor) << what;
    EXPECT_EQ(actual.mTimeToShake, described.timeToShake) << what;
}

// Checks one built state against its description. The ASSERT lines leave just this function when a
// count differs, which keeps the loops below from indexing past the end; the caller goes on with
// the next state.
void expectState(const AnimationState& s, const ScriptState& described) {
    const std::string& what = described.name;
    EXPECT_EQ(s.getName(), described.name);
    // The search is case-sensitive and matches the "_1p" of the file name, not the "1P" folder.
    // For Lie Down, with that single clip, the state must report two animations and hold the clip
    // at index 1. Stand has two clips, so they stay at 0 and 1.
    const bool firstPersonAlone =
        described.animations.size() == 1 && described.animations[0].path.find("1p") != std::string::npos;
    ASSERT_EQ(s.getAnimationCount(), firstPersonAlone ? 2 : static_cast<int>(described.animations.size())) << what;
    for (std::size_t i = 0; i < described.animations.size(); ++i) {
        const AnimationState::AnimationInfo* a = s.getAnimation(static_cast<int>(firstPersonAlone ? 1 : i));
        EXPECT_EQ(a->mEntry->mName, described.animations[i].path) << what;
        EXPECT_EQ(a->mSpeed, described.animations[i].speed) << what;
        EXPECT_EQ(a->mLooping, described.animations[i].looping) << what;
        // Removing Y is expected on the loaded clip itself as well as on the state, which is
        // checked further down.
        EXPECT_EQ(a->mEntry->mAnimation->getRemoveY(), described.removeY) << what;
    }
    ASSERT_EQ(s.getTransitions().size(), described.transitions.size()) << what;
    for (std::size_t i = 0; i < described.transitions.size(); ++i) {
        const AnimationState::TransitionInfo& t = s.getTransitions()[i];
        const quor::tal2::tool::ScriptTransition& e = described.transitions[i];
        EXPECT_EQ(t.mInput1, e.input) << what;
        // For the first input, a minimum of -1 and a maximum of 1 stand for no limit. The range
        // 0.5 to 1 is therefore expected as 0.5 to 999999. The second input's range is compared as
        // written.
        EXPECT_EQ(t.mMin1, e.min == -1 ? -999999.0f : e.min) << what;
        EXPECT_EQ(t.mMax1, e.max == 1 ? 999999.0f : e.max) << what;
        EXPECT_EQ(t.mInput2, e.input2) << what;
        EXPECT_EQ(t.mMin2, e.min2) << what;
        EXPECT_EQ(t.mMax2, e.max2) << what;
        EXPECT_EQ(t.mTargetName, e.target) << what;
    }
    EXPECT_EQ(s.getReturnToStateName(), described.returnTo) << what;
    EXPECT_EQ(s.getWhenDoneStateName(), described.whenDone) << what;
    // -2 means that no when-done state is named; -1 means that one is named but its index has not
    // been looked up. Running the script must leave the name unresolved even though the target
    // state exists by then.
    EXPECT_EQ(s.getWhenDoneState(), described.whenDone.empty() ? -2 : -1) << what;
    ASSERT_EQ(s.getIdles().size(), described.idles.size()) << what;
    for (std::size_t i = 0; i < described.idles.size(); ++i)
        EXPECT_EQ(s.getIdles()[i].mName, described.idles[i]) << what;
    EXPECT_EQ(s.getRandomTransitionNames(), described.randomTransitions) << what;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.getSpeed(i), described.speed[i]) << what;
    EXPECT_EQ(s.getMorphFactor(), described.morphFactor) << what;
    EXPECT_EQ(s.getFlags(), described.flags) << what;
    EXPECT_EQ(s.getSoundTrigger(), described.soundTrigger) << what;
    EXPECT_EQ(s.getResetSkeleton(), described.resetSkeleton) << what;
    EXPECT_EQ(s.getTransitionItem(), described.transitionItem) << what;
    EXPECT_EQ(s.getUseRandomStartTime(), described.randomStartTime) << what;
    EXPECT_EQ(s.getRemoveY(), described.removeY) << what;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(s.getOtherStateName(k), described.otherStates[k]) << what;
        expectShake(s.getCameraShake(k), described.shakes[k], what + " shake " + std::to_string(k));
    }
}

TEST_F(AnimationStatesScriptTest, AGeneratedScriptBuildsTheMachineItDescribes) {
    const std::vector<ScriptState> states = soldierStates();
    // The clips are written before the script runs, because the states name them by path and
    // expectState reads the loaded entries.
    for (const ScriptState& s : states)
        for (const quor::tal2::tool::ScriptAnimation& a : s.animations)
            addFile(a.path, quor::tal2::tool::clipBytes(clipOf("b", {0, 45}, {Vec3(), Vec3(0, 0.5f, 0)})));
    // The copy's renamed paths need files of their own, since no entry in the described states
    // lists them.
    for (const char* path : {"Animations/3P/CrouchReload.baf", "Animations/1P/CrouchReload_1p.baf"})
        addFile(path, quor::tal2::tool::clipBytes(clipOf("b", {0}, {Vec3()})));
    addFile("Animations/AnimationStates.con", quor::tal2::tool::animationStatesScript(states));

    std::string result;
    ASSERT_TRUE(tal2::io::mainConsole->run("Animations/AnimationStates.con", "", "", "", "", "", "", "", "", result))
        << result;
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();
    // The fixture discarded any earlier machine, so one that exists now was created by the script.
    ASSERT_NE(machine(), nullptr);
    // One more than described: the six states and the copy of StandReload.
    ASSERT_EQ(machine()->getStateCount(), static_cast<int>(states.size()) + 1);
    for (std::size_t i = 0; i < states.size(); ++i)
        expectState(*machine()->getState(static_cast<int>(i)), states[i]);
    EXPECT_EQ(machine()->getSpeakConnectionState('s'), 0);

    // The expected copy starts from StandReload and changes what the replacement touches; speeds
    // and looping must carry over. The list of copies is still in it, but expectState does not
    // compare that.
    ScriptState copy = states[5];
    copy.name = "CrouchReload";
    copy.animations[0].path = "Animations/3P/CrouchReload.baf";
    copy.animations[1].path = "Animations/1P/CrouchReload_1p.baf";
    copy.whenDone = "Crouch";
    expectState(*machine()->getState(6), copy);
    // Copying must not change the active state: it is still StandReload, although CrouchReload has
    // the higher index.
    EXPECT_EQ(machine()->getActiveState()->getName(), "StandReload");
    // The names resolve as the cursors use them.
    EXPECT_EQ(machine()->getState(3)->getOtherState(1), 4);
    // Lookup by name ignores case.
    EXPECT_EQ(machine()->findState("lie down"), 4);
}

}  // namespace
}  // namespace quor::anim::test

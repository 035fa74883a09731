// Cursors: blending in, playing backwards, when-done, pose and redirects, fire replays, idles, the
// reset-skeleton freeze, camera shakes, a machine replaced under a cursor, and cycles in the states.
#include "anim/api/AnimationStates.h"
#include "anim/machine/AnimationStateMachineInstance.h"
#include "core/Random.h"
#include "tests/anim/machine/MachineTest.h"

namespace quor::anim::test {
namespace {

using tal2::io::PIFire;
using tal2::io::PIYaw;

// Builds a few states on the machine and drives one cursor through them in steps of time. reset or
// setCurrentState chooses a state, checkTransitions follows inputs, returns and idles, and
// updateState moves the animation on and follows redirects. The first updateState in a state only
// starts its animation, at time 0 or at 1 when played backwards, so the tests count one more
// update than the time needs. A cursor holds its state as an index into the current machine, so
// the order of the addState calls fixes the numbers compared below.
class CursorTest : public MachineTest {
protected:
    AnimationStateMachineInstance cursor;
    // Receive the three speeds of the state that checkTransitions or getCurrentState ends in.
    float s0 = 0, s1 = 0, s2 = 0;
};

TEST_F(CursorTest, AStateBlendsInAtItsMorphFactor) {
    addState("Start");
    AnimationState& slow = addState("Slow", {"Animations/Slow.baf"});
    AnimationState& at_once = addState("AtOnce", {"Animations/AtOnce.baf"});
    at_once.setMorphFactor(2000);
    cursor.reset(0);
    ASSERT_TRUE(cursor.setCurrentState(slow.getIndex()));
    // Setting the state the cursor is already in changes nothing and returns false.
    EXPECT_FALSE(cursor.setCurrentState(slow.getIndex()));
    cursor.updateState(0.1f, kThirdPersonSlot, "");  // starts the animation
    EXPECT_EQ(cursor.getBlend(), 0.0f);
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    // The default morph factor is 5, so each 0.1 s adds 0.5: the blend goes 0, 0.5, 1 and is then
    // held at 1.
    EXPECT_FLOAT_EQ(cursor.getBlend(), 0.5f);
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    EXPECT_EQ(cursor.getBlend(), 1.0f);
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    EXPECT_EQ(cursor.getBlend(), 1.0f);

    cursor.setCurrentState(at_once.getIndex());
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    // With a factor of 2000 there is no step at blend 0: the first update already gives 1, where
    // Slow's first gave 0.
    EXPECT_EQ(cursor.getBlend(), 1.0f);
}

TEST_F(CursorTest, APlayOnceAnimationPlaysItsTimeThenTakesItsWhenDoneTarget) {
    addState("Stand");
    AnimationState& back = addState("Back", {"Animations/Back.baf"}, -1, false);
    back.addTransitionWhenDone("Stand");
    AnimationState& forth = addState("Forth", {"Animations/Forth.baf"}, 2, false);
    forth.addTransitionWhenDone("Stand");
    struct Case {
        int state;
        float start;
        int stepsToTheEnd;  // of 0.1 s
    };
    // Steps of 1/8 s: backwards from 1 the time is below 0 after nine; forwards at twice the speed it is
    // above 1 after five.
    for (const Case& c : {Case{back.getIndex(), 1.0f, 9}, Case{forth.getIndex(), 0.0f, 5}}) {
        cursor.reset(0);
        cursor.setCurrentState(c.state);
        cursor.updateState(0.125f, kThirdPersonSlot, "");
        EXPECT_EQ(cursor.getTime(), c.start);
        // Eighths are exact in a float, so the edge is hit precisely. Back reaches 1 - 8/8 = 0
        // after eight steps and Forth 4 * 0.25 = 1 after four. Both values still count as inside
        // the animation, so the state must hold until the one further step after the loop.
        for (int step = 1; step < c.stepsToTheEnd; ++step) {
            cursor.updateState(0.125f, kThirdPersonSlot, "");
            ASSERT_EQ(cursor.getCurrentState(), c.state) << "step " << step;
        }
        cursor.updateState(0.125f, kThirdPersonSlot, "");
        EXPECT_EQ(cursor.getCurrentState(), 0);
    }
}

TEST_F(CursorTest, AStateWithoutTheSlotTakesItsWhenDoneTargetAtOnceAndPoseGoesBackToTheReset) {
    addState("Stand");
    addState("Crouch", {"Animations/Crouch.baf"});
    AnimationState& jump = addState("Jump");
    // Land does not exist yet. That is allowed, as a target's name is looked up when it is first
    // used.
    jump.addTransitionWhenDone("Land");
    addState("Land", {"Animations/Land.baf"});
    AnimationState& shot = addState("Shot", {"Animations/Shot.baf"}, 1, false);
    shot.addTransitionWhenDone("_POSE_");

    // reset also sets the pose state, here Crouch. The setCurrentState calls that follow leave it
    // alone, which is what lets _POSE_ lead back to it.
    cursor.reset(1);
    cursor.setCurrentState(jump.getIndex());
    cursor.updateState(0.1f, kFirstPersonSlot, "");  // no animation at all: time 100
    // A time of 100 lies outside 0 to 1, so Jump counts as done in its first update, and that same
    // update moves on to Land.
    EXPECT_EQ(cursor.getCurrentState(), 3);
    EXPECT_EQ(cursor.getStartedState(), 3);  // and Land started at once
    EXPECT_EQ(cursor.getRunningSlot(), -1);  // though without a first-person slot

    cursor.setCurrentState(shot.getIndex());
    // The first update starts the clip and the other eleven carry its time to about 1.1, past the
    // end of a clip that plays once.
    for (int step = 0; step < 12; ++step)
        cursor.updateState(0.1f, kFirstPersonIfAnySlot, "");  // one animation: slot 0
    EXPECT_EQ(cursor.getCurrentState(), 1);                   // the pose state of the last reset
    EXPECT_EQ(cursor.getPoseState(), 1);
}

TEST_F(CursorTest, PressingFireReplaysAPlayOnceAnimationAndHoldingItDoesNot) {
    addState("Stand");
    AnimationState& fire = addState("Fire", {"Animations/Fire.baf"}, 1, false);
    // The range 5 to 6 is out of reach for the values used here. The transition is there because
    // replaying depends on the state having one on PIFire.
    fire.addTransitionOne(PIFire, 5, 6, "Stand");  // never holds; makes fire replay
    cursor.reset(fire.getIndex());
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    cursor.updateState(0.5f, kThirdPersonSlot, "");
    EXPECT_FLOAT_EQ(cursor.getTime(), 0.5f);
    struct Step {
        float fire;
        float timeAfter;
    };
    // Each step: the input is checked, then 0.25 s pass.
    const Step steps[] = {{1, 0.25f}, {1, 0.5f}, {0, 0.75f}, {1, 0.25f}, {0.5f, 0.5f}};
    for (const Step& step : steps) {
        cursor.checkTransitions(input({{PIFire, step.fire}}), s0, s1, s2);
        cursor.updateState(0.25f, kThirdPersonSlot, "");
        EXPECT_FLOAT_EQ(cursor.getTime(), step.timeAfter) << "fire " << step.fire;
    }
    EXPECT_EQ(cursor.getCurrentState(), fire.getIndex());
}

TEST_F(CursorTest, InputReturnAndIdleTransitions) {
    AnimationState& stand = addState("Stand", {"Animations/Stand.baf"});
    stand.addIdle("Scratch");
    stand.addTransitionOne(PIYaw, 0.5f, 1, "Walk");
    addState("Scratch", {"Animations/Scratch.baf"}).returnToState("Stand");
    AnimationState& walk = addState("Walk", {"Animations/Walk.baf"});
    walk.returnToState("Stand");
    // Input transitions come before the return to Stand, so this one, which leads to Walk itself,
    // keeps the cursor there while yaw is in range.
    walk.addTransitionOne(PIYaw, 0.5f, 1, "Walk");  // walking goes on while the input holds
    walk.setSpeed(2, 4, 8);

    cursor.reset(0);
    cursor.checkTransitions(input({}), s0, s1, s2);
    EXPECT_EQ(cursor.getIdleCountdown(), 1000.0f);  // no idle before the animation starts
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    // The countdown is random. Adding back the 0.1 s of this step, the bounds allow 4 to 7
    // seconds, which is why 8 seconds further down are sure to use it up.
    EXPECT_GE(cursor.getIdleCountdown(), 3.9f - 0.001f);
    EXPECT_LE(cursor.getIdleCountdown(), 6.9f + 0.001f);
    cursor.checkTransitions(input({{PIYaw, 0.75f}}), s0, s1, s2);
    EXPECT_EQ(cursor.getCurrentState(), 2);
    // The check goes on from the new state: Stand leads to Walk, Walk is checked in turn, and its
    // speeds overwrite those of Stand.
    EXPECT_EQ(s2, 8.0f);  // the speeds of the last state checked
    cursor.checkTransitions(input({}), s0, s1, s2);
    // Without yaw nothing holds Walk, so it returns to Stand, whose default speed of 1 is
    // reported.
    EXPECT_EQ(cursor.getCurrentState(), 0);
    EXPECT_EQ(s2, 1.0f);

    cursor.updateState(8.0f, kThirdPersonSlot, "");  // starts Stand
    cursor.updateState(8.0f, kThirdPersonSlot, "");  // and lets its idle time run out
    // Called without input, the check handles only idles and returns: the countdown has run out,
    // so Stand goes to its idle Scratch.
    cursor.checkTransitions();
    EXPECT_EQ(cursor.getCurrentState(), 1);
    // Scratch goes straight back to Stand, even though no update has started its animation.
    cursor.checkTransitions();
    EXPECT_EQ(cursor.getCurrentState(), 0);

    // The value -7 is no speed used here, so a result left unwritten would show.
    float a = -7, b = -7, c = -7;
    EXPECT_EQ(cursor.getCurrentState(a, b, c), 0);
    cursor.setCurrentState(2);
    EXPECT_EQ(cursor.getCurrentState(a, b, c), 2);
    EXPECT_EQ(c, 8.0f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CursorTest, AStateThatResetsTheSkeletonSaysSoOnceAndFreezes) {
    addState("Stand", {"Animations/Stand.baf"});
    AnimationState& dead = addState("Dead", {"Animations/Dead.baf"}, 1, false);
    dead.setResetSkeleton();
    dead.addTransitionWhenDone("Stand");
    // The range -1 to 1 takes every value, so only the freeze can keep the cursor in Dead when the
    // input is checked.
    dead.addTransitionOne(PIYaw, -1, 1, "Stand");
    cursor.reset(0);
    cursor.setCurrentState(1);
    EXPECT_TRUE(cursor.updateState(0.1f, kThirdPersonSlot, ""));
    // Five seconds would finish a clip that plays once, yet the time stays 0 and the when-done
    // target is not taken. The true result comes only with the update that starts the state.
    EXPECT_FALSE(cursor.updateState(5.0f, kThirdPersonSlot, ""));
    cursor.checkTransitions(input({{PIYaw, 0}}), s0, s1, s2);
    EXPECT_EQ(cursor.getCurrentState(), 1);
    EXPECT_EQ(cursor.getTime(), 0.0f);

    // A redirect into it says so too.
    AnimationState& fall = addState("Fall");
    fall.addTransitionWhenDone("Dead");
    cursor.reset(fall.getIndex());
    // Fall has no animation and redirects within this update, so the result has to speak for the
    // state the cursor ends in, not the one it began in.
    EXPECT_TRUE(cursor.updateState(0.1f, kThirdPersonSlot, ""));
    EXPECT_EQ(cursor.getCurrentState(), 1);
}

TEST_F(CursorTest, ShakesFadeInAndOutThenTakeTheNextPhase) {
    addState("NoShake");
    AnimationState& shaking = addState("Shake", {"Animations/Shake.baf"});
    shaking.setCameraShakePitch(0, 2, 10);
    shaking.setCameraShakeUpDown(0, 0.5f, 20);
    // The fades are rates per second: at 0.05 s a step, 10 adds 0.5 and 2 takes off 0.1.
    shaking.setCameraShakeFadeIn(0, 10);
    shaking.setCameraShakeFadeOut(0, 2);
    shaking.setCameraShakeMinFactor(0, 0);
    cursor.reset(0);
    cursor.setCurrentState(1);
    Mat4 m;
    const float dt = 0.05f;
    float time = 0;
    for (int step = 1; step <= 12; ++step) {
        ASSERT_TRUE(cursor.getCameraShakeTransform(m, dt, 1)) << step;
        time += dt;
        // Two steps bring the fade to 1 and ten more bring it back to 0, so phase 0 ends on step
        // 12, which still returns true.
        const float fade = step <= 2 ? 0.5f * static_cast<float>(step) : 1.0f - 0.1f * static_cast<float>(step - 2);
        EXPECT_NEAR(cursor.getShakeFade(), fade, 1e-5f) << step;
        // Row 3 holds the translation. The shake is fade times amplitude times the sine of time
        // multiplied by frequency.
        EXPECT_NEAR(m(3, 1), fade * 0.5f * std::sin(time * 20), 1e-5f) << step;
        // The pitch amplitude is in degrees, so it is converted before its cosine and sine are
        // compared with the matrix.
        const float pitch = tal2::degToRad(fade * 2 * std::sin(time * 10));
        EXPECT_NEAR(m(1, 1), std::cos(pitch), 1e-5f) << step;
        EXPECT_NEAR(m(1, 2), std::sin(pitch), 1e-5f) << step;
    }
    EXPECT_EQ(cursor.getShakePhase(), 1);                    // faded out after 0.5 s
    EXPECT_FALSE(cursor.getCameraShakeTransform(m, dt, 1));  // phase 1 is not enabled: over
    EXPECT_EQ(cursor.getShakePhase(), -1);
    EXPECT_EQ(cursor.getCurrentState(), 1);  // a state with an animation stays
    // Once the shake is over, the matrix has ones on its diagonal again, so no old rotation is
    // left in it.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(m(r, r), 1.0f);

    // Setting a roll enables phase 1, which was skipped above.
    shaking.setCameraShakeRoll(1, 1, 1);
    shaking.setCameraShakeFadeIn(1, 0);  // at once
    // Leaving the state and entering it again starts the shake from phase 0; it had ended at -1.
    cursor.setCurrentState(0);
    cursor.setCurrentState(1);
    for (int step = 0; step < 12; ++step)
        cursor.getCameraShakeTransform(m, dt, 1);
    // The twelve steps use up phase 0 again, so this call is the first of phase 1. With a fade-in
    // of 0 it begins at full strength.
    EXPECT_TRUE(cursor.getCameraShakeTransform(m, dt, 1));
    EXPECT_EQ(cursor.getShakePhase(), 1);
    EXPECT_EQ(cursor.getShakeFade(), 1.0f);
}

TEST_F(CursorTest, AShakeWithATimeEndsWithTheCursorBackInStateZero) {
    addState("NoShake");
    AnimationState& kick = addState("Kick");
    kick.setCameraShakeInOut(0, 0.1f, 30);
    kick.setCameraShakeTimeToShake(0, 0.5f);
    kick.addTransitionWhenDone("NoShake");
    cursor.reset(0);
    cursor.setCurrentState(1);
    Mat4 m;
    for (int step = 1; step <= 3; ++step)
        EXPECT_TRUE(cursor.getCameraShakeTransform(m, 0.125f, 1)) << step;
    // Four steps of 0.125 s add up to exactly 0.5, so the fourth call ends the shake and also
    // changes the state, without any updateState.
    EXPECT_FALSE(cursor.getCameraShakeTransform(m, 0.125f, 1));
    EXPECT_EQ(cursor.getCurrentState(), 0);
    EXPECT_FALSE(cursor.getCameraShakeTransform(m, 0.125f, 1));  // state 0 shakes nothing

    // A state that only shakes (nothing else to do) goes back to state 0 once its shake is over.
    AnimationState& bare = addState("Bare");
    cursor.setCurrentState(bare.getIndex());
    EXPECT_FALSE(cursor.getCameraShakeTransform(m, 0.1f, 1));
    EXPECT_EQ(cursor.getCurrentState(), 0);
}

TEST_F(CursorTest, ACursorHoldsNoAnimationOnceItsMachineIsReplaced) {
    addState("Stand", {"Animations/Stand.baf"});
    cursor.reset(0);
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    cursor.updateState(0.5f, kThirdPersonSlot, "");
    EXPECT_EQ(cursor.getRunningSlot(), 0);
    auto skeleton = skeletonOf({{"MachineBone", -1, translation(0, 0, 0)}});
    cursor.updateAnimations(*skeleton, 0, -1);
    EXPECT_NE(skeleton->getBone(0).mLocal(3, 0), 0.0f);

    AnimationStateMachine::init();  // the clips and states go
    // The cursor is not told about the new machine, yet it must not use a clip that went with the
    // old one.
    EXPECT_EQ(cursor.getRunningSlot(), -1);
    // A fresh skeleton with its bone at 0 makes any write by the cursor visible.
    auto untouched = skeletonOf({{"MachineBone", -1, translation(0, 0, 0)}});
    cursor.updateAnimations(*untouched, 0, -1);
    cursor.forceUpdateAnimations(*untouched, 0, -1);
    EXPECT_EQ(untouched->getBone(0).mLocal(3, 0), 0.0f);
    EXPECT_FALSE(cursor.updateState(0.1f, kThirdPersonSlot, ""));
    // With the state gone, the getters fall back to neutral values: no flags, no linked state,
    // sound trigger 0.
    EXPECT_EQ(cursor.getCurrentStateFlags(), 0u);
    EXPECT_EQ(cursor.getOtherState(0), -1);
    EXPECT_EQ(cursor.getSoundTrigger(), 0);

    // The state starts again on the new machine.
    addState("Stand", {"Animations/Stand.baf"});
    // The cursor still holds index 0, so the next update finds the new Stand there and starts it
    // without a reset.
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    EXPECT_EQ(cursor.getRunningSlot(), 0);
    cursor.forceUpdateAnimations(*untouched, 0, -1);
    EXPECT_NE(untouched->getBone(0).mLocal(3, 0), 0.0f);
}

TEST_F(CursorTest, CyclesOfRedirectsAndTransitionsStopAndAreReported) {
    AnimationState& a = addState("A");
    a.addTransitionWhenDone("B");
    a.addTransitionOne(PIYaw, -1, 1, "B");
    AnimationState& b = addState("B");
    b.addTransitionWhenDone("A");
    b.addTransitionOne(PIYaw, -1, 1, "A");
    addState("Pose");
    cursor.reset(2);
    cursor.setCurrentState(0);
    // Neither state has an animation, so each is done at once and hands over to the other. A
    // single update would never finish without a stop.
    cursor.updateState(0.1f, kThirdPersonSlot, "");
    EXPECT_EQ(errors(), std::vector<std::string>{"Animation states redirect in a cycle: stopped at state A"});
    mCapture.clear();
    cursor.checkTransitions(input({{PIYaw, 0}}), s0, s1, s2);
    // The log gets one report for the whole check, not one for each change of state.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("transitions in a cycle"), std::string::npos);
}

TEST_F(CursorTest, WithoutAMachineOrAStateNothingHappens) {
    cursor.reset(0);
    Mat4 m;
    EXPECT_FALSE(cursor.getCameraShakeTransform(m, 0.1f, 1));
    EXPECT_FALSE(cursor.updateState(0.1f, 0, ""));
    EXPECT_EQ(cursor.getCurrentState(s0, s1, s2), -1);
    cursor.checkTransitions(input({}), s0, s1, s2);
    cursor.checkTransitions();
    // reset keeps the index 0 even without a machine, while the form that fills in speeds answers
    // -1 because there is no state to read them from.
    EXPECT_EQ(cursor.getCurrentState(), 0);
    AnimationStateMachineInstance fresh;
    EXPECT_EQ(fresh.getCurrentState(), kStateNone);
}

}  // namespace
}  // namespace quor::anim::test

// The machine's states: input ranges, when-done, item and random redirects, returns and idles, copies
// of states under new names, speeds and slots, names, and the speed-tweaking scripts.
#include "anim/api/AnimationStates.h"
#include "core/Random.h"
#include "io/api/Console.h"
#include "tests/anim/machine/MachineTest.h"
#include "tests/support/GamePaths.h"

#include <set>

namespace quor::anim::test {
namespace {

using tal2::io::PIFire;
using tal2::io::PIPitch;
using tal2::io::PIYaw;

// Checks what a single state answers when it is asked for its next state, and how the machine
// names, copies and retunes its states. Targets are stored as names and looked up when first used,
// so a state may name one that does not exist. An answer of 0 or more is a state's index;
// kStateNone, kStateUnresolved and kPoseState are the special answers, and which of them a failed
// lookup gives depends on the kind of target. Several tests compare the whole error log, so an
// extra message fails them too.
class AnimationStateTest : public MachineTest {};

TEST_F(AnimationStateTest, AnInputRangeOfMinusOneToOneTakesEveryValue) {
    struct Case {
        float min, max, value;
        bool holds;
    };
    // A minimum of -1 and a maximum of 1 stand for no limit on that side, so 7 is within 0.5 to 1
    // and -3 within -1 to 0. Other limits apply as written and include their own value.
    const Case cases[] = {
        {-1, 1, -5000, true},
        {-1, 1, 0, true},
        {-1, 1, 5000, true},
        {0.5f, 1, 0.49f, false},
        {0.5f, 1, 0.5f, true},
        {0.5f, 1, 1, true},
        {0.5f, 1, 7, true},
        {0, 0.5f, 0.6f, false},
        {-1, 0, 0.1f, false},
        {-1, 0, -3, true},
    };
    for (const Case& c : cases) {
        AnimationStateMachine::init();
        // idle is used again after the next addState, so a state must keep its address when others
        // are added.
        AnimationState& idle = addState("Idle");
        addState("Target");
        idle.addTransitionOne(PIYaw, c.min, c.max, "Target");
        float s[3];
        // When the range does not hold, the answer is 0: Idle has no return target and so returns
        // to itself while the idle time, here 5, is above zero.
        EXPECT_EQ(idle.checkTransitions(input({{PIYaw, c.value}}), s[0], s[1], s[2], 5), c.holds ? 1 : 0)
            << c.min << ".." << c.max << " with " << c.value;
    }
}

TEST_F(AnimationStateTest, InputTransitionsAreCheckedInOrderWithTheirSecondCondition) {
    AnimationState& idle = addState("Idle");
    addState("Aim");
    addState("Walk");
    idle.setSpeed(0.5f, 2, 3);
    // A target that is not found is passed over, and the check goes on with the next transition.
    idle.addTransitionOne(PIYaw, 0.5f, 1, "Missing");  // never taken
    idle.addTransitionOne(PIYaw, 0.5f, 1, "Aim");
    idle.addToLatestTransition(PIPitch, 0.2f, 0.4f);
    idle.addTransitionOne(PIYaw, -1, 1, "Walk");
    struct Case {
        tal2::io::PlayerInput in;
        int target;
    };
    // Yaw 0.7 with pitch 0.3 satisfies both conditions of Aim. Pitch 0.5 is above its maximum of
    // 0.4 and an unmapped pitch of 0 is below 0.2, so both fall through to Walk, which takes every
    // yaw.
    const Case cases[] = {
        {input({{PIYaw, 0.7f}, {PIPitch, 0.3f}}), 1},
        {input({{PIYaw, 0.7f}, {PIPitch, 0.5f}}), 2},
        {input({{PIYaw, 0.7f}}), 2},  // an unmapped input reads 0
        {input({}), 2},
    };
    for (const Case& c : cases) {
        float s0 = 0, s1 = 0, s2 = 0;
        EXPECT_EQ(idle.checkTransitions(c.in, s0, s1, s2, 5), c.target);
        EXPECT_EQ(s0, 0.5f);
        EXPECT_EQ(s2, 3.0f);
    }
    // PIPitch occurs only as a second condition, and that counts as well.
    EXPECT_TRUE(idle.hasInputTransition(PIPitch));
    EXPECT_FALSE(idle.hasInputTransition(PIFire));
    EXPECT_EQ(idle.getTransitions()[0].mTargetState, kStateNone);
    // Once the index is known the name is emptied, so a later reader has to use mTargetState.
    EXPECT_EQ(idle.getTransitions()[1].mTargetName, "");  // resolved
}

TEST_F(AnimationStateTest, WhenDoneTargetsAreTakenOnceTheTimeLeavesZeroToOne) {
    addState("Next");
    AnimationState& fire = addState("Fire", {"Animations/Fire.baf"}, 1, false);
    fire.addTransitionWhenDone("next");
    // Within 0 to 1 the answer is also kStateUnresolved, so this value means "no redirect now" as
    // well as "target not found".
    EXPECT_EQ(fire.update(0.4f, ""), kStateUnresolved);
    EXPECT_EQ(fire.update(1.01f, ""), 0);
    EXPECT_EQ(fire.update(-0.01f, ""), 0);
    // Each call replaces the earlier when-done target, and the new name is looked up afresh.
    fire.addTransitionWhenDone("_POSE_");
    EXPECT_EQ(fire.update(1.01f, ""), kPoseState);
    fire.addTransitionWhenDone("Nowhere");
    EXPECT_EQ(fire.update(1.01f, ""), kStateUnresolved);
    EXPECT_EQ(fire.getWhenDoneState(), kStateNone);
}

TEST_F(AnimationStateTest, ItemAndRandomRedirectsAreTakenAtOnce) {
    addState("Reload_Rifle");
    AnimationState& reload = addState("Reload");
    reload.addTransitionItem();
    // The item text is added to the state's own name: "Reload" and "_Rifle" give Reload_Rifle,
    // state 0. The time 0.5 is inside the animation, so such redirects do not wait for its end.
    EXPECT_EQ(reload.update(0.5f, "_Rifle"), 0);
    EXPECT_EQ(reload.update(0.5f, "_Bazooka"), kStateNone);

    AnimationState& pick = addState("Pick");
    for (const char* target : {"A", "B", "C"}) {
        addState(target);
        pick.addRandomTransition(target);
    }
    std::set<int> seen;
    // A fixed seed makes the draws repeatable; 60 of them are ample to meet each of the three
    // targets.
    tal2::Rand.setSeed(17);
    for (int i = 0; i < 60; ++i)
        seen.insert(pick.update(0.5f, ""));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(pick.getRandomTransitionStates(), (std::vector<int>{3, 4, 5}));

    AnimationState& lost = addState("Lost");
    lost.addRandomTransition("Nowhere");
    // An unknown random target gives kStateUnresolved, whereas an unknown item above gave
    // kStateNone.
    EXPECT_EQ(lost.update(0.5f, ""), kStateUnresolved);
}

TEST_F(AnimationStateTest, ReturnsAndIdlesAreResolvedAtTheirFirstUse) {
    AnimationState& stand = addState("Stand");
    addState("Scratch");
    stand.addIdle("Scratch");
    stand.addIdle("Yawn");                       // unknown: dropped
    EXPECT_EQ(stand.checkTransitions(1.0f), 0);  // returns to itself
    // The first check looked up the idles although none was due. Yawn is dropped without a
    // message, as the log compared below shows.
    ASSERT_EQ(stand.getIdles().size(), 1u);
    EXPECT_EQ(stand.getIdles()[0].mState, 1);
    EXPECT_EQ(stand.checkTransitions(-0.5f), 1);  // the countdown ran out: an idle

    AnimationState& crouch = addState("Crouch");
    crouch.returnToState("Stand");
    EXPECT_EQ(crouch.checkTransitions(1.0f), 0);
    // Crouch has no idles, so even with the countdown run out it takes its return state.
    EXPECT_EQ(crouch.checkTransitions(-1.0f), 0);
    AnimationState& posed = addState("Posed");
    posed.returnToState("_POSE_");
    EXPECT_EQ(posed.checkTransitions(1.0f), kPoseState);

    AnimationState& lost = addState("Lost");
    lost.returnToState("Nowhere");
    EXPECT_EQ(lost.checkTransitions(1.0f), kStateUnresolved);
    // A failed return is not remembered: the name is looked up and reported again on each check,
    // hence the two messages.
    EXPECT_EQ(lost.checkTransitions(1.0f), kStateUnresolved);
    EXPECT_EQ(errors(), (std::vector<std::string>{"return to Nowhere not found", "return to Nowhere not found"}));

    stand.setOtherState(0, "crouch");
    stand.setOtherState(1, "Nowhere");
    stand.setOtherState(2, "Stand");  // no third link
    EXPECT_EQ(stand.getOtherState(0), 2);
    EXPECT_EQ(stand.getOtherState(1), kStateNone);
    EXPECT_EQ(stand.getOtherState(2), kStateNone);
}

TEST_F(AnimationStateTest, CopyState2MakesTheCrouchingStateOfTheActiveOne) {
    addState("Stand");
    addState("Crouch");
    AnimationState& reload =
        addState("StandReload", {"Animations/3P/StandReload.baf", "Animations/1P/StandReload_1p.baf"}, 0.75f);
    // The second animation gets its own speed and loop flag, to show that the copy takes them over
    // slot by slot.
    reload.setAnimationInfo(1, 1.5f, false);
    reload.addTransitionOne(PIFire, 0.5f, 1, "StandFire");
    reload.returnToState("Stand");
    reload.addTransitionWhenDone("StandAim");
    reload.addIdle("StandScratch");
    reload.setOtherState(1, "StandProne");
    reload.setFlag(4);
    reload.setSoundTrigger(9);
    reload.setCameraShakePitch(1, 2, 3);
    // The clips for the new names must be there before the copy is made, or the copy is given up.
    addClip("Animations/3P/CrouchReload.baf");
    addClip("Animations/1P/CrouchReload_1p.baf");

    // The first name replaces the second throughout the active state: StandReload becomes
    // CrouchReload, and its clip paths and the names of its targets change in the same way.
    machine().copyState2("Crouch", "Stand");
    // Unlike a newly created state, a copy does not become active, so the later calls still work
    // from StandReload.
    EXPECT_EQ(machine().getActiveState(), &reload);
    ASSERT_EQ(machine().getStateCount(), 4);
    AnimationState& copy = *machine().getState(3);
    EXPECT_EQ(copy.getName(), "CrouchReload");
    ASSERT_EQ(copy.getAnimationCount(), 2);
    EXPECT_EQ(copy.getAnimation(0)->mEntry->mName, "Animations/3P/CrouchReload.baf");
    EXPECT_EQ(copy.getAnimation(0)->mSpeed, 0.75f);
    EXPECT_EQ(copy.getAnimation(1)->mEntry->mName, "Animations/1P/CrouchReload_1p.baf");
    EXPECT_EQ(copy.getAnimation(1)->mSpeed, 1.5f);
    EXPECT_FALSE(copy.getAnimation(1)->mLooping);
    // CrouchFire does not exist. The copy only rewrites names and leaves finding them to the first
    // use.
    EXPECT_EQ(copy.getTransitions()[0].mTargetName, "CrouchFire");
    EXPECT_EQ(copy.getReturnToStateName(), "Crouch");
    EXPECT_EQ(copy.getWhenDoneStateName(), "CrouchAim");
    EXPECT_EQ(copy.getIdles()[0].mName, "CrouchScratch");
    EXPECT_EQ(copy.getOtherStateName(1), "CrouchProne");
    EXPECT_EQ(copy.getFlags(), 4u);
    EXPECT_EQ(copy.getCameraShake(1).mPitch.mFrequency, 3.0f);
    EXPECT_EQ(copy.getSoundTrigger(), -1);  // not copied

    // Nothing to rename, a name that exists, or clips that do not load: no copy.
    machine().copyState2("Lie", "Kneel");
    machine().copyState2("Crouch", "Stand");
    machine().copyState2("Lie", "Stand");
    EXPECT_EQ(machine().getStateCount(), 4);
    // A copy whose clips do not load must not stay behind under its new name.
    EXPECT_EQ(machine().findState("LieReload"), -1);
    EXPECT_EQ(machine().getActiveState(), &reload);
}

TEST_F(AnimationStateTest, SpeedsAndSlots) {
    AnimationState& both = addState("Both", {"Animations/a.baf", "Animations/b.baf"}, 2);
    // A third animation is ignored, yet the result is true, so the result does not show that a
    // slot was filled.
    EXPECT_TRUE(both.addAnimation(tarvos::test::gamePath("Animations/a.baf"), 5, true));  // a third: ignored
    EXPECT_EQ(both.getAnimationCount(), 2);
    // Passing 4711 leaves the speed of that slot as it is: slot 0 stays at 2 while slot 1 becomes
    // 3.
    machine().setAnimationSpeed("both", 4711, 3);
    EXPECT_EQ(both.getAnimation(0)->mSpeed, 2.0f);
    EXPECT_EQ(both.getAnimation(1)->mSpeed, 3.0f);
    machine().set3pAnimationSpeed("Both", 0.5f);
    machine().set1pAnimationSpeed("Both", 4711);
    EXPECT_EQ(both.getAnimation(0)->mSpeed, 0.5f);
    EXPECT_EQ(both.getAnimation(1)->mSpeed, 3.0f);
    EXPECT_TRUE(both.getSpeedChanged());
    // The values are added to the speeds: 0.5 + 0.25 gives 0.75 and 3 - 1 gives 2.
    both.changeAnimationSpeed(0.25f, -1);
    EXPECT_EQ(both.getAnimation(0)->mSpeed, 0.75f);
    EXPECT_EQ(both.getAnimation(1)->mSpeed, 2.0f);

    AnimationState& first = addState("FirstPerson", {"Animations/1p/Aim.baf"});
    ASSERT_EQ(first.getAnimationCount(), 2);
    // A clip from the 1p folder goes into slot 1 even when it comes first. Slot 0 then counts but
    // has no entry, so code going through the slots must allow for a null mEntry.
    EXPECT_EQ(first.getAnimation(0)->mEntry, nullptr);
    EXPECT_EQ(first.getAnimation(1)->mEntry->mName, "Animations/1p/Aim.baf");

    // The log has to be empty up to here, as the next check compares all of it.
    EXPECT_TRUE(errors().empty());
    addState("Mixed", {"Animations/Run.baf", "Animations/3P/Run.baf"});
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "3P animation used on 1P animation group error. path:Animations/3P/Run.baf state:Mixed"});
    AnimationState& empty = addState("Empty");
    EXPECT_FALSE(empty.addAnimation(tarvos::test::gamePath("Animations/Missing.baf"), 1, true));
    // A clip that does not load takes up no slot.
    EXPECT_EQ(empty.getAnimationCount(), 0);
}

TEST_F(AnimationStateTest, NamesLookupsAndReports) {
    addState("Stand");
    addState("stand");  // the same name ignoring case: reported, made anyway
    EXPECT_EQ(errors(), std::vector<std::string>{"createState. State already exists:stand"});
    EXPECT_EQ(machine().getStateCount(), 2);
    // Lookup ignores case and returns the first match, so the second state is out of its reach.
    EXPECT_EQ(machine().findState("STAND"), 0);
    EXPECT_EQ(machine().getActiveState()->getIndex(), 1);
    // The active state is "stand" at this point. Only an exact comparison tells "Stand" apart from
    // it and moves back to index 0.
    machine().setActiveState("Stand");  // exact names only
    EXPECT_EQ(machine().getActiveState()->getIndex(), 0);
    EXPECT_EQ(machine().getState(2), nullptr);
    EXPECT_EQ(machine().getState(-1), nullptr);

    mCapture.clear();
    machine().setActiveState("STAND");  // no working path: not reported
    EXPECT_TRUE(errors().empty());
    tal2::io::mainConsole->setWorkingPath("Animations/");
    machine().setActiveState("Sit");
    // The console is shared, so its working path is put back before anything else runs; the path
    // also opens the error text.
    tal2::io::mainConsole->setWorkingPath("");
    EXPECT_EQ(errors(), std::vector<std::string>{"Animations/ state not found: Sit"});
    EXPECT_EQ(machine().getActiveState()->getIndex(), 0);

    mCapture.clear();
    machine().addSpeakConnectionSymbol("a");
    machine().addSpeakConnectionSymbol("\xe9t\xe9");  // not 0..255 as a signed character
    // The symbol is tied to the index of the state that was active, here 1. A symbol not yet tied
    // gives -1, and one outside the table, such as 300, gives 0.
    EXPECT_EQ(machine().getSpeakConnectionState('a'), 1);
    EXPECT_EQ(machine().getSpeakConnectionState('b'), -1);
    EXPECT_EQ(machine().getSpeakConnectionState(300), 0);
    EXPECT_EQ(errors(), std::vector<std::string>{"addSpeakConnectionSymbol not found:\xe9t\xe9"});
    // A new machine has no active state, so there is nothing to tie the symbol to and the call
    // only reports that.
    AnimationStateMachine::init();
    mCapture.clear();
    machine().addSpeakConnectionSymbol("a");
    EXPECT_EQ(errors(), std::vector<std::string>{"addSpeakConnectionSymbol no active state for symbol:a"});
    EXPECT_EQ(machine().getActiveState(), nullptr);
    EXPECT_EQ(AnimationStateMachine::getActiveAnimationState(), nullptr);
}

TEST_F(AnimationStateTest, TheSpeedTweakingScriptsHoldTheirStatesSpeeds) {
    addState("Lb_Run", {"Animations/Lb_Run.baf"}, 1.1f);
    addState("Ub_Aim Low", {"Animations/Ub_Aim.baf", "Animations/Ub_Aim_1p.baf"}, 0.3f);
    addState("Wave", {"Animations/Wave.baf", "Animations/Wave1.baf"}, 2);
    addState("NoClip");
    // A third has no short decimal form; it tests how many digits are written. The 4711 keeps slot
    // 0 at 2.
    machine().setAnimationSpeed("Wave", 4711, 1.0f / 3.0f);
    machine().writeAnimationSpeedChanges();
    // Slot 1 speeds go to this script, and a state without that slot has no line. A name with a
    // space is quoted so that it reads back as one argument, and numbers are written short: 0.3
    // stays 0.3, while the third needs 0.33333334.
    EXPECT_EQ(fileContent("Animations/1pAnimationsTweaking.con"),
        "AnimationStateMachine.set1pAnimationSpeed \"Ub_Aim Low\" 0.3\n"
        "AnimationStateMachine.set1pAnimationSpeed Wave 0.33333334\n");
    EXPECT_EQ(fileContent("Animations/3pAnimationsTweaking.con"),
        "AnimationStateMachine.set3pAnimationSpeed Lb_Run 1.1\n"
        "AnimationStateMachine.set3pAnimationSpeed \"Ub_Aim Low\" 0.3\n");
    // Slot 0 speeds are split: those of the Lb_ and Ub_ states are in the 3p script, and that of
    // Wave is here. NoClip has no animation and appears in none of the three.
    EXPECT_EQ(fileContent("Animations/MiscAnimationsTweaking.con"),
        "AnimationStateMachine.set3pAnimationSpeed Wave 2\n");
    // Writing the scripts clears the mark that setAnimationSpeed left on the state.
    EXPECT_FALSE(state("Wave").getSpeedChanged());
}

}  // namespace
}  // namespace quor::anim::test

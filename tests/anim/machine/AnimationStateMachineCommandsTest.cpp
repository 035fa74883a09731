// The AnimationStateMachine console commands: when each is active, how arguments reach the operations,
// and what the console refuses.
#include "tests/anim/machine/CommandsTest.h"

namespace quor::anim::test {
namespace {

// Runs text lines through the console and compares the reply, then reads the effect back through
// machine() and active(). An empty reply means only that the console took the line: saveAll and
// copyState2 further down reply with nothing and still report an error in the log. A command whose
// target is absent gets the same reply as one that does not exist, so the order of init,
// createState and the state commands matters in each test.
TEST_F(CommandsTest, MachineAndStateCommandsAreActiveOnceTheirTargetExists) {
    EXPECT_EQ(run("AnimationStateMachine.createState Stand"), "Unknown object or method!");
    EXPECT_EQ(run("AnimationStateMachine.list"), "Unknown object or method!");
    EXPECT_EQ(run("AnimationStateMachine.init"), "");
    ASSERT_NE(machine(), nullptr);
    EXPECT_EQ(run("AnimationStateMachine.list"), "");
    // The machine exists by now but has no state, so list answers while setSpeed, which needs an
    // active state, is still unknown.
    EXPECT_EQ(run("AnimationStateMachine.setSpeed 1 2 3"), "Unknown object or method!");
    EXPECT_EQ(run("AnimationStateMachine.createState Stand"), "");
    EXPECT_EQ(run("animationStateMachine.createState Crouch"), "");
    // createState makes its new state the active one, so without this line the speeds below would
    // land on Crouch. The object name is matched ignoring case.
    EXPECT_EQ(run("ANIMATIONSTATEMACHINE.setActiveState Stand"), "");
    EXPECT_EQ(run("AnimationStateMachine.setSpeed 0.5 2 -3"), "");
    EXPECT_EQ(active()->getName(), "Stand");
    EXPECT_EQ(active()->getSpeed(0), 0.5f);
    EXPECT_EQ(active()->getSpeed(1), 2.0f);
    EXPECT_EQ(active()->getSpeed(2), -3.0f);

    // A second init leaves a machine without states.
    EXPECT_EQ(run("AnimationStateMachine.init"), "");
    EXPECT_EQ(machine()->getStateCount(), 0);
    EXPECT_EQ(run("AnimationStateMachine.setSpeed 1 2 3"), "Unknown object or method!");
    EXPECT_EQ(run("AnimationStateMachine.createState Lie"), "");
    EXPECT_EQ(run("AnimationStateMachine.setSpeed 1 2 3"), "");
    // The same line was accepted above; only the access level passed to run() differs.
    EXPECT_EQ(run("AnimationStateMachine.list", tal2::io::EndUserAccess), "Unauthorised method!");
}

TEST_F(CommandsTest, ArgumentsReachTheOperationsInOrder) {
    run("AnimationStateMachine.init");
    // Target is made first so that Idle, made last, is the active state that receives the commands
    // below.
    run("AnimationStateMachine.createState Target");
    run("AnimationStateMachine.createState Idle");
    EXPECT_EQ(run("AnimationStateMachine.addTransitionOne 3 0.5 1 Target"), "");
    const AnimationState::TransitionInfo& t = active()->getTransitions().at(0);
    EXPECT_EQ(t.mInput1, 3);
    EXPECT_EQ(t.mMin1, 0.5f);
    // The line passed 1 as the maximum. For the first condition a 1 is stored as 999999, which in
    // effect lifts the upper limit.
    EXPECT_EQ(t.mMax1, 999999.0f);
    // Without a second condition its input is -1 and both limits are 0.
    EXPECT_EQ(t.mInput2, -1);
    EXPECT_EQ(t.mMin2, 0.0f);
    EXPECT_EQ(t.mMax2, 0.0f);
    EXPECT_EQ(t.mTargetName, "Target");
    EXPECT_EQ(run("AnimationStateMachine.addToLatestTransition 4 -1 1"), "");
    EXPECT_EQ(active()->getTransitions()[0].mMin2, -1.0f);  // no substitution for the second condition

    run("AnimationStateMachine.setFlag 4");
    run("AnimationStateMachine.setFlag 1");
    // setFlag adds to the flags already set: 4 and then 1 give 5.
    EXPECT_EQ(active()->getFlags(), 5u);
    run("AnimationStateMachine.addRandomTransition Target");
    run("AnimationStateMachine.addRandomTransition Idle");
    EXPECT_EQ(active()->getRandomTransitionNames(), (std::vector<std::string>{"Target", "Idle"}));
    // Only the names are stored here. The indices stay -1 until the first update of the state
    // looks them up.
    EXPECT_EQ(active()->getRandomTransitionStates(), (std::vector<int>{-1, -1}));
    run("AnimationStateMachine.removeXYZonAnimations 1 0 1");
    EXPECT_TRUE(active()->getRemoveX() && !active()->getRemoveY() && active()->getRemoveZ());
    run("AnimationStateMachine.setCameraShakeYaw 1 2.5 7");
    // The first argument is the shake phase, then come amplitude and frequency. Setting any of
    // these shakes also enables its phase, as the check of mEnabled shows.
    EXPECT_EQ(active()->getCameraShake(1).mYaw.mAmplitude, 2.5f);
    EXPECT_EQ(active()->getCameraShake(1).mYaw.mFrequency, 7.0f);
    EXPECT_TRUE(active()->getCameraShake(1).mEnabled);
    run("AnimationStateMachine.debugMode 1");
    EXPECT_TRUE(machine()->getDebugMode());

    // copyState takes six arguments: texts and numbers in order.
    addFile("Animations/IdleA.baf", quor::tal2::tool::clipBytes(clipOf("b", {0}, {Vec3()})));
    addFile("Animations/WaitA.baf", quor::tal2::tool::clipBytes(clipOf("b", {0}, {Vec3()})));
    EXPECT_EQ(run("AnimationStateMachine.addAnimation Animations/IdleA.baf 1 1"), "");  // no result text
    // Four arguments are refused before the operation runs, so the count stays at the two states
    // made above.
    EXPECT_EQ(run("AnimationStateMachine.copyState Wait Idle Wait 2"),
        "Too few arguments, the min no of arguments is 6!");
    EXPECT_EQ(machine()->getStateCount(), 2);
    // Idle has one clip, so the fifth and sixth arguments apply: IdleA.baf becomes WaitA.baf at
    // speed 0.25, while x and 2 leave no trace. WaitA.baf has to exist beforehand, as a copy needs
    // its clips to load.
    EXPECT_EQ(run("AnimationStateMachine.copyState Wait Idle x 2 Wait 0.25"), "");
    ASSERT_EQ(machine()->getStateCount(), 3);
    const AnimationState* wait = machine()->getState(2);
    EXPECT_EQ(wait->getName(), "Wait");
    EXPECT_EQ(wait->getAnimation(0)->mEntry->mName, "Animations/WaitA.baf");  // one animation: to1 and speed1
    EXPECT_EQ(wait->getAnimation(0)->mSpeed, 0.25f);
}

TEST_F(CommandsTest, ATextThatDoesNotReadWholeAsItsTypeRefusesTheLine) {
    run("AnimationStateMachine.init");
    run("AnimationStateMachine.createState Idle");
    // A flag is set first so that a partial read would show: 4x taken as 4 would turn the flags
    // from 2 into 6. The other values checked below are the defaults of a new state.
    run("AnimationStateMachine.setFlag 2");
    for (const char* line : {"AnimationStateMachine.setFlag 4x", "AnimationStateMachine.setFlag x",
             "AnimationStateMachine.setSoundTrigger 7z", "AnimationStateMachine.setMorphFactor 1.5.2",
             "AnimationStateMachine.setUseRandomStartTime yes", "AnimationStateMachine.setUseRandomStartTime 1e"}) {
        // Any refusal text will do here. What counts is that no line gets the empty reply of an
        // accepted one.
        EXPECT_NE(run(line), "") << line;
    }
    EXPECT_EQ(active()->getFlags(), 2u);
    EXPECT_EQ(active()->getSoundTrigger(), -1);
    EXPECT_EQ(active()->getMorphFactor(), 5.0f);
    EXPECT_FALSE(active()->getUseRandomStartTime());
}

TEST_F(CommandsTest, ClipPathsStayInsideTheGamesFolders) {
    addFile("Animations/Idle.baf", quor::tal2::tool::clipBytes(clipOf("b", {0}, {Vec3()})));
    run("AnimationStateMachine.init");
    run("AnimationStateMachine.createState Idle");
    // The path is refused while the argument is read, so addAnimation does not run; the animation
    // count of 1 below confirms it.
    EXPECT_EQ(run("AnimationStateMachine.addAnimation /etc/passwd 1 1"),
        "Wrong argument 1: \"/etc/passwd\" does not read as GamePath!");
    // Backslashes count as separators and "sub\.." cancels out, which leaves Animations/Idle.baf,
    // the name the entry is stored under.
    EXPECT_EQ(run("AnimationStateMachine.addAnimation Animations\\sub\\..\\Idle.baf 1 1"), "");
    ASSERT_EQ(active()->getAnimationCount(), 1);
    EXPECT_EQ(active()->getAnimation(0)->mEntry->mName, "Animations/Idle.baf");
    // A copy whose renamed clip path would leave the game's folders gets no clip, so it goes again.
    mCapture.clear();
    // The first argument replaces "Idle" in the active state's name and clip path. It is plain
    // text to the console, so the line is accepted and the failure comes later, inside the copy:
    // the reply is empty, the count stays 1 and the log holds an error. The capture is cleared
    // first so that only this call can have filled it.
    EXPECT_EQ(run("AnimationStateMachine.copyState2 ../../../../x Idle"), "");
    EXPECT_EQ(machine()->getStateCount(), 1);
    EXPECT_FALSE(errors().empty());
}

TEST_F(CommandsTest, SaveAllSaysSavingIsNotSupportedAndLeavesTheFileAlone) {
    addFile("Animations/Saved.con", "rem kept\n");
    run("AnimationStateMachine.init");
    // The reply is empty although nothing is saved; the refusal appears only in the log, which is
    // why the file and the errors are both checked.
    EXPECT_EQ(run("AnimationStateMachine.saveAll Animations/Saved.con"), "");
    EXPECT_EQ(fileContent("Animations/Saved.con"), "rem kept\n");
    expectOneError(errors(), "not supported", "saveAll");
}

TEST_F(CommandsTest, TheSpeedTweakingScriptsReadBackTheSameSpeeds) {
    for (const char* path : {"Animations/Lb_Walk.baf", "Animations/Aim_3p.baf", "Animations/Aim_1p.baf"})
        addFile(path, quor::tal2::tool::clipBytes(clipOf("b", {0}, {Vec3()})));
    run("AnimationStateMachine.init");
    run("AnimationStateMachine.createState Lb_Walk");
    run("AnimationStateMachine.addAnimation Animations/Lb_Walk.baf 1.1 c_AsmLooping");
    run("AnimationStateMachine.createState Aim");
    run("AnimationStateMachine.addAnimation Animations/Aim_3p.baf 0.7 c_AsmPlayOnce");
    run("AnimationStateMachine.addAnimation Animations/Aim_1p.baf 0.1 c_AsmPlayOnce");
    // The named constant arrives as the loop flag: c_AsmPlayOnce gives an animation that does not
    // loop.
    EXPECT_FALSE(active()->getAnimation(1)->mLooping);
    run("AnimationStateMachine.writeAnimationSpeedChanges");
    // Both speeds are moved to 4 after the scripts are written, so the old values can come back
    // only if the scripts really set them.
    run("AnimationStateMachine.set3pAnimationSpeed Lb_Walk 4");
    run("AnimationStateMachine.set1pAnimationSpeed Aim 4");
    std::string result;
    for (const char* script : {"Animations/1pAnimationsTweaking.con", "Animations/3pAnimationsTweaking.con"})
        ASSERT_TRUE(tal2::io::mainConsole->run(script, "", "", "", "", "", "", "", "", result)) << script;
    // Exact equality is intended: 1.1 and 0.1 have no exact binary form, so the written text needs
    // enough digits to read back as the same float.
    EXPECT_EQ(machine()->getState(0)->getAnimation(0)->mSpeed, 1.1f);
    EXPECT_EQ(machine()->getState(1)->getAnimation(1)->mSpeed, 0.1f);
    // This speed was not changed after the write, so the check shows only that running the scripts
    // left it as it was.
    EXPECT_EQ(machine()->getState(1)->getAnimation(0)->mSpeed, 0.7f);
}

}  // namespace
}  // namespace quor::anim::test

// Timer objectives: the playing time against the scaled limit, their completion, and the completion keys
// all timer objective templates share.
#include "tests/support/DebugCapture.h"
#include "tests/world/game/objective/ObjectiveTest.h"

#include <cmath>

namespace tarvos::test {
namespace {

using TimerObjectiveTest = ObjectiveTest;

// The limit of 120 s at 50 percent becomes 60 s. The ticks are a thirtieth of a second, so 900 of
// them are 30 s and the completion reads 0.5.
TEST_F(TimerObjectiveTest, TheLimitIsScaledByTheServersPercentage) {
    setup.serverSettings.objectiveAttackerTicketsMod = 50;
    auto* objective = spawn<TimerObjective>(timerTemplate("clock", 120.0f), "s");
    tick(objective, 900);
    EXPECT_NEAR(objective->getCompletion(), 0.5f, 1e-3f);
    // 1797 ticks so far, three short of the 1800 that make 60 s. The next step ends three ticks
    // past it, so rounding in the summed time cannot decide the result.
    tick(objective, 897);  // 59.9 s
    EXPECT_TRUE(announcements().empty());
    tick(objective, 6);  // 60.1 s
    EXPECT_EQ(announcements(), CallLog{"hud.objectiveCompleted clock"});
    EXPECT_EQ(objective->getCompletion(), 1.0f);
    tick(objective, 300);
    EXPECT_EQ(objective->getCompletion(), 1.0f);  // never above 1
}

// A completion worked out as elapsed time over limit would be 0/0, a NaN, for a limit of zero, and
// would be negative for one below it.
TEST_F(TimerObjectiveTest, ALimitOfZeroOrLessHoldsOnTheFirstTickWithoutDividing) {
    for (float limit : {0.0f, -5.0f}) {
        auto* objective = spawn<TimerObjective>(timerTemplate("clock" + std::to_string(limit), limit), "s");
        game.status = 3;  // pre-game: the completion is read before any tick
        tick(objective, 10);
        const float before = objective->getCompletion();
        EXPECT_FALSE(std::isnan(before)) << limit;
        EXPECT_EQ(before, 0.0f) << limit;
        game.status = 1;
        // Cleared so that the count below covers the single tick that follows and not the ten
        // before it.
        log.clear();
        tick(objective);
        EXPECT_EQ(announcements().size(), 1u) << limit;
        EXPECT_EQ(objective->getCompletion(), 1.0f) << limit;
    }
}

// 150 ticks are 5 s of the 10 s limit. A reset that cleared the elapsed time would give 0 here
// instead of 0.5.
TEST_F(TimerObjectiveTest, ResetKeepsTheElapsedTime) {
    auto* objective = spawn<TimerObjective>(timerTemplate("clock", 10.0f), "s");
    tick(objective, 150);
    objective->reset();
    EXPECT_NEAR(objective->getCompletion(), 0.5f, 1e-3f);
}

// The keys of all timer objective templates: defaults on the first template, script values after that.
TEST_F(TimerObjectiveTest, CompletionKeysAreSharedAndOnlyTeamsOneAndTwoHaveThem) {
    // The keys are static and outlive a test, so whether template "a" is the first depends on
    // which tests ran before in the same process. The default can be checked only when it is.
    const bool first = !TimerObjectiveTemplate::completionKeysInitiated();
    TimerObjectiveTemplate::setObjectiveCompletetionString1("EARLY_KEY", 2);
    TimerObjectiveTemplate* a = timerTemplate("a", 1.0f);
    // Set before the first template: the default replaces it.
    if (first) {
        EXPECT_EQ(a->getObjectiveCompletetionString1(2), "ALLIES_OBJECTIVE_TIMER_TIMED_OUT1");
    }
    // Read back instead of spelled out, so the later comparisons show that team 1's key is
    // untouched by changes to team 2's, whatever its text is.
    const std::string team1 = a->getObjectiveCompletetionString1(1);
    EXPECT_TRUE(TimerObjectiveTemplate::setObjectiveCompletetionString1("LATE_KEY", 2));
    TimerObjectiveTemplate* b = timerTemplate("b", 1.0f);
    EXPECT_EQ(a->getObjectiveCompletetionString1(2), "LATE_KEY");
    EXPECT_EQ(b->getObjectiveCompletetionString1(2), "LATE_KEY");
    EXPECT_EQ(b->getObjectiveCompletetionString1(1), team1);

    DebugCapture capture;
    // Three refused sets and three reads leave three errors in all: a refused set is reported,
    // while a read for a bad team quietly gives an empty string.
    for (int team : {0, 3, -1}) {
        EXPECT_FALSE(TimerObjectiveTemplate::setObjectiveCompletetionString1("X", team));
        EXPECT_EQ(a->getObjectiveCompletetionString1(team), "") << team;
    }
    EXPECT_EQ(capture.errors().size(), 3u);
    EXPECT_EQ(a->getObjectiveCompletetionString1(1), team1);
    // Puts the default text back, because the static key would otherwise stay "LATE_KEY" for the
    // tests that follow.
    EXPECT_TRUE(TimerObjectiveTemplate::setObjectiveCompletetionString1("ALLIES_OBJECTIVE_TIMER_TIMED_OUT1", 2));
}

TEST_F(TimerObjectiveTest, ObjectiveTemplatesAnswerTheirKinds) {
    IObjectTemplate* kinds[] = {
        timerTemplate("timer", 1.0f),
        make<DestroyTargetObjectiveTemplate>(CID_DestroyTargetObjectiveTemplate, "target"),
        make<ANDCompositeObjectiveTemplate>(CID_ANDCompositeObjectiveTemplate, "and"),
    };
    // Runs parallel to kinds: entry i is the class ID that template i must report.
    const unsigned int own[] = {CID_TimerObjectiveTemplate, CID_DestroyTargetObjectiveTemplate,
        CID_ANDCompositeObjectiveTemplate};
    for (int i = 0; i < 3; ++i) {
        IObjectTemplate* t = kinds[i];
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getClassID(), own[i]);
        for (unsigned int id : {CID_ObjectTemplate, CID_SimpleObjectTemplate, CID_ObjectiveTemplate, own[i]})
            EXPECT_EQ(t->queryImplementation(id), t) << own[i] << " " << id;
        // The AND template is held to this too: it answers to its own ID but not to the general
        // composite one.
        EXPECT_EQ(t->queryImplementation(CID_CompositeObjectiveTemplate), nullptr) << own[i];
        EXPECT_EQ(static_cast<ObjectiveTemplate*>(t)->getObjectiveCompletetionString1(0), "");
        IObject* object = makeSimpleObject(t);
        ASSERT_NE(object, nullptr);
        // Masked and compared with the same mask, so all three flags must be set while other flags
        // are free to differ.
        EXPECT_EQ(object->getFlags() & (OFHasUpdate | OFIsAlive | OFIsRoot), OFHasUpdate | OFIsAlive | OFIsRoot);
    }
}

}  // namespace
}  // namespace tarvos::test

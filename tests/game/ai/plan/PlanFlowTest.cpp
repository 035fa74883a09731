// Flow statements and combiners run through a real interpreter on which the test types run their own code:
// plan ends by kind and condition, if branches with and without retest, while loops that finish or cut
// their body, serial combiners that start over, and parallel combiners that share the inputs out.
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/support/SelfRunningTypes.h"

#include <gtest/gtest.h>

namespace tarvos::test::plan {
namespace {

class PlanFlow : public ::testing::Test {
protected:
    PlanFlow() {
        activateSelfRunningTypes(interpreter);
        interpreter.activateEntry(BAPSTTrigger, BLLFull);
        bot.interpreter = &interpreter;
    }
    // One update of the statement as the bot starts it.
    void run(BAPStatement& statement) {
        ok = true;
        finished = false;
        EXPECT_TRUE(interpreter.execute(&statement, &bot, ok, finished));
    }
    ScriptedStatement* scripted(const char* name, int finishEvery = 1, std::uint64_t inputs = 0) {
        return new ScriptedStatement(name, log, finishEvery, BAPSTTrigger, inputs);
    }

    std::vector<std::string> log;
    BAPInterpreter interpreter{31};
    FakePlanBot bot;
    bool ok = true, finished = false;
};

struct EndCase {
    BAPFlowCEnd::EndType kind;
    int condition;  // -1 none, 0 failing, 1 holding
    bool finished, ok;
};

TEST_F(PlanFlow, APlanEndDecidesByItsKindAndCondition) {
    const EndCase cases[] = {{BAPFlowCEnd::FailWhenTrue, 1, true, false}, {BAPFlowCEnd::FailWhenTrue, 0, false, true},
        {BAPFlowCEnd::FailWhenTrue, -1, true, false}, {BAPFlowCEnd::FinishWhenTrue, 1, true, true},
        {BAPFlowCEnd::FinishWhenTrue, 0, false, true}, {BAPFlowCEnd::FinishWhenTrue, -1, true, false},
        {BAPFlowCEnd::FinishWhenFalse, 1, false, true}, {BAPFlowCEnd::FinishWhenFalse, 0, true, true},
        {BAPFlowCEnd::FinishWhenFalse, -1, false, false}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " condition " << c.condition);
        BAPFlowCEnd end(2, c.kind, c.condition < 0 ? nullptr : new SwitchCondition(c.condition == 1));
        EXPECT_EQ(end.getId(), BAPSTPlanEnd);
        EXPECT_EQ(end.getControls(), 0u);
        run(end);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(ok, c.ok);
    }
    // An unknown kind writes neither value.
    BAPFlowCEnd unknown(2, BAPFlowCEnd::EndType(5), new SwitchCondition(true));
    for (bool start : {false, true}) {
        ok = finished = start;
        EXPECT_TRUE(unknown.execute(&bot, ok, finished));
        EXPECT_EQ(ok, start);
        EXPECT_EQ(finished, start);
    }
}

TEST_F(PlanFlow, AnIfWithoutTheChosenBranchFinishesAtOnce) {
    BAPFlowCIf onlyThen(new SwitchCondition(false), scripted("then"), nullptr, 1, false);
    run(onlyThen);
    EXPECT_TRUE(ok && finished);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(onlyThen.getActiveStatement(), nullptr);
}

TEST_F(PlanFlow, WithoutRetestTheRunningBranchKeepsGoingUntilItFinishes) {
    auto* condition = new SwitchCondition(true);
    BAPFlowCIf branch(condition, scripted("then", 2, 1), scripted("else", 1, 2), 1, false);
    EXPECT_EQ(branch.getControls(), 3u);
    std::string text;
    branch.debug(BotScriptDebugger::Level2, text);
    EXPECT_EQ(text, "If, now about to test condition...");
    run(branch);
    EXPECT_FALSE(finished);
    branch.debug(BotScriptDebugger::Level2, text);
    EXPECT_EQ(text, "If, currently executing Then block...");
    condition->value = false;
    run(branch);  // the then branch finishes now
    EXPECT_TRUE(finished);
    EXPECT_EQ(branch.getActiveStatement(), nullptr);
    run(branch);  // tested again: the else branch
    EXPECT_EQ(log, (std::vector<std::string>{"then", "then", "else"}));
    EXPECT_EQ(condition->evaluations, 2);
}

TEST_F(PlanFlow, WithRetestABranchSwitchKeepsTheOtherBranchsState) {
    auto* condition = new SwitchCondition(true);
    auto* thenStatement = scripted("then", 3);
    BAPFlowCIf branch(condition, thenStatement, scripted("else", 0), 1, true);
    run(branch);
    condition->value = false;
    run(branch);
    std::string text;
    branch.debug(BotScriptDebugger::Level2, text);
    EXPECT_EQ(text, "If, currently executing Else block...");
    condition->value = true;
    run(branch);
    EXPECT_FALSE(finished);
    run(branch);  // its third run: the then branch resumed where it was
    EXPECT_TRUE(finished);
    EXPECT_EQ(log, (std::vector<std::string>{"then", "else", "then", "then"}));
    EXPECT_EQ(thenStatement->runs, 3);
}

TEST_F(PlanFlow, AWhileThatFinishesItsBodyFirstEndsOnlyAtAnIterationStart) {
    auto* condition = new SwitchCondition(true);
    BAPFlowCWhile loop(condition, scripted("body", 3, 4), 5);
    EXPECT_EQ(loop.getControls(), 4u);
    run(loop);
    condition->value = false;
    for (int update = 0; update < 2; ++update) {
        run(loop);  // the body goes on to its end although the condition fails
        EXPECT_FALSE(finished);
    }
    run(loop);
    EXPECT_TRUE(ok && finished);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PlanFlow, AWhileThatDoesNotFinishItsBodyFirstTestsEveryUpdate) {
    auto* condition = new SwitchCondition(true);
    auto* body = scripted("body", 3);
    body->answersOk = false;
    BAPFlowCWhile loop(condition, body, false, 5);
    run(loop);
    EXPECT_FALSE(ok);  // the body's ok passes through
    EXPECT_FALSE(finished);
    condition->value = false;
    run(loop);
    EXPECT_TRUE(ok && finished);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PlanFlow, AWaitFinishesWithItsCondition) {
    auto* condition = new SwitchCondition(false);
    BAPFlowCWait wait(condition, 0);
    run(wait);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(finished);
    condition->value = true;
    run(wait);
    EXPECT_TRUE(finished);
}

TEST_F(PlanFlow, ASerialCombinerRunsItsChildrenInTurnAndStartsOver) {
    BAPCombinerSerial empty(0);
    EXPECT_EQ(empty.getControls(), 0u);
    run(empty);
    EXPECT_TRUE(ok && finished);

    BAPCombinerSerial serial({scripted("a", 2, 1), scripted("b", 1, 2)}, 0);
    EXPECT_EQ(serial.getControls(), 1u);
    run(serial);
    run(serial);
    EXPECT_FALSE(finished);  // a is done, b comes next
    EXPECT_EQ(serial.getControls(), 2u);
    run(serial);
    EXPECT_TRUE(ok && finished);
    run(serial);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "a"}));

    // A child that fails fails the combiner in the same update.
    auto* failing = scripted("c", 0);
    failing->answersOk = false;
    serial.addStatement(failing);
    EXPECT_EQ(failing->getParent(), &serial);
    run(serial);
    run(serial);
    run(serial);
    EXPECT_FALSE(ok);
    EXPECT_EQ(log.back(), "c");
}

TEST_F(PlanFlow, AnEmptyParallelCombinerFinishesInAllModeOnly) {
    BAPCombinerParallel all(0);
    BAPCombinerParallel any(0, false);
    run(all);
    EXPECT_TRUE(ok && finished);
    for (int update = 0; update < 3; ++update) {
        run(any);
        EXPECT_TRUE(ok);
        EXPECT_FALSE(finished);
    }
}

TEST_F(PlanFlow, OfTwoChildrenOnOneInputOnlyTheEarlierRuns) {
    BAPCombinerParallel parallel(0);
    auto* early = scripted("early", 2, 0b011);
    auto* late = scripted("late", 1, 0b110);
    auto* free = scripted("free", 1, 0b1000);
    parallel.addStatement(early);
    parallel.addStatement(late);
    parallel.addStatement(free);
    EXPECT_EQ(parallel.getControls(), 0b1111u);
    run(parallel);
    EXPECT_FALSE(finished);  // early did not finish; late never counts
    EXPECT_EQ(parallel.getIsFinished(), (std::vector<bool>{false, false, true}));
    run(parallel);
    EXPECT_TRUE(ok && finished);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "free", "early", "free"}));
    EXPECT_EQ(late->runs, 0);

    // In any mode one finished child is enough; a failing child fails the combiner.
    BAPCombinerParallel any(0, false);
    auto* failing = scripted("failing", 0, 1);
    failing->answersOk = false;
    any.addStatement(failing);
    any.addStatement(scripted("quick", 1, 2));
    run(any);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(ok);
}

// A serial child is tested against the controls of its current child, which change as it advances.
TEST_F(PlanFlow, ASerialChildOfAParallelClaimsItsCurrentChildsInputs) {
    BAPCombinerParallel parallel(0);
    parallel.addStatement(new BAPCombinerSerial({scripted("walk", 1, 1), scripted("aim", 0, 2)}, 0));
    auto* aim = scripted("aim2", 0, 2);
    parallel.addStatement(aim);
    run(parallel);
    EXPECT_EQ(aim->runs, 1);  // the serial's walk left input 2 free
    run(parallel);
    EXPECT_EQ(aim->runs, 1);  // now its own aim holds input 2
    EXPECT_EQ(log, (std::vector<std::string>{"walk", "aim2", "aim"}));
}

}  // namespace
}  // namespace tarvos::test::plan

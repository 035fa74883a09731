// The plan printer: one table of plans in the states their runs left them, each with its lines, depths and
// active marks (combiners, the if with its else line, the while, the triggers' state and press condition,
// info wrappers printing their sub-plan in their place), and printing again after the plan moved on.
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/plan/client/PrettyPrinter.h"
#include "tests/game/ai/plan/client/PrintedPlan.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/game/ai/plan/PlanTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::plan {
namespace {

// Builds small plans from real combiners, flow control, wrappers and triggers with scripted
// leaves, and runs them for a set number of updates through the fixture's interpreter. A printer
// is then made from the root, and printed() collects its texts, depths and marks into one value to
// compare. The order matters: the printer takes its picture of the plan when it is constructed and
// again in update(), so the runs have to come first. The two short names keep the tables of marks
// readable.
constexpr PrettySpecialInfo A = PSIActive, N = PSINone;

class PrettyPrinting : public ::testing::Test {
protected:
    PrettyPrinting() {
        // BAPSTIdle and BAPSTWait are the types reported by the leaves quick() and slow(); the
        // others are the kinds of statement built around them.
        for (BAPStatementType type :
            {BAPSTSerial, BAPSTParallel, BAPSTIf, BAPSTWhile, BAPSTInfoWrapper, BAPSTIdle, BAPSTWait})
            interpreter.activateEntry(type, BLLFull);
        bot.interpreter = &interpreter;
    }
    // The answers are thrown away, because what counts is the state the runs leave inside the
    // plan. With 0 updates the plan stays as it was constructed.
    void run(BAPStatement& root, int updates) {
        for (int i = 0; i < updates; ++i) {
            bool ok = true, finished = false;
            interpreter.execute(&root, &bot, ok, finished);
        }
    }
    // Finishes on every run.
    BAPStatement* quick() { return new ScriptedStatement("quick", log, 1, BAPSTIdle); }
    // Never finishes.
    BAPStatement* slow() { return new ScriptedStatement("slow", log, 0, BAPSTWait); }

    std::vector<std::string> log;
    BAPInterpreter interpreter{31};
    FakePlanBot bot;
};

TEST_F(PrettyPrinting, EachKindOfStatementPrintsItsLineAndItsChildren) {
    struct Case {
        const char* what;
        // A factory, so that a plan is built only when its case comes up and no state is carried
        // over from another one.
        std::function<BAPStatement*()> make;
        int updates;
        Printed expected;
    };
    // The three lists run in parallel, one entry per line, and the root is marked active even
    // before a run. An if without an else still prints its else line, followed by an empty line
    // for the missing branch. The last case shows that a reported combiner type is not enough for
    // the printer to look for children.
    const Case cases[] = {
        {"serial with its first child running",
            [&] {
                // The first child never finishes, so the serial stays on it and the second child
                // is unmarked.
                return new BAPCombinerSerial({slow(), quick()}, 1);
            },
            1, {{"BAPSTSerial", "BAPSTWait", "BAPSTIdle"}, {0, 1, 1}, {A, A, N}}},
        {"serial after its first child finished",
            [&] {
                // The first child finishes within the single update, which moves the mark on to
                // the second.
                return new BAPCombinerSerial({quick(), slow()}, 1);
            },
            1, {{"BAPSTSerial", "BAPSTIdle", "BAPSTWait"}, {0, 1, 1}, {A, N, A}}},
        {"an info wrapper prints as the serial it wraps",
            [&] {
                // The serial is expected at depth 0: the wrapper adds neither a line nor a level.
                return new BAPIWMoveTo(Pos3(1, 2, 3), new BAPCombinerSerial({slow(), quick()}, 1), 1);
            },
            1, {{"BAPSTSerial", "BAPSTWait", "BAPSTIdle"}, {0, 1, 1}, {A, A, N}}},
        {"an info wrapper in an info wrapper",
            [&] { return new BAPIWIdle(Pos3(1, 2, 3), new BAPIWRoam(7u, quick(), 1), 1); }, 0,
            {{"BAPSTIdle"}, {0}, {A}}},
        {"a wrapper without sub-plan", [] { return new BAPInfoWrapper(nullptr, 1); }, 0, {{""}, {0}, {A}}},
        {"parallel: only unfinished children are active",
            [&] {
                // Parallel has no single current child. The mark depends on whether a child has
                // finished, so after one update only the slow one keeps it.
                auto* parallel = new BAPCombinerParallel(1);
                parallel->addStatement(quick());
                parallel->addStatement(slow());
                return parallel;
            },
            1, {{"BAPSTParallel", "BAPSTIdle", "BAPSTWait"}, {0, 1, 1}, {A, N, A}}},
        {"if without else, not yet run",
            [&] { return new BAPFlowCIf(new SwitchCondition(true), slow(), nullptr, 1, false); }, 0,
            {{"BAPSTIf(If)", "BAPSTWait", "BAPSTIf(Else)", ""}, {0, 1, 0, 1}, {A, N, N, N}}},
        {"if running its then branch",
            [&] { return new BAPFlowCIf(new SwitchCondition(true), slow(), quick(), 1, false); }, 1,
            {{"BAPSTIf(If)", "BAPSTWait", "BAPSTIf(Else)", "BAPSTIdle"}, {0, 1, 0, 1}, {A, A, N, N}}},
        {"if running its else branch",
            [&] { return new BAPFlowCIf(new SwitchCondition(false), quick(), slow(), 1, false); }, 1,
            {{"BAPSTIf(If)", "BAPSTIdle", "BAPSTIf(Else)", "BAPSTWait"}, {0, 1, 0, 1}, {A, N, N, A}}},
        {"a while inside a waiting serial child is not active",
            [&] {
                // The serial is still on its first child. The while is printed with its body at
                // depth 2, but being marked passes down from the parent, so neither line is
                // active.
                return new BAPCombinerSerial({slow(), new BAPFlowCWhile(new BAPConTrue(), quick(), 1)}, 1);
            },
            1, {{"BAPSTSerial", "BAPSTWait", "BAPSTWhile", "BAPSTIdle"}, {0, 1, 1, 2}, {A, A, N, N}}},
        {"a while's body is active with it", [&] { return new BAPFlowCWhile(new BAPConTrue(), slow(), 1); }, 1,
            {{"BAPSTWhile", "BAPSTWait"}, {0, 1}, {A, A}}},
        {"a trigger not pressed whose press condition holds",
            [] { return new BAPATrigger(8, new SwitchCondition(true), new BAPConFalse(), 0, 1); }, 0,
            {{"BAPSTTrigger NoTr StrtT "}, {0}, {A}}},
        {"a pressed trigger whose press condition fails",
            [] {
                // The two parts of the text are independent: Trig or NoTr comes from the pressed
                // state, StrtT or StrtF from the press condition. Here the state is set by hand
                // while the condition is false.
                auto* trigger = new BAPATrigger(8, new SwitchCondition(false), new BAPConFalse(), 0, 1);
                trigger->setPressed(true);
                return trigger;
            },
            0, {{"BAPSTTrigger Trig StrtF "}, {0}, {A}}},
        {"a held continuous trigger",
            [] {
                // For the continuous trigger it is the held state that prints as Trig.
                auto* held = new BAPATriggerContinously(8, new SwitchCondition(true), nullptr, new BAPConFalse(), 0, 1);
                held->setHeld(true);
                return held;
            },
            0, {{"BAPSTTriggerContinously Trig StrtT "}, {0}, {A}}},
        {"any other statement", [&] { return quick(); }, 0, {{"BAPSTIdle"}, {0}, {A}}},
        {"a statement of another class that reports a combiner's type",
            [&] { return new ScriptedStatement("odd", log, 1, BAPSTSerial); }, 0, {{"BAPSTSerial"}, {0}, {A}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<BAPStatement> root(c.make());
        run(*root, c.updates);
        // Made after the runs, because the constructor already reads the plan's state.
        const PrettyPrinter printer(root.get(), &bot);
        EXPECT_EQ(printed(printer), c.expected);
    }
}

TEST_F(PrettyPrinting, PrintingEvaluatesThePressConditionAndUpdateFollowsThePlan) {
    auto* press = new SwitchCondition(true);
    BAPCombinerSerial root({quick(), new BAPATrigger(9, press, new BAPConFalse(), 0, 1)}, 1);
    PrettyPrinter printer(&root, &bot);
    // Constructing the printer evaluates the condition once. The total of 2 after update() shows
    // that neither reading the lines nor the run in between evaluates it.
    EXPECT_EQ(press->evaluations, 1);
    EXPECT_EQ(printed(printer).infos, (std::vector<PrettySpecialInfo>{A, A, N}));
    run(root, 1);
    // Both the plan and the condition have now changed since the printer looked, but its lines
    // must still show the old answer.
    press->value = false;
    EXPECT_EQ(printed(printer).lines.back(), "BAPSTTrigger NoTr StrtT ") << "kept until update";
    printer.update();
    EXPECT_EQ(press->evaluations, 2);
    // The update catches both changes: the first child has finished, so the mark is on the
    // trigger, and the condition now prints as StrtF.
    EXPECT_EQ(printed(printer),
        (Printed{{"BAPSTSerial", "BAPSTIdle", "BAPSTTrigger NoTr StrtF "}, {0, 1, 1}, {A, N, A}}));

    // A missing root prints like a wrapper without a sub-plan: one empty active line at depth 0.
    const PrettyPrinter empty(nullptr, &bot);
    EXPECT_EQ(printed(empty), (Printed{{""}, {0}, {A}}));
}

}  // namespace
}  // namespace tarvos::test::plan

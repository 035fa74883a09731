// The plan interpreter: which code runs a statement at each level of detail after a sequence of table
// operations (one table of cases), what it refuses, bots that are just spawned or outside the levels, the
// debugger's stack, and the self-running types that the level scripts activate through the settings.
#include "game/ai/plan/BAPDebugger.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/settings/AISettings.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/SelfRunningTypes.h"

#include "core/SmartPtr.h"

#include <gtest/gtest.h>

#include <array>
#include <list>

namespace tarvos::test::plan {
namespace {

// One table operation: activate the statement's type, or add or remove entry 1, 2 or 3.
struct Operation {
    // Selects which interpreter call the test makes; Activate lets the statement run its own code,
    // the other two work on a FakeEntry.
    enum Kind { Activate, Add, Remove } kind;
    BotLodLevel level;
    int entry;  // 1 to 3 for Add and Remove
    // The value the call itself must return, checked right after each step.
    bool answer;
};

struct TableCase {
    const char* name;
    std::vector<Operation> operations;
    // Indexed by the level's number, from BLLFull at 0 to BLLLight at 2.
    std::array<const char*, 3> runs;  // per level: "none" (not enabled), "own" or the entry's name
};

class PlanInterpreterTable : public ::testing::TestWithParam<TableCase> {};

// Works in two phases: the operations are applied in order to one interpreter, then the same
// statement is executed once at each level and the log tells whose code ran.
TEST_P(PlanInterpreterTable, EachLevelRunsWhatTheTableHolds) {
    const TableCase& c = GetParam();
    std::vector<std::string> log;
    BAPInterpreter interpreter(31);
    interpreter.activateEntry(BAPSTWait, BLLFull);  // another type, whose bits nothing may touch
    // All three entries serve the same type, so they compete for the same places in the table and
    // only their names tell them apart.
    FakeEntry entries[3] = {{"E1", BAPSTSerial, log}, {"E2", BAPSTSerial, log}, {"E3", BAPSTSerial, log}};
    for (const Operation& op : c.operations) {
        // Entry numbers start at 1. Activate carries 0, which must not reach the array, as it
        // would index element -1.
        BAPEntry* entry = op.kind == Operation::Activate ? nullptr : &entries[op.entry - 1];
        const bool answer = op.kind == Operation::Activate ? interpreter.activateEntry(BAPSTSerial, op.level)
                            : op.kind == Operation::Add    ? interpreter.addEntry(op.level, entry)
                                                           : interpreter.removeEntry(op.level, entry);
        EXPECT_EQ(answer, op.answer);
    }
    ScriptedStatement statement("own", log, 1, BAPSTSerial);
    FakePlanBot bot;
    for (int level = BLLFull; level <= BLLLight; ++level) {
        SCOPED_TRACE(level);
        bot.level = BotLodLevel(level);
        log.clear();
        // Both flags start as the opposite of what a refusal writes, so a refusal that leaves them
        // alone is noticed.
        bool ok = true, finished = false;
        const bool result = interpreter.execute(&statement, &bot, ok, finished);
        const std::string expected = c.runs[std::size_t(level)];
        // A type that is not enabled counts as failed and finished at once: ok is false, finished
        // is true and the call returns false.
        if (expected == "none") {
            EXPECT_TRUE(log.empty());
            EXPECT_FALSE(ok);
            EXPECT_TRUE(finished);
            EXPECT_FALSE(result);
        } else {
            EXPECT_EQ(log, std::vector<std::string>{expected});
            EXPECT_TRUE(ok && finished && result);
        }
        // Enabling and disabling the serial type must leave the wait type enabled at every level.
        EXPECT_TRUE(interpreter.isEnabled(BAPSTWait, BotLodLevel(level)));
    }
}

using Op = Operation;
// An operation at one level also reaches the less detailed levels below it, up to the first that
// holds a different entry. In LightEntryKeptUnderFull, E3 sits at light, so adding E1 at full
// fills full and medium only; removing E1 at full then clears those same two. In
// ReactivatedAfterRemoval, E1 fills all three, the removal at medium clears medium and light, and
// activating light leaves E1, none, own. A new entry takes over from the type's own code, but not
// from an entry already at the level it is added to. Removing an entry that is not there still
// answers true.
INSTANTIATE_TEST_SUITE_P(Cases, PlanInterpreterTable,
    ::testing::Values(TableCase{"Fresh", {}, {"none", "none", "none"}},
        TableCase{"ActivatedAtFull", {{Op::Activate, BLLFull, 0, true}}, {"own", "own", "own"}},
        TableCase{"ActivatedAtMedium", {{Op::Activate, BLLMedium, 0, true}}, {"none", "own", "own"}},
        TableCase{"EntryAtMediumAfterActivation", {{Op::Activate, BLLFull, 0, true}, {Op::Add, BLLMedium, 1, true}},
            {"own", "E1", "E1"}},
        TableCase{"SecondEntryAtFullRefused", {{Op::Add, BLLFull, 1, true}, {Op::Add, BLLFull, 2, false}},
            {"E1", "E1", "E1"}},
        TableCase{"LightEntryKeptUnderFull", {{Op::Add, BLLLight, 3, true}, {Op::Add, BLLFull, 1, true}},
            {"E1", "E1", "E3"}},
        TableCase{"RemovingFullClearsFullAndMedium",
            {{Op::Add, BLLLight, 3, true}, {Op::Add, BLLFull, 1, true}, {Op::Remove, BLLFull, 1, true}},
            {"none", "none", "E3"}},
        TableCase{"ActivationRefusedWhereAnEntryIs",
            {{Op::Add, BLLMedium, 2, true}, {Op::Activate, BLLMedium, 0, false}, {Op::Activate, BLLFull, 0, true}},
            {"own", "E2", "E2"}},
        TableCase{"RemovingAnEntryNotThereChangesNothing",
            {{Op::Add, BLLFull, 1, true}, {Op::Remove, BLLFull, 2, true}}, {"E1", "E1", "E1"}},
        TableCase{"ReactivatedAfterRemoval",
            {{Op::Add, BLLFull, 1, true}, {Op::Remove, BLLMedium, 1, true}, {Op::Activate, BLLLight, 0, true}},
            {"E1", "none", "own"}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(PlanInterpreter, TableOperationsRefuseLevelsAndTypesOutsideTheTable) {
    std::vector<std::string> log;
    BAPInterpreter interpreter(31);
    // A table for 31 types takes ids 0 to 30, so 31 is the first one past its end.
    for (int type : {-1, 31, 40}) {
        SCOPED_TRACE(type);
        FakeEntry entry("E", type, log);
        EXPECT_FALSE(interpreter.addEntry(&entry));
        EXPECT_FALSE(interpreter.removeEntry(BLLFull, &entry));
        EXPECT_FALSE(interpreter.activateEntry(BAPStatementType(type), BLLFull));
    }
    FakeEntry entry("E", BAPSTSerial, log);
    // The same three calls with a valid type, so that only the level can be the reason for the
    // refusal.
    for (int level : {-1, 3, 9}) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(interpreter.addEntry(BotLodLevel(level), &entry));
        EXPECT_FALSE(interpreter.removeEntry(BotLodLevel(level), &entry));
        EXPECT_FALSE(interpreter.activateEntry(BAPSTSerial, BotLodLevel(level)));
    }
    EXPECT_FALSE(interpreter.addEntry(BLLFull, nullptr));
    // None of the refused calls may have left an entry behind at a valid level.
    for (int level = BLLFull; level <= BLLLight; ++level)
        EXPECT_EQ(interpreter.getEntry(BAPSTSerial, BotLodLevel(level)), nullptr);

    // More types than the masks hold: from 32 on nothing is ever enabled.
    BAPInterpreter wide(40);
    // Type 35 lies inside this table of 40, so the refusal comes from the mask width and not from
    // the table size.
    EXPECT_FALSE(wide.activateEntry(BAPStatementType(35), BLLFull));
    ScriptedStatement far("far", log, 1, BAPStatementType(35));
    FakePlanBot bot;
    bool ok = true, finished = false;
    EXPECT_FALSE(wide.execute(&far, &bot, ok, finished));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(log.empty());
    // The previous call left both flags at the values expected next, so they are reset to make the
    // null statement's result visible.
    ok = true;
    finished = false;
    EXPECT_FALSE(wide.execute(nullptr, &bot, ok, finished));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(finished);
}

// In both situations the flags come back as ok and not finished, so a caller sees a plan that is
// still going on. The return value differs: true for a bot just spawned, false for a level outside
// the table.
TEST(PlanInterpreter, BotsJustSpawnedOrOutsideTheLevelsKeepTheirPlanUnrun) {
    std::vector<std::string> log;
    BAPInterpreter interpreter(31);
    interpreter.activateEntry(BAPSTTrigger, BLLFull);
    ScriptedStatement statement("own", log);
    BAPDebugger debugger;
    // With this watch in place, any call that got as far as the debugger would show up in the
    // capture.
    debugger.addDebugStatement(&statement, BotScriptDebugger::Level2, BotScriptDebugger::Before);
    FakePlanBot bot;
    bot.debugger = &debugger;
    DebugCapture capture;

    bot.justSpawned = true;
    // Set to the opposite of the expected result, which proves that execute() writes both flags
    // itself.
    bool ok = false, finished = true;
    EXPECT_TRUE(interpreter.execute(&statement, &bot, ok, finished));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(capture.errors().empty());
    EXPECT_TRUE(debugger.getStack().empty());

    bot.justSpawned = false;
    for (int level : {3, -2, 17}) {
        SCOPED_TRACE(level);
        bot.level = BotLodLevel(level);
        // Reset on each pass, since the pass before leaves the expected values behind.
        ok = false;
        finished = true;
        EXPECT_FALSE(interpreter.execute(&statement, &bot, ok, finished));
        EXPECT_TRUE(ok);
        EXPECT_FALSE(finished);
    }
    // Checked once for everything above: the statement's own code ran neither for the spawned bot
    // nor at any of the three levels.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(debugger.getStack().empty());
}

// Its text tells how deep the debugger's stack was when it was asked for it.
class StackReporting : public ScriptedStatement {
public:
    // Keeps a reference to the debugger, which therefore has to outlive the statement, and its own
    // copy of the name because the base class keeps its copy private.
    StackReporting(const char* name, std::vector<std::string>& log, int finishEvery, const BAPDebugger& debugger,
        BAPStatementType type = BAPSTTrigger)
        : ScriptedStatement(name, log, finishEvery, type), mName(name), mDebugger(debugger) {}
    // The depth is read at the moment the text is requested, which lets the logged lines reveal
    // whether the push came before and the pop after.
    void debug(BotScriptDebugger::DebugLevel, std::string& text) override {
        text = mName + " on " + std::to_string(mDebugger.getStack().size());
    }

private:
    std::string mName;
    const BAPDebugger& mDebugger;
};

TEST(PlanInterpreter, TheDebuggerLogsWatchedStatementsOncePerPlaceAndKeepsRunningOnesOnItsStack) {
    std::vector<std::string> log;
    BAPInterpreter interpreter(31);
    interpreter.activateEntry(BAPSTTrigger, BLLFull);
    BAPDebugger debugger;
    FakePlanBot bot;
    bot.debugger = &debugger;
    // The three statements cover the ways out of execute(): done finishes on every run, running
    // never does because of its 0, and refused has a type that was not activated.
    StackReporting done("done", log, 1, debugger);
    StackReporting running("running", log, 0, debugger);
    StackReporting refused("refused", log, 1, debugger, BAPSTAimAt);
    for (BAPStatement* statement :
        {static_cast<BAPStatement*>(&done), static_cast<BAPStatement*>(&running), static_cast<BAPStatement*>(&refused)})
        for (BotScriptDebugger::DebugPlace place : {BotScriptDebugger::Before, BotScriptDebugger::After})
            debugger.addDebugStatement(statement, BotScriptDebugger::Level2, place, 7);
    DebugCapture capture;
    bool ok = true, finished = false;
    interpreter.execute(&done, &bot, ok, finished);
    // Depth 1 in both lines shows the order: push, log the before text, run, log the after text,
    // and only then pop.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"done on 1", "done on 1"}));
    EXPECT_TRUE(debugger.getStack().empty());

    capture.clear();
    for (int update = 0; update < 2; ++update) {
        ok = true;
        finished = false;
        interpreter.execute(&running, &bot, ok, finished);
    }
    // An unfinished statement is not popped and each update pushes it again, so the depth grows
    // from 1 to 2 and the stack ends with two entries for it.
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{"running on 1", "running on 1", "running on 2", "running on 2"}));
    EXPECT_EQ(debugger.getStack(), (std::list<BAPStatement*>{&running, &running}));

    capture.clear();
    interpreter.execute(&refused, &bot, ok, finished);
    // The two entries of running are still there, so this push makes three. Both places are logged
    // even though the statement's code does not run.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"refused on 3", "refused on 3"}));
    EXPECT_EQ(debugger.getStack().size(), 2u) << "a statement that may not run leaves the stack again";

    capture.clear();
    // The watches name bot 7, so the same statement that logged twice above must now stay silent.
    bot.id = 8;
    interpreter.execute(&done, &bot, ok, finished);
    EXPECT_TRUE(capture.errors().empty()) << "watched for bot 7 only";
}

// The fixture the level scripts stand for: the self-running types at every level, reset controls left out.
TEST(PlanInterpreter, TheSettingsInterpreterRunsSelfRunningTypesOnceActivated) {
    quor::tal2::SmartPtr<AISettings> settings(new AISettings());
    // Two vehicle types give the settings interpreters 0 and 1. Only 1 is activated, which leaves
    // 0 to show that the tables are separate.
    settings->setNVehiclesTypes(2);
    activateSelfRunningTypes(*settings, 1);
    const BAPInterpreter* interpreter = settings->getPlanInterpreter(1);
    ASSERT_NE(interpreter, nullptr);
    const std::vector<int> selfRunning(std::begin(kSelfRunningTypes), std::end(kSelfRunningTypes));
    // Goes through every type and not just the listed ones, so a type enabled by mistake fails as
    // well as one that is missing.
    for (int type = 0; type < 31; ++type) {
        const bool expected = std::find(selfRunning.begin(), selfRunning.end(), type) != selfRunning.end();
        for (int level = BLLFull; level <= BLLLight; ++level)
            EXPECT_EQ(interpreter->isEnabled(type, BotLodLevel(level)), expected) << type << " at " << level;
    }
    EXPECT_FALSE(interpreter->isEnabled(BAPSTResetControls, BLLFull));
    // Activating the types for interpreter 1 must not enable them in interpreter 0.
    EXPECT_FALSE(settings->getPlanInterpreter(0)->isEnabled(BAPSTSerial, BLLFull));

    // A plan of flow statements now runs on it.
    FakePlanBot bot;
    bot.interpreter = settings->getPlanInterpreter(1);
    // The condition holds from the start, so the wait finishes in its first update, running its
    // own code with no entry in the table.
    BAPFlowCWait wait(new BAPConTrue(), 0);
    bool ok = true, finished = false;
    EXPECT_TRUE(bot.interpreter->execute(&wait, &bot, ok, finished));
    EXPECT_TRUE(ok && finished);
}

}  // namespace
}  // namespace tarvos::test::plan

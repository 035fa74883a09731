// The plan debugger: which watched statements reach the log (place, bot, the smallest of three levels), its
// stack of statements in progress and how entries leave it, and clearing.
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPDebugger.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <list>

namespace tarvos::test::plan {
namespace {

using Level = BotScriptDebugger::DebugLevel;
using Place = BotScriptDebugger::DebugPlace;

// Every case builds its own trigger and debugger, so no watch carries over from one row to the
// next. A row passes through three steps: register the watches, ask once through debug(), then
// compare everything that was logged.
TEST(PlanDebugger, AWatchedStatementsTextIsLoggedOnlyAtLevelTwo) {
    // The arguments of one addDebugStatement call. A bot of -1 matches whichever bot asks, any
    // other value only the bot with that id.
    struct Watch {
        Level level;
        Place place;
        int bot;
    };
    struct Case {
        const char* what;
        std::vector<Watch> watches;
        Level asked;
        Place place;
        int bot;
        bool logged;
    };
    // Text comes out only when the smallest level is exactly Level2 and both place and bot match.
    // The debugger's own level starts at Level3, so here the other two decide: entry 2 asked at 3
    // gives 2 and logs, entry 3 asked at 3 gives 3 and stays silent, entry 2 asked at 1 gives 1
    // and stays silent.
    const Case cases[] = {
        {"nothing watched", {}, BotScriptDebugger::Level2, BotScriptDebugger::Before, 7, false},
        {"level 2 for any bot", {{BotScriptDebugger::Level2, BotScriptDebugger::Before, -1}}, BotScriptDebugger::Level3,
            BotScriptDebugger::Before, 7, true},
        {"level 3 everywhere", {{BotScriptDebugger::Level3, BotScriptDebugger::Before, -1}}, BotScriptDebugger::Level3,
            BotScriptDebugger::Before, 7, false},
        {"asked below the entry's level", {{BotScriptDebugger::Level2, BotScriptDebugger::Before, -1}},
            BotScriptDebugger::Level1, BotScriptDebugger::Before, 7, false},
        {"watched before, asked after", {{BotScriptDebugger::Level2, BotScriptDebugger::Before, -1}},
            BotScriptDebugger::Level2, BotScriptDebugger::After, 7, false},
        {"watched after", {{BotScriptDebugger::Level2, BotScriptDebugger::After, -1}}, BotScriptDebugger::Level2,
            BotScriptDebugger::After, 7, true},
        {"watched for this bot", {{BotScriptDebugger::Level2, BotScriptDebugger::Before, 7}}, BotScriptDebugger::Level2,
            BotScriptDebugger::Before, 7, true},
        {"watched for another bot", {{BotScriptDebugger::Level2, BotScriptDebugger::Before, 8}},
            BotScriptDebugger::Level2, BotScriptDebugger::Before, 7, false},
        {"a place that is neither", {{BotScriptDebugger::Level2, BotScriptDebugger::Before, -1}},
            BotScriptDebugger::Level2, Place(2), 7, false},
        {"the later entry replaces the earlier",
            {{BotScriptDebugger::Level2, BotScriptDebugger::Before, -1},
                {BotScriptDebugger::Level3, BotScriptDebugger::Before, -1}},
            BotScriptDebugger::Level3, BotScriptDebugger::Before, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 8 is the trigger's id and reappears in the logged text; it has nothing to do with
        // bot 8 in the table.
        BAPATrigger trigger(8, new BAPConTrue(), new BAPConTrue(), 0, 1);
        BAPDebugger debugger;
        // The order of registration matters: the last row relies on its Level3 entry arriving
        // after the Level2 one for the same place.
        for (const Watch& watch : c.watches)
            debugger.addDebugStatement(&trigger, watch.level, watch.place, watch.bot);
        DebugCapture capture;
        debugger.debug(c.asked, &trigger, c.place, c.bot);
        // Comparing the whole list also catches a text that is logged twice.
        EXPECT_EQ(capture.errors(),
            c.logged ? std::vector<std::string>{"Pushed button with id '8'"} : std::vector<std::string>{});
        // The text is logged without a source position, so the file name stays empty and the line
        // is 0.
        for (const DebugCapture::Record& record : capture.records()) {
            EXPECT_EQ(record.fileName, "");
            EXPECT_EQ(record.line, 0);
        }
    }
}

TEST(PlanDebugger, PoppingTakesTheTopOrElseTheOldestEntryOfTheStatement) {
    std::vector<std::string> log;
    ScriptedStatement a("a", log), b("b", log), c("c", log);
    BAPDebugger debugger;
    EXPECT_EQ(debugger.getImplementation(), 1);
    EXPECT_EQ(debugger.getDebugLevel(), BotScriptDebugger::Level3);
    EXPECT_FALSE(debugger.popStatement(&a)) << "empty";
    // The back of the list is the top, so the stack now reads a, b, a, b.
    for (BAPStatement* statement : {&a, &b, &a, &b})
        debugger.pushStatement(statement);
    EXPECT_TRUE(debugger.popStatement(&b));
    EXPECT_EQ(debugger.getStack(), (std::list<BAPStatement*>{&a, &b, &a}));
    // The top is now a, so the pop has to search below it and takes the b in the middle, leaving
    // a, a.
    EXPECT_TRUE(debugger.popStatement(&b));
    EXPECT_EQ(debugger.getStack(), (std::list<BAPStatement*>{&a, &a})) << "not the top: the oldest";
    // A statement that was never pushed answers false and leaves both entries in place.
    EXPECT_FALSE(debugger.popStatement(&c));
    EXPECT_EQ(debugger.getStack().size(), 2u);

    debugger.addDebugStatement(&c, BotScriptDebugger::Level2, BotScriptDebugger::After);
    debugger.clearStack();
    EXPECT_TRUE(debugger.getStack().empty());
    DebugCapture capture;
    debugger.debug(BotScriptDebugger::Level2, &c, BotScriptDebugger::After, 1);
    EXPECT_EQ(capture.errors().size(), 1u) << "clearing the stack keeps the watches";
    // Gives clear() a stack entry to remove, otherwise the last check would hold without it.
    debugger.pushStatement(&a);
    debugger.clear();
    debugger.debug(BotScriptDebugger::Level2, &c, BotScriptDebugger::After, 1);
    // The capture still holds the line from the first debug() call, so a count of 1 means the
    // second call added none: clear() drops the watches too.
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_TRUE(debugger.getStack().empty());
}

}  // namespace
}  // namespace tarvos::test::plan

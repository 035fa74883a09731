/*
 * Checks how a bot's input values reach its input record and how an entry gets its statement in
 * the class it needs. An input is written when its id lies in the record and is mapped there;
 * otherwise the call returns false, and an id outside the record is reported as an error as well.
 * A statement of the wrong class gives null, sets the flags to failed and finished, and is
 * reported too.
 */
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_entry_input {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PlayerInput;

TEST(EntryInput, WritesOnlyMappedInputsAndReportsIdsOutsideTheRecordInTheWritersForm) {
    PlayerInput input;
    input.setInputIsMapped(8, true);
    input.setInputIsMapped(54, true);
    DebugCapture capture;
    EXPECT_TRUE(setInput(input, 8, 1.0f));
    EXPECT_TRUE(setInput(input, 54, 0.5f));
    EXPECT_FALSE(setInput(input, 3, 1.0f)) << "the vehicle does not map the throttle";
    EXPECT_EQ(input.getInput(8), 1.0f);
    EXPECT_EQ(input.getInput(54), 0.5f);
    EXPECT_TRUE(capture.errors().empty());

    // 54 was accepted above and 55 is refused, so the number in the message is the first id past
    // the end.
    EXPECT_FALSE(setInput(input, 55, 1.0f));
    EXPECT_FALSE(setInput(input, -1, 1.0f, InputWriter::ContinuousTrigger));
    // The leading number differs with the writer passed: the default gives 1, ContinuousTrigger
    // gives 2.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"1 setInput out of range: 55. Max is: 55",
                                    "2 setInput out of range: -1. Max is: 55"}));
}

TEST(EntryInput, ABotWithoutARecordTakesNoInput) {
    FakePlanBot bot;
    EXPECT_FALSE(setBotInput(&bot, 8, 1.0f));
    EXPECT_FALSE(setBotInput(nullptr, 8, 1.0f));
}

TEST(EntryStatement, AStatementOfAnotherClassFailsWithoutBeingRead) {
    BAPATrigger trigger(8, nullptr, nullptr, 0, 0);
    BAPFlowCWait wait(nullptr, 0);
    // The flags start in the state of a running entry, so the first call can show that it leaves
    // them alone.
    bool ok = true, finished = false;
    EXPECT_EQ(statementAs<BAPATrigger>(&trigger, "EntryTrigger", ok, finished), &trigger);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(finished) << "a readable statement leaves the flags to the entry";
    DebugCapture capture;
    EXPECT_EQ(statementAs<BAPATrigger>(&wait, "EntryTrigger", ok, finished), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(finished);
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(capture.errors()[0], "EntryTrigger cannot run a statement of type 4");
}

}  // namespace
}  // namespace tarvos::test::ai_entry_input

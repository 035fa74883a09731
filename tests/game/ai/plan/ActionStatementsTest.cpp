// The small action statements: what each one's own execute does (goal holders fail so that only an entry
// carries them out), the inputs they drive, the reset forms, the soldier pose's fixed inputs and component,
// the conditions they own, turning towards a direction or an object, and notifying the bot.
#include "core/Random.h"
#include "game/ai/plan/BAPANotifyBot.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPASense.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPATurn.h"
#include "game/ai/plan/BAPAUpdateVehicle.h"
#include "game/ai/world/AIObjectReal.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Counts the conditions of its kind that were deleted.
struct CountedCondition : BAPConTrue {
    // The counter is held by reference, so it has to outlive each condition that reports to it.
    explicit CountedCondition(int& deleted) : deleted(deleted) {}
    ~CountedCondition() override { ++deleted; }
    int& deleted;
};

// A case holds a factory rather than a statement, so each one is built inside the loop and owned
// there. The last three fields are the expected outputs of execute.
struct RunCase {
    const char* what;
    std::function<BAPStatement*()> make;
    BAPStatementType type;
    bool hasDefault;
    bool ok, finished, result;
};

TEST(ActionStatements, OwnExecuteFailsForGoalHoldersAndFinishesTheRest) {
    // The soldier pose draws its fire objects threshold at random, so the seed is fixed to keep
    // runs repeatable.
    quor::tal2::Rand.setSeed(3);
    FakePlanningBot bot;
    const auto yes = [] { return new BAPConTrue(); };
    const RunCase cases[] = {
        {"trigger", [&] { return new BAPATrigger(8, yes(), yes(), 1u << 8, 2); }, BAPSTTrigger, false, false, true,
            false},
        {"continuous trigger", [&] { return new BAPATriggerContinously(8, yes(), nullptr, yes(), 1u << 8, 2); },
            BAPSTTriggerContinously, false, false, true, false},
        {"sense", [&] { return new BAPASense(yes(), yes(), 2); }, BAPSTSense, false, false, true, false},
        {"soldier pose", [&] { return new BAPASoldierPose(SPLying, yes(), 2); }, BAPSTSoldierPose, false, false, true,
            false},
        {"turn towards a direction", [&] { return new BAPATurnTowardsDirection(Vec3(0, 0, 1), 0.1f, yes(), 1, 2); },
            BAPSTTurn, false, false, true, false},
        {"turn towards an object", [&] { return new BAPATurnTowardsObject(&bot, 0, 0.1f, yes(), 1, 2); }, BAPSTTurn,
            false, false, true, false},
        {"reset controls", [] { return new BAPAResetControls(true, true, true, 2); }, BAPSTResetControls, false, true,
            true, true},
        {"update vehicle", [] { return new BAPAUpdateVehicle(2); }, BAPSTUpdateVehicle, true, true, true, true},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<BAPStatement> statement(c.make());
        EXPECT_EQ(statement->getId(), c.type);
        EXPECT_EQ(statement->hasDefault(), c.hasDefault);
        EXPECT_EQ(statement->getBehaviourId(), 2);
        // Both flags start as the opposite of what is expected, so an execute that leaves one of
        // them unwritten fails the check.
        bool ok = !c.ok, finished = !c.finished;
        EXPECT_EQ(statement->execute(&bot, ok, finished), c.result);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(finished, c.finished);
    }
    // Of all the cases only the vehicle update touches the equipment, and it does so once.
    EXPECT_EQ(bot.equipmentUpdates, 1);
    EXPECT_EQ(bot.controlResets, 0) << "the reset entries do the resetting";
}

TEST(ActionStatements, ResetControlsDrivesItsOneInputOrNone) {
    struct Case {
        const char* what;
        int input;  // -1: the flag form
        std::uint64_t controls;
        bool single;
    };
    // The mask is 64 bits wide, so the shifted 1 has to be 64 bits as well: input 40 would not fit
    // in a 32-bit word. Input 70 has no bit at all, which gives an empty mask and no single input,
    // though getInput still returns 70.
    const Case cases[] = {
        {"flag form", -1, 0, false},
        {"reload", 24, std::uint64_t(1) << 24, true},
        {"yaw", 0, 1, true},
        {"in the second button word", 40, std::uint64_t(1) << 40, true},
        {"the last input", 54, std::uint64_t(1) << 54, true},
        {"beyond the mask", 70, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag form here asks for movement and buttons but not look. The input form leaves all
        // three flags false, so a statement resets either groups or one input, not both.
        BAPAResetControls reset = c.input < 0 ? BAPAResetControls(true, false, true, 1) : BAPAResetControls(c.input, 1);
        EXPECT_EQ(reset.getControls(), c.controls);
        EXPECT_LE(std::popcount(reset.getControls()), 1);
        EXPECT_EQ(reset.hasSingleInput(), c.single);
        EXPECT_EQ(reset.getInput(), c.input < 0 ? 0 : c.input);
        EXPECT_EQ(reset.getResetMovement(), c.input < 0);
        EXPECT_FALSE(reset.getResetLook());
        EXPECT_EQ(reset.getResetButtons(), c.input < 0);
    }
}

TEST(ActionStatements, ControlsOfTheOtherStatements) {
    // The mask is returned as it was passed and is not derived from the button's id: id 8 alone
    // would be bit 8, or 0x100, while 0x300 also holds bit 9.
    BAPATrigger trigger(8, new BAPConTrue(), new BAPConTrue(), 0x300, 1);
    BAPATriggerContinously held(23, new BAPConTrue(), new BAPConTrue(), new BAPConTrue(), 0x800000, 1);
    BAPATurnTowardsDirection turn(Vec3(1, 0, 0), 0.2f, new BAPConTrue(), 0x9, 1);
    BAPASense sense(new BAPConTrue(), new BAPConTrue(), 1);
    BAPANotifyBot notify(BAPANotifyBot::AddToSpottedObject, nullptr, nullptr);
    EXPECT_EQ(trigger.getControls(), 0x300u);
    EXPECT_EQ(held.getControls(), 0x800000u);
    EXPECT_EQ(turn.getControls(), 0x9u);
    EXPECT_EQ(sense.getControls(), 0u);
    EXPECT_EQ(notify.getControls(), 0u);
    EXPECT_FLOAT_EQ(turn.getAngleTolerance(), 0.2f);
}

TEST(ActionStatements, TheSoldierPoseDrivesLieAndCrouchWhateverItsPose) {
    quor::tal2::Rand.setSeed(11);
    for (SoldierPose pose : {SPNone, SPStanding, SPCrouching, SPLying}) {
        SCOPED_TRACE(pose);
        BAPASoldierPose simple(pose, new BAPConTrue(), 1);
        BAPASoldierPose breakable(pose, new BAPConTrue(), new BAPConFalse(), 1);
        // The longest form takes separate poses for normal, incoming fire and danger, while the
        // two shorter forms use their one pose for all three.
        BAPASoldierPose full(pose, SPLying, 3, SPCrouching, 0.5f, nullptr, nullptr, 1);
        for (BAPASoldierPose* statement : {&simple, &breakable, &full}) {
            // 0x30000000 is bits 28 and 29. Both are claimed even for SPNone and SPStanding, so
            // the mask does not depend on the pose.
            EXPECT_EQ(statement->getControls(), 0x30000000u);
            EXPECT_FLOAT_EQ(statement->getTimeDuration(), 5.0f);
        }
        for (BAPASoldierPose* statement : {&simple, &breakable}) {
            EXPECT_EQ(statement->getNormalPose(), pose);
            EXPECT_EQ(statement->getIncommingFirePose(), pose);
            EXPECT_EQ(statement->getDangerPose(), pose);
            EXPECT_FLOAT_EQ(statement->getControlThreshold(), 0.0f);
            // The short forms pick this threshold at random, so the test can check just its range,
            // 2 to 12.
            EXPECT_GE(statement->getFireObjectsThreshold(), 2.0f);
            EXPECT_LE(statement->getFireObjectsThreshold(), 12.0f);
        }
        EXPECT_EQ(simple.getBreakCondition(), nullptr);
        EXPECT_EQ(breakable.getBreakCondition()->getParent(), static_cast<BAPStatement*>(&breakable));
        EXPECT_EQ(full.getIncommingFirePose(), SPLying);
        EXPECT_EQ(full.getDangerPose(), SPCrouching);
        EXPECT_FLOAT_EQ(full.getControlThreshold(), 0.5f);
        // The 3 passed to the constructor acts as a lower bound, so the exact value is not
        // checked.
        EXPECT_GE(full.getFireObjectsThreshold(), 3.0f);
        EXPECT_EQ(full.getRunCondition(), nullptr);
    }
}

TEST(ActionStatements, StatementsDeleteExactlyTheConditionsTheyHold) {
    int deleted = 0;
    const auto counted = [&deleted] { return new CountedCondition(deleted); };
    // The counters are static and shared with other tests, so the check at the end compares the
    // difference with this starting point instead of with zero.
    const int liveBefore = BAPStatement::news - BAPStatement::destroys;
    {
        // The middle condition, the release one, may be null. The two others make the count 2 when
        // the block ends.
        BAPATriggerContinously held(8, counted(), nullptr, counted(), 0, 1);
        EXPECT_EQ(held.getPressCondition()->getParent(), &held);
        EXPECT_EQ(held.getBreakCondition()->getParent(), &held);
        EXPECT_EQ(held.getReleaseCondition(), nullptr);
    }
    EXPECT_EQ(deleted, 2) << "continuous trigger without a release condition";
    delete new BAPATriggerContinously(8, counted(), counted(), counted(), 0, 1);
    EXPECT_EQ(deleted, 5);
    // Two conditions from the sense and one from the turn raise the count from 5 to 8.
    delete new BAPASense(counted(), counted(), 1);
    delete new BAPATurnTowardsDirection(Vec3(1, 0, 0), 0.1f, counted(), 0, 1);
    EXPECT_EQ(deleted, 8);
    // Deleting the pose statement through its component deletes the whole statement.
    BAPAComponentSoldierPose* component = new BAPASoldierPose(SPCrouching, counted(), counted(), 1);
    // The pointer is to a base class, so this relies on a virtual destructor there; without one
    // the two conditions would not be reliably deleted.
    delete component;
    EXPECT_EQ(deleted, 10);
    // The run condition is null and the break condition is counted, so this form adds one, from 10
    // to 11.
    delete new BAPASoldierPose(SPStanding, SPLying, 1, SPCrouching, 0.0f, nullptr, counted(), 1);
    EXPECT_EQ(deleted, 11);
    EXPECT_EQ(BAPStatement::news - BAPStatement::destroys, liveBefore);
}

TEST(ActionStatements, TheTriggerNamesItsButtonAboveLevelZero) {
    BAPATrigger trigger(8, new BAPConTrue(), new BAPConTrue(), 0, 1);
    for (auto level : {BotScriptDebugger::Level1, BotScriptDebugger::Level2, BotScriptDebugger::Level3}) {
        // The text is filled beforehand to show that debug replaces it at these levels instead of
        // appending to it, and leaves it alone at level 0.
        std::string text = "before";
        trigger.debug(level, text);
        EXPECT_EQ(text, "Pushed button with id '8'") << level;
    }
    std::string text = "before";
    trigger.debug(BotScriptDebugger::Level0, text);
    EXPECT_EQ(text, "before");
    BAPASense sense(new BAPConTrue(), new BAPConTrue(), 1);
    sense.debug(BotScriptDebugger::Level2, text);
    EXPECT_EQ(text, "Standard debug.");
}

TEST(ActionStatements, NotifyAddsTheAmountToTheSpottedObjectsShotCounter) {
    struct Case {
        const char* what;
        int kind;
        unsigned int handle;
        int expectedCount;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"a spotted object", 0, 77, 5, {}},
        {"an object the bot has not spotted", 0, 78, 2, {}},
        {"an unknown kind", 3, 77, 2, {"Unkown type"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlanningBot bot;
        // The counter starts at 2, so the amount of 3 gives 5 when handle 77 is notified; in the
        // other cases it has to stay at 2.
        bot.spotted[77].shotCount = 2;
        BAPVariable<int>* amount = bot.context.createVariable<int>(3);
        BAPVariable<unsigned int>* handle = bot.context.createVariable<unsigned int>(c.handle);
        // The cast lets kind 3 through as a value the statement does not know. It then logs an
        // error and changes no counter, but still reports success, so the plan is not held up.
        BAPANotifyBot notify(BAPANotifyBot::Type(c.kind), amount, handle);
        // The capture has to exist before execute runs, or the error message would be missed.
        DebugCapture capture;
        bool ok = false, finished = false;
        EXPECT_TRUE(notify.execute(&bot, ok, finished));
        EXPECT_TRUE(ok);
        EXPECT_TRUE(finished);
        EXPECT_EQ(bot.spotted[77].shotCount, c.expectedCount);
        EXPECT_EQ(capture.errors(), c.errors);
        for (const DebugCapture::Record& record : capture.records()) {
            EXPECT_EQ(record.fileName, "");
            EXPECT_EQ(record.line, 0);
        }
    }
    // A plan built without its variables, or run without a bot, reports nothing and still finishes.
    BAPANotifyBot unbound(BAPANotifyBot::AddToSpottedObject, nullptr, nullptr);
    bool ok = false, finished = false;
    EXPECT_TRUE(unbound.execute(nullptr, ok, finished));
    EXPECT_TRUE(ok && finished);
}

class TurnTowardsObject : public AIWorldTest {
protected:
    // Puts an AI object into the world and returns the handle of its record for side 1, whatever
    // side the object itself is on. The object is initialised before the record is asked for.
    unsigned int thing(const Pos3& at, int side = 1) {
        AIObject* ai = aiObject(make<FakeAITemplate>(), worldObject(at), side);
        ai->init();
        return ai->getInformation(1);
    }
    FakePlanningBot bot;
};

TEST_F(TurnTowardsObject, TheDirectionRunsFromTheBotsVehicleToTheTargetWhileBothAreKnown) {
    bot.equipment = thing(Pos3(1.0f, 0.0f, 2.0f));
    // The target is built by hand rather than with thing, because the test needs the pointer to
    // destroy it later.
    AIObject* target = aiObject(make<FakeAITemplate>(), worldObject(Pos3(4.0f, 4.0f, 7.0f)), 1);
    target->init();
    BAPATurnTowardsObject turn(&bot, target->getInformation(1), 0.1f, new BAPConFalse(), 0, 1);
    bool valid = false;
    // Target minus vehicle: (4 - 1, 4 - 0, 7 - 2) gives (3, 4, 5).
    EXPECT_EQ(turn.getDirection(valid), Vec3(3.0f, 4.0f, 5.0f)) << "not normalised";
    EXPECT_TRUE(valid);

    // The statement was given a handle, not a pointer, so it can notice that the target is gone.
    // It then falls back to (1, 0, 0) and marks the direction invalid, so callers have to check
    // the flag before using the vector.
    destroy(target);
    EXPECT_EQ(turn.getDirection(valid), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(valid);

    // This target exists, so the bot's missing vehicle, handle 0, is the one reason for the
    // invalid result.
    BAPATurnTowardsObject noVehicle(&bot, thing(Pos3(0.0f, 0.0f, 9.0f)), 0.1f, new BAPConFalse(), 0, 1);
    bot.equipment = 0;
    // Set to true first, so the false below must have been written by getDirection.
    valid = true;
    EXPECT_EQ(noVehicle.getDirection(valid), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(valid);

    // A fixed direction needs neither bot nor target: it comes back as given, with its length of
    // 2, and is valid.
    BAPATurnTowardsDirection towards(Vec3(0.0f, 2.0f, 0.0f), 0.1f, new BAPConFalse(), 0, 1);
    valid = false;
    EXPECT_EQ(towards.getDirection(valid), Vec3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(valid);
}

TEST_F(TurnTowardsObject, ASecondaryTargetsPrimaryGetsARecordForTheBotsSide) {
    CompositeObject* tank = worldObject();
    CompositeObject* turret = worldObject(Pos3(0.0f, 1.0f, 0.0f), tank);
    FakeAITemplate& secondaryKind = make<FakeAITemplate>();
    secondaryKind.secondary = true;
    AIObject* secondary = aiObject(secondaryKind, turret, 0);
    auto* primary = static_cast<quor::gw::ai::AIObjectReal*>(aiObject(make<FakeAITemplate>(), tank, 0));
    primary->init();
    ASSERT_EQ(secondary->getPrimaryObject(), primary);
    const unsigned int target = secondary->getInformation(2);
    // 0xFFFFFFFF means that the side has no record yet. The target handle above was made for side
    // 2, so side 1 still has none for the primary.
    ASSERT_EQ(primary->getHandleOfSide(1), 0xFFFFFFFFu);
    // The side has to be set before the statement is built, because the constructor itself creates
    // the record: nothing else runs between the two handle checks.
    bot.side = 1;
    BAPATurnTowardsObject turn(&bot, target, 0.1f, new BAPConFalse(), 0, 1);
    EXPECT_NE(primary->getHandleOfSide(1), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace tarvos::test::plan

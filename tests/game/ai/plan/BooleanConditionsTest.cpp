// And, or and not over switchable conditions, and shared conditions read by several statements.
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPConSharedCondition.h"
#include "tests/game/ai/plan/PlanTest.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

using namespace tarvos::test::plan;

// Notes its destruction in the flag it is given.
struct NotingCondition : SwitchCondition {
    NotingCondition(bool value, bool& deleted) : SwitchCondition(value), deleted(deleted) {}
    ~NotingCondition() override { deleted = true; }
    // Refers to a bool of the test, so the result can still be read once the condition is gone.
    // The bool must outlive the condition.
    bool& deleted;
};

TEST(BooleanConditions, AndAndOrStopAtTheDecidingValue) {
    struct Case {
        bool isAnd;
        bool first;
        bool second;
        bool result;
        // Tells a skipped second condition from one that was read without changing the result. For
        // "false and true" the first value decides, so 0 evaluations are expected; for "true and
        // false" the second one is needed, so 1.
        int secondEvaluations;
    };
    const Case cases[] = {
        {true, false, true, false, 0},
        {true, true, false, false, 1},
        {true, true, true, true, 1},
        {false, true, false, true, 0},
        {false, false, true, true, 1},
        {false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BAPBoleanOp> op;
        if (c.isAnd)
            op.reset(new BAPConAnd());
        else
            op.reset(new BAPConOr());
        // The combination takes ownership of what addCondition accepts, so the test deletes
        // neither condition; both go with op at the end of the pass.
        auto* first = new SwitchCondition(c.first);
        auto* second = new SwitchCondition(c.second);
        op->addCondition(first);
        op->addCondition(second);
        EXPECT_EQ(first->getParent(), op.get());
        EXPECT_EQ(op->evaluate(nullptr), c.result) << (c.isAnd ? "and " : "or ") << c.first << c.second;
        EXPECT_EQ(second->evaluations, c.secondEvaluations) << (c.isAnd ? "and " : "or ") << c.first << c.second;
    }
}

TEST(BooleanConditions, EmptyCombinationsAndTheirTypes) {
    BAPConAnd emptyAnd;
    BAPConOr emptyOr;
    BAPConNot emptyNot;
    // Without conditions, the and finds nothing false and gives true, and the or finds nothing
    // true and gives false. The empty not gives true.
    EXPECT_TRUE(emptyAnd.evaluate(nullptr));
    EXPECT_FALSE(emptyOr.evaluate(nullptr));
    EXPECT_TRUE(emptyNot.evaluate(nullptr));
    EXPECT_EQ(emptyAnd.getConditionType(), 4);
    EXPECT_EQ(emptyOr.getConditionType(), 30);
    EXPECT_EQ(emptyNot.getConditionType(), 12);
}

TEST(BooleanConditions, ListConstructorsTakeWhatTheySay) {
    auto* a = new SwitchCondition(false);
    auto* b = new SwitchCondition(true);
    // The first condition is false and the second true, so a true result shows that the list's
    // second entry was taken too.
    BAPConOr either(std::list<BAPCondition*>{a, b});
    EXPECT_EQ(either.getConditions().size(), 2u);
    EXPECT_EQ(b->getParent(), &either);
    EXPECT_TRUE(either.evaluate(nullptr));

    bool restDeleted = false;
    auto* first = new SwitchCondition(true);
    auto* rest = new NotingCondition(true, restDeleted);
    {
        // A not holds a single condition: it takes the first of the list and leaves the rest
        // without a parent. Those still belong to the caller.
        BAPConNot negation(std::list<BAPCondition*>{first, rest});
        EXPECT_EQ(negation.getConditions().size(), 1u);
        EXPECT_FALSE(negation.evaluate(nullptr));
        EXPECT_EQ(rest->getParent(), nullptr);
    }
    // Checked after the negation's scope has ended: its destructor must not have touched the
    // condition it did not take. Deleting it by hand would otherwise be a double delete.
    EXPECT_FALSE(restDeleted);
    delete rest;
}

TEST(BooleanConditions, NotRefusesASecondConditionAndLeavesItToTheCaller) {
    bool heldDeleted = false;
    bool refusedDeleted = false;
    auto* refused = new NotingCondition(false, refusedDeleted);
    {
        BAPConNot negation(new NotingCondition(false, heldDeleted));
        // The refusal is silent, as addCondition reports nothing here. A caller learns of it from
        // the unchanged count or the missing parent, and must then delete the condition itself.
        negation.addCondition(refused);
        EXPECT_EQ(negation.getConditions().size(), 1u);
        EXPECT_TRUE(negation.evaluate(nullptr));
        EXPECT_EQ(refused->getParent(), nullptr);
    }
    EXPECT_TRUE(heldDeleted);
    EXPECT_FALSE(refusedDeleted);
    delete refused;
}

TEST(BooleanConditions, DestroyingACombinationDeletesItsConditions) {
    bool firstDeleted = false;
    bool secondDeleted = false;
    auto* op = new BAPConAnd();
    op->addCondition(new NotingCondition(true, firstDeleted));
    op->addCondition(new NotingCondition(true, secondDeleted));
    delete op;
    EXPECT_TRUE(firstDeleted);
    EXPECT_TRUE(secondDeleted);
}

TEST(SharedCondition, ACopyReadsTheLastValueOfThePrimaryAndOutlivesIt) {
    bool sourceDeleted = false;
    auto* source = new NotingCondition(true, sourceDeleted);
    auto* primary = new BAPConSharedCondition(source);
    EXPECT_EQ(source->getParent(), primary);
    EXPECT_EQ(primary->getConditionType(), 33);
    // The copy is on its own: it has no parent, and the test deletes it separately from the
    // primary.
    BAPConSharedCondition* copy = primary->getNewSharedCondition();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPrimary());
    EXPECT_EQ(copy->getParent(), nullptr);

    // The source is already true, yet the copy gives false, because no value has been stored until
    // the primary is evaluated.
    EXPECT_FALSE(copy->evaluate(nullptr)) << "read before the first evaluation";
    EXPECT_TRUE(primary->evaluate(nullptr));
    EXPECT_TRUE(copy->evaluate(nullptr));
    source->value = false;
    // The source has changed but the primary has not been evaluated since, so the copy still gives
    // the stored true. The order of primary and copy within an update therefore decides whether a
    // reader sees the new or the previous value.
    EXPECT_TRUE(copy->evaluate(nullptr)) << "read before the primary in this update";
    EXPECT_FALSE(primary->evaluate(nullptr));
    EXPECT_FALSE(copy->evaluate(nullptr));
    source->value = true;
    EXPECT_TRUE(primary->evaluate(nullptr));
    // The three evaluations are the primary's own: true, false, true. The copies read several
    // times in between and add none.
    EXPECT_EQ(source->evaluations, 3) << "a copy evaluates nothing";

    // Made from a copy and not from the primary, and it shares the same stored value. That value
    // must last until its last reader is deleted, so the primary goes first, then the first copy,
    // and the second still reads true.
    BAPConSharedCondition* second = copy->getNewSharedCondition();
    ASSERT_NE(second, nullptr);
    delete primary;
    EXPECT_TRUE(sourceDeleted);
    EXPECT_TRUE(copy->evaluate(nullptr));
    delete copy;
    EXPECT_TRUE(second->evaluate(nullptr));
    delete second;
}

}  // namespace

// The vehicle-change generators over real records: the keep test, the seat-change, walk, drive, get-out and
// teleport trees, the select key's mask, a failed trace, and what a bot without equipment or initiation gets.
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/BBPChange.h"
#include "game/ai/generator/BBPChangeLandingCraft.h"
#include "game/ai/generator/BBPChangeTeleport.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPAUpdateVehicle.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterruptControl.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/behaviour/ChangeWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace tarvos::test::change_generators {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::gw::ai::MemoryPool;

// Gives null if the parent is null or no combiner, the index is past the end or the child has
// another type. Calls can therefore be nested, and one check of the last result covers the whole
// path.
template <class T>
T* child(BAPStatement* combiner, std::size_t i) {
    auto* parent = dynamic_cast<BAPCombiner*>(combiner);
    return parent && i < parent->getStatements().size() ? dynamic_cast<T*>(parent->getStatements()[i]) : nullptr;
}

// The tree below the change wrapper, which must carry the target and the behaviour id.
BAPStatement* body(BotScript* root, unsigned int target, int behaviour) {
    auto* wrapper = dynamic_cast<BAPIWChange*>(root);
    // A fatal assertion cannot be used in a function that returns a value, so the check is
    // followed by an explicit test that returns null. child() accepts that null.
    EXPECT_NE(wrapper, nullptr);
    if (!wrapper)
        return nullptr;
    EXPECT_EQ(wrapper->getVehicle(), target);
    EXPECT_EQ(wrapper->getBehaviourId(), behaviour);
    return wrapper->getStatement();
}

class ChangeGenerators : public ChangeWorld {
protected:
    // A vehicle at the place whose unit template has the select key and the no-path flag.
    unsigned int vehicleAt(const Pos3& at, int key = 14, bool noPath = false, unsigned int types = 1u << ITGround) {
        VehicleSetup setup;
        setup.at = at;
        setup.types = types | 1u << ITMobile;
        setup.unitTemplate = unitTemplate(key, noPath);
        setup.mobile = mobile(1, 20.0f);
        // The object is kept beside the record id that is returned: generators take the id, while
        // setOccupied() needs the object. The vehicle made last is vehicles.back().
        vehicles.push_back(vehicle(setup));
        return seenBy(vehicles.back(), 1);
    }
    void onFoot(const Pos3& at) { bot.equipment = seenBy(soldier(at), 1); }
    std::vector<AIObject*> vehicles;
};

TEST_F(ChangeGenerators, TheSameTargetKeepsThePlanAndAnotherTargetOrAnotherBehavioursPlanIsRebuilt) {
    onFoot(Pos3(0.0f, 0.0f, 0.0f));
    const unsigned int first = vehicleAt(Pos3(5.0f, 0.0f, 0.0f));
    const unsigned int second = vehicleAt(Pos3(0.0f, 0.0f, 5.0f));
    BBPChange generator(3);
    generator.init(first, false, &bot);
    BotScript* plan = generator.createPlan(&bot);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->getParent(), static_cast<void*>(&generator));
    // The keep test looks at the plan the bot holds, so the plan has to be given to the bot before
    // the second request can return it.
    bot.givePlan(plan);
    EXPECT_EQ(generator.createPlan(&bot), plan);
    EXPECT_EQ(bot.controlResets, 1) << "only the build released the controls";

    generator.init(second, false, &bot);
    BotScript* other = generator.createPlan(&bot);
    ASSERT_NE(other, nullptr);
    // The request drops the old plan itself but leaves the new one to the caller, so the bot has
    // no plan until givePlan() is called.
    EXPECT_EQ(bot.getPlan(), nullptr) << "the plan for the first target went";
    body(other, second, 3);
    bot.givePlan(other);

    // Same target, other behaviour id: the wrapper in the bot's hands carries 3 and this generator
    // builds for 4. Both values must match for a plan to be kept.
    BBPChange another(4);
    another.init(second, false, &bot);
    BotScript* rebuilt = another.createPlan(&bot);
    EXPECT_NE(rebuilt, nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr) << "a wrapper of the same target built for behaviour 3";
    // This plan was never given to the bot, so the test has to delete it.
    delete rebuilt;
}

TEST_F(ChangeGenerators, ASeatChangePressesTheSeatsSelectKeyWithItsOwnMaskBit) {
    onFoot(Pos3(0.0f, 0.0f, 0.0f));
    struct Case {
        int key;
        std::uint64_t mask;
    };
    // Keys 15 and 54 get their own bit, while 55, 60 and -1 get an empty mask. The trigger still
    // carries the key's number in those cases. Shifting by a negative count would be undefined, so
    // -1 must not reach the shift.
    for (const Case& c :
        {Case{15, std::uint64_t(1) << 15}, Case{54, std::uint64_t(1) << 54}, Case{55, 0}, Case{60, 0}, Case{-1, 0}}) {
        const unsigned int seat = vehicleAt(Pos3(1.0f, 0.0f, 0.0f), c.key);
        // All three generators must build the same tree for a seat change, the teleport generator
        // included. They are deleted through the base class, which therefore needs a virtual
        // destructor.
        for (BBPChangePattern* generator : std::initializer_list<BBPChangePattern*>{new BBPChange(2),
                 new BBPChangeLandingCraft(2), new BBPChangeTeleport(2)}) {
            generator->init(seat, true, &bot);
            BotScript* plan = generator->createPlan(&bot);
            BAPStatement* tree = body(plan, seat, 2);
            // The change statement stands before the key press in the tree.
            auto* change = child<BAPICChangeVehicle>(tree, 0);
            auto* press = child<BAPATrigger>(tree, 1);
            ASSERT_TRUE(change && press) << "key " << c.key;
            EXPECT_EQ(change->getTarget(), seat);
            EXPECT_EQ(press->getInput(), c.key);
            EXPECT_EQ(press->getControls(), c.mask) << "key " << c.key;
            EXPECT_TRUE(press->getPressCondition()->evaluate(&bot));
            EXPECT_FALSE(press->getBreakCondition()->evaluate(&bot));
            // The plan goes before its generator, to which it may still point as its parent.
            delete plan;
            delete generator;
        }
    }
    EXPECT_TRUE(sai.teleporters.empty()) << "a seat change teleports nobody";
}

TEST_F(ChangeGenerators, ASoldierWithinReachOnlyPressesUseAndOneFurtherAwayWalksUntilTheVehicleIsTaken) {
    BBPChange generator(3);
    // The two distances lie on either side of both limits used below: 12 is under 12.375 and 12.5,
    // 13 is over them.
    for (float distance : {12.0f, 13.0f}) {
        onFoot(Pos3(0.0f, 0.0f, 0.0f));
        const unsigned int target = vehicleAt(Pos3(distance, 0.0f, 0.0f));
        generator.init(target, false, &bot);
        BotScript* plan = generator.createPlan(&bot);
        BAPStatement* tree = body(plan, target, 3);
        auto* serial = child<BAPCombinerSerial>(tree, 1);
        auto* any = child<BAPCombinerParallel>(serial, 0);
        ASSERT_TRUE(child<BAPICChangeVehicle>(tree, 0) && any && child<BAPAUpdateVehicle>(serial, 1));
        // This number is also the trigger's index: a walk, if there is one, is child 0 and moves
        // the trigger to 1.
        const std::size_t walks = distance > 12.5f ? 1 : 0;
        ASSERT_EQ(any->getStatements().size(), walks + 1) << distance;
        auto* press = child<BAPATrigger>(any, walks);
        ASSERT_NE(press, nullptr);
        EXPECT_EQ(press->getInput(), 10);
        // 0x400 is 1 << 10, the bit of the use input checked above.
        EXPECT_EQ(press->getControls(), 0x400u);
        EXPECT_EQ(press->getPressCondition()->evaluate(&bot), distance <= 12.375f) << distance;
        EXPECT_FALSE(press->getBreakCondition()->evaluate(&bot));
        if (walks) {
            auto* walk = child<BAPAMoveToObjectFinding>(any, 0);
            ASSERT_NE(walk, nullptr);
            EXPECT_FALSE(walk->getBreakCondition()->evaluate(&bot));
            // Occupying the vehicle ends walk and trigger together, so a soldier on the way does
            // not go on to a vehicle that somebody else has taken.
            setOccupied(vehicles.back(), true);
            EXPECT_TRUE(walk->getBreakCondition()->evaluate(&bot)) << "taken by anybody";
            EXPECT_TRUE(press->getBreakCondition()->evaluate(&bot)) << "so the trigger never presses";
        }
        delete plan;
    }
}

TEST_F(ChangeGenerators, ADriverClosesFiveThenPressesUseWithThePlanLockedAndUnlocksAfterTheUpdate) {
    VehicleSetup own;
    own.types = 1u << ITGround | 1u << ITMobile;
    own.mobile = mobile(1, 20.0f);
    bot.equipment = seenBy(vehicle(own), 1);
    const unsigned int target = vehicleAt(Pos3(30.0f, 0.0f, 40.0f));
    BBPChange generator(3);
    generator.init(target, false, &bot);
    BotScript* plan = generator.createPlan(&bot);
    BAPStatement* tree = body(plan, target, 3);
    auto* serial = child<BAPCombinerSerial>(tree, 1);
    ASSERT_NE(serial, nullptr);
    // The five are drive, lock, press, update and unlock. The drive comes before the lock, so it
    // can still be interrupted; the change from key press to updated vehicle cannot.
    ASSERT_EQ(serial->getStatements().size(), 5u);
    auto* drive = child<BAPAMoveToObjectFinding>(serial, 0);
    auto* lock = child<BAPICTurnLock>(serial, 1);
    auto* press = child<BAPATrigger>(serial, 2);
    auto* unlock = child<BAPICTurnLock>(serial, 4);
    ASSERT_TRUE(drive && lock && press && child<BAPAUpdateVehicle>(serial, 3) && unlock);
    EXPECT_FLOAT_EQ(drive->getSpeed1(), 20.0f);
    EXPECT_TRUE(lock->getLock());
    EXPECT_FALSE(unlock->getLock());
    EXPECT_EQ(press->getInput(), 10);

    // The drive breaks off 45 from the target: the ground distance of 50 less 5.
    auto* stop = dynamic_cast<BAPConPosition*>(drive->getBreakCondition());
    ASSERT_NE(stop, nullptr);
    // The live object is moved, not its record, and the plan is not rebuilt. From (2.9, 3.9) to
    // (30, 40) it is 27.1 and 36.1, a distance of 45.14, just outside the limit; the next position
    // is 0.28 nearer and just inside.
    worldOf(record(bot.equipment)->getObject())->setAbsolutePosition(Pos3(2.9f, 0.0f, 3.9f));
    EXPECT_FALSE(stop->evaluate(&bot)) << "45.14 away";
    worldOf(record(bot.equipment)->getObject())->setAbsolutePosition(Pos3(3.1f, 0.0f, 4.1f));
    EXPECT_TRUE(stop->evaluate(&bot)) << "44.86 away";
    delete plan;
}

TEST_F(ChangeGenerators, ADriverToAVehicleWithoutPathfindingGoesBehindItOrToItsGroundPositionWhenTheTraceFails) {
    VehicleSetup own;
    own.types = 1u << ITGround | 1u << ITMobile;
    // The 4 differs from the 1 of the target vehicle, so the trace below shows that it is made for
    // the driver's own vehicle.
    own.mobile = mobile(4, 20.0f);
    bot.equipment = seenBy(vehicle(own), 1);
    // The target stands at a height of 2 and has the no-path flag. The expected goals have a
    // height of 0, so neither of them takes over the target's height.
    const unsigned int target = vehicleAt(Pos3(30.0f, 2.0f, 40.0f), 14, true);
    BBPChange generator(3);
    struct Case {
        bool traced;
        Pos3 goal;
    };
    for (const Case& c : {Case{true, Pos3(5.0f, 0.0f, 7.0f)}, Case{false, Pos3(30.0f, 0.0f, 40.0f)}}) {
        paths.traced = c.traced;
        // The trace point is set for the failing trace as well, where it must be ignored: the goal
        // is then (30, 0, 40), the target's own place on the ground.
        paths.tracePoint = quor::tal2::Pos2(5.0f, 7.0f);
        // Cleared in both rounds, so that the count below covers one request.
        paths.traces.clear();
        generator.init(target, false, &bot);
        bot.givePlan(nullptr);
        BotScript* plan = generator.createPlan(&bot);
        auto* drive = child<BAPAMoveToFinding>(child<BAPCombinerSerial>(body(plan, target, 3), 1), 0);
        ASSERT_NE(drive, nullptr);
        EXPECT_EQ(drive->getGoal(), c.goal) << "traced " << c.traced;
        ASSERT_EQ(paths.traces.size(), 1u);
        EXPECT_EQ(paths.traces[0].vehicle, 4);
        EXPECT_EQ(paths.traces[0].from, quor::tal2::Pos2(30.0f, 40.0f));
        // The trace starts at the target and runs backwards along z: 40 - 12 = 28.
        EXPECT_EQ(paths.traces[0].to, quor::tal2::Pos2(30.0f, 28.0f)) << "12 behind the forward axis z";
        EXPECT_NE(dynamic_cast<BAPConAnd*>(drive->getBreakCondition()), nullptr);
        delete plan;
    }
}

TEST_F(ChangeGenerators, GettingOutPressesUseOnceAndTheTeleportRegistersTheBotAndEndsTwoSecondsAfterItsWaitRan) {
    onFoot(Pos3(0.0f, 0.0f, 0.0f));
    const unsigned int target = vehicleAt(Pos3(1.0f, 0.0f, 0.0f));
    BBPChangeLandingCraft landing(5);
    landing.init(target, false, &bot);
    BotScript* out = landing.createPlan(&bot);
    auto* use = child<BAPATrigger>(body(out, target, 5), 1);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->getInput(), 10);
    EXPECT_FALSE(use->getBreakCondition()->evaluate(&bot));
    EXPECT_EQ(bot.controlResets, 0) << "only the general generator releases the controls";
    delete out;

    BBPChangeTeleport teleport(6);
    teleport.init(target, false, &bot);
    BotScript* plan = teleport.createPlan(&bot);
    // The bot is registered while the plan is created, before any statement of it has run. The
    // list holds this one entry, so the landing-craft request above added none.
    EXPECT_EQ(sai.teleporters, std::vector<int>{bot.id});
    EXPECT_EQ(bot.changeTarget, target);
    BAPStatement* tree = body(plan, target, 6);
    auto* wait = child<BAPFlowCWait>(tree, 1);
    ASSERT_TRUE(child<BAPICChangeVehicle>(tree, 0) && wait);
    // The wait takes its start time from its first execution, not from its creation. Started at
    // 100, it is still running after 1.9 seconds and finishes at exactly 2.
    bool ok = true, finished = false;
    timer.gameTime = 100.0f;
    wait->execute(&bot, ok, finished);
    EXPECT_FALSE(finished);
    timer.gameTime = 101.9f;
    wait->execute(&bot, ok, finished);
    EXPECT_FALSE(finished);
    timer.gameTime = 102.0f;
    wait->execute(&bot, ok, finished);
    EXPECT_TRUE(finished);
    delete plan;
}

TEST_F(ChangeGenerators, AnUninitiatedBotOrOneWithoutEquipmentLosesItsPlanAndGetsNone) {
    onFoot(Pos3(0.0f, 0.0f, 0.0f));
    const unsigned int target = vehicleAt(Pos3(1.0f, 0.0f, 0.0f));
    BBPChange generator(3);
    // A plan is given before both requests, so that each of them has one to take away.
    bot.givePlan(new BAPCombinerSerial(3));
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr);

    generator.init(target, false, &bot);
    bot.givePlan(new BAPCombinerSerial(3));
    // The equipment goes after init(), so the bot counts as initiated and the missing equipment
    // alone ends the request.
    bot.equipment = 0;
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr);
    EXPECT_EQ(bot.debugger.clears, 2);
}

// Runs a pool at its limit for as long as it lives.
class FullPool {
public:
    // The old limit is saved before it is set to 0, and the destructor puts it back even when an
    // assertion leaves the scope early. The pool is held by reference and must outlive this
    // object.
    explicit FullPool(MemoryPool& pool) : mPool(pool), mSaved(pool.getMaxChunks()) { pool.setMaxChunks(0); }
    ~FullPool() { mPool.setMaxChunks(mSaved); }

private:
    MemoryPool& mPool;
    int mSaved;
};

TEST_F(ChangeGenerators, ANodeThePoolCannotGiveIsReportedOnceAndNothingOfThePlanIsLeft) {
    ScopedSlot<bool> fromHeap(MemoryPool::s_fromHeap, true);
    onFoot(Pos3(0.0f, 0.0f, 0.0f));
    // At 20 the soldier is beyond reach, so the plan contains a walk. Nearer, that node would not
    // be requested and the walk row could not fail.
    const unsigned int target = vehicleAt(Pos3(20.0f, 0.0f, 0.0f));
    struct Case {
        const char* name;
        MemoryPool* pool;
    };
    // One pool at a time is full, so building breaks off at a different node in each row, with a
    // different part of the tree already made.
    for (const Case& c : {Case{"wrapper", &BAPIWChange::s_pool}, Case{"combiner", &BAPCombinerParallel::s_pool},
             Case{"trigger", &BAPATrigger::s_pool}, Case{"condition", &BAPConOr::s_pool},
             Case{"walk", &BAPAMoveToObjectFinding::s_pool}, Case{"change", &BAPICChangeVehicle::s_pool}}) {
        BBPChange generator(3);
        generator.init(target, false, &bot);
        // The counters run on through the whole program, so the start values are noted and the
        // differences compared. Equal differences mean that as many statements were destroyed as
        // were made.
        const int made = BAPStatement::news, destroyed = BAPStatement::destroys;
        DebugCapture capture;
        {
            // The inner scope lifts the limit again right after the request, before the checks and
            // the next row.
            FullPool full(*c.pool);
            EXPECT_EQ(generator.createPlan(&bot), nullptr) << c.name;
        }
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"}) << c.name;
        EXPECT_EQ(BAPStatement::news - made, BAPStatement::destroys - destroyed) << c.name << ": the rest deleted";
    }
}

}  // namespace
}  // namespace tarvos::test::change_generators

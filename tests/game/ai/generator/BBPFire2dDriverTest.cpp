// The driver fire generator on a vehicle with a gun seat: the body for each mode and distance, the too-close
// flag and the plans it makes the next request rebuild, what ends the hold, the aiming tests against the gun
// seat's camera limits, and requests without a gun or a usable weapon.
#include "game/ai/generator/BBPFire2dDriver.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPATurn.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPWrapper.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/behaviour/BehaviourWorld.h"
#include "tests/game/ai/generator/FireWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test::driver_fire {
namespace {

using namespace quor::gw::ai;
using Pos3 = quor::tal2::Pos3;

// Runs the driver fire generator for a bot that steers a vehicle while the gun sits in another
// seat. A test calls drive for the vehicle and gun, enemy for a target record and the bot's
// sighting of it, then generator.init, and adopt to request a plan and store it in the bot. The
// returned wrapper carries the mode and the too-close flag, and the tests walk down its nested
// statements by index and branch. Conditions inside a plan read the world when evaluated, so
// moving a target or changing its health after the request changes their answers.
struct DriverGun : FakeMagazineWeapon {
    using FakeMagazineWeapon::FakeMagazineWeapon;
    // A fixed count, so ammunition does not change between the requests of a test.
    int getAmmo() override { return 20; }
};

class DriverFire : public BehaviourWorld {
protected:
    // The slot takes the address of fire, which is declared before it and therefore already built.
    // The same order makes the slot end first on destruction.
    DriverFire() : mFireSlot(aiEnvironment, &fire) { bot.id = 1; }

    // The bot drives a vehicle of side 1 at the origin whose one seat (manned or not) carries a gun of the
    // ranges 10 to 100; without a seat the vehicle has no gun.
    void drive(bool seat = true, bool manned = true, int strength = 10, IAIMobileTemplate* mobile = nullptr,
        IAIControlInfoTemplate* seatControl = nullptr) {
        AIObject* own = vehicle({.side = 1,
            .seats = seat ? std::vector<bool>{manned} : std::vector<bool>{},
            .seatControl = seatControl,
            .mobile = mobile});
        bot.equipment = own->getInformation(1);
        // Leaves gun as it was, so after a call without a seat the member does not describe the
        // current vehicle.
        if (!seat)
            return;
        gun = seatsOf(own)[0]->getInformation(1);
        auto* armament = new FireArmament(record(gun));
        auto& kind = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        kind->setMinRange(10.0f);
        kind->setMaxRange(100.0f);
        // With strength 0 the generator finds no weapon for the target, although the gun and its
        // ranges are in place. The last test relies on this.
        kind->setStrength(2, strength);
        kind->setExitVelocity(1000.0f);
        armament->weapons.push_back(make<quor::tal2::SmartPtr<DriverGun>>(new DriverGun(kind.get())).get());
        record(gun)->addPlugIn(armament);
    }
    unsigned int enemy(float distance, bool spotted = true, bool hidden = false) {
        return enemyAt(Pos3(distance, 0, 0), spotted, hidden);
    }
    unsigned int enemyAt(const Pos3& at, bool spotted = true, bool hidden = false) {
        const unsigned int handle = records().insert(new InformationDummy(at, 2, 0));
        record(handle)->addPlugIn(new FireTargetView(record(handle)));
        // Without spotted the bot gets no entry at all for the target, and hidden then has no
        // effect.
        if (spotted) {
            bot.spotted[handle].handle = handle;
            bot.spotted[handle].outOfSight = hidden;
        }
        return handle;
    }
    void place(unsigned int handle, float distance) {
        // The cast is unchecked, so the handle must come from enemy or enemyAt, whose records are
        // InformationDummy objects.
        static_cast<InformationDummy*>(record(handle))->setPosition(Pos3(distance, 0, 0));
    }
    BAPIWFire* adopt() {
        auto* root = dynamic_cast<BAPIWFire*>(generator.createPlan(&bot));
        // A kept plan comes back as the same pointer and must not be deleted. A null result, or a
        // root of another type, leaves the bot's plan as createPlan left it.
        if (root && root != bot.plan) {
            delete bot.plan;
            bot.plan = root;
        }
        return root;
    }
    // The hold of a plan that aims and holds (not turnable: the else branch of the reposition test).
    static BAPFlowCWhile* holdOf(BAPIWFire* root) {
        // Goes from the parallel body to its second statement, then through the false branches of
        // the too-close test and the reposition test. A node of another type turns into null and
        // is passed down, so the caller gets null for a different shape of plan. root itself must
        // not be null, and a parallel body needs at least two statements, or at(1) throws.
        auto* body = dynamic_cast<BAPCombinerParallel*>(root->getWrappedStatement());
        auto* tooClose = dynamic_cast<BAPFlowCIf*>(body ? body->getStatements().at(1) : nullptr);
        auto* reposition = dynamic_cast<BAPFlowCIf*>(tooClose ? tooClose->getFalseStatement() : nullptr);
        return dynamic_cast<BAPFlowCWhile*>(reposition ? reposition->getFalseStatement() : nullptr);
    }

    FireBot bot;
    FireEnvironment fire;
    FirePathfinding paths;
    BBPFire2dDriver generator{9};
    unsigned int gun = 0xFFFFFFFFu;

private:
    ScopedSlot<IAIEnvironment*> mFireSlot;
};

// Approach is a drive to the target object, Retreat a drive to a point, and Hold a parallel body
// that aims while its second statement tests whether to stay.
enum Body { Approach, Retreat, Hold };

TEST_F(DriverFire, TheBodyOfEachModeAndDistance) {
    struct Case {
        const char* what;
        float distance;
        bool spotted, hidden, indirect;
        int mode;
        bool close;
        Body body;
    };
    // The closeness limit is the minimum range 10 plus 0.5, and it is strict: 10.5 is not close,
    // 10.4 is. The flag does not depend on the mode, but the body does: at 3.0 without sight or
    // line of fire the flag is set and the vehicle still approaches.
    const Case cases[] = {
        {"in sight, in range", 50.0f, true, false, false, 1, false, Hold},
        {"in sight, exactly the minimum range plus 0.5", 10.5f, true, false, false, 1, false, Hold},
        {"in sight, closer", 10.4f, true, false, false, 1, true, Retreat},
        {"indirect line of fire, closer", 5.0f, true, true, true, 2, true, Retreat},
        {"in sight far beyond the range: no range test", 500.0f, true, false, false, 1, false, Hold},
        {"neither seen nor reachable", 50.0f, true, true, false, 0, false, Approach},
        {"neither seen nor reachable, inside the minimum", 3.0f, false, false, false, 0, true, Approach},
    };
    drive();
    for (const Case& c : cases) {
        const unsigned int t = enemy(c.distance, c.spotted, c.hidden);
        fire.indirect = c.indirect;
        generator.init(&bot, t, 0, false, false);
        BAPIWFire* root = adopt();
        ASSERT_NE(root, nullptr) << c.what;
        // The state of the wrapper is the fire mode, and its second flag is the closeness found by
        // this request.
        EXPECT_EQ(root->getState(), c.mode) << c.what;
        EXPECT_EQ(root->getSecondFlag(), c.close) << c.what;
        BAPStatement* body = root->getWrappedStatement();
        switch (c.body) {
        case Approach:
            EXPECT_NE(dynamic_cast<BAPAMoveToObjectFinding*>(body), nullptr) << c.what;
            break;
        case Retreat: {
            auto* away = dynamic_cast<BAPAMoveToFinding*>(body);
            ASSERT_NE(away, nullptr) << c.what;
            EXPECT_FLOAT_EQ(away->getGoal().y, 0.0f) << c.what;
            // The vehicle stands at the origin and the target on the positive x axis, so straight
            // away from it means a negative x with y at 0.
            EXPECT_LT(away->getGoal().x, 0.0f) << c.what << ": away from the target";
            ASSERT_NE(away->getBreakCondition(), nullptr);
            // A retreat starts below 10.5 but ends only beyond 11. A target at 10.7 is thus too
            // far to start one and too near to end one, which keeps the vehicle from switching
            // back and forth at a single limit.
            place(t, 10.9f);
            EXPECT_FALSE(away->getBreakCondition()->evaluate(&bot)) << c.what;
            place(t, 11.1f);
            EXPECT_TRUE(away->getBreakCondition()->evaluate(&bot)) << c.what << ": ends beyond minimum plus 1";
            break;
        }
        case Hold:
            EXPECT_NE(holdOf(root), nullptr) << c.what;
            ASSERT_NE(dynamic_cast<BAPCombinerParallel*>(body), nullptr);
            // The static_cast is covered by the ASSERT before it, which leaves the test if the
            // body is not a parallel combiner.
            EXPECT_NE(dynamic_cast<BAPWrapperAiming*>(static_cast<BAPCombinerParallel*>(body)->getStatements()[0]),
                nullptr);
            break;
        }
    }
}

TEST_F(DriverFire, ATargetThatCameTooCloseMakesTheNextRequestRetreat) {
    drive();
    const unsigned int t = enemy(50.0f);
    generator.init(&bot, t, 0, false, true);
    BAPIWFire* hold = adopt();
    ASSERT_NE(hold, nullptr);
    // init was given true as its last argument, yet the flag is false: the wrapper carries the
    // measured closeness, 50 against 10.5, and not the value from init.
    EXPECT_FALSE(hold->getSecondFlag());
    EXPECT_EQ(adopt(), hold) << "same target, mode and closeness: kept";
    // 8 is below 10.5, so the closeness no longer matches that of the held plan. The mode and the
    // target are unchanged, which leaves the flag as the reason for the rebuild.
    place(t, 8.0f);
    BAPIWFire* retreat = adopt();
    ASSERT_NE(retreat, nullptr);
    EXPECT_NE(retreat, hold);
    EXPECT_TRUE(retreat->getSecondFlag());
    EXPECT_NE(dynamic_cast<BAPAMoveToFinding*>(retreat->getWrappedStatement()), nullptr);
}

TEST_F(DriverFire, TheHoldEndsWhenTheTargetDiesOrComesCloseOrTheSeatIsEmpty) {
    drive();
    const unsigned int t = enemy(50.0f);
    generator.init(&bot, t, 0, false, false);
    BAPFlowCWhile* hold = holdOf(adopt());
    ASSERT_TRUE(hold && hold->getCondition());
    EXPECT_TRUE(hold->getCondition()->evaluate(&bot));
    place(t, 10.4f);
    EXPECT_FALSE(hold->getCondition()->evaluate(&bot)) << "within the minimum range plus 0.5";
    // Moves the target back out of the limit, so that the next false can come only from its
    // health.
    place(t, 50.0f);
    static_cast<FireTargetView*>(record(t)->getPlugIn(IPTPhysical))->health = 0.0f;
    EXPECT_FALSE(hold->getCondition()->evaluate(&bot)) << "dead";

    FireBot& driver = bot;
    // Replaces the bot's vehicle by one with an empty gun seat. A new enemy is needed as well,
    // since the first one is dead and would end the hold by itself.
    drive(true, false);
    const unsigned int other = enemy(50.0f);
    generator.init(&driver, other, 0, false, false);
    hold = holdOf(adopt());
    ASSERT_TRUE(hold && hold->getCondition());
    EXPECT_FALSE(hold->getCondition()->evaluate(&bot)) << "nobody at the gun";
}

TEST_F(DriverFire, OnlyATurnableVehicleTurnsTowardsATargetTheGunCannotSwingOnto) {
    quor::tal2::SmartPtr<AITemplateMobile> tracks(new AITemplateMobile());
    tracks->setIsTurnable(true);
    drive(true, true, 10, tracks.get());
    generator.init(&bot, enemy(50.0f), 0, false, false);
    BAPIWFire* root = adopt();
    ASSERT_NE(root, nullptr);
    auto* body = dynamic_cast<BAPCombinerParallel*>(root->getWrappedStatement());
    ASSERT_NE(body, nullptr);
    auto* tooClose = dynamic_cast<BAPFlowCIf*>(body->getStatements().at(1));
    ASSERT_NE(tooClose, nullptr);
    auto* reposition = dynamic_cast<BAPFlowCIf*>(tooClose->getFalseStatement());
    ASSERT_NE(reposition, nullptr);
    // When the reposition test holds, the vehicle drives towards the target; turning on the spot
    // is found only in its false branch.
    EXPECT_NE(dynamic_cast<BAPAMoveToObjectFinding*>(reposition->getTrueStatement()), nullptr);
    auto* yaw = dynamic_cast<BAPFlowCIf*>(reposition->getFalseStatement());
    ASSERT_NE(yaw, nullptr) << "the yaw test stands before the hold";
    // The yaw test is true when the gun can swing onto the target, so the hold is its true branch
    // and the turn its false one.
    EXPECT_NE(dynamic_cast<BAPFlowCWhile*>(yaw->getTrueStatement()), nullptr);
    EXPECT_NE(dynamic_cast<BAPATurnTowardsObject*>(yaw->getFalseStatement()), nullptr);

    // No mobile template this time, so the vehicle is not turnable and the while loop sits
    // directly in the false branch of the reposition test, where holdOf looks for it.
    drive();
    generator.init(&bot, enemy(50.0f), 0, false, false);
    EXPECT_NE(holdOf(adopt()), nullptr) << "not turnable: the hold itself, never a turn";
}

TEST_F(DriverFire, TheGunSeatsCameraLimitsDecideBetweenRepositioningTurningAndHolding) {
    // The seat faces +z from the origin; its camera turns 30 degrees either way and 20 up or down.
    quor::tal2::SmartPtr<AITemplateControlInfo> limits(new AITemplateControlInfo());
    limits->setCameraRelativeMinRotationDeg(quor::tal2::Vec3(-30, -20, 0));
    limits->setCameraRelativeMaxRotationDeg(quor::tal2::Vec3(30, 20, 0));
    quor::tal2::SmartPtr<AITemplateMobile> tracks(new AITemplateMobile());
    tracks->setIsTurnable(true);
    struct Case {
        const char* what;
        Pos3 at;
        bool turnable, withLimits;
        bool reposition;
        bool yawValid;  // turnable only: hold rather than turn
    };
    // Angles are seen from the seat: 18.2 over 50 is about 20 degrees, inside the 30 to the side,
    // and 28.9 over 50 about 30 degrees, outside the 20 upwards. A vehicle that cannot turn
    // repositions for either excess. A turnable one repositions for the height alone and leaves
    // the sideways part to the yaw test. A seat without limits counts as unable to aim, even
    // straight ahead.
    const Case cases[] = {
        {"ahead", Pos3(0, 0, 50), false, true, false, true},
        {"20 degrees right", Pos3(18.2f, 0, 50), false, true, false, true},
        {"to the side", Pos3(50, 0, 0), false, true, true, false},
        {"30 degrees up", Pos3(0, 28.9f, 50), false, true, true, true},
        {"ahead, a seat without camera limits", Pos3(0, 0, 50), false, false, true, false},
        {"turnable, ahead", Pos3(0, 0, 50), true, true, false, true},
        {"turnable, to the side: turn", Pos3(50, 0, 0), true, true, false, false},
        {"turnable, behind and a little right: turn", Pos3(5, 0, -50), true, true, false, false},
        {"turnable, 30 degrees up", Pos3(0, 28.9f, 50), true, true, true, true},
    };
    for (const Case& c : cases) {
        drive(true, true, 10, c.turnable ? tracks.get() : nullptr, c.withLimits ? limits.get() : nullptr);
        generator.init(&bot, enemyAt(c.at), 0, false, false);
        BAPIWFire* root = adopt();
        ASSERT_NE(root, nullptr) << c.what;
        auto* body = dynamic_cast<BAPCombinerParallel*>(root->getWrappedStatement());
        ASSERT_NE(body, nullptr) << c.what;
        auto* aiming = dynamic_cast<BAPWrapperAiming*>(body->getStatements().at(0));
        auto* tooClose = dynamic_cast<BAPFlowCIf*>(body->getStatements().at(1));
        auto* x = dynamic_cast<BAPFlowCIf*>(tooClose ? tooClose->getFalseStatement() : nullptr);
        ASSERT_TRUE(aiming && x) << c.what;
        // ok starts as false, so a wrapper that does not aim and one that reports failure look the
        // same to the check below.
        bool ok = false, finished = false;
        aiming->execute(&bot, ok, finished);
        EXPECT_EQ(ok, c.withLimits) << c.what << ": the wrapper aims only from a seat with control info";
        EXPECT_EQ(x->getCondition()->evaluate(&bot), c.reposition) << c.what;
        // Without a turnable vehicle the false branch is the hold and not a yaw test, so yawValid
        // has no meaning for these rows.
        if (!c.turnable)
            continue;
        auto* yaw = dynamic_cast<BAPFlowCIf*>(x->getFalseStatement());
        ASSERT_NE(yaw, nullptr) << c.what;
        // Yaw is judged without the height: for the target 30 degrees up it is valid, though the
        // reposition test before it already holds.
        EXPECT_EQ(yaw->getCondition()->evaluate(&bot), c.yawValid) << c.what;
    }
}

TEST_F(DriverFire, RequestsWithoutAGunOrAWeaponLeaveThePlan) {
    drive(false);
    const unsigned int t = enemy(50.0f);
    generator.init(&bot, t, 0, false, false);
    bot.givePlan(new BAPCombinerSerial(9));
    BotScript* held = bot.plan;
    EXPECT_EQ(generator.createPlan(&bot), nullptr) << "no gun";
    // The new vehicle does have a gun, so this request gets past the missing gun and ends at the
    // choice of a weapon. The bot stays initiated for the same target.
    drive(true, true, 0);
    EXPECT_EQ(generator.createPlan(&bot), nullptr) << "no weapon for the target";
    // Checked after both requests: a refusal returns null but neither deletes nor replaces the
    // plan the bot holds.
    EXPECT_EQ(bot.plan, held);
    EXPECT_EQ(generator.getImplementationType(), 3);
}

}  // namespace
}  // namespace tarvos::test::driver_fire

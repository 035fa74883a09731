// The aim statements as the turret and aircraft entries call them: the ground kinds lead a target relative to
// the shooter, add what the bot learnt from its misses, aim at the spotted point or, when allowed, at the
// record's position, and answer their plan variables in place of a search; the aircraft kind reports its
// predictions whatever the search gave. How the bot learns from a short shot, a passing one, one that never
// came abreast of the target, and from not firing for a while.
#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/world/AIObjectReal.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotAiming.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// The aim statements run here against a fixed clock and a fake bot, so that a shot's flight time
// and the bot's learnt correction can be worked out by hand. A test sets up a target or a point,
// calls getAimVec, mostly through aim(), and then asks the same statement for its last direction,
// prediction and impact time. The bot's shot record is shared state: getAimVec reads the
// correction from it and may fade it. Tests that need a second search from one statement move the
// clock on first.
constexpr float kAimNow = 20.0f;

// Straight ahead along +z, 100 m/s, no drag and no gravity unless the test says.
class AimStatements : public AIWorldTest {
protected:
    // One second since the last shot lies inside the ten seconds during which a correction is
    // kept, so aiming does not fade it unless a test moves lastFiringTime further back.
    AimStatements() {
        timer.gameTime = kAimNow;
        bot.shot.lastFiringTime = kAimNow - 1.0f;
    }
    // A record of side 2 at the position, moving when a speed is given.
    unsigned int target(const Pos3& at, const Vec3* speed = nullptr) {
        auto* made = new quor::gw::ai::InformationDummy(at, 2, 0);
        // Without a speed the record gets no mobile view, and the statements then treat the target
        // as standing still.
        if (speed) {
            auto* view = new FakeMobileView(made);
            view->speed = *speed;
            made->addPlugIn(view);
        }
        return records().insert(made);
    }
    // By default the position may be aimed at without a spotted point and no plan variable is set,
    // so the statement has to do its own search. Handle 0 stands for a target that is gone.
    std::unique_ptr<BAPAAimAtObject> atObject(unsigned int handle, bool whenNotSpotted = true,
        BAPVariable<bool>* valid = nullptr, BAPVariable<Vec3>* vector = nullptr) {
        return std::make_unique<BAPAAimAtObject>(&bot, handle, Pos3(0, 0, 0), new BAPConFalse(), 0x100u, 3,
            whenNotSpotted, valid, vector);
    }
    // The muzzle sits at the weapon's origin, since the offset is zero and scaling is off. At 100
    // m/s a target 100 m away is reached after about one second, the flight time that the expected
    // values below build on. The direction is passed in and out, so callers preset it to see
    // whether it was written.
    bool aim(BAPAAimAt& statement, Vec3& direction, const Vec3& shooterVelocity = Vec3(0, 0, 0), float drag = 0.0f,
        const Mat4& weapon = Mat4::getIdentity()) {
        return statement.getAimVec(weapon, Vec3(0, 0, 0), shooterVelocity, false, Vec3(1, 1, 1), direction, 1.0f, drag,
            100.0f, 1.0f, false, &bot);
    }
    FakeAimingBot bot;
    quor::gw::ai::BAPContext context;
};

TEST_F(AimStatements, GroundAimLeadsTheTargetRelativeToTheShooterAndAddsTheLearntCorrection) {
    const Vec3 still(0, 0, 0), backwards(-10, 0, 0), sideways(10, 0, 0);
    struct Case {
        const char* what;
        bool point;
        const Vec3* targetSpeed;
        Vec3 shooterVelocity;
        Vec3 correction;
    };
    const Case cases[] = {
        {"a point, both still", true, nullptr, still, still},
        {"a point ahead of a shooter moving sideways", true, nullptr, sideways, still},
        {"an object moving the other way, shooter still", false, &backwards, still, still},
        {"a learnt correction moves the aim", true, nullptr, still, Vec3(0, 5, 0)},
    };
    // Slot 0 takes the point led for a moving shooter, slot 1 the object led for its own movement.
    // The comparison after the loop needs both cases to have run.
    Vec3 led[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bot outlives the loop pass, so the correction is set for each case, including back
        // to zero.
        bot.shot.correction = c.correction;
        BAPVariable<Vec3>* point = context.createVariable(Vec3(0, 0, 100));
        std::unique_ptr<BAPAAimAt> statement;
        if (c.point)
            statement = std::make_unique<BAPAAimAtPoint>(&bot, point, Vec3(0, 0, 0), new BAPConFalse(), 0, 3);
        else
            statement = atObject(target(Pos3(0, 0, 100), c.targetSpeed));
        Vec3 direction(9, 9, 9);
        ASSERT_TRUE(aim(*statement, direction, c.shooterVelocity));
        EXPECT_TRUE(statement->isAimingValid());
        Vec3 last;
        Pos3 predicted;
        float impact = 0.0f;
        ASSERT_TRUE(statement->getLastAimVec(last) && statement->getPredictedPosition(predicted) &&
                    statement->getImpactTime(impact));
        EXPECT_EQ(last, direction);
        // 100 m at 100 m/s is one second. The bound is slightly lower to allow for rounding in the
        // search.
        EXPECT_GT(impact, kAimNow + 0.99f);
        const float flight = impact - kAimNow;
        // The correction bends the shot but not the prediction: the aim goes to (0, 5, 100) while
        // the predicted position stays at (0, 0, 100). Code that reads the prediction therefore
        // sees the target and not the corrected point.
        if (c.correction.y != 0.0f) {
            expectNear(direction, unitOf(Vec3(0, 5, 100)), 1e-3f, "towards the corrected point");
            expectNear(predicted, Vec3(0, 0, 100), 1e-3f, "the prediction is the target's");
        } else if (c.shooterVelocity == still && !c.targetSpeed) {
            expectNear(direction, Vec3(0, 0, 1), 1e-4f);
            expectNear(predicted, Vec3(0, 0, 100), 1e-3f);
        } else {
            // Relative to the shooter the target moves backwards.
            EXPECT_NEAR(predicted.x, -10.0f * flight, 1e-2f);
            expectNear(direction, unitOf(predicted), 1e-3f, "towards the led point");
            led[c.point ? 0 : 1] = direction;
        }
    }
    expectNear(led[0], led[1], 1e-5f, "a moving shooter and a target moving the other way aim alike");
}

// The gun is a secondary object on a turret that hangs from the hull, and the movement is known
// only for the tank. The statement has to get from the gun's record to its primary object and from
// there to the record that the bot's side holds.
TEST_F(AimStatements, ATurretTargetMovesWithItsTankAsTheBotsSideSeesIt) {
    CompositeObject* hull = worldObject(Pos3(0, 0, 100));
    CompositeObject* turret = worldObject(Pos3(0, 0, 0), hull);
    FakeAITemplate& secondaryKind = make<FakeAITemplate>();
    secondaryKind.secondary = true;
    AIObject* gun = aiObject(secondaryKind, turret, 0);
    auto* tank = static_cast<quor::gw::ai::AIObjectReal*>(aiObject(make<FakeAITemplate>(), hull, 2));
    tank->init();
    // The rest of the test depends on this link; without it there would be no tank whose speed
    // could be used.
    ASSERT_EQ(gun->getPrimaryObject(), tank);
    const unsigned int target = gun->getInformation(1);
    auto statement = atObject(target);
    const unsigned int seen = tank->getHandleOfSide(1);
    ASSERT_NE(record(seen), nullptr) << "the tank's record for the bot's side";
    // The view is attached to the tank's record, not the gun's, and after the statement was built.
    // A led prediction therefore means that the speed was looked up while aiming and taken from
    // the tank.
    auto* moving = new FakeMobileView(record(seen));
    moving->speed = Vec3(-10, 0, 0);
    record(seen)->addPlugIn(moving);
    Vec3 direction;
    ASSERT_TRUE(aim(*statement, direction));
    Pos3 predicted;
    ASSERT_TRUE(statement->getPredictedPosition(predicted));
    // Roughly one second of flight at -10 m/s puts x near -10, while a target taken as still would
    // stay at 0.
    EXPECT_LT(predicted.x, -9.0f) << "led by the tank's speed";
}

TEST_F(AimStatements, BothPlanVariablesAnswerInPlaceOfTheSearchWhichStillTracksTheTarget) {
    auto* valid = context.createVariable(true);
    auto* vector = context.createVariable(Vec3(0, 1, 0));
    auto statement = atObject(0u, true, valid, vector);
    // With both variables set, the bool becomes the return value and the vector the direction. The
    // vector is handed out even when the answer is false, and no target is needed for it.
    for (bool answer : {true, false}) {
        valid->value = answer;
        Vec3 direction(9, 9, 9);
        EXPECT_EQ(aim(*statement, direction), answer);
        EXPECT_EQ(direction, Vec3(0, 1, 0));
    }
    // A target that is there is still tracked, so the precision conditions can judge the shot.
    auto tracked = atObject(target(Pos3(0, 0, 100)), true, valid, vector);
    valid->value = false;
    Vec3 answered(9, 9, 9);
    EXPECT_FALSE(aim(*tracked, answered));
    EXPECT_EQ(answered, Vec3(0, 1, 0));
    // The variables replace the answer to the caller only. isAimingValid and getLastAimVec still
    // describe the statement's own search, which found (0, 0, 1) although the caller was given
    // false and (0, 1, 0).
    EXPECT_TRUE(tracked->isAimingValid());
    Vec3 last;
    ASSERT_TRUE(tracked->getLastAimVec(last));
    expectNear(last, Vec3(0, 0, 1), 1e-4f, "its own search");
    // The override needs the bool and the vector together. With one missing the statement falls
    // back to its target, and as handle 0 resolves to nothing, the direction keeps its preset
    // value.
    auto halfSet = atObject(0u, true, valid, nullptr);
    Vec3 direction(9, 9, 9);
    EXPECT_FALSE(aim(*halfSet, direction)) << "one variable alone: the target is asked, and it is gone";
    EXPECT_EQ(direction, Vec3(9, 9, 9));
}

TEST_F(AimStatements, TheTargetPointIsTheSpottedPointOrThePositionWhenAllowed) {
    struct Case {
        const char* what;
        bool spotted, whenNotSpotted;
        bool aims;
        Vec3 predicted;
    };
    // The record's axes: its local z is the world's x.
    const Case cases[] = {
        {"spotted: the local point carried by the record", true, false, true, Vec3(2, 0, 100)},
        {"not spotted, allowed: the position", false, true, true, Vec3(0, 0, 100)},
        {"not spotted, not allowed", false, false, false, Vec3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned int handle = target(Pos3(0, 0, 100));
        // A fresh record is made for each case, and the spotted points are emptied so that none is
        // left from the case before.
        bot.spotted.clear();
        if (c.spotted)
            bot.spotted[handle].localPoint = Vec3(0, 0, 2);
        auto statement = atObject(handle, c.whenNotSpotted);
        Mat4 weapon = Mat4::getIdentity();
        // Row 3 of the matrix is the position. Placing the weapon off the origin makes it visible
        // whether the aimer was moved there, which also has to happen in the case that finds
        // nothing to aim at.
        weapon.at(3) = Vec3(0, 0, -1);
        Vec3 direction(9, 9, 9);
        EXPECT_EQ(aim(*statement, direction, Vec3(0, 0, 0), 0.0f, weapon), c.aims);
        EXPECT_EQ(statement->getAimerTransform().at(3), Vec3(0, 0, -1)) << "the aimer is placed before the target";
        Pos3 predicted(7, 7, 7);
        EXPECT_EQ(statement->getPredictedPosition(predicted), c.aims);
        // When nothing may be aimed at, the caller's direction is left as it was passed in; there
        // was no earlier aim to hand back.
        if (c.aims)
            expectNear(predicted, c.predicted, 1e-3f);
        else
            EXPECT_EQ(direction, Vec3(9, 9, 9));
    }
}

// The offset (0, 0, 2) lies along the weapon's forward row, which is world +x here. From (1, 2, 3)
// the muzzle comes to x = 1 + 2 = 3, and with the scale of 3 on z to x = 1 + 6 = 7.
TEST_F(AimStatements, TheMuzzleIsTheWeaponsOffsetTurnedByTheWeaponAndScaledWhenAsked) {
    Mat4 weapon;
    weapon.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(1, 2, 3));  // facing +x
    // The point shares the muzzle's y and z, so the found direction is plain +x with and without
    // scaling.
    auto* point = context.createVariable(Vec3(50, 2, 3));
    BAPAAimAtPoint statement(&bot, point, Vec3(0, 0, 0), new BAPConFalse(), 0, 3);
    for (bool scaled : {false, true}) {
        // One statement aims twice, and a target sample has to be at least a millisecond newer
        // than the last one to be accepted.
        timer.gameTime += 1.0f;
        Vec3 direction;
        ASSERT_TRUE(statement.getAimVec(weapon, Vec3(0, 0, 2), Vec3(0, 0, 0), scaled, Vec3(1, 1, 3), direction, 1.0f,
            0.0f, 100.0f, 1.0f, false, &bot));
        EXPECT_EQ(statement.getAimerTransform().at(3), scaled ? Vec3(7, 2, 3) : Vec3(3, 2, 3));
        EXPECT_EQ(statement.getAimerTransform().at(2), Vec3(1, 0, 0));
        Vec3 at;
        // The second argument is a flight time: half a second at 100 m/s is 50 m from the muzzle.
        statement.getImpactPosition(at, 0.5f);
        expectNear(at, statement.getAimerTransform().at(3) + Vec3(50, 0, 0), 1e-4f, "along the forward axis");
    }
}

TEST_F(AimStatements, TheBotLearnsFromItsMissesAndForgetsWhenItStopsFiring) {
    struct Case {
        const char* what;
        bool pending, passed;
        Vec3 pointBefore, pointAfter;
        float lastFiring;
        Vec3 expected;
    };
    // A start value other than zero tells the outcomes apart: a dropped miss leaves it whole, a
    // learnt one adds to it, and fading scales it.
    const Vec3 start(1, 2, 3);
    // Fired from the origin at (0, 0, 100).
    const Case cases[] = {
        {"fired a second ago: kept", false, false, {}, {}, kAimNow - 1.0f, start},
        {"fired 10 s ago: kept", false, false, {}, {}, kAimNow - 10.0f, start},
        {"fired 11 s ago: 1 % less", false, false, {}, {}, kAimNow - 11.0f, start * 0.99f},
        {"short by 10 m: y up by 1", true, false, Vec3(0, 5, 90), {}, kAimNow, start + Vec3(0, 1, 0)},
        // Abreast of the target 9.09 m to its right: four fifths of that to the left.
        {"passed to the right", true, true, {}, Vec3(10, 0, 110), kAimNow, start + Vec3(-8.0f / 1.1f, 0, 0)},
        {"passed at a right angle: dropped", true, true, {}, Vec3(10, 0, 0), kAimNow, start},
        {"passed behind the shooter: dropped", true, true, {}, Vec3(0, 0, -10), kAimNow, start},
        {"a non-finite point: dropped", true, true, {}, Vec3(NAN, 0, 110), kAimNow, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record per case keeps flags and points of the previous case from leaking in.
        bot.shot = quor::gw::ai::Bot::ShotRecord();
        bot.shot.correction = start;
        bot.shot.pendingMiss = c.pending;
        bot.shot.passedTarget = c.passed;
        bot.shot.targetPoint = Vec3(0, 0, 100);
        bot.shot.pointBefore = c.pointBefore;
        bot.shot.pointAfter = c.pointAfter;
        bot.shot.lastFiringTime = c.lastFiring;
        Vec3* correction = BAPAAimAt::correctAim(&bot);
        // The returned pointer leads to the bot's own record, so the caller works on the live
        // correction and not on a copy.
        ASSERT_EQ(correction, &bot.shot.correction);
        expectNear(*correction, c.expected, 1e-4f);
        // The miss is used up even when its data was dropped, so the same shot is not learnt from
        // twice.
        EXPECT_FALSE(bot.shot.pendingMiss);
    }
    // A bot without a shot record and no bot at all both give null, which callers have to expect.
    bot.withShotRecord = false;
    EXPECT_EQ(BAPAAimAt::correctAim(&bot), nullptr);
    EXPECT_EQ(BAPAAimAt::correctAim(nullptr), nullptr);
}

TEST_F(AimStatements, EveryAimComputationWithoutFiringFadesTheCorrection) {
    bot.shot.correction = Vec3(0, 10, 0);
    bot.shot.lastFiringTime = kAimNow - 30.0f;
    auto statement = atObject(target(Pos3(0, 0, 100)));
    Vec3 direction;
    // The clock stands still between the two calls, yet both fade: the loss is counted per aim
    // computation, not per second. 10 becomes 9.9 and then 9.801.
    aim(*statement, direction);
    aim(*statement, direction);
    EXPECT_NEAR(bot.shot.correction.y, 10.0f * 0.99f * 0.99f, 1e-4f);
    // Fading does not depend on finding the target, so this third call brings the value to about
    // 9.703.
    statement = atObject(0u);
    EXPECT_FALSE(aim(*statement, direction));
    EXPECT_NEAR(bot.shot.correction.y, 10.0f * 0.99f * 0.99f * 0.99f, 1e-4f) << "also for a gone target";
}

TEST_F(AimStatements, AFailedSearchKeepsTheGroundAimButTheAircraftTakesTheDirectionItWasGiven) {
    auto ground = atObject(target(Pos3(0, 0, 100)));
    Vec3 direction;
    ASSERT_TRUE(aim(*ground, direction));
    const Vec3 found = direction;
    timer.gameTime += 1.0f;
    direction = Vec3(0, 1, 0);
    // The call fails but still overwrites the direction with the one found a second earlier. A
    // changed direction is therefore no sign of success; the return value has to be checked.
    EXPECT_FALSE(aim(*ground, direction, Vec3(0, 0, 0), 1.0f)) << "drag 1 has no ballistics";
    EXPECT_EQ(direction, found) << "the last aim";
    EXPECT_FALSE(ground->isAimingValid());
    Vec3 last(9, 9, 9);
    float impact = -1.0f;
    // Both getters must refuse, since the second is asked only after the first returned false.
    // They leave the caller's values alone, as the next two lines check.
    EXPECT_FALSE(ground->getLastAimVec(last) || ground->getImpactTime(impact));
    EXPECT_EQ(last, Vec3(9, 9, 9));
    EXPECT_EQ(impact, -1.0f);

    BAPAAimAtObject3d air(&bot, target(Pos3(0, 0, 100)), Pos3(0, 0, 0), new BAPConFalse(), 0, 3, 1.5f, 2.5f);
    direction = Vec3(0, 1, 0);
    EXPECT_FALSE(
        air.getAimVec(Mat4::getIdentity(), Vec3(0, 0, 0), Vec3(0, 0, 0), direction, 1.0f, 1.0f, 100.0f, 1.0f, false));
    EXPECT_EQ(direction, Vec3(0, 1, 0));
    // Unlike the ground kind, this getter writes its output although it returns false, and what it
    // writes is the direction the caller passed in.
    EXPECT_FALSE(air.getLastAimVec(last));
    EXPECT_EQ(last, Vec3(0, 1, 0)) << "copied whatever the result";
    EXPECT_FLOAT_EQ(air.getSetting1(), 1.5f);
    EXPECT_FLOAT_EQ(air.getSetting2(), 2.5f);
}

TEST_F(AimStatements, TheAircraftAimPredictsImpactsFromTheMuzzle) {
    Mat4 weapon = Mat4::getIdentity();
    weapon.at(3) = Vec3(1, 2, 3);
    struct Case {
        const char* what;
        Pos3 at;
        bool nearest;
        Vec3 expected;  // the nearest impact
    };
    const Case cases[] = {
        {"ahead: the closest approach is the target", Pos3(1, 2, 103), true, Vec3(1, 2, 103)},
        {"behind: none, the muzzle still added", Pos3(1, 2, -97), false, Vec3(11, 12, 13)},
    };
    const Vec3 speed(0, 0, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timer.gameTime += 1.0f;
        BAPAAimAtObject3d air(&bot, target(c.at, c.nearest ? nullptr : &speed), Pos3(0, 0, 0), new BAPConFalse(), 0, 3,
            0.0f, 0.0f);
        Vec3 direction(0, 0, 1);
        // The return value is left aside because the predictions have to answer whether or not the
        // search succeeded.
        air.getAimVec(weapon, Vec3(0, 0, 0), Vec3(0, 0, 0), direction, 1.0f, 0.0f, 100.0f, 1.0f, false);
        Vec3 nearest(10, 10, 10);
        float t = -1.0f;
        EXPECT_EQ(air.getNearestImpactPosition(nearest, t), c.nearest);
        expectNear(nearest, c.expected, 1e-3f);
        Vec3 later;
        // The time counts from now and the result is in world coordinates: the target behind moves
        // from z = -97 to -87 in 2 s.
        air.getPredictedPosition(2.0f, later);
        expectNear(later, Vec3(c.at) + (c.nearest ? Vec3(0, 0, 0) : speed * 2.0f), 1e-4f, "the target 2 s on");
    }
}

TEST_F(AimStatements, OnlyAnEntryCarriesOutAnAimOrALook) {
    auto* point = context.createVariable(Vec3(0, 0, 1));
    auto* breakCondition = new BAPConTrue();
    BAPAAimAtObject object(&bot, 0u, Pos3(0, 0, 0), breakCondition, 0x300u, 3, false);
    BAPAAimAtPoint atPoint(&bot, point, Vec3(0, 0, 0), new BAPConTrue(), 0x300u, 3);
    BAPAAimAtObject3d air(&bot, 0u, Pos3(0, 0, 0), new BAPConTrue(), 0x300u, 3, 0.0f, 0.0f);
    // The comparison is between plain addresses, so the object is first converted to its
    // BAPStatement base, whose address may differ from that of the whole object.
    EXPECT_EQ(breakCondition->getParent(), static_cast<void*>(static_cast<BAPStatement*>(&object)));
    EXPECT_EQ(object.getAimAtType(), 1);
    EXPECT_EQ(atPoint.getAimAtType(), 0);
    EXPECT_EQ(air.getAimAtType(), 1);
    EXPECT_FLOAT_EQ(object.getEntryTime(), -5.0e9f);
    EXPECT_EQ(air.getReferenceAxes()[1], Vec3(0, 0, 1));
    Vec3 out;
    // A gone target gives no vector. For a point the result is the target minus the given
    // position: 1 - 3 = -2 on z.
    EXPECT_FALSE(object.getVectorToTarget(Pos3(0, 0, 0), out));
    EXPECT_TRUE(atPoint.getVectorToTarget(Pos3(0, 0, 3), out));
    EXPECT_EQ(out, Vec3(0, 0, -2));
    for (BAPStatement* statement :
        {static_cast<BAPStatement*>(&object), static_cast<BAPStatement*>(&atPoint), static_cast<BAPStatement*>(&air)}) {
        // Both flags start opposite to what is expected, so execute has to write them itself.
        bool ok = true, finished = false;
        EXPECT_FALSE(statement->execute(&bot, ok, finished));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(finished);
        EXPECT_EQ(statement->getId(), BAPSTAimAt);
        EXPECT_FALSE(statement->hasDefault());
        EXPECT_EQ(statement->getControls(), 0x300u);
    }
}

}  // namespace
}  // namespace tarvos::test::plan

// The conditions that judge a look or aim statement of the same plan: the squared limits, the look deviation
// in space and on the ground, the ground and aircraft aim with and without waiting for the closest pass, the
// weapon that aims by its aimer alone, and the bomb's two stages. The statements are stand-ins that answer
// the read-back operations as the test sets them; at the end the conditions the plans build judge the real
// aim and look statements.
#include "game/ai/plan/BAPCConLookDeviation.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPVariable.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/game/ai/plan/ConditionWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// An aim statement's last result: valid, the impact time, the target predicted there and the projectile's
// place then (whatever the flight time asked, which is noted), the last aim and the aimer's axes.
struct AimReadings {
    // The miss of the impact: the projectile lands this far (squared) beside the prediction.
    void missBy(float squared) { impact = Vec3(std::sqrt(squared), 0.0f, 0.0f); }
    void getImpactPosition(Vec3& out, float flightTime) {
        flightTimes.push_back(flightTime);
        out = impact;
    }
    const Mat4& getAimerTransform() { return aimer; }

    bool valid = true;
    float impactTime = 0.0f;
    Vec3 predicted{0.0f, 0.0f, 0.0f}, impact{0.0f, 0.0f, 0.0f}, lastAim{0.0f, 0.0f, 1.0f};
    // The identity's forward axis is +z, the same as the default last aim, so the aimer points
    // along the aim until a test turns one of them.
    Mat4 aimer = Mat4::getIdentity();
    std::vector<float> flightTimes;
};

// The condition is a template over the statement type and finds these operations by name, so their
// names and parameters must match what it calls; there is no base class to enforce it.
struct GroundAim : AimReadings {
    bool isAimingValid() { return valid; }
    // The comma operator assigns first and returns the validity second, so the output is written
    // even for an invalid aim. The readers below work the same way.
    bool getImpactTime(float& out) { return out = impactTime, valid; }
    bool getPredictedPosition(Pos3& out) { return out = predicted, valid; }
    bool getLastAimVec(Vec3& out) { return out = lastAim, valid; }
};

// Also the projectile's closest approach, and the target predicted at that flight time.
struct AirAim : AimReadings {
    bool isAimVecValid() { return valid; }
    bool getImpactTime(float& out) { return out = impactTime, valid; }
    bool getPredictedPosition(Vec3& out) { return out = predicted, valid; }
    bool getLastAimVec(Vec3& out) { return out = lastAim, valid; }
    // The approach is placed at the origin and does not depend on the valid flag, so an invalid
    // aim has to be noticed through the other operations.
    bool getNearestImpactPosition(Vec3& out, float& flightTime) {
        out = Vec3(0.0f, 0.0f, 0.0f);
        flightTime = nearestTime;
        return true;
    }
    // The prediction for a given flight time lies the root of nearestMiss from the origin, so its
    // squared distance to the approach above is nearestMiss itself.
    void getPredictedPosition(float, Vec3& out) { out = Vec3(std::sqrt(nearestMiss), 0.0f, 0.0f); }
    float nearestTime = 2.0f;
    float nearestMiss = 100.0f;
};

// Stands in for a look statement; the direction is handed out even when it is flagged invalid, so
// a condition must check the flag.
struct LookAt {
    Vec3 getLookDirection(bool& isValid) {
        isValid = valid;
        return direction;
    }
    Vec3 direction{0.0f, 0.0f, 1.0f};
    bool valid = true;
};

using Precision = BAPCConPrecisionOf<GroundAim>;
using Precision3d = BAPCConPrecision3dOf<AirAim>;
using BombPrecision3d = BAPCConBombPrecision3dOf<AirAim>;
using LookDeviation = BAPCConLookDeviationOf<LookAt>;

class PrecisionConditions : public ConditionWorld {
protected:
    // Bot and camera share the origin and look along +z, with the target 50 m ahead. The clock at
    // 10 is the value expected in the stamps and the one taken off the impact time.
    PrecisionConditions() {
        equip(Pos3(0, 0, 0));
        target = thing(Pos3(0, 0, 50));
        timer.gameTime = 10.0f;
        bot.player = &player.ai;
        player.setCameraTransformation(placedAt(Pos3(0, 0, 0), Vec3(0, 0, 1)));
    }
    // The results of evaluating the condition after each miss, noting whether it stamped.
    template <class Condition, class Aim>
    std::vector<std::string> run(Condition& condition, Aim& aim, std::initializer_list<float> misses) {
        std::vector<std::string> results;
        // The condition keeps its search between evaluations and also between calls of this
        // helper, so the order of the misses matters.
        for (float miss : misses) {
            aim.missBy(miss);
            const size_t stamps = bot.stamps.size();
            const bool good = condition.evaluate(&bot);
            // T or F is the answer, and a plus marks that this evaluation added a stamp to the
            // bot: "F+" is a false answer that stamped all the same.
            results.push_back(std::string(good ? "T" : "F") + (bot.stamps.size() > stamps ? "+" : ""));
        }
        return results;
    }

    unsigned int target = 0;
    FakeBotGamePlayer player;
};

using Results = std::vector<std::string>;

TEST_F(PrecisionConditions, LimitsAreSquaredAndFloored) {
    GroundAim ground;
    // 0.05 squared is 0.0025 and is raised to the floor of 0.01, while 0.2 squared is 0.04 and
    // stays. The aircraft condition has the same floor.
    EXPECT_FLOAT_EQ(Precision(target, &ground, 0.05f, false).getLimitSquared(), 0.01f);
    EXPECT_FLOAT_EQ(Precision(target, &ground, 0.2f, false).getLimitSquared(), 0.04f);
    AirAim air;
    EXPECT_FLOAT_EQ(Precision3d(target, &air, 0.0f, false).getLimitSquared(), 0.01f);
    LookAt look;
    // The angle is clamped to the range from 0 to pi before its cosine is taken: -1 becomes 0 with
    // cosine 1, and 4 becomes pi with cosine -1.
    EXPECT_FLOAT_EQ(LookDeviation(&look, -1.0f, false).getCosLimit(), 1.0f);
    EXPECT_FLOAT_EQ(LookDeviation(&look, 4.0f, false).getCosLimit(), -1.0f);
}

TEST_F(PrecisionConditions, TheLookDeviationIsTheAngleToTheCamerasForwardAxis) {
    struct Case {
        const char* what;
        Vec3 look;
        float angle;
        bool horizontal, expected;
    };
    // The look (0, 0.57735, 1) rises 30 degrees, about 0.524 rad, which lies between the limits
    // 0.5 and 0.6. On the ground its height is dropped and it points straight ahead. Straight up
    // then leaves no direction at all, so it fails like the zero look, even with a limit that
    // accepts every angle.
    const Case cases[] = {
        {"exactly ahead, an angle below 0", Vec3(0, 0, 5), -1.0f, false, true},
        {"slightly off, an angle below 0", Vec3(0.01f, 0, 1), -1.0f, false, false},
        {"straight back, an angle above pi", Vec3(0, 0, -1), 4.0f, false, true},
        {"30 degrees up, within 0.6 rad", Vec3(0, 0.57735f, 1), 0.6f, false, true},
        {"30 degrees up, beyond 0.5 rad", Vec3(0, 0.57735f, 1), 0.5f, false, false},
        {"30 degrees up, on the ground", Vec3(0, 0.57735f, 1), 0.01f, true, true},
        {"straight up, on the ground", Vec3(0, 1, 0), 4.0f, true, false},
        {"a zero look", Vec3(0, 0, 0), 4.0f, false, false},
    };
    for (const Case& c : cases) {
        LookAt look;
        look.direction = c.look;
        EXPECT_EQ(LookDeviation(&look, c.angle, c.horizontal).evaluate(&bot), c.expected) << c.what;
    }
    LookAt look;
    // This limit accepts every direction, so each false below comes from the one input that is
    // missing.
    LookDeviation anyway(&look, 4.0f, false);
    look.valid = false;
    EXPECT_FALSE(anyway.evaluate(&bot)) << "no valid look direction";
    look.valid = true;
    bot.player = nullptr;
    EXPECT_FALSE(anyway.evaluate(&bot)) << "no player";
    // The player is restored first, so that the missing record is the only reason left.
    bot.player = &player.ai;
    bot.equipment = 0;
    EXPECT_FALSE(anyway.evaluate(&bot)) << "no vehicle record";
}

TEST_F(PrecisionConditions, AMissExactlyAtTheLimitIsGoodOnlyForAircraft) {
    GroundAim ground;
    ground.impactTime = 12.5f;
    // The squared limit is 0.25. The ground condition needs a smaller miss, the aircraft one also
    // takes an equal one.
    Precision precision(target, &ground, 0.5f, false);
    EXPECT_EQ(run(precision, ground, {0.25f, 0.2f}), (Results{"F", "T+"}));
    EXPECT_EQ(ground.flightTimes.back(), 2.5f) << "the impact time less the game time";
    AirAim air;
    Precision3d precision3d(target, &air, 0.5f, false);
    EXPECT_EQ(run(precision3d, air, {0.25f, 0.3f}), (Results{"T+", "F"}));
    EXPECT_EQ(bot.stamps, (std::vector<float>{10.0f, 10.0f}));

    ground.valid = air.valid = false;
    EXPECT_EQ(run(precision, ground, {0.0f}), Results{"F"}) << "an invalid aim";
    EXPECT_EQ(run(precision3d, air, {0.0f}), Results{"F"});
    ground.valid = air.valid = true;
    // The handle keeps its value but its record is gone; a miss of 0 would otherwise be good.
    drop(target);
    EXPECT_EQ(run(precision, ground, {0.0f}), Results{"F"}) << "a target that is gone";
    EXPECT_EQ(run(precision3d, air, {0.0f}), Results{"F"});
}

TEST_F(PrecisionConditions, WaitingFiresOnceAtTheClosestPass) {
    AirAim air;
    Precision3d closest(target, &air, 1.0f, true);
    // While the miss shrinks the answer stays false, though a miss within the limit already
    // stamps, as 1.0 does. The growth to 1.5 ends the search, and the best miss, 1.0, is judged
    // against the limit of 1.0.
    EXPECT_EQ(run(closest, air, {4.0f, 2.0f, 1.0f, 1.5f}), (Results{"F", "F", "F+", "T+"}));
    EXPECT_EQ(run(closest, air, {1.5f, 1.2f, 3.0f}), (Results{"F", "F", "F"})) << "a new search, never within";
    EXPECT_EQ(run(closest, air, {2.0f}), (Results{"F"})) << "and the next one starts";

    // The miss is still shrinking from 0.005 to 0.001, so without the early end the search would
    // go on and the answer would be false.
    Precision3d tiny(target, &air, 1.0f, true);
    EXPECT_EQ(run(tiny, air, {4.0f, 0.005f, 0.001f}), (Results{"F", "F+", "T+"}))
        << "a miss below 0.01 is judged at the next evaluation";
    GroundAim ground;
    // Both sequences end with a good answer, which closes the search, so the same condition can
    // start afresh with the second one.
    Precision groundClosest(target, &ground, 1.0f, true);
    EXPECT_EQ(run(groundClosest, ground, {4.0f, 1.0f, 1.5f}), (Results{"F", "F+", "T+"}))
        << "waiting judges the best miss at the limit as good";
    EXPECT_EQ(run(groundClosest, ground, {4.0f, 0.5f, 0.5f}), (Results{"F", "F+", "T+"}))
        << "a steady miss has stopped shrinking";
    // This condition still carries the search that the single 2.0 above opened, so the 4.0 ends
    // that one and is not the start of a new one.
    EXPECT_EQ(run(closest, air, {4.0f, 2.0f, 2.0f}), (Results{"F", "F", "F"})) << "steady, but outside the limit";
}

TEST_F(PrecisionConditions, AWeaponAimedByItsAimerAloneIsGoodWhenItPointsAlongTheAim) {
    SmartPtr<WeaponTemplateImpl> gunKind(new WeaponTemplateImpl(6));
    gunKind->setUseAimerOnly(true);
    SmartPtr<FakeBallisticWeapon> gun(new FakeBallisticWeapon(gunKind.get()));
    // The condition looks for the weapon through the bot's vehicle record, so the gun has to be
    // attached there.
    record(bot.equipment).addPlugIn(new WeaponsView(&record(bot.equipment), {gun.get()}));
    GroundAim ground;
    Precision precision(target, &ground, 0.1f, false);
    // A miss of 100 is far beyond the squared limit of 0.01, so only the direction of the aimer
    // can make this good.
    EXPECT_EQ(run(precision, ground, {100.0f}), Results{"T+"}) << "aim and forward axis coincide";
    ground.lastAim = Vec3(0.6f, 0.0f, 0.8f);
    EXPECT_EQ(run(precision, ground, {100.0f, 0.001f}), (Results{"F", "T+"})) << "otherwise the miss decides";
    // The aim is turned back along the aimer, so the false answer shows that alignment counts only
    // while the flag is set.
    gunKind->setUseAimerOnly(false);
    ground.lastAim = Vec3(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(run(precision, ground, {100.0f}), Results{"F"});
}

TEST_F(PrecisionConditions, BombsAlsoJudgeTheProjectilesClosestApproach) {
    AirAim air;
    // Without waiting, either the impact or the closest approach within the limit is enough. The
    // approach is kept at 100 first so that the impact decides alone.
    BombPrecision3d now(&air, 1.0f, false);
    air.nearestMiss = 100.0f;
    EXPECT_EQ(run(now, air, {0.5f, 4.0f}), (Results{"T+", "F"})) << "the impact alone";
    air.nearestMiss = 0.5f;
    EXPECT_EQ(run(now, air, {4.0f}), (Results{"T+"})) << "the closest approach";

    BombPrecision3d impactFirst(&air, 1.0f, true);
    // The approach stays at 9, outside the limit, so the good answer can only come from the
    // impact, whose best miss was 0.5.
    air.nearestMiss = 9.0f;
    EXPECT_EQ(run(impactFirst, air, {4.0f, 0.5f, 2.0f}), (Results{"F", "F+", "T+"}))
        << "the impact's closest pass, the approach never within";

    BombPrecision3d approachFirst(&air, 1.0f, true);
    const float approaches[] = {3.0f, 0.5f, 0.8f};
    Results results;
    for (float approach : approaches) {
        air.nearestMiss = approach;
        // The approach must change between evaluations, so the helper gets one miss at a time,
        // while the impact stays out of reach at 9.
        const Results one = run(approachFirst, air, {9.0f});
        results.push_back(one.front());
    }
    EXPECT_EQ(results, (Results{"F", "F+", "T+"})) << "the approach's closest pass";
    air.valid = false;
    EXPECT_EQ(run(approachFirst, air, {0.0f}), Results{"F"});
    air.valid = true;
    // With an impact miss of 0 this condition would be good, so the missing record alone makes it
    // false.
    bot.equipment = 0;
    EXPECT_EQ(run(now, air, {0.0f}), Results{"F"}) << "no vehicle record";
}

// The real statements aim finely from the origin at the target 50 m ahead, without gravity or drag, with a
// weapon that points at it or one turned to +x; only the first projectile meets the target.
TEST_F(PrecisionConditions, ThePlansConditionsJudgeTheRealAimAndLookStatements) {
    BAPContext context;
    BAPAAimAtPoint ground(&bot, context.createVariable(Vec3(0, 0, 50)), Vec3(0, 0, 0), new BAPConFalse(), 0, 3);
    BAPAAimAtObject3d air(&bot, target, Pos3(0, 0, 0), new BAPConFalse(), 0, 3, 10.0f, 150.0f);
    BAPCConPrecision precision(target, &ground, 0.5f, false);
    BAPCConPrecision3d precision3d(target, &air, 0.5f, false);
    BAPCConBombPrecision3d bomb(&air, 0.5f, false);
    for (const Vec3& pointing : {Vec3(0, 0, 1), Vec3(1, 0, 0)}) {
        const bool atTarget = pointing.z == 1.0f;
        SCOPED_TRACE(atTarget ? "pointing at the target" : "turned away");
        const Mat4 weapon = placedAt(Pos3(0, 0, 0), pointing);
        Vec3 direction(0, 0, 0);
        // The aim has to be computed before the conditions are asked, since they judge the result
        // the statement kept. It succeeds for both directions, so a false answer means a miss and
        // not an invalid aim.
        EXPECT_TRUE(ground.getAimVec(weapon, Vec3(0, 0, 0), Vec3(0, 0, 0), false, Vec3(1, 1, 1), direction, 5.0f, 0.0f,
            100.0f, 0.0f, false, &bot));
        EXPECT_TRUE(air.getAimVec(weapon, Vec3(0, 0, 0), Vec3(0, 0, 0), direction, 5.0f, 0.0f, 100.0f, 0.0f, false));
        EXPECT_EQ(precision.evaluate(&bot), atTarget);
        EXPECT_EQ(precision3d.evaluate(&bot), atTarget);
        EXPECT_EQ(bomb.evaluate(&bot), atTarget);
    }
    // One stamp from each of the three conditions while the weapon points at the target, and none
    // once it is turned away.
    EXPECT_EQ(bot.stamps.size(), 3u);

    // This look is about 0.1 rad off the camera's axis, within the limit of 0.2; the next one is
    // 45 degrees off, about 0.79 rad.
    BAPALookInDir ahead(Vec3(0, 0.1f, 1), 0.0f, new BAPConFalse(), 0, 3);
    BAPALookInDir aside(Vec3(1, 0, 1), 0.0f, new BAPConFalse(), 0, 3);
    EXPECT_TRUE(BAPCConLookDeviation(&ahead, 0.2f, false).evaluate(&bot));
    EXPECT_FALSE(BAPCConLookDeviation(&aside, 0.2f, true).evaluate(&bot));
}

}  // namespace
}  // namespace tarvos::test::plan

// The fire behaviour of a fixed gun (the behaviour world's vehicles have no mobile part): the jitter's
// numbers, the evaluations that end without a target, the weapon and target handed to the generator (the
// kept target with its own weapon, a weapon past the eight fire slots), the camera limits of a fixed gun, and
// the light evaluation.
#include "core/Random.h"
#include "game/ai/behaviour/BBFire.h"
#include "game/ai/generator/BBPFire.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/game/ai/behaviour/FireBehaviourWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace tarvos::test::fire_behaviour {
namespace {

using namespace quor::gw::ai;
using Pos3 = quor::tal2::Pos3;

// Each test arms the bot, spots enemies, evaluates the behaviour and then reads back what reached
// the bot and the generator. The generator comes from the base class, so it exists before the
// behaviour that takes its address. It makes no plan; it notes each init call and marks itself
// initiated for the bot.
class FireBehaviour : public FireBehaviourWorld {
protected:
    // A full evaluation picks the target anew; with false it is the light one, which only follows
    // up the target already held. The weight factor stays at 1.
    float evaluate(bool full = true) { return behaviour.calculateUrgency(&bot, full, 1.0f); }

    BBFire behaviour{4, 0, &generator, {}, nullptr, nullptr};
};

// Pins the seed formula and the generator's first step. The seed is 65537 + 2 * 131075 = 327687,
// which is also the state before any draw. One draw moves the state to 773009003, and that divided
// by 2^31 gives the 0.35996 expected.
TEST(FireJitter, TheDrawOfEquipment65537AndTarget131075) {
    quor::tal2::Random draw;
    draw.setSeed(65537u + 2u * 131075u);
    EXPECT_EQ(draw.getState(), 327687);
    const float u = draw.getUniform();
    EXPECT_EQ(draw.getState(), 773009003);
    EXPECT_NEAR(u, 0.35996044f, 1e-7f);
    EXPECT_NEAR(BBFire::jitterDraw(65537u, 131075u), 0.35996044f, 1e-7f);
    // An equipment handle one higher shifts the seed by one, so two units aiming at the same
    // target draw different jitter.
    EXPECT_NE(BBFire::jitterDraw(65538u, 131075u), BBFire::jitterDraw(65537u, 131075u));
}

// The cases share one fixture, so the loop puts back whatever an earlier case changed before it
// dresses the next one.
TEST_F(FireBehaviour, EvaluationsThatEndWithoutATarget) {
    struct Case {
        const char* what;
        std::function<void()> dress;
    };
    const Case cases[] = {
        {"no spotted enemy", [] {}},
        {"standing in water deeper than 0.75",
            [&] {
                enemyAt(Pos3(50, 0, 0));
                // One unit below zero is more than the 0.75 of the case. The loop sets the ground
                // back to 0, or the later cases would end for this reason instead of their own.
                environment.ground = -1.0f;
            }},
        {"a blocked target",
            [&] {
                const unsigned int t = enemyAt(Pos3(50, 0, 0));
                bot.spotted[t].blocked = true;
                bot.spotted[t].blockCount = -100;
            }},
        {"a dead target",
            [&] {
                // The vehicle is built by hand because enemyAt offers no way to set the health.
                const Pos3 at(50, 0, 0);
                bot.spot(seenBy(vehicle({.side = 2, .at = at, .health = 0.0f, .occupied = true}), 1), at);
            }},
        {"a target beyond range of a fixed gun", [&] { enemyAt(Pos3(250, 0, 0)); }},
        {"equipment that does not resolve",
            [&] {
                enemyAt(Pos3(50, 0, 0));
                // The value that getTarget and the firing target also use for no object.
                bot.equipment = 0xFFFFFFFFu;
            }},
    };
    for (const Case& c : cases) {
        arm({gun(10)});
        // Handles of earlier cases leave the list here. Their sighting records stay in the map,
        // but the bot reports only what the order names.
        bot.order.clear();
        environment.ground = 0.0f;
        // The generator starts initiated and the firing target starts at 77, so the checks below
        // prove that the evaluation cleared both, not merely that it never set them.
        generator.forceInitiated(&bot);
        bot.firingTarget = 77;
        // Dressing comes last because a case may overwrite the ground or the equipment set above.
        c.dress();
        EXPECT_EQ(evaluate(), 0.0f) << c.what;
        EXPECT_EQ(behaviour.getTarget(&bot), 0xFFFFFFFFu) << c.what;
        EXPECT_FALSE(generator.isInitiated(&bot)) << c.what;
        EXPECT_EQ(bot.firingTarget, 0xFFFFFFFFu) << c.what;
        // The call list is not emptied between cases, so a single init in one case fails that case
        // and the ones after it.
        EXPECT_TRUE(generator.calls.empty()) << c.what;
    }
}

// Follows one target through its life: chosen by a full evaluation, kept by a light one, then lost
// when its record goes. The target stands to the side of the gun and still scores, because arm is
// given no control template and so no camera limits apply.
TEST_F(FireBehaviour, AFixedGunScoresATargetAndHandsItOnWithoutWeaponPreference) {
    arm({gun(10)});
    const unsigned int t = enemyAt(Pos3(50, 0, 0));
    const float urgency = evaluate();
    EXPECT_GT(urgency, 0.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), t);
    EXPECT_EQ(bot.firingTarget, t);
    ASSERT_EQ(generator.calls.size(), 1u);
    EXPECT_EQ(generator.calls[0].target, t);
    EXPECT_EQ(generator.calls[0].weapon, -1) << "a new target: no preferred weapon";
    EXPECT_FALSE(generator.calls[0].wrapper || generator.calls[0].second);
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
    ASSERT_EQ(bot.fireInclination.size(), 1u);
    // The bot's fire inclination receives the same number that the evaluation returns.
    EXPECT_EQ(bot.fireInclination[0], urgency);

    EXPECT_EQ(evaluate(false), urgency) << "the light evaluation keeps the urgency";
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
    // The light evaluation reports to the inclination as well, hence a second entry.
    EXPECT_EQ(bot.fireInclination.size(), 2u);
    // The pointer must be fetched before the removal, since the handle finds nothing afterwards.
    // Removing does not delete the record, so the test frees it at the end.
    Information* gone = record(t);
    records().remove(t);
    EXPECT_EQ(evaluate(false), 0.0f) << "the target went";
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_EQ(bot.firingTarget, 0xFFFFFFFFu);
    // Going from a target to none counts as a change too.
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
    // The vehicle keeps the handle of the record it no longer finds.
    delete gone;
}

TEST_F(FireBehaviour, AFixedGunScoresOnlyTargetsWithinItsCameraLimits) {
    // The gun faces +z from the origin; its camera turns 30 degrees either way and 20 up or down.
    quor::tal2::SmartPtr<AITemplateControlInfo> limits(new AITemplateControlInfo());
    limits->setCameraRelativeMinRotationDeg(quor::tal2::Vec3(-30, -20, 0));
    limits->setCameraRelativeMaxRotationDeg(quor::tal2::Vec3(30, 20, 0));
    struct Case {
        const char* what;
        Pos3 at;
        bool scores;
    };
    // The angles follow from the offsets: atan(18.2 / 50) is 20 degrees, atan(42 / 50) is 40 and
    // atan(28.9 / 50) is 30. The target behind lies about 174 degrees to the left, close to where
    // the angle wraps. All stand well within the range of 200, so only the limits can rule them
    // out.
    const Case cases[] = {
        {"ahead", Pos3(0, 0, 50), true},
        {"20 degrees right", Pos3(18.2f, 0, 50), true},
        {"40 degrees left", Pos3(-42.0f, 0, 50), false},
        {"to the side", Pos3(50, 0, 0), false},
        {"behind, a little left", Pos3(-5, 0, -50), false},
        {"30 degrees up", Pos3(0, 28.9f, 50), false},
    };
    for (const Case& c : cases) {
        arm({gun(10)}, limits.get());
        // Guards the setup: without the control part the gun would have no limits to test.
        ASSERT_TRUE(record(bot.equipment)->hasPlugIn(IPTControlInfo));
        bot.order.clear();
        const unsigned int t = enemyAt(c.at);
        EXPECT_EQ(evaluate() > 0.0f, c.scores) << c.what;
        EXPECT_EQ(behaviour.getTarget(&bot), c.scores ? t : 0xFFFFFFFFu) << c.what;
    }
    // Of two targets the one outside the limits is passed over, though it is nearer.
    arm({gun(10)}, limits.get());
    bot.order.clear();
    enemyAt(Pos3(20, 0, 0));
    // The target at 20 lies 90 degrees to the side, outside the 30 allowed, while this one is
    // straight ahead at 80.
    const unsigned int inside = enemyAt(Pos3(0, 0, 80));
    EXPECT_GT(evaluate(), 0.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), inside);
}

// The gun reaches 200, and that distance itself still counts. Against aircraft the reach is half,
// 100, which the cases at 90 and 110 straddle. The last two stand at 50, where a plain vehicle
// scores, so their type alone excludes them.
TEST_F(FireBehaviour, TheReachAndTheGeometryOfTargets) {
    struct Case {
        const char* what;
        float distance;
        unsigned int types;
        bool scores;
    };
    const Case cases[] = {
        {"exactly at the maximum range", 200.0f, 0u, true},
        {"beyond the maximum range of a fixed gun", 200.5f, 0u, false},
        {"an aircraft within half the range", 90.0f, 1u << ITAir, true},
        {"an aircraft beyond half the range, no anti-aircraft gun", 110.0f, 1u << ITAir, false},
        {"low priority", 50.0f, 1u << ITLowPriority, false},
        {"vegetation", 50.0f, 1u << ITVegetation, false},
    };
    for (const Case& c : cases) {
        arm({gun(10)});
        bot.order.clear();
        const Pos3 at(c.distance, 0, 0);
        bot.spot(seenBy(vehicle({.side = 2, .at = at, .occupied = true, .types = c.types}), 1), at);
        EXPECT_EQ(evaluate() > 0.0f, c.scores) << c.what;
    }
}

TEST_F(FireBehaviour, AnOrderWithoutTargetsScalesTheBestScoreByTheOrderFactor) {
    arm({gun(10)});
    enemyAt(Pos3(50, 0, 0));
    const float free = evaluate();
    bot.takingOrders = true;
    // The same number the fixture's behaviour was built with, so the order is for this behaviour.
    bot.orderedBehaviour = 4;
    bot.memory.orderFactor = 0.5f;
    const float ordered = evaluate();
    EXPECT_GT(free, 0.0f);
    // Only the bounds are checked, not an exact half: the factor lowers the score but must not
    // wipe it out.
    EXPECT_LT(ordered, free);
    EXPECT_GT(ordered, 0.0f);
}

TEST_F(FireBehaviour, AWeaponPastTheEightFireSlotsIsChosenForTheKeptTarget) {
    // An armament view may list more weapons than a record keeps fire slots.
    arm({gun(10)});
    Information* own = record(bot.equipment);
    own->removePlugIn(IPTArmament);
    auto* armament = new FakeArmamentView(own);
    // These take indices 0 to 7 and fill the eight slots; the stronger gun after them gets index 8
    // and has no slot.
    for (int i = 0; i < 8; ++i)
        armament->weapons.push_back(gun(5));
    armament->weapons.push_back(gun(50));
    own->addPlugIn(armament);
    const unsigned int t = enemyAt(Pos3(50, 0, 0));
    // Index 7 is the last slot there is. Weapon 8 must be judged without a fired strength of its
    // own, and with 50 against 5 it wins.
    bot.spotted[t].firedStrength[7] = 3.0f;
    evaluate();
    // The first evaluation finds a new target and hands on -1. Only the second, with the target
    // kept, names a weapon.
    evaluate();
    ASSERT_EQ(generator.calls.size(), 2u);
    EXPECT_EQ(generator.calls[1].target, t);
    EXPECT_EQ(generator.calls[1].weapon, 8);
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
}

TEST_F(FireBehaviour, TheKeptTargetGetsItsOwnWeaponNotTheChallengersOne) {
    // Two targets at one place. The kept one missed much with gun 0 and so takes gun 1; the challenger takes
    // gun 0. Their scores differ by weapon value and jitter only, and the strengths make the challenger's
    // 1.1 times the kept one's: it leads the evaluation but does not replace the kept target.
    auto& kind0 = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
    // The templates are kept at hand instead of using gun(), because their strengths are set after
    // the guns are built and changed once more near the end.
    auto& kind1 = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
    for (auto* kind : {kind0.get(), kind1.get()})
        kind->setMaxRange(200.0f);
    kind0->setWeaponActivate(14);
    kind1->setWeaponActivate(15);
    arm({make<quor::tal2::SmartPtr<RangedGun>>(new RangedGun(kind0.get(), 10)).get(),
        make<quor::tal2::SmartPtr<RangedGun>>(new RangedGun(kind1.get(), 10)).get()});
    const Pos3 at(50, 0, 0);
    const unsigned int a = seenBy(vehicle({.side = 2, .at = at, .occupied = true}), 1);
    const unsigned int b = seenBy(vehicle({.side = 2, .at = at, .occupied = true}), 1);
    // Jitter depends on the handles, so the roles are settled at run time. Keeping the target with
    // the higher jitter makes the ratio at least 1, so gun 0 gets 11000 or more and stays stronger
    // than gun 1; otherwise the challenger might take gun 1 too.
    const bool aFirst = behaviour.jitter(bot.equipment, a) >= behaviour.jitter(bot.equipment, b);
    const unsigned int kept = aFirst ? a : b;
    const unsigned int challenger = aFirst ? b : a;
    const float ratio = behaviour.jitter(bot.equipment, kept) / behaviour.jitter(bot.equipment, challenger);
    kind1->setStrength(0, 10000);
    // The ratio cancels the jitter. With jitters of, say, 1.0 for the kept target and 0.8 for the
    // challenger it is 1.25, so gun 0 gets 13750: the challenger scores 13750 * 0.8 = 11000
    // against 10000 * 1.0.
    kind0->setStrength(0, static_cast<int>(std::lround(11000.0 * ratio)));
    bot.spot(kept, at);
    bot.spotted[kept].firedStrength[0] = 100.0f;
    // The challenger is not spotted yet, so this evaluation can only settle on the target to be
    // kept.
    evaluate();
    ASSERT_EQ(behaviour.getTarget(&bot), kept);
    bot.spot(challenger, at);
    evaluate();
    EXPECT_EQ(behaviour.getTarget(&bot), kept) << "a challenger below 1.2 times the kept score";
    ASSERT_EQ(generator.calls.size(), 2u);
    EXPECT_EQ(generator.calls[1].target, kept);
    EXPECT_EQ(generator.calls[1].weapon, 1) << "the kept target's own weapon";
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));

    // The same sum now gives 1.3 times the kept score, past the 1.2 needed to replace it.
    kind0->setStrength(0, static_cast<int>(std::lround(13000.0 * ratio)));
    evaluate();
    EXPECT_EQ(behaviour.getTarget(&bot), challenger) << "above 1.2 times: the challenger";
    EXPECT_EQ(generator.calls.back().weapon, -1) << "a new target: no preference";
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
}

}  // namespace
}  // namespace tarvos::test::fire_behaviour

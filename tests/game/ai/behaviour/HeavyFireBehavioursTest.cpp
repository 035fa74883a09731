// The guided, large-bore and artillery-driver fire behaviours: which enemies each pass scores (the side's
// known ones or the bot's own sightings, the minimum range, anti-aircraft guns, the reach past 0.89 of the
// range), the fallback target and its urgency, the known flag the ground generator learns, a unit that does
// not resolve, and the driver that serves its gun seat.
#include "game/ai/behaviour/BBCreateFunction.h"
#include "game/ai/behaviour/BBFireArtilleryDriver.h"
#include "game/ai/behaviour/BBFireGuided.h"
#include "game/ai/behaviour/BBFireLargeBore.h"
#include "game/ai/generator/BBPFire2d.h"
#include "game/ai/generator/BBPFire2dDriver.h"
#include "game/ai/generator/BBPFireGuided.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/game/ai/behaviour/FireBehaviourWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace tarvos::test::heavy_fire {
namespace {

using namespace quor::gw::ai;
using Pos3 = quor::tal2::Pos3;

// An armament view without armament part behind it, anti-aircraft or not.
struct GunsView : FakeArmamentView {
    // The anti-aircraft answer is whatever the test passes in; the weapons listed have no say in
    // it.
    GunsView(Information* record, bool antiAircraft) : FakeArmamentView(record), antiAircraft(antiAircraft) {}
    bool isAntiAircraft() override { return antiAircraft; }
    bool antiAircraft;
};

// Ground the own vehicle can stand on, or not, everywhere.
struct StandingGround : FakeAIPathfinding {
    using FakeAIPathfinding::isValidPosition;
    // One answer for every position. The using declaration above keeps the base's other overloads
    // visible, which this override would otherwise hide.
    bool isValidPosition(int, const quor::tal2::Vec2&) override { return valid; }
    bool valid = true;
};

// Sets up the two sources of targets apart from each other: the bot's own sightings, listed
// through spot, and the enemies its side knows, listed in the environment. The guided behaviour
// gets the fake generator, so its init calls can be read; the large-bore one gets a real ground
// generator, so its known flag can. Both generators are declared ahead of the behaviours that hold
// their addresses, so they are built first and destroyed last.
class HeavyFire : public FireBehaviourWorld {
protected:
    // A gun of the range with the strength against type 0.
    IWeapon* rangedGun(float minRange, float maxRange) {
        auto& kind = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        kind->setMinRange(minRange);
        kind->setMaxRange(maxRange);
        kind->setStrength(0, 10);
        return make<quor::tal2::SmartPtr<RangedGun>>(new RangedGun(kind.get(), 10)).get();
    }
    // A gun of range 200 that only hurts the strength type.
    IWeapon* typedGun(int type, int strength) {
        // Strength is set for the one type only, so a test can decide which gun is of use against
        // which target.
        auto& kind = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        kind->setMaxRange(200.0f);
        kind->setStrength(type, strength);
        return make<quor::tal2::SmartPtr<RangedGun>>(new RangedGun(kind.get(), 10)).get();
    }
    // An enemy the side knows, spotted by the bot or not.
    unsigned int knownAt(const Pos3& at, bool spotted) {
        // The record alone makes the enemy visible to neither pass. The bot's list feeds the
        // direct pass and the environment's list the indirect one.
        const unsigned int handle = seenBy(vehicle({.side = 2, .at = at, .occupied = true}), 1);
        if (spotted)
            bot.spot(handle, at);
        environment.enemies.push_back(handle);
        return handle;
    }
    // arm() gives the vehicle no mobile part, which makes it a fixed gun; this one can move.
    void armMobile(std::vector<IWeapon*> guns) {
        AIObject* own = vehicle({.side = 1, .guns = std::move(guns), .mobile = &make<FakeMobileTemplate>()});
        bot.equipment = seenBy(own, 1);
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(record(bot.equipment)->hasPlugIn(IPTMobile));
    }

    BBPFire2d ground{4};
    FakeFireGenerator fake;
    BBFireGuided guided{4, 0, &fake, {}, nullptr, nullptr};
    // The last argument picks the guns: false for the unit's own, true for those of its first
    // secondary object.
    BBFireLargeBore largeBore{4, 0, &ground, {}, nullptr, nullptr, false};
};

// The first enemy is in range and spotted but missing from the side's list, so it must not count.
// The second is the reverse, known and never spotted, and is taken.
TEST_F(HeavyFire, AGuidedBehaviourScoresOnlyTheKnownEnemiesNearTheBot) {
    arm({gun(10)});
    enemyAt(Pos3(50, 0, 0));
    EXPECT_EQ(guided.calculateUrgency(&bot, true, 1.0f), 0.0f) << "a spotted enemy the side does not know";
    // The environment notes the radius of each request. One evaluation asks once, for 850, even
    // though nothing is found.
    ASSERT_EQ(environment.enemyRadii.size(), 1u);
    EXPECT_EQ(environment.enemyRadii[0], 850.0f);
    EXPECT_TRUE(fake.calls.empty());

    const unsigned int known = knownAt(Pos3(0, 0, 80), false);
    EXPECT_GT(guided.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(guided.getTarget(&bot), known);
    EXPECT_EQ(bot.firingTarget, known);
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].target, known);
    EXPECT_EQ(fake.calls[0].weapon, -1) << "a new target: no preferred weapon";
}

// Both halves put an enemy at 50 before a gun with a minimum range of 100. What differs is whether
// the side knows it, and so which pass can score it.
TEST_F(HeavyFire, TheMinimumRangeHoldsForDirectFireOnly) {
    arm({rangedGun(100.0f, 200.0f)});
    enemyAt(Pos3(50, 0, 0));
    EXPECT_EQ(largeBore.calculateUrgency(&bot, true, 1.0f), 0.0f) << "a sighting nearer than the minimum range";
    EXPECT_FALSE(ground.isInitiated(&bot));

    arm({rangedGun(100.0f, 200.0f)});
    // The first enemy is dropped from the sightings, so only the new one can be the target.
    bot.order.clear();
    const unsigned int known = knownAt(Pos3(50, 0, 0), true);
    EXPECT_GT(largeBore.calculateUrgency(&bot, true, 1.0f), 0.0f) << "the indirect pass has no minimum range";
    EXPECT_EQ(largeBore.getTarget(&bot), known);
    EXPECT_TRUE(ground.isInitiated(&bot));
    // The enemy is in both lists, yet the flag is set, because the indirect pass supplied the
    // target.
    EXPECT_TRUE(ground.getKnownTarget(&bot)) << "the target came from the known enemies";
}

TEST_F(HeavyFire, AnAntiAircraftArmamentNeverFiresIndirectly) {
    arm({gun(10)});
    Information* own = record(bot.equipment);
    // The part that came with the vehicle has to go first, so that the view answering true is the
    // armament the behaviour finds.
    own->removePlugIn(IPTArmament);
    auto* armament = new GunsView(own, true);
    armament->weapons.push_back(gun(10));
    own->addPlugIn(armament);
    // Not spotted, so the direct pass has nothing to offer and a score could come only from the
    // indirect one.
    knownAt(Pos3(50, 0, 0), false);
    EXPECT_EQ(largeBore.calculateUrgency(&bot, true, 1.0f), 0.0f);
    // The pass is skipped before it asks the environment, not merely left without a result.
    EXPECT_TRUE(environment.enemyRadii.empty()) << "the known enemies are never asked for";
}

TEST_F(HeavyFire, PastOfTheRangeOnlyWhereTheVehicleCannotStand) {
    StandingGround paths;
    struct Case {
        const char* what;
        float distance;
        bool mobile, ground;
        bool scores;
    };
    // With a range of 200 the border is 0.89 * 200 = 178, and a target exactly there still scores.
    // At 180 a vehicle is expected to do without the shot unless it can move and the ground will
    // not take it; a gun that cannot move gets no such exception.
    const Case cases[] = {
        {"at 0.89 of the range", 178.0f, false, true, true},
        {"past 0.89, a gun that cannot move", 180.0f, false, false, false},
        {"past 0.89, ground the vehicle can take", 180.0f, true, true, false},
        {"past 0.89, ground the vehicle cannot take", 180.0f, true, false, true},
    };
    for (const Case& c : cases) {
        if (c.mobile)
            armMobile({gun(10)});
        else
            arm({gun(10)});
        // The enemy of the case before would otherwise still be known, and one at 178 would score
        // in the cases at 180.
        environment.enemies.clear();
        paths.valid = c.ground;
        knownAt(Pos3(c.distance, 0, 0), false);
        EXPECT_EQ(guided.calculateUrgency(&bot, true, 1.0f) > 0.0f, c.scores) << c.what;
    }
}

// A target found by the direct pass alone is a fallback, and its urgency ignores the weight passed
// in. Once the side knows the same enemy it becomes a regular target and the weight applies.
TEST_F(HeavyFire, AFallbackTargetsUrgencyHasNoWeightFactor) {
    arm({gun(10)});
    const unsigned int sighted = enemyAt(Pos3(50, 0, 0));
    const float full = largeBore.calculateUrgency(&bot, true, 1.0f);
    EXPECT_GT(full, 0.0f);
    EXPECT_EQ(largeBore.getTarget(&bot), sighted) << "only the direct pass found it: a fallback target";
    EXPECT_FALSE(ground.getKnownTarget(&bot)) << "a sighting of the bot's own";
    // A quarter of the weight changes nothing here: the result equals the one for 1.0 exactly.
    EXPECT_EQ(largeBore.calculateUrgency(&bot, true, 0.25f), full);

    // Only the side's list changes; enemy, place and gun stay the same, so the difference that
    // follows comes from the pass that finds it.
    environment.enemies.push_back(sighted);
    const float regular = largeBore.calculateUrgency(&bot, true, 1.0f);
    EXPECT_GT(regular, 0.0f);
    EXPECT_FLOAT_EQ(largeBore.calculateUrgency(&bot, true, 0.25f), 0.25f * regular) << "a regular target";
    EXPECT_TRUE(ground.getKnownTarget(&bot));
}

TEST_F(HeavyFire, AKeptTargetKeepsItsOwnWeapon) {
    // Each gun hurts one strength type. The first target is of type 1, so only the gun at index 1,
    // of strength 10, serves against it. The newcomer is left at the default type and draws the
    // gun at index 0, whose 11 against 10 makes the factor of 1.1.
    arm({typedGun(0, 11), typedGun(1, 10)});
    const Pos3 at(50, 0, 0);
    // Built by hand because knownAt cannot set the strength type.
    const unsigned int first = seenBy(vehicle({.side = 2, .at = at, .occupied = true, .strengthType = 1}), 1);
    environment.enemies.push_back(first);
    EXPECT_GT(guided.calculateUrgency(&bot, true, 1.0f), 0.0f);
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].target, first);

    // A new target scoring 1.1 times the kept one does not replace it, and its weapon is not handed on.
    knownAt(at, false);
    EXPECT_GT(guided.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_FALSE(guided.hasChangedTarget(&bot));
    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[1].target, first);
    // Index 0 here would mean that the best weapon of the whole evaluation, the newcomer's, had
    // been handed on with the kept target.
    EXPECT_EQ(fake.calls[1].weapon, 1);
}

// Both behaviours first take a target, so that losing the unit has something to undo.
TEST_F(HeavyFire, AUnitThatDoesNotResolveFiresAtNothing) {
    arm({gun(10)});
    knownAt(Pos3(50, 0, 0), true);
    EXPECT_GT(guided.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_GT(largeBore.calculateUrgency(&bot, true, 1.0f), 0.0f);
    bot.equipment = 0xFFFFFFFFu;
    // Run through the common base, since the two behaviours must react alike: no urgency, no
    // target, and a change reported because they held one before.
    for (HeavyFireBehaviour* behaviour : std::initializer_list<HeavyFireBehaviour*>{&guided, &largeBore}) {
        EXPECT_EQ(behaviour->calculateUrgency(&bot, true, 1.0f), 0.0f);
        EXPECT_EQ(behaviour->getTarget(&bot), 0xFFFFFFFFu);
        EXPECT_TRUE(behaviour->hasChangedTarget(&bot));
    }
    // Each behaviour has its own generator, and both must be stopped, along with the bot's firing
    // target.
    EXPECT_FALSE(ground.isInitiated(&bot));
    EXPECT_FALSE(fake.isInitiated(&bot));
    EXPECT_EQ(bot.firingTarget, 0xFFFFFFFFu);
}

// The vehicle has no guns of its own; the only weapon belongs to the record of its seat. The
// driver evaluates that seat and passes the result to its generator, but names no target itself.
TEST_F(HeavyFire, AnArtilleryDriverServesItsGunSeatWhileItIsManned) {
    BBFireArtilleryDriver driver{4, 0, &ground, {}, nullptr, nullptr};
    // The link is made by the driver's constructor, before any evaluation has run.
    EXPECT_EQ(ground.getUrgencyGenerator(), &driver) << "the generator reports to the driver";
    // The unmanned seat comes first, while the ground generator is still untouched; after the
    // manned round it would already be initiated.
    for (bool manned : {false, true}) {
        AIObject* own = vehicle({.side = 1, .seats = {manned}});
        bot.equipment = seenBy(own, 1);
        // The seat needs a record of its own in the side's knowledge, for that is where its
        // armament part goes.
        const unsigned int seat = seenBy(seatsOf(own)[0], 1);
        Information* gun = record(seat);
        ASSERT_NE(gun, nullptr);
        // Added only if the record came without one, so that it never holds two physical parts.
        if (!gun->hasPlugIn(IPTPhysical))
            gun->addPlugIn(new FakeTypedPhysicalView(gun, 0));
        auto* armament = new GunsView(gun, false);
        // The local variable gun hides the helper of that name, so the call has to go through
        // this.
        armament->weapons.push_back(this->gun(10));
        gun->addPlugIn(armament);
        environment.enemies.clear();
        const unsigned int t = knownAt(Pos3(50, 0, 0), true);

        const float urgency = driver.calculateUrgency(&bot, true, 1.0f);
        EXPECT_EQ(driver.getTarget(&bot), 0xFFFFFFFFu) << manned << ": the driver keeps no target";
        // getUrgency returns what the last evaluation worked out, without a new one.
        EXPECT_EQ(driver.getUrgency(&bot), urgency);
        if (!manned) {
            EXPECT_EQ(urgency, 0.0f);
            EXPECT_FALSE(driver.hasChangedTarget(&bot));
            EXPECT_FALSE(ground.isInitiated(&bot));
        } else {
            EXPECT_GT(urgency, 0.0f);
            // Although the driver's own target stays empty, it reports the change of its gun
            // seat's target.
            EXPECT_TRUE(driver.hasChangedTarget(&bot));
            EXPECT_EQ(ground.getTarget(&bot), t) << "the gun seat's target drives the driver's generator";
            // The inner large-bore behaviour is where the target is actually kept.
            EXPECT_EQ(driver.getLargeBore()->getTarget(&bot), t);
        }
    }
}

// Two ways to have no gun seat: a vehicle built without seats, and a handle that finds no unit.
// Neither may fail or start the generator, and since no target was ever held no change is
// reported.
TEST_F(HeavyFire, AnArtilleryDriverWithoutGunSeatFiresAtNothing) {
    BBFireArtilleryDriver driver{4, 0, &ground, {}, nullptr, nullptr};
    knownAt(Pos3(50, 0, 0), true);
    for (bool resolves : {true, false}) {
        bot.equipment = resolves ? seenBy(vehicle({.side = 1}), 1) : 0xFFFFFFFFu;
        EXPECT_EQ(driver.calculateUrgency(&bot, true, 1.0f), 0.0f) << resolves;
        EXPECT_EQ(driver.getTarget(&bot), 0xFFFFFFFFu) << resolves;
        EXPECT_FALSE(driver.hasChangedTarget(&bot)) << resolves;
        EXPECT_FALSE(ground.isInitiated(&bot)) << resolves;
    }
}

// Two behaviours that differ only in the secondary flag look at the same vehicle and enemy, so the
// flag alone decides which guns are tried.
TEST_F(HeavyFire, TheSecondaryFlagFiresTheGunsOfTheFirstSecondaryObject) {
    BBFireLargeBore seatGuns{4, 0, &ground, {}, nullptr, nullptr, true};
    // The vehicle's own gun cannot hurt the target's strength type; the seat's can.
    AIObject* own = vehicle({.side = 1, .seats = {true}, .guns = {typedGun(1, 10)}});
    bot.equipment = seenBy(own, 1);
    Information* seat = record(seenBy(seatsOf(own)[0], 1));
    ASSERT_NE(seat, nullptr);
    auto* armament = new GunsView(seat, false);
    // This gun has strength against type 0, the target's, while the vehicle's own has it against
    // type 1 only.
    armament->weapons.push_back(gun(10));
    seat->addPlugIn(armament);
    const unsigned int t = knownAt(Pos3(50, 0, 0), true);
    // The enemy is known, spotted and in range, so the zero can come only from the choice of guns.
    EXPECT_EQ(largeBore.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_GT(seatGuns.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_EQ(seatGuns.getTarget(&bot), t);
}

TEST_F(HeavyFire, TheRowsMakeTheBehavioursWithTheirGenerators) {
    // Looks the row up by its type name and calls its create function. An unknown name gives null,
    // which the casts below turn into a failed assertion.
    auto made = [](const char* type, const char* generatorName) {
        for (const BBCreateRow& row : bbCreateRows())
            if (std::strcmp(row.typeName, type) == 0)
                return std::unique_ptr<BotBehaviour>(row.function.create(3, generatorName, 0, {}, nullptr, nullptr));
        return std::unique_ptr<BotBehaviour>();
    };
    // Behaviours never free their generators: the settings' table owns them.
    std::unique_ptr<BotBehaviour> guidedMade = made("BBFireGuided", "BBPFireGuided");
    ASSERT_NE(dynamic_cast<BBFireGuided*>(guidedMade.get()), nullptr);
    // Nobody else owns the generator in this test, so a second pointer takes it over. Being
    // declared later, it is freed before the behaviour.
    std::unique_ptr<PlanGenerator> guidedGenerator(guidedMade->getGenerator());
    EXPECT_NE(dynamic_cast<BBPFireGuided*>(guidedGenerator.get()), nullptr);
    std::unique_ptr<BotBehaviour> largeMade = made("BBFireLargeBore", "BBPFire2d");
    // The static cast two lines on relies on this check of the type.
    ASSERT_NE(dynamic_cast<BBFireLargeBore*>(largeMade.get()), nullptr);
    std::unique_ptr<PlanGenerator> largeGenerator(largeMade->getGenerator());
    // The row makes the variant that fires the unit's own guns.
    EXPECT_FALSE(static_cast<BBFireLargeBore*>(largeMade.get())->usesSecondaryArmament());
    // The row's name is shorter than the class it makes, so the lookup must use this spelling.
    std::unique_ptr<BotBehaviour> driverMade = made("BBFireDriver", "BBPFire2dDriver");
    ASSERT_NE(dynamic_cast<BBFireArtilleryDriver*>(driverMade.get()), nullptr);
    std::unique_ptr<PlanGenerator> driverGenerator(driverMade->getGenerator());
    auto* driving = dynamic_cast<BBPFire2dDriver*>(driverGenerator.get());
    ASSERT_NE(driving, nullptr);
    // The row's generator must point back to the behaviour made with it, the same link the
    // fixture's driver sets up by hand.
    EXPECT_EQ(driving->getUrgencyGenerator(), driverMade.get());
}

}  // namespace
}  // namespace tarvos::test::heavy_fire

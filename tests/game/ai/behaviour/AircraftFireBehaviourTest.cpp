// The aircraft fire behaviour: the range factor of ground targets and the preference for targets ahead, the
// second pass over unspotted enemies (skipped while the previous target is spotted), its fallbacks to
// structures and to harmless units, and the kept target's own weapon.
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBFire3d.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/behaviour/FireBehaviourWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test::aircraft_fire_behaviour {
namespace {

using namespace quor::gw::ai;
using Pos3 = quor::tal2::Pos3;

class AircraftFireBehaviour : public FireBehaviourWorld {
protected:
    // An aircraft at the origin facing +z with a gun of range 200.
    void arm() {
        // Makes a new aircraft on each call, so nothing remembered for an earlier one counts; the
        // behaviour and the generator's list of calls are not reset here.
        bot.equipment = seenBy(vehicle({.side = 1, .guns = {gun(10)}, .types = 1u << ITAir}), 1);
        bot.order.clear();
        environment.enemies.clear();
    }
    // Adds a vehicle of the other side that side 1 knows about, without spotting it. With no type
    // bits it counts as a ground target. To be weighed it must still be spotted or be put among
    // the environment's enemies.
    unsigned int enemy(const Pos3& at, bool occupied = true, unsigned int types = 0) {
        const unsigned int handle = seenBy(vehicle({.side = 2, .at = at, .occupied = occupied, .types = types}), 1);
        record(handle)->setTemperature(1.0f);
        return handle;
    }
    // Spotting feeds the first pass; the environment's list, which this leaves alone, feeds the
    // second.
    unsigned int spotted(const Pos3& at) {
        const unsigned int handle = enemy(at);
        bot.spot(handle, at);
        return handle;
    }
    float evaluate() { return behaviour.calculateUrgency(&bot, true, 1.0f); }
    // Where the aircraft's armament lists its gun.
    int gunSlot() {
        const std::vector<IWeapon*> weapons =
            static_cast<IPIArmament*>(record(bot.equipment)->getPlugIn(IPTArmament))->getWeapons();
        // The armament's list may hold empty places, so the gun's index has to be searched for and
        // need not be 0.
        for (std::size_t i = 0; i < weapons.size(); ++i)
            if (weapons[i])
                return static_cast<int>(i);
        return -1;
    }
    // The urgency of one spotted target at the position, for a fresh aircraft.
    float alone(const Pos3& at) {
        arm();
        spotted(at);
        return evaluate();
    }

    BBFire3d behaviour{4, 0, &generator, {}, nullptr, nullptr};
};

// The scores stay small, where the urgency curve is a straight line through 0: urgencies compare as scores.
TEST_F(AircraftFireBehaviour, GroundTargetsCountMoreFartherOffAndAheadOfTheAircraft) {
    // The reference for the ratios below: 600 is three times the gun's range of 200, the distance
    // from which the range factor is 1.
    const float ahead = alone(Pos3(0, 0, 600));
    ASSERT_GT(ahead, 0.0f);
    // Keeps the score in the straight part of the urgency curve; with a larger one the quotients
    // below would no longer be the quotients of the scores.
    ASSERT_LT(ahead, 0.3f);
    EXPECT_NEAR(alone(Pos3(0, 0, 1200)) / ahead, 1.0f, 1e-4f) << "three times the range or more: factor 1";
    // 300 is half of 600, so the factor is 0.5.
    EXPECT_NEAR(alone(Pos3(0, 0, 300)) / ahead, 0.5f, 1e-4f) << "proportionally less nearer";
    EXPECT_NEAR(alone(Pos3(0, 0, -600)) / ahead, 0.25f, 1e-4f) << "straight behind: a quarter";
    EXPECT_NEAR(alone(Pos3(600, 0, 0)) / ahead, 0.5f, 1e-4f) << "abeam: half";
}

TEST_F(AircraftFireBehaviour, ThePreviousTargetAmongTheSpottedStopsTheSecondPass) {
    arm();
    const unsigned int seen = spotted(Pos3(0, 0, 100));
    EXPECT_GT(evaluate(), 0.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), seen);
    ASSERT_EQ(environment.enemyRadii.size(), 1u) << "no previous target: the unspotted are weighed";
    EXPECT_EQ(environment.enemyRadii[0], -1.0f) << "the environment's own radius";
    // This enemy is nearer than the spotted one, so keeping the target shows that the unspotted
    // were not weighed at all.
    environment.enemies.push_back(enemy(Pos3(0, 0, 90)));
    EXPECT_GT(evaluate(), 0.0f);
    // Still the one query from the first evaluation.
    EXPECT_EQ(environment.enemyRadii.size(), 1u);
    EXPECT_EQ(behaviour.getTarget(&bot), seen);
}

TEST_F(AircraftFireBehaviour, WithoutAUnitToFightAStructureOrEmptyVehicleGivesTheUrgency) {
    struct Case {
        const char* what;
        bool occupied;
        unsigned int types;
    };
    for (const Case& c : {Case{"an empty vehicle", false, 0u}, Case{"a structure", true, 1u << ITStructure}}) {
        arm();
        // The recorded calls outlive arm(), so without this the second case would find two.
        generator.calls.clear();
        const unsigned int t = enemy(Pos3(0, 0, 150), c.occupied, c.types);
        environment.enemies.push_back(t);
        const float urgency = evaluate();
        EXPECT_GT(urgency, 0.0f) << c.what;
        EXPECT_EQ(behaviour.getTarget(&bot), t) << c.what;
        ASSERT_EQ(generator.calls.size(), 1u) << c.what;
        // Both flags are set for structures and empty vehicles; for a unit, as the next test
        // shows, neither is.
        EXPECT_TRUE(generator.calls[0].wrapper && generator.calls[0].second) << c.what;
        EXPECT_EQ(generator.calls[0].weapon, gunSlot()) << c.what << ": the structure's own weapon";
        EXPECT_EQ(bot.fireInclination.back(), urgency) << c.what;
    }
    arm();
    // The limit is 0.89 * 200 = 178: 190 lies beyond it, while the 150 used above lies within.
    environment.enemies.push_back(enemy(Pos3(0, 0, 190), false));
    EXPECT_EQ(evaluate(), 0.0f) << "beyond 0.89 of the range from an aircraft that does not move";
}

TEST_F(AircraftFireBehaviour, AHarmlessUnitWinsOnlyWhenNoOtherUnitScores) {
    bot.harmless = 1000;
    arm();
    const unsigned int harmless = enemy(Pos3(0, 0, 120));
    environment.enemies.push_back(harmless);
    EXPECT_GT(evaluate(), 0.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), harmless);
    ASSERT_EQ(generator.calls.size(), 1u);
    EXPECT_FALSE(generator.calls[0].wrapper || generator.calls[0].second);

    arm();
    // arm() emptied the list, so the same unspotted enemy has to be put back; side 1 still knows
    // it by its old handle.
    environment.enemies.push_back(harmless);
    // Farther away and behind the aircraft, yet it wins, because an unspotted harmless unit is a
    // fallback for when nothing else scores.
    const unsigned int fighter = spotted(Pos3(0, 0, -400));
    EXPECT_GT(evaluate(), 0.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), fighter) << "a spotted unit that scores, though harmless and behind";
}

TEST_F(AircraftFireBehaviour, AKeptTargetKeepsItsOwnWeapon) {
    arm();
    const unsigned int first = spotted(Pos3(0, 0, 600));
    EXPECT_GT(evaluate(), 0.0f);
    // Both targets lie straight ahead and beyond three times the range, so their range factors are
    // equal and the new one cannot win by the margin needed.
    spotted(Pos3(0, 0, 650));
    EXPECT_GT(evaluate(), 0.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), first) << "not beaten by more than 1.2 times";
    ASSERT_EQ(generator.calls.size(), 2u);
    EXPECT_EQ(generator.calls[0].weapon, -1) << "a new target: no preferred weapon";
    // The first call passed -1; once the target is kept, the slot of the gun chosen for it is
    // handed on.
    EXPECT_EQ(generator.calls[1].weapon, gunSlot()) << "the kept target's own choice";
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
}

TEST_F(AircraftFireBehaviour, EvaluationsThatEndWithoutATarget) {
    arm();
    // Switches the generator on beforehand, so that the check below proves the evaluation turned
    // it off.
    generator.forceInitiated(&bot);
    EXPECT_EQ(evaluate(), 0.0f) << "nothing around";
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_EQ(bot.firingTarget, 0xFFFFFFFFu);
    // The vehicle is spotted but not in the environment's list, so the second pass, which would
    // accept an empty vehicle, does not see it.
    bot.spot(enemy(Pos3(0, 0, 300), false), Pos3(0, 0, 300));
    EXPECT_EQ(evaluate(), 0.0f) << "a spotted empty vehicle is no target of the first pass";
    // The handle now names no vehicle, and the evaluation has to end at 0 before it needs one.
    bot.equipment = 0xFFFFFFFFu;
    EXPECT_EQ(evaluate(), 0.0f) << "equipment that does not resolve";
}

}  // namespace
}  // namespace tarvos::test::aircraft_fire_behaviour

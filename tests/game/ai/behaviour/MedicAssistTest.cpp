// The medic behaviour over real records: which friends it treats by health, ammunition, tilt and place, the
// deep-water rule, the radio's call for a medic, its target flag after a reset, the light evaluation, and
// which units it suits, with what it gives its generator.
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/BBMedicAssist.h"
#include "game/ai/generator/BBPMedicAssist.h"
#include "menu/api/RadioMessage.h"
#include "tests/game/ai/behaviour/ChangeWorld.h"

#include <gtest/gtest.h>

#include <utility>

namespace tarvos::test::medic_assist {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

// Evaluates BBMedicAssist for a bot with a healing weapon and reads back from the generator which
// patient and weapon it was given. A typical test equips the bot through medic(), adds friends
// through friendAt() and then calls calculateUrgency. The behaviour finds the friends by their
// handles in surroundings.friends, so loops that add one friend per round empty that list first.
// The generator keeps its state between evaluations, and the light one depends on it.
class MedicAssist : public ChangeWorld {
protected:
    MedicAssist() { timer.gameTime = 1000.0f; }
    // The types are a bit mask, one bit for each information type, so a test can turn the medic
    // into a boat or an aircraft without changing its weapon.
    unsigned int medic(int ammo = 5, unsigned int types = 1u << ITSoldier) {
        VehicleSetup setup;
        setup.types = types;
        setup.healing = true;
        setup.ammo = ammo;
        setup.range = 100.0f;
        setup.strength = 2;
        bot.equipment = seenBy(vehicle(setup), 1);
        return bot.equipment;
    }
    unsigned int friendAt(const Pos3& at, float health, unsigned int types = 1u << ITGround) {
        VehicleSetup setup;
        setup.at = at;
        setup.health = health;
        setup.types = types;
        friends.push_back(vehicle(setup));
        const unsigned int handle = seenBy(friends.back(), 1);
        surroundings.friends.push_back(handle);
        return handle;
    }
    // A pass that finds nobody to treat hands over patient 0 and weapon -1, which the tests
    // compare with this pair.
    std::pair<unsigned int, int> lastGiven() { return {generator.getPatient(&bot), generator.getCurrentWeapon(&bot)}; }
    BBPMedicAssist generator{8};
    BBMedicAssist behaviour{8, 0, &generator, nullptr, nullptr};
    // Holds the objects behind the handles, because tilt() works on an object; clearing
    // surroundings.friends leaves this list as it is.
    std::vector<AIObject*> friends;
};

TEST_F(MedicAssist, OnlyADamagedFriendThatStillLivesIsTreated) {
    medic();
    // Only 0.5 qualifies. A health of 0.95 is below full but still counts as too little damage,
    // and 0 is a friend that no longer lives.
    for (float health : {0.5f, 0.95f, 1.0f, 0.0f}) {
        surroundings.friends.clear();
        const unsigned int hurt = friendAt(Pos3(10.0f, 0.0f, 0.0f), health);
        const float urgency = behaviour.calculateUrgency(&bot, true, 1.0f);
        const bool treated = health == 0.5f;
        EXPECT_EQ(urgency > 0.0f, treated) << "health " << health;
        EXPECT_EQ(lastGiven(), treated ? std::pair(hurt, 0) : std::pair(0u, -1)) << "health " << health;
        EXPECT_TRUE(generator.isInitiated(&bot)) << "initiated also without a friend";
    }
}

TEST_F(MedicAssist, AHealingWeaponCountsWithTwoRoundsOrUnlimitedOnesButNotWithOne) {
    struct Case {
        int ammo;
        bool counts;
    };
    // The -1 stands for unlimited rounds, so a bare comparison with two would wrongly turn it
    // away.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{-1, true}}) {
        medic(c.ammo);
        surroundings.friends.clear();
        const unsigned int hurt = friendAt(Pos3(10.0f, 0.0f, 0.0f), 0.5f);
        EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f) > 0.0f, c.counts) << "ammo " << c.ammo;
        EXPECT_EQ(lastGiven().first, c.counts ? hurt : 0u) << "ammo " << c.ammo;
    }
}

TEST_F(MedicAssist, AFriendTiltedBeyondFortyFiveDegreesIsSkipped) {
    medic();
    friendAt(Pos3(10.0f, 0.0f, 0.0f), 0.5f);
    // The angles are in radians: 45 degrees is about 0.785, so 0.7 (about 40 degrees) passes and
    // 0.9 (about 52 degrees) does not.
    for (auto [angle, treated] : {std::pair{0.7f, true}, std::pair{0.9f, false}}) {
        tilt(friends.back(), angle);
        behaviour.calculateUrgency(&bot, true, 1.0f);
        EXPECT_EQ(lastGiven().first != 0u, treated) << "tilt " << angle;
    }
}

TEST_F(MedicAssist, AMedicInDeepWaterStopsUnlessItIsABoatOrAnAircraft) {
    friendAt(Pos3(10.0f, 0.0f, 0.0f), 0.5f);
    surroundings.ground = 0.0f;
    // The depth is the water level less the ground, 0.8 here, which already counts as deep.
    surroundings.water = 0.8f;
    struct Case {
        unsigned int types;
        bool stops;
    };
    for (const Case& c : {Case{1u << ITSoldier, true}, Case{1u << ITGround, true}, Case{1u << ITNaval, false},
             Case{1u << ITAir, false}}) {
        medic(5, c.types);
        // Each row starts with an initiated generator and a firing target of 7, so that a stop is
        // visible as both being undone. The rows that go on show that treating a friend leaves the
        // firing target alone.
        generator.forceInitiated(&bot);
        bot.firingTarget = 7;
        behaviour.updateActiveUrgency(&bot);
        const float urgency = behaviour.calculateUrgency(&bot, true, 1.0f);
        EXPECT_EQ(urgency == 0.0f, c.stops) << "types " << c.types;
        EXPECT_EQ(bot.firingTarget, c.stops ? 0xFFFFFFFFu : 7u);
        EXPECT_EQ(generator.isInitiated(&bot), !c.stops);
        if (c.stops) {
            EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
        }
    }
}

TEST_F(MedicAssist, TheCallForAMedicDoublesASoldiersWeightInTheChoiceButNotInTheUrgency) {
    FakeRadioStrengths radio;
    ScopedSlot<IAIRadio*> radioSlot(aiRadio, &radio);
    medic();
    const unsigned int tank = friendAt(Pos3(10.0f, 0.0f, 0.0f), 0.5f);
    // Both friends are 10 away and at half health, so they weigh the same until the radio calls,
    // and the order in which they were added decides.
    const unsigned int soldier = friendAt(Pos3(0.0f, 0.0f, 10.0f), 0.5f, 1u << ITSoldier);
    const float urgency = behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(lastGiven().first, tank) << "the first of equal friends";
    radio.strengths[{quor::gw::menu::RMLocalMedic, bot.id}] = 1.0f;
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), urgency);
    EXPECT_EQ(lastGiven().first, soldier);
    // The call for repairs doubles the tank's weight as the other call doubled the soldier's,
    // which restores the tie.
    radio.strengths[{quor::gw::menu::RMLocalNeedRepairs, bot.id}] = 1.0f;
    behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_EQ(lastGiven().first, tank) << "both calls: the first again";
}

TEST_F(MedicAssist, AfterAResetAPassWithoutFriendReportsOneTargetChangeThenNone) {
    medic();
    behaviour.reset(&bot);
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 1.0f), 0.0f);
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
    EXPECT_EQ(behaviour.getTarget(&bot), 0u);
    // The patient is 0 after both passes, so the change reported by the first one comes from the
    // reset alone.
    behaviour.calculateUrgency(&bot, true, 1.0f);
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
}

TEST_F(MedicAssist, AFriendAtTheMedicsPlaceGivesAFiniteUrgencyAndTheLightPassKeepsItWhileInitiated) {
    medic();
    friendAt(Pos3(0.0f, 0.0f, 0.0f), 0.5f);
    // At a distance of 0 a plain division would give infinity, hence the upper bound below.
    const float urgency = behaviour.calculateUrgency(&bot, true, 0.5f);
    EXPECT_GT(urgency, 0.0f);
    EXPECT_LE(urgency, 2.0f) << "the curve saturates at 1";
    // The stored urgency was made with a factor of 0.5 and is returned as it is; the light pass
    // does not apply its own factor of 1.
    EXPECT_FLOAT_EQ(behaviour.calculateUrgency(&bot, false, 1.0f), urgency);
    EXPECT_FALSE(behaviour.hasChangedTarget(&bot));
    // Without an initiated generator there is no treatment to keep up, and the light pass falls to
    // 0 although the friend is still there.
    generator.unInit(&bot);
    EXPECT_EQ(behaviour.calculateUrgency(&bot, false, 1.0f), 0.0f);
}

TEST_F(MedicAssist, ItSuitsOnlyUnitsWithAHealingWeapon) {
    VehicleSetup setup;
    EXPECT_FALSE(behaviour.isAplicable(record(seenBy(vehicle(setup), 1))));
    setup.healing = true;
    EXPECT_TRUE(behaviour.isAplicable(record(seenBy(vehicle(setup), 1))));
    EXPECT_FALSE(behaviour.isAplicable(nullptr));
}

}  // namespace
}  // namespace tarvos::test::medic_assist

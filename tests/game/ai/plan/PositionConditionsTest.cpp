// The conditions on the bot itself: the end of its path, inside the battle zone, near a position, a clear
// line of fire to a point; the timer once per period, drifting or not; the weapon's heat with hysteresis and
// its first magazine, low or changed.
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConTime.h"
#include "game/ai/plan/BAPConWeapon.h"
#include "game/ai/plan/BAPVariable.h"
#include "tests/fakes/FakeAISoldier.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/game/ai/plan/ConditionWorld.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "world/api/GameObjectKinds.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test::plan {
namespace {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// Checks conditions that judge the bot's own state: where it stands, what it can shoot at, how
// much time has passed and how its weapon is doing. Each test sets that state on fakes, by placing
// the bot's vehicle, moving the game clock or changing the gun, then evaluates a condition and
// compares the answer. The timer and the heat condition remember earlier evaluations, so their
// inputs are ordered sequences fed to one instance. The others are mostly probed exactly at their
// limits and with a record, player or variable missing.
class PositionConditions : public ConditionWorld {
protected:
    FakeAISettingsReader settings;
    // Declared after the settings so that it is destroyed first, and the global slot never points
    // at a fake that is already gone.
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, &settings};
};

TEST_F(PositionConditions, TheBattleZoneKeepsItsMarginInsideTheMap) {
    // With a 2048 m map and a margin of 10 the zone runs from 10 to 2038 on x and z. The lower
    // edge belongs to it and the upper does not: 10 is inside, 2038 is outside and 2037.9 is
    // inside again.
    settings.worldMapSizeX = settings.worldMapSizeZ = 2048.0f;
    BAPConInsideBattleZone zone(10.0f);
    struct Case {
        Pos3 at;
        bool inside;
    };
    for (const Case& c :
        {Case{Pos3(10, 0, 500), true}, Case{Pos3(2038, 0, 500), false}, Case{Pos3(2037.9f, 0, 500), true},
            Case{Pos3(9.9f, 0, 500), false}, Case{Pos3(500, 0, 10), true}, Case{Pos3(500, 900, 2038), false}}) {
        equip(c.at);
        EXPECT_EQ(zone.evaluate(&bot), c.inside) << c.at;
    }
    // A missing record makes this condition true, as it does for the position condition, whereas
    // the line of fire answers false.
    bot.equipment = 0;
    EXPECT_TRUE(zone.evaluate(&bot)) << "no vehicle record";
}

TEST_F(PositionConditions, APositionIsNearWithinTheRadiusInSpaceOrOnTheGround) {
    struct Case {
        const char* what;
        Pos3 at;
        bool inSpace, onGround;
    };
    const Case cases[] = {
        {"exactly at the radius", Pos3(3, 0, 4), true, true},
        {"high above, within on the ground", Pos3(3, 100, 4), false, true},
        {"beyond", Pos3(3, 0, 4.01f), false, false},
    };
    // The point's type picks the measure: a Pos3 compares in space, a Pos2 on the ground. For (3,
    // 0, 4) the squared distance is 9 + 16 = 25, exactly the squared radius, and counts as near;
    // at z 4.01 it is about 25.08 and does not. A height of 100 matters only in space.
    BAPConPosition space(Pos3(0, 0, 0), 5.0f), ground(Pos2(0, 0), 5.0f);
    for (const Case& c : cases) {
        equip(c.at);
        EXPECT_EQ(space.evaluate(&bot), c.inSpace) << c.what;
        EXPECT_EQ(ground.evaluate(&bot), c.onGround) << c.what;
    }
    // If the second component were taken as a height, the point would lie 20 m from the bot and
    // far outside the radius of 1.
    BAPConPosition zx(Pos2(10, 20), 1.0f);
    equip(Pos3(10, 0, 20));
    EXPECT_TRUE(zx.evaluate(&bot)) << "the ground point's components are x and z";
    bot.equipment = 0;
    EXPECT_TRUE(space.evaluate(&bot)) << "no vehicle record";
}

TEST_F(PositionConditions, TheEndOfThePathIsTheBots) {
    BAPConEndOfPath end;
    EXPECT_FALSE(end.evaluate(&bot));
    bot.atEnd = true;
    EXPECT_TRUE(end.evaluate(&bot));
    EXPECT_FALSE(end.evaluate(nullptr));
}

TEST_F(PositionConditions, TheLineOfFireIsAskedFromTheCameraOrTheVehicle) {
    FakeLineEnvironment environment;
    FakeBotGamePlayer player;
    bot.player = &player.ai;
    // The camera and the vehicle stand in different places, so the start of the recorded line
    // tells which of them was used.
    player.setCameraTransformation(placedAt(Pos3(1, 2, 3), Vec3(0, 0, 1)));
    equip(Pos3(10, 0, 0), Vec3(1, 0, 0));
    BAPConLineOfFire fromCamera(Pos3(50, 1, 50), true), fromPose(Pos3(50, 1, 50), false, SPCrouching);
    EXPECT_TRUE(fromCamera.evaluate(&bot));
    ASSERT_EQ(environment.lines.size(), 1u);
    EXPECT_EQ(Vec3(environment.lines[0].from), Vec3(1, 2, 3));
    EXPECT_EQ(Vec3(environment.lines[0].to), Vec3(50, 1, 50));
    EXPECT_TRUE(environment.lines[0].ignore.empty()) << "a record without an AI object ignores nothing";
    EXPECT_FALSE(environment.lines[0].spheres) << "full detail";
    EXPECT_FLOAT_EQ(environment.lines[0].sphereParameter, 0.75f);
    EXPECT_TRUE(environment.lines[0].seeThrough);

    // The level of detail chooses how the line is tested: the call above asked without spheres,
    // and at medium detail spheres are expected.
    bot.lod = BLLMedium;
    environment.blocked = true;
    EXPECT_FALSE(fromPose.evaluate(&bot));
    ASSERT_EQ(environment.lines.size(), 2u);
    EXPECT_EQ(Vec3(environment.lines[1].from), Vec3(10, 0, 0)) << "no soldier: the vehicle's own place";
    EXPECT_TRUE(environment.lines[1].spheres);

    bot.player = nullptr;
    // With the obstruction lifted, the two false answers below can only come from the missing
    // player and the missing record.
    environment.blocked = false;
    EXPECT_FALSE(fromCamera.evaluate(&bot)) << "no camera without a player";
    bot.equipment = 0;
    EXPECT_FALSE(fromPose.evaluate(&bot)) << "no vehicle record";
    // The count has not grown: both evaluations gave up before asking the environment for a line.
    EXPECT_EQ(environment.lines.size(), 2u);
}

class SoldierLineOfFire : public AIWorldTest {};

TEST_F(SoldierLineOfFire, IsAskedFromTheSoldiersEyesInThePoseIgnoringItsOwnBody) {
    // The object manager deletes the soldier with the world.
    auto* soldier = new FakeAISoldier(makeTemplate("soldier", quor::tal2::world::CID_GWSoldierTemplate));
    // The eye offset for the crouching pose, in the soldier's own axes. Facing +x turns the 0.2
    // forward into +x, so from (10, 0, 20) the eyes are at (10.2, 1, 20).
    soldier->cameras[1] = Vec3(0, 1.0f, 0.2f);
    soldier->setAbsoluteTransformation(placedAt(Pos3(10, 0, 20), Vec3(1, 0, 0)));
    AIObject* ai = aiObject(make<FakeAITemplate>(), soldier, 1);
    ai->init();
    FakeSensingBot bot;
    // This handle is the bot's only link to the soldier; through it the condition reaches both the
    // eyes and the AI object to ignore.
    bot.equipment = ai->getInformation(1);
    FakeLineEnvironment lines;
    // The camera flag is set, yet the line is expected from the crouching eyes: with a soldier the
    // pose decides where it starts.
    EXPECT_TRUE(BAPConLineOfFire(Pos3(50, 1, 50), true, SPCrouching).evaluate(&bot));
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(Vec3(lines.lines[0].from), Vec3(10.2f, 1.0f, 20.0f)) << "the crouching eyes, turned to face +x";
    EXPECT_EQ(lines.lines[0].ignore, IAIEnvironment::AIObjects{ai});
    destroy(ai);
}

TEST_F(PositionConditions, ATimerIsTrueOncePerPeriod) {
    struct Case {
        const char* what;
        bool driftFree, startAtConstruction;
        std::vector<float> times;
        std::vector<bool> expected;
    };
    // The period is 5 and the due time itself counts. Late at 12, the drift-free timer only moves
    // its due time from 5 to 10, so it fires again at 12.1 and then waits for 15. The re-armed one
    // counts from the moment it fired, 12, and is next due at 17. In the last case the first
    // evaluation at 3 starts the count, which makes 8 the first due time.
    const Case cases[] = {
        {"re-armed when it fired", false, true, {0.0f, 4.9f, 5.0f, 5.1f, 10.0f}, {false, false, true, false, true}},
        {"drift-free, late", true, true, {0.0f, 12.0f, 12.1f, 12.2f}, {false, true, true, false}},
        {"re-armed, late", false, true, {0.0f, 12.0f, 12.1f, 12.2f, 16.9f, 17.0f},
            {false, true, false, false, false, true}},
        {"counting from the first evaluation", false, false, {3.0f, 7.9f, 8.0f}, {false, false, true}},
    };
    for (const Case& c : cases) {
        // The clock has to be back at 0 before the timer is built, because a timer that starts at
        // construction reads it there.
        timer.gameTime = 0.0f;
        BAPConTime every5(5.0f, c.driftFree, c.startAtConstruction);
        std::vector<bool> results;
        for (float t : c.times) {
            timer.gameTime = t;
            results.push_back(every5.evaluate(&bot));
        }
        EXPECT_EQ(results, c.expected) << c.what;
    }
}

// Holds one gun inside a plan variable, as the weapon conditions expect it. The member order
// matters: the gun is built from its kind and the variables from the context, so each must follow
// what it uses.
class WeaponConditions : public ConditionWorld {
protected:
    // The body runs after all members are initialised, so the variable and the gun exist here
    // although they are declared further down.
    WeaponConditions() { weapon->value = gun.get(); }
    SmartPtr<WeaponTemplateImpl> gunKind{new WeaponTemplateImpl(6)};
    SmartPtr<FakeBallisticWeapon> gun{new FakeBallisticWeapon(gunKind.get())};
    BAPContext context;
    BAPVariable<Weapon*>* weapon = context.createVariable<Weapon*>(nullptr);
    BAPVariable<int>* amount = context.createVariable<int>(0);
};

TEST_F(WeaponConditions, HeatHasHysteresis) {
    // Reaching 0.9 turns the answer false, and it stays false until the heat is down to 0.5. That
    // is why 0.7 gives false on the way down from 0.95 but true after the 0.5, and why 0.6 is
    // still false after the 0.9.
    BAPConWeaponHeat cool(weapon, 0.9f, 0.5f);
    std::vector<bool> results;
    for (float heat : {0.95f, 0.7f, 0.5f, 0.7f, 0.9f, 0.6f}) {
        gun->heat = heat;
        results.push_back(cool.evaluate(&bot));
    }
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, true, false, false}));
    // With one limit, 0.8 is both the heat that blocks and the heat that releases. The first
    // evaluation at 0.8 blocks and the second releases, so evaluating changes the state and
    // repeated calls may differ.
    BAPConWeaponHeat one(weapon, 0.8f);
    gun->heat = 0.79f;
    EXPECT_TRUE(one.evaluate(&bot));
    gun->heat = 0.8f;
    EXPECT_FALSE(one.evaluate(&bot));
    EXPECT_TRUE(one.evaluate(&bot)) << "at the one limit it has cooled enough";
}

TEST_F(WeaponConditions, TheFirstMagazineIsLowOrChanged) {
    struct Case {
        const char* what;
        int nMags;
        std::vector<int> mags;
        int amount;
        bool low, changed;
    };
    // Low means the first magazine holds at most the amount, changed means it holds any other
    // number. No magazines count as 0 rounds, hence low at amount 0 but not changed. A negative
    // magazine count, or a count with nothing listed, makes both false. A first magazine of -1 is
    // never low, yet it differs from 3 and so counts as changed.
    const Case cases[] = {
        {"no magazines, amount 0", 0, {}, 0, true, false},
        {"no magazines, amount 3", 0, {}, 3, true, true},
        {"unknown magazines", -1, {5}, 3, false, false},
        {"first holds fewer", 2, {2, 30}, 3, true, true},
        {"first holds as many", 2, {3, 30}, 3, true, false},
        {"first holds more", 2, {4, 30}, 3, false, true},
        {"first unknown", 1, {-1}, 3, false, true},
        {"magazines counted but none listed", 2, {}, 3, false, false},
    };
    for (const Case& c : cases) {
        gun->nMags = c.nMags;
        gun->mags = c.mags;
        amount->value = c.amount;
        // The last argument picks the question: false asks for low, true for changed.
        EXPECT_EQ(BAPConWeaponMagAmmo(weapon, amount, false).evaluate(&bot), c.low) << c.what;
        EXPECT_EQ(BAPConWeaponMagAmmo(weapon, amount, true).evaluate(&bot), c.changed) << c.what;
    }
}

TEST_F(WeaponConditions, AnEmptyWeaponVariableIsFalse) {
    weapon->value = nullptr;
    EXPECT_FALSE(BAPConWeaponHeat(weapon, 1.0f).evaluate(&bot));
    EXPECT_FALSE(BAPConWeaponMagAmmo(weapon, amount, false).evaluate(&bot));
    // A null variable pointer is a separate case from a variable that holds no weapon, and both
    // answer false.
    EXPECT_FALSE(BAPConWeaponMagAmmo(nullptr, amount, false).evaluate(&bot));
    // The gun is put back so that the missing amount alone explains the last false.
    weapon->value = gun.get();
    EXPECT_FALSE(BAPConWeaponMagAmmo(weapon, nullptr, false).evaluate(&bot));
}

}  // namespace
}  // namespace tarvos::test::plan

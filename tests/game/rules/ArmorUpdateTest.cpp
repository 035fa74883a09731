// The armour's ticks: damage effects by hit-point level, the last hitter's timer, self-inflicted damage
// (upside down, water) and the ring of recent collisions.
#include "tests/game/rules/ArmorTest.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>

namespace tarvos::test {

namespace {

// Ticks an armour with update() in steps of a chosen length and looks at the outcome from outside:
// the child objects under the hull, the text log of calls to the game, and the getters for the
// last hitter and the collision list. Effect levels are added before makeHull() builds the hull,
// then hit points or a pose are set and time is run. Two helpers make the outcome comparable:
// shownEffects() walks the hull's children, and selfDamageTimes() empties the log after each tick
// so that a line can be tied to its time.
class ArmorUpdateTest : public ArmorTest {
protected:
    // The template names of the hull's effect objects still in the world.
    std::vector<std::string> shownEffects() const {
        std::vector<std::string> names;
        auto* composite = getCompositeObject(owner);
        // A destroyed effect can still hang in the sibling chain, so it is skipped. The names keep
        // the chain's order, and the tests compare that order too.
        for (ICompositeObject* child = composite->mChild; child; child = child->getSibling())
            if (!child->isObjectDestroyed())
                names.push_back(child->getTemplate()->getName());
        return names;
    }
    // The times (from the first tick's start) at which the game was asked for self-inflicted damage of the
    // amount, over ticks of dt.
    std::vector<float> selfDamageTimes(int ticks, float dt, const std::string& amount, bool collide) {
        std::vector<float> times;
        // Drops what was logged before, so the first tick is not credited with older lines.
        takeLog();
        for (int i = 1; i <= ticks; ++i) {
            if (collide)
                armor->collision();
            armor->update(dt);
            // rfind from position 0 can match only at the line's start, which makes this a prefix
            // test; the text after the last -1 is left open. A time is that of the tick's end: the
            // fourth tick of 0.25 gives 1.0.
            for (const std::string& line : takeLog())
                if (line.rfind("game.giveDamage tank " + amount + " -1 -1 -1 ", 0) == 0)
                    times.push_back(static_cast<float>(i) * dt);
        }
        return times;
    }
};

TEST_F(ArmorUpdateTest, TheEffectsShownFollowTheHitPointLevels) {
    game.isServer = false;
    // The levels are added out of order, so a choice that relied on the order of adding would fail
    // below.
    addEffectLevel(50, {"smoke50"});
    addEffectLevel(100, {"smoke100", "fire100"});
    addEffectLevel(0, {"wreck0"});
    addEffectLevel(-7, {"burn7"});
    struct Case {
        float hitPoints;
        int lastHitMaterial;
        std::vector<std::string> shown;
    };
    // The maximum is 128, which tells hit points from percent: 50.5 is about 39 percent yet
    // belongs to the level of 100, and 120 is about 94 percent yet shows nothing. At zero, hit
    // material 7 picks the level -7, while 8 and -1 have no level of their own and fall back to
    // level 0.
    const Case cases[] = {
        {30.0f, -1, {"smoke50"}},
        {49.5f, -1, {"smoke50"}},
        {50.5f, -1, {"smoke100", "fire100"}},
        {75.0f, -1, {"smoke100", "fire100"}},
        {120.0f, -1, {}},
        {0.0f, 7, {"burn7"}},
        {0.0f, 8, {"wreck0"}},
        {0.0f, -1, {"wreck0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hitPoints << " hit points, last hit material " << c.lastHitMaterial);
        makeHull();
        armor->setMaxHitPoints(128.0f);
        armor->setLastHitMaterialIndex(c.lastHitMaterial);
        armor->setHitPoints(c.hitPoints);
        armor->update(0.1f);
        EXPECT_EQ(shownEffects(), c.shown);
        EXPECT_EQ(armor->getEffectObjectCount(), static_cast<int>(c.shown.size()));
    }
}

TEST_F(ArmorUpdateTest, ANewLevelReplacesTheEffectsAndADestroyedArmourKeepsItsLastOnes) {
    game.isServer = false;
    addEffectLevel(50, {"smoke50"});
    addEffectLevel(100, {"smoke100"});
    addEffectLevel(0, {"wreck0"});
    makeHull();
    armor->setHitPoints(75.0f);
    armor->update(0.1f);
    // 75 chose the level of 100 and 30 chooses that of 50. The list must then hold smoke50 alone,
    // so the earlier effect has to go when the new one comes.
    armor->setHitPoints(30.0f);
    armor->update(0.1f);
    EXPECT_EQ(shownEffects(), std::vector<std::string>{"smoke50"});
    armor->setHitPoints(0.0f);
    armor->update(0.1f);
    EXPECT_EQ(shownEffects(), std::vector<std::string>{"wreck0"});
    // Repair starts the choice again.
    armor->setHitPoints(40.0f);
    armor->update(0.1f);
    EXPECT_EQ(shownEffects(), std::vector<std::string>{"smoke50"});
}

TEST_F(ArmorUpdateTest, ALevelOfMoreThan32EffectsShowsTheFirst32AndReportsOnce) {
    game.isServer = false;
    // The 33rd name differs from the others, so the comparison shows which one was dropped as well
    // as how many remain.
    std::vector<std::string> names(32, "spark");
    names.push_back("flare");
    addEffectLevel(50, names);
    makeHull();
    armor->setHitPoints(30.0f);
    DebugCapture capture;
    armor->update(0.1f);
    EXPECT_EQ(shownEffects(), std::vector<std::string>(32, "spark")) << "the 33rd is not created";
    EXPECT_EQ(armor->getEffectObjectCount(), 32);
    const std::vector<std::string> errors = capture.errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                  "can't have more then 32 damage Effects on the same damage level"),
        1);
}

TEST_F(ArmorUpdateTest, TheLastHitterIsForgottenAfterTwoSecondsASoldierOnlyWhileColliding) {
    makeHull();
    armor->setLastHitPlayer(5);
    armor->setLastHitCanTK(false);
    armor->update(1.5f);
    // The call must not restart the timer either: 1.5 + 0.4 is 1.9 and still holds the hitter, 1.9
    // + 0.2 is 2.1 and drops it. Counted from here it would be 0.6 and the hitter would stay.
    armor->setLastHitPlayer(-1);
    EXPECT_EQ(armor->getLastHitPlayer(), 5) << "-1 keeps the hitter";
    armor->update(0.4f);
    EXPECT_EQ(armor->getLastHitPlayer(), 5);
    armor->update(0.2f);
    EXPECT_EQ(armor->getLastHitPlayer(), -1);
    EXPECT_TRUE(armor->getLastHitCanTK());

    makeOwner<SwimmingSoldier>(*soldier);
    armor->setLastHitPlayer(5);
    // Three seconds without a collision, well past the two that clear a vehicle's hitter.
    for (int i = 0; i < 30; ++i)
        armor->update(0.1f);
    EXPECT_EQ(armor->getLastHitPlayer(), 5) << "a soldier that does not collide keeps its hitter";
    // 21 ticks make 2.1 seconds, one tick over the limit, so rounding in the sum of tenths cannot
    // leave the timer just short.
    for (int i = 0; i < 21; ++i) {
        armor->collision();
        armor->update(0.1f);
    }
    EXPECT_EQ(armor->getLastHitPlayer(), -1);
}

TEST_F(ArmorUpdateTest, AVehicleOnItsRoofLosesHitPointsOncePerSecond) {
    terrain.height = [](float, float) { return 0.2f; };
    for (const bool onRoof : {false, true}) {
        SCOPED_TRACE(onRoof ? "on its roof" : "upright");
        Hull& hull = makeHull();
        configure(100.0f, 30.0f);
        armor->setHpLostWhileUpSideDown(3.0f);
        Mat4 pose;
        // Turning over negates two axes, a half turn about the first one. Negating a single axis
        // would give a mirrored pose instead of a rotation.
        pose.set(Vec3(1, 0, 0), Vec3(0, onRoof ? -1.0f : 1.0f, 0), Vec3(0, 0, onRoof ? -1.0f : 1.0f), Vec3(5, 0, 5));
        hull.setAbsoluteTransformation(pose);
        // 0.25 is exact in binary, so the times 1.0 and 2.0 can be compared for equality.
        const std::vector<float> times = selfDamageTimes(8, 0.25f, "3", true);
        const std::vector<float> expected = onRoof ? std::vector<float>{1.0f, 2.0f} : std::vector<float>();
        EXPECT_EQ(times, expected);
    }
}

TEST_F(ArmorUpdateTest, WaterFirstHurtsAfterItsDelayThenEverySecond) {
    terrain.setWaterLevel(10.0f);
    makeHull();
    configure(100.0f, 30.0f);
    armor->setDamageFromWater(true);
    armor->setHpLostWhileDamageFromWater(2.0f);
    armor->setWaterDamageDelay(5.0f);
    // Seven seconds in steps of 1/32. The tolerance of 0.05 below lets a hit come one tick
    // (0.03125) late, but not two.
    const std::vector<float> times = selfDamageTimes(7 * 32, 1.0f / 32.0f, "2", false);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 5.0f, 0.05f);
    EXPECT_NEAR(times[1] - times[0], 1.0f, 0.05f);

    terrain.setWaterLevel(-10.0f);
    EXPECT_TRUE(selfDamageTimes(4 * 32, 1.0f / 32.0f, "2", false).empty()) << "out of the water";
}

TEST_F(ArmorUpdateTest, TheCollisionRingKeepsEachAdditionForASecondAndAtMost15) {
    makeHull();
    IObject* a = owner;
    std::vector<IObject*> objects;
    for (int i = 0; i < 16; ++i)
        objects.push_back(reinterpret_cast<IObject*>(&objects) + i + 1);  // never dereferenced

    // With the 14 that follow, these make 16 additions for 15 places: the first entry of a is
    // overwritten and its second survives. The 17th addition then overwrites that one as well.
    armor->addColObject(a);
    armor->addColObject(a);
    for (int i = 0; i < 14; ++i)
        armor->addColObject(objects[i]);
    EXPECT_TRUE(armor->isInColList(a)) << "the second entry of the same object is still there";
    EXPECT_TRUE(armor->isInColList(objects[0]));
    armor->addColObject(objects[14]);
    EXPECT_FALSE(armor->isInColList(a));
    armor->clearColObjectList();
    EXPECT_FALSE(armor->isInColList(objects[14]));

    // Entries age separately: a reaches 0.5 + 0.6 = 1.1 seconds and goes, while objects[0] is at
    // 0.6 and stays until the last tick takes it to 1.1.
    armor->addColObject(a);
    armor->update(0.5f);
    armor->addColObject(objects[0]);
    armor->update(0.6f);
    EXPECT_FALSE(armor->isInColList(a));
    EXPECT_TRUE(armor->isInColList(objects[0]));
    armor->update(0.5f);
    EXPECT_FALSE(armor->isInColList(objects[0]));
}

}  // namespace

}  // namespace tarvos::test

// When a spawn point and its group are usable, which point a group hands out and where the group is.
#include "tests/game/rules/spawn/SpawnTest.h"

#include "game/api/IArmor.h"
#include "platform/mac/CRuntime.h"
#include "world/api/ICompositeObject.h"

#include <algorithm>
#include <functional>
#include <set>

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;

// Adds points carried by vehicles to the shared fixture. Such a point depends on the armour of its
// vehicle as well as on its own place and template.
class SpawnPointTest : public SpawnTest {
public:
    // A vehicle with an armour of its own that carries a point of the template.
    GWSpawnPoint* makePointOnVehicle(GWSpawnPointTemplate* pointTemplate, bool critical) {
        IObject* vehicle = makeObject(Pos3(40, 0, 40));
        armors.emplace_back(new FakeArmor(effects, log));
        armors.back()->criticalDamaged = critical;
        vehicle->setComponent(IID_IArmor, armors.back().get());
        // The point is not made with makePoint, because that initialises it at once. Here it has
        // to be a child of the vehicle first, so that it is already carried when init runs.
        auto* point = static_cast<GWSpawnPoint*>(pointTemplate->createObject());
        vehicle->addChild(getCompositeObject(static_cast<IObject*>(point)));
        point->init();
        return point;
    }

    // Declared before the armours that are built on it, so it is destroyed after them.
    DamageEffectMap effects;
    std::vector<SmartPtr<FakeArmor>> armors;
};

TEST_F(SpawnPointTest, APointIsUsableInsideTheAreaOffDamagingGroundAndHighEnough) {
    struct Case {
        const char* name;
        Pos3 position;
        // Runs after the case's template is made and before its point is, and may change the game,
        // the terrain or the template.
        std::function<void(SpawnPointTest&, GWSpawnPointTemplate&)> setup;
        bool usable;
    };
    auto none = [](SpawnPointTest&, GWSpawnPointTemplate&) {};
    // The usable case at x = 30 shows that the last two numbers are not the far corner, which
    // would end the area at 20. It lies on the edge, 10 + 20 = 30, and the edge belongs to the
    // area.
    auto combatArea = [](SpawnPointTest& t, GWSpawnPointTemplate&) {
        t.game.useCombatArea = true;
        const float area[4] = {10, 10, 20, 20};
        std::copy(area, area + 4, t.game.combatArea);
    };
    // 0x305 & 0xff is 5, the material given to the terrain, so the two match although the whole
    // numbers differ.
    auto damagingGround = [](SpawnPointTest& t, GWSpawnPointTemplate&) {
        t.game.materialToGiveDamage = 0x305;  // its low byte counts
        t.terrain.material = 5;
    };
    // With the water at 1 m and a minimum of 0, a point at 0.5 is half a metre too low, while one
    // at 1.0 is exactly 0 above the surface and passes. The minimum itself is allowed.
    auto water = [](SpawnPointTest& t, GWSpawnPointTemplate& pointTemplate) {
        t.terrain.setWaterLevel(1.0f);
        pointTemplate.spawnSettings().minSpawnHeight = 0.0f;
    };
    const Case cases[] = {
        {"on the edge x = 0", Pos3(0, 0, 50), none, true},
        {"on the edge x = size", Pos3(100, 0, 50), none, true},
        {"1 cm beyond size", Pos3(100.01f, 0, 50), none, false},
        {"1 cm below 0 in z", Pos3(50, 0, -0.01f), none, false},
        {"inside the combat area", Pos3(30, 0, 10), combatArea, true},
        {"on the terrain, outside the combat area", Pos3(50, 0, 50), combatArea, false},
        {"on damaging ground, on the server", Pos3(50, 0, 50), damagingGround, false},
        {"on damaging ground, on a client", Pos3(50, 0, 50),
            [&](SpawnPointTest& t, GWSpawnPointTemplate& p) { damagingGround(t, p), t.game.isServer = false; }, true},
        {"on other ground", Pos3(50, 0, 50),
            [](SpawnPointTest& t, GWSpawnPointTemplate&) { t.game.materialToGiveDamage = 4; }, true},
        {"under water, height test off", Pos3(50, 0.5f, 50),
            [](SpawnPointTest& t, GWSpawnPointTemplate&) { t.terrain.setWaterLevel(1.0f); }, true},
        {"under water, minimum height 0", Pos3(50, 0.5f, 50), water, false},
        {"above water, minimum height 0", Pos3(50, 1.0f, 50), water, true},
        {"below the minimum height over ground", Pos3(50, 2.9f, 50),
            [](SpawnPointTest&, GWSpawnPointTemplate& p) { p.spawnSettings().minSpawnHeight = 3.0f; }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game and one terrain, so everything a setup may have changed there
        // is put back first. Template settings need no reset, because each case makes a template
        // of its own.
        game.isServer = true, game.materialToGiveDamage = -1, game.useCombatArea = false;
        terrain.material = 0, terrain.setWaterLevel(-1000.0f);
        GWSpawnPointTemplate* pointTemplate = makeTemplate("p" + std::to_string(n++), 1);
        c.setup(*this, *pointTemplate);
        GWSpawnPoint* point = makePoint(pointTemplate, c.position);
        // Humans (false) and bots (true) must get the same answer, as none of these rules depends
        // on who asks.
        EXPECT_EQ(point->getActive(false, 1), c.usable);
        EXPECT_EQ(point->getActive(true, 1), c.usable);
    }
}

TEST_F(SpawnPointTest, EnterOnSpawnNeedsAVehicleWithinFiveMetresForHumansAndFifteenForBots) {
    struct Case {
        const char* name;
        bool enter, aiEnter;
        float entryDistance;  // 0: no entry point anywhere
        bool human, bot;
    };
    // An entry at 10 m is beyond the 5 m for humans but within the 15 m for bots, so only the bot
    // can use the point. The plain switch binds both kinds; the bots' switch leaves humans free to
    // spawn with no vehicle near.
    const Case cases[] = {
        {"no switch", false, false, 0, true, true},
        {"entry at 4 m", true, false, 4, true, true},
        {"entry at 10 m", true, false, 10, false, true},
        {"entry at 20 m", true, false, 20, false, false},
        {"bots only, no vehicle", false, true, 0, true, false},
        {"bots only, entry at 10 m", false, true, 10, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The points of all cases stand at the same place, so an entry left from the case before
        // would be found again.
        entries.clear();
        GWSpawnPointTemplate* pointTemplate = makeTemplate("e" + std::to_string(n++), 2);
        pointTemplate->spawnSettings().enterOnSpawn = c.enter;
        pointTemplate->spawnSettings().aiEnterOnSpawn = c.aiEnter;
        GWSpawnPoint* point = makePoint(pointTemplate, Pos3(50, 0, 50));
        if (c.entryDistance > 0)
            entries.push_back(makeObject(Pos3(50 + c.entryDistance, 0, 50)));
        EXPECT_EQ(point->getActive(false, 2), c.human);
        EXPECT_EQ(point->getActive(true, 2), c.bot);
        // A vehicle is expected only if a switch is set and the bot may use the point. With no
        // switch the point is usable, but there is nothing to enter.
        EXPECT_EQ(point->getObjectToEnter(true, 2) != nullptr, (c.enter || c.aiEnter) && c.bot);
    }
}

TEST_F(SpawnPointTest, ChangingTheTemplatesSwitchChangesItsExistingPointsAtOnce) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("jeepStart", 1);
    GWSpawnPoint* point = makePoint(pointTemplate, Pos3(50, 0, 50));
    ASSERT_TRUE(point->getActive(false, 1));
    // The command reaches jeepStart because that template was created last and is still the active
    // one. The point already exists, so the changed answer shows that it reads its template's
    // setting on each call.
    EXPECT_EQ(engine.run("ObjectTemplate.setEnterOnSpawn 1"), "");
    EXPECT_FALSE(point->getActive(false, 1));
    entries.push_back(makeObject(Pos3(52, 0, 50)));
    EXPECT_TRUE(point->getActive(false, 1));
    // The last question was asked for a human, so the search must have used the 5 m radius.
    EXPECT_EQ(searchRadii.back(), 5.0f);
}

TEST_F(SpawnPointTest, APointSwitchedOffByItsMannedVehicleIsNotOffered) {
    GWSpawnPoint* point = makePoint(makeTemplate("jeepStart", 1), Pos3(50, 0, 50));
    // The point stands in the middle of the area with no other rule against it, so its own switch
    // alone decides the answer.
    point->setActive(false);
    EXPECT_FALSE(point->getActive(false, 1));
    point->setActive(true);
    EXPECT_TRUE(point->getActive(false, 1));
}

TEST_F(SpawnPointTest, APointOnACriticallyDamagedVehicleLeavesItsGroupUnusableOnTheServerOnly) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("tankStart", 7);
    makePointOnVehicle(pointTemplate, true);
    GWSpawnGroup* group = manager().getSpawnGroup(7);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->getActive(false));
    EXPECT_EQ(Vec3(group->getPos()), Vec3(0, 0, 0));
    EXPECT_EQ(group->getSpawnPoint(false), nullptr);
    // Nothing about the vehicle changes here. The same group now answers from its active flag,
    // first true and then false, without regard to the damaged point.
    game.isServer = false;
    EXPECT_TRUE(group->getActive(false)) << "a client goes by the replicated flag";
    group->active = false;
    EXPECT_FALSE(group->getActive(false));

    // An intact vehicle's point counts.
    game.isServer = true;
    // Undoes the false stored for the client check, so that the server part starts with the flag
    // set.
    group->active = true;
    GWSpawnPoint* intact = makePointOnVehicle(pointTemplate, false);
    EXPECT_TRUE(group->getActive(false));
    // The group now holds two points, but the one on the damaged vehicle is no candidate, so even
    // a random choice must give this one.
    EXPECT_EQ(group->getSpawnPoint(false), intact);
}

TEST_F(SpawnPointTest, AGroupHandsOutEachUsablePointAtRandomAndNoneWithoutOne) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("base", 3);
    std::set<ISpawnPoint*> made;
    for (float x : {10.0f, 20.0f, 30.0f})
        made.insert(makePoint(pointTemplate, Pos3(x, 0, 10)));
    makePoint(pointTemplate, Pos3(150, 0, 10));  // outside: never handed out
    GWSpawnGroup* group = manager().getSpawnGroup(3);
    std::set<ISpawnPoint*> handedOut;
    // A fixed seed makes draws from the C library's generator repeat from run to run. If three
    // points are equally likely, the chance of missing one in 100 draws is negligible.
    std::srand(7);
    for (int i = 0; i < 100; ++i)
        handedOut.insert(group->getSpawnPoint(false));
    // Equal sets prove two things: each point inside came up at least once, and the one at x = 150
    // never did.
    EXPECT_EQ(handedOut, made);

    // The points stay where they are, at x = 10 and beyond, while the terrain shrinks to 5.
    // Usability is therefore worked out when asked, not when a point joins.
    terrain.size = 5.0f;  // every point outside now
    EXPECT_EQ(group->getSpawnPoint(false), nullptr);
    EXPECT_FALSE(group->getActive(false));
}

TEST_F(SpawnPointTest, AGroupsPositionIsTheMeanOfItsPointsRecomputedOnTheServerWhenMoved) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("mean", 4);
    GWSpawnPoint* first = makePoint(pointTemplate, Pos3(10, 2, 10));
    GWSpawnGroup* group = manager().getSpawnGroup(4);
    EXPECT_EQ(Vec3(group->getPos()), Vec3(10, 2, 10)) << "a single point is taken as it is";
    makePoint(pointTemplate, Pos3(20, 4, 30));
    // The mean is taken per axis: (10 + 20) / 2 = 15, (2 + 4) / 2 = 3 and (10 + 30) / 2 = 20.
    // After the move below, x becomes (30 + 20) / 2 = 25 and the rest stays.
    EXPECT_EQ(Vec3(group->getPos()), Vec3(15, 3, 20));
    first->setAbsolutePosition(Pos3(30, 2, 10));
    EXPECT_EQ(Vec3(group->getPos()), Vec3(25, 3, 20));

    game.isServer = false;
    // A server would now answer (10, 2, 15), so the old mean shows that the client did not
    // recompute.
    first->setAbsolutePosition(Pos3(0, 0, 0));
    EXPECT_EQ(Vec3(group->getPos()), Vec3(25, 3, 20)) << "a client keeps what it was told";
}

TEST_F(SpawnPointTest, SpawnPlacesTheObjectAndADestroyedPointLeavesItsGroup) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("gone", 5);
    GWSpawnPoint* point = makePoint(pointTemplate, Pos3(12, 3, 14));
    IObject* soldier = makeObject(Pos3(0, 0, 0));
    // With no object to place, spawn must answer false instead of failing.
    EXPECT_FALSE(point->spawn(nullptr, 0.0f));
    EXPECT_TRUE(point->spawn(soldier, 0.0f));
    EXPECT_EQ(Vec3(soldier->getAbsolutePosition()), Vec3(12, 3, 14));
    EXPECT_EQ(manager().getSpawnGroup(5)->spawnPoints.size(), 1u);
    point->immediateDestroy();
    // The group itself outlives its last point and can still be looked up; only its list becomes
    // empty.
    EXPECT_TRUE(manager().getSpawnGroup(5)->spawnPoints.empty());
    EXPECT_EQ(manager().listSpawnPoints(), "");
}

}  // namespace
}  // namespace tarvos::test

// Hit points, damage states and their messages, the destroyed LOD, the explosion and the last hitter's
// credit.
#include "tests/fakes/FakeApplication.h"
#include "tests/game/rules/ArmorTest.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/services/LodSelectors.h"

#include <sstream>

namespace tarvos::test {

namespace {

// Adds to the armour fixture a way to see whether the destroyed level is in use: the selector
// returned belongs to a LOD object hung below the hull, where the armour has to find it.
class ArmorDamageTest : public ArmorTest {
protected:
    // A LOD object below the hull whose distance-compare-2 selector has a destroyed level.
    DistCompareLodSelector2Impl& addDestroyedLod(Hull& hull) {
        // The templates outlast a hull, and a test may call this for several hulls, so they are
        // created on the first call only. The parts and the selector come before the lines that
        // attach them to tankLod.
        if (!objectTemplateManager->getTemplate("tankLod"))
            runLines({"ObjectTemplate.create SimpleObject body", "ObjectTemplate.create SimpleObject wreck",
                "LodSelectorTemplate.create DistCompareSelector2 wrecking", "LodSelectorTemplate.hasDestroyedLod 1",
                "ObjectTemplate.create LodObject tankLod", "ObjectTemplate.addTemplate body",
                "ObjectTemplate.addTemplate wreck", "ObjectTemplate.lodSelector wrecking"});
        IObject* lod = objectTemplateManager->getTemplate("tankLod")->createObject();
        lod->init();
        hull.addChild(getCompositeObject(lod));
        auto* lodObject = static_cast<ILodObject*>(lod->queryInterface(IID_ILodObject));
        // The cast below checks nothing itself, so the class id is compared first.
        EXPECT_EQ(lodObject->getLodSelector()->getClassID(), CID_DistCompareLodSelector2);
        return *static_cast<DistCompareLodSelector2Impl*>(lodObject->getLodSelector());
    }
};

// Every index starts at -1 because 0 could be taken for a real player, damage type or material.
TEST_F(ArmorDamageTest, MaxHitPointsStopAt128AndANewArmourRemembersNoHit) {
    makeHull();
    armor->setMaxHitPoints(500.0f);
    EXPECT_EQ(armor->getMaxHitPoints(), 128.0f);
    EXPECT_EQ(armor->getLastHitPlayer(), -1);
    EXPECT_EQ(armor->getLastHitDamageType(), -1) << "read by the server for self-inflicted damage before any hit";
    EXPECT_EQ(armor->getLastHitMaterialIndex(), -1);
}

// With 100 hit points and critical at 30, 60 damage leaves 40 and sends nothing; 15 more leaves 25
// and sends 20; healing to 35 sends 19; the last 40 would give -5, stops at 0 and sends 21.
// Messages go out when the state changes, not on each hit.
TEST_F(ArmorDamageTest, OnTheServerDamageAndHealingPassThroughTheStatesUntilTheExplosion) {
    Hull& hull = makeHull();
    DistCompareLodSelector2Impl& selector = addDestroyedLod(hull);
    hull.setAbsolutePosition(Pos3(10.0f, 2.0f, -4.0f));
    configure(100.0f, 30.0f);
    armor->setExplosionRadius(8.0f);
    armor->setExplosionMaterial(12);
    armor->setExplosionDamage(30.0f);
    armor->setExplosionForce(4.0f);
    armor->setLastHitPlayer(5);
    armor->setLastHitCanTK(false);
    EXPECT_TRUE(hull.messages.empty()) << "configuring sends nothing";

    struct Step {
        bool heal;
        float amount;
        float hitPoints;
        std::vector<int> messages;
        bool critical;
    };
    const Step steps[] = {
        {false, 60.0f, 40.0f, {}, false},
        {false, 15.0f, 25.0f, {20}, true},
        {true, 10.0f, 35.0f, {19}, false},
        {false, 40.0f, 0.0f, {21}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << (step.heal ? "heal " : "damage ") << step.amount);
        // Emptied before each step, so a row lists only its own messages. After the loop the log
        // still holds the last step's lines, which the search for the explosion relies on.
        hull.messages.clear();
        takeLog();
        step.heal ? armor->heal(step.amount) : armor->damage(step.amount);
        EXPECT_EQ(armor->getHitPoints(), step.hitPoints);
        EXPECT_EQ(hull.messages, step.messages);
        EXPECT_EQ(armor->isCriticalDamaged(), step.critical);
        EXPECT_FALSE(armor->isSendingMessage());
    }
    EXPECT_TRUE(armor->isDestroyed());
    std::ostringstream explosion;
    // After the position come radius 8, material 12, damage 30, the last hitter 5, 0 for the
    // cleared TK flag and, after two values, force 4 and the template's name.
    explosion << "game.handleExplosion " << Pos3(10.0f, 2.0f, -4.0f) << " 8 12 30 5 0 -1 -1 4 tank 1 0 0";
    const std::vector<std::string> logged = takeLog();
    EXPECT_NE(std::find(logged.begin(), logged.end(), explosion.str()), logged.end()) << testing::PrintToString(logged);
    // 77 is the id the fixture gives the tank template; the credit goes to player 5, set as last
    // hitter above.
    EXPECT_EQ(hitter->vehiclesDestroyed, std::vector<unsigned int>{77});
    EXPECT_TRUE(selector.getUseDestroyedLod());

    hull.messages.clear();
    armor->damage(10.0f);
    EXPECT_TRUE(hull.messages.empty()) << "a destroyed armour takes no more damage";
}

// A single hit from 100 to 0 sends 21 alone, without the critical message 20 on the way. The
// hitter is known, yet gets no vehicle credited.
TEST_F(ArmorDamageTest, WithoutExplosionDamageOrAsASoldierNothingMoreHappens) {
    SwimmingSoldier& man = makeOwner<SwimmingSoldier>(*soldier);
    configure(100.0f, 30.0f);
    armor->setLastHitPlayer(5);
    takeLog();
    armor->damage(100.0f);
    EXPECT_EQ(man.messages, std::vector<int>{21});
    EXPECT_TRUE(hitter->vehiclesDestroyed.empty()) << "soldiers are no vehicles";
    for (const std::string& line : takeLog())
        EXPECT_EQ(line.find("game.handleExplosion"), std::string::npos) << line;
}

// damage and heal leave a client's armour at 100. setHitPoints still works there and goes through
// the same states, so 20 points, below the critical 30, send message 20.
TEST_F(ArmorDamageTest, OnAClientOnlyTheReplicatedHitPointsChangeTheArmour) {
    Hull& hull = makeHull();
    configure(100.0f, 30.0f);
    // Switched after configure, so the armour starts from the same values as on the server.
    game.isServer = false;
    armor->damage(50.0f);
    armor->heal(10.0f);
    EXPECT_EQ(armor->getHitPoints(), 100.0f);
    EXPECT_TRUE(hull.messages.empty());
    armor->setHitPoints(20.0f);
    EXPECT_EQ(armor->getHitPoints(), 20.0f);
    EXPECT_EQ(hull.messages, std::vector<int>{20});
    armor->setHitPoints(0.0005f);
    EXPECT_EQ(armor->getHitPoints(), 0.0f) << "a thousandth or less is nothing";
    EXPECT_TRUE(armor->isDestroyed());
}

// Each pass takes a new hull and armour. Without the permission both heal and setHitPoints leave
// the armour at 0 and no message is sent; with it, heal brings 50 points, sends 19 and takes the
// destroyed level out of use.
TEST_F(ArmorDamageTest, ADestroyedArmourIsRepairedOnlyWhenItMayBe) {
    for (const bool repairable : {false, true}) {
        SCOPED_TRACE(repairable ? "repairable" : "not repairable");
        Hull& hull = makeHull();
        DistCompareLodSelector2Impl& selector = addDestroyedLod(hull);
        configure(100.0f, 30.0f);
        armor->setCanBeRepairedAndDestroyed(repairable);
        armor->damage(200.0f);
        ASSERT_TRUE(selector.getUseDestroyedLod());
        hull.messages.clear();
        armor->heal(50.0f);
        // The repairable armour already has 50, so setting 50 again must not send a second 19. The
        // other gets 70, which would show at once if it were taken.
        armor->setHitPoints(repairable ? 50.0f : 70.0f);
        EXPECT_EQ(armor->getHitPoints(), repairable ? 50.0f : 0.0f);
        EXPECT_EQ(hull.messages, repairable ? std::vector<int>{19} : std::vector<int>());
        EXPECT_EQ(armor->isDestroyed(), !repairable);
        EXPECT_EQ(selector.getUseDestroyedLod(), !repairable);
    }
}

// 50 + 80 would be 130, so healing stops at 100. Setting 120 goes past the old maximum and raises
// it, still within the limit of 128.
TEST_F(ArmorDamageTest, HealingStopsAtTheMaximumAndTheMaximumFollowsSetHitPoints) {
    makeHull();
    configure(100.0f, 30.0f);
    armor->damage(50.0f);
    armor->heal(80.0f);
    EXPECT_EQ(armor->getHitPoints(), 100.0f);
    armor->setHitPoints(120.0f);
    EXPECT_EQ(armor->getMaxHitPoints(), 120.0f);
}

// The same hit on material 1 counts as water only for the swimmer, but is remembered as ground for
// both. The update with no time passed comes between the hit and the check.
TEST_F(ArmorDamageTest, WaterHitsWetASoldierOnlyWhileItSwims) {
    for (const bool swimming : {false, true}) {
        SwimmingSoldier& man = makeOwner<SwimmingSoldier>(*soldier);
        man.swimming = swimming;
        armor->setLastHitMaterialIndex(1);
        armor->update(0.0f);
        EXPECT_EQ(armor->getCollisionWithWater(), swimming);
        EXPECT_EQ(armor->getLastGroundHitMaterialIndex(), 1);
    }
    // A new armour is needed here: the soldier's would still remember ground material 1, and -1
    // could not be expected.
    makeHull();
    armor->setLastHitMaterialIndex(20);
    EXPECT_EQ(armor->getLastHitMaterialIndex(), 20);
    EXPECT_EQ(armor->getLastGroundHitMaterialIndex(), -1) << "only materials below 16 are the ground's";
}

// The first 10 damage falls on an empty vehicle and the healing is no loss, so one line is logged.
// Its 5 is the occupant's player id; the loss itself was 10.
TEST_F(ArmorDamageTest, ALossOfHitPointsReachesTheHudOfTheVehiclesOccupant) {
    FakeGwMenu menu;
    menu.log = &log;
    ScopedSlot<quor::gw::GwMenu*> menuSlot(quor::gw::gwMenu, &menu);
    SmartPtr<SimpleObjectTemplate> jeep(
        new TemplateOf<Recording<VehicleOf<SimpleObject>>, CID_SimpleObjectTemplate>("jeep"));
    auto& vehicle = makeOwner<Recording<VehicleOf<SimpleObject>>>(*jeep);
    configure(100.0f, 30.0f);
    // Drops what the setup logged, since the whole log is compared at the end.
    takeLog();
    armor->damage(10.0f);
    vehicle.enter(hitter, false);
    armor->damage(10.0f);
    armor->heal(5.0f);
    EXPECT_EQ(takeLog(), std::vector<std::string>{"menu.playerLostHp 5"}) << "only an occupied vehicle, only losses";
}

}  // namespace

}  // namespace tarvos::test

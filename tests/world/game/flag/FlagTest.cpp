// Capture the flag with a game server that hands pick-ups and drops to the flag: the base spawns its flag,
// the nearest enemy steals it, a dying carrier leaves it on the slope, a team-mate returns it, it goes
// home by itself when its time runs out, and a carrier captures at his base only while his own flag is
// there. Dead players and carriers in vehicles take no part.
#include "geom/api/ITerrain.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSoldierItems.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/WorldModules.h"
#include "world/game/flag/Flag.h"
#include "world/game/flag/FlagBase.h"
#include "world/object/ObjectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

// Ground rising by half a unit per unit of x.
class SlopeTerrain : public FakeTerrain {
public:
    SlopeTerrain() {
        height = [](float x, float) { return 0.5f * x; };
    }
    // The normal is fixed to match the default slope: y = 0.5x has the normal (-0.5, 1, 0) before
    // it is normalised. Replacing height with another function changes the heights returned here
    // but not the normal, so the two have to be changed together.
    float getHeightAndNormal(float x, float z, Vec3& normal) const override {
        normal.set(-0.5f, 1.0f, 0.0f);
        normal.normalize();
        return height(x, z);
    }
};

// Two bases stand 100 apart on x, red for team 1 at the origin and blue for team 2, each with its
// flag already spawned when a test body starts. The game, players and terrain are fakes, and what
// they and the soldiers are told ends up in the shared log.
class FlagTest : public BaseTemplateTest {
protected:
    FlagTest() {
        classManager->registerServer(gwModule);
        EXPECT_TRUE(gwModule->init());
        soldierTemplate->setName("soldier");
        makeSimpleTemplate("jeep");
        // Templates are found by name, so each flag template is called team + "flag", the name
        // makeBase gives to the base. teamChange has to be on because an item ignores setTeam
        // without it, and the flag is expected to take its base's team.
        for (const char* team : {"red", "blue"}) {
            auto* flag = makeTemplateOf<FlagTemplate>(CID_FlagTemplate, std::string(team) + "flag");
            flag->flagSettings().radius = 2.0f;
            flag->flagSettings().timeToReSpawn = 20.0f;
            flag->itemSettings().teamChange = true;
        }
        // This has to be in place before makeBase runs, because the first update of a base already
        // asks the game to spawn its flag.
        game.makeSpawned = [this](const IObjectTemplate* t, const Pos3& position, const Vec3& rotation) {
            IObject* object = makeSimpleObject(const_cast<IObjectTemplate*>(t));
            object->setAbsolutePosition(position);
            setRotation(object, rotation);
            return object;
        };
        red = makeBase("red", 1, Pos3(0, 0, 0));
        blue = makeBase("blue", 2, Pos3(100, 0, 0));
    }
    ~FlagTest() override {
        manager().deleteAllRegisteredObjects();
        EXPECT_TRUE(gwModule->close());
    }

    // The base spawns its flag during the single update at the end, so the settings, the flag's
    // location and the base's position are all filled in before it. The flag rests 1 above the
    // base, turned 90 degrees in yaw.
    FlagBase* makeBase(const std::string& team, int number, const Pos3& at) {
        auto* t = makeTemplateOf<FlagBaseTemplate>(CID_FlagBaseTemplate, team + "base");
        t->flagBaseSettings().flagTemplate = team + "flag";
        t->flagBaseSettings().radius = 6.0f;
        t->flagBaseSettings().team = number;
        t->setFlagLocation(Vec3(0, 1, 0), Vec3(90, 0, 0));
        auto* base = makeSimpleObject<FlagBase>(t);
        base->setAbsolutePosition(at);
        base->handleUpdate(0.1f, 0);
        return base;
    }
    // A player of the team whose soldier stands at the place.
    TeamPlayer& join(int team, const Pos3& at) {
        // The players are held by pointer, so the references handed to the tests stay valid when a
        // later join makes the vector grow. Ids count up from 0 in joining order.
        auto& player = *team_.emplace_back(std::make_unique<TeamPlayer>("p", static_cast<int>(team_.size()), team));
        auto* soldier = makeSimpleObject<ItemCarrier>(soldierTemplate.get());
        soldier->log = &log;
        soldier->setAbsolutePosition(at);
        player.vehicle = soldier;
        players.players.push_back(&player);
        return player;
    }
    static void moveTo(TeamPlayer& player, const Pos3& at) { player.vehicle->setAbsolutePosition(at); }
    // The cast is unchecked: it holds only while the player is still in the soldier that join gave
    // him, not after a test has put him into a jeep.
    static ItemCarrier* soldierOf(TeamPlayer& player) { return static_cast<ItemCarrier*>(player.vehicle); }
    // Each base is updated before its own flag, and red before blue.
    void updateAll(float timeStep = 0.5f) {
        for (FlagBase* base : {red, blue}) {
            base->handleUpdate(timeStep, 0);
            base->getFlag()->handleUpdate(timeStep, 0);
        }
    }
    std::vector<std::string> scores() const {
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.rfind("game.handleScore", 0) == 0)
                found.push_back(line);
        return found;
    }
    void expectHome(FlagBase* base) {
        EXPECT_TRUE(base->isFlagAtBase());
        Flag* flag = base->getFlag();
        EXPECT_EQ(flag->getParent(), nullptr);
        expectNear(Vec3(flag->getAbsolutePosition()), Vec3(base->getAbsolutePosition()) + Vec3(0, 1, 0));
        EXPECT_NEAR(getRotation(flag->getAbsoluteTransformation()).x, 90.0f, 1e-3f);
    }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    SmartPtr<ItemCarrierTemplate> soldierTemplate{new ItemCarrierTemplate()};
    FakePlayerManager players;
    SlopeTerrain terrain;
    std::vector<std::unique_ptr<TeamPlayer>> team_;
    FlagBase* red = nullptr;
    FlagBase* blue = nullptr;

private:
    // The slots come after the fakes they point to, so they are destroyed first and the globals
    // never outlive players and terrain.
    ScopedSlot<IPlayerManager*> mPlayerSlot{playerManager, &players};
    ScopedSlot<geom::ITerrain*> mTerrainSlot{geom::terrainBase, &terrain};
};

TEST_F(FlagTest, EachBaseSpawnsItsFlagOnceAtItsPlaceForItsTeam) {
    // The log is not cleared after the fixture's constructor, so it still holds the spawns made
    // there; the extra updates below must add no third one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "game.spawnObject redflag 0/1/0 90/0/0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "game.spawnObject blueflag 100/1/0 90/0/0"), 1);
    updateAll();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.rfind("game.spawnObject", 0) == 0; }), 2);
    EXPECT_EQ(red->getFlag()->getTeam(), 1);
    EXPECT_EQ(red->getFlag()->getFlagBase(), red);
    EXPECT_EQ(manager().getFlagVector().size(), 2u);
    expectHome(red);
    // The flag moves with its base while it rests there.
    red->setAbsolutePosition(Pos3(0, 0, 10));
    // No update runs after the move, so the resting flag has to follow its base at once.
    expectHome(red);
}

TEST_F(FlagTest, AStolenFlagFallsWithItsCarrierAndATeamMateReturnsIt) {
    // Both enemies are inside the base's radius of 6 and outside the flag's own radius of 2, so it
    // is the base's radius that counts at home. The farther one joins first, which shows that
    // distance decides and not the order of the players.
    TeamPlayer& far = join(2, Pos3(0, 0, 5));
    TeamPlayer& near = join(2, Pos3(3, 0, 0));
    log.clear();
    updateAll();
    Flag* flag = red->getFlag();
    EXPECT_EQ(flag->getParent(), soldierOf(near));
    EXPECT_EQ(soldierOf(near)->getItem(7), flag);
    EXPECT_TRUE(near.carriesFlag);
    EXPECT_FALSE(far.carriesFlag);
    EXPECT_FALSE(red->isFlagAtBase());
    EXPECT_EQ(scores(), std::vector<std::string>{"game.handleScore 1 null -1 -1"});

    // The carrier dies on the slope: the flag lies along the ground's normal, 1.5 above it.
    moveTo(near, Pos3(6, 3, 0));
    near.alive = false;
    log.clear();
    game.handleDrop(flag, &near, soldierOf(near), true);
    EXPECT_EQ(flag->getParent(), nullptr);
    EXPECT_FALSE(near.carriesFlag);
    EXPECT_TRUE(flag->isEnabled());
    Vec3 normal(-0.5f, 1, 0);
    normal.normalize();
    const Mat4& m = flag->getAbsoluteTransformation();
    // The ground at x = 6 is 0.5 * 6 = 3 high, and 1.5 above it gives 4.5.
    expectNear(Vec3(flag->getAbsolutePosition()), Vec3(6, 4.5f, 0));
    // Only the up axis is compared exactly. The other two need only be perpendicular to it, which
    // leaves the flag's heading on the slope open.
    expectNear(Vec3(m.at(1)), normal);
    EXPECT_NEAR(Vec3(m.at(0)).dot(normal), 0.0f, 1e-5f);
    EXPECT_NEAR(Vec3(m.at(2)).dot(normal), 0.0f, 1e-5f);
    EXPECT_TRUE(scores().empty());

    // A dead team-mate at the flag does nothing; a living one returns it and scores a defence.
    TeamPlayer& defender = join(1, Pos3(6, 4.5f, 1.5f));
    defender.alive = false;
    updateAll();
    EXPECT_FALSE(red->isFlagAtBase());
    defender.alive = true;
    // One update only: the enemy left at (0, 0, 5) is alive and within the base's radius, so a
    // further one would let him steal the flag that has just come home.
    updateAll();
    expectHome(red);
    EXPECT_EQ(scores(), std::vector<std::string>{"game.handleScore 2 null -1 -1"});
}

TEST_F(FlagTest, AFreeFlagGoesHomeWhenItsTimeRunsOut) {
    TeamPlayer& thief = join(2, Pos3(1, 0, 0));
    updateAll();
    ASSERT_TRUE(thief.carriesFlag);
    moveTo(thief, Pos3(40, 0, 0));
    thief.alive = false;
    game.handleDrop(red->getFlag(), &thief, soldierOf(thief), true);
    // 40 steps of 0.5 use up exactly the 20 seconds, without rounding. The flag must still lie
    // there at zero and leave only with the 41st step.
    for (int i = 0; i < 40; ++i)
        updateAll(0.5f);
    EXPECT_FALSE(red->isFlagAtBase());
    updateAll(0.5f);
    expectHome(red);
    EXPECT_FLOAT_EQ(red->getFlag()->getRespawnTimer(), 20.0f);

    // With a time of -1 it goes home at the next update.
    thief.alive = true;
    moveTo(thief, Pos3(1, 0, 0));
    // The flag already exists, so this works because it reads the time from its template again.
    // The thief has to be alive and near before the next update to steal it a second time.
    static_cast<FlagTemplate*>(templates().getTemplate("redflag"))->flagSettings().timeToReSpawn = -1.0f;
    updateAll();
    moveTo(thief, Pos3(40, 0, 0));
    thief.alive = false;
    game.handleDrop(red->getFlag(), &thief, soldierOf(thief), true);
    updateAll();
    expectHome(red);
}

TEST_F(FlagTest, ACarrierCapturesAtHisBaseOnlyWhileHisOwnFlagIsHome) {
    TeamPlayer& thief = join(2, Pos3(1, 0, 0));
    // At x = 60 he is 40 from the blue base, so the first update lets only the other thief take a
    // flag.
    TeamPlayer& redThief = join(1, Pos3(60, 0, 0));
    updateAll();
    ASSERT_EQ(soldierOf(thief)->getItem(7), red->getFlag());
    // His own flag is away: nothing happens at his base.
    moveTo(redThief, Pos3(101, 0, 0));
    updateAll();
    ASSERT_TRUE(redThief.carriesFlag);
    moveTo(redThief, Pos3(60, 0, 0));
    // He is 2 from his own base, well inside its radius of 6, so only the missing blue flag can
    // hold the capture back.
    moveTo(thief, Pos3(102, 0, 0));
    log.clear();
    updateAll();
    EXPECT_TRUE(thief.carriesFlag);
    EXPECT_TRUE(scores().empty());

    // The blue flag comes home; now the carrier captures.
    moveTo(redThief, Pos3(60, 0, 0));
    redThief.alive = false;
    game.handleDrop(blue->getFlag(), &redThief, soldierOf(redThief), true);
    // Sends the flag home directly instead of letting its 20 seconds run. The red thief is dead by
    // now and cannot take it again.
    blue->getFlag()->reSpawn();
    log.clear();
    updateAll();
    EXPECT_FALSE(thief.carriesFlag);
    EXPECT_EQ(soldierOf(thief)->getItem(7), nullptr);
    expectHome(red);
    EXPECT_EQ(scores(), std::vector<std::string>{"game.handleScore 0 null -1 -1"});
}

TEST_F(FlagTest, CarriersInVehiclesAndDeadPlayersTakeNoPart) {
    TeamPlayer& driver = join(2, Pos3(1, 0, 0));
    driver.vehicle = makeSimpleObject(templates().getTemplate("jeep"));
    driver.vehicle->setAbsolutePosition(Pos3(1, 0, 0));
    updateAll();
    EXPECT_TRUE(red->isFlagAtBase());

    TeamPlayer& dead = join(2, Pos3(30, 0, 0));
    dead.alive = false;
    log.clear();
    // Called directly, past any search for near players, so it is the flag itself that must refuse
    // a dead one. The empty log shows that the carrier was not asked to take it and no score was
    // reported.
    red->getFlag()->handlePickup(&dead, soldierOf(dead));
    EXPECT_TRUE(red->isFlagAtBase());
    EXPECT_EQ(log, CallLog{});
}

TEST_F(FlagTest, AWrongOrMissingFlagTemplateIsReported) {
    // One name belongs to a template that makes no flag, the other to no template at all; both
    // must end in the same error.
    for (const char* name : {"jeep", "nothing"}) {
        auto* t = makeTemplateOf<FlagBaseTemplate>(CID_FlagBaseTemplate, std::string("bad") + name);
        t->flagBaseSettings().flagTemplate = name;
        auto* base = makeSimpleObject<FlagBase>(t);
        DebugCapture capture;
        base->handleUpdate(0.1f, 0);
        // The second update must not try again, otherwise the error would be there twice.
        base->handleUpdate(0.1f, 0);
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"Unable to create FLAG!"}) << name;
        EXPECT_EQ(base->getFlag(), nullptr);
    }
}

}  // namespace
}  // namespace tarvos::test

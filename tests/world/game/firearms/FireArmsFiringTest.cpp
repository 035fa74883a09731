// The shot: the seed table and the spread every machine computes alike, barrels and volleys, overheating,
// the fire delay, tracers, and the server's projectile pool.
#include "tests/world/game/firearms/FireArmsTest.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

namespace tarvos::test {
namespace {

using FireArmsFiringTest = FireArmsTest;

// The first five values and the wrap at 1024 pin the table that the spread is drawn from. A
// changed value or another table length would move the velocities expected in the next test, and
// machines with different tables would disagree about where a shot goes.
TEST_F(FireArmsFiringTest, TheSeedTableIsTheClassicGeneratorsFirstOutputs) {
    const uint32_t first[] = {41, 18467, 6334, 26500, 19169};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fireArmsSeed(i), first[i]);
    EXPECT_EQ(fireArmsSeed(1024), fireArmsSeed(0));
}

TEST_F(FireArmsFiringTest, TheSpreadDependsOnlyOnTheActionNumber) {
    // A weapon of velocity 200 and deviation 0.5 looking down +z: the shot of each action number, the same
    // on every machine and for every weapon. Barrel -1 counts: action 513 draws from seeds 512 and 0. The
    // second draw takes the seed half the table on, so action 512 swaps action 0's draws; 1024 actions
    // later the shots repeat.
    gun->fireArmsSettings().minDev = 0.5f;
    // Two weapons of one template fire under the same action number, so a spread that used any
    // state of the single weapon would show as v[0] differing from v[1].
    FireArms* first = weapon();
    FireArms* second = weapon();
    struct Case {
        int action;
        Vec3 velocity;
    };
    // The index is the action number plus the barrel, -1 here, taken modulo 1024. Action 0
    // therefore has to wrap from -1 to seed 1023 and takes seed 511 second, while action 512 takes
    // 511 and then 1023, which gives the swap. Action 70000 lands on 69999 - 68 * 1024 = 367 and
    // then on 879. The spread goes into x and y only; z stays at the full 200.
    const Case cases[] = {
        {0, Vec3(0.706416845f, -0.931212664f, 200)},
        {1, Vec3(0.350090504f, -0.930190802f, 200)},
        {511, Vec3(0.684545994f, 0.665204048f, 200)},
        {512, Vec3(-0.931212664f, 0.706416845f, 200)},
        {513, Vec3(-0.930190802f, 0.350090504f, 200)},
        {1024, Vec3(0.706416845f, -0.931212664f, 200)},
        {1025, Vec3(0.350090504f, -0.930190802f, 200)},
        {70000, Vec3(0.281949043f, -0.0414321423f, 200)},
    };
    for (const Case& c : cases) {
        // The fake game's input index serves as the action number, so setting it picks the seeds
        // of the coming shot.
        game.inputIndex = c.action;
        bots.fired.clear();
        first->Fire(nullptr);
        second->Fire(nullptr);
        ASSERT_EQ(bots.fired.size(), 2u);
        const std::vector<Vec3> v = velocities();
        EXPECT_EQ(v[0], v[1]) << c.action;
        EXPECT_EQ(v[0], c.velocity) << c.action;
        // Both weapons finish their shot before the loop fires them again under the next action
        // number.
        first->fireFinished();
        second->fireFinished();
    }
}

// A deviation this small is dropped, not scaled down. In proportion to the 0.5 of the test above,
// action 0 would still drift by about 0.7064 / 50 = 0.014 in x, and the velocity would not be
// straight along z.
TEST_F(FireArmsFiringTest, ASmallDeviationFiresStraight) {
    gun->fireArmsSettings().minDev = 0.01f;
    weapon()->Fire(nullptr);
    ASSERT_EQ(bots.fired.size(), 1u);
    EXPECT_EQ(velocities()[0], Vec3(0, 0, 200));
}

// Three barrels share a magazine of two rounds. Normally each barrel needs a round of its own, so
// two fire and none is left. With blastAmmoCount the whole volley costs one round, so all three
// fire and one is left.
TEST_F(FireArmsFiringTest, VolleysFireTheBarrelsTheMagazineAllows) {
    for (float x : {1.0f, 2.0f, 3.0f})
        gun->addFireArmsPosition(Vec3(x, 0, 0), Vec3());
    struct Case {
        bool blast;
        std::size_t shots;
        int left;
    };
    for (const Case& c : {Case{false, 2, 0}, Case{true, 3, 1}}) {
        gun->fireArmsSettings().blastAmmoCount = c.blast;
        FireArms* w = weapon();
        // A single magazine replaces the default three, so no spare magazine can hide a wrong
        // count.
        w->mMags = {2};
        bots.fired.clear();
        pull(w);
        // Three ticks of 1/30 s cover the 0.1 s between shots at 10 rounds per second, and the
        // magazine is read only after that.
        run(w, 0.1f);
        EXPECT_EQ(bots.fired.size(), c.shots) << c.blast;
        EXPECT_EQ(w->mMags.front(), c.left) << c.blast;
    }
}

// With asynchronyFire a pull fires one barrel and moves on to the next; the fourth shot comes from
// the first barrel again. Four pulls cost four rounds, 30 - 4 = 26, not twelve.
TEST_F(FireArmsFiringTest, AsynchronousBarrelsFireInTurn) {
    for (float x : {1.0f, 2.0f, 3.0f})
        gun->addFireArmsPosition(Vec3(x, 0, 0), Vec3());
    gun->fireArmsSettings().asynchronyFire = true;
    FireArms* w = weapon();
    std::vector<float> muzzles;
    for (int i = 0; i < 4; ++i) {
        pull(w);
        run(w, 0.1f);
        // The x of the projectile's position tells which barrel it left, because the barrels
        // differ in x alone.
        muzzles.push_back(bots.fired.back()->getAbsolutePosition().x);
    }
    EXPECT_EQ(muzzles, (std::vector<float>{1, 2, 3, 1}));
    EXPECT_EQ(w->mMags.front(), 26);
}

// Two shots of 0.6 bring the heat past the limit of 1.0. The weapon then has to sit out the
// lock-out of one second and also cool below 1.0 before it fires again.
TEST_F(FireArmsFiringTest, AnOverheatedWeaponWaitsForTheLockOutAndTheCooling) {
    gun->fireArmsSettings().heatAddWhenFire = 0.6f;
    gun->setCoolDownPerSec(1.5f);  // 0.05 per tick, while no countdown runs
    gun->fireArmsSettings().timeDelayOnOverHeat = 1.0f;
    FireArms* w = weapon();
    pull(w);
    run(w, 0.1f);
    pull(w);
    EXPECT_EQ(bots.fired.size(), 2u);
    EXPECT_GE(w->mHeat, 1.0f);
    run(w, 0.1f);
    pull(w);
    EXPECT_EQ(bots.fired.size(), 2u);
    // The 0.1 s since the second shot took nothing off the lock-out: it still stands at its full
    // second, so it does not count down during the fire interval.
    EXPECT_FLOAT_EQ(w->mTimeToOverHeatFinished, 1.0f);
    run(w, 0.5f);
    pull(w);
    EXPECT_EQ(bots.fired.size(), 2u);
    // The first 0.5 s of this run use up the rest of the lock-out. About six ticks remain, which
    // cool 6 * 0.05 = 0.3 and bring the heat from roughly 1.2 to 0.9.
    run(w, 0.7f);
    EXPECT_LT(w->mHeat, 1.0f);
    pull(w);
    EXPECT_EQ(bots.fired.size(), 3u);
}

// The pull only arms the shot, which leaves from the weapon's own tick about 0.5 s later.
TEST_F(FireArmsFiringTest, ADelayedShotLeavesWhenTheDelayRunsOut) {
    gun->fireArmsSettings().fireDelay = 0.5f;
    FireArms* w = weapon();
    pull(w);
    EXPECT_TRUE(w->mDelayedFirePending);
    run(w, 0.2f);
    // A second pull while a shot is pending neither restarts the delay nor queues another shot. A
    // restart here would put the shot at 0.7 s, after the check at about 0.57 s; a queued one
    // would turn up in the last run.
    pull(w);
    run(w, 0.2f);
    EXPECT_TRUE(bots.fired.empty());
    run(w, 0.15f);
    EXPECT_EQ(bots.fired.size(), 1u);
    EXPECT_FALSE(w->mDelayedFirePending);
    run(w, 0.5f);
    EXPECT_EQ(bots.fired.size(), 1u);
}

// The countdown is drawn when the weapon is built and again after each tracer. A constant draw of
// 3 gives three bullets and then a tracer, and eight shots show the cycle twice.
TEST_F(FireArmsFiringTest, ATracerFollowsTheDrawnNumberOfOrdinaryShots) {
    auto* tracer = make<ProjectileTemplate>(CID_ProjectileTemplate, "tracer");
    tracer->settings().hasMobilePhysics = tracer->settings().hasPointPhysics = true;
    gun->setTracerTemplate("tracer", RandomDistribution{CRD_NONE, 3.0f, 0.0f, false, {}});
    FireArms* w = weapon();
    EXPECT_EQ(w->mTracerCountdown, 3u);
    std::vector<std::string> shots;
    for (int i = 0; i < 8; ++i) {
        pull(w);
        // The fire interval has to pass before the next pull; a refused pull would leave the
        // previous projectile at the back of the list and record its name twice.
        run(w, 0.1f);
        shots.push_back(bots.fired.back()->getTemplate()->getName());
    }
    EXPECT_EQ(shots, (std::vector<std::string>{"bullet", "bullet", "bullet", "tracer", "bullet", "bullet", "bullet",
                         "tracer"}));
}

// The projectiles for the pool are requested while the weapon is constructed, so building one is
// the whole action, and the size asked for is read from spawnCounts.
TEST_F(FireArmsFiringTest, TheServersPoolSize) {
    bullet->setNetworkableInfo("bulletInfo");
    bullet->projectileSettings().timeToLive = RandomDistribution{CRD_NONE, 3.0f, 0.0f, false, {}};
    struct Case {
        float lifeTime, reloadTime;
        int numOfMag, size;
    };
    // The gun carries 30 rounds per magazine. In the first row 90 rounds are more than the
    // time-based size, so the cap does not act; with one magazine it does. A life of 100 s would
    // need about 1000 entries, hence the stop at 256. Without a reload time, 3 * 30 + 1 = 91.
    const Case cases[] = {
        {3, 1, 3, 32},     // the time-based size: 3 s at 10 rounds per second, plus one
        {3, 1, -1, 32},    // endless magazines: the same
        {3, 1, 1, 31},     // at most the rounds carried (30), plus one
        {100, 1, -1, 257}, // endless magazines stop at 256 entries, plus one
        {3, 0, 3, 91},     // no reload time: the rounds carried decide
        {3, 0, -1, 257},
    };
    for (const Case& c : cases) {
        bullet->projectileSettings().timeToLive.mParam1 = c.lifeTime;
        gun->fireArmsSettings().reloadTime = c.reloadTime;
        gun->fireArmsSettings().numOfMag = c.numOfMag;
        game.spawnCounts.clear();
        weapon();
        EXPECT_EQ(game.spawnCounts, std::vector<int>{c.size}) << c.lifeTime << " " << c.reloadTime << " " << c.numOfMag;
    }
}

// Two projectiles serve three shots: the weapon goes through its pool in order and starts over, so
// the third shot is the first projectile again.
TEST_F(FireArmsFiringTest, AnEndlessWeaponFiresFromItsPool) {
    bullet->setNetworkableInfo("bulletInfo");
    gun->fireArmsSettings().numOfMag = -1;
    std::vector<IObject*> pool;
    for (int i = 0; i < 2; ++i) {
        IObject* p = makeSimpleObject(bullet);
        manager().addObjectToGrid(p);
        // The ids must be in place before the weapon is built, since it has taken both into its
        // pool by the time its constructor returns.
        game.spawned.push_back(p->mId);
        pool.push_back(p);
    }
    FireArms* w = weapon();
    ASSERT_EQ(w->mPoolCount, 2);
    for (int i = 0; i < 3; ++i) {
        pull(w);
        run(w, 0.1f);
    }
    EXPECT_EQ(bots.fired, (std::vector<IObject*>{pool[0], pool[1], pool[0]}));

    // Away from the server no networked projectile is made.
    setServer(false);
    game.isClient = true;
    // The pull is refused, so the count stays at the three shots fired as server.
    pull(w);
    EXPECT_EQ(bots.fired.size(), 3u);
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

// What is recorded per shot is the id of the weapon's template, not that of the projectile. An
// ordinary bullet does not take the shooter out of his vehicle, so vehicleLeft keeps its -1.
TEST_F(FireArmsFiringTest, EveryShotCountsInTheShootersBulletsFired) {
    FireArms* w = heldWeapon();
    SmartPtr<TeamPlayer> shooter(new TeamPlayer("shooter", 3, 1));
    shooter->vehicle = soldier;
    for (int i = 0; i < 3; ++i) {
        w->handleMessage(kFireArmsFire, shooter.get());
        run(w, 0.5f);
    }
    ASSERT_EQ(bots.fired.size(), 3u);
    EXPECT_EQ(shooter->bulletsFired, (std::vector<unsigned int>(3, gun->getId()))) << "the weapon's template";
    EXPECT_EQ(shooter->vehicleLeft.first, -1);
}

// When the projectile is itself a controllable object, firing takes the shooter out of the soldier
// he controls. The soldier's id and the world time are stored, and the shot is left out of
// bulletsFired.
TEST_F(FireArmsFiringTest, AVehicleProjectileRecordsTheVehicleItsShooterLeft) {
    gun->fireArmsSettings().projectileTemplate = "pod";
    makeTemplateOf<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, "pod");
    FireArms* w = heldWeapon();
    SmartPtr<TeamPlayer> shooter(new TeamPlayer("shooter", 3, 1));
    shooter->vehicle = soldier;
    IObject* pod = makeSimpleObject(gun);
    // The fake game returns the prepared pod whatever template, position or speed it is asked for.
    game.makeSpawned = [pod](const IObjectTemplate*, const Pos3&, const Vec3&) { return pod; };
    WorldPref::mWorldTime = 42.5;
    w->handleMessage(kFireArmsFire, shooter.get());
    EXPECT_EQ(linesOf("game.exitVehicle").size(), 1u);
    EXPECT_EQ(shooter->vehicleLeft.first, static_cast<int>(soldier->mId));
    EXPECT_EQ(shooter->vehicleLeft.second, 42.5);
    EXPECT_TRUE(shooter->bulletsFired.empty()) << "the shooter rides it; no bullet";
}

}  // namespace
}  // namespace tarvos::test

// Projectiles fly, hit and end: their life time, detonation and explosion, damage fall-off, team kills,
// water and soldier contacts, sticking, the proximity fuse, tracers, networked reuse and their pool.
#include "core/MemoryPool.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "io/file/System.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/world/game/GameKindsTest.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"

#include <set>

namespace tarvos::test {
namespace {

// Fixture for projectile tests: it has a grid, a default template "shell" that tests adjust before
// firing, and a fake bot handler that records which projectiles it was told to forget. Settings
// changed on the template in a loop stay changed for the next round.
class ProjectileTest : public GameKindsTest {
protected:
    ProjectileTest() {
        manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
        shell = make<ProjectileTemplate>(CID_ProjectileTemplate, "shell");
    }

    // A projectile of the template, initialised and activated at the place.
    Projectile* fire(ProjectileTemplate* t, const Pos3& at = Pos3(0, 0, 0)) {
        // The order is init, activate, then place, so activation runs before the projectile is at
        // its position. A test that depends on the firing position sets mFirePosition itself.
        auto* p = static_cast<Projectile*>(t->createObject());
        p->init();
        p->activate();
        p->setAbsolutePosition(at);
        return p;
    }
    // A networked projectile, as a weapon's ring keeps them.
    Projectile* fireNetworked(ProjectileTemplate* t) {
        auto* p = static_cast<Projectile*>(t->createObject());
        SmartPtr<FakeNetworkable> networkable(new FakeNetworkable());
        // Attached before init and activate, so both already run on a networked projectile. Such a
        // one is disabled and reused after its reset, where one from fire is destroyed.
        p->setComponent(IID_INetworkable, networkable);
        p->init();
        p->activate();
        return p;
    }
    HitSoldier* soldier(bool dead) {
        // The template's name is the prefix of the soldier's lines in the log, which is how a test
        // picks out "alive." calls.
        auto* t = make<HitSoldierTemplate>(CID_GWSoldierTemplate, dead ? "dead" : "alive");
        auto* s = makeSimpleObject<HitSoldier>(t);
        s->dead = dead;
        return s;
    }

    ProjectileTemplate* shell = nullptr;
    FakeAICollisionHandler bots;
    // Declared after bots on purpose of lifetime: members are destroyed in reverse order, so the
    // slot goes first, while the handler it points to still exists.
    ScopedSlot<quor::gw::ai::IAICollisionHandler*> botsSlot{quor::gw::ai::aiCollisionHandler, &bots};
};

TEST_F(ProjectileTest, ADefaultLifeIsUnderThreeSecondsAndEndsWithoutEffects) {
    std::set<float> lives;
    // The life is drawn at random. The set keeps distinct values, so more than one entry after
    // twenty shots shows that it is not a fixed number.
    for (int i = 0; i < 20; ++i) {
        Projectile* p = fire(shell);
        EXPECT_GE(p->getTime(), 0.0f);
        EXPECT_LT(p->getTime(), 3.0f);
        lives.insert(p->getTime());
        p->resetProjectile();
    }
    EXPECT_GT(lives.size(), 1u);

    Projectile* p = fire(shell);
    const float life = p->getTime();
    log.clear();
    // Ticks by this projectile's own life plus a hundredth, since the length differs from shot to
    // shot.
    tick(life + 0.01f);
    EXPECT_TRUE(p->mIsDetonated);
    // Detonated and exploded are separate states: the plain shell ends its flight without an
    // effect or an explosion, so nothing is logged for the game.
    EXPECT_FALSE(p->mHasExploded);
    EXPECT_TRUE(p->isObjectDestroyed());
    EXPECT_EQ(linesOf("game."), CallLog{});
    EXPECT_EQ(bots.forgotten.back(), p);
}

TEST_F(ProjectileTest, RunningOutOfTimeDetonatesWithTheEndEffectAndAnExplosionOfTheRadius) {
    makeSimpleTemplate("flash");
    auto* rocket = make<ProjectileTemplate>(CID_ProjectileTemplate, "rocket");
    rocket->projectileSettings().hasOnTimeEffect = true;
    rocket->projectileSettings().damageType = 1;
    rocket->setRadius(7);
    rocket->projectileSettings().endEffectTemplate = "flash";
    rocket->projectileSettings().material2 = 12;
    // Without a random part the life is exactly 2 s: nothing may happen by 1.9 s, and the end must
    // have come by 2.1 s.
    rocket->projectileSettings().timeToLive = RandomDistribution{CRD_NONE, 2.0f, 0.0f, false, {}};
    // material2 is the index into this table, so the 12 and the 40 both show up in the logged
    // explosion.
    materials.materials[12].damage = 40.0f;
    Projectile* p = fire(rocket, Pos3(5, 6, 7));
    p->mOwnerPlayerId = 3;
    p->mOwnerTeam = 2;
    p->mFiredByTemplateId = 77;
    log.clear();
    tick(1.9f);
    EXPECT_EQ(linesOf("game."), CallLog{});
    tick(0.2f);
    EXPECT_TRUE(p->mHasExploded);
    // The effect comes before the explosion, both at the place it was fired from. The explosion
    // line carries the radius 7, material 12 and damage 40, then player 3, team 2 and firing
    // template 77 as set above.
    EXPECT_EQ(linesOf("game."), (CallLog{"game.playEffect flash 5/6/7 0/1/0",
                                    "game.handleExplosion 5/6/7 7 12 40 3 0 2 77 150 rocket 1 1 0"}));
}

TEST_F(ProjectileTest, DamageFallsOffFromTheFiringPosition) {
    shell->settings().material = 4;
    materials.materials[4].damage = 10.0f;
    struct Case {
        float startLose, distance, expected;
    };
    // With a fall-off from 100 to 200 and a least factor of 0.5, a distance of 150 is halfway: the
    // factor is 0.75 and 10 becomes 7.5. At 250 the factor stays at 0.5, at 50 the damage is full,
    // and a start of 0 switches the fall-off off.
    const Case cases[] = {{100, 150, 7.5f}, {100, 250, 5.0f}, {100, 50, 10.0f}, {0, 250, 10.0f}};
    for (const Case& c : cases) {
        shell->projectileSettings().minDamage = 0.5f;
        shell->projectileSettings().distToStartLoseDamage = c.startLose;
        shell->projectileSettings().distToMinDamage = 200.0f;
        Projectile* p = fire(shell);
        // Puts the start of the flight at the origin, so the x of the position passed below is the
        // distance flown.
        p->mFirePosition = Pos3(0, 0, 0);
        EXPECT_FLOAT_EQ(p->getDamage(0, Pos3(c.distance, 0, 0)), c.expected) << c.startLose << " " << c.distance;
    }
}

TEST_F(ProjectileTest, TeamKillsEndAfterTimeToRemoveTK) {
    struct Case {
        float limit;
        double flown;
        bool canTK;
    };
    // A negative limit never ends team kills, even after 1000 s. With a limit of 2 they still
    // count at 1.5 s and no longer at 2.5 s.
    const Case cases[] = {{-1, 0, true}, {-1, 1000, true}, {2, 1.5, true}, {2, 2.5, false}};
    for (const Case& c : cases) {
        shell->projectileSettings().timeToRemoveTK = c.limit;
        // Firing at 10 and not at 0 shows that the time is counted from the shot: measured from
        // zero, 11.5 would already be past the limit of 2.
        WorldPref::mWorldTime = 10.0;
        Projectile* p = fire(shell);
        WorldPref::mWorldTime = 10.0 + c.flown;
        EXPECT_EQ(p->canTK(), c.canTK) << c.limit << " " << c.flown;
    }
}

TEST_F(ProjectileTest, WaterStopsAProjectileOnlyWhenItDetonatesOnWater) {
    for (bool detonates : {false, true}) {
        shell->projectileSettings().detonateOnWaterCollision = detonates;
        // A new projectile for each case, because the one that detonates is destroyed. The object
        // passed to its collision is null, so a water contact has to work without one.
        Projectile* p = fire(shell);
        log.clear();
        // A reset projectile's contact stands; one that flies on passes.
        EXPECT_EQ(p->handleCollision(nullptr, Vec3(), Vec3(0, 1, 0), Vec3(), 0, 1), detonates);
        EXPECT_EQ(p->mIsDetonated, detonates);
        EXPECT_EQ(p->isObjectDestroyed(), detonates);
        EXPECT_EQ(linesOf("game.handleCollisionForProjectile").size(), detonates ? 1u : 0u);
    }
}

TEST_F(ProjectileTest, ProjectilesPassThroughSoldiersDeadOrAlive) {
    HitSoldier* dead = soldier(true);
    HitSoldier* alive = soldier(false);
    Projectile* p = fire(shell);
    p->mOwnerTeam = 2;
    log.clear();
    EXPECT_FALSE(p->handleCollision(dead, Vec3(), Vec3(), Vec3(), 0, 0));
    // The whole log is compared, so a dead soldier must cause no logged call of any kind, not just
    // no hit.
    EXPECT_EQ(log, CallLog{});
    EXPECT_FALSE(p->mIsDetonated);

    // False means the projectile is not stopped, yet the contact with a living soldier still
    // reaches the game and detonates it.
    EXPECT_FALSE(p->handleCollision(alive, Vec3(), Vec3(), Vec3(), 0, 0));
    EXPECT_EQ(linesOf("game.handleCollisionForProjectile"), CallLog{"game.handleCollisionForProjectile shell alive 0 0"});
    // The 2 is the projectile's owner team, handed on to the soldier that was hit.
    EXPECT_EQ(linesOf("alive."), CallLog{"alive.projectileHit 2"});
    EXPECT_TRUE(p->mIsDetonated);

    // With this setting the soldier gets no projectileHit call, though the collision again returns
    // false.
    shell->projectileSettings().noFFSound = true;
    Projectile* quiet = fire(shell);
    log.clear();
    EXPECT_FALSE(quiet->handleCollision(alive, Vec3(), Vec3(), Vec3(), 0, 0));
    EXPECT_EQ(linesOf("alive."), CallLog{});
}

TEST_F(ProjectileTest, AStickyProjectileSticksOnceWhereItHit) {
    shell->projectileSettings().isSticky = true;
    // With this off, the contact leaves the projectile undetonated, so it can be seen hanging on
    // the wall.
    shell->projectileSettings().dieAfterColl = false;
    SimpleObjectTemplate* wallTemplate = makeSimpleTemplate("wall");
    IObject* wall = makeSimpleObject(wallTemplate);
    IObject* other = makeSimpleObject(wallTemplate);
    wall->setAbsolutePosition(Pos3(10, 0, 0));
    Projectile* p = fire(shell, Pos3(8, 1, 0));
    EXPECT_TRUE(p->handleCollision(wall, Vec3(), Vec3(), Vec3(1, 0, 0), 0, 0));
    EXPECT_TRUE(p->mIsStuck);
    EXPECT_FALSE(p->mIsDetonated);
    EXPECT_EQ(p->getParent(), wall);
    // The hit is the position (8, 1, 0) plus the last vector (1, 0, 0), which is (9, 1, 0).
    // Relative to the wall at (10, 0, 0) that gives (-1, 1, 0).
    EXPECT_EQ(p->getRelativePosition(), Vec3(-1, 1, 0));

    // A second contact must not move it to another parent: the first object it stuck to stays both
    // its parent and mStuckObject.
    p->handleCollision(other, Vec3(), Vec3(), Vec3(), 0, 0);
    EXPECT_EQ(p->getParent(), wall);
    EXPECT_EQ(p->mStuckObject, wall);
}

// A hit marks what carries a decal emitter where it was hit, in that object's own space and 2 cm out on the side
// that was hit (a mark in the surface itself would lose the depth test to it); the rest is not marked.
TEST_F(ProjectileTest, AHitLeavesAMarkWhereItHitInTheSpaceOfWhatCarriesADecalEmitter) {
    SimpleObjectTemplate* wallTemplate = makeSimpleTemplate("wall");
    IObject* wall = makeSimpleObject(wallTemplate);
    IObject* bare = makeSimpleObject(wallTemplate);
    SmartPtr<FakeDecalEmitter> decals(new FakeDecalEmitter());
    wall->setComponent(IID_IDecalEmitter, decals);
    // The wall at (10, 0, 0), turned a quarter about the up axis: its right axis is the world's -z.
    Mat4 placed = Mat4::getIdentity();
    // Rows 0 and 2 are the right and forward axes and row 3 the position. A turned wall is needed
    // to tell a mark in local space from one merely offset by the wall's position.
    placed.at(0) = Vec3(0, 0, -1);
    placed.at(2) = Vec3(1, 0, 0);
    placed.at(3) = Vec3(10, 0, 0);
    wall->setAbsoluteTransformation(placed);
    // The wall without an emitter is hit first. The single mark counted below therefore has to
    // come from the second shot.
    fire(shell, Pos3(8, 1, 0))->handleCollision(bare, Vec3(), Vec3(-1, 0, 0), Vec3(1, 0, 0), 0, 0);
    fire(shell, Pos3(8, 1, 1))->handleCollision(wall, Vec3(), Vec3(-1, 0, 0), Vec3(1, 0, 0), 0, 0);
    ASSERT_EQ(decals->marks.size(), 1u);
    // Hit at (9, 1, 1): one to the wall's left, one up and one behind it, lifted along the normal.
    const Vec3& mark = decals->marks[0].first;
    // The hit lies (-1, 1, 1) from the wall. Along its right axis (0, 0, -1) that is -1, along up
    // 1, and along forward (1, 0, 0) -1. The lift of 0.02 along the normal (-1, 0, 0) takes the
    // last to -1.02.
    EXPECT_FLOAT_EQ(mark.x, -1.0f);
    EXPECT_FLOAT_EQ(mark.y, 1.0f);
    EXPECT_FLOAT_EQ(mark.z, -1.02f);
    // The normal is turned into the wall's space as well: world -x is the wall's backward
    // direction.
    EXPECT_EQ(decals->marks[0].second, Vec3(0, 0, -1));
}

TEST_F(ProjectileTest, TheProximityFuseChoosesItsTargets) {
    struct Case {
        const char* what;
        bool soldier, armoured, hasNode;
        float mass, speed, underWater, height;
        bool detonates;
    };
    // The fuse's own mass is 20, so a target of 20 is not heavier. Speed counts from 2.5 up. When
    // the fuse is under water, a target of 50000 sets it off even at rest, while 49999 does not.
    // The ship at height 4 is 3 along and 4 up, 5 away, and within reach; at height 6 it is about
    // 6.7 away and is not.
    const Case cases[] = {
        {"soldier", true, true, true, 500, 10, 0, 0, false},
        {"unarmoured", false, false, true, 500, 10, 0, 0, false},
        {"no node", false, true, false, 500, 10, 0, 0, false},
        {"no heavier", false, true, true, 20, 10, 0, 0, false},
        {"too heavy", false, true, true, 100001, 10, 0, 0, false},
        {"standing", false, true, true, 500, 2.4f, 0, 0, false},
        {"moving", false, true, true, 500, 2.5f, 0, 0, true},
        {"light under water", false, true, true, 49999, 0, 3, 0, false},
        {"ship under water", false, true, true, 50000, 0, 3, 4, true},
        {"ship far above", false, true, true, 50000, 0, 3, 6, false},
    };
    auto* mine = make<ProjectileTemplate>(CID_ProjectileTemplate, "mine");
    mine->projectileSettings().explodeNearEnemyDistance = 5.0f;
    // A life of 100 s keeps running out of time from setting off a fuse during the single short
    // update.
    mine->projectileSettings().timeToLive = RandomDistribution{CRD_NONE, 100.0f, 0.0f, false, {}};
    SimpleObjectTemplate* plain = makeSimpleTemplate("crate");
    SimpleObjectTemplate* armoured = armouredTemplate("tank");
    auto* soldierTemplate = make<HitSoldierTemplate>(CID_GWSoldierTemplate, "grunt");
    // Armour makes the soldier row fail for being a soldier, not for being unarmoured.
    soldierTemplate->settings().hasArmor = true;
    // Each case apart from the others; the grid is brought up to date once, with every target in it.
    std::vector<Projectile*> fuses;
    float x = 100.0f;
    for (const Case& c : cases) {
        // 50 between the cases against a fuse distance of 5, so no fuse can reach a neighbour's
        // target. The last pair stands near x = 600, still inside the 2048 wide grid.
        x += 50.0f;
        Projectile* p = fire(mine);
        giveNode(p, 20.0f)->underWater = c.underWater;
        p->setAbsolutePosition(Pos3(x, 0, 500));
        fuses.push_back(p);
        IObjectTemplate* t = c.soldier ? soldierTemplate : c.armoured ? static_cast<IObjectTemplate*>(armoured) : plain;
        IObject* target = makeSimpleObject(t);
        // The grid flag is off while the target gets its node, geometry and position, and is set
        // again last, when all of them are final.
        target->updateFlags(0, OFIsInGrid);
        if (c.hasNode)
            giveNode(target, c.mass)->positionalSpeed = Vec3(c.speed, 0, 0);
        else
            dropNode(target);
        SmartPtr<FakeGeometry> geometry(new FakeGeometry(1.0f));
        target->setComponent(geom::IID_IGeometry, geometry->asBase());
        target->setAbsolutePosition(Pos3(x + 3, c.height, 500));
        target->updateFlags(OFIsVisible | OFHasCollision, 0);
        target->updateFlags(OFIsInGrid, 0);
    }
    manager().updateObjectsInGrid();
    for (std::size_t i = 0; i < fuses.size(); ++i) {
        fuses[i]->handleUpdate(0.03f, 0);
        EXPECT_EQ(fuses[i]->mHasExploded, cases[i].detonates) << cases[i].what;
    }
}

TEST_F(ProjectileTest, ATracerGrowsToItsFullLengthAndThenLeavesTheUpdates) {
    shell->projectileSettings().tracerScaler = 0.5f;
    double now = 100.0;
    // Holds the global clock function for the length of the test; the fake one is assigned just
    // below.
    ScopedSlot<double (*)()> clock(quor::tal2::io::exactTime, nullptr);
    // Only a lambda without captures converts to a plain function pointer, so it reaches the local
    // time through this static pointer. The pointer is assigned separately because a static's
    // initialiser runs only once, while now is a new variable on each run.
    static double* clockTime = nullptr;
    clockTime = &now;
    quor::tal2::io::exactTime = [] { return *clockTime; };
    // Built by hand instead of with fire, because the geometry has to be in place before init and
    // activate.
    auto* p = static_cast<Projectile*>(shell->createObject());
    SmartPtr<FakeScaledGeometry> geometry(new FakeScaledGeometry());
    p->setComponent(geom::IID_IGeometry, geometry->asBase());
    p->init();
    p->activate();
    giveNode(p, 1.0f)->positionalSpeed = Vec3(0, 0, 100);
    EXPECT_EQ(geometry->scale, Vec3(1, 1, 1));
    EXPECT_TRUE(p->getFlags() & OFHasUpdate);
    now = 100.05;
    p->handleUpdate(0.03f, 0);
    EXPECT_EQ(geometry->scale, Vec3(10, 10, 100));
    EXPECT_TRUE(p->getFlags() & OFHasUpdate);
    now = 100.15;
    p->handleUpdate(0.03f, 0);
    // Three times the flight time of the first update gives only twice its length, so growth has
    // stopped at 200. With nothing left to scale, the update flag is dropped.
    EXPECT_EQ(geometry->scale, Vec3(10, 10, 200));
    EXPECT_FALSE(p->getFlags() & OFHasUpdate);
}

TEST_F(ProjectileTest, ANetworkedProjectileIsResetAfterItsDetonationAndReused) {
    shell->projectileSettings().timeToLive = RandomDistribution{CRD_NONE, 100.0f, 0.0f, false, {}};
    Projectile* p = fireNetworked(shell);
    EXPECT_EQ(p->mActivationCount, 1);
    // Detonation takes effect at once, but the projectile stays active for about 0.2 s: it still
    // is at 0.19 s and no longer at 0.21 s.
    p->detonate();
    EXPECT_TRUE(p->mIsDetonated);
    EXPECT_TRUE(p->mIsActive);
    tick(0.19f);
    EXPECT_TRUE(p->mIsActive);
    tick(0.02f);
    EXPECT_FALSE(p->mIsActive);
    EXPECT_FALSE(p->isObjectDestroyed());
    EXPECT_TRUE(p->getFlags() & OFIsDisabled);
    // The life-time message went with the reset.
    tick(200.0f);
    // 200 s have passed against a life of 100 s, so a leftover time-out would have fired by now.
    // The same object starts again with its count raised and its detonated and disabled marks
    // cleared.
    p->activate();
    EXPECT_EQ(p->mActivationCount, 2);
    EXPECT_FALSE(p->mIsDetonated);
    EXPECT_FALSE(p->getFlags() & OFIsDisabled);
}

TEST_F(ProjectileTest, RepeatingActivateDetonateAndResetChangesNothing) {
    shell->projectileSettings().timeToLive = RandomDistribution{CRD_NONE, 100.0f, 0.0f, false, {}};
    shell->projectileSettings().damageType = 4;
    Projectile* p = fireNetworked(shell);
    const float life = p->getTime();
    // Activating an active projectile must neither raise the count nor restart its life.
    p->activate();
    EXPECT_EQ(p->mActivationCount, 1);
    EXPECT_EQ(p->getTime(), life);
    log.clear();
    p->detonate();
    p->detonate();
    EXPECT_EQ(linesOf("game.handleExplosion").size(), 1u);
    // Well past the 0.2 s between detonation and reset, so the projectile is inactive afterwards.
    tick(1.0f);
    EXPECT_FALSE(p->mIsActive);
    // The first reset may have told the bots already. Emptying the list shows that resetting an
    // inactive projectile does not tell them again.
    bots.forgotten.clear();
    p->resetProjectile();
    EXPECT_TRUE(bots.forgotten.empty());
}

// Counts the blocks it hands out and takes back.
class CountingPool : public MemoryPoolBase {
public:
    using MemoryPoolBase::alloc;
    using MemoryPoolBase::free;
    // Overriding these names would hide the base class's other overloads, hence the using
    // declarations above. Blocks come from the global operator new and must go back through the
    // matching delete.
    void* alloc(std::size_t size) override {
        ++used;
        return ::operator new(size);
    }
    void free(void* p) override {
        --used;
        ::operator delete(p);
    }
    void init(int, int, bool) override {}
    // Blocks handed out and not yet returned: 0 means that everything came back.
    int used = 0;
};

TEST_F(ProjectileTest, AProjectilesBlockGoesBackToThePool) {
    ASSERT_NE(Projectile::mMemoryPool, nullptr);
    // Created before the slot that holds it, so it is released after the slot has let go of it.
    SmartPtr<CountingPool> pool(new CountingPool());
    ScopedSlot<IMemoryPool*> poolSlot(Projectile::mMemoryPool, pool);
    Projectile* p = fire(shell);
    EXPECT_EQ(pool->used, 1);
    p->resetProjectile();
    // A tick of no length: the projectile's block must be back without any further flight time.
    tick(0);
    EXPECT_EQ(pool->used, 0);

    // Without the pool nothing is made.
    ScopedSlot<IMemoryPool*> noPool(Projectile::mMemoryPool, nullptr);
    EXPECT_EQ(shell->createObject(), nullptr);
}

TEST_F(ProjectileTest, TheTimeLeftFallsWithTheWorldTime) {
    WorldPref::mWorldTime = 50.0;
    Projectile* p = fire(shell);
    const float life = p->getTime();
    for (float elapsed : {0.5f, 1.0f, 2.0f}) {
        WorldPref::mWorldTime = 50.0 + elapsed;
        // The life is under three seconds and may be shorter than the 2 s elapsed. The time left
        // is then expected to be negative, not held at zero.
        EXPECT_FLOAT_EQ(p->getTime(), life - elapsed);
    }
}

}  // namespace
}  // namespace tarvos::test

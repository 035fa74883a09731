// The weapon object: its magazines at construction, a linked weapon's shared timers, the messages it takes
// while put away and awake, the trigger latch, the barrel offsets and the re-simulation pass.
#include "tests/world/game/firearms/FireArmsTest.h"

namespace tarvos::test {
namespace {

using FireArmsObjectTest = FireArmsTest;

// An endless weapon starts with one magazine and a total of -1. Starting unloaded puts an empty
// magazine in front of the full ones, making four entries but still 90 rounds. A linked weapon
// holds the single entry -1, and zero magazines give an empty list, which must count as 0.
TEST_F(FireArmsObjectTest, MagazinesAtConstruction) {
    struct Case {
        int numOfMag;
        bool startUnloaded;
        int weaponLink;
        std::vector<int> mags;
        int total;
    };
    const Case cases[] = {
        {3, false, -1, {30, 30, 30}, 90},
        {-1, false, -1, {30}, -1},
        {3, true, -1, {0, 30, 30, 30}, 90},
        {3, false, 2, {-1}, -1},
        {0, false, -1, {}, 0},
    };
    for (const Case& c : cases) {
        gun->fireArmsSettings().numOfMag = c.numOfMag;
        gun->fireArmsSettings().startUnloaded = c.startUnloaded;
        gun->fireArmsSettings().weaponLink = c.weaponLink;
        FireArms* w = weapon();
        EXPECT_EQ(w->mMags, c.mags) << c.numOfMag << " " << c.startUnloaded << " " << c.weaponLink;
        EXPECT_EQ(w->getTotalAmmo(), c.total);
        // The remembered total has to start at the real one, because a later rise above it is
        // taken for a refill.
        EXPECT_EQ(w->mLastTotalAmmo, c.total);
    }
}

// Firing the linked weapon spends the partner's round and starts the partner's timer, while its
// own timer stays at 0. Code that reads the linked weapon's own timer would wrongly find it ready.
TEST_F(FireArmsObjectTest, ALinkedWeaponUsesItsPartnersMagazinesTimersAndChamber) {
    FireArms* partner = weapon();
    gun->fireArmsSettings().weaponLink = 1;
    FireArms* linked = weapon();
    EXPECT_EQ(linked->mMags, std::vector<int>{-1});
    linked->mLinkedWeapon = partner;
    partner->mMags = {12, 30};
    EXPECT_EQ(linked->getTotalAmmo(), 42);

    pull(linked);
    ASSERT_EQ(bots.fired.size(), 1u);
    EXPECT_FLOAT_EQ(partner->mTimeToFireFinished, 0.1f);
    EXPECT_FALSE(partner->mBulletInChamber);
    EXPECT_EQ(linked->mTimeToFireFinished, 0.0f);
    // The partner's countdown, moved by the linked weapon's tick, holds it back as well.
    linked->handleUpdate(1.0f / 30.0f, 0);
    EXPECT_FALSE(linked->isReadyToUseFire());
    // Only the linked weapon is ticked, yet the partner's chamber fills again and its magazine
    // goes from 12 to 11.
    run(linked, 0.1f);
    EXPECT_TRUE(partner->mBulletInChamber);
    EXPECT_EQ(partner->mMags, (std::vector<int>{11, 30}));
}

// While mDisabled is set, fire, alternate fire and reload are ignored. Enabling wakes the weapon
// for one second and a shot for fifteen; when the idle timer runs out, the weapon clears its own
// update flag.
TEST_F(FireArmsObjectTest, APutAwayWeaponTakesOnlyTheEnableMessageAndStaysAwakeForItsIdleTime) {
    FireArms* w = weapon();
    w->mDisabled = true;
    for (TemplateMessage m : {kFireArmsFire, kFireArmsAltFire, kFireArmsReload})
        w->handleMessage(m, nullptr);
    EXPECT_TRUE(bots.fired.empty());
    EXPECT_EQ(w->mTimeToReloadFinished, 0.0f);

    // The second argument lists the flags to clear, so the weapon is asleep before the enable
    // message, and the update flag found afterwards was set by it.
    w->updateFlags(0, OFHasUpdate);
    w->handleMessage(kFireArmsEnable, nullptr);
    EXPECT_FALSE(w->mDisabled);
    EXPECT_TRUE(w->getFlags() & OFHasUpdate);
    EXPECT_FLOAT_EQ(w->mIdleTimer, 1.0f);
    run(w, 1.0f);
    EXPECT_FALSE(w->getFlags() & OFHasUpdate);

    // The weapon is asleep again at this point, so the shot also has to switch the update back on.
    pull(w);
    EXPECT_FLOAT_EQ(w->mIdleTimer, 15.0f);
    EXPECT_TRUE(w->getFlags() & OFHasUpdate);
    run(w, 14.9f);
    EXPECT_TRUE(w->getFlags() & OFHasUpdate);
    run(w, 0.2f);
    EXPECT_FALSE(w->getFlags() & OFHasUpdate);
}

// A pull before each tick stands for a held trigger. Ten ticks are a third of a second, long
// enough for further shots at 10 rounds per second, but the latch allows just one.
TEST_F(FireArmsObjectTest, FireOnceGivesOneShotPerPress) {
    gun->fireArmsSettings().fireOnce = true;
    FireArms* w = weapon();
    const float tick = 1.0f / 30.0f;
    for (int i = 0; i < 10; ++i) {
        pull(w);
        w->handleUpdate(tick, 0);
    }
    EXPECT_EQ(bots.fired.size(), 1u);
    w->handleUpdate(tick, 0);  // released for one tick
    pull(w);
    EXPECT_EQ(bots.fired.size(), 2u);
}

// Without barrel positions the offset is the template's projectilePosition. With three barrels,
// index 3 is one past the last: the getter returns the first barrel and also writes 0 back to
// mNextBarrel, so calling it can change the weapon.
TEST_F(FireArmsObjectTest, TheActiveBarrelOffsetWrapsAfterTheLastBarrel) {
    gun->fireArmsSettings().projectilePosition = Vec3(0, 0, 9);
    EXPECT_EQ(weapon()->getActiveBarellOffset(), Vec3(0, 0, 9));
    for (float x : {1.0f, 2.0f, 3.0f})
        gun->addFireArmsPosition(Vec3(x, 0, 0), Vec3());
    gun->fireArmsSettings().asynchronyFire = true;
    FireArms* w = weapon();
    w->mNextBarrel = 3;
    EXPECT_EQ(w->getActiveBarellOffset(), Vec3(1, 0, 0));
    EXPECT_EQ(w->mNextBarrel, 0);
}

// A replayed tick must not count time twice. The step of 1.0 s is longer than all the countdowns,
// so any that moved would show; automatic fire and the pending delayed shot are held back too.
TEST_F(FireArmsObjectTest, AReSimulationPassMovesNoCountdownAndFiresNothing) {
    gun->fireArmsSettings().autoFire = true;
    gun->fireArmsSettings().fireDelay = 0.5f;
    FireArms* w = weapon();
    w->mTimeToReloadFinished = 0.5f;
    w->mTimeToFireFinished = 0.05f;
    w->mTimeToOverHeatFinished = 0.3f;
    w->mTimeToEjectClipFinished = 0.2f;
    w->mDelayedFirePending = true;
    w->handleUpdate(1.0f, kResimulationPass);
    EXPECT_EQ(w->mTimeToReloadFinished, 0.5f);
    EXPECT_EQ(w->mTimeToFireFinished, 0.05f);
    EXPECT_EQ(w->mTimeToOverHeatFinished, 0.3f);
    EXPECT_EQ(w->mTimeToEjectClipFinished, 0.2f);
    // This value was never set by the test: the timer starts at the template's fireDelay.
    EXPECT_EQ(w->mFireDelayTimer, 0.5f);
    EXPECT_EQ(w->mClock, 0.0f);
    EXPECT_TRUE(bots.fired.empty());
}

// The weapon remembers under which action number it recoiled. Replaying action 7 applies the
// recoil again, so the soldier gets the same push as the first time; action 8 had no shot and adds
// none.
TEST_F(FireArmsObjectTest, AReSimulationPassRepeatsTheRecoilOfTheReplayedAction) {
    gun->fireArmsSettings().hasRecoilForce = true;
    FireArms* w = heldWeapon();
    game.inputIndex = 7;
    pull(w);
    EXPECT_EQ(linesOf("soldier.calcRecoil").size(), 1u);
    w->handleUpdate(1.0f / 30.0f, kResimulationPass);
    EXPECT_EQ(linesOf("soldier.calcRecoil").size(), 2u);
    game.inputIndex = 8;
    w->handleUpdate(1.0f / 30.0f, kResimulationPass);
    EXPECT_EQ(linesOf("soldier.calcRecoil").size(), 2u);
}

}  // namespace
}  // namespace tarvos::test

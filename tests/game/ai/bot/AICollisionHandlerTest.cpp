/*
 * Drives an AICollisionHandler directly: it follows bots' projectiles past their target points,
 * warns bots near a shot or an impact, and passes hits on to the bots involved. A tracking test
 * lists its projectile with a fake object manager, hands it to the handler, then moves it and
 * calls the update once per sample. The warning and hit tests place bots at measured distances and
 * read the fires each of them received, or the shooter's fire correction data and spotted objects.
 * Global slots such as the object manager and the player manager are pointed at the tests' own
 * fakes, so these have to outlive their slot.
 */
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/game/ai/bot/TrackerWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvos::test {

using namespace tracker;

// The projectiles in flight, as the object manager lists them; made after the projectiles, which then
// belong to the test and not to the manager.
struct Flying {
    // The order of the members matters: objects takes calls by reference and slot takes the
    // address of objects, and destruction runs in reverse, so whatever is referred to is still
    // there until its user is gone.
    CallLog calls;
    FakeObjectManager objects{calls};
    ScopedSlot<quor::tal2::world::IObjectManager*> slot{quor::tal2::world::objectManager, &objects};
};

// The target is about 10 from the start. The samples at x 5 and 9 fall short of it and the one at
// 11 is beyond, so 9 and 11 become the pair around the target. The sample at x 20 comes after the
// passing and changes neither the points nor the height, which stays 4 although the projectile is
// then at 9.
TEST_F(AICollisionHandlerTest, TrackingKeepsThePointsAroundTheTargetsDistanceAndTheHighestPoint) {
    Shot shot(31);
    shot.moveTo(Vec3(0.0f, 1.0f, 0.0f));
    Flying flying;
    flying.objects.addProjectile(&shot);
    handler.addBotProjectile(2, &shot, Vec3(10.0f, 0.0f, 0.0f));
    for (const Vec3& at :
        {Vec3(5.0f, 3.0f, 0.0f), Vec3(9.0f, 4.0f, 0.0f), Vec3(11.0f, 2.0f, 0.0f), Vec3(20.0f, 9.0f, 0.0f)}) {
        shot.moveTo(at);
        // The handler sees the projectile only when it is updated, so every position needs an
        // update of its own; two moves before one update would lose the first.
        handler.updateBotProjectiles();
    }
    EXPECT_TRUE(handler.botProjectilePassedPoint(2));
    EXPECT_EQ(Vec3(handler.botProjectilePrePoint(2)), Vec3(9.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vec3(handler.botProjectilePostPoint(2)), Vec3(11.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vec3(handler.botProjectileTargetPoint(2)), Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(handler.botProjectileMaxHeight(2), 4.0f) << "not sampled once it passed";

    // A target at the muzzle is passed at the first sample.
    handler.addBotProjectile(1, &shot, Vec3(shot.getAbsolutePosition()));
    handler.updateBotProjectiles();
    EXPECT_TRUE(handler.botProjectilePassedPoint(1));
    // Removing has to clear the passed mark as well as the active one, or the next projectile of
    // this bot would start out as passed.
    handler.removeBotProjectile(1);
    EXPECT_FALSE(handler.botProjectileActive(1) || handler.botProjectilePassedPoint(1));
    flying.objects.removeProjectile(&shot);
}

// The projectile leaves the manager's list first and is destroyed after that, so at the second
// update its address no longer leads to an object. The list is what tells the handler that it is
// gone.
TEST_F(AICollisionHandlerTest, AProjectileGoneWithoutItsTimeOutEndsTheTrackingUnread) {
    // Held by value: world objects come from a pool the tests do not have.
    std::optional<Shot> shot(std::in_place, 32u);
    Flying flying;
    flying.objects.addProjectile(&*shot);
    handler.addBotProjectile(3, &*shot, Vec3(50.0f, 0.0f, 0.0f));
    handler.updateBotProjectiles();
    // Shows that the tracking was running before the removal; without this the final checks would
    // also hold for a projectile that was never tracked.
    ASSERT_TRUE(handler.botProjectileActive(3));
    flying.objects.removeProjectile(&*shot);
    shot.reset();
    handler.updateBotProjectiles();
    EXPECT_FALSE(handler.botProjectileActive(3));
    EXPECT_FALSE(handler.botProjectilePassedPoint(3));
}

// A maximum raised after the handler was made (an admin's autoexec) grows the records at the first use of a new
// id; an id beyond the maximum reads fresh and writes nothing.
TEST_F(AICollisionHandlerTest, RecordsGrowToARaisedMaximumAndABotIdBeyondItReadsFreshAndWritesNothing) {
    Shot shot(33);
    Flying flying;
    flying.objects.addProjectile(&shot);
    EXPECT_EQ(handler.getBotProjectileCount(), 4);
    // A negative maximum counts as zero records.
    EXPECT_EQ(AICollisionHandler(-3).getBotProjectileCount(), 0);
    // Raising the setting alone changes nothing; the records grow when a bot id they do not cover
    // yet is added.
    settings.maxNBots = 9;
    EXPECT_EQ(handler.getBotProjectileCount(), 4);
    // With a maximum of 9 the valid ids are 0 to 8: 4 is the first one past the initial four
    // records, 8 is the last valid one, and 9 and -1 lie just outside on either side.
    const struct {
        int id;
        bool kept;
    } cases[] = {{4, true}, {8, true}, {9, false}, {-1, false}};
    for (const auto& c : cases) {
        // The reading methods take an unsigned id, so -1 arrives there as the largest unsigned
        // value and has to fail the upper bound.
        const auto id = static_cast<unsigned int>(c.id);
        handler.addBotProjectile(c.id, &shot, Vec3(10.0f, 0.0f, 0.0f));
        handler.updateBotProjectiles();
        EXPECT_EQ(handler.botProjectileActive(id), c.kept) << c.id;
        EXPECT_EQ(Vec3(handler.botProjectileTargetPoint(id)), c.kept ? Vec3(10.0f, 0.0f, 0.0f) : Vec3(0.0f, 0.0f, 0.0f))
            << c.id;
        // Also called for the ids that were refused, so removing has to cope with an id that has
        // no record.
        handler.removeBotProjectile(id);
        EXPECT_FALSE(handler.botProjectileActive(id)) << c.id;
    }
    EXPECT_EQ(handler.getBotProjectileCount(), 9);
    flying.objects.removeProjectile(&shot);
}

TEST_F(AICollisionHandlerTest, TheLineOfFireDistanceIsInTheGroundPlaneAndAZeroLineIsItsPoint) {
    // (point, from, to, distance)
    struct Case {
        Vec3 point, from, to;
        float distance;
    };
    // The first point is 3 beside the middle of the line, and the second gives the same 3 because
    // heights are ignored. The next two lie 3 past the start and 3 past the end and 4 aside, so
    // the nearest end counts: the root of 9 + 16 is 5. The last line runs straight up, has no
    // length in the ground plane and is measured as a single point.
    const Case cases[] = {
        {Vec3(5.0f, 0.0f, 3.0f), Vec3(0.0f, 0.0f, 0.0f), Vec3(10.0f, 0.0f, 0.0f), 3.0f},
        {Vec3(5.0f, 90.0f, 3.0f), Vec3(0.0f, -4.0f, 0.0f), Vec3(10.0f, 7.0f, 0.0f), 3.0f},
        {Vec3(-3.0f, 0.0f, 4.0f), Vec3(0.0f, 0.0f, 0.0f), Vec3(10.0f, 0.0f, 0.0f), 5.0f},
        {Vec3(13.0f, 0.0f, 4.0f), Vec3(0.0f, 0.0f, 0.0f), Vec3(10.0f, 0.0f, 0.0f), 5.0f},
        {Vec3(3.0f, 0.0f, 4.0f), Vec3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 20.0f, 0.0f), 5.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AICollisionHandler::distanceXZPointSegment(c.point, c.from, c.to), c.distance)
            << c.point.x << " " << c.point.z;
}

TEST_F(AICollisionHandlerTest, AShotWarnsEnemyBotsNearerThanFiftyMetresOfTheShooter) {
    WarnedBot& near = botAt(Pos3(49.9f, 0.0f, 0.0f));
    // Fifty metres straight above the shooter: height counts for this distance, unlike for the
    // line of fire, and exactly 50 is already too far.
    WarnedBot& atLimit = botAt(Pos3(0.0f, 50.0f, 0.0f));
    WarnedBot& friendly = botAt(Pos3(1.0f, 0.0f, 0.0f), 1);
    WarnedBot& off = botAt(Pos3(2.0f, 0.0f, 0.0f));
    // Well within range, so only the deactivation can keep this bot from being warned.
    off.deactivated = true;
    timer.gameTime = 8.0f;
    // A human's simulated shot: no bot of its own, nothing tracked, the enemies warned all the same.
    handler.handleProjectileFire(Pos3(0.0f, 0.0f, 30.0f), nullptr, &shooter);
    EXPECT_TRUE(warned(near));
    EXPECT_FALSE(warned(atLimit));
    EXPECT_FALSE(warned(friendly));
    EXPECT_FALSE(warned(off));
    // With no firing object given, the warning carries the handle for none. Its end position is
    // the position passed in, and its fire time is the game time of the call.
    const FireObject& fire = *near.fires[0].first;
    EXPECT_EQ(near.fires[0].second, 0xFFFFFFFFu);
    EXPECT_EQ(Vec3(fire.getEndPosition()), Vec3(0.0f, 0.0f, 30.0f));
    EXPECT_FALSE(fire.isIndirect());
    EXPECT_EQ(fire.getFireTime(), 8.0f);
    EXPECT_EQ(fire.getDecayRate(), 1.0f);
}

// The line runs from the shooter to the impact at x 100. Bots 9.9 to either side of it are warned,
// one of them 300 up, while exactly 10 is outside. The bot of the shooter's team stands on the
// line itself and still hears nothing.
TEST_F(AICollisionHandlerTest, AnImpactWarnsEnemyBotsNearerThanTenMetresOfTheLineWhateverTheirHeight) {
    WarnedBot& near = botAt(Pos3(50.0f, 0.0f, 9.9f));
    WarnedBot& high = botAt(Pos3(50.0f, 300.0f, -9.9f));
    WarnedBot& atLimit = botAt(Pos3(50.0f, 0.0f, 10.0f));
    WarnedBot& friendly = botAt(Pos3(50.0f, 0.0f, 0.0f), 1);
    handler.handleIndirectProjectileHit(&shooter, firing.get(), Pos3(100.0f, 0.0f, 0.0f), -1);
    EXPECT_TRUE(warned(near));
    EXPECT_TRUE(warned(high));
    EXPECT_FALSE(warned(atLimit));
    EXPECT_FALSE(warned(friendly));
}

// The impact is straight below the shooter, so the line has no length in the ground plane. The
// bots are then 5 and 10 from that point, and 10 is no longer near.
TEST_F(AICollisionHandlerTest, AnImpactAtTheShootersOwnGroundPointWarnsByTheDistanceToIt) {
    WarnedBot& near = botAt(Pos3(3.0f, 0.0f, 4.0f));
    WarnedBot& far = botAt(Pos3(6.0f, 0.0f, 8.0f));
    handler.handleIndirectProjectileHit(&shooter, firing.get(), Pos3(0.0f, -20.0f, 0.0f), -1);
    EXPECT_TRUE(warned(near));
    EXPECT_FALSE(warned(far));
}

TEST_F(AICollisionHandlerTest, FiredStrengthFollowsTheTargetsStrengthTypeAndOnlyForAnActiveBot) {
    FakeBotWeapon weapon{&weaponTemplate};
    // Each strength is a different power of two, so a sum tells exactly which entries went into
    // it.
    for (int i = 0; i < 6; ++i)
        weaponTemplate.strengths[i] = 1 << i;
    // (target's strength type, deactivated shooter, strength added to slot 1)
    struct Case {
        int type;
        bool deactivated;
        float added;
    };
    // Type 0 adds entries 0 to 3 (1 + 2 + 4 + 8 = 15), and types 1 to 3 each start one entry
    // later. Type 4 adds entry 4 alone, type 5 adds entries 2, 3 and 5 (4 + 8 + 32 = 44), and type
    // 7 adds nothing.
    for (const Case& c : {Case{0, false, 15.0f}, Case{1, false, 14.0f}, Case{2, false, 12.0f}, Case{3, false, 8.0f},
             Case{4, false, 16.0f}, Case{5, false, 44.0f}, Case{7, false, 0.0f}, Case{0, true, 0.0f}}) {
        manager.bots.clear();
        WarnedBot& own = botAt(Pos3(0.0f, 0.0f, 0.0f), 1);
        own.id = 20;
        own.deactivated = c.deactivated;
        auto* armament = new FakeArmamentView(&record(own.equipment));
        armament->active = 1;
        // The weapon sits in slot 1 behind an empty slot 0, so the strength must land at index 1
        // and index 0 must stay zero.
        armament->weapons = {nullptr, &weapon};
        record(own.equipment).addPlugIn(armament);
        own.target = place(Pos3(0.0f, 0.0f, 40.0f), -1.0f, 2);
        record(own.target).addPlugIn(new FakeTypedPhysicalView(&record(own.target), c.type));
        own.spotted[own.target] = Bot::SpottedObject();
        handler.handleProjectileFire(Pos3(0.0f, 0.0f, 0.0f), nullptr, &shooter);
        EXPECT_EQ(own.spotted[own.target].firedStrength[1], c.added) << c.type << " " << c.deactivated;
        EXPECT_EQ(own.spotted[own.target].firedStrength[0], 0.0f);
    }
}

// The BotWorld's bot fires: its player (id 7, team 1) owns the projectile, its seat is the firing object.
class AICollisionHandlerHitTest : public AICollisionHandlerTest {
protected:
    AICollisionHandlerHitTest() {
        seat->handle = firingHandle;
        makeBot();
        manager.bots.push_back(bot.get());
        players->addPlayer(&gamePlayer);
        shot.owner = 7;
        Mat4 placed = Mat4::getIdentity();
        placed.at(3) = Vec3(100.0f, 0.0f, 0.0f);
        shot.setAbsoluteTransformation(placed);
        // Gives the bot's fire correction data the id of this projectile, so that a hit by it
        // counts as the result of the bot's own last shot.
        bot->getFireCorrectionData()->shotId = static_cast<int>(shot.mId);
        struckVehicle->handle = place(Pos3(100.0f, 0.0f, 0.0f), -1.0f, 1);
        struckVehicle->side = 1;
        // Only struck exposes an AI object; bare stays without one, for the case of a hit on
        // something the AI does not know.
        struck.setComponent(IID_IAIObject, struckVehicle.get());
    }
    // Takes the AI object out of the body while both still exist, since the members are destroyed
    // only after this has run.
    ~AICollisionHandlerHitTest() override { struck.setComponent(IID_IAIObject, nullptr); }
    const Vec3& missPoint() { return bot->getFireCorrectionData()->missPoint; }

    quor::tal2::SmartPtr<StandInProjectileTemplate> shotTemplate{new StandInProjectileTemplate()};
    StandInProjectile shot{shotTemplate.get()};
    quor::tal2::SmartPtr<FakeSightObject> struckVehicle{new FakeSightObject()};
    FakeBotGamePlayer::Body struck, bare;
    quor::tal2::SmartPtr<FakePlayerManager> players{new FakePlayerManager()};

private:
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayers{quor::tal2::world::playerManager, players.get()};
};

TEST_F(AICollisionHandlerHitTest, AStruckBotOfTheShootersTeamGetsADirectHitAndTheShooterCountsIt) {
    WarnedBot& victim = botAt(Pos3(100.0f, 0.0f, 0.0f), 1);
    // Makes the victim the driver of the struck vehicle, which is how the handler gets from the
    // vehicle to a bot.
    manager.drivers[struckVehicle.get()] = &victim;
    WarnedBot& enemy = botAt(Pos3(50.0f, 0.0f, 5.0f));
    // The shooter has to know the vehicle as a spotted object beforehand, because the hit is
    // counted in that entry.
    bot->event_SpottedEnemyObject(struckVehicle->handle, Vec3(0.0f, 0.0f, 0.0f), 0xFFFFFFFFu,
        &record(struckVehicle->handle));
    // The contact point differs from the projectile's place at x 100 on purpose: the miss point
    // takes the contact point, while the victim's warning ends at x 100.
    handler.handleCollision(&shot, &struck, Vec3(99.0f, 1.0f, 0.0f));
    ASSERT_EQ(victim.fires.size(), 1u) << "no line warning for the shooter's team";
    EXPECT_TRUE(victim.fires[0].first->isIndirect());
    EXPECT_EQ(victim.fires[0].second, firingHandle);
    EXPECT_EQ(Vec3(victim.fires[0].first->getEndPosition()), Vec3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(bot->getSpottedObjectFromHandle(struckVehicle->handle)->hitCount, 1);
    EXPECT_EQ(missPoint(), Vec3(99.0f, 1.0f, 0.0f)) << "a hit on another object than the target is a miss";
    ASSERT_EQ(enemy.fires.size(), 1u);
    EXPECT_FALSE(enemy.fires[0].first->isIndirect());
}

TEST_F(AICollisionHandlerHitTest, AStruckObjectWithoutAIPartGivesTheShotHitAndTheWarningOnly) {
    WarnedBot& enemy = botAt(Pos3(50.0f, 0.0f, 5.0f));
    handler.handleCollision(&shot, &bare, Vec3(98.0f, 0.0f, 0.0f));
    EXPECT_EQ(missPoint(), Vec3(98.0f, 0.0f, 0.0f));
    EXPECT_EQ(enemy.fires.size(), 1u);
}

// With no struck object the fire correction data is left alone, so the miss point stays at zero,
// unlike a hit on a body without an AI object.
TEST_F(AICollisionHandlerHitTest, AGroundHitGivesOnlyTheLineWarning) {
    WarnedBot& enemy = botAt(Pos3(50.0f, 0.0f, 5.0f));
    WarnedBot& aside = botAt(Pos3(50.0f, 0.0f, 20.0f));
    handler.handleCollision(&shot, nullptr, Vec3(97.0f, 0.0f, 0.0f));
    EXPECT_EQ(missPoint(), Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(enemy.fires.size(), 1u);
    EXPECT_TRUE(aside.fires.empty());
}

}  // namespace tarvos::test

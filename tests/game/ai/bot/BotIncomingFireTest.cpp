/*
 * Covers two kinds of memory a bot keeps about shots. Incoming fire is added by event and aged by
 * updateMemory, which also maintains the attackers that refer to it. The bot's own tracked shot is
 * followed through its fire correction data, which hit, miss and timeout events update with help
 * from the collision handler. Game time has to be set before each update or event that depends on
 * it.
 */
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/world/FireObject.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/game/ai/bot/BotWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::gw::ai;
using quor::tal2::Vec3;

namespace bot_fire {

// The tracker's points for every bot, and the records the bots removed.
struct ScriptedTracker : IAICollisionHandler {
    void handleProjectileTimeout(quor::tal2::world::IObject*) override {}
    // The points and the height carry the distinct values 1 to 4, so a mix-up between fields would
    // show.
    bool botProjectilePassedPoint(unsigned int) override { return true; }
    Pos3 botProjectilePrePoint(unsigned int) override { return Pos3(1.0f, 0.0f, 0.0f); }
    Pos3 botProjectilePostPoint(unsigned int) override { return Pos3(2.0f, 0.0f, 0.0f); }
    Pos3 botProjectileTargetPoint(unsigned int) override { return Pos3(3.0f, 0.0f, 0.0f); }
    float botProjectileMaxHeight(unsigned int) override { return 4.0f; }
    // Removal is only noted, so a test can count how often a record is freed.
    void removeBotProjectile(unsigned int id) override { removed.push_back(id); }
    std::vector<unsigned int> removed;
};

}  // namespace bot_fire

using namespace bot_fire;

class BotIncomingFireTest : public BotWorld {
protected:
    // A fire of the strengths (types 0 to 5) at the game time.
    void fire(unsigned int attacker, float time, std::vector<float> strengths, bool flagged = false,
        float decay = 1.0f) {
        // Pads the list with zeros, so the pointer handed over covers all six types even when a
        // test names only one or two.
        strengths.resize(6, 0.0f);
        bot->event_projectile(new FireObject(Pos3(0.0f, 0.0f, 0.0f), Pos3(1.0f, 0.0f, 0.0f), strengths.data(), flagged,
                                  time, decay),
            attacker);
    }
    void rememberAt(float time) {
        timer.gameTime = time;
        bot->updateMemory(1.0);
    }
    // Equipment with a physical view of the strength type.
    void equipOfType(int type) {
        // The type of the physical view selects which strength counts as fire against the bot
        // itself.
        const unsigned int handle = place(Pos3(0.0f, 0.0f, 0.0f), -1.0f, 1);
        record(handle).addPlugIn(new FakeTypedPhysicalView(&record(handle), type));
        bot->setCurrentEquipment(handle);
    }
};

// With strengths 1 and 2 the total is 3, and equipment of type 1 counts only the 2. The flag makes
// these 30 and 20. Age 1 with decay 1 halves them, and so does age 2 with decay 0.5, so a smaller
// decay makes fire fade more slowly.
TEST_F(BotIncomingFireTest, TotalsWeighFlaggedFireTenfoldAndFallWithAge) {
    makeBot();
    rememberAt(10.0f);
    EXPECT_EQ(bot->getIncommingFireTotalStrength(), 0.0f);
    EXPECT_EQ(bot->getIncommingFireTotalStrengthAgainstSelf(), 0.0f);
    EXPECT_EQ(bot->getAttackerStrength(), 0.0f);

    // (flagged, age, decay, total, against self of type 1)
    struct Case {
        bool flagged;
        float age, decay, total, self;
    };
    for (const Case& c : {Case{false, 0.0f, 1.0f, 3.0f, 2.0f}, Case{true, 0.0f, 1.0f, 30.0f, 20.0f},
             Case{true, 1.0f, 1.0f, 15.0f, 10.0f}, Case{false, 2.0f, 0.5f, 1.5f, 1.0f}}) {
        makeBot();
        equipOfType(1);
        fire(9, 10.0f - c.age, {1.0f, 2.0f}, c.flagged, c.decay);
        rememberAt(10.0f);
        EXPECT_FLOAT_EQ(bot->getIncommingFireTotalStrength(), c.total) << c.flagged << " " << c.age;
        EXPECT_FLOAT_EQ(bot->getIncommingFireTotalStrengthAgainstSelf(), c.self) << c.flagged << " " << c.age;
    }
}

TEST_F(BotIncomingFireTest, AnOlderFireGoesAfterTheKeepTimeOfSixtyOverTheEntriesAtMostFive) {
    // (entries, age of the older fire, kept)
    struct Case {
        int entries;
        float age;
        bool kept;
    };
    for (const Case& c : {Case{2, 5.0f, true}, Case{2, 5.5f, false}, Case{12, 4.9f, true}, Case{13, 4.9f, false}}) {
        makeBot();
        fire(1, 20.0f - c.age, {1.0f});
        for (int i = 1; i < c.entries; ++i)
            fire(1, 20.0f, {1.0f});
        rememberAt(20.0f);
        const std::size_t left = bot->getIncommingFire()->size();
        EXPECT_EQ(left, std::size_t(c.kept ? c.entries : c.entries - 1)) << c.entries << " " << c.age;
    }
}

// At 299 seconds the fire is far past its own keep time and survives only because its attacker
// still refers to it. The attacker's limit is exclusive: 300 is too old for one attacker, and 10
// for forty.
TEST_F(BotIncomingFireTest, AnAttackersLatestFireStaysWhileTheAttackerIsKept) {
    // (attackers, age at the second update, still attacking)
    struct Case {
        int attackers;
        float age;
        bool kept;
    };
    for (const Case& c :
        {Case{1, 299.0f, true}, Case{1, 300.0f, false}, Case{40, 9.9f, true}, Case{40, 10.0f, false}}) {
        makeBot();
        for (int a = 0; a < c.attackers; ++a)
            fire(100 + a, 0.0f, {0.0f, 2.0f});
        // The first update enters the attackers; the second one ages them.
        rememberAt(1.0f);
        rememberAt(c.age);
        float time = 0.0f;
        EXPECT_EQ(bot->isAttacking(100, time), c.kept) << c.attackers << " " << c.age;
        // For an attacker that is not known, isAttacking sets the time to -1000 instead of leaving
        // it alone.
        EXPECT_EQ(time, c.kept ? 0.0f : -1000.0f);
        EXPECT_EQ(bot->getIncommingFire()->size(), std::size_t(c.attackers)) << "the fire outlives its attacker once";
    }
    float time = 0.0f;
    EXPECT_FALSE(bot->isAttacking(7, time));
    EXPECT_EQ(time, -1000.0f);
}

TEST_F(BotIncomingFireTest, AResetDropsTheFireAndTheAttackersThatPointedAtIt) {
    makeBot();
    fire(5, 1.0f, {1.0f});
    rememberAt(2.0f);
    float time = 0.0f;
    ASSERT_TRUE(bot->isAttacking(5, time));
    bot->reset();
    EXPECT_FALSE(bot->isAttacking(5, time));
    // An attacker left over from before the reset would still refer to deleted fire, so this
    // update and the strength query check that both lists were emptied together.
    rememberAt(3.0f);
    EXPECT_EQ(bot->getAttackerStrength(), 0.0f);
    EXPECT_TRUE(bot->getAttackers().empty());
}

class BotShotTest : public BotWorld {
protected:
    // Every shot test starts with shot 5 tracked and aimed at body, so events for another shot id
    // or another object can be told apart.
    BotShotTest() {
        makeBot();
        correction().shotId = 5;
        correction().target = &body;
    }
    FireCorrectionData& correction() { return *bot->getFireCorrectionData(); }

    ScriptedTracker tracker;
    FakeBotGamePlayer::Body body, other;

private:
    // Declared after the tracker and so destroyed first, which ends the slot while the tracker
    // still exists.
    ScopedSlot<IAICollisionHandler*> mTracker{aiCollisionHandler, &tracker};
};

TEST_F(BotShotTest, AMissOfTheTrackedShotTakesTheTrackersPointsAndFreesTheRecord) {
    timer.gameTime = 12.0f;
    bot->event_shotMissed(5, Vec3(7.0f, 0.0f, 0.0f));
    EXPECT_FALSE(correction().hit);
    EXPECT_TRUE(correction().resultKnown && correction().pathKnown && correction().passedPoint);
    EXPECT_EQ(correction().missPoint, Vec3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(correction().missTime, 12.0f);
    EXPECT_EQ(Vec3(correction().prePoint), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vec3(correction().postPoint), Vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vec3(correction().targetPoint), Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(correction().maxHeight, 4.0f);
    // The record is freed under 2, which is not the shot id 5.
    EXPECT_EQ(tracker.removed, std::vector<unsigned int>{2});
}

TEST_F(BotShotTest, AHitOnAnotherObjectCountsAsAMissAndOtherShotsChangeNothing) {
    bot->event_shotHit(5, &other, Vec3(8.0f, 0.0f, 0.0f));
    EXPECT_FALSE(correction().hit);
    EXPECT_EQ(correction().missPoint, Vec3(8.0f, 0.0f, 0.0f));
    EXPECT_EQ(tracker.removed.size(), 1u);

    // A true hit sets the result, clears pathKnown and frees no record; the count stays at 1 until
    // shot 5 times out.
    bot->event_shotHit(5, &body, Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(correction().hit && correction().resultKnown);
    EXPECT_FALSE(correction().pathKnown);

    // Had the miss of shot 6 been taken for the tracked one, hit would now be false.
    bot->event_shotMissed(6, Vec3(9.0f, 0.0f, 0.0f));
    bot->event_shotTimeOut(6);
    EXPECT_TRUE(correction().hit);
    EXPECT_EQ(tracker.removed.size(), 1u);
    bot->event_shotTimeOut(5);
    EXPECT_EQ(tracker.removed.size(), 2u);
}

TEST_F(BotShotTest, ANewTargetZeroesTheCorrectionAndTakesTheTargetsWorldObject) {
    // These values differ from what newTarget sets, and the fixture has already put body in
    // target, so each check sees a real change.
    correction().correction = Vec3(1.0f, 2.0f, 3.0f);
    correction().missTime = 4.0f;
    correction().hit = false;
    correction().resultKnown = false;
    correction().newTarget(0x1234u);
    EXPECT_EQ(correction().correction, Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(correction().missTime, -1.0f);
    EXPECT_TRUE(correction().hit && correction().resultKnown && correction().newShot);
    EXPECT_EQ(correction().target, nullptr) << "a handle that does not resolve has no world object";
}

}  // namespace tarvos::test

/*
 * Checks which sounds a bot takes in, how it draws its chance of missing one, and how long it
 * remembers a source. A test builds a listener at the origin, places sources along the x axis,
 * sends sound events with hearAt and refreshes the memory with recallAt before it reads the list.
 * Game time is set by hand at each step. The bots share one hearing generator, which the fixture
 * seeds anew for each test.
 */
#include "core/Random.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/game/ai/bot/BotWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test {

using namespace quor::gw::ai;

namespace bot_hearing {

// A mobile view whose sound reaches the radius.
struct LoudMobile : FakeMobileView {
    LoudMobile(Information* record, float radius) : FakeMobileView(record), radius(radius) {}
    float getSoundSphereRadius() override { return radius; }
    float radius;
};

struct ShootingBot : BotMain {
    using BotMain::BotMain;
    // Sets the firing time directly, so a test can make the bot deaf without a real shot.
    void firedAt(float time) { lastFiringTime = time; }
};

}  // namespace bot_hearing

using namespace bot_hearing;

class BotHearingTest : public BotWorld {
protected:
    // The generator is static and keeps its state between tests, so a fixed seed makes the draws
    // repeat.
    BotHearingTest() { BotMain::hearingRandom().setSeed(0x759DC150u); }

    // The bot listens from the origin, with a mobile view of its own or without one.
    ShootingBot& listener(bool mobile) {
        // The listener's own mobile view has a sound radius of 0. Passing false leaves that view
        // out, which is the case where a sound can be missed by chance.
        ShootingBot& made = makeBot<ShootingBot>();
        const unsigned int handle = place(Pos3(0.0f, 0.0f, 0.0f), -1.0f, 1);
        if (mobile)
            record(handle).addPlugIn(new LoudMobile(&record(handle), 0.0f));
        made.setCurrentEquipment(handle);
        return made;
    }
    unsigned int source(float distance, float radius = 50.0f) {
        const unsigned int handle = place(Pos3(distance, 0.0f, 0.0f), -1.0f, 2);
        record(handle).addPlugIn(new LoudMobile(&record(handle), radius));
        return handle;
    }
    void hearAt(float time, unsigned int handle) {
        timer.gameTime = time;
        bot->event_soundEmitter(handle);
    }
    void recallAt(float time) {
        timer.gameTime = time;
        static_cast<BotMain*>(bot.get())->updateHearingMemory(1.0);
    }
    std::size_t heard() { return bot->getSoundEmittingEnemyObjects().size(); }
};

// The 26 sources stand at 0, 2, ... 50, so the last lies exactly on the radius and still counts as
// heard, while 50.5 does not.
TEST_F(BotHearingTest, AListenerWithAMobilePartHearsEverySoundInRangeEvenWithoutAMaximumSpeed) {
    listener(true);
    std::vector<unsigned int> sources;
    for (int i = 0; i <= 25; ++i)
        sources.push_back(source(2.0f * float(i)));
    const unsigned int beyond = source(50.5f);
    for (unsigned int handle : sources)
        hearAt(10.0f, handle);
    hearAt(10.0f, beyond);
    recallAt(10.0f);
    EXPECT_EQ(heard(), sources.size());
    for (Bot::SoundEmittingObject* sound : bot->getSoundEmittingEnemyObjects()) {
        EXPECT_TRUE(sound->heardNow);
        EXPECT_NE(sound->handle, beyond);
    }
}

TEST_F(BotHearingTest, HearingDrawsFromTheBotsOwnGeneratorAndLeavesTheSharedOneAlone) {
    listener(false);
    // Read after the bot is built, so only draws made by hearing could alter it.
    const std::int32_t shared = quor::tal2::Rand.getState();
    quor::tal2::Random expected;
    expected.setSeed(0x759DC150u);
    std::size_t expectedHeard = 0;
    for (int i = 0; i < 40; ++i) {
        const float d = 1.25f * float(i);
        const float share = d / 50.0f;
        // The chance of missing rises evenly from 0.01 at the source to 0.15 at the radius; at 25
        // of 50 it is 0.08. A sound is heard when the draw is strictly above it.
        const float miss = 0.01f * (1.0f - share) + 0.15f * share;
        expectedHeard += miss < expected.getUniform() ? 1 : 0;
        hearAt(10.0f, source(d));
    }
    // Equal states show that each of the 40 sounds cost exactly one draw, in the order of the
    // events.
    EXPECT_EQ(BotMain::hearingRandom().getState(), expected.getState());
    EXPECT_EQ(quor::tal2::Rand.getState(), shared);
    recallAt(10.0f);
    EXPECT_EQ(heard(), expectedHeard);
    EXPECT_EQ(quor::tal2::Rand.getState(), shared);
}

TEST_F(BotHearingTest, ABotThatFiredLessThanThreeSecondsAgoTakesNoNewSoundAndReHearsNone) {
    ShootingBot& made = listener(true);
    const unsigned int known = source(10.0f);
    hearAt(10.0f, known);
    recallAt(10.0f);
    ASSERT_EQ(heard(), 1u);
    // At time 20 this shot is 2.9 seconds old, so the new source is ignored. The known one stays
    // listed, no longer heard now, though its time moves on to 20.
    made.firedAt(17.1f);
    const std::int32_t before = BotMain::hearingRandom().getState();
    hearAt(20.0f, source(5.0f));
    recallAt(20.0f);
    EXPECT_EQ(heard(), 1u);
    EXPECT_FALSE(bot->getSoundEmittingEnemyObjects().front()->heardNow);
    EXPECT_EQ(bot->getSoundEmittingEnemyObjects().front()->time, 20.0f);
    EXPECT_EQ(BotMain::hearingRandom().getState(), before) << "no draws while deaf";
    // Three seconds after firing it hears again.
    made.firedAt(16.0f);
    // Only the recall is repeated: a known source is heard again without a new sound event.
    recallAt(20.0f);
    EXPECT_TRUE(bot->getSoundEmittingEnemyObjects().front()->heardNow);
}

// The quiet source moves to 80, beyond its radius of 50, and goes unheard from the recall at 11.
// It is still listed at 41.0 and gone at 41.5. The source whose record was dropped disappears at
// the first recall instead of waiting.
TEST_F(BotHearingTest, AnUnheardSoundStaysThirtySecondsAndAGoneSourceIsDropped) {
    for (float unheardFor : {30.0f, 30.5f}) {
        listener(true);
        const unsigned int quiet = source(10.0f);
        const unsigned int gone = source(12.0f);
        hearAt(10.0f, quiet);
        hearAt(10.0f, gone);
        drop(gone);
        record(quiet).moveTo(Pos3(80.0f, 0.0f, 0.0f));
        recallAt(11.0f);
        ASSERT_EQ(heard(), 1u);
        EXPECT_FALSE(bot->getSoundEmittingEnemyObjects().front()->heardNow);
        recallAt(11.0f + unheardFor);
        EXPECT_EQ(heard(), unheardFor == 30.0f ? 1u : 0u) << unheardFor;
    }
}

}  // namespace tarvos::test

/*
 * Exercises the radio that gives bots a decaying strength for messages they have heard. A message
 * is subscribed first, then arrives as a broadcast or a local message and raises a bot's strength,
 * and update() lowers it again as game time passes. The tests drive that path through the
 * fixture's helpers, setting the timer before each update. Bots come from the shared manager,
 * which local messages consult for position, side and life.
 */
#include "game/ai/manager/AIRadio.h"
#include "tests/game/ai/manager/ManagerFixture.h"
#include "tests/support/DebugCapture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace tarvos::test {
namespace {

using quor::gw::ai::AIRadio;
using quor::tal2::Pos3;

constexpr int kFollowMe = 48;

class Radio : public ManagerFixture {
protected:
    Radio() : radio(world) {}
    float strength(int botId = 0, int message = kFollowMe) { return radio.getMessageStrength(message, botId); }
    void fadeAt(float gameTime) {
        timer.gameTime = gameTime;
        radio.update();
    }
    // A local follow-me from player 99 at the origin with range 70.
    void sendLocal() { radio.sendMessage(kFollowMe, 1, 99, Pos3(0.0f, 0.0f, 0.0f), 70.0f, false); }

private:
    // Declared before radio, so it is constructed before the radio writes itself into the slot and
    // destroyed after the radio has gone.
    ScopedSlot<quor::gw::ai::IAIRadio*> mRadioSlot{quor::gw::ai::aiRadio, nullptr};

protected:
    AIRadio radio;
};

// A broadcast closes half of the remaining gap to 1: 0 becomes 0.5, then 0.75. Two seconds at the
// default rate of 0.1 take off 0.2, leaving 0.55.
TEST_F(Radio, BroadcastsCloseTheGapAndFadeByTheRate) {
    radio.subscribeToMessage(kFollowMe);
    radio.receiveBroadCast(kFollowMe, 0);
    EXPECT_FLOAT_EQ(strength(), 0.5f);
    radio.receiveBroadCast(kFollowMe, 0);
    EXPECT_FLOAT_EQ(strength(), 0.75f);
    fadeAt(2.0f);
    EXPECT_FLOAT_EQ(strength(), 0.55f);
}

// The fade rate is 1 divided by the fade time, here 1 / 4 = 0.25. The further update at 8 s shows
// that strength stops at zero.
TEST_F(Radio, AFadeTimeOfFourEmptiesFullStrengthInFourSeconds) {
    radio.subscribeToMessage(kFollowMe, 4.0f, 1.0f);
    EXPECT_FLOAT_EQ(radio.getSubscription(kFollowMe).fadeRate, 0.25f);
    radio.receiveBroadCast(kFollowMe, 1);
    EXPECT_FLOAT_EQ(strength(1), 1.0f);
    fadeAt(4.0f);
    EXPECT_EQ(strength(1), 0.0f);
    fadeAt(8.0f);
    EXPECT_EQ(strength(1), 0.0f);
}

TEST_F(Radio, FadingWaitsForHalfASecond) {
    radio.subscribeToMessage(kFollowMe, 10.0f);
    radio.receiveBroadCast(kFollowMe, 0);
    fadeAt(0.4f);
    EXPECT_FLOAT_EQ(strength(), 0.5f);
    fadeAt(0.6f);
    EXPECT_FLOAT_EQ(strength(), 0.44f);
    fadeAt(1.0f);
    EXPECT_FLOAT_EQ(strength(), 0.44f);
    fadeAt(1.2f);
    EXPECT_FLOAT_EQ(strength(), 0.38f);
}

TEST_F(Radio, ALocalMessageClosesMoreTheNearerTheBotWithinRange) {
    radio.subscribeToMessage(kFollowMe);
    struct Case {
        float distance;
        float expected;
    };
    // Nearer than 1 m counts as 1 m: at most the range times the subscription's strength.
    for (const Case& c : {Case{35.0f, 1.0f}, Case{70.0f, 0.5f}, Case{71.0f, 0.0f}, Case{0.0f, 35.0f}, Case{0.5f, 35.0f},
             Case{2.0f, 17.5f}}) {
        // Emptying the manager gives the new bot id 0 again, which strength() reads by default;
        // resetting the radio drops the strength and subscription of the previous case.
        manager->reset();
        addedBot(1, 1, Pos3(0.0f, 0.0f, c.distance));
        radio.reset();
        radio.subscribeToMessage(kFollowMe);
        sendLocal();
        EXPECT_FLOAT_EQ(strength(), c.expected) << c.distance;
        EXPECT_TRUE(std::isfinite(strength()));
    }
}

// Bots 0, 1 and 2 are the sender, an enemy and a dead ally. Bot 3 stands at the same spot and does
// hear, so distance cannot explain their silence.
TEST_F(Radio, TheSenderOtherSidesAndDeadBotsHearNothing) {
    radio.subscribeToMessage(kFollowMe);
    addedBot(99, 1, Pos3(1.0f, 0.0f, 0.0f));
    addedBot(2, 2, Pos3(1.0f, 0.0f, 0.0f));
    addedBot(3, 1, Pos3(1.0f, 0.0f, 0.0f)).dead = true;
    FakeManagedBot& hearer = addedBot(4, 1, Pos3(1.0f, 0.0f, 0.0f));
    sendLocal();
    radio.sendMessage(kFollowMe, 1, 99, Pos3(0.0f, 0.0f, 0.0f), 70.0f, true);
    for (int id = 0; id < 3; ++id)
        EXPECT_EQ(strength(id), 0.0f) << id;
    EXPECT_GT(strength(hearer.getBotId()), 0.0f);
}

TEST_F(Radio, UnsubscribedMessagesNeverChange) {
    addedBot(1, 1, Pos3(1.0f, 0.0f, 0.0f));
    sendLocal();
    radio.receiveBroadCast(kFollowMe, 0);
    EXPECT_EQ(strength(), 0.0f);
    radio.subscribeToMessage(1);
    radio.receiveBroadCast(1, 0);
    radio.receiveBroadCast(kFollowMe, 0);
    fadeAt(5.0f);
    EXPECT_EQ(strength(), 0.0f);
}

TEST_F(Radio, MessagesAndBotIdsOutsideTheTablesAreRefusedWithOneRecord) {
    settings.maxNBots = 64;
    // Built after the limit is raised, so that bot ids 0 to 63 fit its tables.
    AIRadio wide(world);
    DebugCapture capture;
    wide.subscribeToMessage(60);
    wide.receiveBroadCast(60, 0);
    wide.receiveMessage(-1, 1.0f, 0);
    wide.subscribeToMessage(kFollowMe);
    wide.receiveBroadCast(kFollowMe, 64);
    wide.receiveMessage(kFollowMe, 1.0f, -1);
    EXPECT_EQ(capture.errors().size(), 5u);
    EXPECT_FALSE(wide.getSubscription(59).subscribed);
    wide.receiveBroadCast(kFollowMe, 63);
    EXPECT_FLOAT_EQ(wide.getMessageStrength(kFollowMe, 63), 0.5f);
}

TEST_F(Radio, ANegativeFadeTimeKeepsTheSubscriptionAndZeroForgetsAtTheNextStep) {
    DebugCapture capture;
    radio.subscribeToMessage(kFollowMe, 2.0f);
    radio.subscribeToMessage(kFollowMe, -4.0f);
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_FLOAT_EQ(radio.getSubscription(kFollowMe).fadeRate, 0.5f);
    // A zero fade time gives an infinite rate, yet the strength holds until a fade step runs. An
    // elapsed time of exactly 0.5 s is enough for one.
    radio.subscribeToMessage(kFollowMe, 0.0f);
    EXPECT_EQ(radio.getSubscription(kFollowMe).fadeRate, std::numeric_limits<float>::infinity());
    radio.receiveBroadCast(kFollowMe, 0);
    EXPECT_FLOAT_EQ(strength(), 0.5f);
    fadeAt(0.5f);
    EXPECT_EQ(strength(), 0.0f);
}

TEST_F(Radio, TheNewestRadioIsCurrentAndResetClearsAll) {
    EXPECT_EQ(quor::gw::ai::aiRadio, &radio);
    {
        AIRadio newer(world);
        EXPECT_EQ(quor::gw::ai::aiRadio, &newer);
    }
    // Destroying the newer radio empties the slot and does not hand it back to the older one,
    // which still works when called directly.
    EXPECT_EQ(quor::gw::ai::aiRadio, nullptr);
    radio.subscribeToMessage(kFollowMe);
    radio.receiveBroadCast(kFollowMe, 3);
    radio.reset();
    EXPECT_FALSE(radio.getSubscription(kFollowMe).subscribed);
    EXPECT_EQ(strength(3), 0.0f);
}

}  // namespace
}  // namespace tarvos::test

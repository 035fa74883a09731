// AIRadio.subscribeToMessage as the AI scripts run it in the running engine, on the radio that
// aiSettings.setMaxNBots makes: the three overloads by argument count, the message words, the message count's
// word and a negative fade time refused, and the subscriptions lost with a new radio.
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/manager/AIRadio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvos::test {
namespace {

using quor::gw::ai::AIRadio;

// The tests type console lines into a running engine and then read the subscription straight from
// the radio object, because the command itself answers with empty text on success. Nearly every
// line depends on aiSettings.setMaxNBots having run first: until then the console does not know
// the AIRadio object at all. Refusals come back two ways. A wrong argument count or an unreadable
// number is the console's answer, while a refused message or fade time answers empty and shows
// only as a captured debug error.
class AIRadioCommandsTest : public ::testing::Test {
protected:
    // Reads the slot at each call, so it follows the radio that a later setMaxNBots puts there. A
    // radio must exist, and a returned reference should not be kept across a command that replaces
    // it.
    const AIRadio::Subscription& subscription(int message) {
        return static_cast<AIRadio*>(quor::gw::ai::aiRadio)->getSubscription(message);
    }
    // The command takes a fade time but the radio stores its inverse, so callers pass the rate:
    // time 4 is 0.25, time 2 is 0.5, and the rate without a time is 0.1.
    void expectSubscription(int message, float fadeRate, float strength) {
        const AIRadio::Subscription& s = subscription(message);
        EXPECT_TRUE(s.subscribed) << message;
        EXPECT_FLOAT_EQ(s.fadeRate, fadeRate) << message;
        EXPECT_FLOAT_EQ(s.strength, strength) << message;
    }

    RunningEngine engine;
};

TEST_F(AIRadioCommandsTest, TheArgumentCountPicksTheOverload) {
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger"), "Unknown object or method!") << "no radio yet";
    ASSERT_EQ(engine.run("aiSettings.setMaxNBots 4"), "");
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger"), "");
    expectSubscription(1, 0.1f, 0.5f);
    // The object is spelled with a small first letter here, so this step also holds the console to
    // ignoring case.
    EXPECT_EQ(engine.run("aIRadio.subscribeToMessage RMRoger 4"), "");
    expectSubscription(1, 0.25f, 0.5f);
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger 4 0.8"), "");
    expectSubscription(1, 0.25f, 0.8f);
    // A later shorter call is not completed from the earlier one's values.
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger"), "");
    expectSubscription(1, 0.1f, 0.5f);
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger 1 2 3"),
        "Too many arguments, the max no of arguments is 3!");
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage"), "Too few arguments, the min no of arguments is 1!");
}

TEST_F(AIRadioCommandsTest, WordsGiveTheirMessagesAndTheCountWordIsRefused) {
    ASSERT_EQ(engine.run("aiSettings.setMaxNBots 4"), "");
    engine.expectSteps({
        {"AIRadio.subscribeToMessage RMUnitSpotted", ""},
        {"AIRadio.subscribeToMessage RMShipSpotted 2", ""},
        {"AIRadio.subscribeToMessage RMArtillerySupport", ""},
    });
    expectSubscription(17, 0.1f, 0.5f);
    expectSubscription(18, 0.5f, 0.5f);
    expectSubscription(59, 0.1f, 0.5f);
    // Message 0 must still be free at this point, otherwise the check after "Hello" would prove
    // nothing.
    EXPECT_FALSE(subscription(0).subscribed);
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage Hello"), "");
    EXPECT_TRUE(subscription(0).subscribed) << "a word that names no message gives message 0";

    // Capturing starts only now, so the single error counted below belongs to the count word's
    // line.
    DebugCapture capture;
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMNumberOfRadioMessages 3 0.9"), "");
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("AIRadio.subscribeToMessage"), std::string::npos) << capture.errors()[0];
}

TEST_F(AIRadioCommandsTest, ANegativeFadeTimeIsRefusedAndZeroIsKept) {
    ASSERT_EQ(engine.run("aiSettings.setMaxNBots 4"), "");
    ASSERT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger 4 0.8"), "");
    {
        DebugCapture capture;
        EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger -4"), "");
        EXPECT_EQ(capture.errors().size(), 1u);
    }
    // The refused line changed neither value: rate 0.25 and strength 0.8 are still those of the
    // call before it.
    expectSubscription(1, 0.25f, 0.8f);
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger x"), "Wrong argument 2: \"x\" does not read as float!");
    expectSubscription(1, 0.25f, 0.8f);
    // The radio's next fading step empties the message.
    EXPECT_EQ(engine.run("AIRadio.subscribeToMessage RMRoger 0"), "");
    EXPECT_TRUE(subscription(1).subscribed);
    // A time of 0 is divided like any other, so the stored rate is infinite.
    EXPECT_TRUE(std::isinf(subscription(1).fadeRate));
}

TEST_F(AIRadioCommandsTest, ANewRadioStartsWithoutSubscriptionsAndTheRadioGoesWithTheSettings) {
    engine.expectSteps({
        {"aiSettings.setMaxNBots 4", ""},
        {"AIRadio.subscribeToMessage RMRoger", ""},
        {"aiSettings.setMaxNBots 6", ""},
    });
    EXPECT_FALSE(subscription(1).subscribed);
    // AI.kill takes the radio away and AI.reset alone does not bring it back.
    engine.expectSteps({
        {"AI.kill", "AI shut down."},
        {"AIRadio.subscribeToMessage RMRoger", "Unknown object or method!"},
        {"AI.reset", "AI reseted."},
        {"AIRadio.subscribeToMessage RMRoger", "Unknown object or method!"},
    });
}

}  // namespace
}  // namespace tarvos::test

// Player actions: the fixed-point axes, the triggers carried as bits and the input made back from them, and
// the action buffer's numbering, trimming and taking, with the buffer every game player has.
#include "tests/support/DebugCapture.h"

#include "core/SmartPtr.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Input.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tarvos::test::player_actions {
namespace {

using quor::gw::ActionBuffer;
using quor::gw::PlayerAction;
namespace io = quor::tal2::io;

struct FixedCase {
    float value;
    int bits;
    float range;
    unsigned int code;
};

TEST(PlayerAction, FloatsBecomeCodesThatClampAtTheRange) {
    const FixedCase cases[] = {
        {0.0f, 12, 16.0f, 2047}, {40.0f, 12, 16.0f, 4095}, {-40.0f, 12, 16.0f, 0}, {16.0f, 12, 16.0f, 4095},
        {-16.0f, 12, 16.0f, 0}, {0.0f, 32, 1.0f, 2147483648u}, {1.0f, 8, 1.0f, 255},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(quor::gw::floatToFixed(c.value, c.bits, c.range), c.code) << c.value << " " << c.bits;
    EXPECT_LT(quor::gw::fixedToFloat(2047, 12, 16.0f), 0.0f);
    EXPECT_GT(quor::gw::fixedToFloat(2047, 12, 16.0f), -0.004f);
    EXPECT_FLOAT_EQ(quor::gw::fixedToFloat(0, 12, 16.0f), -16.0f);
    EXPECT_FLOAT_EQ(quor::gw::fixedToFloat(4095, 12, 16.0f), 16.0f);
}

TEST(PlayerAction, AxesAreCutToHundredthsAlikeOnEveryMachine) {
    const std::pair<float, float> cases[] = {{-0.256f, -0.24f}, {0.256f, 0.25f}, {-0.004f, 0.0f}, {1.999f, 1.99f}};
    for (const auto& [value, cut] : cases)
        EXPECT_FLOAT_EQ(quor::gw::cutToHundredths(value), cut) << value;
}

TEST(PlayerAction, TheNeutralActionReadsAsExactlyNoInput) {
    io::PlayerInput input;
    PlayerAction neutral(input);
    for (std::uint16_t axis : neutral.axes)
        EXPECT_EQ(axis, 2047);
    EXPECT_EQ(neutral.buttons, 0u);
    EXPECT_EQ(neutral.extendedButtons, 0u);

    io::PlayerInput out;
    neutral.toPlayerInput(out);
    for (int axis = 0; axis < PlayerAction::kAxisCount; ++axis) {
        EXPECT_TRUE(out.isMapped(axis));
        EXPECT_EQ(out.getInput(axis), 0.0f) << axis;
    }
    EXPECT_TRUE(out.isMapped(io::PIFire));
    EXPECT_TRUE(out.isMapped(io::PICommunication));
    EXPECT_FALSE(out.isMapped(io::PICameraX));
    EXPECT_FALSE(out.isMapped(io::PINextItem));
}

// Every trigger that travels, held alone: its bit, and the same input back.
TEST(PlayerAction, HeldTriggersTravelAsTheirBitsAndComeBack) {
    for (int id = io::PIFire; id <= io::PICameraMode4; ++id) {
        io::PlayerInput input;
        input.setInputIsMapped(id, true);
        input.setInput(id, 1.0f);
        const PlayerAction action(input);
        EXPECT_EQ(action.buttons, 1u << (id - 8)) << id;
        io::PlayerInput out;
        action.toPlayerInput(out);
        for (int other = io::PIFire; other <= io::PICameraMode4; ++other)
            EXPECT_EQ(out.testInput(other), other == id) << id << " " << other;
    }
}

TEST(PlayerAction, OnlyTheCommunicationKeyOfTheRestIsKeptAndIsReported) {
    DebugCapture capture;
    io::PlayerInput input;
    for (int id : {io::PINextItem, io::PIRadio1, io::PIShowScoreBoard, io::PISayAll, io::PICameraX}) {
        input.setInputIsMapped(id, true);
        input.setInput(id, 1.0f);
    }
    EXPECT_EQ(PlayerAction(input).buttons, 0u);
    EXPECT_EQ(PlayerAction(input).extendedButtons, 0u);
    EXPECT_TRUE(capture.errors().empty());

    input.setInputIsMapped(io::PICommunication, true);
    input.setInput(io::PICommunication, 0.9f);
    const PlayerAction action(input);
    EXPECT_EQ(action.buttons, 0u);
    EXPECT_EQ(action.extendedButtons, 1u << 8);
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"playeraction, input out of range, only supports 32:buttons at the momemnt. bit:40"});
    io::PlayerInput out;
    action.toPlayerInput(out);
    EXPECT_TRUE(out.testInput(io::PICommunication));
}

TEST(PlayerAction, AnalogAxesRoundTripToTheirHundredths) {
    io::PlayerInput input;
    const float values[] = {1.0f, -1.0f, 0.5f, -15.9f, 3.25f, 20.0f};
    for (int axis = 0; axis < 6; ++axis) {
        input.setInputIsMapped(axis, true);
        input.setInput(axis, values[axis]);
    }
    input.setInputIsMapped(io::PIAltFire, true);
    input.setInput(io::PIAltFire, 0.4f);  // not pressed
    io::PlayerInput out;
    PlayerAction(input).toPlayerInput(out);
    for (int axis = 0; axis < 6; ++axis)
        EXPECT_NEAR(out.getInput(axis), values[axis] > 16.0f ? 16.0f : values[axis], 0.02f) << axis;
    EXPECT_FALSE(out.testInput(io::PIAltFire));
}

std::vector<int> indexes(const ActionBuffer& buffer) {
    std::vector<int> result;
    for (const PlayerAction& action : buffer.actions())
        result.push_back(action.actionIndex);
    return result;
}

ActionBuffer bufferOf(std::vector<int> numbers) {
    ActionBuffer buffer;
    for (int number : numbers) {
        PlayerAction action;
        action.actionIndex = number;
        buffer.pushBack(action);
    }
    return buffer;
}

TEST(ActionBuffer, AddNumbersFromZeroAndAgainFromWhereClearSays) {
    ActionBuffer buffer;
    EXPECT_EQ(buffer.add(PlayerAction()).actionIndex, 0);
    EXPECT_EQ(buffer.add(PlayerAction()).actionIndex, 1);
    EXPECT_EQ(buffer.add(PlayerAction()).actionIndex, 2);
    buffer.clear(7);
    EXPECT_EQ(buffer.size(), 0u);
    EXPECT_EQ(buffer.add(PlayerAction()).actionIndex, 7);
    EXPECT_EQ(buffer.getLastTakenIndex(), 7);
    EXPECT_EQ(buffer.getLastTaken().actionIndex, 7);

    PlayerAction numbered;
    numbered.actionIndex = 12;
    EXPECT_TRUE(buffer.pushBack(numbered));
    EXPECT_EQ(buffer.getNextIndex(), 12);
    EXPECT_EQ(indexes(buffer), (std::vector<int>{7, 12}));
}

TEST(ActionBuffer, RemovingOlderThanAnIndexKeepsThatOneOrEmptiesTheBuffer) {
    struct Case {
        std::vector<int> queued;
        std::vector<int> left;
    };
    const Case cases[] = {
        {{3, 4, 5, 6, 7, 8}, {5, 6, 7, 8}},
        {{6, 7, 8}, {6, 7, 8}},
        {{3, 4, 6}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ActionBuffer buffer = bufferOf(c.queued);
        buffer.removeOlderThanIndex(5);
        EXPECT_EQ(indexes(buffer), c.left) << c.queued.size();
    }
}

TEST(ActionBuffer, TakingTheOldestRemembersIt) {
    ActionBuffer fresh;
    EXPECT_EQ(fresh.getLastTakenIndex(), 0);
    EXPECT_EQ(fresh.getLastTaken().actionIndex, -1);
    EXPECT_EQ(fresh.getLastTaken().axes[0], 2047);

    ActionBuffer buffer = bufferOf({4, 5});
    PlayerAction held;
    held.buttons = 9;
    held.actionIndex = 6;
    buffer.pushBack(held);
    buffer.takeOldest();
    buffer.takeOldest();
    EXPECT_EQ(buffer.getLastTakenIndex(), 5);
    buffer.takeOldest();
    EXPECT_EQ(buffer.getLastTaken().buttons, 9u);
    EXPECT_EQ(buffer.getLastTakenIndex(), 6);
    EXPECT_TRUE(buffer.empty());
    buffer.takeOldest();
    EXPECT_EQ(buffer.getLastTakenIndex(), 6);
}

// A peer may send any index: the count after the largest wraps to 0 instead of overflowing.
TEST(ActionBuffer, IndexesAfterTheLargestWrapToZero) {
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    ActionBuffer buffer;
    buffer.clear(largest);
    buffer.add(PlayerAction());
    buffer.add(PlayerAction());
    EXPECT_EQ(indexes(buffer), (std::vector<int>{largest, 0}));
    EXPECT_EQ(ActionBuffer::following(largest), 0);
    EXPECT_EQ(ActionBuffer::following(-1), 0);
}

// A server that falls behind skips actions; a trigger pressed in a skipped one must still reach the game.
TEST(ActionBuffer, SkippingTheOldestPassesItsPressesToTheNext) {
    ActionBuffer buffer = bufferOf({4, 5, 6});
    PlayerAction fire;
    fire.buttons = 1u << (quor::tal2::io::PIFire - 8);
    fire.actionIndex = 7;
    buffer.pushBack(fire);
    PlayerAction crouch;
    crouch.buttons = 1u << (quor::tal2::io::PICrouch - 8);
    crouch.actionIndex = 8;
    buffer.pushBack(crouch);
    for (int i = 0; i < 4; ++i)
        buffer.skipOldest();
    ASSERT_EQ(indexes(buffer), (std::vector<int>{8}));
    EXPECT_EQ(buffer.getLastTakenIndex(), 7);
    EXPECT_EQ(buffer.front().buttons, fire.buttons | crouch.buttons);
    buffer.skipOldest();
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.getLastTaken().buttons, fire.buttons | crouch.buttons);
}

// Trimming keeps every press the game has not seen and adds none: rows of held fire per action ('F' held),
// the first action applied, the rest skipped but the last, and the fire the last one reaches the game with.
TEST(ActionBuffer, SkippingPassesOnOnlyThePressesTheGameHasNotSeen) {
    struct Row {
        const char* actions;
        bool lastHeld;
    } rows[] = {
        {"-F--.-", true},   // a press and release in the skipped run: one tick held
        {"-FFF.-", true},   // pressed, still held when skipped
        {"FFFF.-", false},  // a hold the game applied is not prolonged
        {"-F-F-.-", true},  // two presses while skipped: they reach the game as one
        {"F-F-.-", false},  // the game holds the first: no tick could show it the release
        {"----.-", false},
        {"-F--.F", true},
    };
    const std::uint32_t fire = 1u << (quor::tal2::io::PIFire - 8);
    for (const Row& row : rows) {
        const std::string text = row.actions;
        ActionBuffer buffer;
        int index = 0;
        for (char c : text) {
            if (c == '.')
                continue;
            PlayerAction action;
            action.buttons = c == 'F' ? fire : 0u;
            action.actionIndex = index++;
            buffer.pushBack(action);
        }
        buffer.takeOldest();
        while (buffer.size() > 1)
            buffer.skipOldest();
        EXPECT_EQ((buffer.front().buttons & fire) != 0, row.lastHeld) << text;
    }
}

// Ticks without an action hold the applied triggers for kHeldTicks, then release them; the game has then
// seen the release, so a hold in a skipped action that comes later is a press it must not lose.
TEST(ActionBuffer, AGapLongerThanTheHoldReleasesAndTheReleaseCountsAsSeen) {
    const std::uint32_t fire = 1u << (quor::tal2::io::PIFire - 8);
    ActionBuffer buffer;
    PlayerAction action;
    action.buttons = fire;
    action.actionIndex = 1;
    buffer.pushBack(action);
    buffer.takeOldest();
    for (int tick = 0; tick < ActionBuffer::kHeldTicks; ++tick)
        EXPECT_EQ(buffer.holdThroughGap(), fire) << tick;
    EXPECT_EQ(buffer.holdThroughGap(), 0u);
    EXPECT_EQ(buffer.getHeldButtons(), 0u);
    for (int index : {2, 3}) {
        action.buttons = index == 2 ? fire : 0u;
        action.actionIndex = index;
        buffer.pushBack(action);
    }
    buffer.skipOldest();
    EXPECT_EQ(buffer.front().buttons, fire) << "the late hold is passed on";
}

TEST(ActionBuffer, EveryGamePlayerHasAnEmptyOne) {
    quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
    ASSERT_NE(player->getActionBuffer(), nullptr);
    EXPECT_EQ(player->getActionBuffer()->size(), 0u);
    EXPECT_EQ(player->getActionBuffer()->getLastTaken().actionIndex, -1);
}

}  // namespace
}  // namespace tarvos::test::player_actions

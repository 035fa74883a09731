// The threaded input's sampling at 30 per second on the exact clock: samples due, the backlog dropped, the
// rings reused, control maps refused, and player indexes without a ring.
#include "game/app/ThreadedInput.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::ThreadedInput;

// One sampling period, about 33.3 ms. It has to match the 30.0f given to the sampler below. The
// tests mostly put the clock at half periods, such as 2.5, well away from a sample's due time, so
// rounding cannot change how many are due.
constexpr double kPeriod = 1.0 / 30.0;

class ThreadedInputSampling : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine is up when its control map
    // manager is asked. The engine is declared first and therefore outlives the clock and the
    // sampler.
    ThreadedInputSampling() {
        for (const char* name : {"defaultGameControlMap", "defaultPlayerInputControlMap"})
            quor::tal2::io::controlMapManager->create(name);
    }
    RunningEngine engine;
    FakeClock clock;
    ThreadedInput input{30.0f, 1024};
};

TEST_F(ThreadedInputSampling, WholePeriodsAreDueAndTheClockAdvancesByThem) {
    clock.now = 0.5 * kPeriod;
    input.update();
    EXPECT_EQ(input.getWritten(), 0) << "nothing due yet";
    clock.now = 2.5 * kPeriod;
    // At 2.5 periods two samples are due. The left-over half period is not lost: the next sample
    // stays due at 3 periods, not at 3.5.
    input.update();
    EXPECT_EQ(input.getWritten(), 2);
    EXPECT_DOUBLE_EQ(input.getLastSampleTime(), 2 * kPeriod) << "by exactly two periods";
    EXPECT_DOUBLE_EQ(input.getNextSampleTime(), 3 * kPeriod);
    EXPECT_FLOAT_EQ(input.getTime(), 0.0f) << "the batch's first sample";
    float unused = 0.0f;
    EXPECT_EQ(input.getNumNewEntrys(unused), 2);
}

// At 11.5 periods the missed samples are not made up. One sample is taken and the schedule moves
// to the clock's present time, so last and next sample time are equal.
TEST_F(ThreadedInputSampling, FallingMoreThanTenSamplesBehindStartsAfresh) {
    clock.now = 11.5 * kPeriod;
    input.update();
    EXPECT_EQ(input.getWritten(), 1);
    EXPECT_DOUBLE_EQ(input.getLastSampleTime(), clock.now);
    EXPECT_DOUBLE_EQ(input.getNextSampleTime(), clock.now);
    EXPECT_FLOAT_EQ(input.getTime(), static_cast<float>(clock.now));
}

TEST_F(ThreadedInputSampling, TheRingsAreReusedPastTheirSize) {
    ASSERT_TRUE(input.setPlayerControlMap("defaultPlayerInputControlMap", 0));
    // Without a game control map of its own the sampler reads the default one.
    quor::tal2::io::controlMapManager->getControlMap("defaultGameControlMap")
        ->addTriggerMapping(quor::tal2::io::GIMenu, quor::tal2::io::IDFKeyboard, quor::tal2::io::IDKey_Escape, 0.0f,
            false);
    quor::tal2::io::GameInput game;
    quor::tal2::io::PlayerInput player;
    int read = 0;
    // Each pass moves the clock 9.5 periods, which makes nine or ten samples due and stays below
    // the limit where the backlog is dropped. Running to 1100 goes past the 1024 given to the
    // sampler, so early entries are written over. Asking for the number of new entries also takes
    // the due samples.
    while (input.getWritten() < 1100) {
        clock.now += 9.5 * kPeriod;
        float unused = 0.0f;
        for (int n = input.getNumNewEntrys(unused); n > 0; --n, ++read) {
            // Both reads look at the same unread entry; advancing moves on from it, so it comes
            // last.
            ASSERT_TRUE(input.getNewSample(game));
            ASSERT_TRUE(input.getNewSample(player, 0));
            ASSERT_TRUE(input.advanceNextUnread());
        }
    }
    EXPECT_EQ(read, input.getWritten());
    EXPECT_FALSE(input.advanceNextUnread()) << "nothing left unread";
    EXPECT_TRUE(game.isMapped(quor::tal2::io::GIMenu));
    EXPECT_FALSE(game.isMapped(quor::tal2::io::GIQuit));
}

TEST_F(ThreadedInputSampling, EverySampleUpdatesTheDevicesAndThenTheControlMaps) {
    namespace io = quor::tal2::io;
    FakeInputDeviceManager devices;
    FakeKeyboard keyboard;
    devices.devices[io::IDFKeyboard] = &keyboard;
    ScopedSlot<io::IInputDeviceManager*> slot(io::inputDeviceManager, &devices);
    io::controlMapManager->getControlMap("defaultGameControlMap")
        ->addTriggerMapping(io::GIMenu, io::IDFKeyboard, io::IDKey_Escape, 10000.0f, false);
    keyboard.keys = {io::IDKey_Escape};
    clock.now = 3.5 * kPeriod;
    float unused = 0.0f;
    // Escape stays down for all three samples due at 3.5 periods, yet the trigger fires in the
    // first one alone.
    ASSERT_EQ(input.getNumNewEntrys(unused), 3);
    std::vector<bool> menu;
    io::GameInput game;
    while (input.getNewSample(game) && input.advanceNextUnread())
        menu.push_back(game.testInput(io::GIMenu));
    EXPECT_EQ(menu, (std::vector<bool>{true, false, false})) << "pressed in the first sample of the batch only";
}

TEST_F(ThreadedInputSampling, UnknownControlMapsAndPlayersWithoutARingAreRefused) {
    DebugCapture capture;
    EXPECT_FALSE(input.setPlayerControlMap("noSuchMap", 1));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"PlayerControlMap dont exist!"});
    EXPECT_FALSE(input.setGameControlMap("noSuchMap"));
    quor::tal2::io::PlayerInput player;
    // The refused call above made no ring for index 1.
    EXPECT_FALSE(input.getNewSample(player, 1)) << "never registered";
    ASSERT_TRUE(input.setPlayerControlMap("defaultPlayerInputControlMap", 1));
    // The read succeeds as soon as the ring exists, with no update made in this test, so true
    // alone does not mean a fresh sample.
    EXPECT_TRUE(input.getNewSample(player, 1));
    input.shutdown();
    EXPECT_FALSE(input.getNewSample(player, 1));
    quor::tal2::io::GameInput game;
    EXPECT_FALSE(input.getNewSample(game));
}

}  // namespace
}  // namespace tarvos::test

// The game's sound setup: opening and closing the device, the listener and the streaming task, the output
// format, the periodic update, the tuning setters, the overlay and the sound sources.
#include "game/view/StreamingTask.h"
#include "tests/support/ProgramView.h"
#include "sound/api/IDriver.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/app/SetupFixture.h"
#include "world/api/IAreaObject.h"
#include "world/services/sound/ListenerGW.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::Vec3;
using quor::tarn::IDriver;

// Opens, tunes, updates and closes the game's sound setup on a fake driver and checks the calls
// that reach it and the managers around it. The fixture puts fakes into the engine's static slots,
// and they write to one shared log in call order; the tests clear it before a step to see that
// step alone. The streaming task runs on a thread of its own, so its deadlines are gathered under
// a mutex, with a short pause in place of the real wait. An application object opens sound once,
// so tests that open repeatedly take a fresh object and a new driver each time.
class FakeAreaObject : public quor::tal2::world::IAreaObject {
public:
    explicit FakeAreaObject(CallLog& log) : log(log) {}
    void renderLines() override { log.push_back("area.renderLines"); }
    CallLog& log;
};

// The streaming task's deadlines, recorded instead of slept to (a millisecond passes for each).
struct Deadlines {
    // Runs on the streaming task's thread in place of its real wait, so a schedule of one pass a
    // second is checked in a few milliseconds.
    static void record(std::uint64_t deadline) {
        {
            // The inner block ends the lock before the pause below; held through it, the lock
            // would keep steps() waiting for most of the time.
            std::lock_guard<std::mutex> lock(mutex);
            recorded.push_back(deadline);
        }
        // Without a pause the task would spin and fill the list as fast as it can.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The steps between the first `count` deadlines, in milliseconds; waits (boundedly) for them.
    static std::vector<std::int64_t> steps(std::size_t count) {
        // Up to 5000 waits of at least a millisecond, so a task that never passes costs some
        // seconds and not a hang.
        for (int waited = 0; waited < 5000; ++waited) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                // The task goes on recording while this looks, so there may be more than asked
                // for; only the first ones are used.
                if (recorded.size() >= count) {
                    std::vector<std::int64_t> result;
                    // Starts at 1 because a step needs two deadlines: four give three steps. A
                    // difference of 50000000 becomes 50, and the division drops any fraction.
                    for (std::size_t i = 1; i < count; ++i)
                        result.push_back(static_cast<std::int64_t>(recorded[i] - recorded[i - 1]) / 1000000);
                    return result;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Too few deadlines in time give an empty list, which fails the caller's comparison.
        return {};
    }
    static void clear() {
        std::lock_guard<std::mutex> lock(mutex);
        recorded.clear();
    }
    // Static, like the list it guards, because the slot takes a plain function pointer and record
    // has no object to reach.
    static inline std::mutex mutex;
    static inline std::vector<std::uint64_t> recorded;
};

class SoundSetupTest : public SetupFixture {
protected:
    SoundSetupTest() {
        FakeSoundDriver::next = std::make_unique<FakeSoundDriver>(log);
        // Watches the driver without owning it. The pointer is good until that driver is deleted,
        // and it does not follow the drivers that some tests put into next later.
        driver = static_cast<FakeSoundDriver*>(FakeSoundDriver::next.get());
        render.window = &render.windowObject;
        Deadlines::clear();
    }
    ~SoundSetupTest() override {
        // Comes first: it ends the streaming task while the fakes that the task calls are still
        // alive, since members are destroyed only after this body.
        setup().sound().shutdownSound();
        IDriver::release();
        quor::tarn::IListener3d::release();
        // Drops a driver that no opening took.
        FakeSoundDriver::next.reset();
        // These totals and the speed below are static and would otherwise show up in the next
        // test's overlay.
        IDriver::m_sample2dMemory = 0;
        IDriver::m_sample3dMemory = 0;
        quor::tal2::world::ListenerGW::m_speed = Vec3(0, 0, 0);
    }
    // A fresh application object (initSound opens once in an object's life).
    quor::gw::Setup& fresh() { return setup(parts()); }
    bool open() {
        const bool opened = setup().sound().initSound();
        // Clears what the opening wrote, so that tests using open() compare only what they do
        // afterwards.
        log.clear();
        return opened;
    }
    // Returns the text lines and empties the whole log, so a second call sees only what was drawn
    // since.
    CallLog drawn() {
        CallLog lines = logOf({"render.drawText"});
        log.clear();
        return lines;
    }

    // The game's view, which makes the application object's sound device.
    ProgramView view;
    FakeSoundDriver* driver = nullptr;
    // One fake stands in two slots, as the sound manager and as the voice manager, so its counters
    // cover both roles.
    FakeSoundDevice device{log};
    FakeSoundPatches patches{log};
    FakeSound engine{log};
    FakeGroupVolumes volumes{log};
    FakeMenuPages pages{log};
    // The slots are declared after the fakes and so are destroyed before them: each slot has its
    // old value back by the time the fake it pointed to goes.
    ScopedSlot<std::unique_ptr<IDriver> (*)()> mDriverSlot{IDriver::makeDriver, &FakeSoundDriver::makeNext};
    ScopedSlot<std::unique_ptr<quor::tarn::IFileStreamIn> (*)()> mStreamSlot{quor::tarn::IFileStreamIn::make,
        &FakeFileStreamIn::make};
    ScopedSlot<quor::gw::ISoundManager*> mManagerSlot{quor::gw::soundManager, &device};
    ScopedSlot<quor::gw::IVoiceManager*> mVoicesSlot{quor::gw::voiceManager, &device};
    ScopedSlot<quor::gw::ISoundPatchManager*> mPatchesSlot{quor::gw::soundPatchManager, &patches};
    ScopedSlot<quor::gw::ISoundEngine*> mEngineSlot{quor::gw::soundEngine, &engine};
    ScopedSlot<quor::tal2::world::ISoundObjectManager*> mObjectsSlot{quor::tal2::world::soundObjectManager, &engine};
    ScopedSlot<quor::gw::IGroupVolumeManager*> mVolumesSlot{quor::gw::groupVolumeManager, &volumes};
    ScopedSlot<quor::gw::IMenuPages*> mPagesSlot{quor::gw::menuPages, &pages};
    ScopedSlot<void (*)(std::uint64_t)> mSleepSlot{quor::gw::StreamingTask::sleepUntil, &Deadlines::record};
};

TEST_F(SoundSetupTest, OpeningTakesTheDeviceTheListenerAndTheStreamingTaskOnceAndClosingLetsThemGo) {
    // Closing what was never opened succeeds and still unregisters the sounds, but touches neither
    // voices nor driver.
    EXPECT_TRUE(setup().sound().shutdownSound()) << "before any opening";
    EXPECT_EQ(log, CallLog{"sound.unregisterAll"});
    log.clear();
    ASSERT_TRUE(setup().sound().initSound());
    // logOf filters by prefix and keeps the log's order, so this also fixes the sequence: the
    // driver before the listener it creates, and the voice manager's mutex last.
    EXPECT_EQ(logOf({"driver.", "listener.initialize", "parser.", "sound.registerGroup", "voices."}),
        (CallLog{"driver.initialize stream", "driver.createListener3d", "listener.initialize",
            "parser.addRunTimeDirectory ROOT/ ", "sound.registerGroup Default", "sound.registerGroup Menu",
            "voices.setVoiceQueueMutex"}));
    EXPECT_EQ(driver->window, &render.windowObject);
    EXPECT_TRUE(setup().sound().getSoundInitialised());
    EXPECT_TRUE(setup().sound().hasStreamingTask());
    EXPECT_EQ(FakeFileStreamIn::alive, 1);
    log.clear();
    EXPECT_FALSE(setup().sound().initSound()) << "a second opening";
    EXPECT_TRUE(log.empty());

    ASSERT_TRUE(setup().sound().shutdownSound());
    // The reverse way has its order too: the voice manager lets go of the mutex before the sounds
    // are deleted, and the listener goes before the driver that made it.
    EXPECT_EQ(logOf({"sound.", "voices.", "listener.delete", "driver."}),
        (CallLog{"sound.unregisterAll", "voices.setVoiceQueueMutex none", "sound.deleteAllSounds", "listener.delete",
            "driver.delete"}));
    EXPECT_EQ(device.voices, 0u);
    EXPECT_EQ(FakeFileStreamIn::alive, 0);
    EXPECT_FALSE(setup().sound().hasStreamingTask()) << "ended and joined";
    EXPECT_EQ(IDriver::m_driver, nullptr);
    // The flag means that an opening has succeeded at some time, not that the device is open now;
    // it cannot be used to ask whether sound is running.
    EXPECT_TRUE(setup().sound().getSoundInitialised()) << "never opened twice";
    EXPECT_FALSE(setup().sound().initSound());
}

TEST_F(SoundSetupTest, ADeviceThatCannotBeHadLeavesTheProgramWithoutSound) {
    // Two ways to fail: false leaves no driver to hand out, true hands out one that refuses to
    // initialise. Both must look the same from outside.
    for (const bool refuseInitialize : {false, true}) {
        SCOPED_TRACE(refuseInitialize);
        quor::gw::Setup& app = fresh();
        FakeSoundDriver::next.reset();
        if (refuseInitialize) {
            auto refusing = std::make_unique<FakeSoundDriver>(log);
            refusing->refuseInitialize = true;
            FakeSoundDriver::next = std::move(refusing);
        }
        EXPECT_FALSE(app.sound().initSound());
        EXPECT_FALSE(app.sound().getSoundInitialised());
        EXPECT_FALSE(app.sound().initSoundFormat());
        app.sound().setSoundBufferCacheSize(300);
        EXPECT_EQ(app.getSoundBufferCacheSize(), 0);
        // From here the log must stay empty: neither the update nor the overlay may reach a fake
        // without a device.
        log.clear();
        app.sound().updateSound(1.0f);
        app.sound().setShowSoundInfo(true);
        app.drawSoundInfo();
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(app.sound().shutdownSound());
        EXPECT_EQ(log, CallLog{"sound.unregisterAll"});
        IDriver::release();
    }
}

TEST_F(SoundSetupTest, TheOutputFormatFollowsTheSoundOptionsQuality) {
    EXPECT_FALSE(setup().sound().initSoundFormat()) << "not opened";
    ASSERT_TRUE(open());
    // 1 and 2 are passed on as they are, while 7, outside the choices, falls back to 0.
    const std::pair<int, const char*> cases[] = {{1, "1"}, {2, "2"}, {0, "0"}, {7, "0"}};
    for (const auto& [quality, frequency] : cases) {
        SCOPED_TRACE(quality);
        pages.soundQuality = quality;
        log.clear();
        EXPECT_TRUE(setup().sound().initSoundFormat());
        EXPECT_EQ(log,
            (CallLog{std::string("driver.setPrimaryBufferFrequency ") + frequency, "voices.flush", "voices.reInit"}));
    }
    // The quality is still 7 from the last row, which is why the refused call below carries a 0. A
    // refusal must also skip the flush and reInit that follow a change.
    driver->refuseFrequency = true;
    log.clear();
    EXPECT_FALSE(setup().sound().initSoundFormat());
    EXPECT_EQ(log, CallLog{"driver.setPrimaryBufferFrequency 0"}) << "the voices stay as they were";
}

TEST_F(SoundSetupTest, FrameTimeGathersToTheUpdatePeriod) {
    // At 15 updates a second the period is 1 / 15, about 0.067 s. One frame of 0.05 stays below
    // it, two make 0.1 and pass it, so four frames give two updates that each carry the gathered
    // 0.1.
    struct Case {
        const char* what;
        float frequency;
        std::vector<float> frames;
        CallLog updates;
    } cases[] = {
        {"nothing gathered from a frame time of 0", 15.0f, {0.0f, 0.0f}, {}},
        {"every second frame of 0.05 s, with 0.1 s", 15.0f, {0.05f, 0.05f, 0.05f, 0.05f},
            {"sound.update 0.1", "sound.update 0.1"}},
        {"a negative frequency: every frame", -5.0f, {0.05f, 0.02f}, {"sound.update 0.05", "sound.update 0.02"}},
        {"0 stops the updates", 0.0f, {100.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quor::gw::Setup& app = fresh();
        // The driver of the pass before went with its shutdown, so each opening needs a new one.
        FakeSoundDriver::next = std::make_unique<FakeSoundDriver>(log);
        ASSERT_TRUE(app.sound().initSound());
        app.setSoundUpdateFrequency(c.frequency);
        log.clear();
        for (const float frame : c.frames)
            app.sound().updateSound(frame);
        EXPECT_EQ(logOf({"sound.update"}), c.updates);
        app.sound().shutdownSound();
    }
    // One update in its order: the patches, the engine, then the listener's commit.
    quor::gw::Setup& app = fresh();
    FakeSoundDriver::next = std::make_unique<FakeSoundDriver>(log);
    ASSERT_TRUE(app.sound().initSound());
    log.clear();
    app.sound().updateSound(0.1f);
    EXPECT_EQ(log, (CallLog{"patches.update 0.1", "sound.update 0.1", "listener.update"}));
    // The update takes all the time gathered, and nothing beyond the period is carried over: 0.1 -
    // 0.067 would leave 0.033.
    EXPECT_EQ(app.sound().getAccumulatedSoundTime(), 0.0f);
}

TEST_F(SoundSetupTest, TheTuningValuesAndWhenTheyTakeEffect) {
    setup().sound().setSoundBufferCacheSize(300);
    EXPECT_EQ(setup().getSoundBufferCacheSize(), 0) << "lost before the device opens";
    // Unlike the cache size, these three are kept before the device opens, and each setter
    // rebuilds the voices at once, hence the three pairs of flush and reInit below.
    setup().sound().setReserve2dMonoChans(Vec3(1, 2, 3));
    setup().sound().setReserve2dStereoChans(Vec3(4, 5, 6));
    setup().sound().setRelaxHwReservations(Vec3(0.5f, 0.25f, 0.0f));
    EXPECT_EQ(setup().getReserve2dMonoChans().z, 3.0f);
    EXPECT_EQ(setup().getReserve2dStereoChans().x, 4.0f);
    EXPECT_EQ(setup().getRelaxHwReservations().y, 0.25f);
    EXPECT_EQ(logOf({"voices."}),
        (CallLog{"voices.flush", "voices.reInit", "voices.flush", "voices.reInit", "voices.flush", "voices.reInit"}));
    ASSERT_TRUE(open());
    setup().sound().setSoundBufferCacheSize(300);
    EXPECT_EQ(setup().getSoundBufferCacheSize(), 300);
    // open() emptied the log, so this single pair comes from the cache size alone.
    EXPECT_EQ(log, (CallLog{"voices.flush", "voices.reInit"}));

    // The hardware voice limit: a negative one is ignored, 0 leaves the device no hardware voices.
    setup().sound().setShowSoundInfo(true);
    setup().sound().setHardwareVoiceLimit(-1);
    // 32 is the limit from before the call, so the negative value changed nothing.
    EXPECT_EQ(setup().sound().getHardwareVoiceLimit(), 32);
    setup().sound().setHardwareVoiceLimit(0);
    log.clear();
    setup().drawSoundInfo();
    // Index 1 is the overlay's second line. at() throws if it is missing, where [] would read past
    // the end.
    EXPECT_EQ(drawn().at(1), "render.drawText 100,370 HW Voices: Max = 0, Free = 0");
}

TEST_F(SoundSetupTest, TheOverlaysEightLinesWithZerosWithoutAListener) {
    // Set before opening, because the listener is created during it.
    driver->hasListener = false;
    ASSERT_TRUE(open());
    setup().drawSoundInfo();
    EXPECT_TRUE(drawn().empty()) << "not shown";
    setup().sound().setShowSoundInfo(true);
    // Three playing voices leave 16 - 3 = 13 free in the first line.
    device.playing = 3;
    patches.count = 4;
    // The overlay adds the two, 1000000 + 2500000 = 3500000, and counts a Mb as 1000000 bytes,
    // which gives 3.5.
    IDriver::m_sample2dMemory = 1000000;
    IDriver::m_sample3dMemory = 2500000;
    setup().drawSoundInfo();
    EXPECT_EQ(drawn(),
        (CallLog{"render.drawText 100,355 VM Voices: Max = 16, Free = 13",
            "render.drawText 100,370 HW Voices: Max = 32, Free = 32",
            "render.drawText 100,385 Primary buffer frequency = 22050",
            "render.drawText 100,400 Sample memory: Total = 3500000 bytes ( 3.5 Mb), 2d = 1000000 "
            "( 1.0 Mb), 3d = 2500000 ( 2.5 Mb)",
            "render.drawText 100,415 Active patches = 4", "render.drawText 100,430 Pos = X: 0.00, Y: 0.00, Z: 0.00",
            "render.drawText 100,445 Velocity = X: 0.00, Y: 0.00, Z: 0.00", "render.drawText 100,460 Speed = 0.0"}));
}

TEST_F(SoundSetupTest, TheOverlayShowsTheListenersPlaceAndSpeed) {
    ASSERT_TRUE(open());
    setup().sound().setShowSoundInfo(true);
    static_cast<FakeListener3d*>(quor::tarn::IListener3d::m_listener)->position = Vec3(1, 2.5f, -3);
    // Despite its name a vector: the overlay prints it as the velocity and its length as the
    // speed, the root of 9 + 16 = 5.
    quor::tal2::world::ListenerGW::m_speed = Vec3(3, 4, 0);
    setup().drawSoundInfo();
    const CallLog lines = drawn();
    // Stops the test before the fixed indexes below could reach past a shorter list.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], "render.drawText 100,430 Pos = X: 1.00, Y: 2.50, Z: -3.00");
    EXPECT_EQ(lines[6], "render.drawText 100,445 Velocity = X: 3.00, Y: 4.00, Z: 0.00");
    EXPECT_EQ(lines[7], "render.drawText 100,460 Speed = 5.0");
}

TEST_F(SoundSetupTest, TheSoundObjectsDrawTheAreaLineFirst) {
    FakeAreaObject area(log);
    ASSERT_TRUE(open());
    setup().setAreaObject(&area);
    setup().drawSoundObjects();
    EXPECT_EQ(log, CallLog{"area.renderLines"}) << "the line has its own switch";
    setup().sound().setDrawSoundObjects(true);
    log.clear();
    setup().drawSoundObjects();
    EXPECT_EQ(log, (CallLog{"area.renderLines", "sound.drawAllSoundSources 0/0/1"}));
    // The area object is a local and goes before the fixture does, so the setup must not keep its
    // pointer beyond the test.
    setup().setAreaObject(nullptr);
    log.clear();
    setup().drawSoundObjects();
    EXPECT_EQ(log, CallLog{"sound.drawAllSoundSources 0/0/1"});
    quor::tarn::IListener3d::release();
    log.clear();
    setup().drawSoundObjects();
    EXPECT_TRUE(log.empty()) << "no listener";
}

TEST_F(SoundSetupTest, TheStreamingTaskPassesOnAFixedScheduleAtLeastOnceASecond) {
    // The step is 1000 divided by the frequency in whole milliseconds: 20 gives 50 and 3 gives
    // 333. Zero and negative values fall back to one pass a second.
    const std::pair<int, std::int64_t> cases[] = {{20, 50}, {3, 333}, {0, 1000}, {-4, 1000}};
    for (const auto& [frequency, step] : cases) {
        SCOPED_TRACE(frequency);
        quor::gw::Setup& app = fresh();
        FakeSoundDriver::next = std::make_unique<FakeSoundDriver>(log);
        app.sound().setSoundStreamUpdateFrequency(frequency);
        // The task of the row before has been joined by now, so no late deadline of its own can
        // slip in after this.
        Deadlines::clear();
        ASSERT_TRUE(app.sound().initSound());
        EXPECT_EQ(Deadlines::steps(4), (std::vector<std::int64_t>{step, step, step}));
        EXPECT_EQ(app.sound().getSoundStreamUpdateFrequency(), frequency) << "stored as given";
        EXPECT_TRUE(app.sound().shutdownSound());
        EXPECT_FALSE(app.sound().hasStreamingTask());
    }
    // The device belongs to the fixture, so this counts the passes of all four tasks together.
    EXPECT_GE(device.passes.load(), 4) << "each pass streams under the voice queue's lock";
}

TEST_F(SoundSetupTest, AStreamingTaskThatDoesNotEndKeepsItsLockUntilItEnds) {
    // Cuts the time that closing waits for the task, so the test soon reaches the case where that
    // wait runs out.
    ScopedSlot<std::chrono::milliseconds> wait{quor::gw::StreamingTask::endWait, std::chrono::milliseconds(20)};
    // Locked before opening, so the very first pass stops at the gate. If an ASSERT leaves early,
    // the destructor unlocks it and the fixture can still end the task.
    std::unique_lock<std::mutex> held(device.gate);
    ASSERT_TRUE(open());
    // The task is inside its pass, held at the gate.
    for (int waited = 0; waited < 5000 && device.entered.load() == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Exactly 1, since a task held inside its first pass cannot enter a second. Closing before it
    // got in would let it end normally and miss the case.
    ASSERT_EQ(device.entered.load(), 1);
    ASSERT_TRUE(setup().sound().shutdownSound());
    EXPECT_TRUE(setup().sound().hasStreamingTask()) << "still streaming";
    // No entry with "none" may appear: taking the mutex from the voice manager now would pull it
    // from under the running pass.
    EXPECT_EQ(logOf({"voices.setVoiceQueueMutex"}), CallLog{}) << "the voice manager keeps its lock";
    EXPECT_EQ(IDriver::m_driver, nullptr) << "the rest of the shut-down goes on";
    held.unlock();
    // No second shutdown is called; once the gate opens, the task has to finish and be let go
    // without help, within the same bounded wait.
    for (int waited = 0; waited < 5000 && setup().sound().hasStreamingTask(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(setup().sound().hasStreamingTask()) << "it ended by itself";
    EXPECT_GE(device.passes.load(), 1) << "its last pass still had the lock";
}

}  // namespace
}  // namespace tarvos::test

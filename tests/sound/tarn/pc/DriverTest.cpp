/*
 * Checks the driver's opening, queries and closing against a fake DirectSound whose creation
 * function is passed to the constructor. Opening creates the device, sets the cooperative level,
 * reads the capabilities and makes the primary buffer; if a step fails, everything made so far is
 * released and the queries answer zero. The fixture's own driver is open all along, so device and
 * buffer counts are compared with a baseline, not with zero. The last test goes through the static
 * factories instead.
 */
#include "tests/fakes/FakeSound.h"
#include "tests/sound/tarn/pc/SoundLayerFixture.h"

#include "sound/tarn/pc/SoundOutput.h"

namespace tarvos::test {
namespace {

using quor::tarn::PrimaryBufferFrequency;
using Refuse = FakeDirectSound::Refuse;

class DriverTest : public SoundLayerFixture {};

TEST_F(DriverTest, OpensTheDeviceExclusivelyWithAThreeDimensionalPrimaryBuffer) {
    Driver opened{&FakeDirectSound::create};
    // The window handle is an arbitrary value; the fake device never needs a real window.
    ASSERT_TRUE(opened.initialize(reinterpret_cast<void*>(0x1234), &files));
    // Level 3 is DirectSound's exclusive level, and 17 is the primary buffer flag (1) plus the 3D
    // control flag (16).
    EXPECT_EQ(log, (SoundLog{"SetCooperativeLevel 3", "CreateSoundBuffer 17"}));
    EXPECT_NE(opened.getDsObject(), nullptr);
    EXPECT_NE(opened.getPrimaryBuffer(), nullptr);
    EXPECT_EQ(opened.getFileStream(), &files);
    EXPECT_EQ(opened.getMinSecondarySampleRate(), 100);
    EXPECT_EQ(opened.getMaxSecondarySampleRate(), 100000);
}

TEST_F(DriverTest, ThePrimaryBufferTakesTheRateOfTheFrequencyAndAnyOtherValueIs22050) {
    // The setter takes the enumeration value while the getter answers in Hz. 7 is outside the
    // enumeration and falls back to 22050.
    const std::pair<int, int> cases[] = {{0, 11025}, {1, 22050}, {2, 44100}, {7, 22050}};
    for (const auto& [value, rate] : cases) {
        ASSERT_TRUE(driver.setPrimaryBufferFrequency(static_cast<PrimaryBufferFrequency>(value)));
        EXPECT_EQ(driver.getPrimaryBufferFrequency(), rate) << value;
    }
    // The last case left 22050 Hz. Two channels of 16 bits make 4 bytes a frame, so 88200 bytes a
    // second.
    auto* primary = static_cast<FakeSoundBuffer*>(driver.getPrimaryBuffer());
    EXPECT_EQ(primary->format.nChannels, 2);
    EXPECT_EQ(primary->format.wBitsPerSample, 16);
    EXPECT_EQ(primary->format.nBlockAlign, 4);
    EXPECT_EQ(primary->format.nAvgBytesPerSec, 4u * 22050);
}

TEST_F(DriverTest, HardwareThreeDimensionalBuffersAreCappedByTheHostsLimit) {
    // Without a host there is no limit to apply. The slot puts the previous host back when the
    // test ends.
    ScopedSlot<quor::gw::ISoundHost*> none(quor::gw::soundHost, nullptr);
    EXPECT_EQ(driver.getMaxHw3DBuffers(), 32) << "no host: the device's count";
    FakeSoundHost setup;
    setup.hardwareVoiceLimit = 24;
    ScopedSlot<quor::gw::ISoundHost*> slot(quor::gw::soundHost, &setup);
    // The smaller of the host's limit and the device's count wins: 24 of 32 here, and 32 once the
    // limit is raised to 40.
    EXPECT_EQ(driver.getMaxHw3DBuffers(), 24);
    EXPECT_EQ(driver.getFreeHw3DBuffers(), 20);
    // The free count is read from the device each time.
    FakeDirectSound::last->caps.dwFreeHw3DAllBuffers = 30;
    // The limit applies to the free count as well: 30 free are reported as 24, while the 20 before
    // were below it.
    EXPECT_EQ(driver.getFreeHw3DBuffers(), 24);
    setup.hardwareVoiceLimit = 40;
    EXPECT_EQ(driver.getMaxHw3DBuffers(), 32);

    // A driver that was never opened answers 0, not the host's limit.
    Driver closed{&FakeDirectSound::create};
    EXPECT_EQ(closed.getMaxHw3DBuffers(), 0);
    EXPECT_EQ(closed.getFreeHw3DBuffers(), 0);
}

TEST_F(DriverTest, EachFailingStepOfOpeningLeavesNoDeviceAndEveryQueryZero) {
    for (Refuse step : {Refuse::Create, Refuse::CooperativeLevel, Refuse::Caps, Refuse::PrimaryBuffer}) {
        SCOPED_TRACE(static_cast<int>(step));
        const int devices = FakeDirectSound::alive;
        mRefuseSlot.set(step);
        Driver failed{&FakeDirectSound::create};
        EXPECT_FALSE(failed.initialize(nullptr, &files));
        // Checked while the failed driver still exists, so initialize itself must have released
        // the device rather than leaving it to the destructor.
        EXPECT_EQ(FakeDirectSound::alive, devices);
        EXPECT_EQ(failed.getDsObject(), nullptr);
        EXPECT_EQ(failed.getMaxHw3DBuffers(), 0);
        EXPECT_EQ(failed.getFreeHw3DBuffers(), 0);
        EXPECT_EQ(failed.getMaxSecondarySampleRate(), 0);
        EXPECT_EQ(failed.getMinSecondarySampleRate(), 0);
        EXPECT_EQ(failed.getPrimaryBufferFrequency(), 0);
        EXPECT_FALSE(failed.setPrimaryBufferFrequency(quor::tarn::PBF_44100));
    }
}

TEST_F(DriverTest, ClosingReleasesThePrimaryBufferAndTheDevice) {
    const int devices = FakeDirectSound::alive, buffers = FakeSoundBuffer::alive;
    {
        // The inner scope runs the destructor before the counts are compared again.
        Driver opened{&FakeDirectSound::create};
        ASSERT_TRUE(opened.initialize(nullptr, &files));
        EXPECT_EQ(FakeDirectSound::alive, devices + 1);
        EXPECT_EQ(FakeSoundBuffer::alive, buffers + 1);
    }
    EXPECT_EQ(FakeDirectSound::alive, devices);
    EXPECT_EQ(FakeSoundBuffer::alive, buffers);
}

TEST_F(DriverTest, MasterVolumeIsStoredWithoutTouchingTheDevice) {
    EXPECT_EQ(driver.getMasterVolume(), 1.0f);
    driver.setMasterVolume(0.25f);
    EXPECT_EQ(driver.getMasterVolume(), 0.25f);
    EXPECT_TRUE(log.empty());
}

TEST(SoundOutputTest, CreatingTheDriverTwiceKeepsTheFirstAndTheFileInputIsThisLayers) {
    // No fixture here, so the statics are saved by hand. The two factories are set to their own
    // present values, which only serves to restore them after the install replaces them.
    ScopedSlot<IDriver*> driverSlot(IDriver::m_driver, nullptr);
    ScopedSlot makeDriver(IDriver::makeDriver, IDriver::makeDriver);
    ScopedSlot makeStream(quor::tarn::IFileStreamIn::make, quor::tarn::IFileStreamIn::make);
    quor::tarn::pc::installSoundOutput();
    ASSERT_TRUE(IDriver::create());
    IDriver* first = IDriver::m_driver;
    EXPECT_NE(dynamic_cast<Driver*>(first), nullptr);
    // A second create reports success but keeps the existing driver, so pointers to it stay valid.
    EXPECT_TRUE(IDriver::create());
    EXPECT_EQ(IDriver::m_driver, first);
    // Must come before the slot restores the old pointer, or the driver made here would be lost.
    IDriver::release();
    EXPECT_EQ(IDriver::m_driver, nullptr);
    EXPECT_NE(quor::tarn::IFileStreamIn::make(), nullptr);
}

}  // namespace
}  // namespace tarvos::test

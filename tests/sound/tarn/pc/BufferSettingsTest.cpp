/*
 * Checks how the two buffer kinds store settings and when these reach the device. A setter clamps
 * its value and queues a change only if the stored value differs; applySettings then sends the
 * queue to the device buffer the sound was started on, or keeps it while there is none. Starting
 * on a voice also compares the stored settings with the device's. Both buffers load the same
 * sample, so they share its bytes, and the fake ring's log and fields show what was sent.
 */
#include "tests/sound/tarn/pc/SoundLayerFixture.h"

#include "sound/tarn/pc/Buffer2dData.h"
#include "sound/tarn/pc/Buffer3dData.h"

#include <cmath>
#include <limits>

namespace tarvos::test {
namespace {

using quor::tal2::Vec3;
using quor::tarn::pc::Buffer2dData;
using quor::tarn::pc::Buffer3dData;

// NaN is unequal to everything, itself included, so a setter that stored it would see a change on
// each call.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class BufferSettingsTest : public SoundLayerFixture {
protected:
    // The base fixture goes first and the ramp file must exist before either load. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        SoundLayerFixture::SetUp();
        addRamp("a.wav", 100);
        ASSERT_TRUE(flat->load("a.wav"));
        ASSERT_TRUE(placed->load("a.wav"));
    }
    // The buffer started on a voice, the log cleared.
    void start(BufferData& buffer) {
        // Starting sends settings and fills the ring, so the log is cleared afterwards and holds
        // only what the test itself causes.
        ASSERT_TRUE(buffer.play(hand->voice.get(), hand->loop));
        log.clear();
    }
    std::unique_ptr<Buffer2dData> flat = std::make_unique<Buffer2dData>();
    std::unique_ptr<Buffer3dData> placed = std::make_unique<Buffer3dData>();
    // A looping ring of 1000 bytes with the play cursor at 0 and the write cursor at 10.
    std::unique_ptr<HandVoice> hand = voice(1000, true, 0, 10);
};

TEST_F(BufferSettingsTest, VolumesBecomeHundredthsOfADecibelSixPerHalving) {
    // Units are 600 * log2(volume): 0.25 is two halvings, so -1200. The result is held to
    // -10000..0: 1e-9 would be about -17900 and becomes -10000, and 2.0 becomes 0. NaN counts as
    // silence.
    const std::pair<float, int> cases[] = {{0.5f, -600}, {0.25f, -1200}, {2.0f, 0}, {1.0f, 0}, {0.0f, -10000},
        {-1.0f, -10000}, {1e-9f, -10000}, {kNaN, -10000}, {std::numeric_limits<float>::infinity(), 0}};
    start(*flat);
    for (const auto& [volume, units] : cases) {
        // 0.75 is none of the cases, so the next call is always a change. Without it a case equal
        // to the stored value would queue nothing and the check would see the previous result.
        flat->setVolume(0.75f);
        flat->setVolume(volume);
        flat->applySettings();
        EXPECT_EQ(hand->ring->volume, units) << volume;
        EXPECT_FALSE(std::isnan(flat->getVolume())) << volume;
    }
}

TEST_F(BufferSettingsTest, LinearPitchAsksForTheRateItPlaysAtWithinTheDevicesRange) {
    // The rate is the sample's 22050 Hz times the pitch, held to 100..100000: 100 * 22050 =
    // 2205000 becomes 100000. NaN plays at the sample's own rate, as pitch 1 does.
    const std::pair<float, DWORD> cases[] = {{2.0f, 44100}, {1.0f, 22050}, {0.5f, 11025}, {0.0f, 100}, {kNaN, 22050},
        {100.0f, 100000}};
    start(*flat);
    for (const auto& [pitch, rate] : cases) {
        // As with the volume, passing through a value outside the table makes each case a real
        // change.
        flat->setLinearPitch(3.0f);
        flat->setLinearPitch(pitch);
        flat->applySettings();
        EXPECT_EQ(hand->ring->frequency, rate) << pitch;
    }
    // 0 is 0.001: 22 Hz, held at the device's lowest rate.
    flat->setLinearPitch(0.0f);
    EXPECT_NEAR(flat->getLinearPitch(), 0.001f, 1e-6f);
    // The setter must compare after raising the value to its minimum: 0 was stored as 0.001, so
    // setting 0.001 now queues nothing.
    const std::size_t pending = flat->pendingChanges().size();
    flat->setLinearPitch(0.001f);
    EXPECT_EQ(flat->pendingChanges().size(), pending);
}

TEST_F(BufferSettingsTest, AnUnchangedValueAppendsNoChange) {
    flat->setVolume(0.5f);
    flat->setVolume(0.5f);
    flat->setLinearPitch(2.0f);
    flat->setLinearPitch(2.0f);
    flat->setPitch(30000.0f);
    flat->setPitch(30000.0f);
    // One code for each setting in the order first changed: volume, linear pitch, pitch. The
    // repeated calls leave no second entry.
    EXPECT_EQ(flat->pendingChanges(), (std::list<int>{0, 1, 2}));
    // These are the values a new 3D buffer already holds, so even the first call of each setter is
    // no change.
    placed->setPosition(Vec3(0, 0, 0));
    placed->setMaxDistance(60.0f);
    placed->setMinDistance(10.0f);
    placed->setSoundConeAngles(0, 0);
    placed->setSoundConeOrientation(Vec3(0.1f, 0, 0));
    placed->setSoundConeOutsideVolume(1.0f);
    EXPECT_TRUE(placed->pendingChanges().empty());
    placed->setVelocity(Vec3(0, 0, 1));
    placed->setVelocity(Vec3(0, 0, 1));
    // Velocity starts at something other than (0, 0, 1), so the first call queues its code and the
    // second does not.
    EXPECT_EQ(placed->pendingChanges(), (std::list<int>{5}));
}

TEST_F(BufferSettingsTest, ApplyingSendsEachChangeOnceAndTheThreeDimensionalOnesDeferredThroughTheView) {
    start(*placed);
    // The setters are called in another order than the expected log: volume and pitch go out
    // first, then the 3D settings. Linear pitch and pitch are separate changes that both set the
    // frequency, so 30000, sent last, is what stays.
    placed->setPosition(Vec3(1, 2, 3));
    placed->setVolume(0.5f);
    placed->setVelocity(Vec3(4, 5, 6));
    placed->setMaxDistance(80.0f);
    placed->setMinDistance(2.0f);
    placed->setSoundConeAngles(90, 180);
    placed->setSoundConeOrientation(Vec3(0, 0, 1));
    placed->setSoundConeOutsideVolume(0.25f);
    placed->setLinearPitch(2.0f);
    placed->setPitch(30000.0f);
    // Deferred settings go through a 3D view that holds a reference on the ring, so the count
    // before applying must be back afterwards.
    const int views = hand->ring->refs;
    placed->applySettings();
    EXPECT_EQ(log,
        (SoundLog{"SetVolume -600", "SetFrequency 44100", "SetFrequency 30000", "3d.SetPosition 1 2 3 deferred",
            "3d.SetVelocity 4 5 6 deferred", "3d.SetMaxDistance 80 deferred", "3d.SetMinDistance 2 deferred",
            "3d.SetConeAngles 90 180 deferred", "3d.SetConeOrientation 0 0 1 deferred",
            "3d.SetConeOutsideVolume -1200 deferred"}));
    EXPECT_EQ(hand->ring->refs, views) << "the 3D view is released";
    EXPECT_TRUE(placed->pendingChanges().empty());
    // The first call emptied the queue, so a second one has nothing to send.
    log.clear();
    placed->applySettings();
    EXPECT_TRUE(log.empty());
}

TEST_F(BufferSettingsTest, ChangesWaitForADeviceBufferAndPanStaysCentred) {
    flat->setVolume(0.25f);
    flat->setPan(-5000.0f);
    // No device buffer yet: the change stays queued instead of being dropped.
    flat->applySettings();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(flat->getPan(), 0.0f);
    ASSERT_TRUE(flat->play(hand->voice.get(), hand->loop));
    // Drops the calls made by the start itself, so the volume seen next comes from the change that
    // was still waiting.
    log.clear();
    flat->applySettings();
    EXPECT_EQ(log, (SoundLog{"SetVolume -1200"}));
}

TEST_F(BufferSettingsTest, ANewVoiceIsGivenTheStoredSettingsThatDiffer) {
    placed->setVolume(0.5f);
    placed->setPosition(Vec3(1, 0, 0));
    // The ring is left as an earlier sound might leave it: the volume already fits 0.5 (-600),
    // while 44100 is not this sample's rate.
    hand->ring->volume = -600;
    hand->ring->frequency = 44100;
    ASSERT_TRUE(placed->play(hand->voice.get(), hand->loop));
    // The volume matches; the rate is the sample's own; the 3D values differ from the device's.
    const SoundLog expected{"SetFrequency 22050", "3d.SetPosition 1 0 0 deferred", "3d.SetMinDistance 10 deferred",
        "3d.SetMaxDistance 60 deferred", "3d.SetConeAngles 0 0 deferred", "3d.SetConeOrientation 0.1 0 0 deferred"};
    // Only the leading entries are compared, because a start goes on to position and fill the ring
    // after the settings.
    const SoundLog sets(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(sets, expected);
}

TEST_F(BufferSettingsTest, ConeOutsideVolumeIsHeldToZeroToOneAndNotANumberIsZero) {
    EXPECT_EQ(placed->getSoundConeOutsideVolume(), 1.0f);
    // NaN becomes 0 here, while for the linear pitch it plays as 1.
    const std::pair<float, float> cases[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {kNaN, 0.0f}, {0.5f, 0.5f}};
    for (const auto& [volume, stored] : cases) {
        placed->setSoundConeOutsideVolume(volume);
        EXPECT_EQ(placed->getSoundConeOutsideVolume(), stored) << volume;
    }
}

TEST_F(BufferSettingsTest, ConeAnglesAreAnsweredOnlyWhileTheBufferHasSampleBytes) {
    placed->setSoundConeAngles(30, 60);
    unsigned int inside = 0, outside = 0;
    EXPECT_TRUE(placed->getSoundConeAngles(&inside, &outside));
    EXPECT_EQ(inside, 30u);
    EXPECT_EQ(outside, 60u);
    // Releasing drops the sample bytes but not the buffer object; the angles query then answers
    // false although angles were set.
    placed->release();
    EXPECT_FALSE(placed->getSoundConeAngles(&inside, &outside));
}

}  // namespace
}  // namespace tarvos::test

/*
 * Checks how a tone stores its settings and when they reach its sound buffer. The setters clamp or
 * filter a value and keep it; update then works out volume and pitch and passes them on, so the
 * tests call update before they read the buffer. The tones come from EngineFixture, and playing
 * also puts one on a voice built by hand, without asking VoiceManager for it. The global volume
 * and the pitch change rate are static in ITone and act on every tone.
 */
#include "sound/engine/SoundEffect.h"
#include "tests/sound/engine/EngineFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::StopFlag;

// Counts its evaluations; multiplies by 2.
class CountingEffect : public quor::gw::ISoundEffect {
public:
    void modulate(float& value) override {
        ++evaluations;
        value *= 2.0f;
    }
    bool hasDependency(unsigned int) override { return false; }
    bool isTriggered() override { return true; }
    int evaluations = 0;
};

class ToneStreamTest : public EngineFixture {
protected:
    // A tone playing on a hand-made voice of the ring.
    ToneStream& playing(bool is3D, bool loop = false) {
        ToneStream& made = tone(is3D);
        std::unique_ptr<HandVoice> hand = voice(4000, loop, 0, 100);
        Voice& played = *voices.emplace_back(std::make_unique<Voice>());
        // The device buffer moves from the hand-made voice into one that the fixture owns, since
        // the tone goes on using the voice after this method returns.
        played.m_dsBuffer = std::move(hand->voice);
        // Has to equal the size given to voice above.
        played.m_bufferBytes = 4000;
        played.m_loop = loop;
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(made.play(&played));
        return made;
    }
    // Held by pointer, so the address given to play stays valid when the vector grows.
    std::vector<std::unique_ptr<Voice>> voices;
};

TEST_F(ToneStreamTest, VolumeIsClampedAndReachesTheBufferTimesTheGlobalVolume) {
    struct Case {
        float set, stored;
    } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}};
    ScopedSlot<float> global(ITone::m_globalVolume, 0.5f);
    for (const Case& c : cases) {
        ToneStream& made = tone(false);
        made.setVolume(c.set);
        EXPECT_EQ(made.getVolume(), c.stored);
        made.update(0.1f);
        // getVolume gives the tone's own volume, and only the buffer sees the product: 1.5 is
        // stored as 1 and arrives as 0.5.
        EXPECT_EQ(made.buffer()->getVolume(), c.stored * 0.5f) << c.set;
    }
}

TEST_F(ToneStreamTest, TheRandomStartPitchIsDrawnOncePerStartWithinLowToHigh) {
    float lowest = 1.0f, highest = -1.0f;
    for (unsigned int seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        ToneStream& made = playing(false);
        // The low end is given as a size: 0.1 lets the pitch fall to 0.9, and 0.2 lets it rise to
        // 1.2.
        made.setRandomStartPitch(0.1f, 0.2f);
        made.update(0.05f);
        const float offset = made.getLinearPitch() - 1.0f;
        ASSERT_GE(offset, -0.1f - 1e-6f);
        ASSERT_LE(offset, 0.2f + 1e-6f);
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
        // Another seed, so that a second draw would almost surely give another offset and show up
        // below.
        std::srand(seed + 1000);
        made.update(0.05f);
        EXPECT_EQ(made.getLinearPitch() - 1.0f, offset) << "fixed while the tone plays";
        EXPECT_EQ(made.buffer()->getLinearPitch(), made.getLinearPitch());
    }
    // The range checks alone would pass if the offset were always 0. Over the 40 seeds it has to
    // fall on both sides.
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GT(highest, 0.1f);

    // Stopped, each update is a new start.
    ToneStream& stopped = tone(false);
    stopped.setRandomStartPitch(0.1f, 0.2f);
    std::srand(3);
    stopped.update(0.05f);
    const float first = stopped.getLinearPitch();
    stopped.update(0.05f);
    EXPECT_NE(stopped.getLinearPitch(), first);
}

TEST_F(ToneStreamTest, APitchEffectIsEvaluatedAtThePitchChangeRate) {
    struct Case {
        unsigned int rate;
        bool playing;
        int evaluations;
    } cases[] = {{15, true, 3}, {0, true, 0}, {0, false, 10}, {15, false, 10}};
    for (const Case& c : cases) {
        ITone::setPitchChangeRate(c.rate);
        ToneStream& made = c.playing ? playing(false) : tone(false);
        CountingEffect effect;
        for (int frame = 0; frame < 10; ++frame) {
            // Set again in each frame because an update uses it up.
            made.setPitchEffect(&effect);
            made.update(0.02f);
        }
        EXPECT_EQ(effect.evaluations, c.evaluations) << "rate " << c.rate << " playing " << c.playing;
        // The pitch is 2 even after ten evaluations, not 1024: each one starts from the plain
        // pitch and not from the last result.
        if (c.evaluations)
            EXPECT_FLOAT_EQ(made.getLinearPitch(), 2.0f);
        // Consumed by the update: the next one runs without it.
        made.update(1.0f);
        EXPECT_EQ(effect.evaluations, c.evaluations);
    }
}

TEST_F(ToneStreamTest, DistancesBelongToThreeDimensionalTonesOnly) {
    ToneStream& flat = tone(false);
    flat.setMinDistance(5.0f);
    flat.setMaxDistance(50.0f);
    EXPECT_EQ(flat.getMinDistance(), 0.0f);
    EXPECT_EQ(flat.getMaxDistance(), 0.0f);
    ToneStream& placed = tone(true);
    EXPECT_EQ(placed.getMinDistance(), 1.0f);
    EXPECT_EQ(placed.getMaxDistance(), 1.0e9f);
    placed.setMinDistance(5.0f);
    EXPECT_EQ(placed.getMinDistance(), 5.0f);
    // Until a file is loaded the tone is not a 3D one, so a distance set before load is lost.
    ToneStream unloaded;
    unloaded.setMinDistance(5.0f);
    EXPECT_EQ(unloaded.getMinDistance(), 0.0f);
}

TEST_F(ToneStreamTest, ALoadedToneAcceptsOnlyItsOwnFileAndFlagsAgain) {
    ToneStream& made = tone(true);
    // Loading again with the same file and flags succeeds and changes nothing. Any difference is
    // refused, and the tone keeps what it has.
    EXPECT_TRUE(made.load("mono.wav", true, false));
    EXPECT_FALSE(made.load("mono.wav", false, false));
    EXPECT_FALSE(made.load("mono.wav", true, true));
    EXPECT_FALSE(made.load("stereo.wav", true, false));
    EXPECT_TRUE(made.is3D());

    ToneStream missing;
    // Without a buffer each call has to answer with false, 0 or null and not reach for one.
    EXPECT_FALSE(missing.load("", false, false));
    EXPECT_FALSE(missing.load("none.wav", false, false));
    EXPECT_EQ(missing.buffer(), nullptr);
    EXPECT_FALSE(missing.play(nullptr));
    EXPECT_FALSE(missing.stop());
    EXPECT_FALSE(missing.isPlaying());
    EXPECT_EQ(missing.getFrequency(), 0u);
    EXPECT_TRUE(missing.load("stereo.wav", false, false)) << "a failed load leaves the tone unloaded";
    EXPECT_TRUE(missing.hasStereo());
}

TEST_F(ToneStreamTest, VoiceFlagsDropWhatTheToneCannotUse) {
    struct Case {
        bool is3D;
        // The bit 0x10 is kept for 3D tones only, so a flat tone stores 0x18 as 0x08. A 3D tone
        // loses both bits when they come together, and 0x27 keeps just 0x20.
        unsigned int management, stored;
    } management[] = {{true, 0x18, 0}, {false, 0x18, 0x08}, {true, 0x10, 0x10}, {false, 0x10, 0}, {true, 0x27, 0x20}};
    for (const Case& c : management) {
        ToneStream& made = tone(c.is3D);
        made.setVoiceManagement(c.management);
        EXPECT_EQ(made.getVoiceManagement(), c.stored) << std::hex << c.management << " 3D " << c.is3D;
    }
    struct Allocation {
        unsigned int set, stored;
    } allocations[] = {{2, 2}, {4, 4}, {6, 0}, {0x0B, 2}};
    for (const Allocation& a : allocations) {
        ToneStream& made = tone(false);
        made.setVoiceAllocation(a.set);
        EXPECT_EQ(made.getVoiceAllocation(), a.stored) << a.set;
    }
}

TEST_F(ToneStreamTest, StoppingFollowsTheStopFlag) {
    struct Case {
        StopFlag::Type flag;
        bool loop, playsOn;
    } cases[] = {{StopFlag::Immediate, true, false}, {StopFlag::ImmediateReset, false, false},
        {StopFlag::FinishSample, true, true}, {StopFlag::FinishSample, false, true},
        {static_cast<StopFlag::Type>(5), true, true}};
    for (const Case& c : cases) {
        ToneStream& made = playing(false, c.loop);
        made.setStopFlag(c.flag);
        // stop returns true even when the tone plays on: it reports that the request was taken,
        // not that the sound has ended.
        EXPECT_TRUE(made.stop());
        EXPECT_EQ(made.isPlaying(), c.playsOn) << "flag " << c.flag << " loop " << c.loop;
    }
}

TEST_F(ToneStreamTest, AVoiceWithoutADeviceBufferPlaysNothing) {
    ToneStream& made = tone(false);
    Voice unusable;
    // play has to refuse before its first device call, as the empty log shows.
    EXPECT_FALSE(made.play(&unusable));
    EXPECT_FALSE(made.isPlaying());
    EXPECT_TRUE(log.empty()) << "the device is not touched";
}

}  // namespace
}  // namespace tarvos::test

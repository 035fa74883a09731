/*
 * Runs VoiceManager on the fake sound device and checks how its pool of voices is built, cut
 * short, handed out and taken back. setMaxVoices builds the pool from the host settings and the
 * reservations, so a test sets those first. A frame is initFrame, one add for each tone and then
 * update, which gives out the voices and starts the tones. The manager's state is static, so the
 * tests that run several cases build the pool again for each.
 */
#include "tests/sound/engine/EngineFixture.h"

#include <algorithm>
#include <cstring>

namespace tarvos::test {
namespace {

using quor::tal2::Vec3;

class VoiceManagerTest : public EngineFixture {
protected:
    // Tones given voices and started: the frame of the sound manager without tone buffers.
    void start(std::initializer_list<ToneStream*> started) {
        // An empty list still runs a whole frame, and that is enough for voices whose tones have
        // ended to become free.
        VoiceManager::initFrame();
        for (ToneStream* each : started)
            VoiceManager::add(each, false);
        VoiceManager::update(0.05f);
    }
    ToneStream& placed(bool is3D, int priority, float distance, const std::string& file = "mono.wav") {
        ToneStream& made = tone(is3D, file);
        // Priority and listener distance are set by hand because they decide which 3D tone
        // outranks another.
        made.setPriority(priority);
        made.setListenerDistance(distance);
        return made;
    }
    // In pool order: 1 is a 3D voice, 2 a mono one and 4 a stereo one.
    std::vector<int> types() const {
        std::vector<int> found;
        for (const auto& each : VoiceManager::voices())
            found.push_back(each->m_type);
        return found;
    }
    std::vector<bool> hardware() const {
        std::vector<bool> found;
        for (const auto& each : VoiceManager::voices())
            found.push_back(each->m_hardware);
        return found;
    }
    // Counts from the last log.clear, so a test clears the log before the step it measures.
    int creations() const { return static_cast<int>(calls("CreateSoundBuffer").size()); }
};

TEST_F(VoiceManagerTest, ThePoolHoldsTheMonoThenStereoReservationsThenThreeDimensionalVoices) {
    host.hardware = true;
    reserve({4, 0, 0}, {2, 0, 0}, {0.5f, 0, 0});
    VoiceManager::setMaxVoices(16);
    // With host.hardware on the pool gets a share on top of the number asked for: 16 grows to 19
    // here, and 8 to 10 in a later test. With it off the pool has the size asked for.
    ASSERT_EQ(VoiceManager::getMaxVoices(), 19u);
    std::vector<int> expected{2, 2, 2, 2, 4, 4};
    expected.resize(19, 1);
    EXPECT_EQ(types(), expected);
    // The share 0.5 puts half of each reservation in software, and that half comes first: two of
    // the four mono voices and one of the two stereo ones. The 3D voices are all in hardware.
    std::vector<bool> inHardware{false, false, true, true, false, true};
    inHardware.resize(19, true);
    EXPECT_EQ(hardware(), inHardware);
    for (std::size_t i = 0; i < 19; ++i) {
        const FakeSoundBuffer& device = ring(i);
        EXPECT_EQ(device.flags & (DSBCAPS_LOCHARDWARE | DSBCAPS_LOCSOFTWARE),
            inHardware[i] ? DSBCAPS_LOCHARDWARE : DSBCAPS_LOCSOFTWARE)
            << i;
        EXPECT_EQ(device.format.nChannels, expected[i] == 4 ? 2 : 1) << i;
        EXPECT_EQ(device.volume, -10000) << "free voices are silent";
        // DirectSound does not allow pan control on a 3D buffer, so a voice has one or the other.
        const DWORD kind = expected[i] == 1 ? DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE : DSBCAPS_CTRLPAN;
        EXPECT_EQ(device.flags, DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY | kind |
                                    (inHardware[i] ? DSBCAPS_LOCHARDWARE : DSBCAPS_LOCSOFTWARE));
        EXPECT_EQ(std::memcmp(&device.algorithm, &DS3DALG_NO_VIRTUALIZATION, sizeof(GUID)) == 0, expected[i] == 1);
    }
    // Each voice is started when the pool is built and runs on in silence while it is free.
    EXPECT_EQ(calls("Play").size(), 19u);
    EXPECT_EQ(VoiceManager::availableVoices().size(), 19u);

    VoiceManager::setMaxVoices(40);
    EXPECT_EQ(VoiceManager::getMaxVoices(), 40u) << "no relax share above 33 voices";
    EXPECT_EQ(FakeSoundBuffer::alive, 40 + 1) << "the old pool is gone; the primary buffer stays";
    VoiceManager::setMaxVoices(0);
    EXPECT_EQ(VoiceManager::getMaxVoices(), 0u);
    EXPECT_TRUE(VoiceManager::voices().empty());
}

TEST_F(VoiceManagerTest, TheSoundDetailPicksTheReservationAndCountsAsTheNearestOfOneToThree) {
    struct Case {
        int detail, mono;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {7, 3}, {0, 1}, {-4, 1}};
    // The three numbers are the mono voices for detail 1, 2 and 3. Detail 7 reads the last one,
    // and 0 and -4 read the first.
    reserve({1, 2, 3}, {0, 0, 0}, {0, 0, 0});
    for (const Case& c : cases) {
        host.detail = c.detail;
        VoiceManager::setMaxVoices(6);
        const std::vector<int> kinds = types();
        const auto monoVoices = std::count(kinds.begin(), kinds.end(), 2);
        EXPECT_EQ(monoVoices, c.mono) << "detail " << c.detail;
        VoiceManager::setMaxVoices(0);
    }
}

TEST_F(VoiceManagerTest, AVoiceBufferHoldsTheCacheTimeAtTheQualitysRateRoundedToEvenBytes) {
    struct Case {
        int quality, milliseconds;
        Vec3 mono, stereo;
        // The size is rate x bytes per frame x time. At quality 0, 11025 x 2 x 0.3 s = 6615, which
        // goes up to 6616 to be even; at quality 2 in stereo, 44100 x 4 x 0.3 s = 52920. Quality 5
        // counts as 0: 11025 x 2 x 0.001 s gives 22.
        unsigned int bytes;
    } cases[] = {{0, 300, {1, 0, 0}, {}, 6616}, {2, 300, {}, {1, 0, 0}, 52920}, {1, 300, {}, {}, 13230},
        {5, 1, {}, {}, 22}, {2, 5, {}, {1, 0, 0}, 882}};
    for (const Case& c : cases) {
        host.quality = c.quality;
        host.bufferCacheSize = c.milliseconds;
        reserve(c.mono, c.stereo, {});
        // Asking for one voice again still rebuilds the pool, or each case would see the size of
        // the one before. That voice is of the reserved kind, or a 3D one when nothing is
        // reserved.
        VoiceManager::setMaxVoices(1);
        ASSERT_EQ(VoiceManager::getMaxVoices(), 1u);
        EXPECT_EQ(pooled(0).m_bufferBytes, c.bytes) << c.quality << " " << c.milliseconds;
        EXPECT_EQ(ring(0).memory.size(), c.bytes);
        EXPECT_EQ(std::count(ring(0).memory.begin(), ring(0).memory.end(), 0), static_cast<long>(c.bytes)) << "cleared";
    }
}

TEST_F(VoiceManagerTest, NoDeviceBufferOrOneThatDoesNotPlayCutsThePool) {
    for (int milliseconds : {0, -50}) {
        host.bufferCacheSize = milliseconds;
        log.clear();
        VoiceManager::setMaxVoices(8);
        EXPECT_EQ(VoiceManager::getMaxVoices(), 0u) << milliseconds;
        EXPECT_EQ(creations(), 0) << "nothing is asked of the device";
    }
    host.bufferCacheSize = 100;
    // The fifth Play fails. The pool stops there with four voices and does not try the remaining
    // three, so five buffers are created and one is released again.
    ScopedSlot<int> refuse(FakeSoundBuffer::refusePlayAt, 5);
    // The count has to start at zero, or the refusal would fall on another voice.
    FakeSoundBuffer::plays = 0;
    log.clear();
    VoiceManager::setMaxVoices(8);
    EXPECT_EQ(VoiceManager::getMaxVoices(), 4u);
    EXPECT_EQ(VoiceManager::voices().size(), 4u);
    EXPECT_EQ(VoiceManager::availableVoices().size(), 4u);
    EXPECT_EQ(creations(), 5);
    EXPECT_EQ(FakeSoundBuffer::alive, 4 + 1) << "the refused voice is released";
}

TEST_F(VoiceManagerTest, WithoutAVoiceQueueLockThePoolIsNotBuilt) {
    VoiceManager::setVoiceQueueMutex(nullptr);
    VoiceManager::setMaxVoices(8);
    EXPECT_EQ(VoiceManager::getMaxVoices(), 0u);
    // The lock is a static setting that outlasts the test, so the fixture's own one is put back.
    VoiceManager::setVoiceQueueMutex(&queue);
}

TEST_F(VoiceManagerTest, ANewThreeDimensionalToneTakesAQueuedVoiceOnlyWhenItRanksAbove) {
    struct Case {
        int priority;
        float distance;
        bool takes;
    } cases[] = {{0, 5.0f, true}, {0, 10.0f, false}, {0, 20.0f, false}, {1, 50.0f, true}, {-1, 1.0f, false}};
    for (const Case& c : cases) {
        VoiceManager::setMaxVoices(3);
        // Three equal tones fill the pool, so the late one can only get a voice by taking it from
        // a playing tone.
        ToneStream* busy[] = {&placed(true, 0, 10.0f), &placed(true, 0, 10.0f), &placed(true, 0, 10.0f)};
        start({busy[0], busy[1], busy[2]});
        ASSERT_EQ(VoiceManager::getFreeVoices(), 0u);
        ToneStream& late = placed(true, c.priority, c.distance);
        VoiceManager::initFrame();
        VoiceManager::add(&late, false);
        VoiceManager::update(0.05f);
        EXPECT_EQ(voiceOf(late) == 0, c.takes) << c.priority << " " << c.distance;
        EXPECT_EQ(busy[0]->isPlaying(), !c.takes) << "the first queued tone is stopped";
        EXPECT_TRUE(busy[1]->isPlaying());
        VoiceManager::setMaxVoices(0);
    }
}

TEST_F(VoiceManagerTest, ANewMonoToneTakesTheFirstQueuedMonoVoiceWhateverThePriorities) {
    // Of the four voices two are mono and two 3D. A flat tone does not move to a 3D voice, even
    // though those are free.
    reserve({2, 0, 0}, {}, {});
    VoiceManager::setMaxVoices(4);
    ToneStream& first = placed(false, 9, 1.0f);
    ToneStream& second = placed(false, 9, 1.0f);
    ToneStream& stereo = placed(false, 0, 1.0f, "stereo.wav");
    start({&first, &second, &stereo});
    EXPECT_EQ(voiceOf(stereo), -1) << "no stereo voice in the pool";
    ToneStream& late = placed(false, 0, 100.0f);
    start({&late});
    // The ranking of 3D tones does not apply here: priority 0 at distance 100 takes the voice from
    // priority 9 at distance 1.
    EXPECT_EQ(voiceOf(late), 0);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_EQ(VoiceManager::getFreeVoices(), 2u) << "the 3D voices";
}

TEST_F(VoiceManagerTest, FreeVoicesAreThePoolLessThoseStartedAndEndedOnesReturn) {
    VoiceManager::setMaxVoices(6);
    ToneStream& a = tone(true);
    ToneStream& b = tone(true);
    start({&a, &b});
    EXPECT_EQ(VoiceManager::getFreeVoices(), 4u);
    EXPECT_TRUE(a.isPlaying());
    // Stopping the tone does not free its voice by itself; the next frame collects it.
    a.stop();
    start({});
    EXPECT_EQ(VoiceManager::getFreeVoices(), 5u);
    VoiceManager::flush();
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(VoiceManager::getFreeVoices(), 6u);
    EXPECT_EQ(VoiceManager::availableVoices().size(), 6u);
}

TEST_F(VoiceManagerTest, WithTheHardwareSwitchATwoDimensionalTonePrefersAHardwareVoice) {
    host.hardware = true;
    reserve({4, 0, 0}, {}, {0.5f, 0, 0});
    VoiceManager::setMaxVoices(8);
    ASSERT_EQ(hardware(), (std::vector<bool>{false, false, true, true, true, true, true, true, true, true}));
    ToneStream* mono[] = {&tone(false), &tone(false), &tone(false), &tone(false)};
    // One frame for each tone, so the order in which they get their voices is fixed.
    for (ToneStream* each : mono)
        start({each});
    // Hardware voices are taken from the front, 2 and then 3. When they are used up the software
    // ones follow from the back, 1 and then 0.
    EXPECT_EQ(voiceOf(*mono[0]), 2);
    EXPECT_EQ(voiceOf(*mono[1]), 3);
    EXPECT_EQ(voiceOf(*mono[2]), 1) << "the last software voice";
    EXPECT_EQ(voiceOf(*mono[3]), 0);
    ToneStream& placedTone = tone(true);
    start({&placedTone});
    EXPECT_EQ(voiceOf(placedTone), 4) << "a 3D tone takes the first fitting voice";
}

TEST_F(VoiceManagerTest, ARebuildLetsGoOfThePlayingVoices) {
    VoiceManager::setMaxVoices(4);
    ToneStream& a = tone(true);
    start({&a, &tone(true)});
    // The rebuild deletes the voices that the two tones are playing on, so the tones have to let
    // go of them first.
    VoiceManager::reInit();
    EXPECT_FALSE(a.isPlaying());
    // Neither the streaming step nor the next frame reaches a deleted voice.
    VoiceManager::updateStreaming();
    start({&a});
    EXPECT_EQ(voiceOf(a), 0);
    // The pool keeps its size of four, and the tone started again uses one of them.
    EXPECT_EQ(VoiceManager::getFreeVoices(), 3u);
}

TEST_F(VoiceManagerTest, AToneThatLosesItsVoiceStopsWhateverItsStopFlag) {
    VoiceManager::setMaxVoices(1);
    ToneStream& finishing = placed(true, 0, 10.0f);
    // With this flag a plain stop lets the tone play on. Losing the voice has to end it at once
    // all the same.
    finishing.setStopFlag(quor::gw::StopFlag::FinishSample);
    VoiceManager::initFrame();
    VoiceManager::add(&finishing, true);
    VoiceManager::update(0.05f);
    // Same priority but nearer, 1 against 10, so it takes the only voice.
    ToneStream& nearer = placed(true, 0, 1.0f);
    start({&nearer});
    EXPECT_EQ(voiceOf(nearer), 0);
    EXPECT_FALSE(finishing.isPlaying()) << "its pass could never end without the voice";
    nearer.setStopFlag(quor::gw::StopFlag::FinishSample);
    // flush takes the voices away too, so it overrides the flag in the same way.
    VoiceManager::flush();
    EXPECT_FALSE(nearer.isPlaying());
}

}  // namespace
}  // namespace tarvos::test

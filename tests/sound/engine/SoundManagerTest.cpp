/*
 * Checks how the sound manager shares buffers, hands out tones, steals them when a buffer is full
 * and gives voices back. A description becomes a buffer id, and a sound is then added, activated,
 * positioned and played under that id, with the updates after it bringing the buffer and its
 * voices up to date. The manager, the voices and the global volume are static state, so the tests
 * lean on the fixture to start from a known engine. Most tests read the outcome from two places:
 * whether the buffer still knows a sound's tone id, and how many voices are free.
 */
#include "sound/api/ISoundManager.h"
#include "sound/engine/SoundEngine.h"
#include "sound/engine/ToneBuffer.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeSound.h"
#include "tests/sound/engine/EngineFixture.h"

#include <cmath>

namespace tarvos::test {
namespace {

using quor::gw::BufferId;
using quor::gw::IToneBuffer;
using quor::gw::SoundId;
using quor::gw::ToneBuffer;
using quor::gw::ToneBufferDesc;
using quor::tal2::Vec3;

class SoundManagerTest : public EngineFixture {
protected:
    // A buffer holds 8 tones by default, so with 24 voices the thefts below come from a full
    // buffer and not from a lack of voices. The free voice counts in the tests are 24 less the
    // voices in use.
    void SetUp() override {
        EngineFixture::SetUp();
        VoiceManager::setMaxVoices(24);
    }
    // A sound of the buffer at the position, started as a patch starts one: add, activate, set, play.
    SoundId startSound(BufferId buffer, Vec3 position) {
        // The order matters: add fills in the id, activate makes it the current sound, and the
        // position is set before play so that the distance is known when tones compete for a slot.
        SoundId sound;
        SoundManager::add(buffer, sound);
        EXPECT_TRUE(SoundManager::activate(sound));
        quor::gw::IToneControl* control = SoundManager::getToneControl(sound);
        // An ASSERT cannot be used in a function that returns a value, so a missing control is
        // reported here and then stepped over by the test below it.
        EXPECT_NE(control, nullptr);
        if (control)
            control->setPosition(position);
        SoundManager::play(sound);
        return sound;
    }
    // The id must belong to a live buffer: getToneBuffer returns null for an unknown one, and the
    // result is dereferenced unchecked.
    ToneBuffer& bufferOf(BufferId id) { return static_cast<ToneBuffer&>(*SoundManager::getToneBuffer(id)); }
    // The sound still has its tone.
    bool holds(BufferId id, const SoundId& sound) { return bufferOf(id).getToneControl(sound.tone) != nullptr; }

    // The log comes before the listener that writes to it, and the slot comes last. Members are
    // destroyed in reverse order, so the global pointer is restored before the listener it points
    // to is gone.
    CallLog listenerLog;
    FakeListener3d listener{listenerLog, true};
    ScopedSlot<quor::tarn::IListener3d*> mListenerSlot{quor::tarn::IListener3d::m_listener, &listener};
};

TEST_F(SoundManagerTest, OneBufferServesEachDistinctDescriptionAndIdsStartAtOne) {
    const BufferId first = SoundManager::getBufferId({"mono.wav", true, false, false});
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(SoundManager::getBufferId({"mono.wav", true, false, false}), first) << "a second patch shares it";
    EXPECT_EQ(SoundManager::getBufferId({"mono.wav", true, true, false}), 2u) << "looping is another buffer";
    EXPECT_EQ(SoundManager::getBufferId({"none.wav", true, false, false}), 0u);
    // The same name now loads. It gets 3 because ids 1 and 2 are taken and the failed attempt used
    // up none; had the failure been remembered, the result would still be 0.
    files.files["none.wav"] = files.files["mono.wav"];
    EXPECT_EQ(SoundManager::getBufferId({"none.wav", true, false, false}), 3u) << "a failed load is not kept";
    SoundManager::deleteAllSounds();
    // Deleting the sounds restarts the numbering, so id 2, valid a moment ago, is unknown again.
    EXPECT_EQ(SoundManager::getBufferId({"stereo.wav", false, false, false}), 1u);
    EXPECT_EQ(SoundManager::getToneBuffer(2), nullptr);
}

TEST_F(SoundManagerTest, DescriptionsOrderByLoopThenDimensionThenStreamThenName) {
    // The values pull against each other on purpose. "z" sorts before "a" because looping outranks
    // both dimension and name, and the streamed description sorts before the 3D one because
    // dimension outranks streaming.
    const ToneBufferDesc looping("a", false, true, false), placed("z", true, false, false),
        streamed("z", false, false, true), named("b", false, false, false);
    EXPECT_TRUE(placed < looping);
    EXPECT_TRUE(streamed < placed);
    EXPECT_TRUE(named < streamed);
    // Equal descriptions must not be less than one another, or an ordered lookup would not
    // recognise them as the same key.
    EXPECT_FALSE(named < ToneBufferDesc("b", false, false, false));
}

TEST_F(SoundManagerTest, ANinthOneShotStealsTheOldestTone) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, false, false});
    std::vector<SoundId> sounds;
    for (int i = 0; i < 8; ++i) {
        // The update between starts gives the sounds different ages. The first is the oldest but
        // also the nearest, at distance 0, so its loss below shows that age decides before
        // distance.
        sounds.push_back(startSound(id, Vec3(static_cast<float>(i), 0, 0)));
        SoundManager::update(0.05f);
    }
    ASSERT_EQ(bufferOf(id).getNumTonesPlaying(), 8u);
    SoundId ninth = startSound(id, Vec3(100, 0, 0));
    SoundManager::update(0.05f);
    EXPECT_TRUE(holds(id, ninth));
    EXPECT_FALSE(holds(id, sounds[0]));
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(holds(id, sounds[static_cast<std::size_t>(i)])) << i;
    // Activating a one-shot that has ended fails and clears the caller's id, whereas a loop in the
    // same position is given a new tone.
    EXPECT_FALSE(SoundManager::activate(sounds[0])) << "an ended one-shot";
    EXPECT_EQ(sounds[0].buffer, 0u);
    EXPECT_EQ(bufferOf(id).slotCount(), 8u);
}

TEST_F(SoundManagerTest, OneShotsPlacedTogetherAreStolenFarthestFirst) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, false, false});
    ToneBuffer& buffer = bufferOf(id);
    buffer.setMaximumTones(2);
    // Both start with no update between them and so have the same age, which leaves distance to
    // decide: 9 loses to 1.
    const SoundId near = startSound(id, Vec3(1, 0, 0));
    const SoundId far = startSound(id, Vec3(0, 0, 9));
    SoundManager::update(0.05f);
    EXPECT_FLOAT_EQ(buffer.getToneControl(far.tone)->getListenerDistance(), 9.0f);
    const SoundId third = startSound(id, Vec3(2, 0, 0));
    SoundManager::update(0.05f);
    EXPECT_FALSE(holds(id, far));
    EXPECT_TRUE(holds(id, near));
    // Now the ages differ. The near sound at distance 1 goes although the third is farther away at
    // 2, because it started an update earlier.
    startSound(id, Vec3(3, 0, 0));
    SoundManager::update(0.05f);
    EXPECT_FALSE(holds(id, near)) << "then the older";
    EXPECT_TRUE(holds(id, third));
}

TEST_F(SoundManagerTest, ANinthLoopingSoundReplacesTheFarthestOnlyWhenNearer) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, true, false});
    std::vector<SoundId> sounds;
    // The loops stand at 10, 20 and so on up to 80. A newcomer at 90 is beyond them all and is
    // dropped; one at 5 takes the slot of the loop at 80, which is the last in the list.
    for (int i = 1; i <= 8; ++i)
        sounds.push_back(startSound(id, Vec3(10.0f * static_cast<float>(i), 0, 0)));
    SoundManager::update(0.05f);
    ASSERT_EQ(bufferOf(id).getNumTonesPlaying(), 8u);
    const SoundId farther = startSound(id, Vec3(90, 0, 0));
    SoundManager::update(0.05f);
    EXPECT_FALSE(holds(id, farther)) << "dropped";
    for (const SoundId& sound : sounds)
        EXPECT_TRUE(holds(id, sound));
    const SoundId nearer = startSound(id, Vec3(5, 0, 0));
    SoundManager::update(0.05f);
    EXPECT_TRUE(holds(id, nearer));
    EXPECT_FALSE(holds(id, sounds[7])) << "the farthest";
    EXPECT_TRUE(holds(id, sounds[6]));

    // A looping sound that lost its slot gets a new tone when activated again.
    SoundId lost = sounds[7];
    // Works on a copy, as activate writes the new tone id into its argument and the old id is
    // needed for the comparison. Tone ids grow, so a stale one is not mistaken for the new tone.
    EXPECT_TRUE(SoundManager::activate(lost));
    EXPECT_GT(lost.tone, sounds[7].tone);
}

TEST_F(SoundManagerTest, AStolenToneEndsAtOnceWhateverItsStopFlag) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, true, false});
    bufferOf(id).setMaximumTones(1);
    SoundId far = startSound(id, Vec3(50, 0, 0));
    // This flag governs an ordinary stop; a theft must not wait for it, or the new sound would
    // have no slot.
    SoundManager::getToneControl(far)->setStopFlag(quor::gw::StopFlag::FinishSample);
    SoundManager::update(0.05f);
    ASSERT_EQ(VoiceManager::getFreeVoices(), 23u);
    // The pointer is taken before the theft, since the id no longer leads to the tone afterwards.
    // The tone object itself outlives the theft, so it can still be asked.
    ITone* farTone = bufferOf(id).getToneControl(far.tone);
    startSound(id, Vec3(1, 0, 0));
    SoundManager::update(0.05f);
    EXPECT_FALSE(farTone->isPlaying()) << "it is the spare again";
    // One more update lets the stolen tone's voice come back: 24 less the one the new sound uses
    // is 23.
    SoundManager::update(0.05f);
    EXPECT_EQ(VoiceManager::getFreeVoices(), 23u) << "its voice is free again";
}

TEST_F(SoundManagerTest, MaximumTonesOfZeroIsTheDefault) {
    ToneBuffer& buffer = bufferOf(SoundManager::getBufferId({"mono.wav", true, false, false}));
    buffer.setMaximumTones(3);
    EXPECT_EQ(buffer.getMaximumTones(), 3u);
    buffer.setMaximumTones(0);
    EXPECT_EQ(buffer.getMaximumTones(), 8u);
}

TEST_F(SoundManagerTest, RemovingAPendingSoundCancelsIt) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, false, false});
    SoundId sound;
    SoundManager::add(id, sound);
    ASSERT_TRUE(SoundManager::activate(sound));
    // removeSound clears the id it is given, so a copy is kept to try the old id afterwards.
    const SoundId pending = sound;
    SoundManager::removeSound(sound);
    EXPECT_EQ(sound.buffer, 0u);
    EXPECT_EQ(bufferOf(id).getToneControl(pending.tone), nullptr);
    // Playing the removed id must not revive it: the update that follows starts nothing.
    SoundManager::play(pending);
    EXPECT_EQ(SoundManager::getToneControl(pending), nullptr) << "no longer the current sound";
    SoundManager::update(0.05f);
    EXPECT_FALSE(bufferOf(id).isPlaying());

    // Removing a playing sound stops its tone and frees its slot.
    SoundId played = startSound(id, Vec3());
    SoundManager::update(0.05f);
    ASSERT_TRUE(bufferOf(id).isPlaying());
    // Here the tone is already playing, and it stops within the call, without an update.
    SoundManager::removeSound(played);
    EXPECT_FALSE(bufferOf(id).isPlaying());
    EXPECT_EQ(bufferOf(id).getNumTonesPlaying(), 0u);
}

TEST_F(SoundManagerTest, ABufferWhoseSampleDoesNotLoadHandsOutNoTone) {
    ToneBuffer buffer;
    EXPECT_FALSE(buffer.create({"none.wav", false, false, false}));
    // Tone id 0 means no tone, which is why the first real id below is 1.
    EXPECT_EQ(buffer.getFreeTone(), 0u);
    ToneBuffer loaded;
    ASSERT_TRUE(loaded.create({"mono.wav", false, false, false}));
    EXPECT_FALSE(loaded.create({"mono.wav", false, false, false})) << "slots exist";
    EXPECT_EQ(loaded.getFreeTone(), 1u);
    // getToneInfo counts slots from 0 and does not take a tone id, so 1 finds nothing although
    // tone 1 has just been handed out.
    EXPECT_EQ(loaded.getToneInfo(1), nullptr);
}

TEST_F(SoundManagerTest, FewerMaximumTonesThanSlotsKeepTheSlotsUsable) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, false, false});
    ToneBuffer& buffer = bufferOf(id);
    for (int i = 0; i < 8; ++i) {
        startSound(id, Vec3());
        SoundManager::update(0.05f);
    }
    ASSERT_EQ(buffer.slotCount(), 8u);
    // Lowering the maximum stops what is playing but keeps the eight slots.
    buffer.setMaximumTones(4);
    EXPECT_EQ(buffer.getNumTonesPlaying(), 0u);
    std::vector<SoundId> again;
    for (int i = 0; i < 8; ++i) {
        again.push_back(startSound(id, Vec3()));
        SoundManager::update(0.05f);
    }
    EXPECT_EQ(buffer.slotCount(), 8u);
    // Eight play under a maximum of four: slots that already exist are filled before anything is
    // stolen.
    EXPECT_EQ(buffer.getNumTonesPlaying(), 8u);
    for (const SoundId& sound : again)
        EXPECT_TRUE(holds(id, sound));
}

TEST_F(SoundManagerTest, TheGlobalVolumeIsClampedAndScalesEveryTone) {
    // NaN is listed because its comparisons are all false, so a clamp made of two plain
    // comparisons would let it through. It must end as 0, and a stored NaN would fail the equality
    // check.
    struct Case {
        float set, stored;
    } cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.25f, 0.25f}};
    for (const Case& c : cases) {
        SoundManager::setGlobalVolume(c.set);
        EXPECT_EQ(SoundManager::getGlobalVolume(), c.stored) << c.set;
        EXPECT_EQ(ITone::m_globalVolume, c.stored);
    }
}

TEST_F(SoundManagerTest, PlaybackModesReachEveryBufferAndNewOnes) {
    const BufferId first = SoundManager::getBufferId({"mono.wav", true, false, false});
    // Reads the tone in slot 0, which is there as soon as the buffer is created, so no sound has
    // to be started.
    auto allocation = [&](BufferId id) {
        return static_cast<ToneStream*>(bufferOf(id).getToneInfo(0))->getVoiceAllocation();
    };
    EXPECT_EQ(static_cast<ToneStream*>(bufferOf(first).getToneInfo(0))->getVoiceManagement(), 0x20u);
    SoundManager::playInHardware();
    EXPECT_EQ(allocation(first), 2u);
    // Created after the switch to hardware, so it must take up the current mode at its creation
    // and not the default.
    const BufferId second = SoundManager::getBufferId({"mono.wav", false, false, false});
    EXPECT_EQ(allocation(second), 2u);
    SoundManager::playInSoftware();
    EXPECT_EQ(allocation(first), 4u);
    EXPECT_EQ(allocation(second), 4u);
    SoundManager::playInAvailable();
    EXPECT_EQ(allocation(first), 0u);
}

TEST_F(SoundManagerTest, StaleAndUnknownIdsOnlyClearTheCurrentSound) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, false, false});
    SoundId current = startSound(id, Vec3());
    ASSERT_TRUE(SoundManager::activate(current));
    // An id 40 above the only buffer names no buffer. Trying to activate it fails and also drops
    // the current sound, so the id activated just before is no longer valid.
    SoundId stranger{id + 40, 1};
    EXPECT_FALSE(SoundManager::activate(stranger));
    EXPECT_FALSE(SoundManager::isValidId(current));
    SoundManager::removeSound(stranger);
    EXPECT_EQ(stranger.buffer, 0u);
    SoundId none;
    EXPECT_FALSE(SoundManager::activate(none));
    EXPECT_EQ(SoundManager::getToneControl(none), nullptr);
}

TEST_F(SoundManagerTest, DeletingAllSoundsFirstTakesTheirTonesOffTheVoices) {
    const BufferId id = SoundManager::getBufferId({"mono.wav", true, true, false});
    // Two loops fit in the buffer's eight slots, so both take a voice and 22 of 24 stay free.
    startSound(id, Vec3());
    startSound(id, Vec3());
    SoundManager::update(0.05f);
    ASSERT_EQ(VoiceManager::getFreeVoices(), 22u);
    SoundManager::deleteAllSounds();
    // Neither the streaming step nor the next frame reaches a deleted tone.
    VoiceManager::updateStreaming();
    SoundManager::update(0.05f);
    EXPECT_EQ(VoiceManager::getFreeVoices(), 24u);
}

TEST_F(SoundManagerTest, TheSoundSlotsReachTheEngine) {
    // The global slots are emptied so that the install is what fills them, and they are put back
    // at the end of the scope so that later tests do not see this engine.
    ScopedSlot<quor::gw::ISoundManager*> managerSlot(quor::gw::soundManager, nullptr);
    ScopedSlot<quor::gw::IVoiceManager*> voicesSlot(quor::gw::voiceManager, nullptr);
    quor::gw::installSoundEngine();
    ASSERT_NE(quor::gw::soundManager, nullptr);
    quor::gw::voiceManager->setMaxVoices(5);
    EXPECT_EQ(quor::gw::voiceManager->getMaxVoices(), 5u);
    // Started through the static manager but counted through the interface: 5 voices less 1 is 4,
    // so both reach the same engine.
    startSound(SoundManager::getBufferId({"mono.wav", true, true, false}), Vec3());
    quor::gw::soundManager->update(0.05f);
    EXPECT_EQ(quor::gw::voiceManager->getFreeVoices(), 4u);
    quor::gw::soundManager->playInSoftware();
    EXPECT_EQ(quor::gw::voiceManager->getFreeVoices(), 5u) << "the voices are flushed";
}

}  // namespace
}  // namespace tarvos::test

// Sound patches: when their buffers start and stop, their volumes (clamped, grouped, shaped by effects), the
// values they give their tones, and their place in the patch manager.
#include "tests/sound/engine/SoundPatchFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvos::test {
namespace {

class SoundPatchTest : public SoundPatchFixture {};

TEST_F(SoundPatchTest, ALoopStartsAtTheNextUpdateIgnoresASecondPlayAndStopCutsIt) {
    SoundPatchTemplate loop;
    loop.load("mono.wav");
    loop.loop();
    auto patch = patchOf(loop);
    ASSERT_NE(patch, nullptr);
    patch->play();
    // play only puts the patch into the manager; its buffers are started by the manager's next
    // update.
    EXPECT_FALSE(sounding(*patch, 0)) << "not before the update";
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 1u);
    frame();
    ASSERT_TRUE(sounding(*patch, 0));
    patch->play();
    frame();
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 1u) << "a second play is ignored";
    EXPECT_TRUE(sounding(*patch, 0));
    // With no release envelope there is nothing to play out, so the tone goes inside the call.
    patch->stop();
    EXPECT_FALSE(sounding(*patch, 0)) << "cut at once";
    frame();
    frame();
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 0u);
    EXPECT_FALSE(patch->isRegistered());
}

// An effect driven by the time since the stop keeps the loop alive after stop. The patch then
// stays in the manager until the envelope has run out.
TEST_F(SoundPatchTest, ALoopWithAReleaseEnvelopeFadesAfterStopAndThenLeavesTheManager) {
    SoundPatchTemplate loop;
    loop.load("mono.wav");
    loop.loop();
    loop.stereo();
    // Full volume until the stop, then down to 0 over 0.1 s.
    volumeEffect(loop, EnvelopeParam::Ramp, CtrlSrcParam::TimeRelease, {0.0f, 0.1f, 1.0f, -1.0f, 0.0f, 1.0f});
    auto patch = patchOf(loop);
    ASSERT_NE(patch, nullptr);
    patch->play();
    frame();
    ASSERT_TRUE(sounding(*patch, 0));
    EXPECT_FLOAT_EQ(toneOf(*patch, 0)->getVolume(), 1.0f);
    patch->stop();
    EXPECT_TRUE(sounding(*patch, 0)) << "it keeps sounding through its release";
    std::vector<float> volumes;
    // Four frames of 0.02 s cover 0.08 s of the 0.1 s release, so the volume is caught while
    // falling. The tone may end within a frame, so it is looked up again before its volume is
    // read.
    for (int i = 0; i < 4 && sounding(*patch, 0); ++i) {
        frame(0.02f);
        if (sounding(*patch, 0))
            volumes.push_back(toneOf(*patch, 0)->getVolume());
    }
    ASSERT_GE(volumes.size(), 2u);
    EXPECT_LT(volumes.back(), volumes.front());
    // Another 0.16 s takes the patch well past the end of its release.
    for (int i = 0; i < 8; ++i)
        frame(0.02f);
    EXPECT_FALSE(sounding(*patch, 0));
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 0u);
}

TEST_F(SoundPatchTest, AReleaseOneShotStartsOnlyAfterStop) {
    SoundPatchTemplate release;
    release.load("mono.wav");
    release.stereo();
    // With this trigger, play merely arms the buffer: the patch stays registered but silent, and
    // the stop is what starts it. The patch is still sounding at the end of the test, so the
    // fixture's final count of 0 depends on its destruction taking it out of the manager.
    release.trigger(TriggerParam::Release);
    auto patch = patchOf(release);
    ASSERT_NE(patch, nullptr);
    patch->play();
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_FALSE(sounding(*patch, 0));
    EXPECT_EQ(SoundPatchManager::getObjectCount(), 1u) << "it waits for its stop";
    patch->stop();
    frame();
    EXPECT_TRUE(sounding(*patch, 0));
}

TEST_F(SoundPatchTest, RandomPlayUpdatesOneBufferPerPlayAndTheLastBuffersValueDecides) {
    // The two rows swap the values of the first and last buffer. A last value of 1 gives one
    // buffer per play; a last value of 0 gives all three, whatever the first says.
    struct Case {
        const char* name;
        unsigned int firstValue, lastValue;
        std::size_t soundingPerPlay;
    };
    const Case cases[] = {{"given with the last buffer", 0, 1, 1}, {"given only with the first", 1, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundPatchTemplate three;
        for (const char* file : {"mono.wav", "stereo.wav", "mono.wav"}) {
            three.load(file);
            three.stereo();
            three.loop();
        }
        three.randomStartPitch(0.0f, 0.0f);
        // The fields are written directly to give the first and the last buffer different values
        // after all three are loaded.
        three.getTemplateData(0)->m_randomPlay = c.firstValue;
        three.getTemplateData(2)->m_randomPlay = c.lastValue;
        auto patch = patchOf(three);
        ASSERT_NE(patch, nullptr);
        patch->setRandomPlay(3);  // not below the buffer count: ignored
        std::set<unsigned int> chosen;
        // If the choice is even, twelve rounds pick the same buffer throughout about once in
        // 177,000 runs.
        for (int round = 0; round < 12; ++round) {
            patch->play();
            frame();
            std::size_t count = 0;
            for (unsigned int i = 0; i < 3; ++i) {
                if (sounding(*patch, i)) {
                    ++count;
                    chosen.insert(i);
                }
            }
            EXPECT_EQ(count, c.soundingPerPlay) << "round " << round;
            patch->stop();
            frame();
        }
        if (c.soundingPerPlay == 1) {
            // More than one is asked for, not all three: with even odds, twelve rounds would miss
            // one of the three in about 2.3% of runs.
            EXPECT_GT(chosen.size(), 1u) << "the choice is random";
        }
    }
}

// The silent file does not make the load fail. It keeps an index and takes part in the random
// choice, but it has no control and no position, so callers must be ready for a null control below
// bufferCount.
TEST_F(SoundPatchTest, ASilentSlotCanBeChosenAndSoundsNothing) {
    SoundPatchTemplate patchTemplate;
    patchTemplate.load("sound/silence.wav");
    patchTemplate.load("mono.wav");
    patchTemplate.stereo();
    patchTemplate.loop();
    patchTemplate.randomPlay(1);
    auto patch = patchOf(patchTemplate);
    ASSERT_NE(patch, nullptr);
    ASSERT_EQ(patch->bufferCount(), 2u);
    EXPECT_EQ(patch->control(0), nullptr);
    Vec3 position;
    EXPECT_FALSE(patch->getPosition(0, position));
    int silent = 0;
    for (int round = 0; round < 12; ++round) {
        patch->play();
        frame();
        EXPECT_FALSE(sounding(*patch, 0));
        // With buffer 0 silent by definition, a round in which buffer 1 does not sound is one
        // where the silent slot was picked.
        silent += sounding(*patch, 1) ? 0 : 1;
        patch->stop();
        frame();
    }
    EXPECT_GT(silent, 0) << "the silent slot was chosen";
    // Together with the check above, both slots must have been picked. At even odds twelve rounds
    // miss one of them once in 2048 runs.
    EXPECT_LT(silent, 12);
}

TEST_F(SoundPatchTest, VolumesAreClampedScaledByTheirGroupAndZeroGlobalVolumeStopsLoops) {
    struct Case {
        const char* name;
        float volume;
        std::string group;
        float groupVolume;
        float expected;
    };
    // The tone's volume is the clamped own volume times that of its group: 1.7 is cut to 1, 0.25 *
    // 2 gives 0.5, and 0.25 * 0.5 gives 0.125 through Default.
    const Case cases[] = {
        {"above 1 is 1", 1.7f, "", 1.0f, 1.0f},
        {"a group at 2 doubles", 0.25f, "Menu", 2.0f, 0.5f},
        {"an unknown group is Default", 0.25f, "Nope", 0.5f, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundPatchTemplate loop;
        loop.load("mono.wav");
        loop.loop();
        loop.stereo();
        loop.volume(c.volume);
        std::string group = c.group;
        loop.addGroup(group);
        // Sets the group the patch will really use, which is Default for both the empty and the
        // unknown name.
        ASSERT_TRUE(GroupVolumeManager::setVolume(c.group == "Menu" ? "Menu" : "Default", c.groupVolume));
        auto patch = patchOf(loop);
        ASSERT_NE(patch, nullptr);
        patch->play();
        frame();
        ASSERT_TRUE(sounding(*patch, 0));
        EXPECT_FLOAT_EQ(toneOf(*patch, 0)->getVolume(), c.expected);
        EXPECT_LE(patch->control(0)->ownVolume(), 1.0f) << "stored clamped";
        // The groups are static and shared by the cases, so both go back to 1 before the next one
        // sets its own.
        GroupVolumeManager::setVolume("Default", 1.0f);
        GroupVolumeManager::setVolume("Menu", 1.0f);

        // Silence takes the tone away but does not stop the patch, so the loop returns with the
        // volume and needs no second play.
        SoundManager::setGlobalVolume(0.0f);
        frame();
        EXPECT_FALSE(sounding(*patch, 0)) << "global volume 0";
        SoundManager::setGlobalVolume(1.0f);
        frame();
        EXPECT_TRUE(sounding(*patch, 0)) << "back with the volume";
    }
    // Setting the volume of an unknown group fails; unlike a patch's group, it does not fall back
    // to Default.
    EXPECT_FALSE(GroupVolumeManager::setVolume("Nope", 1.0f));
}

// A tone that moves exactly as the listener does has no relative speed and so no doppler shift.
// The fixture's listener moves at (0, 0, 7), which tells its velocity apart from the patch's zero.
TEST_F(SoundPatchTest, WithoutDopplerATonesVelocityIsTheListeners) {
    struct Case {
        const char* name;
        bool loop, dopplerOff;
        Vec3 expected;
    };
    const Case cases[] = {
        {"a loop with doppler: the patch's (no object: zero)", true, false, Vec3(0, 0, 0)},
        {"a loop without doppler", true, true, Vec3(0, 0, 7)},
        {"a one-shot never has doppler", false, false, Vec3(0, 0, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundPatchTemplate patchTemplate;
        patchTemplate.load("mono.wav");
        if (c.loop)
            patchTemplate.loop();
        if (c.dopplerOff)
            patchTemplate.dopplerOff();
        auto patch = patchOf(patchTemplate);
        ASSERT_NE(patch, nullptr);
        // A value found in none of the expected results, so it would show up if the update failed
        // to overwrite it.
        patch->setVelocity(Vec3(5, 5, 5));  // replaced at the update
        patch->play();
        frame();
        ASSERT_TRUE(sounding(*patch, 0));
        const Vec3 velocity = toneOf(*patch, 0)->getVelocity();
        EXPECT_EQ(velocity.x, c.expected.x);
        EXPECT_EQ(velocity.z, c.expected.z);
        patch->stop();
        // Clears the tones and buffers of this case, and the frames after it let the patch leave
        // the manager before the next one begins.
        SoundManager::deleteAllSounds();
        for (int i = 0; i < 3; ++i)
            frame();
    }
}

// The linear envelope is 0 + 1 * source, so the effect on index 2 yields the modifier's 0.5.
// Indices 0 and 1 were not set and yield 0, and a loop at volume 0 is not started at all.
TEST_F(SoundPatchTest, AModifierSetsOneExternIndexOfEveryBuffer) {
    for (const auto& [index, expected] : {std::pair{"2", 0.5f}, {"1", 0.0f}, {"0", 0.0f}}) {
        SCOPED_TRACE(index);
        SoundPatchTemplate loop;
        loop.load("mono.wav");
        loop.loop();
        loop.stereo();
        volumeEffect(loop, EnvelopeParam::Linear, CtrlSrcParam::Extern, {0.0f, 1.0f}, index);
        auto patch = patchOf(loop);
        ASSERT_NE(patch, nullptr);
        patch->setModifier(2, 0.5f);
        patch->play();
        frame();
        EXPECT_EQ(sounding(*patch, 0), expected > 0.0f) << "a volume of 0 does not start";
        if (expected > 0.0f) {
            EXPECT_FLOAT_EQ(toneOf(*patch, 0)->getVolume(), expected);
        }
        patch->stop();
        frame();
        frame();
    }
}

TEST_F(SoundPatchTest, ABufferIsPlacedByItsTransformItsOffsetOrThePatchsPosition) {
    SoundPatchTemplate two;
    two.load("mono.wav");
    two.load("mono.wav");
    two.relativePosition(Vec3(1, 2, 3));
    auto patch = patchOf(two);
    ASSERT_NE(patch, nullptr);
    Vec3 at;
    // Without a matrix the offset (1, 2, 3) of the second buffer is not added, as there are no
    // axes to apply it along.
    patch->setPosition(Vec3(4, 5, 6));
    ASSERT_TRUE(patch->getPosition(1, at));
    EXPECT_EQ(at, Vec3(4, 5, 6)) << "no matrix: the patch's position";
    // Axes x -> y, y -> z, z -> x and a translation (10, 20, 30).
    quor::tal2::Mat4 m;
    m.set({0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {10, 20, 30, 1});
    // From here the matrix takes over from the position set above.
    patch->setTransform(&m);
    ASSERT_TRUE(patch->getPosition(0, at));
    EXPECT_EQ(at, Vec3(10, 20, 30)) << "no offset: the translation";
    ASSERT_TRUE(patch->getPosition(1, at));
    // The offset runs along the matrix's axes: 1 * (0, 1, 0) + 2 * (0, 0, 1) + 3 * (1, 0, 0) is
    // (3, 1, 2), and added to (10, 20, 30) that gives (13, 21, 32).
    EXPECT_EQ(at, Vec3(13, 21, 32));
    EXPECT_FALSE(patch->getPosition(2, at)) << "past the end";
    // The distance control source follows the placement.
    listener.position = Vec3(13, 21, 28);
    SoundPatchTemplate near;
    near.load("mono.wav");
    near.loop();
    near.relativePosition(Vec3(1, 2, 3));
    // Volume 1 - distance / 10.
    volumeEffect(near, EnvelopeParam::Linear, CtrlSrcParam::Distance, {1.0f, -0.1f});
    auto placed = patchOf(near);
    ASSERT_NE(placed, nullptr);
    placed->setTransform(&m);
    placed->play();
    frame();
    ASSERT_TRUE(sounding(*placed, 0));
    // The buffer is at (13, 21, 32) and the listener at (13, 21, 28), so the distance is 4 and the
    // volume 1 - 4 / 10. Measured from the bare translation, the distance and the volume would
    // differ.
    EXPECT_FLOAT_EQ(toneOf(*placed, 0)->getVolume(), 0.6f);
    EXPECT_EQ(toneOf(*placed, 0)->getPosition(), Vec3(13, 21, 32));
    placed->stop();
    frame();
    frame();
}

TEST_F(SoundPatchTest, ALoadFailsOnAMissingSampleAndForNoTemplate) {
    SoundPatch patch;
    EXPECT_FALSE(patch.load(nullptr));
    SoundPatchTemplate missing;
    missing.load("mono.wav");
    missing.load("missing.wav");
    // The first sample loads and the second does not, and the patch is refused as a whole. A
    // template without buffers is refused as well.
    EXPECT_FALSE(patch.load(&missing));
    SoundPatchTemplate empty;
    SoundPatch none;
    EXPECT_FALSE(none.load(&empty));
}

}  // namespace
}  // namespace tarvos::test

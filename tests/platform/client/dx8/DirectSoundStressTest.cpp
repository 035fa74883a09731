// A second thread plays, stops, moves and re-pitches buffers while the mixer renders: nothing waits for the
// mixer, no cursor leaves its buffer, and the sanitizers stay quiet.
#include "tests/platform/client/dx8/SoundFixture.h"

#include <atomic>
#include <random>
#include <thread>

namespace tarvos::test {
namespace {

using DirectSoundStress = SoundFixture;

TEST_F(DirectSoundStress, PlayingStoppingMovingAndRepitchingWhileTheMixerRendersTenSeconds) {
    std::vector<IDirectSoundBuffer_Mac*> buffers;
    const WAVEFORMATEX formats[] = {pcmFormat(16, 1, 22050), pcmFormat(8, 1, 11025), pcmFormat(16, 2, 44100),
        pcmFormat(8, 2, 1999)};
    for (int i = 0; i < 40; ++i) {
        const DWORD bytes = i % 3 == 0 ? 1001 : 200 + 997 * static_cast<DWORD>(i);
        buffers.push_back(make(formats[i % 4], bytes, i % 5 == 0 ? DSBCAPS_STATIC : 0));
        ASSERT_NE(buffers.back(), nullptr);
    }
    std::atomic<bool> done{false};
    std::atomic<int> bursts{0};
    bool cursorsInside = true;
    std::thread driver([&] {
        std::mt19937 random(159);
        while (!done) {
            IDirectSoundBuffer_Mac* buffer = buffers[random() % buffers.size()];
            switch (random() % 100 == 0 ? 5 : random() % 5) {
            case 0:
                buffer->Play(0, 0, random() % 2 ? DSBPLAY_LOOPING : 0);
                break;
            case 1:
                buffer->Stop();
                break;
            case 2:
                buffer->SetCurrentPosition(static_cast<DWORD>(random() % (buffer->size() + 50)));
                break;
            case 3:
                buffer->SetFrequency(static_cast<DWORD>(500 + random() % 96000));
                break;
            case 4:
                buffer->SetVolume(-static_cast<LONG>(random() % 10001));
                break;
            default: {
                // A burst between two mix passes: the mixer waits for the lock, Play and Stop never wait for
                // the mixer.
                std::lock_guard<std::recursive_mutex> hold(mSound->lock());
                for (int i = 0; i < 1000; ++i) {
                    buffers[static_cast<std::size_t>(i) % buffers.size()]->Play(0, 0, DSBPLAY_LOOPING);
                    buffers[static_cast<std::size_t>(i) % buffers.size()]->Stop();
                }
                ++bursts;
                break;
            }
            }
            DWORD play = 0, write = 0;
            buffer->GetCurrentPosition(&play, &write);
            if (play >= buffer->size() || write > buffer->size())
                cursorsInside = false;
            std::this_thread::yield();
        }
    });
    std::vector<std::int16_t> out(2 * 441);
    // Ten seconds of passes, and on until the driver has made a burst: on a loaded machine it may get few turns
    // while the mixer renders.
    std::uint64_t passes = 0;
    while (passes < 1000 || (bursts == 0 && passes < 100000)) {
        mSound->soundSystem().mixer().render(out.data(), 441);
        ++passes;
    }
    done = true;
    driver.join();
    EXPECT_TRUE(cursorsInside);
    EXPECT_GT(bursts.load(), 0);
    EXPECT_EQ(mSound->soundSystem().mixer().framesRendered(), 441 * passes);
    for (IDirectSoundBuffer_Mac* buffer : buffers)
        buffer->Stop();
    EXPECT_EQ(mSound->MacGetNumFreeSndChannels(), 32);
}

}  // namespace
}  // namespace tarvos::test

// The game's sound: an SDL audio stream of 16-bit stereo whose callback pulls the mixer.
#include "platform/host/audio/Mixer.h"
#include "platform/host/audio/SoundOutput.h"

#include <SDL.h>

#include <cstdio>

namespace tarvos::host::audio {

namespace {

// Its address is SDL's callback argument, so the object exists before the device is opened and
// must stay where it is. bind then records the device and its rate, and start supplies the mixer
// and lets the callbacks run.
class SdlOutput final : public SoundOutput {
public:
    // Made once SDL's audio has started; it quits it again.
    SdlOutput() = default;
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;
    ~SdlOutput() override {
        // Closing waits for a running callback, so the mixer outlives every pull.
        if (mDevice != 0)
            SDL_CloseAudioDevice(mDevice);
        // Balances the SDL_InitSubSystem in openSdlOutput, and comes after the device is closed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void bind(SDL_AudioDeviceID device, std::uint32_t rate) {
        mDevice = device;
        mRate = rate;
    }
    std::uint32_t rate() const override { return mRate; }
    void start(Mixer& mixer) override {
        // The lock keeps pull from running while the mixer pointer changes. SDL opens devices
        // paused, so playback begins with the unpause below.
        SDL_LockAudioDevice(mDevice);
        mMixer = &mixer;
        SDL_UnlockAudioDevice(mDevice);
        SDL_PauseAudioDevice(mDevice, 0);
    }

    static void pull(void* self, Uint8* stream, int length) {
        auto* output = static_cast<SdlOutput*>(self);
        if (!output->mMixer) {
            SDL_memset(stream, 0, static_cast<std::size_t>(length));
            return;
        }
        // length is in bytes and a stereo frame of 16-bit samples takes 4, so 4096 bytes ask for
        // 1024 frames.
        output->mMixer->render(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
    }

private:
    SDL_AudioDeviceID mDevice = 0;
    std::uint32_t mRate = kRequestedRate;
    Mixer* mMixer = nullptr;
};

}  // namespace

std::unique_ptr<SoundOutput> openSdlOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "sound: SDL audio did not start: %s\n", SDL_GetError());
        return nullptr;
    }
    // From here on each return that drops the object also quits the audio subsystem, through its
    // destructor.
    auto output = std::make_unique<SdlOutput>();
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(kRequestedRate);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlOutput::pull;
    SDL_AudioSpec obtained{};
    wanted.userdata = output.get();
    // Only the frequency may differ from the request; SDL converts other differences itself. The
    // rate bound below is therefore the obtained one.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0 || obtained.freq <= 0) {
        std::fprintf(stderr, "sound: no SDL audio device: %s\n", SDL_GetError());
        // Bound even on failure, so that the destructor closes a device that opened but reported
        // no usable rate; a device of 0 is skipped there.
        output->bind(device, kRequestedRate);
        return nullptr;
    }
    output->bind(device, static_cast<std::uint32_t>(obtained.freq));
    return output;
}

}  // namespace tarvos::host::audio

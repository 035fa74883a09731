#pragma once
// The sound device: the DirectSound object with its primary buffer, the device's capabilities and the
// sample files' input. A device that cannot be opened leaves no DirectSound object, and every query 0.
#include "platform/mac/DSound.h"
#include "sound/api/IDriver.h"

namespace quor::tarn::pc {

class Driver final : public IDriver {
public:
    // How the DirectSound object is made (the emulation's; tests give a recording device).
    using CreateDevice = HRESULT (*)(const GUID* device, IDirectSound8** out, void* outer);
    explicit Driver(CreateDevice createDevice = &DirectSoundCreate8);
    // Releases the primary buffer, then the DirectSound object.
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool initialize(void* window, IFileStreamIn* stream) override;
    bool setPrimaryBufferFrequency(PrimaryBufferFrequency frequency) override;
    int getPrimaryBufferFrequency() override;
    IFileStreamIn* getFileStream() override { return mFileStream; }
    void setMasterVolume(float volume) override { mMasterVolume = volume; }
    float getMasterVolume() override { return mMasterVolume; }
    int getMaxHw3DBuffers() override;
    int getFreeHw3DBuffers() override;
    int getMaxSecondarySampleRate() override { return static_cast<int>(mCaps.dwMaxSecondarySampleRate); }
    int getMinSecondarySampleRate() override { return static_cast<int>(mCaps.dwMinSecondarySampleRate); }
    // Its listener reads this driver's primary buffer when it initialises.
    IListener3d* createListener3d() override;
    std::unique_ptr<IVoiceBuffer> createVoiceBuffer(const VoiceBufferFormat& format) override;

    IDirectSound8* getDsObject() const { return mDirectSound; }
    IDirectSoundBuffer* getPrimaryBuffer() const { return mPrimaryBuffer; }

private:
    // A failed step of initialize: the DirectSound object goes, the capabilities read 0.
    bool fail();
    // The sound host's hardware voice limit over a device count.
    static int limited(DWORD count);

    CreateDevice mCreateDevice;
    IDirectSound8* mDirectSound = nullptr;
    IDirectSoundBuffer* mPrimaryBuffer = nullptr;
    DSCAPS mCaps{};
    void* mWindow = nullptr;
    IFileStreamIn* mFileStream = nullptr;
    float mMasterVolume = 1.0f;
};

}  // namespace quor::tarn::pc

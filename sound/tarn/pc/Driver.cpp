/*
 * Opens the DirectSound device with its primary buffer and makes the listener and voice buffers
 * that play through it. initialize must succeed first: it creates the device, sets its cooperative
 * level, reads its capabilities and creates the primary buffer, and a failed step undoes the
 * device through fail. The sample rate limits and the largest hardware voice count are then
 * answered from the stored capabilities, while the free count asks the device again.
 */
#include "sound/tarn/pc/Driver.h"

#include "sound/api/SoundHost.h"
#include "sound/tarn/pc/Listener3d.h"
#include "sound/tarn/pc/VoiceBuffer.h"

#include <new>

namespace quor::tarn::pc {

namespace {

constexpr DWORD kExclusive = 3;

DWORD rateOf(PrimaryBufferFrequency frequency) {
    switch (frequency) {
    case PBF_11025:
        return 11025;
    case PBF_44100:
        return 44100;
    // Any other value falls back to 22050 Hz.
    default:
        return 22050;
    }
}

}  // namespace

Driver::Driver(CreateDevice createDevice) : mCreateDevice(createDevice) {}

Driver::~Driver() {
    if (mPrimaryBuffer)
        mPrimaryBuffer->Release();
    if (mDirectSound)
        mDirectSound->Release();
}

// Always answers false, so that initialize can return it directly. It does not touch the primary
// buffer, which is the last thing initialize makes.
bool Driver::fail() {
    if (mDirectSound)
        mDirectSound->Release();
    mDirectSound = nullptr;
    mCaps = DSCAPS{};
    return false;
}

bool Driver::initialize(void* window, IFileStreamIn* stream) {
    mWindow = window;
    mFileStream = stream;
    // A failed creation leaves nothing to release, so the pointer is only cleared.
    if (mCreateDevice(nullptr, &mDirectSound, nullptr) != DS_OK || !mDirectSound) {
        mDirectSound = nullptr;
        return false;
    }
    if (mDirectSound->SetCooperativeLevel(static_cast<HWND>(window), kExclusive) != DS_OK)
        return fail();
    mCaps = DSCAPS{};
    // DirectSound refuses a structure whose size is not filled in.
    mCaps.dwSize = sizeof mCaps;
    if (mDirectSound->GetCaps(&mCaps) != DS_OK)
        return fail();
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    // The 3D control flag is what lets Listener3d get the listener interface from this buffer.
    description.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D;
    if (mDirectSound->CreateSoundBuffer(&description, &mPrimaryBuffer, nullptr) != DS_OK || !mPrimaryBuffer) {
        mPrimaryBuffer = nullptr;
        return fail();
    }
    return true;
}

bool Driver::setPrimaryBufferFrequency(PrimaryBufferFrequency frequency) {
    if (!mPrimaryBuffer)
        return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.wBitsPerSample = 16;
    // 2 channels of 2 bytes make a frame of 4, so 22050 Hz is 88200 bytes a second.
    format.nBlockAlign = 4;
    format.nSamplesPerSec = rateOf(frequency);
    format.nAvgBytesPerSec = 4 * format.nSamplesPerSec;
    return mPrimaryBuffer->SetFormat(&format) == DS_OK;
}

int Driver::getPrimaryBufferFrequency() {
    WAVEFORMATEX format{};
    if (!mPrimaryBuffer || mPrimaryBuffer->GetFormat(&format, sizeof format, nullptr) != DS_OK)
        return 0;
    return static_cast<int>(format.nSamplesPerSec);
}

int Driver::limited(DWORD count) {
    // Capped first, as a larger count would not fit an int. A count of 64 with a host limit of 32
    // gives 32; with no sound host it stays 64.
    const int device = count > 0x7fffffffu ? 0x7fffffff : static_cast<int>(count);
    const int limit = quor::gw::soundHost ? quor::gw::soundHost->getSoundHardwareVoiceLimit() : device;
    return device < limit ? device : limit;
}

// Null when memory runs out. The listener keeps a reference to this driver.
IListener3d* Driver::createListener3d() { return new (std::nothrow) Listener3d(*this); }

std::unique_ptr<IVoiceBuffer> Driver::createVoiceBuffer(const VoiceBufferFormat& format) {
    return mDirectSound ? VoiceBuffer::create(*mDirectSound, format) : nullptr;
}

int Driver::getMaxHw3DBuffers() { return mDirectSound ? limited(mCaps.dwMaxHw3DAllBuffers) : 0; }

int Driver::getFreeHw3DBuffers() {
    if (!mDirectSound)
        return 0;
    // The free count changes as voices come and go, so the stored capabilities are read afresh.
    mDirectSound->GetCaps(&mCaps);
    return limited(mCaps.dwFreeHw3DAllBuffers);
}

}  // namespace quor::tarn::pc

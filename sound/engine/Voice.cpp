#include "sound/engine/Voice.h"

#include "core/Debug.h"
#include "platform/mac/DSound.h"
#include "sound/engine/VoiceOptions.h"
#include "sound/tarn/pc/DeviceUnits.h"
#include "sound/tarn/pc/Driver.h"

#include <cstring>

namespace quor::gw {

namespace {

// DirectSound's largest buffer; a larger size would not convert to the byte count.
constexpr float kMaxBufferBytes = 268435455.0f;

IDirectSound8* deviceObject() {
    auto* driver = dynamic_cast<tarn::pc::Driver*>(tarn::IDriver::m_driver);
    return driver ? driver->getDsObject() : nullptr;
}

}  // namespace

Voice::Voice(unsigned int kind, const VoiceOptions& options) : m_type(static_cast<int>(kind & ~VoiceSoftware)) {
    const DWORD rate = static_cast<DWORD>(options.sampleRate());
    const bool hardware = !(kind & VoiceSoftware) && options.hardware;
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    description.dwFlags =
        DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY | (hardware ? DSBCAPS_LOCHARDWARE : DSBCAPS_LOCSOFTWARE);
    WORD channels = 1;
    if (kind & Voice3d) {
        description.dwFlags |= DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE;
        description.guid3DAlgorithm = DS3DALG_NO_VIRTUALIZATION;
    } else if (kind & Voice2dMono) {
        description.dwFlags |= DSBCAPS_CTRLPAN;
    } else if (kind & Voice2dStereo) {
        description.dwFlags |= DSBCAPS_CTRLPAN;
        channels = 2;
    } else {
        quor::tal2::debugError() << "Invalid voice type!";
        return;
    }
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = channels;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(2 * channels);
    format.nAvgBytesPerSec = rate * format.nBlockAlign;
    description.lpwfxFormat = &format;
    const float bytes = static_cast<float>(channels) * static_cast<float>(rate) * 2.0f *
                        static_cast<float>(options.cacheMilliseconds) / 1000.0f;
    // A cache time of 0 or less asks for no buffer: the device refuses 0 bytes, and a ring needs a size.
    if (!(bytes >= 1.0f) || bytes > kMaxBufferBytes)
        return;
    m_bufferBytes = static_cast<unsigned int>(bytes);
    m_bufferBytes += m_bufferBytes & 1u;
    description.dwBufferBytes = m_bufferBytes;
    IDirectSound8* device = deviceObject();
    if (!device)
        return;
    IDirectSoundBuffer8* made = nullptr;
    device->CreateSoundBuffer(&description, &made, nullptr);
    if (!made)
        return;
    m_dsBuffer = made;
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0, secondBytes = 0;
    if (m_dsBuffer->Lock(0, 0, &first, &firstBytes, &second, &secondBytes, DSBLOCK_ENTIREBUFFER) == DS_OK) {
        if (first)
            std::memset(first, 0, firstBytes);
        m_dsBuffer->Unlock(first, firstBytes, second, secondBytes);
    }
    m_hardware = hardware;
}

Voice::~Voice() {
    if (!m_dsBuffer)
        return;
    m_dsBuffer->Stop();
    m_dsBuffer->Release();
}

void Voice::silence() {
    if (m_dsBuffer)
        m_dsBuffer->SetVolume(tarn::pc::kSilentVolume);
}

}  // namespace quor::gw

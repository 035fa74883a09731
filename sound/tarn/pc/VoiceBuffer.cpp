/*
 * Creates a zeroed DirectSound ring for a voice and ties the device buffer's reference to the
 * wrapper's lifetime. start mutes the buffer before looping it, so the voice stays inaudible until
 * its volume is raised through the device buffer.
 */
#include "sound/tarn/pc/VoiceBuffer.h"

#include "sound/tarn/pc/DeviceUnits.h"

#include <cstring>

namespace quor::tarn::pc {

VoiceBuffer::~VoiceBuffer() {
    mBuffer->Stop();
    mBuffer->Release();
}

void VoiceBuffer::silence() { mBuffer->SetVolume(kSilentVolume); }

bool VoiceBuffer::start() {
    silence();
    return mBuffer->Play(0, 0, DSBPLAY_LOOPING) == DS_OK;
}

std::unique_ptr<IVoiceBuffer> VoiceBuffer::create(IDirectSound8& device, const VoiceBufferFormat& format) {
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    description.dwFlags =
        DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY | (format.hardware ? DSBCAPS_LOCHARDWARE : DSBCAPS_LOCSOFTWARE);
    // DirectSound does not allow pan control and 3D control on one buffer, so the kind decides
    // which of them is requested.
    if (format.kind == VoiceBufferFormat::Positioned3d) {
        description.dwFlags |= DSBCAPS_CTRL3D | DSBCAPS_MUTE3DATMAXDISTANCE;
        description.guid3DAlgorithm = DS3DALG_NO_VIRTUALIZATION;
    } else {
        description.dwFlags |= DSBCAPS_CTRLPAN;
    }
    // DirectSound takes only mono for 3D buffers. Stereo2d at 44100 Hz gives 4-byte frames and
    // 176400 bytes a second.
    const WORD channels = format.kind == VoiceBufferFormat::Stereo2d ? 2 : 1;
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = channels;
    wave.nSamplesPerSec = format.rate;
    wave.wBitsPerSample = 16;
    wave.nBlockAlign = static_cast<WORD>(2 * channels);
    wave.nAvgBytesPerSec = format.rate * wave.nBlockAlign;
    description.lpwfxFormat = &wave;
    description.dwBufferBytes = format.bytes;
    IDirectSoundBuffer8* made = nullptr;
    device.CreateSoundBuffer(&description, &made, nullptr);
    if (!made)
        return nullptr;
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0, secondBytes = 0;
    // A lock of the entire buffer from offset 0 does not wrap, so the first region covers all of
    // it. Zero is silence for signed 16-bit samples.
    if (made->Lock(0, 0, &first, &firstBytes, &second, &secondBytes, DSBLOCK_ENTIREBUFFER) == DS_OK) {
        if (first)
            std::memset(first, 0, firstBytes);
        made->Unlock(first, firstBytes, second, secondBytes);
    }
    return std::make_unique<VoiceBuffer>(made, format.bytes);
}

}  // namespace quor::tarn::pc

#pragma once
// A voice's ring over one looping DirectSound secondary buffer, which it holds a reference of.
#include "platform/mac/DSound.h"
#include "sound/tarn/IVoiceBuffer.h"

#include <memory>

namespace quor::tarn::pc {

class VoiceBuffer final : public IVoiceBuffer {
public:
    // Takes over the buffer's reference; bytes is its size.
    VoiceBuffer(IDirectSoundBuffer8* buffer, unsigned int bytes) : mBuffer(buffer), mBytes(bytes) {}
    // Stops and releases the device buffer.
    ~VoiceBuffer() override;
    VoiceBuffer(const VoiceBuffer&) = delete;
    VoiceBuffer& operator=(const VoiceBuffer&) = delete;

    unsigned int getBytes() override { return mBytes; }
    void silence() override;
    bool start() override;
    IDirectSoundBuffer8* getDsBuffer() override { return mBuffer; }

    // Made on the device and cleared; null when the device refuses it.
    static std::unique_ptr<IVoiceBuffer> create(IDirectSound8& device, const VoiceBufferFormat& format);

private:
    IDirectSoundBuffer8* mBuffer;
    unsigned int mBytes;
};

}  // namespace quor::tarn::pc

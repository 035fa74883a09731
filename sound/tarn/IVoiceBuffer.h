#pragma once
// A voice's device buffer: a looping ring of fixed size, kind and rate on the driver's device that plays all the
// time, silent while free, into which a sample buffer streams its sample (IBufferData::play). The driver makes
// it cleared (IDriver::createVoiceBuffer); deleting it stops and releases the device buffer.
class IDirectSoundBuffer8;

namespace quor::tarn {

// What a voice's ring is made as: 16-bit PCM, one channel but for the 2D stereo kind.
struct VoiceBufferFormat {
    enum Kind : int { Positioned3d, Mono2d, Stereo2d };
    Kind kind = Positioned3d;
    // Hz.
    unsigned int rate = 0;
    // The ring's size.
    unsigned int bytes = 0;
    // In hardware, else in software.
    bool hardware = false;
};

class IVoiceBuffer {
public:
    virtual ~IVoiceBuffer() = default;

    // The ring's size in bytes.
    virtual unsigned int getBytes() = 0;
    // The lowest volume.
    virtual void silence() = 0;
    // Silenced and playing in a loop; false when the device does not play it.
    virtual bool start() = 0;
    // The device buffer itself, which the output layer's sample buffers stream into.
    virtual IDirectSoundBuffer8* getDsBuffer() = 0;
};

}  // namespace quor::tarn

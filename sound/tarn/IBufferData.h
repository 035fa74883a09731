#pragma once
// A sample buffer: one playing instance of a loaded sample file, streamed into the looping ring of the voice
// it plays on (IVoiceBuffer). Settings are stored at once and reach the device together at applySettings. Every caller
// holds the buffer's critical region (getMutex) around its calls: the voice manager's streaming task updates it.
#include "platform/mac/Multiprocessing.h"

#include <string>

struct WAVEFORMATEX;

namespace quor::tarn {

class IVoiceBuffer;

class IBufferData {
public:
    virtual ~IBufferData() = default;

    // True when the buffer has sample data afterwards.
    virtual bool load(const std::string& name) = 0;
    // Starts the sample from its beginning on the voice's ring, looping or not; with none, a looping buffer
    // ends with the pass it is in.
    virtual bool play(IVoiceBuffer* voice, bool loop) = 0;
    virtual bool stop(bool reset) = 0;
    virtual bool isPlaying() = 0;
    virtual bool isLooping() = 0;
    // Refills what the play cursor has passed.
    virtual void update(float seconds) = 0;
    // Frees the loaded sample bytes.
    virtual bool release() = 0;
    virtual void setVolume(float volume) = 0;
    virtual void setLinearPitch(float pitch) = 0;
    // A frequency in Hz.
    virtual void setPitch(float pitch) = 0;
    virtual float getVolume() = 0;
    virtual float getLinearPitch() = 0;
    virtual float getPitch() = 0;
    virtual int getFrequency() = 0;
    virtual unsigned int setPlayCursorPosition(unsigned int position) = 0;
    virtual unsigned int getPlayCursorPosition() = 0;
    // Sends the pending settings to the device.
    virtual void applySettings() = 0;
    virtual bool getFormat(WAVEFORMATEX& format) = 0;
    virtual MPCriticalRegionID getMutex() { return nullptr; }
    virtual void initSettings() = 0;
};

}  // namespace quor::tarn

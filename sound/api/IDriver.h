#pragma once
// The sound device as the application's sound setup opens, tunes and closes it: one device object, the file
// input it reads sample files through, the output format, its hardware 3D voices and the bytes of loaded
// sample data. The program's sound driver fills the factories; without one no device can be made and the
// program runs without sound.
#include <memory>
#include <string>

namespace quor::tarn {

class IListener3d;
class IVoiceBuffer;
struct VoiceBufferFormat;

// The file input through which the device reads sample files from the engine's file system.
class IFileStreamIn {
public:
    // Reads the whole file into memory; false when it cannot be opened (or its name leaves the game's folders).
    virtual bool open(const std::string& name) = 0;
    // Bytes copied from the memory copy; fewer at its end.
    virtual unsigned int read(void* destination, unsigned int bytes) = 0;
    virtual bool close() = 0;
    virtual void skip(unsigned int bytes) = 0;
    // The open file's size.
    virtual unsigned int length() = 0;
    virtual unsigned int getPosition() = 0;
    virtual void setPosition(unsigned int position) = 0;
    virtual ~IFileStreamIn() = default;

    // A new one; null in a program without a sound driver.
    static std::unique_ptr<IFileStreamIn> (*make)();
};

// The output rate: 11025, 22050 or 44100 Hz, 16-bit stereo.
enum PrimaryBufferFrequency : int { PBF_11025 = 0, PBF_22050 = 1, PBF_44100 = 2 };

class IDriver {
public:
    virtual ~IDriver() = default;

    // Opens the default output device for the window; false when it cannot.
    virtual bool initialize(void* window, IFileStreamIn* stream) = 0;
    // false when the device refuses the format.
    virtual bool setPrimaryBufferFrequency(PrimaryBufferFrequency frequency) = 0;
    // The output sample rate in Hz.
    virtual int getPrimaryBufferFrequency() = 0;
    // The file input given to initialize.
    virtual IFileStreamIn* getFileStream() = 0;
    // Stored only: the device is not touched.
    virtual void setMasterVolume(float volume) = 0;
    virtual float getMasterVolume() = 0;
    // The device's hardware 3D voices, all and free, each at most the sound host's hardware voice limit.
    virtual int getMaxHw3DBuffers() = 0;
    virtual int getFreeHw3DBuffers() = 0;
    // The rates a voice buffer may play at, in Hz; 0 before the device opened.
    virtual int getMaxSecondarySampleRate() = 0;
    virtual int getMinSecondarySampleRate() = 0;
    // A new listener on this device that the caller deletes, not yet initialised; null when memory runs out.
    virtual IListener3d* createListener3d() = 0;
    // A new voice ring on the device, cleared (sound/tarn/IVoiceBuffer.h); null without a device or when it
    // refuses the buffer.
    virtual std::unique_ptr<IVoiceBuffer> createVoiceBuffer(const VoiceBufferFormat& format) = 0;

    // Makes the one device object unless it exists; false when it cannot be made.
    static bool create() {
        if (!m_driver && makeDriver)
            m_driver = makeDriver().release();
        return m_driver != nullptr;
    }
    // Deletes the device object.
    static void release() {
        delete m_driver;
        m_driver = nullptr;
    }

    static IDriver* m_driver;
    // Bytes of loaded 2D and 3D sample data.
    static unsigned int m_sample2dMemory;
    static unsigned int m_sample3dMemory;
    // Makes a device object; null in a program without a sound driver.
    static std::unique_ptr<IDriver> (*makeDriver)();
};

}  // namespace quor::tarn

#include "sound/engine/Voice.h"

#include "core/Debug.h"
#include "sound/api/IDriver.h"
#include "sound/engine/VoiceOptions.h"
#include "sound/tarn/IVoiceBuffer.h"

namespace quor::gw {

namespace {

// DirectSound's largest buffer; a larger size would not convert to the byte count.
constexpr float kMaxBufferBytes = 268435455.0f;

}  // namespace

Voice::Voice(unsigned int kind, const VoiceOptions& options) : m_type(static_cast<int>(kind & ~VoiceSoftware)) {
    tarn::VoiceBufferFormat format;
    format.rate = static_cast<unsigned int>(options.sampleRate());
    format.hardware = !(kind & VoiceSoftware) && options.hardware;
    unsigned int channels = 1;
    if (kind & Voice3d) {
        format.kind = tarn::VoiceBufferFormat::Positioned3d;
    } else if (kind & Voice2dMono) {
        format.kind = tarn::VoiceBufferFormat::Mono2d;
    } else if (kind & Voice2dStereo) {
        format.kind = tarn::VoiceBufferFormat::Stereo2d;
        channels = 2;
    } else {
        quor::tal2::debugError() << "Invalid voice type!";
        return;
    }
    const float bytes = static_cast<float>(channels) * static_cast<float>(format.rate) * 2.0f *
                        static_cast<float>(options.cacheMilliseconds) / 1000.0f;
    // A cache time of 0 or less asks for no buffer: the device refuses 0 bytes, and a ring needs a size.
    if (!(bytes >= 1.0f) || bytes > kMaxBufferBytes)
        return;
    m_bufferBytes = static_cast<unsigned int>(bytes);
    m_bufferBytes += m_bufferBytes & 1u;
    format.bytes = m_bufferBytes;
    if (tarn::IDriver::m_driver)
        m_dsBuffer = tarn::IDriver::m_driver->createVoiceBuffer(format);
    m_hardware = m_dsBuffer && format.hardware;
}

Voice::~Voice() = default;

void Voice::silence() {
    if (m_dsBuffer)
        m_dsBuffer->silence();
}

}  // namespace quor::gw

#pragma once
// One device channel of the voice pool: a looping device buffer of fixed size and kind (3D, 2D mono, 2D
// stereo) that plays all the time, silent while free, into which the sample buffer of the tone it plays
// streams. The output layer's driver makes the device buffer.
#include <memory>

namespace quor::tarn {
class IVoiceBuffer;
}

namespace quor::gw {

class ITone;
struct VoiceOptions;

// The kind asked of a voice; 8 (forced to software) goes with 2 or 4.
enum VoiceAllocator : unsigned int { Voice3d = 1, Voice2dMono = 2, Voice2dStereo = 4, VoiceSoftware = 8 };

class Voice {
public:
    // An empty record (a test's hand-made voice).
    Voice() = default;
    // Has the driver make the device buffer; without one (no driver, refused, or a size of 0 or less) the
    // voice is unusable.
    Voice(unsigned int kind, const VoiceOptions& options);
    // Its device buffer stops and goes.
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // The device buffer at its lowest volume.
    void silence();

    // The tone playing on the voice, not owned; null while free.
    ITone* m_tone = nullptr;
    // The tone's buffer loops; read when its sample buffer starts on this voice.
    bool m_loop = false;
    bool m_started = false;
    bool m_hardware = false;
    // 1 3D, 2 2D mono, 4 2D stereo.
    int m_type = 0;
    // Null when the device refused it.
    std::unique_ptr<tarn::IVoiceBuffer> m_dsBuffer;
    unsigned int m_bufferBytes = 0;
    // Its place in the pool: the order free and queued voices are kept in.
    unsigned int m_index = 0;
};

}  // namespace quor::gw

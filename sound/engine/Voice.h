#pragma once
// One device channel of the voice pool: a looping device buffer of fixed size into which the sample buffer
// of the tone it plays streams. The pool fills these fields when it makes the voice and gives it to a tone.
class IDirectSoundBuffer8;

namespace quor::gw {

class ITone;

class Voice {
public:
    // The tone playing on the voice, not owned; null while free.
    ITone* m_tone = nullptr;
    // The tone's buffer loops; read when its sample buffer starts on this voice.
    bool m_loop = false;
    bool m_started = false;
    bool m_hardware = false;
    // 1 3D, 2 2D mono, 4 2D stereo.
    int m_type = 0;
    // Owned; null when the device refused it.
    IDirectSoundBuffer8* m_dsBuffer = nullptr;
    unsigned int m_bufferBytes = 0;
};

}  // namespace quor::gw

#pragma once
// What a sound script says about one envelope of a buffer: its destination row, its control source, its
// shape and parameters, whether it triggers the buffer, and child data that modify its parameters.
#include "sound/engine/ControlSources.h"
#include "sound/engine/Envelope.h"

#include <memory>
#include <vector>

namespace quor::gw {

// The rows of a buffer's effects; Volume and Pitch act on the sound.
struct CtrlDestParam {
    enum Type : int {
        Volume = 0,
        Pitch = 1,
        MinDistance = 2,
        Controller = 3,
        Chorus = 4,
        Reverb = 5,
        Compressor = 6,
        Distortion = 7,
        Echo = 8,
        Flanger = 9,
        TVA = 10,
        TVF = 11,
    };
    static constexpr unsigned int kCount = 12;
};

// When a buffer starts: with the patch, once it is stopped, or when its volume effect lets it.
struct TriggerParam {
    enum Type : int { Default = 0, Release = 1, Volume = 2 };
};

struct SoundEffectTemplateData {
    // Past the rows until the script names one: such an effect is dropped.
    int m_destination = -1;
    // A script that names no source or shape gets Default and Linear.
    CtrlSrcParam::Type m_sourceType = CtrlSrcParam::Default;
    unsigned int m_sourceIndex = 0;
    int m_envelopeType = EnvelopeParam::Linear;
    unsigned int m_controllerId = 0;
    bool m_trigger = false;
    std::vector<float> m_params;
    std::vector<std::unique_ptr<SoundEffectTemplateData>> m_children;
};

}  // namespace quor::gw

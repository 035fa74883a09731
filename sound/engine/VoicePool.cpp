// Building the voice pool: the 2D mono reservation first, then the 2D stereo one, then 3D voices; of each
// reservation the first relax share in software, so that it leaves the hardware channels to 3D.
#include "sound/engine/Voice.h"
#include "sound/engine/VoiceManager.h"
#include "sound/engine/VoiceOptions.h"
#include "sound/tarn/IVoiceBuffer.h"

namespace quor::gw {

std::vector<std::unique_ptr<Voice>> VoiceManager::m_voiceContainer;
std::list<Voice*> VoiceManager::m_availableVoices;
unsigned int VoiceManager::m_maxVoices = 0;
unsigned int VoiceManager::m_maxVoicesEffective = 0;

namespace {

float component(const quor::tal2::Vec3& values, int index) {
    return index == 0 ? values.x : index == 1 ? values.y : values.z;
}

}  // namespace

void VoiceManager::setMaxVoices(unsigned int voices) {
    m_maxVoices = voices;
    flush();
    reInit();
}

void VoiceManager::emptyPool() {
    // No list may keep a voice that goes.
    flush();
    m_availableVoices.clear();
    m_voiceContainer.clear();
    m_maxVoicesEffective = 0;
}

void VoiceManager::reInit() {
    if (!m_voiceQueueMutex)
        return;
    emptyPool();
    if (m_maxVoices == 0)
        return;
    const VoiceOptions options = VoiceOptions::read();
    const int level = options.detail - 1;
    const int mono = static_cast<int>(component(options.reserveMono, level));
    const int stereo = static_cast<int>(component(options.reserveStereo, level));
    const float relax = m_maxVoices <= 17   ? options.relax.x
                        : m_maxVoices <= 25 ? options.relax.y
                        : m_maxVoices <= 33 ? options.relax.z
                                            : 0.0f;
    const float softMono = static_cast<float>(mono) * relax;
    const float softStereo = static_cast<float>(stereo) * relax;
    m_maxVoicesEffective = m_maxVoices + static_cast<unsigned int>(softMono + softStereo);
    for (unsigned int i = 0; i < m_maxVoicesEffective; ++i) {
        const int at = static_cast<int>(i);
        unsigned int kind = Voice3d;
        if (at < mono)
            kind = Voice2dMono | (static_cast<float>(at) < softMono ? VoiceSoftware : 0u);
        else if (at < mono + stereo)
            kind = Voice2dStereo | (static_cast<float>(at - mono) < softStereo ? VoiceSoftware : 0u);
        auto voice = std::make_unique<Voice>(kind, options);
        // A voice without a device buffer, or one that does not start (its cursors would never move, so a
        // one-shot on it would never end), cuts the pool here.
        if (!voice->m_dsBuffer || !voice->m_dsBuffer->start()) {
            m_maxVoicesEffective = i;
            break;
        }
        voice->m_index = i;
        m_voiceContainer.push_back(std::move(voice));
    }
    for (const auto& voice : m_voiceContainer)
        m_availableVoices.push_back(voice.get());
}

}  // namespace quor::gw

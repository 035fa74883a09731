/*
 * Builds sound effects in two stages: script calls describe one effect at a time, and createEffect
 * later turns a finished row into a run-time effect. beginEffect opens an effect, the setters
 * after it write to that effect and do nothing while none is open, and endEffect moves it into the
 * row of its destination. The controller map holds plain pointers into effects that the open slot
 * or the rows own.
 */
#include "sound/engine/SoundScriptTemplateEffect.h"

#include "sound/engine/SoundEffect.h"

#include <cstdlib>

namespace quor::gw {

void SoundScriptTemplateEffect::beginEffect() { m_currentEffect = std::make_unique<SoundEffectTemplateData>(); }

void SoundScriptTemplateEffect::controlDestination(CtrlDestParam::Type type, const std::string&) {
    if (m_currentEffect && type != CtrlDestParam::Controller)
        m_currentEffect->m_destination = type;
}

void SoundScriptTemplateEffect::controlSource(CtrlSrcParam::Type type, const std::string& text) {
    if (!m_currentEffect)
        return;
    m_currentEffect->m_sourceType = type;
    // Text without a leading number gives index 0, and "12abc" gives 12.
    m_currentEffect->m_sourceIndex = static_cast<unsigned int>(std::atoi(text.c_str()));
}

void SoundScriptTemplateEffect::envelope(EnvelopeParam::Type type) {
    if (m_currentEffect)
        m_currentEffect->m_envelopeType = type;
}

void SoundScriptTemplateEffect::param(float value) {
    if (m_currentEffect)
        m_currentEffect->m_params.push_back(value);
}

void SoundScriptTemplateEffect::paramController(unsigned int id) {
    if (!m_currentEffect)
        return;
    m_currentEffect->m_controllerId = id;
    // The pointer outlives endEffect, since moving the unique_ptr into a row does not move the
    // data.
    m_controllers[id] = m_currentEffect.get();
}

void SoundScriptTemplateEffect::endEffect() {
    // Taking the effect out first leaves none open, whichever way this returns.
    std::unique_ptr<SoundEffectTemplateData> effect = std::move(m_currentEffect);
    if (!effect)
        return;
    // This must precede the row lookup: a negative destination cast to size_t would index far past
    // the array.
    if (effect->m_destination < 0) {
        // No row: dropped, and no controller record may name it.
        std::erase_if(m_controllers, [&](const auto& entry) { return entry.second == effect.get(); });
        return;
    }
    // The flag stays set, so if it was raised before the first Volume effect, three such effects
    // all become triggers.
    if (effect->m_destination == CtrlDestParam::Volume && m_pendingVolumeTrigger)
        effect->m_trigger = true;
    m_rows[static_cast<std::size_t>(effect->m_destination)].push_back(std::move(effect));
}

void SoundScriptTemplateEffect::setVolumeTrigger() {
    Row& volume = m_rows[CtrlDestParam::Volume];
    if (volume.empty())
        m_pendingVolumeTrigger = true;
    else
        volume.back()->m_trigger = true;
}

std::unique_ptr<ISoundEffect> SoundScriptTemplateEffect::createEffect(unsigned int row, ControlSources* sources) const {
    if (row >= CtrlDestParam::kCount || m_rows[row].empty())
        return nullptr;
    auto effect = std::make_unique<SoundEffect>();
    for (const auto& data : m_rows[row])
        effect->add(*data, sources);
    return effect;
}

}  // namespace quor::gw

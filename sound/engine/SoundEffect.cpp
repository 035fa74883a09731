/*
 * Builds envelopes from script data and combines their answers. add fills the effect; modulate,
 * hasDependency and isTriggered then walk mEnvelopes alone, so a modifier acts only through the
 * parameter it changes.
 */
#include "sound/engine/SoundEffect.h"

#include "sound/engine/SoundEffectTemplateData.h"

namespace quor::gw {

void SoundEffect::add(const SoundEffectTemplateData& data, ControlSources* sources) {
    if (IEnvelope* envelope = addEnvelope(data, sources))
        mEnvelopes.emplace_back(envelope);
}

IEnvelope* SoundEffect::addEnvelope(const SoundEffectTemplateData& data, ControlSources* sources) {
    std::unique_ptr<IEnvelope> envelope(IEnvelope::create(data.m_envelopeType, sources));
    if (!envelope)
        return nullptr;
    envelope->setControlSourceType(data.m_sourceType, data.m_sourceIndex);
    envelope->setTrigger(data.m_trigger);
    for (unsigned int i = 0; i < data.m_params.size(); ++i)
        envelope->setParameter(i, data.m_params[i]);  // those past the envelope's count are refused
    // A child's index is the index of the parameter it modifies, so a null or unmade child is
    // skipped without shifting the others.
    for (unsigned int i = 0; i < data.m_children.size(); ++i) {
        IEnvelope* child = data.m_children[i] ? addEnvelope(*data.m_children[i], sources) : nullptr;
        if (!child)
            continue;
        // mModifiers owns the child and the envelope gets a bare pointer. The recursion has
        // already stored the child's own modifiers.
        mModifiers.emplace_back(child);
        envelope->setParamModifier(i, child);
    }
    return envelope.release();
}

void SoundEffect::modulate(float& value) {
    // With modulations 0.5 and 0.4 a value of 1 becomes 0.2; without envelopes it stays 1.
    for (const auto& envelope : mEnvelopes)
        value *= envelope->getModulation();
}

bool SoundEffect::hasDependency(unsigned int type) {
    for (const auto& envelope : mEnvelopes)
        if (static_cast<unsigned int>(envelope->getControlSourceType()) == type)
            return true;
    return false;
}

bool SoundEffect::isTriggered() {
    for (const auto& envelope : mEnvelopes)
        if (!envelope->isTriggered())
            return false;
    return true;
}

}  // namespace quor::gw

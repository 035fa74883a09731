/*
 * Collects one data record per sample buffer from calls made in script order. A load appends a
 * record and makes it current, and the later calls write to it until the next load. Effect calls
 * go on to the record's effect object, which exists once beginEffect or a volume trigger has made
 * it; before that they are dropped.
 */
#include "sound/engine/SoundPatchTemplate.h"

#include <new>

namespace quor::gw {

// Returns null when there is no memory for the object.
ISoundPatchTemplate* ISoundPatchTemplate::create() { return new (std::nothrow) SoundPatchTemplate(); }

// The raw pointer stays valid as the vector grows, because only the unique_ptr elements move.
void SoundPatchTemplate::load(const std::string& file) {
    m_templateData.push_back(std::make_unique<SoundPatchTemplateData>());
    m_currentData = m_templateData.back().get();
    m_currentData->m_fileName = file;
}

// Volume leaves m_trigger as it was and goes to the effect object, made here if needed.
void SoundPatchTemplate::trigger(TriggerParam::Type type) {
    if (type != TriggerParam::Volume)
        set([&](SoundPatchTemplateData& d) { d.m_trigger = type; });
    else if (SoundScriptTemplateEffect* made = makeEffect())
        made->setVolumeTrigger();
}

void SoundPatchTemplate::randomStartPitch(float low, float high) {
    set([&](SoundPatchTemplateData& d) {
        d.m_randomStartPitchLow = low;
        d.m_randomStartPitchHigh = high;
    });
}

// One object serves all effects of a buffer, so a second beginEffect adds to the first one's
// object.
SoundScriptTemplateEffect* SoundPatchTemplate::makeEffect() {
    if (!m_currentData)
        return nullptr;
    if (!m_currentData->m_effect)
        m_currentData->m_effect = std::make_unique<SoundScriptTemplateEffect>();
    return m_currentData->m_effect.get();
}

void SoundPatchTemplate::beginEffect() {
    if (SoundScriptTemplateEffect* made = makeEffect())
        made->beginEffect();
}

void SoundPatchTemplate::endEffect() {
    if (SoundScriptTemplateEffect* open = effect())
        open->endEffect();
}

void SoundPatchTemplate::controlDestination(CtrlDestParam::Type type, const std::string& text) {
    if (SoundScriptTemplateEffect* open = effect())
        open->controlDestination(type, text);
}

void SoundPatchTemplate::controlSource(CtrlSrcParam::Type type, const std::string& text) {
    if (SoundScriptTemplateEffect* open = effect())
        open->controlSource(type, text);
}

void SoundPatchTemplate::envelope(EnvelopeParam::Type type) {
    if (SoundScriptTemplateEffect* open = effect())
        open->envelope(type);
}

void SoundPatchTemplate::param(float value) {
    if (SoundScriptTemplateEffect* open = effect())
        open->param(value);
}

void SoundPatchTemplate::paramController(unsigned int id) {
    if (SoundScriptTemplateEffect* open = effect())
        open->paramController(id);
}

// The template keeps ownership of the returned data.
SoundPatchTemplateData* SoundPatchTemplate::getTemplateData(unsigned int index) {
    return index < m_templateData.size() ? m_templateData[index].get() : nullptr;
}

}  // namespace quor::gw

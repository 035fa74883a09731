#pragma once
// The effects of one buffer as a script describes them: rows of envelope data per control destination, the
// effect being described between beginEffect and endEffect, and the volume trigger the buffer asked for.
#include "sound/engine/SoundEffectTemplateData.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

class ISoundEffect;

class SoundScriptTemplateEffect {
public:
    void beginEffect();
    // Controller is no row: ignored.
    void controlDestination(CtrlDestParam::Type type, const std::string& text);
    // The text holds the extern index (atoi).
    void controlSource(CtrlSrcParam::Type type, const std::string& text);
    void envelope(EnvelopeParam::Type type);
    void param(float value);
    // Kept, not used: nothing links a controller to another effect.
    void paramController(unsigned int id);
    // Files the open effect under its row; one without a row is dropped.
    void endEffect();
    // The last Volume effect, or every later one while there is none yet, becomes a trigger.
    void setVolumeTrigger();
    // A new effect of the row's envelopes over the sources; null for an empty row or one past the rows.
    std::unique_ptr<ISoundEffect> createEffect(unsigned int row, ControlSources* sources) const;

    using Row = std::vector<std::unique_ptr<SoundEffectTemplateData>>;
    const Row& row(unsigned int index) const { return m_rows.at(index); }
    bool pendingVolumeTrigger() const { return m_pendingVolumeTrigger; }

private:
    bool m_pendingVolumeTrigger = false;
    std::unique_ptr<SoundEffectTemplateData> m_currentEffect;
    std::array<Row, CtrlDestParam::kCount> m_rows;
    std::map<unsigned int, SoundEffectTemplateData*> m_controllers;
};

}  // namespace quor::gw

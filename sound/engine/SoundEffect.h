#pragma once
// A sound effect: the envelopes of one control destination of a patch's buffer (its volume, its pitch),
// multiplied together.
#include "sound/engine/Envelope.h"

#include <memory>
#include <vector>

namespace quor::gw {

struct SoundEffectTemplateData;

class ISoundEffect {
public:
    virtual ~ISoundEffect() = default;
    // Multiplies the value by each envelope's modulation, in order.
    virtual void modulate(float& value) = 0;
    // Some envelope reads that control source type.
    virtual bool hasDependency(unsigned int type) = 0;
    // Every envelope is triggered (an effect without envelopes is).
    virtual bool isTriggered() = 0;
};

class SoundEffect final : public ISoundEffect {
public:
    // Appends the envelope the data describes over the sources, its children as modifiers of its parameters;
    // data of an envelope type that makes none adds nothing.
    void add(const SoundEffectTemplateData& data, ControlSources* sources);

    void modulate(float& value) override;
    bool hasDependency(unsigned int type) override;
    bool isTriggered() override;

private:
    // The envelope of the data with its modifiers, which the effect keeps alive beside it.
    IEnvelope* addEnvelope(const SoundEffectTemplateData& data, ControlSources* sources);

    std::vector<std::unique_ptr<IEnvelope>> mEnvelopes;
    std::vector<std::unique_ptr<IEnvelope>> mModifiers;
};

}  // namespace quor::gw

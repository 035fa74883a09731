#pragma once
// A sound effect: the envelopes of one control destination of a patch's buffer (its volume, its pitch),
// multiplied together.
#include "sound/engine/Envelope.h"

#include <memory>
#include <vector>

namespace quor::gw {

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
    // Takes the top-level envelope; null (an envelope type that makes none) is skipped.
    void add(std::unique_ptr<IEnvelope> envelope);

    void modulate(float& value) override;
    bool hasDependency(unsigned int type) override;
    bool isTriggered() override;

private:
    std::vector<std::unique_ptr<IEnvelope>> mEnvelopes;
};

}  // namespace quor::gw

#include "sound/engine/SoundEffect.h"

namespace quor::gw {

void SoundEffect::add(std::unique_ptr<IEnvelope> envelope) {
    if (envelope)
        mEnvelopes.push_back(std::move(envelope));
}

void SoundEffect::modulate(float& value) {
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

#pragma once
// The effect template kinds by the names that ObjectTemplate.create accepts, in their registration order.
// The sprite particle's kind is "SpriteParticle"; its registry name keeps "SpriteParticleNew".
#include <span>

namespace quor::tal2::fx {

struct EffectKind {
    unsigned int classId;
    const char* name;
};

std::span<const EffectKind> effectKinds();

}  // namespace quor::tal2::fx

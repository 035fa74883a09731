#include "fx/effects/EffectKinds.h"

#include "fx/api/EffectTemplateIds.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"

namespace quor::tal2::world {

namespace {

constexpr EffectKind kKinds[] = {
    {CID_EffectBundleTemplate, "EffectBundle"},
    {CID_EmitterTemplate, "Emitter"},
    {CID_LensFlareTemplate, "LensFlare"},
    {CID_LightTemplate, "Light"},
    {CID_ParticleTemplate, "Particle"},
    {CID_SpriteParticleNewTemplate, "SpriteParticle"},
};

}  // namespace

std::span<const EffectKind> effectKinds() { return kKinds; }

}  // namespace quor::tal2::world

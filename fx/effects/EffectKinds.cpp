/*
 * Pairs each effect template class id with its kind name in a constant array, handed out as a span
 * that stays valid for the whole program run.
 */
#include "fx/effects/EffectKinds.h"

#include "fx/api/EffectTemplateIds.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"

namespace quor::tal2::fx {

namespace {

constexpr EffectKind kKinds[] = {
    {world::CID_EffectBundleTemplate, "EffectBundle"},
    {world::CID_EmitterTemplate, "Emitter"},
    {world::CID_LensFlareTemplate, "LensFlare"},
    {world::CID_LightTemplate, "Light"},
    {world::CID_ParticleTemplate, "Particle"},
    {world::CID_SpriteParticleNewTemplate, "SpriteParticle"},
};

}  // namespace

std::span<const EffectKind> effectKinds() { return kKinds; }

}  // namespace quor::tal2::fx

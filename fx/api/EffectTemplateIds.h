#pragma once
// Class ids of the effect template kinds that no neighbour's interface names (the emitter's and the effect
// bundle's come with their interfaces in world/api).
namespace quor::tal2::world {

inline constexpr unsigned int CID_LensFlareTemplate = 38009;
inline constexpr unsigned int CID_LightTemplate = 38010;
inline constexpr unsigned int CID_ParticleTemplate = 38011;
inline constexpr unsigned int CID_SpriteParticleNewTemplate = 38048;

}  // namespace quor::tal2::world

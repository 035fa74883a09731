#pragma once
// The particle objects' count, which the effects keep for the statistics page.
namespace quor::tal2::fx {

// Particle objects alive (not the particle systems' particles, which geometry counts).
extern int particleNoParticlesDebug;

}  // namespace quor::tal2::fx

#include "fx/effects/Particle.h"

namespace quor::tal2::world {

// The server draws nothing: no frame, no mesh.
void Particle::makeLooks(const ParticleTemplate*) {}

// A server's particle lives one update.
bool Particle::lifeIsOver() const { return true; }

}  // namespace quor::tal2::world

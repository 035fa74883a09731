#include "fx/api/Emitter.h"
#include "fx/api/IShadowManager.h"
#include "fx/api/Particle.h"
#include "fx/api/Sky.h"

namespace quor::tal2::fx {

ISky* mySky = nullptr;
bool emitterDebugNoParticles = false;
int particleNoParticlesDebug = 0;
std::unique_ptr<IShadowManager> (*makeShadowManager)() = nullptr;

}  // namespace quor::tal2::fx

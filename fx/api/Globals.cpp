/*
 * Defines the effects area's shared globals; the pointers start null, so code must check them
 * until something fills them in.
 */
#include "fx/api/Emitter.h"
#include "fx/api/FxHost.h"
#include "fx/api/IShadowManager.h"
#include "fx/api/ISunFlare.h"
#include "fx/api/Particle.h"
#include "fx/api/Sky.h"

namespace quor::tal2::fx {

IFxHost* fxHost = nullptr;
ISky* mySky = nullptr;
ISunFlare* sunFlare = nullptr;
bool emitterDebugNoParticles = false;
int particleNoParticlesDebug = 0;
std::unique_ptr<IShadowManager> (*makeShadowManager)() = nullptr;

}  // namespace quor::tal2::fx

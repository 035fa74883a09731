#include "fx/api/Emitter.h"
#include "fx/api/Sky.h"

namespace quor::tal2::fx {

Sky* mySky = nullptr;
bool emitterDebugNoParticles = false;

}  // namespace quor::tal2::fx

#pragma once
// The emitter object, as its template and the effect commands meet it: the class-wide switch of
// Debug.enableParticles, and the maker through which a template makes its emitters. The emitter's own
// behaviour comes with its class, which installs its maker where it is registered.
#include "fx/api/Emitter.h"

namespace quor::tal2::world {

class EmitterTemplate;
class IObject;

class Emitter {
public:
    // On: emitters whose template is not marked isSpawnEffect emit nothing.
    static inline bool& mDebugNoParticles = fx::emitterDebugNoParticles;
    // An emitter of the template from the emitters' pool, not initialised; null while none is installed.
    static inline IObject* (*maker)(const EmitterTemplate* emitterTemplate) = nullptr;
};

}  // namespace quor::tal2::world

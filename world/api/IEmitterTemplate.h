#pragma once
// What the object administration reads of emitter templates: the template of the objects they emit, which
// a saved emitter is followed by.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::world {

inline constexpr unsigned int CID_EmitterTemplate = 38005;
inline constexpr unsigned int IID_IEmitterTemplate = 50510;

class IEmitterTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IEmitterTemplate;

    // The emitted template's name (ObjectTemplate.template); empty when none is set.
    virtual const std::string& getTemplate() = 0;

protected:
    ~IEmitterTemplate() = default;
};

// An emitter object of an effect bundle draws its particles with the first-person field of view of the
// soldier holding it. Emitter objects derive from it, so it is reached from the object by a cast.
class IEmitterFirstPersonFov {
public:
    // -1: no first-person field of view.
    virtual void setFirstPersonFov(float fov) = 0;

protected:
    ~IEmitterFirstPersonFov() = default;
};

}  // namespace quor::tal2::world

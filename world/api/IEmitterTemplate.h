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

}  // namespace quor::tal2::world

#pragma once
// The bots' component of a world object, as far as world objects use it.
#include "core/IBase.h"

namespace quor::gw::ai {

inline constexpr unsigned int IID_IAIObject = 9990001;

class IAIObject : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IAIObject;

    virtual void init() = 0;
    // The team of the soldier that now controls the object; a component that has no side ignores it.
    virtual void setSide(int) {}
    // Out of the bots' spatial grid while its soldier rides in a vehicle, and back in; a component
    // that is in no grid ignores them.
    virtual void removeFromGrid() {}
    virtual void reInsertInGrid() {}
    // The soldier's items or kit changed; a component that does not look at them ignores it.
    virtual void update() {}

protected:
    ~IAIObject() = default;
};

}  // namespace quor::gw::ai

#pragma once
// A part that wants to know the object it is attached to: setComponent tells it its owner.
#include "core/IBase.h"

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_IObjectComponent = 50043;

class IObjectComponent : public IBase {
public:
    static constexpr unsigned int IID = IID_IObjectComponent;

    virtual void setObject(IObject* owner) = 0;

protected:
    ~IObjectComponent() = default;
};

}  // namespace quor::tal2::world

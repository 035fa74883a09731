#pragma once
// A part that wants to know the object it is attached to: setComponent tells it its owner, and a part kept
// without a slot of its own hears when the object lets go of it (removes it or goes), so that a part that
// others still hold stops reaching the object.
#include "core/IBase.h"

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_IObjectComponent = 50043;

class IObjectComponent : public IBase {
public:
    static constexpr unsigned int IID = IID_IObjectComponent;

    virtual void setObject(IObject* owner) = 0;
    virtual void detachObject() {}

protected:
    ~IObjectComponent() = default;
};

}  // namespace quor::tal2::world

#pragma once
// The rigid-body component of an object, as far as the object tree uses it: a child's node is linked
// under its parent's node.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_IPhysicsNode = 50210;

class IPhysicsNode : public IBase {
public:
    // The node of the parent object, null when the object becomes a root again.
    virtual void setParent(IPhysicsNode* parent) = 0;

protected:
    ~IPhysicsNode() = default;
};

}  // namespace quor::tal2::world

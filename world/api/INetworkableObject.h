#pragma once
// The networkable component of a world object as its owning player sees it: the player whose network
// state owns the object.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_INetworkableObject = 1475851474u;

class INetworkableObject : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkableObject;

    // The owning player's id; -1 for none.
    virtual int getOwnerID() = 0;
    virtual void setOwnerID(int id) = 0;

protected:
    ~INetworkableObject() = default;
};

}  // namespace quor::tal2::world

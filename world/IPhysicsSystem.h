#pragma once
// The physics singletons of the world, as far as the world module names them so far.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_IPhysicsSystem = 50130;
inline constexpr unsigned int CID_BasicPhysicsSystem = 50131;
inline constexpr unsigned int IID_IPhysicsNodeManager = 50240;
inline constexpr unsigned int CID_PhysicsNodeManager = 50241;
inline constexpr unsigned int CID_ResponsePhysicsManager = 50271;

class IPhysicsSystem : public IBase {
protected:
    ~IPhysicsSystem() = default;
};

class IPhysicsNodeManager : public IBase {
protected:
    ~IPhysicsNodeManager() = default;
};

// The world's physics singletons; null while there are none.
extern IPhysicsSystem* basicPhysicsSystem;
extern IPhysicsNodeManager* physicsNodeManager;

}  // namespace quor::tal2::world

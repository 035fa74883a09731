#pragma once
// The physics singletons of the world, as far as the world module, its commands and the object
// templates use them.
#include "core/IBase.h"
#include "core/Vector.h"
#include "world/api/PhysicsKind.h"

#include <string>

namespace quor::tal2::world {

class IPhysicsNode;

inline constexpr unsigned int IID_IPhysicsSystem = 50130;
inline constexpr unsigned int CID_BasicPhysicsSystem = 50131;
inline constexpr unsigned int IID_IPhysicsNodeManager = 50240;
inline constexpr unsigned int CID_PhysicsNodeManager = 50241;
inline constexpr unsigned int CID_ResponsePhysicsManager = 50271;

// The global settings of the physics; stored as given, without checks.
class IPhysicsSystem : public IBase {
public:
    static constexpr unsigned int IID = IID_IPhysicsSystem;

    virtual float getGravity() = 0;
    virtual void setGravity(float gravity) = 0;
    virtual Vec3 getWind() = 0;
    virtual void setWind(const Vec3& wind) = 0;
    virtual float getAirDensityZeroAtHeight() = 0;
    virtual void setAirDensityZeroAtHeight(float height) = 0;
    // The node manager's listing of the root nodes' sizes, drag, inertia and mass.
    virtual std::string listProperties() = 0;

protected:
    ~IPhysicsSystem() = default;
};

// Integrates the mobile nodes, and makes the nodes templates give their objects.
class IPhysicsNodeManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IPhysicsNodeManager;

    // A new node of the kind, taken from its class's pool, with one reference; null when the pool is
    // missing.
    virtual IPhysicsNode* createPhysicsNode(PhysicsKind kind) = 0;
    // Only a node that reports itself mobile is listed.
    virtual void addPhysicsNode(IPhysicsNode* node) = 0;
    virtual void removePhysicsNode(IPhysicsNode* node) = 0;
    virtual std::string listProperties() = 0;

protected:
    ~IPhysicsNodeManager() = default;
};

// The world's physics singletons; null while there are none.
extern IPhysicsSystem* basicPhysicsSystem;
extern IPhysicsNodeManager* physicsNodeManager;

}  // namespace quor::tal2::world

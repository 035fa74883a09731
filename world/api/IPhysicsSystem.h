#pragma once
// The physics singletons of the world: the system with the settings every node reads, and the node
// manager that steps the mobile nodes once per simulation tick.
#include "core/IBase.h"
#include "core/Vector.h"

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

    // Called by the node manager at the start of every physics step.
    virtual void update(float timeStep) = 0;
    virtual void setGravity(float gravity) = 0;
    // The vertical acceleration of every mobile node (world y; negative is down).
    virtual float getGravity() = 0;
    virtual void setWind(const Vec3& wind) = 0;
    // The air's velocity; drag acts on a node's speed relative to it.
    virtual Vec3 getWind() = 0;
    virtual void setAirDensityZeroAtHeight(float height) = 0;
    virtual float getAirDensityZeroAtHeight() = 0;
    // The node manager's listing of the root nodes' sizes, drag, inertia and mass.
    virtual std::string listProperties() = 0;

protected:
    ~IPhysicsSystem() = default;
};

// Keeps the mobile nodes (no references held) and steps them; the newest node steps first.
class IPhysicsNodeManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IPhysicsNodeManager;

    // Only a node that reports itself mobile, and is not listed yet, is listed.
    virtual void addPhysicsNode(IPhysicsNode* node) = 0;
    // Only a node listed here is taken off.
    virtual void removePhysicsNode(IPhysicsNode* node) = 0;
    // With no node: one step of every listed node whose object is not skipped and that has no update of
    // its own. With a node: that node alone (client prediction). The integer is not used.
    virtual void update(float timeStep, int unused, IPhysicsNode* node) = 0;
    virtual std::string listProperties() = 0;

protected:
    ~IPhysicsNodeManager() = default;
};

// The world's physics singletons; null while there are none.
extern IPhysicsSystem* basicPhysicsSystem;
extern IPhysicsNodeManager* physicsNodeManager;

}  // namespace quor::tal2::world

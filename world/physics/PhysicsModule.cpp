// The physics module: the physics system, the rigid-body node, the node manager and the mobile collision
// response for the class registry, and at init the pools of the six physics component classes and the grip
// constants. The world module names the physics singletons.
#include "core/ModuleBase.h"
#include "io/console/GlobalConsoles.h"
#include "world/api/WorldModules.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/PhysicsMemory.h"
#include "world/physics/PhysicsNode.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/physics/PointPhysicsNode.h"
#include "world/physics/PointResponsePhysics.h"
#include "world/physics/ResponsePhysics.h"
#include "world/physics/ResponsePhysicsManager.h"
#include "world/physics/StaticPhysicsNode.h"
#include "world/physics/StaticResponsePhysics.h"

namespace quor::tal2::world {

bool initPhysicsMemory() {
    bool ok = PointPhysicsNode::initMemory();
    ok = PointResponsePhysics::initMemory() && ok;
    ok = PhysicsNode::initMemory() && ok;
    ok = ResponsePhysics::initMemory() && ok;
    ok = StaticPhysicsNode::initMemory() && ok;
    ok = StaticResponsePhysics::initMemory() && ok;
    return ok;
}

namespace {

struct PhysicsParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_BasicPhysicsSystem, "quor.tal2.world.PhysicsSystem.Basic", &BasicPhysicsSystem::create},
                {CID_PhysicsNode, "quor.tal2.world.PhysicsNode.Basic", &PhysicsNode::create},
                {CID_PhysicsNodeManager, "quor.tal2.world.PhysicsNodeManager.Basic", &PhysicsNodeManager::create},
                {CID_ResponsePhysics, "quor.tal2.world.ResponsePhysics.Basic", &ResponsePhysics::create},
                {CID_ResponsePhysicsManager, "quor.tal2.world.ResponsePhysicsManager.Basic",
                    &ResponsePhysicsManager::create}});
    }
    // The pools stay until the program ends, with the components living in them.
    static bool init() {
        // A pool the registry cannot make has been reported; its components are refused one by one.
        initPhysicsMemory();
        for (int grip : {PGFNoGrip, PGFContactGrip, PGFRollGrip, PGFEngineGrip, PGFRollGripWhenOccupied, PGFDummyGrip,
                 PGFEngineDummyGrip})
            io::addConstantHelper(gripName(grip), static_cast<unsigned int>(grip));
        return true;
    }
};

}  // namespace

IModule* newPhysicsModule() { return new ModuleOf<PhysicsParts>(); }

}  // namespace quor::tal2::world

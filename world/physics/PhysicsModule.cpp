#include "world/physics/PhysicsModule.h"

#include "io/console/GlobalConsoles.h"
#include "world/object/PhysicsGripFlags.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/PhysicsNode.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/physics/PointPhysicsNode.h"
#include "world/physics/PointResponsePhysics.h"
#include "world/physics/ResponsePhysics.h"
#include "world/physics/ResponsePhysicsManager.h"
#include "world/physics/StaticPhysicsNode.h"
#include "world/physics/StaticResponsePhysics.h"

namespace quor::tal2::world {

void PhysicsModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_BasicPhysicsSystem, "quor.tal2.world.PhysicsSystem.Basic", &BasicPhysicsSystem::create);
    classes.emplace_back(CID_PhysicsNode, "quor.tal2.world.PhysicsNode.Basic", &PhysicsNode::create);
    classes.emplace_back(CID_PhysicsNodeManager, "quor.tal2.world.PhysicsNodeManager.Basic",
        &PhysicsNodeManager::create);
    classes.emplace_back(CID_ResponsePhysics, "quor.tal2.world.ResponsePhysics.Basic", &ResponsePhysics::create);
    classes.emplace_back(CID_ResponsePhysicsManager, "quor.tal2.world.ResponsePhysicsManager.Basic",
        &ResponsePhysicsManager::create);
}

bool PhysicsModule::initMemory() {
    bool ok = PointPhysicsNode::initMemory();
    ok = PointResponsePhysics::initMemory() && ok;
    ok = PhysicsNode::initMemory() && ok;
    ok = ResponsePhysics::initMemory() && ok;
    ok = StaticPhysicsNode::initMemory() && ok;
    ok = StaticResponsePhysics::initMemory() && ok;
    return ok;
}

bool PhysicsModule::init() {
    // A pool the registry cannot make has been reported; its components are refused one by one.
    initMemory();
    for (int grip : {PGFNoGrip, PGFContactGrip, PGFRollGrip, PGFEngineGrip, PGFRollGripWhenOccupied, PGFDummyGrip,
             PGFEngineDummyGrip})
        io::addConstantHelper(gripName(grip), static_cast<unsigned int>(grip));
    return true;
}

}  // namespace quor::tal2::world

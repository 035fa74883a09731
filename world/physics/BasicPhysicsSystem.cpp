/*
 * Creates the physics settings object through the standard factory and answers property listings
 * with those of the physics node manager.
 */
#include "world/physics/BasicPhysicsSystem.h"

#include "core/IModule.h"

namespace quor::tal2::world {

IBase* BasicPhysicsSystem::create(unsigned int iid, IBase* outer) {
    return standardFactory<BasicPhysicsSystem>(iid, outer);
}

std::string BasicPhysicsSystem::listProperties() {
    return physicsNodeManager ? physicsNodeManager->listProperties() : std::string();
}

}  // namespace quor::tal2::world

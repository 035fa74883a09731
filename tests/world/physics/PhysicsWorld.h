#pragma once
// The physics of a test world that runs whole ticks: the basic physics system, a fake terrain, and the
// real physics node and collision response managers, each in its global slot while the world lives.
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ScopedSlot.h"
#include "world/physics/BasicPhysicsSystem.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/physics/ResponsePhysicsManager.h"

namespace tarvos::test {

struct PhysicsWorld {
    SmartPtr<BasicPhysicsSystem> system{new BasicPhysicsSystem()};
    ScopedSlot<IPhysicsSystem*> systemSlot{basicPhysicsSystem, system.get()};
    SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, terrain.get()};
    SmartPtr<IPhysicsNodeManager> nodes{
        static_cast<IPhysicsNodeManager*>(PhysicsNodeManager::create(IID_IPhysicsNodeManager, nullptr))};
    ScopedSlot<IPhysicsNodeManager*> nodeSlot{physicsNodeManager, nodes.get()};
    SmartPtr<IResponsePhysicsManager> responses{
        static_cast<IResponsePhysicsManager*>(ResponsePhysicsManager::create(IID_IResponsePhysicsManager, nullptr))};
    ScopedSlot<IResponsePhysicsManager*> responseSlot{responsePhysicsManager, responses.get()};
};

}  // namespace tarvos::test

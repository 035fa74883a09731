#pragma once
// The physics of one simulation tick in the order the game's server and client run it, for tests that
// move objects over several ticks: the node manager steps every node, the response manager forgets its
// cached candidates, the object grid is refreshed, a new collision pass runs over every object, and the
// candidates are forgotten again. The objects' own updates and the players' physics come before it,
// the players' collisions after it; a missing singleton is left out.
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"

namespace tarvos::test {

// The game's simulation step: 30 ticks a second.
inline constexpr float kTick = 1.0f / 30.0f;

inline void runPhysicsTick(float timeStep) {
    using namespace quor::tal2::world;
    if (physicsNodeManager)
        physicsNodeManager->update(timeStep, 0, nullptr);
    if (responsePhysicsManager)
        responsePhysicsManager->resetCachedCollisionObjects();
    if (objectManager)
        objectManager->updateObjectsInGrid();
    if (responsePhysicsManager) {
        responsePhysicsManager->reset();
        responsePhysicsManager->update(timeStep, nullptr);
        responsePhysicsManager->resetCachedCollisionObjects();
    }
}

}  // namespace tarvos::test

#pragma once
// PhysicsEngine: the physics node of an engine, from the PhysicsNode pool. It takes its template in a
// call of its own after construction.
#include "world/physics/PhysicsNode.h"

namespace quor::tal2::world {

class EngineTemplate;

class PhysicsEngine : public PhysicsNode {
public:
    static PhysicsEngine* make(const EngineTemplate* objectTemplate) {
        PhysicsEngine* node = new PhysicsEngine();
        if (node)
            node->init(objectTemplate);
        return node;
    }

    void init(const EngineTemplate* objectTemplate) { mTemplate = objectTemplate; }
    const EngineTemplate* getEngineTemplate() const { return mTemplate; }

protected:
    ~PhysicsEngine() override = default;

    const EngineTemplate* mTemplate = nullptr;  // outlives its objects' nodes
};

static_assert(sizeof(PhysicsEngine) <= kPhysicsNodeBlockSize, "the PhysicsNode pool's blocks hold every node kind");

}  // namespace quor::tal2::world

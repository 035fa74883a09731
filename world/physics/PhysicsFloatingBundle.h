#pragma once
// PhysicsFloatingBundle: the physics node of a floating bundle, from the PhysicsNode pool, made for its template.
#include "world/physics/PhysicsNode.h"

namespace quor::tal2::world {

class FloatingBundleTemplate;

class PhysicsFloatingBundle : public PhysicsNode {
public:
    static PhysicsFloatingBundle* make(const FloatingBundleTemplate* objectTemplate) {
        return new PhysicsFloatingBundle(objectTemplate);
    }

    explicit PhysicsFloatingBundle(const FloatingBundleTemplate* objectTemplate) : mTemplate(objectTemplate) {}
    const FloatingBundleTemplate* getFloatingBundleTemplate() const { return mTemplate; }

protected:
    ~PhysicsFloatingBundle() override = default;

    const FloatingBundleTemplate* mTemplate;  // outlives its objects' nodes
};

static_assert(sizeof(PhysicsFloatingBundle) <= kPhysicsNodeBlockSize,
    "the PhysicsNode pool's blocks hold every node kind");

}  // namespace quor::tal2::world

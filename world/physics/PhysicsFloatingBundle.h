#pragma once
// PhysicsFloatingBundle: the physics node of a floating bundle, from the PhysicsNode pool, made for its
// template. Every step it lifts the vessel at the bundle by how deep the hull line lies under the water
// and damps the vessel's vertical motion there.
#include "world/api/ObjectKindCast.h"
#include "world/physics/PhysicsNode.h"

namespace quor::tal2::world {

class FloatingBundleTemplate;

class PhysicsFloatingBundle : public PhysicsNode {
public:
    static PhysicsFloatingBundle* make(const FloatingBundleTemplate* objectTemplate) {
        return new PhysicsFloatingBundle(objectTemplate);
    }

    // Takes the template's two lifts.
    explicit PhysicsFloatingBundle(const FloatingBundleTemplate* objectTemplate);
    const FloatingBundleTemplate* getFloatingBundleTemplate() const { return mTemplate; }
    void updatePhysics(float timeStep) override;
    void* answeringPart(const void* tag) override { return tag == partTag<PhysicsFloatingBundle>() ? this : nullptr; }
    // The node when it is a floating bundle's; null for any other node or none.
    static PhysicsFloatingBundle* of(IPhysicsNode* node) {
        return node ? static_cast<PhysicsFloatingBundle*>(node->answeringPart(partTag<PhysicsFloatingBundle>()))
                    : nullptr;
    }

    float mDive = 0;
    float mMaxLift;
    float mMinLift;
    float mSinkDepth = 0;
    float mSinkRate = 0;  // added to the sink depth every step

protected:
    ~PhysicsFloatingBundle() override = default;

    const FloatingBundleTemplate* mTemplate;  // outlives its objects' nodes
};

static_assert(sizeof(PhysicsFloatingBundle) <= kPhysicsNodeBlockSize,
    "the PhysicsNode pool's blocks hold every node kind");

}  // namespace quor::tal2::world

#pragma once
// PhysicsWing: the physics node of a wing, from the PhysicsNode pool, made for its template. Every step
// it pushes the aircraft at the wing's lift point by the lift of the flow there.
#include "world/physics/PhysicsNode.h"

namespace quor::tal2::world {

class WingTemplate;

class PhysicsWing : public PhysicsNode {
public:
    static PhysicsWing* make(const WingTemplate* objectTemplate) { return new PhysicsWing(objectTemplate); }

    explicit PhysicsWing(const WingTemplate* objectTemplate) : mTemplate(objectTemplate) { mWingMatrix.setIdentity(); }
    const WingTemplate* getWingTemplate() const { return mTemplate; }
    void updatePhysics(float timeStep) override;

    // The wing's absolute rotation (no translation), as the wing object last set it.
    Mat4 mWingMatrix;

protected:
    ~PhysicsWing() override = default;

    const WingTemplate* mTemplate;  // outlives its objects' nodes
};

static_assert(sizeof(PhysicsWing) <= kPhysicsNodeBlockSize, "the PhysicsNode pool's blocks hold every node kind");

}  // namespace quor::tal2::world

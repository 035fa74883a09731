#pragma once
// PhysicsSpring: the physics node of a spring, from the PhysicsNode pool, made for its template. Unlike
// the other parts' nodes it is not fixed to its parent: what reaches it stays its own.
#include "world/physics/PhysicsNode.h"

namespace quor::tal2::world {

class SpringTemplate;

class PhysicsSpring : public PhysicsNode {
public:
    static PhysicsSpring* make(const SpringTemplate* objectTemplate) { return new PhysicsSpring(objectTemplate); }

    explicit PhysicsSpring(const SpringTemplate* objectTemplate) : mTemplate(objectTemplate) { mFixedToParent = false; }
    const SpringTemplate* getSpringTemplate() const { return mTemplate; }
    // The engine's load at the wheel's last driven contact, written by the wheel's friction.
    void setEngineFeedback(float feedback) { mEngineFeedback = feedback; }
    float getEngineFeedback() const { return mEngineFeedback; }

protected:
    ~PhysicsSpring() override = default;

    const SpringTemplate* mTemplate;  // outlives its objects' nodes
    float mEngineFeedback = 0;
};

static_assert(sizeof(PhysicsSpring) <= kPhysicsNodeBlockSize, "the PhysicsNode pool's blocks hold every node kind");

}  // namespace quor::tal2::world

#pragma once
// PhysicsSpring: the physics node of a spring, from the PhysicsNode pool, made for its template. Unlike
// the other parts' nodes it is not fixed to its parent: what reaches it stays its own. Every step it
// pulls the wheel's anchor on the vehicle towards the wheel and damps the motion.
#include "world/physics/PhysicsNode.h"

namespace quor::tal2::world {

class SpringTemplate;

class PhysicsSpring : public PhysicsNode {
public:
    static PhysicsSpring* make(const SpringTemplate* objectTemplate) { return new PhysicsSpring(objectTemplate); }

    explicit PhysicsSpring(const SpringTemplate* objectTemplate);
    const SpringTemplate* getSpringTemplate() const { return mTemplate; }
    // The engine's load at the wheel's last driven contact, written by the wheel's friction.
    void setEngineFeedback(float feedback) { mEngineFeedback = feedback; }
    float getEngineFeedback() const { return mEngineFeedback; }
    // Where the spring object sits on its parent when the spring is relaxed.
    void setRelationToParentPosition(const Vec3& position) { mRestPosition = position; }
    const Vec3& getDisplacement() const { return mDisplacement; }
    // A client's spring takes the server's.
    void setDisplacement(const Vec3& displacement) { mDisplacement = displacement; }
    void updatePhysics(float timeStep) override;

    float mDamping;
    float mStrength;

protected:
    ~PhysicsSpring() override = default;

    const SpringTemplate* mTemplate;  // outlives its objects' nodes
    Vec3 mRestPosition{0, 0, 0};
    Vec3 mDisplacement{0, 0, 0};
    float mEngineFeedback = 0;
};

static_assert(sizeof(PhysicsSpring) <= kPhysicsNodeBlockSize, "the PhysicsNode pool's blocks hold every node kind");

}  // namespace quor::tal2::world

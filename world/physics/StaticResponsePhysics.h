#pragma once
// StaticResponsePhysics: the collision response of an object that never moves. It offers its object's
// collision geometry and groups to the tests of the mobile objects and does nothing itself; its objects
// never count as already tested in a pass.
#include "world/physics/ResponsePhysicsBase.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

class StaticResponsePhysics : public PassiveResponsePhysics, public PhysicsPooled<StaticResponsePhysics> {
public:
    static constexpr const char* kPoolName = "StaticResponsePhysics";

    void solveImpulse(IPhysicsNode*) override {}
    void checkVsTerrain(float) override {}
    void checkObjectVsObject(IObject*, IObject*, float, float) override {}
    void setCollisionChecked(unsigned int) override {}
    unsigned int getCollisionChecked() override { return 0; }
    // As the mobile kind's; asked on a part, it reports that (the chain dissolves all the same).
    void setDirtyNextToCheck() override;
    unsigned int getClassID() override { return CID_StaticResponsePhysics; }

protected:
    ~StaticResponsePhysics() override = default;
};

}  // namespace quor::tal2::world

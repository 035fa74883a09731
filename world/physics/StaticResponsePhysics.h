#pragma once
// StaticResponsePhysics: the collision response of an object that never moves. It offers its object's
// collision geometry and groups to the tests of the mobile objects and does nothing itself; its objects
// never count as already tested in a pass.
#include "world/physics/ResponsePhysicsBase.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class StaticResponsePhysics : public ResponsePhysicsBase {
public:
    static IMemoryPool* mMemoryPool;
    static bool initMemory();
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    void reset() override {}
    void impulseOn(const Vec3&, const Vec3&, const Vec3&, float, int, int) override {}
    void solveImpulse(IPhysicsNode*) override {}
    void addFriction(IPhysicsNode*, float, float, float, float, float, float) override {}
    void checkVsTerrain(float) override {}
    void checkObjectVsObject(IObject*, IObject*, float, float) override {}
    void setCollisionChecked(unsigned int) override {}
    unsigned int getCollisionChecked() override { return 0; }
    // As the mobile kind's; a part's chain dissolves too, but a part should never be asked.
    void setDirtyNextToCheck() override;
    unsigned int getClassID() override { return CID_StaticResponsePhysics; }
    bool getIsIntersectingTerrain(Vec3&) override { return false; }
    unsigned char getPermanentGrip() override { return 0; }
    void setPermanentGrip(unsigned char) override {}
    void setSurfacePositionalSpeed(const Vec3&) override {}
    const Vec3& getSurfacePositionalSpeed() override;
    const Vec3& getPositionalAdjusts() override;

protected:
    ~StaticResponsePhysics() override = default;
};

}  // namespace quor::tal2::world

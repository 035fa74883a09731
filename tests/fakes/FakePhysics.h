#pragma once
// Physics parts of objects: a node that records its parent, owner and mass settings, a response part
// that counts the stale marks and keeps what templates hand it, the two managers recording their calls
// and keeping the parts they make, and a physics system with the settings of a fresh one. Reference
// counts are only counted: the test (or the managers) own the fakes.
#include "core/Vector.h"
#include "world/api/IObjectComponent.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/PhysicsKind.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakePhysicsNode : public quor::tal2::world::IPhysicsNode, public quor::tal2::world::IObjectComponent {
public:
    using IBase = quor::tal2::IBase;
    using Vec3 = quor::tal2::Vec3;

    explicit FakePhysicsNode(quor::tal2::world::PhysicsKind kind = quor::tal2::world::PhysicsKind::Full)
        : kind(kind) {}

    IBase* asBase() { return static_cast<quor::tal2::world::IPhysicsNode*>(this); }
    int addRef() override { return ++refs; }
    int release() override { return --refs; }
    IBase* queryInterface(unsigned int iid) override {
        using namespace quor::tal2;
        if (iid == IID_IBase || iid == world::IID_IPhysicsNode)
            return static_cast<world::IPhysicsNode*>(this);
        if (iid == world::IID_IObjectComponent)
            return static_cast<world::IObjectComponent*>(this);
        return nullptr;
    }
    void setParent(IPhysicsNode* p) override {
        parent = p;
        ++parentCalls;
    }
    void setObject(quor::tal2::world::IObject* object) override { owner = object; }
    void setCompositeObject(quor::tal2::world::ICompositeObject* object) override {
        composite = object;
        calls.push_back("setCompositeObject");
    }
    void setDrag(float value) override { drag = value, calls.push_back("setDrag"); }
    void setDragOffset(const Vec3& value) override { dragOffset = value, calls.push_back("setDragOffset"); }
    void setMass(float value) override { mass = value, calls.push_back("setMass"); }
    void setCenterOfMassOffset(const Vec3& value) override {
        centerOfMassOffset = value, calls.push_back("setCenterOfMassOffset");
    }
    void setInertiaModifier(const Vec3& value) override {
        inertiaModifier = value, calls.push_back("setInertiaModifier");
    }
    const Vec3& getPositionalSpeed() override { return positionalSpeed; }
    void setPositionalSpeed(const Vec3& value) override { positionalSpeed = value; }
    void setRotationalSpeed(const Vec3& value) override { rotationalSpeed = value; }

    quor::tal2::world::PhysicsKind kind;
    int refs = 1;
    IPhysicsNode* parent = nullptr;
    int parentCalls = 0;
    quor::tal2::world::IObject* owner = nullptr;
    quor::tal2::world::ICompositeObject* composite = nullptr;
    float drag = -1.0f, mass = -1.0f;
    Vec3 dragOffset, centerOfMassOffset, inertiaModifier;
    Vec3 positionalSpeed{0, 0, 0}, rotationalSpeed{0, 0, 0};
    std::vector<std::string> calls;
};

class FakeResponsePhysics : public quor::tal2::world::IResponsePhysics {
public:
    explicit FakeResponsePhysics(quor::tal2::world::PhysicsKind kind = quor::tal2::world::PhysicsKind::Full)
        : kind(kind) {}

    int addRef() override { return ++refs; }
    int release() override { return --refs; }
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        return iid == quor::tal2::IID_IBase || iid == quor::tal2::world::IID_IResponsePhysics ? this : nullptr;
    }
    void setDirtyCollisionLodCache() override { ++lodCacheMarks; }
    void setDirtyNextToCheck() override { ++nextToCheckMarks; }
    void setObject(quor::tal2::world::IObject* o) override { object = o; }
    void setPermanentGrip(unsigned char value) override { grip = value; }
    void addToCollisionGroup(unsigned int mask) override { groups |= mask; }

    quor::tal2::world::PhysicsKind kind;
    int refs = 1;
    int lodCacheMarks = 0;
    int nextToCheckMarks = 0;
    quor::tal2::world::IObject* object = nullptr;
    int grip = -1;
    unsigned int groups = 0;
};

// Records its calls; every response part it makes is kept here.
class FakeResponsePhysicsManager : public quor::tal2::world::IResponsePhysicsManager {
public:
    int addRef() override { return 1; }
    int release() override { return 1; }
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    quor::tal2::world::IResponsePhysics* createResponsePhysics(quor::tal2::world::PhysicsKind kind) override {
        return responses.emplace_back(std::make_unique<FakeResponsePhysics>(kind)).get();
    }
    void addObject(quor::tal2::world::IObject* object) override { calls.emplace_back("add", object); }
    void removeObject(quor::tal2::world::IObject* object) override { calls.emplace_back("remove", object); }

    std::vector<std::pair<std::string, quor::tal2::world::IObject*>> calls;
    std::vector<std::unique_ptr<FakeResponsePhysics>> responses;
};

// Records its calls; every node it makes is kept here.
class FakePhysicsNodeManager : public quor::tal2::world::IPhysicsNodeManager {
public:
    int addRef() override { return 1; }
    int release() override { return 1; }
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    quor::tal2::world::IPhysicsNode* createPhysicsNode(quor::tal2::world::PhysicsKind kind) override {
        return nodes.emplace_back(std::make_unique<FakePhysicsNode>(kind)).get();
    }
    void addPhysicsNode(quor::tal2::world::IPhysicsNode* node) override { calls.emplace_back("add", node); }
    void removePhysicsNode(quor::tal2::world::IPhysicsNode* node) override { calls.emplace_back("remove", node); }
    std::string listProperties() override { return listing; }

    std::vector<std::pair<std::string, quor::tal2::world::IPhysicsNode*>> calls;
    std::string listing;
    std::vector<std::unique_ptr<FakePhysicsNode>> nodes;
};

// The settings a physics system has when it is created; stored as given.
class FakePhysicsSystem : public quor::tal2::world::IPhysicsSystem {
public:
    using Vec3 = quor::tal2::Vec3;

    int addRef() override { return 1; }
    int release() override { return 1; }
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    float getGravity() override { return gravity; }
    void setGravity(float value) override { gravity = value; }
    Vec3 getWind() override { return wind; }
    void setWind(const Vec3& value) override { wind = value; }
    float getAirDensityZeroAtHeight() override { return airDensityZeroAtHeight; }
    void setAirDensityZeroAtHeight(float value) override { airDensityZeroAtHeight = value; }
    std::string listProperties() override {
        return quor::tal2::world::physicsNodeManager ? quor::tal2::world::physicsNodeManager->listProperties() : "";
    }

    float gravity = -14.73f;
    Vec3 wind;
    float airDensityZeroAtHeight = 1000.0f;
};

}  // namespace tarvos::test

#pragma once
// Physics parts of objects: a node that records its parent, owner and mass settings, a response part
// that counts the stale marks and keeps what templates hand it, the two managers recording their calls
// and keeping the parts they make, and a physics system with the settings of a fresh one. The test (or
// the managers) own the fakes with the reference they start with.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "world/api/IObjectComponent.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/PhysicsKind.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakePhysicsNode
    : public quor::tal2::RefCounted<quor::tal2::world::IPhysicsNode, quor::tal2::world::IObjectComponent> {
public:
    using IBase = quor::tal2::IBase;
    using Vec3 = quor::tal2::Vec3;

    explicit FakePhysicsNode(quor::tal2::world::PhysicsKind kind = quor::tal2::world::PhysicsKind::Full)
        : kind(kind) {}

    IBase* asBase() { return static_cast<quor::tal2::world::IPhysicsNode*>(this); }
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
    void setHasSeparatePhysicsUpdate(bool value) override { separateUpdate = value; }
    bool getHasSeparatePhysicsUpdate() override { return separateUpdate; }

    quor::tal2::world::PhysicsKind kind;
    IPhysicsNode* parent = nullptr;
    int parentCalls = 0;
    quor::tal2::world::IObject* owner = nullptr;
    quor::tal2::world::ICompositeObject* composite = nullptr;
    float drag = -1.0f, mass = -1.0f;
    Vec3 dragOffset, centerOfMassOffset, inertiaModifier;
    Vec3 positionalSpeed{0, 0, 0}, rotationalSpeed{0, 0, 0};
    bool separateUpdate = false;
    std::vector<std::string> calls;
};

class FakeResponsePhysics : public quor::tal2::RefCounted<quor::tal2::world::IResponsePhysics> {
public:
    explicit FakeResponsePhysics(quor::tal2::world::PhysicsKind kind = quor::tal2::world::PhysicsKind::Full)
        : kind(kind) {}

    void setDirtyCollisionLodCache() override { ++lodCacheMarks; }
    void setDirtyNextToCheck() override { ++nextToCheckMarks; }
    void setObject(quor::tal2::world::IObject* o) override { object = o; }
    void setPermanentGrip(unsigned char value) override { grip = value; }
    void addToCollisionGroup(unsigned int mask) override { groups |= mask; }
    void removeFromCollisionGroup(unsigned int mask) override { groups &= ~mask; }
    unsigned int getCollisionGroups() override { return groups; }

    quor::tal2::world::PhysicsKind kind;
    int lodCacheMarks = 0;
    int nextToCheckMarks = 0;
    quor::tal2::world::IObject* object = nullptr;
    int grip = -1;
    unsigned int groups = 0;
};

// Records its calls; every response part it makes is kept here with a reference of the manager's own,
// so a part the product let go of entirely shows a count of 1.
class FakeResponsePhysicsManager : public quor::tal2::RefCounted<quor::tal2::world::IResponsePhysicsManager> {
public:
    quor::tal2::world::IResponsePhysics* createResponsePhysics(quor::tal2::world::PhysicsKind kind) override {
        return quor::tal2::addRefed(responses.emplace_back(new FakeResponsePhysics(kind)).get()).detach();
    }
    void addObject(quor::tal2::world::IObject* object) override { calls.emplace_back("add", object); }
    void removeObject(quor::tal2::world::IObject* object) override { calls.emplace_back("remove", object); }

    std::vector<std::pair<std::string, quor::tal2::world::IObject*>> calls;
    std::vector<quor::tal2::SmartPtr<FakeResponsePhysics>> responses;
};

// Records its calls; every node it makes is kept here with a reference of the manager's own, so a node
// the product let go of entirely shows a count of 1.
class FakePhysicsNodeManager : public quor::tal2::RefCounted<quor::tal2::world::IPhysicsNodeManager> {
public:
    quor::tal2::world::IPhysicsNode* createPhysicsNode(quor::tal2::world::PhysicsKind kind) override {
        return quor::tal2::addRefed(nodes.emplace_back(new FakePhysicsNode(kind)).get()).detach();
    }
    void addPhysicsNode(quor::tal2::world::IPhysicsNode* node) override { calls.emplace_back("add", node); }
    void removePhysicsNode(quor::tal2::world::IPhysicsNode* node) override { calls.emplace_back("remove", node); }
    std::string listProperties() override { return listing; }

    std::vector<std::pair<std::string, quor::tal2::world::IPhysicsNode*>> calls;
    std::string listing;
    std::vector<quor::tal2::SmartPtr<FakePhysicsNode>> nodes;
};

// The settings a physics system has when it is created; stored as given.
class FakePhysicsSystem : public quor::tal2::RefCounted<quor::tal2::world::IPhysicsSystem> {
public:
    using Vec3 = quor::tal2::Vec3;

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

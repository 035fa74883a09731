#pragma once
// Physics parts of objects as far as the object tree uses them: a node that records its parent and
// owner, a response part that counts the stale marks, and a manager that records its calls.
#include "world/IObjectComponent.h"
#include "world/IPhysicsNode.h"
#include "world/IResponsePhysics.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakePhysicsNode : public quor::tal2::world::IPhysicsNode, public quor::tal2::world::IObjectComponent {
public:
    using IBase = quor::tal2::IBase;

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

    int refs = 1;
    IPhysicsNode* parent = nullptr;
    int parentCalls = 0;
    quor::tal2::world::IObject* owner = nullptr;
};

class FakeResponsePhysics : public quor::tal2::world::IResponsePhysics {
public:
    int addRef() override { return ++refs; }
    int release() override { return --refs; }
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        return iid == quor::tal2::IID_IBase || iid == quor::tal2::world::IID_IResponsePhysics ? this : nullptr;
    }
    void setDirtyCollisionLodCache() override { ++lodCacheMarks; }
    void setDirtyNextToCheck() override { ++nextToCheckMarks; }

    int refs = 1;
    int lodCacheMarks = 0;
    int nextToCheckMarks = 0;
};

class FakeResponsePhysicsManager : public quor::tal2::world::IResponsePhysicsManager {
public:
    int addRef() override { return 1; }
    int release() override { return 1; }
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    void addObject(quor::tal2::world::IObject* object) override { calls.emplace_back("add", object); }
    void removeObject(quor::tal2::world::IObject* object) override { calls.emplace_back("remove", object); }

    std::vector<std::pair<std::string, quor::tal2::world::IObject*>> calls;
};

}  // namespace tarvos::test

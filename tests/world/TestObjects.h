#pragma once
// Test classes of simple objects: a template of any template class making objects of any class, a
// vehicle (a player control object that may be occupied or held by a spawner) and a spawner.
#include "world/IPlayerControlObject.h"
#include "world/SimpleObject.h"
#include "world/SimpleObjectTemplate.h"

#include <string>

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;

// A simple-object template of another template class whose objects are of class O.
template <class O, unsigned int ClassId>
class TemplateOf : public SimpleObjectTemplate {
public:
    explicit TemplateOf(const std::string& name) { setName(name); }
    unsigned int getClassID() const override { return ClassId; }
    IObject* createObject() override { return new O(this); }
};

// A vehicle: a player control object that a spawner may hold.
class Vehicle : public SimpleObject, public IPlayerControlObject {
public:
    using SimpleObject::SimpleObject;
    int addRef() override { return SimpleObject::addRef(); }
    int release() override { return SimpleObject::release(); }
    IBase* queryInterface(unsigned int iid) override {
        return iid == IID_IPlayerControlObject ? static_cast<IPlayerControlObject*>(this)
                                               : SimpleObject::queryInterface(iid);
    }
    bool isOccupied() override { return occupied; }
    bool getObjectSpawnerHolding() override { return holding; }
    int getObjectSpawnerId() override { return spawnerId; }

    bool occupied = false;
    bool holding = false;
    int spawnerId = 0;
};

class Spawner : public SimpleObject, public IObjectSpawnerHold {
public:
    using SimpleObject::SimpleObject;
    int getHoldObjectId() override { return holds; }
    int holds = -1;
};

}  // namespace tarvos::test

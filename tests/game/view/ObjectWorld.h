#pragma once
// World objects for the tests of the frame's object states and of the name tags: a class registry of its own
// with the memory pools and the object module, templates of the class (and name) a test names, and composite
// objects of any object class made on them, dynamic and (unless told otherwise) with a geometry. The objects
// go when the world goes, or earlier with destroy (before what they are registered with).
#include "core/ClassManager.h"
#include "core/MemoryPool.h"
#include "game/view/ObjectStates.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IRotationalBundleTemplate.h"
#include "world/object/Object.h"
#include "world/api/WorldModules.h"
#include "world/template/ObjectTemplate.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

// A template of the class and name; a rotational bundle's parts move between the ticks.
class KindTemplate : public quor::tal2::world::CountedTemplate<quor::tal2::world::ObjectTemplate> {
public:
    KindTemplate(unsigned int classId, const std::string& name, bool rotational)
        : mClassId(classId), mRotational(rotational) {
        setName(name);
    }
    unsigned int getClassID() const override { return mClassId; }
    quor::tal2::world::IObjectTemplate* queryImplementation(unsigned int classId) override {
        if (mRotational && classId == quor::tal2::world::CID_RotationalBundleTemplate)
            return this;
        return ObjectTemplate::queryImplementation(classId);
    }
    quor::tal2::world::IObject* createObject() override { return nullptr; }

private:
    unsigned int mClassId;
    bool mRotational;
};

class ObjectWorld {
public:
    using CompositeObject = quor::tal2::world::CompositeObject;

    ObjectWorld() {
        quor::tal2::SmartPtr<Pools> pools(new Pools());
        mRegistry->registerServer(pools);
        mRegistry->registerServer(mObjectModule);
        mRegistry->setDefaultClass(quor::tal2::IID_IMemoryPool, quor::tal2::CID_MemoryPoolNull);
        mObjectModule->init();
    }
    ~ObjectWorld() {
        destroy();
        mTemplates.clear();
        mObjectModule->close();
    }
    ObjectWorld(const ObjectWorld&) = delete;
    ObjectWorld& operator=(const ObjectWorld&) = delete;

    const quor::tal2::world::IObjectTemplate* templateOf(unsigned int classId, const std::string& name = "thing",
        bool rotational = false) {
        mTemplates.emplace_back(new KindTemplate(classId, name, rotational));
        return mTemplates.back().get();
    }
    // An object of the class T on a new template.
    template <class T = CompositeObject>
    T* make(unsigned int classId, const std::string& name = "thing", bool rotational = false, bool geometry = true) {
        auto* object = new T(templateOf(classId, name, rotational));
        if (geometry)
            object->mGeometry.reset(new FakeGeometry());
        object->mFlags |= quor::tal2::world::OFIsDynamic;
        mRoots.push_back(object);
        return object;
    }
    void attach(quor::tal2::world::ICompositeObject* parent, CompositeObject* child) {
        std::erase(mRoots, child);
        parent->addChild(child);
    }
    // The objects go, their transformations given back first.
    void destroy() {
        quor::gw::restoreInterpolatedObjects();
        for (CompositeObject* root : std::exchange(mRoots, {}))
            root->immediateDestroy();
    }

private:
    class Pools final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
    public:
        void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
            classes.emplace_back(quor::tal2::CID_MemoryPool, "quor.tal2.MemoryPool.Standard",
                quor::tal2::standardFactory<quor::tal2::MemoryPool>);
            classes.emplace_back(quor::tal2::CID_MemoryPoolNull, "quor.tal2.MemoryPool.Null",
                quor::tal2::standardFactory<quor::tal2::MemoryPoolNull>);
        }
        void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
    };

    quor::tal2::SmartPtr<quor::tal2::ClassManager> mRegistry{new quor::tal2::ClassManager()};
    ScopedSlot<quor::tal2::IClassManager*> mRegistrySlot{quor::tal2::classManager, mRegistry};
    quor::tal2::SmartPtr<quor::tal2::IModule> mObjectModule{quor::tal2::world::newObjectModule()};
    std::vector<quor::tal2::SmartPtr<KindTemplate>> mTemplates;
    std::vector<CompositeObject*> mRoots;
};

}  // namespace tarvos::test

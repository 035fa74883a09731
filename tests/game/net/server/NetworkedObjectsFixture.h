#pragma once
// The server with its own steps running among networked world objects: simple objects of a template class
// the test names, each with a networkable that knows its object and owner, filed under a network id in a
// network manager that keeps static and scopable descriptors apart and answers the objects by id.
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/server/ServerFixture.h"
#include "tests/world/object/TestObjects.h"

#include "io/net/NetworkableStateMask.h"
#include "world/object/ObjectPools.h"

#include <deque>
#include <map>

namespace tarvos::test {

struct SortedNetwork : FakeNetworkManager {
    using FakeNetworkManager::FakeNetworkManager;
    const DescriptorMap& getScopableDescriptors() override { return scopable; }
    const DescriptorMap& getStaticDescriptors() override { return statics; }
    unsigned int getDescriptorsVersion() const override { return version; }
    Descriptor* getDescriptor(unsigned short id) override {
        for (const DescriptorMap* map : {&scopable, &statics})
            if (auto found = map->find(id); found != map->end())
                return found->second;
        return nullptr;
    }
    quor::tal2::world::IObject* getObject(unsigned short id) override {
        auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second;
    }
    // The dirty bits the test gives a descriptor's first group.
    bool updateStateMask(const Descriptor* descriptor, Masks* masks) override {
        auto found = dirty.find(descriptor);
        if (found != dirty.end())
            masks->mMasks[0] |= found->second;
        return true;
    }
    // Spawned objects are filed under the next id.
    unsigned short addObject(quor::tal2::world::IObject* object, unsigned short wanted) override {
        const unsigned short id = wanted ? wanted : static_cast<unsigned short>(++lastId + 600);
        objects[id] = object;
        if (object->mNetworkable)
            object->mNetworkable->mNetworkId = id;
        log.push_back("network.addObject " + std::to_string(id));
        return id;
    }
    void removeObject(unsigned short id) override {
        objects.erase(id);
        log.push_back("network.removeObject " + std::to_string(id));
    }

    DescriptorMap scopable, statics;
    std::map<const Descriptor*, unsigned int> dirty;
    // 0: the maps are read anew each time.
    unsigned int version = 0;
};

class NetworkedObjectsFixture : public ServerFixture {
protected:
    using Descriptor = quor::tal2::io::NetworkableDescriptor;
    using IObject = quor::tal2::world::IObject;

    // An object of the template class at the place, networked under the id with the base priority.
    IObject* networked(unsigned int classId, const quor::tal2::Pos3& at, unsigned short id, float basePriority = 1.0f,
        bool scopable = true) {
        IObject* object = plain(classId, at);
        SmartPtr<FakeNetworkableObject> part(new FakeNetworkableObject());
        part->mObject = object;
        part->mNetworkableObject = part.get();
        part->mNetworkId = id;
        part->mPriority = basePriority;
        object->mNetworkable.share(part.get());
        Descriptor& descriptor = descriptors.emplace_back();
        descriptor.mNetworkId = id;
        descriptor.mGroups.push_back({{part.get()}});
        (scopable ? sorted.scopable : sorted.statics)[id] = &descriptor;
        sorted.objects[id] = object;
        return object;
    }
    // A seat a player can take (it has a camera), of the template class.
    IObject* plain(unsigned int classId, const quor::tal2::Pos3& at) {
        SmartPtr<ClassedTemplate>& kind = kinds[classId];
        if (!kind)
            kind.reset(new ClassedTemplate(classId));
        auto* made = new Vehicle(kind.get());
        made->cameras.push_back(&seatCamera);
        made->setAbsolutePosition(at);
        return held.emplace_back(made).get();
    }
    FakeNetworkableObject& partOf(IObject* object) { return *static_cast<FakeNetworkableObject*>(object->mNetworkable.get()); }
    Descriptor* descriptorOf(unsigned short id) {
        return sorted.scopable.count(id) ? sorted.scopable[id] : sorted.statics[id];
    }

    // A simple object whose template answers the class the test gave it.
    struct ClassedTemplate : SimpleObjectTemplate {
        explicit ClassedTemplate(unsigned int id) : classId(id) { setName("kind" + std::to_string(id)); }
        unsigned int getClassID() const override { return classId; }
        IObject* createObject() override { return new SimpleObject(this); }
        unsigned int classId;
    };
    struct Pools {
        Pools() { quor::tal2::world::createObjectPools(); }
        ~Pools() { quor::tal2::world::releaseObjectPools(); }
    } pools;
    SortedNetwork sorted{log};
    ScopedSlot<quor::tal2::io::INetworkManager*> sortedSlot{quor::tal2::io::networkManager, &sorted};
    FakeCamera seatCamera;
    std::map<unsigned int, SmartPtr<ClassedTemplate>> kinds;
    std::deque<Descriptor> descriptors;
    std::deque<SmartPtr<IObject>> held;
};

}  // namespace tarvos::test

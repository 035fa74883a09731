#pragma once
// Sector: the component of a root object whose geometry has portals: the portal-passing objects inside
// it and the subscribers of its events.
#include "core/RefCounted.h"
#include "world/services/portal/PortalSubscribers.h"

#include <set>
#include <vector>

namespace quor::tal2::world {

class ISector : public IBase {
public:
    static constexpr unsigned int IID = IID_ISector;
    using BaseInterface = IBase;

    // Appends the objects inside to the list.
    virtual void getObjects(std::vector<IObject*>& objects) = 0;
    virtual void addObject(IObject* object) = 0;
    virtual void removeObject(IObject* object) = 0;

protected:
    ~ISector() = default;
};

class Sector final : public RefCounted<ISector> {
public:
    void getObjects(std::vector<IObject*>& objects) override {
        objects.insert(objects.end(), mObjects.begin(), mObjects.end());
    }
    void addObject(IObject* object) override { mObjects.insert(object); }
    void removeObject(IObject* object) override { mObjects.erase(object); }

    void subscribeEvents(PortalEventType type, IPortalEventCallback* callback) {
        mSubscribers.subscribe(type, callback);
    }
    void unSubscribeEvents(PortalEventType type, IPortalEventCallback* callback) {
        mSubscribers.unSubscribe(type, callback);
    }
    void broadcastEvent(PortalEvent* event) { mSubscribers.broadcast(event); }

private:
    ~Sector() override = default;

    std::set<IObject*> mObjects;  // plain: the manager takes objects out when they go
    PortalSubscribers mSubscribers;
};

}  // namespace quor::tal2::world

#pragma once
// The subscribers of one party (the manager, a sector, a passing object): a set per event type, each
// callback held once; broadcast calls them in the set's order.
#include "world/api/IPortalManager.h"

#include <set>

namespace quor::tal2::world {

class PortalSubscribers {
public:
    static bool validType(PortalEventType type) { return type == PortalEventEnter || type == PortalEventLeave; }

    void subscribe(PortalEventType type, IPortalEventCallback* callback) { mSets[type].insert(callback); }
    void unSubscribe(PortalEventType type, IPortalEventCallback* callback) { mSets[type].erase(callback); }
    void broadcast(PortalEvent* event) {
        for (IPortalEventCallback* callback : mSets[event->getType()])
            callback->handleEvent(event);
    }

private:
    std::set<IPortalEventCallback*> mSets[kPortalEventTypes];
};

}  // namespace quor::tal2::world

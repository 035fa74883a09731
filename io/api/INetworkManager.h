#pragma once
// The network manager as the level loader meets it: its registrations are cleared before a level's
// objects are made, and it remembers the template of every object ever registered with it; kits register
// and drop the networkables of their weapons.
#include <set>

namespace quor::tal2::world {
class INetworkable;
}

namespace quor::tal2::io {

class INetworkManager {
public:
    // Drops every registered networkable, so new ones get ids from the start.
    virtual void clear() = 0;
    // The template ids of every object ever registered (the level's pre-cache set).
    virtual const std::set<unsigned int>& getPreCacheMap() = 0;
    // Registers the networkable and gives it its network id (mNetworkId).
    virtual void addNetworkable(world::INetworkable* networkable) = 0;
    // Drops the networkable with that network id.
    virtual void removeObject(int networkId) = 0;
    // Ends the manager (the application does at shut-down).
    virtual void release() = 0;

protected:
    ~INetworkManager() = default;
};

// Null while no network manager runs.
extern INetworkManager* networkManager;
// Makes the network manager the application puts into networkManager; null (no network manager can be
// made) in a program without the network transport.
extern INetworkManager* (*makeNetworkManager)();

}  // namespace quor::tal2::io

/*
 * Sets the calls that a join-side service must implement on top of IService: requesting and
 * stopping updates, editing and sorting the list, and taking notice of new records and state
 * changes. It holds no data or behaviour of its own.
 */
#pragma once
// The join form of a backend service: server lists from the internet service or the LAN.
#include "game/api/JoinMatchmaking.h"
#include "game/matchmaking/IService.h"

#include <string>

namespace quor::matchmaking {

// A forward declaration is enough, as only a pointer to it is passed here.
class ServerData;

// ServiceContainer hands this type out through join().
class IJoinService : public IService {
public:
    virtual int serverListFullUpdate() = 0;
    virtual int serverListInfoUpdate(const std::string& filter, QueryType type) = 0;
    virtual int serverListAuxUpdate(const std::string& address, unsigned queryPort, QueryType type) = 0;
    virtual void clearServers() = 0;
    virtual void stopUpdate() = 0;
    virtual bool isUpdating() = 0;
    virtual int addServer(const std::string& address, unsigned queryPort, unsigned number, const std::string& text) = 0;
    virtual bool sortServers(bool ascending, const std::string& key, CompareMode mode) = 0;
    virtual bool getAllServers(bool now) = 0;
    virtual bool getAllServersContinue() = 0;
    virtual void newServerData(ServerData* record, unsigned progress, bool created) = 0;
    virtual void serverStateChanged(ListState state) = 0;
};

}  // namespace quor::matchmaking

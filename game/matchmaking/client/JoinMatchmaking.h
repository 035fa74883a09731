#pragma once
// A browsing player's matchmaking: the join services by id and every server they reported, filed by address
// and query port and handed to the lobby through its two callbacks.
#include "game/matchmaking/Matchmaking.h"
#include "game/matchmaking/ServerData.h"
#include "game/matchmaking/client/IJoinService.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace quor::matchmaking {

class JoinMatchmaking : public Matchmaking {
public:
    using ServerFound = void (*)(ServerData* record, unsigned progress, bool created, void* context);
    using StateChanged = void (*)(unsigned state, void* context);

    JoinMatchmaking(ServerFound serverFound, StateChanged stateChanged, void* context, unsigned maxConcurrentQueries,
        std::string firstGameName, std::string secondGameName);
    ~JoinMatchmaking() override;

    bool addBackendService(const std::string& serviceId);
    void update();

    // The first holder with the id (an empty id: the first holder); false or 0 when none has it.
    int serverListFullUpdate(const std::string& serviceId);
    int serverListInfoUpdate(const std::string& serviceId, const std::string& filter, QueryType type);
    int serverListAuxUpdate(const std::string& serviceId, const std::string& address, unsigned queryPort, QueryType type);
    // Every record, whoever found it; then the service's own list.
    void clearServers(const std::string& serviceId);
    void stopUpdate(const std::string& serviceId);
    bool isUpdating(const std::string& serviceId);
    int addServer(const std::string& serviceId, const std::string& address, unsigned queryPort, unsigned number,
        const std::string& text);
    bool sortServers(const std::string& serviceId, bool ascending, const std::string& key, CompareMode mode);
    // Only for exactly "matchnet".
    bool getAllServers(const std::string& serviceId);
    // The service last asked to sort or deliver, whatever the argument.
    bool getAllServersContinue(const std::string& serviceId);
    unsigned getQueryPort(const std::string& address, const std::string& portText) const;

    // The join services' side.
    ServerData* createServer(const std::string& serviceId, unsigned index, const std::string& address,
        unsigned queryPort, void* browserEntry);
    ServerData* getServer(const std::string& address, unsigned queryPort) const;
    void newServerData(const std::string& address, unsigned queryPort, unsigned progress, bool created);
    void newServerData(ServerData* record, unsigned progress, bool created);
    void serverStateChanged(unsigned state);

    // The first service with the id, as the operations above find it; null when none.
    IJoinService* getService(const std::string& serviceId) const {
        ServiceContainer* holder = holderFor(serviceId);
        return holder ? holder->join() : nullptr;
    }
    unsigned getMaxConcurrentQueries() const { return mMaxConcurrentQueries; }
    std::size_t serverCount() const { return mServers.size(); }

private:
    ServiceContainer* holderFor(const std::string& serviceId) const;
    void deleteRecords();

    std::map<std::pair<std::string, int>, std::unique_ptr<ServerData>> mServers;
    unsigned mMaxConcurrentQueries;
    void* mContext;
    ServerFound mServerFound;
    StateChanged mStateChanged;
    ServiceContainer* mLastAsked = nullptr;
};

}  // namespace quor::matchmaking

#pragma once
// A browsing player's matchmaking: the join services by id and every server they reported, filed by address
// and query port and handed to the lobby, its listener.
#include "game/api/JoinMatchmaking.h"
#include "game/matchmaking/Matchmaking.h"
#include "game/matchmaking/ServerDataRecord.h"
#include "game/matchmaking/client/IJoinService.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace quor::matchmaking {

class MatchmakingJoin final : public Matchmaking, public JoinMatchmaking {
public:
    // Without a listener nothing is reported.
    MatchmakingJoin(ServerListListener* listener, unsigned maxConcurrentQueries, std::string firstGameName,
        std::string secondGameName);
    ~MatchmakingJoin() override;

    // True when the holder was made, even for an id that names no service.
    bool addBackendService(const std::string& serviceId) override;
    void update() override;

    // The first holder with the id (an empty id: the first holder); nothing or false when none has it.
    void serverListFullUpdate(const std::string& serviceId) override;
    void serverListInfoUpdate(const std::string& serviceId, const std::string& filter, QueryType type) override;
    void serverListAuxUpdate(
        const std::string& serviceId, const std::string& address, unsigned queryPort, QueryType type) override;
    // Every record, whoever found it; then the service's own list.
    void clearServers(const std::string& serviceId) override;
    void stopUpdate(const std::string& serviceId) override;
    bool isUpdating(const std::string& serviceId) override;
    void addServer(const std::string& serviceId, const std::string& address, unsigned queryPort, unsigned number,
        const std::string& text) override;
    bool sortServers(const std::string& serviceId, bool ascending, const std::string& key, CompareMode mode) override;
    // Only for exactly "matchnet".
    bool getAllServers(const std::string& serviceId) override;
    // The service last asked to sort or deliver, whatever the argument.
    bool getAllServersContinue(const std::string& serviceId) override;
    unsigned getQueryPort(const std::string& address, const std::string& portText) override;

    // The join services' side.
    ServerData* createServer(const std::string& serviceId, unsigned index, const std::string& address,
        unsigned queryPort, void* browserEntry) override {
        return createRecord(serviceId, index, address, queryPort, browserEntry);
    }
    ServerData* getServer(const std::string& address, unsigned queryPort) override { return findRecord(address, queryPort); }
    ServerDataRecord* createRecord(const std::string& serviceId, unsigned index, const std::string& address,
        unsigned queryPort, void* browserEntry);
    ServerDataRecord* findRecord(const std::string& address, unsigned queryPort) const;
    void newServerData(const std::string& address, unsigned queryPort, unsigned progress, bool created);
    void newServerData(ServerData* record, unsigned progress, bool created);
    void serverStateChanged(ListState state);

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

    std::map<std::pair<std::string, int>, std::unique_ptr<ServerDataRecord>> mServers;
    unsigned mMaxConcurrentQueries;
    ServerListListener* mListener;
    ServiceContainer* mLastAsked = nullptr;
};

}  // namespace quor::matchmaking

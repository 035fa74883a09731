#pragma once
// The internet join service: the master's list through a server browser, each server's values into its
// record; filtered lists only while the browser is connected, and a request that cannot start waits and is
// issued again every frame. Lists go to the lobby 50 records a call.
#include "game/matchmaking/client/IJoinService.h"
#include "game/matchmaking/client/ServerBrowser.h"

#include <string>

namespace quor::matchmaking {
class MatchmakingJoin;
}

namespace quor::matchmaking::matchnet {

inline constexpr int kMatchnetDeliveryChunk = 50;
inline constexpr unsigned kMatchnetDeliveryMark = 1000000;

// The browser's comparison: 0 to 3 as they are, anything else text.
int getMatchnetCompareMode(CompareMode mode);
// (servers - pending) * 100 / servers; 0 for an empty list.
unsigned matchnetProgress(ServerBrowser browser);

class MatchnetJoin final : public IJoinService {
public:
    MatchnetJoin(const std::string& serviceId, MatchmakingJoin* join);
    ~MatchnetJoin() override;
    MatchnetJoin(const MatchnetJoin&) = delete;
    MatchnetJoin& operator=(const MatchnetJoin&) = delete;

    void update() override;
    std::string getName() override { return mServiceName; }
    int serverListFullUpdate() override;
    int serverListInfoUpdate(const std::string& filter, QueryType type) override;
    int serverListAuxUpdate(const std::string& address, unsigned queryPort, QueryType type) override;
    void clearServers() override;
    void stopUpdate() override;
    bool isUpdating() override { return mUpdating; }
    int addServer(const std::string& address, unsigned queryPort, unsigned number, const std::string& text) override;
    bool sortServers(bool ascending, const std::string& key, CompareMode mode) override;
    bool getAllServers(bool now) override;
    bool getAllServersContinue() override;
    void newServerData(ServerData* record, unsigned progress, bool created) override;
    void serverStateChanged(ListState state) override;
    // The browser's own list, for the lobby's detail view and tests; null when the service was not available.
    ServerBrowser getBrowser() const { return mBrowser; }

    static void matchnetListCallback(ServerBrowser browser, SBCallbackReason reason, SBServer server, void* instance);

private:
    enum class Pending { None, Info, Aux };
    void serverUpdated(SBServer server);
    void deferInfo(const std::string& filter, QueryType type);
    int startList(const char* filter);

    std::string mServiceName;
    MatchmakingJoin* mJoin;
    bool mUpdating = false;
    int mServerCounter = 0;
    ServerBrowser mBrowser = nullptr;
    Pending mPending = Pending::None;
    std::string mPendingFilter;
    std::string mPendingAddress;
    unsigned mPendingPort = 0;
    QueryType mPendingType = QueryTypeInfo;
    bool mDelivering = false;
    int mDeliveryPosition = 0;
};

}  // namespace quor::matchmaking::matchnet

#pragma once
// The LAN join service: a broadcast search over the query ports 22000 to 22010; only the game's own servers
// are listed.
#include "game/matchmaking/client/IJoinService.h"
#include "game/matchmaking/client/ServerBrowser.h"

#include <string>

namespace quor::matchmaking {
class MatchmakingJoin;
}

namespace quor::matchmaking::matchnet {

inline constexpr std::uint16_t kLanFirstQueryPort = 22000;
inline constexpr std::uint16_t kLanLastQueryPort = 22010;
// The progress a LAN answer reports: every server that answered is there.
inline constexpr unsigned kLanProgress = 100;

struct SortedServer {
    std::string address;
    unsigned queryPort;
};

class MatchnetLanJoin final : public IJoinService {
public:
    MatchnetLanJoin(const std::string& serviceId, MatchmakingJoin* join);
    ~MatchnetLanJoin() override;
    MatchnetLanJoin(const MatchnetLanJoin&) = delete;
    MatchnetLanJoin& operator=(const MatchnetLanJoin&) = delete;

    void update() override;
    std::string getName() override { return mServiceName; }
    int serverListFullUpdate() override { return search(true); }
    int serverListInfoUpdate(const std::string&, QueryType) override { return search(true); }
    int serverListAuxUpdate(const std::string&, unsigned, QueryType) override { return search(false); }
    void clearServers() override;
    void stopUpdate() override;
    bool isUpdating() override { return mUpdating; }
    int addServer(const std::string&, unsigned, unsigned, const std::string&) override { return 0; }
    bool sortServers(bool ascending, const std::string& key, CompareMode mode) override;
    bool getAllServers(bool) override { return false; }
    bool getAllServersContinue() override { return false; }
    void newServerData(ServerData* record, unsigned progress, bool created) override;
    void serverStateChanged(ListState state) override;
    // The browser's own list, for the lobby's detail view and tests; null when the service was not available.
    ServerBrowser getBrowser() const { return mBrowser; }

    static void matchnetListLanCallback(ServerBrowser browser, SBCallbackReason reason, SBServer server, void* instance);

private:
    int search(bool clearFirst);

    std::string mServiceName;
    MatchmakingJoin* mJoin;
    bool mUpdating = false;
    int mServerCounter = 0;
    ServerBrowser mBrowser = nullptr;
};

// The browser for a join service: the availability check first (waiting on it), then the browser when the
// service is up; null otherwise. The key lives on the stack only.
ServerBrowser newJoinBrowser(MatchmakingJoin* join, ServerBrowserCallback callback, void* instance);

}  // namespace quor::matchmaking::matchnet

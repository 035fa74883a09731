#pragma once
// Browsing servers as the lobby, the browsers and the server information page drive it: one object per program
// run with its back-end services ("matchnet", the internet matchmaking service, and "lan"), made through the
// matchmaking factory. The answers come back to its listener, inside update or inside the request that caused
// them, on the main thread.
#include <string>

namespace quor::matchmaking {

class ServerData;

// What a list or one-server request asks for: 1 a filtered list's info, 5 one server's full data with its
// players and rules.
enum QueryType : int {
    QueryTypeInfo = 1,
    QueryTypeFull = 5,
};

// How a sort compares the key's values.
enum CompareMode : int {
    CompareInteger = 0,
    CompareFloat = 1,
    CompareTextCase = 2,
    CompareTextNoCase = 3,
};

// What a service's state change reports: its list update ended.
enum ListState : unsigned { ListUpdateEnded = 1 };

inline constexpr unsigned kHandBackCount = 1000000;

// Who hears what browsing finds (the lobby).
class ServerListListener {
public:
    // A server's record, found or changed. The count is the per cent of queried servers that answered (100 on the
    // LAN), or the number of held servers plus kHandBackCount while servers already held are handed back; isNew
    // is set for a record just made.
    virtual void serverFound(ServerData& data, unsigned count, bool isNew) = 0;
    virtual void stateChanged(ListState state) = 0;

protected:
    ~ServerListListener() = default;
};

class JoinMatchmaking {
public:
    virtual ~JoinMatchmaking() = default;

    // False only when the service could not be made.
    virtual bool addBackendService(const std::string& serviceId) = 0;
    // Drives every added service.
    virtual void update() = 0;

    // Per service (the first one added when the id is empty); an id no service has does nothing.
    virtual bool isUpdating(const std::string& serviceId) = 0;
    virtual void stopUpdate(const std::string& serviceId) = 0;
    // Forgets every known server.
    virtual void clearServers(const std::string& serviceId) = 0;
    virtual void serverListFullUpdate(const std::string& serviceId) = 0;
    virtual void serverListInfoUpdate(const std::string& serviceId, const std::string& filter, QueryType type) = 0;
    virtual void serverListAuxUpdate(const std::string& serviceId, const std::string& address, unsigned queryPort,
                                     QueryType type) = 0;
    // Sorts the service's list and starts handing every server back; true while servers remain to hand back.
    virtual bool sortServers(const std::string& serviceId, bool ascending, const std::string& key,
                             CompareMode mode) = 0;
    // The same without sorting ("matchnet" only).
    virtual bool getAllServers(const std::string& serviceId) = 0;
    // Hands back at most 50 more servers; true while more remain.
    virtual bool getAllServersContinue(const std::string& serviceId) = 0;
    // A server the page already knows; keyValues is backslash-separated key/value pairs.
    virtual void addServer(const std::string& serviceId, const std::string& address, unsigned queryPort,
                           unsigned ping, const std::string& keyValues) = 0;

    // The known server filed under (address, query port), or null.
    virtual ServerData* getServer(const std::string& address, unsigned queryPort) = 0;
    // Files a new record under (address, query port); the join matchmaking owns it.
    virtual ServerData* createServer(const std::string& serviceId, unsigned index, const std::string& address,
                                     unsigned queryPort, void* userData) = 0;
    // The query port recorded for the server at (address, the number in the port text); 0 when unknown.
    virtual unsigned getQueryPort(const std::string& address, const std::string& portText) = 0;
};

}  // namespace quor::matchmaking

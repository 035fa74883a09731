#pragma once
// The service client's face for finding games: internet lists from the master server, LAN lists from a
// broadcast search and direct queries of single servers, behind one polled browser and one callback.
#include "game/matchmaking/client/QueryEngine.h"
#include "game/matchmaking/client/ServerList.h"

#include <cstdint>

namespace quor::matchmaking {

enum SBCallbackReason {
    SBReasonServerAdded = 0,
    SBReasonServerUpdated = 1,
    SBReasonServerUpdateFailed = 2,
    SBReasonServerDeleted = 3,
    SBReasonUpdateComplete = 4,
    SBReasonQueryError = 5,
};
enum SBBrowserState { SBBrowserDisconnected = 0, SBBrowserListing = 1, SBBrowserQuerying = 2, SBBrowserConnected = 3 };
enum SBCompareMode { SBCompareInt = 0, SBCompareFloat = 1, SBCompareText = 2, SBCompareTextNoCase = 3 };

// The int switches of the browser's calls, by name: whether a call returns at once (the game polls the browser
// each frame) or thinks until it is done; whether a list's connection to the master ends with the list; whether
// one server's values come from the master or from the server itself, and whether that query is the full one.
enum SBUpdateMode : int { SBUpdateBlocking = 0, SBUpdateAsync = 1 };
enum SBConnectionMode : int { SBStayConnected = 0, SBDisconnectOnComplete = 1 };
enum SBAuxSource : int { SBAuxFromServer = 0, SBAuxFromMaster = 1 };
enum SBAuxQuery : int { SBAuxBasicQuery = 0, SBAuxFullQuery = 1 };
enum SBSortOrder : int { SBSortDescending = 0, SBSortAscending = 1 };
// The version a join service's browser says it speaks, and its query protocol (SBQueryVersion).
inline constexpr int kSBJoinBrowserVersion = 0;

// A LAN search sends to at most this many ports and ends this long after its probes.
inline constexpr int kSBLanPortSpan = 501;
inline constexpr std::uint32_t kSBLanSearchTime = 2000;

struct _ServerBrowser;
using ServerBrowser = _ServerBrowser*;
using ServerBrowserCallback = void (*)(ServerBrowser browser, SBCallbackReason reason, SBServer server, void* instance);

struct _ServerBrowser {
    SBQueryEngine engine;
    SBServerList list;
    int disconnectOnComplete;
    int doNotQuery;
    std::uint32_t triggerAddress;
    std::uint16_t triggerPort;
    ServerBrowserCallback callback;
    void* instance;
};

// Null unless the availability check answered Up.
ServerBrowser ServerBrowserNewA(const char* gameName, const char* clientGameName, const char* secretKey, int version,
    int maxRunningQueries, int queryVersion, ServerBrowserCallback callback, void* instance);
// Beyond the service's calls: halts, frees every server and the browser.
void ServerBrowserFree(ServerBrowser browser);
SBResult ServerBrowserUpdateA(ServerBrowser browser, int async, int disconnectOnComplete, const unsigned char* keyNumbers,
    int keyCount, const char* filter);
SBResult ServerBrowserBeginUpdate2(ServerBrowser browser, int async, int disconnectOnComplete,
    const unsigned char* keyNumbers, int keyCount, const char* filter, int options, int maxServers);
SBResult ServerBrowserLANUpdate(ServerBrowser browser, int async, std::uint16_t firstPort, std::uint16_t lastPort);
SBResult ServerBrowserAuxUpdateIPA(ServerBrowser browser, const char* addressText, std::uint16_t queryPort,
    int viaMaster, int async, int fullQuery);
SBResult ServerBrowserThink(ServerBrowser browser);
void ServerBrowserHalt(ServerBrowser browser);
void ServerBrowserClear(ServerBrowser browser);
SBBrowserState ServerBrowserState(ServerBrowser browser);
int ServerBrowserPendingQueryCount(ServerBrowser browser);
int ServerBrowserCount(ServerBrowser browser);
SBServer ServerBrowserGetServer(ServerBrowser browser, int index);
void ServerBrowserSortA(ServerBrowser browser, int ascending, const char* key, int mode);

SBResult SBListThink(SBServerList* list);
// The LAN search goes to the settings' broadcast address; with none set no probe goes out.
SBResult SBServerListGetLANList(SBServerList* list, std::uint16_t firstPort, std::uint16_t lastPort, int queryVersion);
void SBServerListSort(SBServerList* list, int ascending, const char* key, int mode);
// The LAN receive step, also for fuzzing: at most 64 datagrams a call.
SBResult SBListLanReceive(SBServerList* list);

}  // namespace quor::matchmaking

/*
 * Joins a server list and a query engine behind one browser handle and turns the events of both
 * into calls of one user callback. An internet update or a LAN search fills the list; a server
 * that arrives without values is handed to the engine, whose answers come back through a second
 * callback. After a request, progress comes from ServerBrowserThink, which steps the engine and
 * then the list; the blocking forms call it in a loop. A blocking query of one server waits on the
 * trigger address and port, which both callbacks clear once they have reported that server.
 */
#include "game/matchmaking/client/ServerBrowser.h"

#include "game/matchmaking/ServiceBasics.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "platform/mac/Sockets.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace quor::matchmaking {

namespace {

constexpr std::uint32_t kSyncWait = 10;
// Either bit means that values have arrived: the server needs no first query, and an update event
// counts as a success.
constexpr unsigned char kKeysBits = SBServerStateBasicKeys | SBServerStateFullKeys;
// Either bit means that the engine may still hold the record in a queue.
constexpr unsigned char kQueriedBits = SBServerStatePendingBasic | SBServerStatePendingFull;

void tell(ServerBrowser browser, SBCallbackReason reason, SBServer server) {
    if (browser->callback)
        browser->callback(browser, reason, server, browser->instance);
}

// Ends the wait of a blocking single-server query. Events about no particular server pass null or
// SBNullServer and change nothing; a trigger address of 0 means that nobody waits.
void clearTrigger(ServerBrowser browser, SBServer server) {
    if (server && !SBIsNullServer(server) && browser->triggerAddress &&
        server->publicAddress == browser->triggerAddress && server->publicPort == browser->triggerPort)
        browser->triggerAddress = 0, browser->triggerPort = 0;
}

void listCallback(SBServerList* list, SBListReason reason, SBServer server, void* instance) {
    ServerBrowser browser = static_cast<ServerBrowser>(instance);
    switch (reason) {
    case SBListReasonServerAdded:
        // The user hears of the server before its query starts, so the added event comes ahead of
        // any update.
        tell(browser, SBReasonServerAdded, server);
        if (!(server->state & kKeysBits) && !browser->doNotQuery) {
            // LAN servers, and lists requested without usable keys, get the full query; an
            // internet list with two registered keys gets the basic one.
            const bool full = list->state == SBListLanSearch || browser->engine.queryKeyCount == 0;
            SBQueryEngineUpdateServer(&browser->engine, server, 0, full ? SBQueryFull : SBQueryBasic);
        }
        break;
    case SBListReasonServerUpdated:
        tell(browser, (server->state & kKeysBits) ? SBReasonServerUpdated : SBReasonServerUpdateFailed, server);
        break;
    case SBListReasonServerRemoved:
        // SBServerListRemoveAt puts the record on the dead list after this event, and a record may
        // be in one chain at a time, so it has to leave the engine's queues here.
        if (server->state & kQueriedBits)
            SBQueryEngineRemoveServerFromFIFOs(&browser->engine, server);
        tell(browser, SBReasonServerDeleted, server);
        break;
    case SBListReasonComplete:
        if (browser->disconnectOnComplete)
            SBServerListDisconnect(list);
        // An empty list starts no queries whose end could report completion, so it is reported
        // here; otherwise the engine's own event does it.
        if (SBServerListCount(list) == 0)
            tell(browser, SBReasonUpdateComplete, SBNullServer);
        break;
    case SBListReasonDisconnected:
        break;
    case SBListReasonQueryError:
        tell(browser, SBReasonQueryError, SBNullServer);
        break;
    case SBListReasonPublicAddress:
        SBQueryEngineSetPublicIP(&browser->engine, list->ownPublicAddress);
        break;
    }
    // Comes after the switch, so a blocking caller is released only once the user has been told.
    clearTrigger(browser, server);
}

void engineCallback(SBQueryEngine*, SBEngineReason reason, SBServer server, void* instance) {
    ServerBrowser browser = static_cast<ServerBrowser>(instance);
    // Indexed by the engine's reason: the order has to match SBEngineReason.
    static constexpr SBCallbackReason kReasons[] = {SBReasonServerUpdated, SBReasonServerUpdateFailed,
        SBReasonUpdateComplete};
    tell(browser, kReasons[reason], server);
    clearTrigger(browser, server);
}

// The synchronous forms: think every 10 ms while the condition holds and no think failed.
template <typename While>
SBResult thinkWhile(ServerBrowser browser, While condition) {
    SBResult result = SBResultOk;
    // The condition is tested before the first sleep, so work that is already done returns without
    // a delay.
    while (result == SBResultOk && condition()) {
        msleep(kSyncWait);
        result = ServerBrowserThink(browser);
    }
    return result;
}

// Counts running queries only; ServerBrowserPendingQueryCount adds the waiting ones.
bool queriesRunning(ServerBrowser browser) { return browser->engine.running.count > 0; }

}  // namespace

ServerBrowser ServerBrowserNewA(const char* gameName, const char* clientGameName, const char* secretKey, int version,
    int maxRunningQueries, int queryVersion, ServerBrowserCallback callback, void* instance) {
    if (GSIACResult != AvailabilityUp)
        return nullptr;
    // The braces zero the record, so no trigger is set and automatic queries are on.
    ServerBrowser browser = new (std::nothrow) _ServerBrowser{};
    if (!browser)
        return nullptr;
    browser->callback = callback;
    browser->instance = instance;
    SBServerListInit(&browser->list, gameName, clientGameName, secretKey, version, &listCallback, browser);
    SBQueryEngineInit(&browser->engine, maxRunningQueries, queryVersion, &engineCallback, browser);
    // SBServerListInit returns no result; a missing server array is how its failed allocation
    // shows.
    if (!browser->list.servers) {
        SBQueryEngineCleanup(&browser->engine);
        delete browser;
        return nullptr;
    }
    return browser;
}

void ServerBrowserFree(ServerBrowser browser) {
    if (!browser)
        return;
    // The engine's queues link through the server records, so they are halted before the list
    // frees those records.
    ServerBrowserHalt(browser);
    SBServerListCleanup(&browser->list);
    SBQueryEngineCleanup(&browser->engine);
    delete browser;
}

SBResult ServerBrowserUpdateA(ServerBrowser browser, int async, int disconnectOnComplete, const unsigned char* keyNumbers,
    int keyCount, const char* filter) {
    return ServerBrowserBeginUpdate2(browser, async, disconnectOnComplete, keyNumbers, keyCount, filter, 0, 0);
}

// Turns the key numbers into the master's field list and registers the same keys for basic
// queries: keys named a and b give \a\b.
SBResult ServerBrowserBeginUpdate2(ServerBrowser browser, int async, int disconnectOnComplete,
    const unsigned char* keyNumbers, int keyCount, const char* filter, int options, int maxServers) {
    browser->disconnectOnComplete = disconnectOnComplete;
    // Drops the keys of an earlier update, which would otherwise add to the new ones.
    browser->engine.queryKeyCount = 0;
    char fields[kSBMaxFieldText];
    int length = 0;
    fields[0] = '\0';
    for (int i = 0; i < keyCount; ++i) {
        // A number out of range or without a name is skipped in both places.
        const char* name = keyNumbers[i] < kRegisteredKeyCount ? qr2_registered_key_list[keyNumbers[i]] : nullptr;
        if (!name)
            continue;
        const int nameLength = static_cast<int>(std::strlen(name));
        // Counts the backslash and keeps one byte for the terminator. The first key that does not
        // fit ends the list, even if a later one is shorter.
        if (length + 1 + nameLength > kSBMaxFieldText - 1)
            break;
        fields[length++] = '\\';
        std::memcpy(fields + length, name, static_cast<std::size_t>(nameLength) + 1);
        length += nameLength;
        SBQueryEngineAddQueryKey(&browser->engine, keyNumbers[i]);
    }
    const SBResult result = SBServerListConnectAndQuery(&browser->list, fields, filter, options, maxServers);
    if (result != SBResultOk || async)
        return result;
    // A connection that stays open after the list is SBListConnected and does not prolong the
    // wait.
    return thinkWhile(browser, [browser] { return browser->list.state == SBListTransfer || queriesRunning(browser); });
}

SBResult ServerBrowserLANUpdate(ServerBrowser browser, int async, std::uint16_t firstPort, std::uint16_t lastPort) {
    ServerBrowserHalt(browser);
    SBServerListGetLANList(&browser->list, firstPort, lastPort, browser->engine.queryVersion);
    if (async)
        return SBResultOk;
    return thinkWhile(browser, [browser] { return browser->list.state == SBListLanSearch || queriesRunning(browser); });
}

SBResult ServerBrowserAuxUpdateIPA(ServerBrowser browser, const char* addressText, std::uint16_t queryPort,
    int viaMaster, int async, int fullQuery) {
    // Appending the server below raises the added event, which would start a second query for it.
    browser->doNotQuery = 1;
    // Address and port are in network byte order, as in the records, so they compare directly.
    const std::uint32_t address = PSL::sockets::inet_addr(addressText ? addressText : "");
    const std::uint16_t port = PSL::sockets::htons(queryPort);
    SBResult result = SBResultOk;
    const int type = fullQuery ? SBQueryFull : SBQueryBasic;
    if (viaMaster) {
        result = SBGetServerRulesFromMaster(&browser->list, address, port);
    } else if (const int index = SBServerListFindServerByIP(&browser->list, address, port); index >= 0) {
        SBQueryEngineUpdateServer(&browser->engine, SBServerListNth(&browser->list, index), 1, type);
    } else if (SBServerListCount(&browser->list) < kSBMaxListServers) {
        if (SBServer server = SBQueryEngineUpdateServerByIP(&browser->engine, addressText, queryPort, 1, type))
            SBServerListAppendServer(&browser->list, server);
    }
    if (!async && result == SBResultOk) {
        // Set after the append: its added event also runs clearTrigger and would end the wait
        // before any answer.
        browser->triggerAddress = address;
        browser->triggerPort = port;
        result = thinkWhile(browser, [browser] { return browser->triggerAddress != 0; });
    }
    browser->doNotQuery = 0;
    return result;
}

SBResult ServerBrowserThink(ServerBrowser browser) {
    // Only the list's step can fail a think; the engine's gives no result.
    SBQueryEngineThink(&browser->engine);
    return SBListThink(&browser->list);
}

void ServerBrowserHalt(ServerBrowser browser) {
    SBServerListDisconnect(&browser->list);
    SBEngineHaltUpdates(&browser->engine);
}

void ServerBrowserClear(ServerBrowser browser) {
    ServerBrowserHalt(browser);
    SBServerListClear(&browser->list);
}

SBBrowserState ServerBrowserState(ServerBrowser browser) {
    // Running queries win over the list's state: a list still in transfer shows as querying once
    // its first servers are being asked.
    if (queriesRunning(browser))
        return SBBrowserQuerying;
    if (browser->list.state == SBListLanSearch || browser->list.state == SBListTransfer)
        return SBBrowserListing;
    return browser->list.state == SBListDisconnected ? SBBrowserDisconnected : SBBrowserConnected;
}

int ServerBrowserPendingQueryCount(ServerBrowser browser) {
    return browser->engine.running.count + browser->engine.waiting.count;
}

int ServerBrowserCount(ServerBrowser browser) { return SBServerListCount(&browser->list); }
SBServer ServerBrowserGetServer(ServerBrowser browser, int index) { return SBServerListNth(&browser->list, index); }

void ServerBrowserSortA(ServerBrowser browser, int ascending, const char* key, int mode) {
    SBServerListSort(&browser->list, ascending, key, mode);
}

SBResult SBListThink(SBServerList* list) {
    // Removed records are freed here and not at their removal, so that the removal's callbacks can
    // still read them.
    SBFreeDeadList(list);
    switch (list->state) {
    // A connected list is read as well, since messages may follow the finished list.
    case SBListConnected:
    case SBListTransfer:
        return SBListReceive(list);
    case SBListLanSearch:
        return SBListLanReceive(list);
    default:
        return SBResultOk;
    }
}

}  // namespace quor::matchmaking

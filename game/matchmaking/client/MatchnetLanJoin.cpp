/*
 * Searches the local network through a server browser and turns each answer into a record held by
 * the owning MatchmakingJoin. search() raises mUpdating, update() pumps the browser while that
 * flag is up, and the browser reports back through matchnetListLanCallback. The callback finds or
 * creates the record, fills in its keys and ping and passes it on; the browser's completion report
 * lowers the flag and ends the update.
 */
#include "game/matchmaking/client/MatchnetLanJoin.h"

#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/ServiceBasics.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/MatchmakingJoin.h"
#include "game/matchmaking/client/KeyMapTable.h"
#include "game/matchmaking/client/MatchnetJoin.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace quor::matchmaking::matchnet {

ServerBrowser newJoinBrowser(MatchmakingJoin* join, ServerBrowserCallback callback, void* instance) {
    char key[kMatchmakingKeyLength + 1];
    readMatchmakingKey(key);
    // The wait blocks the calling thread in steps of 5 ms. It has to end before the browser is
    // made, because the query engine's set-up does nothing unless the check has answered Up.
    GSIStartAvailableCheckA(join->getFirstGameName().c_str());
    while (GSIAvailableCheckThink() == AvailabilityPending)
        msleep(5);
    ServerBrowser browser = ServerBrowserNewA(join->getFirstGameName().c_str(), join->getSecondGameName().c_str(), key,
        kSBJoinBrowserVersion, static_cast<int>(join->getMaxConcurrentQueries()), SBQueryText, callback, instance);
    // Writing through a volatile pointer keeps the compiler from dropping stores to a buffer that
    // is about to go out of scope. The loop runs to kMatchmakingKeyLength inclusive, so the last
    // byte of the array is wiped too.
    volatile char* wipe = key;
    for (int i = 0; i <= kMatchmakingKeyLength; ++i)
        wipe[i] = 0;
    return browser;
}

MatchnetLanJoin::MatchnetLanJoin(const std::string& serviceId, MatchmakingJoin* join)
    : mServiceName(serviceId), mJoin(join), mBrowser(newJoinBrowser(join, matchnetListLanCallback, this)) {}

MatchnetLanJoin::~MatchnetLanJoin() { ServerBrowserFree(mBrowser); }

void MatchnetLanJoin::update() {
    if (mUpdating && mBrowser)
        ServerBrowserThink(mBrowser);
}

int MatchnetLanJoin::search(bool clearFirst) {
    if (!mBrowser)
        return SBResultBadParameter;
    // Raised before the update starts, so a completion reported during the call below leaves the
    // flag down.
    mUpdating = true;
    if (clearFirst)
        ServerBrowserClear(mBrowser);
    return ServerBrowserLANUpdate(mBrowser, SBUpdateAsync, kLanFirstQueryPort, kLanLastQueryPort);
}

void MatchnetLanJoin::clearServers() {
    if (mBrowser)
        ServerBrowserClear(mBrowser);
}

void MatchnetLanJoin::stopUpdate() {
    mUpdating = false;
    if (mBrowser)
        ServerBrowserHalt(mBrowser);
}

bool MatchnetLanJoin::sortServers(bool ascending, const std::string& key, CompareMode mode) {
    if (!mBrowser)
        return false;
    ServerBrowserSortA(mBrowser, ascending ? SBSortAscending : SBSortDescending, KeyMapTable::getSingleton().convertKey(key).c_str(),
        getMatchnetCompareMode(mode));
    // Addresses and ports are copied out first, so whatever mJoin does with an announcement cannot
    // disturb the walk by index. The announcements then follow in sorted order.
    std::vector<SortedServer> sorted;
    for (int i = 0; i < ServerBrowserCount(mBrowser); ++i) {
        SBServer server = ServerBrowserGetServer(mBrowser, i);
        sorted.push_back({SBServerGetPublicAddress(server), static_cast<unsigned>(SBServerGetPublicQueryPort(server))});
    }
    for (const SortedServer& server : sorted)
        mJoin->newServerData(server.address, server.queryPort, kLanProgress, true);
    return false;
}

void MatchnetLanJoin::newServerData(ServerData* record, unsigned progress, bool created) {
    mJoin->newServerData(record, progress, created);
}

void MatchnetLanJoin::serverStateChanged(ListState state) { mJoin->serverStateChanged(state); }

void MatchnetLanJoin::matchnetListLanCallback(ServerBrowser browser, SBCallbackReason reason, SBServer server,
    void* instance) {
    auto* self = static_cast<MatchnetLanJoin*>(instance);
    if (reason == SBReasonUpdateComplete) {
        self->mUpdating = false;
        self->serverStateChanged(ListUpdateEnded);
        return;
    }
    if (reason != SBReasonServerUpdated)
        return;
    // The default equals the name compared with, so a server that sends no gamename is kept; only
    // one that names another game is dropped.
    if (std::strcmp(SBServerGetStringValueA(server, "gamename", "tarvosnet"), "tarvosnet") != 0)
        return;
    const std::string address = SBServerGetPublicAddress(server);
    const unsigned port = static_cast<unsigned>(SBServerGetPublicQueryPort(server));
    ServerDataRecord* record = self->mJoin->findRecord(address, port);
    const bool created = record == nullptr;
    // The counter is raised before use, so the first record gets number 1. clearServers() leaves
    // it alone, and numbers keep rising from one search to the next.
    if (created)
        record = self->mJoin->createRecord(self->mServiceName, static_cast<unsigned>(++self->mServerCounter), address,
            port, server);
    setServerKeysOrNone(&KeyMapTable::getSingleton(), record, server);
    char ping[16];
    std::snprintf(ping, sizeof ping, "%d", static_cast<int>(SBServerGetPing(server)));
    record->addData(KeyTypeServer, "ping", ping);
    self->newServerData(record, matchnetProgress(browser), created);
}

}  // namespace quor::matchmaking::matchnet

/*
 * Runs one server browser for a service and turns its replies into records of MatchmakingJoin.
 * Requests start asynchronously, update drives the browser, and matchnetListCallback hands each
 * answered server to serverUpdated, which files and reports it. A request that cannot start is
 * kept as the single pending one and tried again from update. Handing out the list is a separate
 * path, cut into chunks by getAllServersContinue; while it runs, update leaves the browser alone
 * so that the position in the list keeps its meaning.
 */
#include "game/matchmaking/client/MatchnetJoin.h"

#include "game/matchmaking/client/MatchmakingJoin.h"
#include "game/matchmaking/client/KeyMapTable.h"
#include "game/matchmaking/client/MatchnetLanJoin.h"

#include <cstdio>

namespace quor::matchmaking::matchnet {

namespace matchnetjoin {
// The values a list asks of every server, in the order of the rows' texts.
constexpr unsigned char kBasicKeys[] = {SBKeyHostname, SBKeyGametype, SBKeyMapname, SBKeyNumplayers, SBKeyMaxplayers};
// The size in bytes is the number of keys because each key is one byte; here it is 5.
constexpr int kBasicKeyCount = static_cast<int>(sizeof kBasicKeys);
}  // namespace matchnetjoin

// Modes from CompareInteger to CompareTextNoCase go through with their own number, so that part of
// the enum must keep the browser's numbering. Other values become CompareTextCase.
int getMatchnetCompareMode(CompareMode mode) {
    return mode >= CompareInteger && mode <= CompareTextNoCase ? static_cast<int>(mode) : static_cast<int>(CompareTextCase);
}

unsigned matchnetProgress(ServerBrowser browser) {
    const int count = ServerBrowserCount(browser);
    if (count <= 0)
        return 0;
    // Percent of servers no longer waiting: 40 listed with 10 pending gives 30 * 100 / 40 = 75.
    // Multiplying first keeps the integer division from giving 0, and the early return avoids
    // dividing by zero.
    return static_cast<unsigned>((count - ServerBrowserPendingQueryCount(browser)) * 100 / count);
}

// The browser gets this as the callback's instance, so the object must stay at its address until
// the destructor frees the browser.
MatchnetJoin::MatchnetJoin(const std::string& serviceId, MatchmakingJoin* join)
    : mServiceName(serviceId), mJoin(join), mBrowser(newJoinBrowser(join, matchnetListCallback, this)) {}

MatchnetJoin::~MatchnetJoin() { ServerBrowserFree(mBrowser); }

void MatchnetJoin::update() {
    // Both the retry and the browser's own work wait for a delivery to finish, since either could
    // change the list that mDeliveryPosition counts through.
    if (mPending != Pending::None && !mDelivering) {
        // Copies: issuing a request clears what is pending.
        const std::string filter = mPendingFilter, address = mPendingAddress;
        if (mPending == Pending::Info)
            serverListInfoUpdate(filter, mPendingType);
        else
            serverListAuxUpdate(address, mPendingPort, mPendingType);
    }
    if (mUpdating && !mDelivering && mBrowser)
        ServerBrowserThink(mBrowser);
}

// Clears first, so that old servers do not mix with the new answer; a null filter asks for all.
// The caller must have checked mBrowser.
int MatchnetJoin::startList(const char* filter) {
    ServerBrowserClear(mBrowser);
    return ServerBrowserUpdateA(mBrowser, SBUpdateAsync, SBDisconnectOnComplete, matchnetjoin::kBasicKeys,
        matchnetjoin::kBasicKeyCount, filter);
}

int MatchnetJoin::serverListFullUpdate() {
    // A full refresh replaces whatever was waiting; left pending, it would also make the callback
    // drop the new replies.
    mPending = Pending::None;
    if (!mBrowser)
        return SBResultBadParameter;
    // Set before the request, so that a completion arriving during the call can still reset it.
    mUpdating = true;
    const int result = startList(nullptr);
    if (result != SBResultOk)
        mUpdating = false;
    return result;
}

// There is one pending slot, so a newer request overwrites an older one. The halt stops the
// current work, and the next update outside a delivery tries again.
void MatchnetJoin::deferInfo(const std::string& filter, QueryType type) {
    mPending = Pending::Info;
    mPendingFilter = filter;
    mPendingType = type;
    ServerBrowserHalt(mBrowser);
}

int MatchnetJoin::serverListInfoUpdate(const std::string& filter, QueryType type) {
    if (!mBrowser)
        return SBResultBadParameter;
    mUpdating = true;
    // Without a connection the request is only put aside, so SBResultOk here means accepted, not
    // started. mUpdating stays true meanwhile.
    if (ServerBrowserState(mBrowser) != SBBrowserConnected) {
        if (!filter.empty())
            ServerBrowserClear(mBrowser);
        deferInfo(filter, type);
        return SBResultOk;
    }
    // Must be cleared before anything starts: the callback ignores replies while something is
    // pending, and serverListAuxUpdate refuses while a filtered request waits.
    mPending = Pending::None;
    mPendingFilter.clear();
    if (filter.empty()) {
        // Without a filter the list is kept and each server in it is queried again; the single
        // results are not passed on.
        for (int i = 0; i < ServerBrowserCount(mBrowser); ++i) {
            SBServer server = ServerBrowserGetServer(mBrowser, i);
            serverListAuxUpdate(SBServerGetPublicAddress(server), static_cast<unsigned>(SBServerGetPublicQueryPort(server)),
                type);
        }
        return SBResultOk;
    }
    const int result = startList(filter.c_str());
    if (result != SBResultOk)
        deferInfo(filter, type);
    return result;
}

int MatchnetJoin::serverListAuxUpdate(const std::string& address, unsigned queryPort, QueryType type) {
    // A waiting filtered request will replace the whole list, so querying a single server is
    // refused until it has started.
    if (!mBrowser || (mPending == Pending::Info && !mPendingFilter.empty()))
        return SBResultBadParameter;
    mUpdating = true;
    // Shows "-" until the reply brings a new ping through serverUpdated. An address without a
    // record is queried all the same.
    if (ServerDataRecord* record = mJoin->findRecord(address, queryPort))
        record->addData(KeyTypeServer, "ping", "-");
    const int result = ServerBrowserAuxUpdateIPA(mBrowser, address.c_str(), static_cast<std::uint16_t>(queryPort),
        SBAuxFromServer, SBUpdateAsync, SBAuxFullQuery);
    // The failure code is still returned, although the same query is now pending and will be
    // repeated by update.
    if (result != SBResultOk) {
        mPending = Pending::Aux;
        mPendingAddress = address;
        mPendingPort = queryPort;
        mPendingType = type;
        ServerBrowserHalt(mBrowser);
    } else if (mPending == Pending::Aux) {
        // A retry that started must leave the slot, or update would send it again each time and
        // its reply would be ignored.
        mPending = Pending::None;
    }
    return result;
}

void MatchnetJoin::clearServers() {
    if (mBrowser)
        ServerBrowserClear(mBrowser);
}

void MatchnetJoin::stopUpdate() {
    mUpdating = false;
    // Without this the next update would start the waiting request again. A delivery in progress
    // is not stopped, as mDelivering is left alone.
    mPending = Pending::None;
    if (mBrowser)
        ServerBrowserHalt(mBrowser);
}

int MatchnetJoin::addServer(const std::string& address, unsigned queryPort, unsigned, const std::string&) {
    if (!mBrowser)
        return SBResultBadParameter;
    // A failure is only returned; unlike serverListAuxUpdate, nothing is kept for a retry.
    return ServerBrowserAuxUpdateIPA(mBrowser, address.c_str(), static_cast<std::uint16_t>(queryPort), SBAuxFromMaster,
        SBUpdateAsync, SBAuxFullQuery);
}

bool MatchnetJoin::sortServers(bool ascending, const std::string& key, CompareMode mode) {
    if (!mBrowser)
        return false;
    ServerBrowserSortA(mBrowser, ascending ? SBSortAscending : SBSortDescending, KeyMapTable::getSingleton().convertKey(key).c_str(),
        getMatchnetCompareMode(mode));
    // Sorting moves the servers, so delivery starts over from the first position.
    getAllServers(false);
    return mDelivering;
}

// With now set the whole list is delivered before returning and the result is false. Otherwise
// this only rewinds and returns true, even for an empty list, and the caller goes on with
// getAllServersContinue.
bool MatchnetJoin::getAllServers(bool now) {
    if (!mBrowser)
        return false;
    mDelivering = true;
    mDeliveryPosition = 0;
    while (now && mDelivering)
        getAllServersContinue();
    return mDelivering;
}

bool MatchnetJoin::getAllServersContinue() {
    if (!mBrowser || !mDelivering)
        return mDelivering = false;
    const int count = ServerBrowserCount(mBrowser);
    int delivered = 0;
    // Servers without their basic keys are passed over and do not count toward the chunk, but the
    // position still moves past them, so they are not tried again in this delivery.
    while (mDeliveryPosition < count && delivered < kMatchnetDeliveryChunk) {
        SBServer server = ServerBrowserGetServer(mBrowser, mDeliveryPosition++);
        if (!SBServerHasBasicKeys(server))
            continue;
        // Progress is not a percentage here: a list of 40 is reported as 40 +
        // kMatchnetDeliveryMark. A server without a record reports nothing but still counts as
        // delivered.
        mJoin->newServerData(SBServerGetPublicAddress(server), static_cast<unsigned>(SBServerGetPublicQueryPort(server)),
            static_cast<unsigned>(count) + kMatchnetDeliveryMark, true);
        ++delivered;
    }
    // Tested in the same call that reaches the end, so the call returning false may itself have
    // delivered servers.
    if (mDeliveryPosition >= count)
        mDelivering = false;
    return mDelivering;
}

void MatchnetJoin::newServerData(ServerData* record, unsigned progress, bool created) {
    mJoin->newServerData(record, progress, created);
}

void MatchnetJoin::serverStateChanged(ListState state) { mJoin->serverStateChanged(state); }

void MatchnetJoin::serverUpdated(SBServer server) {
    const std::string address = SBServerGetPublicAddress(server);
    const unsigned port = static_cast<unsigned>(SBServerGetPublicQueryPort(server));
    ServerDataRecord* record = mJoin->findRecord(address, port);
    const bool created = record == nullptr;
    // A new server gets the next number and is filed. A record found with index 0 has no number
    // yet: it keeps its place and receives the number and browser entry now.
    if (created) {
        record = mJoin->createRecord(mServiceName, static_cast<unsigned>(++mServerCounter), address, port, server);
    } else if (record->getIndex() == 0) {
        record->setIndex(static_cast<unsigned>(++mServerCounter));
        record->setBrowserEntry(server);
    }
    setServerKeysOrNone(&KeyMapTable::getSingleton(), record, server);
    char ping[16];
    std::snprintf(ping, sizeof ping, "%d", static_cast<int>(SBServerGetPing(server)));
    // Written after the table copy, because the table has a "ping" row of its own and the measured
    // value must come last.
    record->addData(KeyTypeServer, "ping", ping);
    newServerData(record, matchnetProgress(mBrowser), created);
}

void MatchnetJoin::matchnetListCallback(ServerBrowser, SBCallbackReason reason, SBServer server, void* instance) {
    auto* self = static_cast<MatchnetJoin*>(instance);
    // While a request waits for its retry, replies belong to the halted one and are dropped. Its
    // completion is dropped too, so mUpdating stays set.
    if (self->mPending != Pending::None)
        return;
    if (reason == SBReasonServerUpdated) {
        self->serverUpdated(server);
    } else if (reason == SBReasonUpdateComplete) {
        // Reset before the listener is told, so that isUpdating is already false there and a
        // refresh started from the listener is not undone afterwards.
        self->mUpdating = false;
        self->serverStateChanged(ListUpdateEnded);
    }
}

}  // namespace quor::matchmaking::matchnet

/*
 * Sends each browsing request to the join service picked by id and keeps the records that the
 * services find. Requests go down through holderFor to the holder's join(); results come back
 * through createServer, getServer and newServerData and leave through the two function pointers. A
 * service has to be added before a request can reach it. Sorting or delivering a list also
 * remembers the holder, because getAllServersContinue resumes that one and does not look at its
 * argument.
 */
#include "game/matchmaking/client/JoinMatchmaking.h"

#include <cstdlib>

namespace quor::matchmaking {

// The context pointer is only handed back to both callbacks; nothing here reads or frees it.
// Either callback may be null, and its reports are then dropped.
JoinMatchmaking::JoinMatchmaking(ServerFound serverFound, StateChanged stateChanged, void* context,
    unsigned maxConcurrentQueries, std::string firstGameName, std::string secondGameName)
    : Matchmaking(false, std::move(firstGameName), std::move(secondGameName)),
      mMaxConcurrentQueries(maxConcurrentQueries), mContext(context), mServerFound(serverFound),
      mStateChanged(stateChanged) {}

// With no usable holder clearServers returns early, and the records go with the map when the
// members are destroyed.
JoinMatchmaking::~JoinMatchmaking() { clearServers(""); }

// An id added twice gives two holders: update runs both, but holderFor stops at the first that has
// a join service.
bool JoinMatchmaking::addBackendService(const std::string& serviceId) {
    mServices.push_back(std::make_unique<ServiceContainer>(serviceId, this));
    return true;
}

void JoinMatchmaking::update() {
    for (const auto& holder : mServices)
        holder->update();
}

// Holders without a join service are passed over, so callers may use join() on the result without
// testing it. If A has none and B has one, an empty id gives B and the id of A gives null.
ServiceContainer* JoinMatchmaking::holderFor(const std::string& serviceId) const {
    for (const auto& holder : mServices)
        if (holder->join() && (serviceId.empty() || holder->getServiceId() == serviceId))
            return holder.get();
    return nullptr;
}

// The map owns the records, so every ServerData pointer given out earlier is invalid after this.
void JoinMatchmaking::deleteRecords() { mServers.clear(); }

int JoinMatchmaking::serverListFullUpdate(const std::string& serviceId) {
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return 0;
    // Clearing comes before the request, so that records made while the new list arrives are not
    // thrown away with the old ones.
    clearServers("");
    return holder->join()->serverListFullUpdate();
}

int JoinMatchmaking::serverListInfoUpdate(const std::string& serviceId, const std::string& filter, QueryType type) {
    ServiceContainer* holder = holderFor(serviceId);
    return holder ? holder->join()->serverListInfoUpdate(filter, type) : 0;
}

int JoinMatchmaking::serverListAuxUpdate(
    const std::string& serviceId, const std::string& address, unsigned queryPort, QueryType type) {
    ServiceContainer* holder = holderFor(serviceId);
    return holder ? holder->join()->serverListAuxUpdate(address, queryPort, type) : 0;
}

// The holder is looked up first: an id that finds none leaves all the records in place.
void JoinMatchmaking::clearServers(const std::string& serviceId) {
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return;
    deleteRecords();
    holder->join()->clearServers();
}

void JoinMatchmaking::stopUpdate(const std::string& serviceId) {
    if (ServiceContainer* holder = holderFor(serviceId))
        holder->join()->stopUpdate();
}

bool JoinMatchmaking::isUpdating(const std::string& serviceId) {
    ServiceContainer* holder = holderFor(serviceId);
    return holder && holder->join()->isUpdating();
}

int JoinMatchmaking::addServer(const std::string& serviceId, const std::string& address, unsigned queryPort,
    unsigned number, const std::string& text) {
    ServiceContainer* holder = holderFor(serviceId);
    return holder ? holder->join()->addServer(address, queryPort, number, text) : 0;
}

bool JoinMatchmaking::sortServers(const std::string& serviceId, bool ascending, const std::string& key, CompareMode mode) {
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return false;
    // Set before the call, so the list this sort puts in order is the one getAllServersContinue
    // goes on with.
    mLastAsked = holder;
    return holder->join()->sortServers(ascending, key, mode);
}

bool JoinMatchmaking::getAllServers(const std::string& serviceId) {
    // Tested before holderFor, so the empty id, which elsewhere means the first holder, is refused
    // here.
    if (serviceId != "matchnet")
        return false;
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return false;
    mLastAsked = holder;
    return holder->join()->getAllServers(false);
}

bool JoinMatchmaking::getAllServersContinue(const std::string&) {
    // Null until a sort or delivery has found a holder. Its join() needs no test, since holderFor
    // returned it.
    return mLastAsked && mLastAsked->join()->getAllServersContinue();
}

unsigned JoinMatchmaking::getQueryPort(const std::string& address, const std::string& portText) const {
    // The text is matched against the query port that records are filed under; "abc" reads as 0
    // and normally finds nothing.
    const ServerData* record = getServer(address, static_cast<unsigned>(std::atoi(portText.c_str())));
    return record ? record->getQueryPort() : 0;
}

ServerData* JoinMatchmaking::createServer(
    const std::string& serviceId, unsigned index, const std::string& address, unsigned queryPort, void* browserEntry) {
    // A record already filed under this address and port is replaced and freed, so a caller that
    // wants to keep it must try getServer first.
    auto& slot = mServers[{address, static_cast<int>(queryPort)}];
    slot = std::make_unique<ServerData>(this, serviceId, address, queryPort, index, browserEntry);
    return slot.get();
}

ServerData* JoinMatchmaking::getServer(const std::string& address, unsigned queryPort) const {
    // The port is cast to int just as in createServer; the two keys must be built alike or a filed
    // record is not found.
    auto found = mServers.find({address, static_cast<int>(queryPort)});
    return found == mServers.end() ? nullptr : found->second.get();
}

// Reports by address and always as created, whatever the last argument says. An address with no
// record is passed over silently.
void JoinMatchmaking::newServerData(const std::string& address, unsigned queryPort, unsigned progress, bool) {
    if (!mServerFound)
        return;
    if (ServerData* record = getServer(address, queryPort))
        mServerFound(record, progress, true, mContext);
}

// For a caller that already holds the record: no lookup is made and created goes through
// unchanged.
void JoinMatchmaking::newServerData(ServerData* record, unsigned progress, bool created) {
    if (mServerFound)
        mServerFound(record, progress, created, mContext);
}

void JoinMatchmaking::serverStateChanged(unsigned state) {
    if (mStateChanged)
        mStateChanged(state, mContext);
}

}  // namespace quor::matchmaking

/*
 * Passes the lobby's requests to a join service and the service's finds to the lobby's listener.
 * holderFor picks the service for a request, and the service files its servers here with
 * createRecord and reports them with newServerData. The records belong to the map in this class,
 * so services and listener hold plain pointers or references that end when the list is cleared.
 * Delivery of a list takes several calls, tied together by the remembered holder.
 */
#include "game/matchmaking/client/MatchmakingJoin.h"

#include <cstdlib>

namespace quor::matchmaking {

// The listener is borrowed, never deleted here, and may be null.
MatchmakingJoin::MatchmakingJoin(ServerListListener* listener, unsigned maxConcurrentQueries, std::string firstGameName,
    std::string secondGameName)
    : Matchmaking(false, std::move(firstGameName), std::move(secondGameName)),
      mMaxConcurrentQueries(maxConcurrentQueries), mListener(listener) {}

// Runs while the services still exist, because mServices belongs to the base class and is
// destroyed after this body.
MatchmakingJoin::~MatchmakingJoin() { clearServers(""); }

bool MatchmakingJoin::addBackendService(const std::string& serviceId) {
    // The holder is given this object along with the id. Ids are not compared with those already
    // added.
    mServices.push_back(std::make_unique<ServiceContainer>(serviceId, this));
    return true;
}

void MatchmakingJoin::update() {
    for (const auto& holder : mServices)
        holder->update();
}

// Searches in the order of adding, so with two usable holders of one id the later one is never
// returned.
ServiceContainer* MatchmakingJoin::holderFor(const std::string& serviceId) const {
    for (const auto& holder : mServices)
        if (holder->join() && (serviceId.empty() || holder->getServiceId() == serviceId))
            return holder.get();
    return nullptr;
}

// Frees every record of every service, not just those of one id.
void MatchmakingJoin::deleteRecords() { mServers.clear(); }

void MatchmakingJoin::serverListFullUpdate(const std::string& serviceId) {
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return;
    // The empty id is sure to find a holder here, since one was just found, so the old records do
    // go before the new list is asked for.
    clearServers("");
    holder->join()->serverListFullUpdate();
}

void MatchmakingJoin::serverListInfoUpdate(const std::string& serviceId, const std::string& filter, QueryType type) {
    if (ServiceContainer* holder = holderFor(serviceId))
        holder->join()->serverListInfoUpdate(filter, type);
}

void MatchmakingJoin::serverListAuxUpdate(
    const std::string& serviceId, const std::string& address, unsigned queryPort, QueryType type) {
    if (ServiceContainer* holder = holderFor(serviceId))
        holder->join()->serverListAuxUpdate(address, queryPort, type);
}

void MatchmakingJoin::clearServers(const std::string& serviceId) {
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return;
    // Records go before the service's list, so none is left holding an entry of a browser list
    // that has been emptied.
    deleteRecords();
    holder->join()->clearServers();
}

void MatchmakingJoin::stopUpdate(const std::string& serviceId) {
    if (ServiceContainer* holder = holderFor(serviceId))
        holder->join()->stopUpdate();
}

bool MatchmakingJoin::isUpdating(const std::string& serviceId) {
    ServiceContainer* holder = holderFor(serviceId);
    return holder && holder->join()->isUpdating();
}

void MatchmakingJoin::addServer(const std::string& serviceId, const std::string& address, unsigned queryPort,
    unsigned number, const std::string& text) {
    if (ServiceContainer* holder = holderFor(serviceId))
        holder->join()->addServer(address, queryPort, number, text);
}

bool MatchmakingJoin::sortServers(const std::string& serviceId, bool ascending, const std::string& key, CompareMode mode) {
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return false;
    // A later sort or delivery for another service moves this, and an unfinished delivery of the
    // earlier one is then no longer continued from here.
    mLastAsked = holder;
    return holder->join()->sortServers(ascending, key, mode);
}

bool MatchmakingJoin::getAllServers(const std::string& serviceId) {
    if (serviceId != "matchnet")
        return false;
    ServiceContainer* holder = holderFor(serviceId);
    if (!holder)
        return false;
    mLastAsked = holder;
    // With false MatchnetJoin only starts the delivery; the servers come with the
    // getAllServersContinue calls that follow.
    return holder->join()->getAllServers(false);
}

bool MatchmakingJoin::getAllServersContinue(const std::string&) {
    // Returns false as well when nothing was ever sorted or delivered, so a caller can loop on the
    // result.
    return mLastAsked && mLastAsked->join()->getAllServersContinue();
}

unsigned MatchmakingJoin::getQueryPort(const std::string& address, const std::string& portText) {
    // Text without leading digits is looked up as port 0, and 0 is also the answer when no record
    // is found.
    const ServerDataRecord* record = findRecord(address, static_cast<unsigned>(std::atoi(portText.c_str())));
    return record ? record->getQueryPort() : 0;
}

ServerDataRecord* MatchmakingJoin::createRecord(
    const std::string& serviceId, unsigned index, const std::string& address, unsigned queryPort, void* browserEntry) {
    // An existing record under the key is freed and replaced; MatchnetJoin therefore calls
    // findRecord first and creates only when that gives null.
    auto& slot = mServers[{address, static_cast<int>(queryPort)}];
    slot = std::make_unique<ServerDataRecord>(this, serviceId, address, queryPort, index, browserEntry);
    return slot.get();
}

ServerDataRecord* MatchmakingJoin::findRecord(const std::string& address, unsigned queryPort) const {
    // Uses find, not the index operator, so a failed search does not leave an empty slot in the
    // map.
    auto found = mServers.find({address, static_cast<int>(queryPort)});
    return found == mServers.end() ? nullptr : found->second.get();
}

// Used for delivering a list again: the record is looked up, and the listener is told it is
// created even though it was filed earlier.
void MatchmakingJoin::newServerData(const std::string& address, unsigned queryPort, unsigned progress, bool) {
    if (!mListener)
        return;
    if (ServerData* record = findRecord(address, queryPort))
        mListener->serverFound(*record, progress, true);
}

// The listener takes a reference, so a null record has to be stopped here.
void MatchmakingJoin::newServerData(ServerData* record, unsigned progress, bool created) {
    if (mListener && record)
        mListener->serverFound(*record, progress, created);
}

void MatchmakingJoin::serverStateChanged(ListState state) {
    if (mListener)
        mListener->stateChanged(state);
}

}  // namespace quor::matchmaking

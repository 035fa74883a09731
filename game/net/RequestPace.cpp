/*
 * Paces each connection's requests per kind and keeps one held console command per connection. A
 * request enters through offer, which lets it go, queues it or drops it; queued ones leave through
 * nextDue, which must be called again later with the same clock. Both stamp the time of the last
 * release, and this is what spaces the two paths.
 */
#include "game/net/RequestPace.h"

#include "core/Debug.h"

namespace quor::gw {

namespace {

quor::tal2::io::LoginThrottle::Limits remoteCommandLimits() {
    quor::tal2::io::LoginThrottle::Limits limits;
    limits.firstDelay = 0.5;
    limits.maxDelay = 16.0;
    // The source is the transport's sender address: bound the table as for any forged datagram.
    limits.maxAddresses = 1024;
    return limits;
}

const char* kindName(PacedKind kind) {
    switch (kind) {
    case PacedKind::Name:
        return "name changes";
    case PacedKind::Radio:
        return "radio messages";
    case PacedKind::Vote:
        return "votes";
    }
    return "requests";
}

}  // namespace

RequestPace::RequestPace() : mThrottle(remoteCommandLimits()) {}

RequestPace::Verdict RequestPace::offer(int connectionId, const PacedRequest& request, double now) {
    // The first offer creates the entry; its last time lies far in the past, so that request goes
    // at once.
    KindPace& pace = mConnections[connectionId].kinds[static_cast<int>(request.kind)];
    // A newcomer may not overtake the queue, even when the period has passed. Of six requests at
    // the same moment, one goes, four wait and the sixth is dropped.
    if (pace.waiting.empty() && now - pace.last >= kPeriod) {
        pace.last = now;
        return Verdict::Now;
    }
    if (pace.waiting.size() < kWaiting) {
        pace.waiting.push_back(request);
        // Room in the queue rearms the log line for the next overflow.
        pace.dropLogged = false;
        return Verdict::Waits;
    }
    if (!pace.dropLogged) {
        quor::tal2::debugError() << "Client " << connectionId << " sends " << kindName(request.kind)
                                 << " faster than they are relayed: the surplus is dropped";
        pace.dropLogged = true;
    }
    return Verdict::Dropped;
}

bool RequestPace::nextDue(int connectionId, double now, PacedRequest& request) {
    auto found = mConnections.find(connectionId);
    if (found == mConnections.end())
        return false;
    bool waiting = false;
    // One call releases at most one request, trying the kinds in enum order.
    for (KindPace& pace : found->second.kinds) {
        if (pace.waiting.empty())
            continue;
        if (now - pace.last >= kPeriod) {
            request = pace.waiting.front();
            pace.waiting.pop_front();
            pace.last = now;
            return true;
        }
        waiting = true;
    }
    // Nothing waits and every pace has run out: the connection starts afresh.
    bool fresh = !waiting;
    for (const KindPace& pace : found->second.kinds)
        fresh = fresh && now - pace.last >= kPeriod;
    // Erasing earlier would lose the last release time and let the next request out before its
    // half second.
    if (fresh)
        mConnections.erase(found);
    return false;
}

bool RequestPace::takeHeldCommand(int connectionId, RemoteCommand& command) {
    auto found = mHeldCommands.find(connectionId);
    if (found == mHeldCommands.end())
        return false;
    command = found->second;
    mHeldCommands.erase(found);
    return true;
}

// The throttle keeps its state; only the waiting requests and the held command go.
void RequestPace::forget(int connectionId) {
    mConnections.erase(connectionId);
    mHeldCommands.erase(connectionId);
}

void RequestPace::clear() {
    mConnections.clear();
    mHeldCommands.clear();
}

}  // namespace quor::gw

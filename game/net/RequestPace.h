#pragma once
// The pace of what one client can make the server send to every client, and of its remote-console guesses.
// A relayed request (a new name, a radio message, a ballot) of a connection goes out at most once of each
// kind every half second; up to four more wait their turn and are handled in order, the rest are dropped.
// A remote command after a wrong password waits (the newest one per connection) until the address's delay
// has passed.
#include "io/console/LoginThrottle.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace quor::gw {

enum class PacedKind : int { Name = 0, Radio = 1, Vote = 2 };

struct PacedRequest {
    PacedKind kind = PacedKind::Name;
    int first = 0;
    int second = 0;
    std::string text;
};

struct RemoteCommand {
    std::string password;
    std::string command;
};

class RequestPace {
public:
    static constexpr double kPeriod = 0.5;
    static constexpr std::size_t kWaiting = 4;
    static constexpr int kKinds = 3;

    enum class Verdict { Now, Waits, Dropped };

    RequestPace();

    // Whether the request goes now (its time is taken), waits or is dropped (logged once while the queue stays
    // full).
    Verdict offer(int connectionId, const PacedRequest& request, double now);
    // The oldest waiting request of the connection whose turn has come (its time taken); false when none.
    bool nextDue(int connectionId, double now, PacedRequest& request);

    // The newest command of the connection waits for the address's delay.
    void holdCommand(int connectionId, const RemoteCommand& command) { mHeldCommands[connectionId] = command; }
    bool takeHeldCommand(int connectionId, RemoteCommand& command);
    bool hasHeldCommand(int connectionId) const { return mHeldCommands.count(connectionId) != 0; }

    // A connection that went takes its waiting requests with it.
    void forget(int connectionId);
    void clear();
    // The connections with something waiting.
    template <class Visit>
    void forEachWaiting(Visit visit) const {
        for (const auto& [id, pace] : mConnections)
            visit(id);
        for (const auto& [id, command] : mHeldCommands)
            if (!mConnections.count(id))
                visit(id);
    }

    quor::tal2::io::LoginThrottle& throttle() { return mThrottle; }

private:
    struct KindPace {
        double last = -1.0e9;
        std::deque<PacedRequest> waiting;
        bool dropLogged = false;
    };
    struct ConnectionPace {
        std::array<KindPace, kKinds> kinds;
    };

    std::map<int, ConnectionPace> mConnections;
    std::map<int, RemoteCommand> mHeldCommands;
    quor::tal2::io::LoginThrottle mThrottle;
};

}  // namespace quor::gw

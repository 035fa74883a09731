#pragma once
// The game client's handling of the server's game events as rows {event type, handler}: one row per type the
// client reacts to, a handler taking the client and the event of its class. Types without a row are ignored.
#include "world/replication/ReplicationIds.h"

#include <vector>

namespace quor::gw {

class GameClient;
class GameEvent;

struct ClientEventRow {
    using Handle = void (*)(GameClient& client, GameEvent& event);
    GameEventType type;
    Handle handle;
};

namespace detail {

template <class Handler>
struct HandledEvent;
template <class E>
struct HandledEvent<void (*)(GameClient&, E&)> {
    using type = E;
};

}  // namespace detail

// The row of the type for handle(client, event of its class).
template <auto Handle>
ClientEventRow clientEventRow(GameEventType type) {
    using Event = typename detail::HandledEvent<decltype(Handle)>::type;
    return {type, [](GameClient& client, GameEvent& event) { Handle(client, static_cast<Event&>(event)); }};
}

// The session, its rules and messages; and the world's objects, players and vehicles.
std::vector<ClientEventRow> clientSessionEventRows();
std::vector<ClientEventRow> clientWorldEventRows();

}  // namespace quor::gw

// A game packet from a client, any bytes, through the game server's receive step: the connection reads the
// stream mask, the player actions and the game events read their blocks (the tests' streams, whose event
// block is a count and events read through the makers) with every event handled before the rest, and a
// mask naming the ghosts, the downloads or an unknown stream ends the connection unread. Each event is handled
// by the server's dispatch, among no players; a join the server cannot serve ends the connection. The
// disconnect pass closes what was refused; nothing reads past the packet.
#include "fuzz/FuzzSupport.h"
#include "tests/fakes/FakeStreamManagers.h"
#include "tests/fakes/FakeTransport.h"
#include "game/net/server/GameServer.h"
#include "tests/support/EventPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using tarvos::fuzz::require;

namespace {

struct Server {
    Server() {
        server->init();
        require(server->startServer("127.0.0.1", 15000, "", 0), "the server starts");
    }
    tarvos::test::EventPool pool;
    quor::tal2::SmartPtr<tarvos::test::FakeNetServer> net{new tarvos::test::FakeNetServer()};
    tarvos::test::FakeNetServerClass netClass{net};
    tarvos::test::FakeStreams streams;
    quor::tal2::SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server fixture;
    if (size > 1400)
        return 0;
    fixture.net->closed.clear();
    quor::gw::ClientConnection* connection = fixture.server->parts().connections.add(1);
    fixture.net->queue(1, std::vector<unsigned char>(data, data + size));
    fixture.server->parts().packets.processReceived();
    quor::gw::ClientConnection* after = fixture.server->parts().connections.getClient(1);
    require(!after || after == connection, "the connection is the one the packet came on, or gone");
    if (after) {
        require(!after->getReceiveStream().getError(), "a read leaves no error on the stream");
        fixture.server->parts().connections.closeClientConnection(1, 13, "");
    } else {
        const unsigned int reason = fixture.net->closed.size() == 1 ? fixture.net->closed[0].reason : 0;
        require(reason == 29 || reason == 13 || reason == 27,
            "a refused packet ends it with 29, a player the server cannot make with 13, a failed content check with 27");
    }
    fixture.streams.playerActions.clear();
    fixture.streams.gameEvents.clear();
    fixture.streams.ghosts.clear();
    fixture.streams.downloads.clear();
    fixture.streams.strings.clear();
    return 0;
}

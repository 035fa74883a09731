// A game server of a few lines for the headless client: the transport's server on 127.0.0.1 with the
// connection and event classes of the game, no world. It writes its port to the file argv[1] names, then
// answers a join request with the level, a remote player named "Ren\xE9" on team 2, the client's own player
// on the team it asked for, and the simulation's start; it keeps serving until the client goes or 60 s
// pass. Both ways lose a quarter of the datagrams (the transport's loss simulation, argv[2] overrides;
// argv[3] seeds it).
#include "game/api/IStreamManagers.h"
#include "game/net/ClientConnection.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/streams/StreamManagerMakers.h"
#include "io/net/NetServer.h"
#include "io/net/SocketManager.h"
#include "tests/support/EventPool.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace quor::gw;
using namespace quor::tal2;

constexpr unsigned int kProtocolVersion = 1610;
constexpr int kOwnId = 3;
constexpr int kRemoteId = 4;

void answerJoin(IGameEventManager& events, const CreatePlayerEvent& request) {
    SetLevelEvent level;
    fields::setText(level.mLevelPath, "levels/isle/");
    fields::setText(level.mStartupScript, "tarvos");
    level.mTicketsTeam1 = level.mTicketsTeam2 = 100;
    events.addEvent(level);
    CreatePlayerEvent remote("Ren\xE9", 2);
    remote.mRemote = true;
    remote.mPlayerId = kRemoteId;
    events.addEvent(remote);
    CreatePlayerEvent own(fields::textOf(request.mName), request.mTeam);
    own.mPlayerId = kOwnId;
    events.addEvent(own);
    events.addEvent(SimulationEvent(true, 0.0f));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const float dropRatio = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 0.25f;
    // The loss simulation draws from rand: a seed of its own gives the run its own losses.
    std::srand(argc > 3 ? static_cast<unsigned int>(std::strtoul(argv[3], nullptr, 10)) : 1u);
    quor::network::SocketManager sockets;
    io::socketManager = &sockets;
    installStreamManagers(streamManagerMakers);
    // The event makers, and the pool the events come from.
    tarvos::test::EventPool eventPool;
    SmartPtr<io::NetServer> server(new io::NetServer());
    server->setVersion(kProtocolVersion);
    if (server->init("127.0.0.1", 0, true) != io::PROk)
        return 3;
    server->setPacketDropRatio(dropRatio);
    {
        const std::string temporary = std::string(argv[1]) + ".part";
        std::ofstream(temporary) << server->getPort() << "\n";
        std::rename(temporary.c_str(), argv[1]);
    }

    std::map<int, std::unique_ptr<ClientConnection>> connections;
    bool served = false;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[io::kMaxDatagramSize]);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        for (;;) {
            int id = -1;
            unsigned int length = io::kMaxDatagramSize;
            const io::PResult result = server->receive(&id, buffer.get(), &length);
            if (result == io::PRNoPacket)
                break;
            if (std::getenv("TARVOS_HEADLESS_TRACE"))
                std::fprintf(stderr, "server: result %d id %d length %u\n", static_cast<int>(result), id, length);
            if (result == io::PRNewConnection) {
                auto connection = std::make_unique<ClientConnection>();
                connection->setConnectionId(id);
                connections[id] = std::move(connection);
                continue;
            }
            if (result == io::PRTimeOut || result == io::PRDisconnect) {
                connections.erase(id);
                continue;
            }
            auto found = connections.find(id);
            if (result != io::PROk || found == connections.end())
                continue;
            ClientConnection& connection = *found->second;
            io::BitStream& stream = connection.getReceiveStream();
            stream.clear();
            stream.setByteSizeLimit(0);
            if (!stream.set(buffer.get(), length))
                continue;
            stream.seekBits(io::SEEK_ORIGIN_BEGIN);
            stream.setMode(io::BS_READ);
            if (!connection.processReceivedPacket() || !(connection.getReceivedMask() & 1u << 1))
                continue;
            IGameEventManager* events = connection.getGameEventManager();
            if (!events || !events->processReceivedPacket(&stream))
                continue;
            while (GameEvent* event = events->getNextRcvdEvent()) {
                if (std::getenv("TARVOS_HEADLESS_TRACE"))
                    std::fprintf(stderr, "server: event %d\n", static_cast<int>(event->getType()));
                if (event->getType() == GameEventType::CreatePlayerEvent) {
                    answerJoin(*events, static_cast<CreatePlayerEvent&>(*event));
                    served = true;
                }
                delete event;
            }
        }
        // A connect attempt the client gave up on goes too; the client that joined ends the serving.
        if (served && connections.empty())
            break;
        for (const auto& [id, connection] : connections) {
            bool delivered = false;
            while (server->getPacketDeliveryStatus(id, delivered))
                connection->handlePacketStatusNotification(delivered);
            if (!connection->transmitMsgs())
                continue;
            io::BitStream& stream = connection->getSendStream();
            if (stream.getByteSize() > 0)
                server->bufferPacket(id, &stream, 0);
            server->send(id);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    server->shutDown();
    io::socketManager = nullptr;
    return served ? 0 : 1;
}

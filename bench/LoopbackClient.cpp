/*
 * Drives one client through a join and its packet exchange. connect comes first, since it makes
 * the transport that step uses without a check; askToJoin then makes the connection and queues its
 * events, which leave only when step runs. Each step carries delivery reports and received packets
 * from the transport into the connection, then the connection's next packet back out.
 */
#include "bench/LoopbackClient.h"

#include "core/ClassManager.h"
#include "game/net/ClientConnection.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "io/api/INetClient.h"

namespace quor::tal2::bench {

// Defaulted here because the header only declares the two held classes, and deleting them needs
// their full definitions.
LoopbackClient::LoopbackClient() = default;
LoopbackClient::~LoopbackClient() = default;
LoopbackClient::LoopbackClient(LoopbackClient&&) noexcept = default;
LoopbackClient& LoopbackClient::operator=(LoopbackClient&&) noexcept = default;

bool LoopbackClient::connect(int port, const std::function<void()>& wait) {
    mNet.reset(
        static_cast<io::INetClient*>(classManager->createInstance(io::CID_NetClient, io::IID_INetClient, nullptr)));
    if (!mNet || mNet->init(false) != io::PROk)
        return false;
    mNet->setVersion(quor::gw::GameServer::kProtocolVersion);
    io::PResult result = io::PRConnecting;
    // Only a result of still connecting is tried again. The cap of 2,000 tries ends the wait for a
    // silent server, and the function then returns false.
    for (int tries = 0; result == io::PRConnecting && tries < 2000; ++tries) {
        result = mNet->connect("127.0.0.1", static_cast<unsigned int>(port), false, "", 3000, "");
        wait();
    }
    return result == io::PROk;
}

void LoopbackClient::askToJoin(const std::string& name, int team) {
    // Asking again replaces the earlier connection and whatever it had queued.
    mConnection = std::make_unique<quor::gw::ClientConnection>();
    quor::gw::IGameEventManager* events = mConnection->getGameEventManager();
    events->addEvent(quor::gw::ConnectionTypeEvent(5));
    events->addEvent(quor::gw::CreatePlayerEvent(name, team));
    events->addEvent(quor::gw::ChallengeResponseEvent());
    events->addEvent(quor::gw::AckEvent(0));
    events->addEvent(quor::gw::DatabaseCompleteAckEvent());
}

void LoopbackClient::step() {
    // Until askToJoin has run, the transport is not even updated.
    if (!mConnection)
        return;
    mNet->update();
    bool delivered = false;
    // Reports are drained first, so the connection knows what arrived before it builds its next
    // packet.
    while (mNet->getPacketDeliveryStatus(delivered))
        mConnection->handlePacketStatusNotification(delivered);
    unsigned char buffer[2048];
    unsigned int length = sizeof buffer;
    while (mNet->receive(buffer, &length) == io::PROk) {
        io::BitStream& stream = mConnection->getReceiveStream();
        stream.clear();
        stream.setByteSizeLimit(0);
        if (stream.set(buffer, length)) {
            stream.seekBits(io::SEEK_ORIGIN_BEGIN);
            stream.setMode(io::BS_READ);
            if (mConnection->processReceivedPacket()) {
                // Both managers read the same stream in turn, actions before events: a mask of 3
                // runs both, 2 the events alone.
                const unsigned int mask = mConnection->getReceivedMask();
                if (mask & 1u)
                    mConnection->getPlayerActionManager()->processReceivedPacket(&stream);
                if (mask & 2u && mConnection->getGameEventManager()->processReceivedPacket(&stream))
                    while (quor::gw::GameEvent* event = mConnection->getGameEventManager()->getNextRcvdEvent())
                        delete event;
            }
        }
        // receive overwrites the length with the packet's size; without this reset, a 40-byte
        // packet would leave room for only 40 bytes next time.
        length = sizeof buffer;
    }
    if (mConnection->transmitMsgs() && mConnection->getSendStream().getByteSize() > 0)
        mNet->bufferPacket(&mConnection->getSendStream(), 0);
    // Called on every step, even when no new packet was buffered.
    mNet->send();
}

void LoopbackClient::shutDown() {
    if (mNet)
        mNet->shutDown();
}

}  // namespace quor::tal2::bench

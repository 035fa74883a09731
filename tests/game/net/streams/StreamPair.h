#pragma once
// Two connections with the real streams, the sender's packets carried to the receiver over a link with the
// seeded faults of LinkFaults (loss only: the transport keeps order). The sender hears the verdict on each
// packet once `latency` later packets are on their way, as a transport reports on a window of packets; a
// packet the link dropped is reported lost. A step that sends nothing still lets the oldest packet settle. The receiver reads every stream the packet's mask names, in id
// order, and the game events delivered are collected. Header only.
#include "game/net/ClientConnection.h"
#include "game/net/streams/StreamManagerMakers.h"
#include "io/net/BitStream.h"
#include "tests/fakes/FakeClock.h"
#include "tests/support/EventPool.h"
#include "tests/support/LinkFaults.h"
#include "tests/support/ScopedSlot.h"

#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace tarvos::test {

inline quor::gw::StreamManagerMakers realStreamMakers() {
    quor::gw::StreamManagerMakers makers;
    quor::gw::installStreamManagers(makers);
    return makers;
}

class StreamPair {
public:
    explicit StreamPair(double loss = 0.0, unsigned int latency = 0, std::uint32_t seed = 7)
        : mRandom(seed), mLink(LinkFaults{.loss = loss}, mRandom), mLatency(latency) {
        sender = std::make_unique<quor::gw::ClientConnection>();
        receiver = std::make_unique<quor::gw::ClientConnection>();
        sender->setConnectionId(1);
        receiver->setConnectionId(2);
        clock.step = 0.001;
    }

    // One packet from the sender, and the verdicts that are due; false when the sender failed to build it.
    bool step() {
        if (!sender->transmitMsgs())
            return false;
        const quor::tal2::io::BitStream& out = sender->getSendStream();
        if (sender->getSentPacketCount() == mInFlight.size()) {
            // Nothing went out: time passes all the same, and the oldest packet is reported.
            return mInFlight.empty() || settleOldest();
        }
        {
            const unsigned int lostBefore = mLink.counts().lost;
            LinkDatagram datagram;
            datagram.bytes.assign(out.getBuffer(), out.getBuffer() + out.getByteSize());
            mLink.push(datagram, 0);
            const bool lost = mLink.counts().lost != lostBefore;
            mInFlight.push_back(lost ? std::vector<unsigned char>() : datagram.bytes);
            if (!lost)
                mLink.pop(0);
        }
        while (mInFlight.size() > mLatency)
            if (!settleOldest())
                return false;
        return true;
    }
    // Every packet still on its way arrives (or not) and is reported.
    bool settle() {
        while (!mInFlight.empty())
            if (!settleOldest())
                return false;
        return true;
    }

    // Reads one packet into the connection's receive stream and lets its streams read their blocks; false
    // when a stream refused its block.
    static bool read(quor::gw::ClientConnection& to, const std::vector<unsigned char>& bytes) {
        quor::tal2::io::BitStream& in = to.getReceiveStream();
        in.clear();
        in.setByteSizeLimit(0);
        in.set(bytes.data(), static_cast<unsigned int>(bytes.size()));
        in.seekBits(quor::tal2::io::SEEK_ORIGIN_BEGIN);
        in.setMode(quor::tal2::io::BS_READ);
        if (!to.processReceivedPacket())
            return false;
        const unsigned int mask = to.getReceivedMask();
        for (quor::gw::IStreamManager* manager : to.getStreamManagers())
            if (mask >> manager->getStreamManagerId() & 1u && !manager->processReceivedPacket(&in))
                return false;
        return true;
    }

    FakeClock clock;
    EventPool pool;
    ScopedSlot<quor::gw::StreamManagerMakers> makers{quor::gw::streamManagerMakers, realStreamMakers()};
    // The game events the receiver was given, in delivery order.
    std::vector<std::unique_ptr<quor::gw::GameEvent>> delivered;
    bool refused = false;
    unsigned int lost = 0;
    std::unique_ptr<quor::gw::ClientConnection> sender;
    std::unique_ptr<quor::gw::ClientConnection> receiver;

private:
    bool settleOldest() {
        const std::vector<unsigned char> bytes = std::move(mInFlight.front());
        mInFlight.pop_front();
        bool arrived = !bytes.empty();
        if (arrived) {
            refused = !read(*receiver, bytes) || refused;
            while (quor::gw::GameEvent* event = receiver->getGameEventManager()->getNextRcvdEvent())
                delivered.emplace_back(event);
        } else {
            ++lost;
        }
        return sender->handlePacketStatusNotification(arrived);
    }

    std::mt19937 mRandom;
    FaultyQueue mLink;
    unsigned int mLatency;
    std::deque<std::vector<unsigned char>> mInFlight;
};

}  // namespace tarvos::test

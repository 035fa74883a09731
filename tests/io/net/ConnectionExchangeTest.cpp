// Two connections exchange numbered payloads over a faulty link (loss, delay, duplicates, reordering),
// in memory and over real sockets through the 127.0.0.1 relay. Every delivery notice, taken in send
// order, must match what the other side accepted: delivered ones it took, lost ones it never did.
#include "io/net/SWConnection.h"
#include "io/net/SocketManager.h"
#include "io/net/UDPSocket.h"
#include "tests/support/MemoryLink.h"
#include "tests/support/UdpRelay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace quor::tal2::io {
namespace {

using network::ISocket;
using tarvos::test::LinkFaults;

// Both tests use these rates, and the bounds in expectBothWays rest on them: with a quarter lost,
// 10000 payloads lose about 2500, well above the 1000 asked for. A change here may need a change
// there.
const LinkFaults kFaults{.loss = 0.25, .duplication = 0.05, .reordering = 0.1, .minDelay = 1, .maxDelay = 10};

// One end of the link and the test's record of what it sent and took. The connection is put
// straight into the connected state with id 1, so no handshake runs; the pings below have to use
// the same id. The socket is borrowed and must outlive the Side.
struct Side {
    Side(ISocket* socket, const PerformanceCounter& counter) : socket(socket), connection(counter) {
        connection.setConnectionId(1);
        connection.setState(SWConnection::kConnected);
    }

    ISocket* socket;
    SWConnection connection;
    bool peerKnown = false;
    unsigned int nextId = 0;
    std::deque<unsigned int> sentIds;  // in send order, which is sequence order
    std::set<unsigned int> accepted;   // the other side's payloads taken from the queue
    unsigned int delivered = 0, lost = 0, lastPing = 0;
};

// Steps both sides until each has sent its payloads and heard about every one of them, within the step
// count and the deadline.
class Exchange {
public:
    // Time and waiting are passed in, so the same loop runs on simulated time in memory and on the
    // real clock over sockets.
    Exchange(Side& a, Side& b, unsigned int payloads, std::function<unsigned int()> now, std::function<void()> wait)
        : mA(a), mB(b), mPayloads(payloads), mNow(std::move(now)), mWait(std::move(wait)) {}

    void run(unsigned int maxSteps, std::chrono::seconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (unsigned int step = 0; step < maxSteps && std::chrono::steady_clock::now() < end && !done(); ++step) {
            this->step(mA, mB);
            this->step(mB, mA);
            mWait();
        }
        EXPECT_TRUE(done()) << "a sent " << mA.nextId << " and heard of " << mA.delivered + mA.lost << "; b sent "
                            << mB.nextId << " and heard of " << mB.delivered + mB.lost;
    }

private:
    // An empty sentIds means that a notice has come for each payload sent, lost ones included.
    bool done() const {
        return mA.nextId == mPayloads && mB.nextId == mPayloads && mA.sentIds.empty() && mB.sentIds.empty();
    }

    // The order matters. Datagrams are taken in and the queue is emptied before the step ends, so
    // when the other side later handles an acknowledgement, accepted already holds the payload it
    // speaks of. Notices come before new sends, which lets freed buffer space be used in the same
    // step.
    void step(Side& self, Side& other) {
        unsigned char buffer[kMaxDatagramSize];
        for (int length; (length = self.socket->receiveFrom(buffer, sizeof buffer)) > 0;) {
            // A side that was given no address learns it from the first datagram. Over the relay
            // this is how b comes to answer through the relay and not straight to a.
            if (!self.peerKnown) {
                self.connection.setPeerAddress(*self.socket->getPeerAddress());
                self.peerKnown = true;
            }
            const unsigned int size = unsigned(length);
            PResult result = PROk;
            switch (datagramType(buffer, size)) {
            case kData:
                result = self.connection.receiveData(buffer, size, mNow());
                break;
            case kPingRequest:
                result = self.connection.receivePingRequest(buffer, size, 1, mNow(), self.socket);
                break;
            case kPingResponse:
                result = self.connection.receivePingResponse(buffer, size, mNow());
                break;
            default:
                ADD_FAILURE() << "a datagram of type " << datagramType(buffer, size);
            }
            // Duplicates and late arrivals are part of the test, so other results may pass; only a
            // result that would end the connection fails.
            EXPECT_NE(result, PRDisconnect);
        }
        unsigned int length = 0;
        while (self.connection.getPacketFromRecvQueue(buffer, &length) == PROk) {
            ASSERT_GE(length, 4u);
            // The id is stored lowest byte first. The top byte is made unsigned before the shift,
            // since 128 or more shifted by 24 does not fit an int.
            const unsigned int id = buffer[0] | buffer[1] << 8 | buffer[2] << 16 | unsigned(buffer[3]) << 24;
            // The length follows from the id, so a payload cut short or mixed up with another
            // shows: id 200 has 4 + 200 % 97 = 10 bytes. Sizes run from 4 to 100.
            EXPECT_EQ(length, 4 + id % 97) << "payload " << id;
            EXPECT_TRUE(self.accepted.insert(id).second) << "payload " << id << " accepted twice";
        }
        for (bool delivered; self.connection.getPacketDeliveryStatus(delivered);) {
            ASSERT_FALSE(self.sentIds.empty()) << "a notice for a payload never sent";
            // A notice carries no id. It belongs to the oldest payload still waiting, so one
            // missing or extra notice would shift the later ones onto wrong ids and fail the check
            // below.
            const unsigned int id = self.sentIds.front();
            self.sentIds.pop_front();
            EXPECT_EQ(other.accepted.count(id), delivered ? 1u : 0u) << "payload " << id;
            ++(delivered ? self.delivered : self.lost);
        }
        if (!self.peerKnown)
            return;
        while (self.nextId < mPayloads && self.connection.getSendBufferCount() < int(SWConnection::kSendBufferSize)) {
            unsigned char payload[4 + 96] = {};
            const unsigned int id = self.nextId;
            for (int i = 0; i < 4; ++i)
                payload[i] = static_cast<unsigned char>(id >> (8 * i));
            ASSERT_EQ(self.connection.addPacketToSendBuffer(payload, 4 + id % 97, 0), PROk);
            // Pushed in the order the payloads enter the send buffer, which the matching of
            // notices relies on.
            self.sentIds.push_back(id);
            ++self.nextId;
        }
        // An overflow is accepted here as well as success, and the payloads stay in sentIds until
        // their notices arrive.
        const PResult sent = self.connection.send(self.socket);
        EXPECT_TRUE(sent == PROk || sent == PRSendBufferOverflow) << sent;
        // Pings carry acknowledgements when no data flows, and catch up with losses at a burst's end.
        if (mNow() - self.lastPing >= 30) {
            PingRequestPacket ping;
            ping.header.connectionId = 1;
            ping.time = mNow();
            self.connection.sendPingRequest(ping, self.socket);
            self.lastPing = mNow();
        }
    }

    Side& mA;
    Side& mB;
    unsigned int mPayloads;
    std::function<unsigned int()> mNow;
    std::function<void()> mWait;
};

void expectBothWays(const Side& a, const Side& b, unsigned int payloads) {
    for (const Side* side : {&a, &b}) {
        EXPECT_EQ(side->delivered + side->lost, payloads);
        EXPECT_GT(side->lost, payloads / 10) << "the link loses a quarter";
        EXPECT_GT(side->delivered, payloads / 2);
    }
    // The checks in step look only at ids that had a notice. Comparing totals also catches a
    // payload that was accepted but never reported as delivered.
    EXPECT_EQ(b.accepted.size(), a.delivered);
    EXPECT_EQ(a.accepted.size(), b.delivered);
}

TEST(ConnectionExchange, TenThousandPayloadsEachWayInMemory) {
    tarvos::test::MemoryNetwork network(kFaults, 74);
    auto socketA = network.bind({0x0A000001, 1000});
    auto socketB = network.bind({0x0A000002, 2000});
    // The network is also the counter both connections read, so their timing follows the simulated
    // clock. Only a is given a peer address; b has to wait for a's first datagram.
    Side a(socketA.get(), network), b(socketB.get(), network);
    a.connection.setPeerAddress({0x0A000002, 2000});
    a.peerKnown = true;
    Exchange exchange(
        a, b, 10000, [&network] { return network.now(); }, [&network] { network.advance(1); });
    exchange.run(200000, std::chrono::seconds(120));
    expectBothWays(a, b, 10000);
    const tarvos::test::LinkCounts counts = network.counts();
    EXPECT_GT(counts.duplicated, 0u);
    EXPECT_GT(counts.reordered, 0u);
    EXPECT_GT(a.connection.getCounters().incomingLosses + b.connection.getCounters().incomingLosses, 0u);
}

TEST(ConnectionExchange, AThousandPayloadsEachWayThroughTheLoopbackRelay) {
    network::SocketManager manager;
    std::unique_ptr<ISocket> socketA(manager.listen("127.0.0.1:0", false));
    std::unique_ptr<ISocket> socketB(manager.listen("127.0.0.1:0", false));
    ASSERT_TRUE(socketA && socketB);
    ISocket::Address addressB;
    // Port 0 lets the system choose a free port, so the real one has to be asked for before the
    // relay can forward to it.
    ASSERT_TRUE(socketB->getLocalAddress(&addressB));
    tarvos::test::UdpRelay relay(addressB.port, kFaults, 74);
    ASSERT_NE(relay.port(), 0);

    Side a(socketA.get(), PerformanceCounter::system()), b(socketB.get(), PerformanceCounter::system());
    // a sends to the relay and not to b, since a direct path would bypass the faults.
    a.connection.setPeerAddress({0x7F000001, relay.port()});
    a.peerKnown = true;
    const MillisecondClock clock;
    std::vector<ISocket*> both{socketA.get(), socketB.get()};
    Exchange exchange(
        a, b, 1000, [&clock] { return clock.now(); }, [&] { manager.sleep(both, 0.001f); });
    exchange.run(100000, std::chrono::seconds(60));
    expectBothWays(a, b, 1000);
    // Shows that the relay itself dropped datagrams, so the lost notices have a real cause.
    EXPECT_GT(relay.counts().lost, 0u);
}

}  // namespace
}  // namespace quor::tal2::io

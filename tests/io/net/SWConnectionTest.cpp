// The sliding-window connection: sequence numbers, the window, acknowledgements and their delivery
// notices, the receive rules for data and pings, the receive queue, statistics on an injected clock, and
// the result codes' names.
#include "io/net/SWConnection.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/MemoryLink.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quor::tal2::io {
namespace {

using tarvos::test::MemoryNetwork;
using tarvos::test::MemorySocket;
using Address = network::ISocket::Address;

// Builds what the peer would send: id 3, as the fixture's connection has, then the payload's
// length and the payload. Passing ack and mask 0 acknowledges nothing. The length field matches
// the payload, so a test that wants a malformed datagram cuts the result.
std::vector<unsigned char> dataDatagram(unsigned int sequence, unsigned int ack, unsigned int mask,
    const std::string& payload = "p") {
    DataPacket data;
    data.header = {3, sequence, ack, kData, mask};
    data.payloadLength = unsigned(payload.size());
    std::vector<unsigned char> bytes(kDataHeaderSize + payload.size());
    data.writeHeader(bytes.data());
    std::copy(payload.begin(), payload.end(), bytes.begin() + kDataHeaderSize);
    return bytes;
}

// Serves both kinds of ping, whose time fields have different names; if constexpr is needed
// because the branch not taken would not compile. A flag of 1 says that the sequence is that of
// the last datagram sent, 0 that it carries nothing.
template <class Ping>
std::vector<unsigned char> pingDatagram(unsigned int sequence, unsigned int flag, unsigned int time = 0) {
    Ping ping;
    ping.header.sequence = sequence;
    ping.flag = flag;
    if constexpr (std::is_same_v<Ping, PingRequestPacket>)
        ping.time = time;
    else
        ping.requestTime = time;
    std::vector<unsigned char> bytes(Ping::kSize);
    ping.write(bytes.data());
    return bytes;
}

class SWConnectionTest : public ::testing::Test {
protected:
    // Starts in the connected state without a handshake. The other end is a bare socket, so tests
    // see the datagrams themselves and write the peer's answers by hand.
    SWConnectionTest() {
        local = network.bind(kLocal);
        peer = network.bind(kPeer);
        connection.setConnectionId(3);
        connection.setPeerAddress(kPeer);
        connection.setState(SWConnection::kConnected);
    }

    // Only puts the payload in the send buffer; it leaves with the next connection.send.
    PResult add(const std::string& payload = "payload") {
        return connection.addPacketToSendBuffer(reinterpret_cast<const unsigned char*>(payload.data()),
            unsigned(payload.size()), 0);
    }
    // Sends n payloads and returns the sequence numbers that reached the peer.
    std::vector<unsigned int> sendPayloads(int n) {
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(add(), PROk);
        EXPECT_EQ(connection.send(local.get()), PROk);
        return arrived();
    }
    // Empties the peer's socket, so each call gives just what came since the last. Tests also call
    // it through sendPayloads to clear the way for a later receiveFrom.
    std::vector<unsigned int> arrived() {
        std::vector<unsigned int> sequences;
        unsigned char buffer[kMaxDatagramSize];
        for (int length; (length = peer->receiveFrom(buffer, sizeof buffer)) > 0;) {
            PacketHeader header;
            header.read(buffer, unsigned(length));
            sequences.push_back(header.sequence);
        }
        return sequences;
    }
    // Takes the notices out as it reads them, so calling it and dropping the result discards the
    // old ones.
    std::vector<bool> notices() {
        std::vector<bool> all;
        for (bool delivered; connection.getPacketDeliveryStatus(delivered);)
            all.push_back(delivered);
        return all;
    }
    PResult receive(const std::vector<unsigned char>& datagram) {
        return connection.receiveData(datagram.data(), unsigned(datagram.size()), network.now());
    }

    static constexpr Address kLocal{0x0A000001, 14567}, kPeer{0x0A000002, 3000};
    // The network comes first because the sockets and the connection use it: members are built in
    // this order and destroyed in the reverse.
    MemoryNetwork network;
    std::unique_ptr<MemorySocket> local, peer;
    SWConnection connection{network};
};

// The sequence has 64 values, 0 to 63, and the first datagram gets 1, so the one at index i
// carries (i + 1) mod 64: index 63 gives 0 and index 69 gives 6.
TEST_F(SWConnectionTest, SequenceNumbersStartAtOneAndWrapAfterSixtyThree) {
    std::vector<unsigned int> sequences;
    for (int i = 0; i < 70; ++i) {
        const std::vector<unsigned int> one = sendPayloads(1);
        ASSERT_EQ(one.size(), 1u);
        sequences.push_back(one[0]);
        // Each datagram is acknowledged before the next, which keeps the window from filling. The
        // 70 notices at the end show that passing from 63 to 0 neither loses nor doubles one.
        EXPECT_TRUE(connection.confirmPacket(one[0], 1));
    }
    EXPECT_EQ(sequences[0], 1u);
    EXPECT_EQ(sequences[62], 63u);
    EXPECT_EQ(sequences[63], 0u);
    EXPECT_EQ(sequences[69], 6u);
    EXPECT_EQ(notices(), std::vector<bool>(70, true));
}

// With 5 acknowledged, sequences up to 5 + 30 = 35 may go. Of the 31 payloads, 6 to 35 leave and
// 36 stays in the buffer.
TEST_F(SWConnectionTest, TheWindowLetsThirtyGoAheadOfTheLastAcknowledged) {
    sendPayloads(5);
    EXPECT_TRUE(connection.confirmPacket(5, 0x1F));
    for (int i = 0; i < 31; ++i)
        ASSERT_EQ(add(), PROk);
    // The overflow code means that something was held back, not that nothing went: thirty
    // datagrams have left by then.
    EXPECT_EQ(connection.send(local.get()), PRSendBufferOverflow);
    const std::vector<unsigned int> sent = arrived();
    ASSERT_EQ(sent.size(), 30u);
    EXPECT_EQ(sent.front(), 6u);
    EXPECT_EQ(sent.back(), 35u);
    EXPECT_EQ(connection.getCounters().sendStalls, 1u);
    EXPECT_EQ(connection.getSendBufferCount(), 1) << "36 waits for the next acknowledgement";
    // Acknowledging 6 moves the limit to 36, just enough for the one that waits.
    EXPECT_TRUE(connection.confirmPacket(6, 1));
    EXPECT_EQ(connection.send(local.get()), PROk);
    EXPECT_EQ(arrived(), std::vector<unsigned int>{36});
}

// An acknowledgement names the newest datagram received, and bit n of its mask stands for the one
// n before it. Every datagram it newly covers becomes one notice, delivered or lost.
TEST_F(SWConnectionTest, AcknowledgementsBecomeNoticesOldestFirst) {
    sendPayloads(9);
    EXPECT_TRUE(connection.confirmPacket(5, 0x1F));
    notices();
    // True here means that the connection may go on, not that anything was applied: a number too
    // far ahead is passed over and the last acknowledged stays 5.
    EXPECT_TRUE(connection.confirmPacket(40, 0xFFFFFFFF)) << "35 ahead: stale";
    EXPECT_EQ(connection.getLastAcknowledged(), 5u);
    EXPECT_TRUE(connection.confirmPacket(9, 11));  // bits 3, 2, 1, 0 for 6, 7, 8, 9
    EXPECT_EQ(notices(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(connection.getCounters().outgoingLosses, 1u);
    // Counts 5 from the first acknowledgement and 4 from this one, the lost 7 among them.
    EXPECT_EQ(connection.getCounters().acknowledgementsApplied, 9u);

    // A repeated acknowledgement changes nothing.
    EXPECT_TRUE(connection.confirmPacket(9, 0));
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(connection.getLastAcknowledged(), 9u);

    // More notices than datagrams sent: the peer is lying, and the owner ends the connection.
    EXPECT_FALSE(connection.confirmPacket(11, 3));
}

// Bit 0 of the mask is the newest datagram, so after 1, 2 and 4 it reads 1101 from 1 down to 4,
// with the 0 at 3.
TEST_F(SWConnectionTest, DataArrivesOnceAndInOrder) {
    EXPECT_EQ(receive(dataDatagram(1, 0, 0, "one")), PROk);
    EXPECT_EQ(receive(dataDatagram(2, 0, 0, "two")), PROk);
    EXPECT_EQ(receive(dataDatagram(4, 0, 0, "four")), PROk);
    EXPECT_EQ(connection.getLastReceived(), 4u);
    EXPECT_EQ(connection.getAckMask() & 0xF, 0b1101u);
    EXPECT_EQ(connection.getCounters().incomingLosses, 1u);
    EXPECT_EQ(receive(dataDatagram(4, 0, 0, "again")), PRIgnored);
    // 3 was counted as lost when 4 came, and arriving late does not change that: accepting it
    // would break the order.
    EXPECT_EQ(receive(dataDatagram(3, 0, 0, "late")), PRIgnored);
    // Repeated and late datagrams count as received but not as accepted, hence 5 against 3.
    EXPECT_EQ(connection.getCounters().dataReceived, 5u);
    EXPECT_EQ(connection.getCounters().dataAccepted, 3u);

    unsigned char payload[kMaxPayloadSize];
    unsigned int length = 0;
    for (const char* expected : {"one", "two", "four"}) {
        ASSERT_EQ(connection.getPacketFromRecvQueue(payload, &length), PROk);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(payload), length), expected);
    }
    EXPECT_EQ(connection.getPacketFromRecvQueue(payload, &length), PRNoPacket);
}

// Refuses by form first, then by state, then by what the acknowledgement claims.
TEST_F(SWConnectionTest, WhatIsNotADataDatagramOfAConnectedPeerIsDropped) {
    std::vector<unsigned char> cut = dataDatagram(1, 0, 0, "abc");
    // The length field still says 3 while 2 bytes are left.
    cut.pop_back();
    EXPECT_EQ(receive(cut), PRIgnored);
    EXPECT_EQ(receive(dataDatagram(1, 0, 0, "")), PRIgnored);
    EXPECT_EQ(connection.getCounters().malformedDatagrams, 2u);
    EXPECT_EQ(connection.getCounters().dataReceived, 0u);
    connection.setState(SWConnection::kHandshake);
    EXPECT_EQ(receive(dataDatagram(1, 0, 0)), PRIgnored);
    // The datagram refused during the handshake did not use up its sequence, so 1 can be sent
    // again below.
    EXPECT_EQ(connection.getLastReceived(), 0u);
    connection.setState(SWConnection::kConnected);
    EXPECT_EQ(receive(dataDatagram(1, 7, 1)), PRDisconnect) << "it acknowledges a datagram never sent";
}

// Events and data share one queue, so events alone can fill it.
TEST_F(SWConnectionTest, AFullReceiveQueueCountsTheDatagramAsLost) {
    Packet event;
    event.event = PRNewConnection;
    for (unsigned int i = 0; i < SWConnection::kReceiveQueueSize; ++i)
        ASSERT_TRUE(connection.addPacketToRecvQueue(event));
    EXPECT_EQ(receive(dataDatagram(2, 0, 0)), PRRecvBufferOverflow);
    // The sequence moves on although the payload had no room, and its bit stays 0, so the peer
    // learns it was lost. The two losses are 1, which did not come, and 2, which found no slot.
    EXPECT_EQ(connection.getLastReceived(), 2u);
    EXPECT_EQ(connection.getAckMask(), 0u);
    EXPECT_EQ(connection.getCounters().incomingLosses, 2u);
    EXPECT_EQ(connection.getRecvQueueCount(), 256);
}

// After 1 to 4 the mask is 1111. A ping that names 7 as the last sent counts 5, 6 and 7 as lost
// and moves the mask by three, to 1111000; without it the losses would show only when more data
// came.
TEST_F(SWConnectionTest, APingCatchesUpWithDataLostAtTheEndOfABurst) {
    for (unsigned int s = 1; s <= 4; ++s)
        receive(dataDatagram(s, 0, 0));
    network.advance(40);
    const std::vector<unsigned char> ping = pingDatagram<PingRequestPacket>(7, 1, 1234);
    EXPECT_EQ(connection.receivePingRequest(ping.data(), unsigned(ping.size()), 0, network.now(), local.get()), PROk);
    EXPECT_EQ(connection.getCounters().incomingLosses, 3u);
    EXPECT_EQ(connection.getLastReceived(), 7u);
    EXPECT_EQ(connection.getAckMask(), 0b1111000u);

    unsigned char buffer[64];
    // The response already carries the new sequence and mask, so the peer hears of the losses at
    // once.
    ASSERT_EQ(peer->receiveFrom(buffer, sizeof buffer), int(PingResponsePacket::kSize));
    PingResponsePacket reply;
    ASSERT_TRUE(reply.read(buffer, PingResponsePacket::kSize));
    EXPECT_EQ(reply.requestTime, 1234u);
    EXPECT_EQ(reply.time, 40u);
    EXPECT_EQ(reply.header.ackSequence, 7u);
    EXPECT_EQ(reply.header.ackMask, 0b1111000u);
    EXPECT_EQ(reply.flag, 0u) << "nothing sent yet";

    // Without the flag the sequence field means nothing; a ping of another size is dropped.
    const std::vector<unsigned char> unflagged = pingDatagram<PingRequestPacket>(20, 0);
    connection.receivePingRequest(unflagged.data(), unsigned(unflagged.size()), 0, network.now(), local.get());
    EXPECT_EQ(connection.getLastReceived(), 7u);
    EXPECT_EQ(connection.receivePingRequest(ping.data(), 12, 0, network.now(), local.get()), PRIgnored);
    // Without a socket the response cannot leave, and the call says so.
    EXPECT_EQ(connection.receivePingRequest(ping.data(), unsigned(ping.size()), 0, 0, nullptr), PRSocketFailed);
}

TEST_F(SWConnectionTest, APingResponseMeasuresTheRoundTripAndPingsCarryTheLastSent) {
    sendPayloads(2);
    PingRequestPacket request;
    request.time = 100;
    // The caller sets the time; sequence and flag are filled in on sending, which is why the
    // packet is read back from the peer's socket.
    ASSERT_EQ(connection.sendPingRequest(request, local.get()), PROk);
    unsigned char buffer[64];
    ASSERT_EQ(peer->receiveFrom(buffer, sizeof buffer), int(PingRequestPacket::kSize));
    ASSERT_TRUE(request.read(buffer, PingRequestPacket::kSize));
    EXPECT_EQ(request.header.sequence, 2u);
    EXPECT_EQ(request.flag, 1u);

    network.advance(250);
    std::vector<unsigned char> response = pingDatagram<PingResponsePacket>(0, 0, 100);
    // The third argument is the time of arrival on the clock the request was stamped with: 350 -
    // 100 gives 250.
    EXPECT_EQ(connection.receivePingResponse(response.data(), unsigned(response.size()), 250 + 100), PROk);
    EXPECT_EQ(connection.getRoundTripTime(), 250u);
    EXPECT_EQ(connection.getMaxRoundTripTime(), 250u);
    EXPECT_EQ(connection.getRoundTripCount(), 1u);
}

// A queued datagram is checked again when it is read. Its payload starts with a two-byte length,
// low byte first, after the 7 bytes of the header.
TEST_F(SWConnectionTest, PayloadsOfTheQueueAreCheckedAgainstTheirEntry) {
    struct Entry {
        std::vector<unsigned char> bytes;
        PResult result;
    };
    const std::vector<Entry> entries{
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, PRFailed},            // a length field of 0
        {{0, 0, 0, 0, 0, 0, 0, 5, 0, 'a', 'b'}, PRFailed},  // 5 bytes announced, 2 there
        {{0, 0, 0, 0, 0, 0, 0}, PRFailed},                  // no length field at all
        {{0, 0, 0, 0, 0, 0, 0, 2, 0, 'o', 'k'}, PROk},
    };
    for (const Entry& entry : entries) {
        Packet packet;
        std::vector<unsigned char> bytes = entry.bytes;
        packet.length = unsigned(bytes.size());
        packet.readOffset = kHeaderSize;
        // These bytes are gone at the end of each turn of the loop, so the queue must have copied
        // them.
        packet.data = bytes.data();
        ASSERT_TRUE(connection.addPacketToRecvQueue(packet));
    }
    Packet record;  // an event record whose code was 0
    connection.addPacketToRecvQueue(record);
    unsigned char payload[kMaxPayloadSize];
    unsigned int length = 77;
    // A bad entry is used up like a good one, so it does not block those behind it.
    for (const Entry& entry : entries)
        EXPECT_EQ(connection.getPacketFromRecvQueue(payload, &length), entry.result);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(payload), length), "ok");
    // No event code and no length: the record reads as a success with nothing in it.
    EXPECT_EQ(connection.getPacketFromRecvQueue(payload, &length), PROk);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(connection.getPacketFromRecvQueue(payload, &length), PRNoPacket);
}

// The datagram holds 1472 bytes and the data header takes 9 of them, which leaves 1463.
TEST_F(SWConnectionTest, PayloadsUpTo1463BytesFitADatagram) {
    tarvos::test::DebugCapture capture;
    EXPECT_EQ(add(std::string(1463, 'x')), PROk);
    EXPECT_EQ(add(std::string(1464, 'x')), PRPacketTooBig);
    SWConnection anonymous(network);
    EXPECT_EQ(anonymous.addPacketToSendBuffer(reinterpret_cast<const unsigned char*>("x"), 1, 0), PRFailed);
    // The messages are compared letter by letter, so their spelling in the connection must change
    // together with this line.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Packet to big 1464, packet splitting is not supported.",
                                    "connection ID must be set"}));
    EXPECT_EQ(connection.send(local.get()), PROk);
    // The buffer is larger than a datagram may be, so one that is too long would show in the
    // returned length.
    unsigned char buffer[kMaxDatagramSize + 8];
    EXPECT_EQ(peer->receiveFrom(buffer, sizeof buffer), 1472);
    EXPECT_EQ(connection.send(nullptr), PRInvalidParam);

    for (unsigned int i = 0; i < SWConnection::kSendBufferSize; ++i)
        ASSERT_EQ(add(), PROk);
    // Had the refused payload taken a number, the peer would see a gap and count a loss that did
    // not happen.
    const unsigned int next = connection.getNextSequence();
    EXPECT_EQ(add(), PRSendBufferOverflow);
    EXPECT_EQ(connection.getNextSequence(), next) << "a refused payload uses no sequence number";
}

// A datagram leaves the send buffer only once the socket has taken it. Until then no counter
// moves, and the second attempt sends it under the same sequence 1.
TEST_F(SWConnectionTest, AFailedSendKeepsTheDatagram) {
    add("kept");
    peer.reset();  // nobody there: the link refuses
    EXPECT_EQ(connection.send(local.get()), PRSocketFailed);
    EXPECT_EQ(connection.getSendBufferCount(), 1);
    EXPECT_EQ(connection.getLastSent(), -1);
    EXPECT_EQ(connection.getCounters().datagramsSent, 0u);
    peer = network.bind(kPeer);
    EXPECT_EQ(connection.send(local.get()), PROk);
    EXPECT_EQ(connection.getSendBufferCount(), 0);
    EXPECT_EQ(arrived(), std::vector<unsigned int>{1});
}

// A sample needs at least half a second, and the result is the mean of ten entries with those not
// yet filled counting as 0.
TEST_F(SWConnectionTest, StatisticsAverageHalfSecondSamplesOnTheConnectionsClock) {
    CONNSTATSENTRY entry;
    EXPECT_FALSE(connection.getConnectionStats(&entry)) << "no sample yet";
    sendPayloads(2);  // 2 x 16 bytes at 0 ms: too soon for a sample
    // Sends 1, 2 and 5, so 3 and 4 are the two losses; three datagrams of 12 bytes make 36.
    for (unsigned int s = 1; s <= 3; ++s)
        receive(dataDatagram(s == 3 ? 5 : s, 0, 0, "abc"));  // 12 bytes each, 2 lost
    network.advance(300);
    std::vector<unsigned char> response = pingDatagram<PingResponsePacket>(0, 0, 0);
    connection.receivePingResponse(response.data(), unsigned(response.size()), 80);
    connection.send(local.get());
    EXPECT_TRUE(connection.getConnectionStats(&entry));
    EXPECT_EQ(entry.bytesSent, 0.0f) << "300 ms: still no sample";
    network.advance(700);
    connection.send(local.get());  // 1000 ms: rates per second over one second, in 1 of 10 entries
    ASSERT_TRUE(connection.getConnectionStats(&entry));
    // 32 bytes over one second in one of ten entries give 3.2. In the same way 36 bytes received
    // give 3.6, so the ping response is not among them, and a round trip of 80 ms gives 8.
    EXPECT_FLOAT_EQ(entry.bytesSent, 3.2f);
    EXPECT_FLOAT_EQ(entry.datagramsSent, 0.2f);
    EXPECT_FLOAT_EQ(entry.bytesReceived, 3.6f);
    EXPECT_FLOAT_EQ(entry.dataReceived, 0.3f);
    EXPECT_FLOAT_EQ(entry.incomingLosses, 0.2f);
    EXPECT_EQ(entry.roundTripTime, 8u);
    // Every field has a different value, so a mix-up in the conversion cannot go unnoticed.
    const ConnectionStatus status = toConnectionStatus(CONNSTATSENTRY{1, 2, 3, 4, 5, 6, {}, 7});
    EXPECT_EQ(status.incomingLosses, 5.0f) << "the losses change places";
    EXPECT_EQ(status.outgoingLosses, 6.0f);
    connection.setStatsEnabled(false);
    EXPECT_FALSE(connection.getConnectionStats(&entry));
}

TEST_F(SWConnectionTest, ResetStartsOverButKeepsWhoAndWhere) {
    sendPayloads(3);
    // Acknowledges all three datagrams and leaves a payload in the queue, so that reset has
    // notices, counters and a queue to clear.
    receive(dataDatagram(1, 3, 7));
    connection.reset();
    EXPECT_EQ(connection.getNextSequence(), 1u);
    EXPECT_EQ(connection.getLastReceived(), 0u);
    EXPECT_EQ(connection.getLastAcknowledged(), 0u);
    EXPECT_EQ(connection.getCounters().datagramsSent, 0u);
    EXPECT_EQ(connection.getRecvQueueCount(), 0);
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(connection.getLastSent(), -1) << "the new window has sent nothing";
    EXPECT_EQ(connection.getConnectionId(), 3);
    EXPECT_EQ(connection.getState(), SWConnection::kConnected);
    EXPECT_EQ(*connection.getPeerAddress(), kPeer);
}

// A peer that starts its window afresh with this one must not hear, in the first ping, of datagrams
// sent before the reset: its catch-up would take them as sent and lost, and its next acknowledgement would
// report more datagrams than this window sent, which ends the connection.
TEST_F(SWConnectionTest, AfterAResetAPingClaimsNoDatagramOfTheWindowBefore) {
    sendPayloads(5);
    connection.reset();
    // The other end is a full connection here, not a bare socket, because the test is about how it
    // takes the ping.
    SWConnection other{network};
    other.setConnectionId(3);
    other.setPeerAddress(kLocal);
    other.setState(SWConnection::kConnected);

    PingRequestPacket request;
    ASSERT_EQ(connection.sendPingRequest(request, local.get()), PROk);
    unsigned char buffer[kMaxDatagramSize];
    ASSERT_EQ(peer->receiveFrom(buffer, sizeof buffer), int(PingRequestPacket::kSize));
    ASSERT_TRUE(request.read(buffer, PingRequestPacket::kSize));
    EXPECT_EQ(request.flag, 0u);
    ASSERT_EQ(other.receivePingRequest(buffer, PingRequestPacket::kSize, 3, network.now(), peer.get()), PROk);
    EXPECT_EQ(other.getLastReceived(), 0u);
    // Takes the ping's response off the socket; otherwise the next read would get it in place of
    // the data.
    EXPECT_EQ(local->receiveFrom(buffer, sizeof buffer), int(PingResponsePacket::kSize));

    const std::string payload = "first of the new window";
    ASSERT_EQ(other.addPacketToSendBuffer(reinterpret_cast<const unsigned char*>(payload.data()),
                  unsigned(payload.size()), 0),
        PROk);
    ASSERT_EQ(other.send(peer.get()), PROk);
    const int length = local->receiveFrom(buffer, sizeof buffer);
    ASSERT_GT(length, 0);
    // If the ping had claimed the five old datagrams, this one would acknowledge them and the
    // result would be PRDisconnect.
    EXPECT_EQ(connection.receiveData(buffer, unsigned(length), network.now()), PROk);
    EXPECT_TRUE(notices().empty()) << "nothing of the new window was sent, so nothing is reported";
}

// The codes have gaps, such as 3, 22 and 24, so a name cannot be looked up by position alone; gaps
// and negative values must both print as Unknown.
TEST(PResult, NamesAreTheCodesOwnAndUnknownForTheRest) {
    const struct {
        int code;
        const char* name;
    } cases[] = {{0, "PROk"}, {3, "Unknown"}, {14, "PRRecvBufferOverflow"}, {18, "PRConnecting"}, {22, "Unknown"},
        {24, "Unknown"}, {30, "PRInvalidReservedPassword"}, {-1, "Unknown"}};
    for (const auto& c : cases) {
        std::ostringstream out;
        out << PResult(c.code);
        EXPECT_EQ(out.str(), c.name) << c.code;
    }
}

}  // namespace
}  // namespace quor::tal2::io

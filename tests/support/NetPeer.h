#pragma once
// A scripted end of the transport for the tests of the network server and client: a socket of the
// in-memory network at an address of its own that sends the transport's datagrams, written by their own
// writers, to its target, and keeps what arrives with the network's time of arrival.
//
//   NetPeer client(network, {0x0A00000B, 5000}, {0x0A000001, 14567});
//   client.request("secret");  server->update(&id);
//   auto accepts = client.take(kConnectAccept);
#include "io/net/TransportDatagram.h"
#include "tests/support/MemoryLink.h"

#include <string>
#include <vector>

namespace tarvos::test {

struct PeerDatagram {
    std::vector<unsigned char> bytes;
    quor::network::ISocket::Address from;
    unsigned int time = 0;  // the network's milliseconds when it was taken
    unsigned int type() const { return quor::tal2::io::datagramType(bytes.data(), bytes.size()); }
    // The little-endian 32-bit field at the offset.
    unsigned int field(std::size_t offset) const;
};

class NetPeer {
public:
    using Address = quor::network::ISocket::Address;

    NetPeer(MemoryNetwork& network, Address address, Address target);

    MemorySocket& socket() { return *mSocket; }
    Address address() const { return mAddress; }
    Address target;

    void sendBytes(const std::vector<unsigned char>& bytes);
    template <class Datagram>
    void send(const Datagram& datagram) {
        std::vector<unsigned char> bytes(Datagram::kSize);
        datagram.write(bytes.data());
        sendBytes(bytes);
    }
    // A connect request with the fields admission checks.
    void request(const std::string& password = "", unsigned int version = 1610,
        unsigned int protocol = quor::tal2::io::kProtocolId, const std::string& reconnect = "");
    // The datagram of the type with every field zero but the connection id byte, the given size long.
    void sendBare(unsigned int type, unsigned int connectionId, std::size_t size);
    // A data datagram with the sequence fields and the payload.
    void sendData(unsigned int connectionId, unsigned int sequence, unsigned int ackSequence, unsigned int ackMask,
        const std::string& payload);

    // Answers each ping request that has come (it leaves the inbox) as a client does, under the connection
    // id; the number answered.
    int answerPings(unsigned int connectionId);
    // The bytes sent, and those that arrived (until the last poll).
    std::size_t bytesSent() const { return mBytesSent; }
    std::size_t bytesReceived() const { return mBytesReceived; }

    // Moves what arrived until now into the inbox.
    void poll();
    // Every datagram of the inbox (after a poll), which empties it.
    std::vector<PeerDatagram> takeAll();
    // The inbox's datagrams of the type, which leave it; the others stay.
    std::vector<PeerDatagram> take(unsigned int type);

private:
    MemoryNetwork& mNetwork;
    Address mAddress;
    std::unique_ptr<MemorySocket> mSocket;
    std::vector<PeerDatagram> mInbox;
    std::size_t mBytesSent = 0, mBytesReceived = 0;
};

}  // namespace tarvos::test

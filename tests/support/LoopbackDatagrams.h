#pragma once
// A client's UDP socket on 127.0.0.1 for tests of a server process's transport: it sends the transport's
// datagrams, written by their own writers, to the server's port, keeps what comes back and counts the bytes
// both ways. Every wait is bounded.
#include "io/net/TransportDatagram.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvos::test {

class LoopbackDatagrams {
public:
    using Bytes = std::vector<unsigned char>;

    explicit LoopbackDatagrams(int port);
    ~LoopbackDatagrams();
    LoopbackDatagrams(const LoopbackDatagrams&) = delete;
    LoopbackDatagrams& operator=(const LoopbackDatagrams&) = delete;

    bool open() const { return mSocket >= 0; }
    bool send(const Bytes& bytes);
    template <class Datagram>
    bool send(const Datagram& datagram) {
        Bytes bytes(Datagram::kSize);
        datagram.write(bytes.data());
        return send(bytes);
    }
    // The connect request a client sends first.
    bool request(const std::string& password = "", unsigned int version = 1610);
    // What comes: waits up to first for a datagram, then takes the rest until none comes for quiet.
    std::vector<Bytes> receive(std::chrono::milliseconds first,
        std::chrono::milliseconds quiet = std::chrono::milliseconds(0));

    std::size_t bytesSent() const { return mBytesSent; }
    std::size_t bytesReceived() const { return mBytesReceived; }

private:
    int mSocket = -1;
    int mPort;
    std::size_t mBytesSent = 0, mBytesReceived = 0;
};

}  // namespace tarvos::test

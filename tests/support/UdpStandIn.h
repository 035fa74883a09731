#pragma once
// A stand-in for a service's or a game server's UDP side: a socket on 127.0.0.1 at a port the system picks,
// which takes the datagrams sent to it (with their senders) and sends what a test writes. Waits are bounded.
#include <cstdint>
#include <string>

namespace tarvos::test {

class UdpStandIn {
public:
    struct Datagram {
        std::string bytes;
        std::uint32_t address = 0;  // network byte order
        int port = 0;
    };

    UdpStandIn();
    ~UdpStandIn();
    UdpStandIn(const UdpStandIn&) = delete;
    UdpStandIn& operator=(const UdpStandIn&) = delete;

    bool open() const { return mSocket >= 0; }
    int port() const { return mPort; }
    // "127.0.0.1:port".
    std::string hostAndPort() const;
    // The next datagram within the time; false when none came.
    bool receive(Datagram& datagram, int milliseconds = 2000);
    // True when nothing comes within the time.
    bool quiet(int milliseconds = 50);
    bool sendTo(const std::string& bytes, std::uint32_t address, int port);
    bool reply(const std::string& bytes, const Datagram& to) { return sendTo(bytes, to.address, to.port); }

private:
    int mSocket = -1;
    int mPort = 0;
};

}  // namespace tarvos::test

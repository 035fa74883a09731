/*
 * Holds one IPv4 datagram socket, bound on construction and closed on destruction. A failed setup
 * leaves mSocket at -1 and mPort at 0, which open() and receive() check. Addresses stay in network
 * byte order and ports are in host order throughout, so what receive() reports can go straight
 * back into sendTo().
 */
#include "tests/support/UdpStandIn.h"

#include "platform/mac/Sockets.h"

namespace tarvos::test {

namespace {
namespace psock = PSL::sockets;
}

UdpStandIn::UdpStandIn() {
    mSocket = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    if (mSocket < 0)
        return;
    // Zeroed, so the port asked for is 0 and the system picks one; getsockname then writes the
    // real port into the same structure.
    psock::sockaddr_in local{};
    local.sin_family = psock::AF_INET;
    local.sin_addr.s_addr = psock::htonl(psock::INADDR_LOOPBACK);
    int length = sizeof local;
    if (psock::bind(mSocket, reinterpret_cast<psock::sockaddr*>(&local), sizeof local) != 0 ||
        psock::getsockname(mSocket, reinterpret_cast<psock::sockaddr*>(&local), &length) != 0) {
        closesocket(mSocket);
        // Back to -1 so that open() answers false and the destructor does not close the socket a
        // second time.
        mSocket = -1;
        return;
    }
    mPort = psock::ntohs(local.sin_port);
}

UdpStandIn::~UdpStandIn() {
    if (mSocket >= 0)
        closesocket(mSocket);
}

std::string UdpStandIn::hostAndPort() const { return "127.0.0.1:" + std::to_string(mPort); }

bool UdpStandIn::receive(Datagram& datagram, int milliseconds) {
    if (mSocket < 0)
        return false;
    psock::fd_set readable;
    psock::fdZero(&readable);
    psock::fdSet(mSocket, &readable);
    // Whole seconds and the rest in microseconds: 2500 ms becomes 2 s and 500000 us.
    const psock::timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000L};
    // Zero means the time ran out and a negative result an error; both count as no datagram.
    if (psock::select(0, &readable, nullptr, nullptr, &wait) <= 0)
        return false;
    char buffer[4096];
    psock::sockaddr_in from{};
    int fromLength = sizeof from;
    const int length =
        psock::recvfrom(mSocket, buffer, sizeof buffer, 0, reinterpret_cast<psock::sockaddr*>(&from), &fromLength);
    // A length of 0 is an empty datagram, which is a valid one and is reported with empty bytes.
    if (length < 0)
        return false;
    datagram = Datagram{std::string(buffer, static_cast<std::size_t>(length)), from.sin_addr.s_addr,
        psock::ntohs(from.sin_port)};
    return true;
}

// A datagram that does arrive is taken off the socket and discarded, so a later receive() will not
// see it.
bool UdpStandIn::quiet(int milliseconds) {
    Datagram ignored;
    return !receive(ignored, milliseconds);
}

bool UdpStandIn::sendTo(const std::string& bytes, std::uint32_t address, int port) {
    psock::sockaddr_in to{};
    to.sin_family = psock::AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = psock::htons(static_cast<std::uint16_t>(port));
    return psock::sendto(mSocket, bytes.data(), static_cast<int>(bytes.size()), 0,
               reinterpret_cast<psock::sockaddr*>(&to), sizeof to) == static_cast<int>(bytes.size());
}

}  // namespace tarvos::test

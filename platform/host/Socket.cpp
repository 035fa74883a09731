#include "platform/host/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace tarvos::host {

namespace {
sockaddr_in makeAddress(std::uint32_t address, int port) {
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(static_cast<std::uint16_t>(port));
    in.sin_addr.s_addr = address;
    return in;
}
}  // namespace

int tcpSocket() { return ::socket(AF_INET, SOCK_STREAM, 0); }

bool setReuseAddress(int socket, bool on) {
    int value = on ? 1 : 0;
    return ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof value) == 0;
}

bool resolveIPv4(const std::string& host, std::uint32_t& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return true;
}

std::uint32_t loopbackIPv4() { return htonl(INADDR_LOOPBACK); }

bool bindIPv4(int socket, std::uint32_t address, int port) {
    sockaddr_in in = makeAddress(address, port);
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&in), sizeof in) == 0;
}

bool listenOn(int socket, int backlog) { return ::listen(socket, backlog) == 0; }

int acceptIPv4(int socket, std::uint32_t& peer, int& peerPort, int& addressLength) {
    sockaddr_in in{};
    socklen_t length = sizeof in;
    int accepted = ::accept(socket, reinterpret_cast<sockaddr*>(&in), &length);
    peer = in.sin_addr.s_addr;
    peerPort = ntohs(in.sin_port);
    addressLength = static_cast<int>(length);
    return accepted;
}

bool connectIPv4(int socket, std::uint32_t address, int port) {
    sockaddr_in in = makeAddress(address, port);
    return ::connect(socket, reinterpret_cast<const sockaddr*>(&in), sizeof in) == 0;
}

bool localAddress(int socket, std::uint32_t& address, int& port) {
    sockaddr_in in{};
    socklen_t length = sizeof in;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&in), &length) != 0 || in.sin_family != AF_INET)
        return false;
    address = in.sin_addr.s_addr;
    port = ntohs(in.sin_port);
    return true;
}

long receiveBytes(int socket, void* buffer, std::size_t length) {
    return static_cast<long>(::recv(socket, buffer, length, 0));
}

long sendBytes(int socket, const void* data, std::size_t length) {
    return static_cast<long>(::send(socket, data, length, MSG_NOSIGNAL));
}

bool shutdownSocket(int socket, int how) {
    static_assert(SHUT_RD == 0 && SHUT_WR == 1 && SHUT_RDWR == 2);
    return ::shutdown(socket, how) == 0;
}

std::string ipv4Text(std::uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr in{};
    in.s_addr = address;
    return ::inet_ntop(AF_INET, &in, text, sizeof text) ? std::string(text) : std::string();
}

}  // namespace tarvos::host

#include "tests/support/LoopbackDatagrams.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvos::test {

using namespace quor::tal2::io;

LoopbackDatagrams::LoopbackDatagrams(int port) : mSocket(::socket(AF_INET, SOCK_DGRAM, 0)), mPort(port) {}

LoopbackDatagrams::~LoopbackDatagrams() {
    if (mSocket >= 0)
        close(mSocket);
}

bool LoopbackDatagrams::send(const Bytes& bytes) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(mPort));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool sent =
        mSocket >= 0 && sendto(mSocket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                            sizeof to) == static_cast<ssize_t>(bytes.size());
    if (sent)
        mBytesSent += bytes.size();
    return sent;
}

bool LoopbackDatagrams::request(const std::string& password, unsigned int version) {
    ConnectRequestPacket request;
    request.header.connectionId = 1;
    request.protocolVersion = version;
    setFieldText(request.password, sizeof request.password, password);
    return send(request);
}

std::vector<LoopbackDatagrams::Bytes> LoopbackDatagrams::receive(std::chrono::milliseconds first,
    std::chrono::milliseconds quiet) {
    std::vector<Bytes> received;
    for (std::chrono::milliseconds wait = first; mSocket >= 0; wait = quiet) {
        pollfd ready{mSocket, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0)
            break;
        unsigned char buffer[kMaxDatagramSize + 1];
        const ssize_t got = recv(mSocket, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        received.emplace_back(buffer, buffer + got);
        mBytesReceived += static_cast<std::size_t>(got);
    }
    return received;
}

}  // namespace tarvos::test

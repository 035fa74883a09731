#include "tests/support/LoopbackClients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace tarvos::test {

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int freePort(int type) {
    const int socket = ::socket(AF_INET, type, 0);
    if (socket < 0)
        return 0;
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(socket);
    return port;
}

// Milliseconds left until the end, at least 0.
int millisecondsLeft(Clock::time_point end) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return rest > 0 ? static_cast<int>(rest) : 0;
}

std::string wireNumber(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string wireString(const std::string& text) { return wireNumber(std::uint32_t(text.size())) + text; }

}  // namespace

int freeUdpPort() { return freePort(SOCK_DGRAM); }
int freeTcpPort() { return freePort(SOCK_STREAM); }

std::string askServerInformation(int port, std::chrono::milliseconds limit) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0)
        return {};
    // The header alone: connection 0, type 9 in the top bits of the control word, no acknowledgements.
    const unsigned char request[7] = {0, 0, 0x90, 0, 0, 0, 0};
    const sockaddr_in to = loopback(port);
    std::string reply;
    if (sendto(socket, request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
        static_cast<ssize_t>(sizeof request)) {
        pollfd ready{socket, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(limit.count())) > 0) {
            char buffer[2048];
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got > 0)
                reply.assign(buffer, static_cast<std::size_t>(got));
        }
    }
    close(socket);
    return reply;
}

RemoteConsoleClient::RemoteConsoleClient(int port, std::chrono::milliseconds limit) : mLimit(limit) {
    const auto end = Clock::now() + limit;
    while (mSocket < 0 && Clock::now() < end) {
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in to = loopback(port);
        if (mSocket >= 0 && connect(mSocket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0)
            break;
        if (mSocket >= 0)
            close(mSocket);
        mSocket = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

RemoteConsoleClient::~RemoteConsoleClient() {
    if (mSocket >= 0)
        close(mSocket);
}

bool RemoteConsoleClient::login(const std::string& user, const std::string& password) {
    const std::string challenge = receive(10);
    if (challenge.size() != 10)
        return false;
    const auto encode = [&](std::string text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = char(text[i] ^ challenge[i % 10]);
        return text;
    };
    if (!send(wireString(encode(user)) + wireString(encode(password))))
        return false;
    const std::string answer = receive(1);
    return answer.size() == 1 && answer[0] == 1;
}

std::vector<std::string> RemoteConsoleClient::request(const std::string& service,
    const std::vector<std::string>& strings) {
    std::string bytes = wireNumber(std::uint32_t(strings.size() + 1)) + wireString(service + " 0");
    for (const std::string& text : strings)
        bytes += wireString(text);
    std::vector<std::string> reply;
    if (!send(bytes))
        return reply;
    const unsigned int count = receiveNumber();
    for (unsigned int i = 0; i < count && i < 1000; ++i) {
        const unsigned int length = receiveNumber();
        std::string text = receive(length);
        if (text.size() != length)
            break;
        // Each string comes with its terminating zero.
        if (!text.empty() && text.back() == '\0')
            text.pop_back();
        reply.push_back(text);
    }
    return reply;
}

bool RemoteConsoleClient::send(const std::string& bytes) {
    return mSocket >= 0 &&
           ::send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RemoteConsoleClient::receive(std::size_t count) {
    std::string bytes;
    const auto end = Clock::now() + mLimit;
    while (mSocket >= 0 && bytes.size() < count) {
        pollfd ready{mSocket, POLLIN, 0};
        if (poll(&ready, 1, millisecondsLeft(end)) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = recv(mSocket, buffer, std::min(sizeof buffer, count - bytes.size()), 0);
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

unsigned int RemoteConsoleClient::receiveNumber() {
    const std::string b = receive(4);
    if (b.size() != 4)
        return 0;
    return unsigned(std::uint8_t(b[0])) << 24 | unsigned(std::uint8_t(b[1])) << 16 | unsigned(std::uint8_t(b[2])) << 8 |
           std::uint8_t(b[3]);
}

}  // namespace tarvos::test

#include "tests/support/LoopbackClients.h"

#include "io/console/RemoteConsoleWire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace tarvos::test {

namespace {

using Clock = std::chrono::steady_clock;
namespace wire = quor::tal2::io::remote_wire;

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

// A TCP connection to the loopback port from the local address (the system's choice when empty); -1 when
// none was made. Without waiting, the connection may still be under way.
int connectFrom(int port, const std::string& from, bool wait = true) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | (wait ? 0 : SOCK_NONBLOCK), 0);
    if (socket < 0)
        return -1;
    sockaddr_in local = loopback(0);
    const sockaddr_in to = loopback(port);
    // The port is picked when connecting: one picked at the bind could be the server's own, and the socket
    // would connect to itself.
    const int late = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    if ((!from.empty() && (inet_pton(AF_INET, from.c_str(), &local.sin_addr) != 1 ||
                              bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)) ||
        (connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 && (wait || errno != EINPROGRESS))) {
        close(socket);
        return -1;
    }
    return socket;
}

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

RemoteConsoleClient::RemoteConsoleClient(int port, std::chrono::milliseconds limit, const std::string& from)
    : mLimit(limit) {
    const auto end = Clock::now() + limit;
    while ((mSocket = connectFrom(port, from)) < 0 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

RemoteConsoleClient::~RemoteConsoleClient() {
    if (mSocket >= 0)
        close(mSocket);
}

bool RemoteConsoleClient::login(const std::string& user, const std::string& password) {
    const std::string challenge = receive(wire::kChallengeBytes);
    if (challenge.size() != wire::kChallengeBytes)
        return false;
    if (!send(wire::loginBytes(user, password, challenge)))
        return false;
    const std::string answer = receive(1);
    return answer.size() == 1 && answer[0] == wire::kLoginAccepted;
}

bool RemoteConsoleClient::sendRequests(const std::string& service, const std::vector<std::string>& strings, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += wire::requestBytes(service, strings);
    return send(bytes);
}

std::vector<std::string> RemoteConsoleClient::request(const std::string& service,
    const std::vector<std::string>& strings) {
    std::vector<std::string> reply;
    if (!send(wire::requestBytes(service, strings)))
        return reply;
    const unsigned int count = receiveNumber();
    for (unsigned int i = 0; i < count && i < 1000; ++i) {
        const unsigned int length = receiveNumber();
        std::string text = receive(length);
        if (text.size() != length)
            break;
        reply.push_back(wire::replyText(text));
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
    return b.size() == 4 ? wire::numberAt(b.data()) : 0;
}

RemoteConsoleGuesser::RemoteConsoleGuesser(int port, const std::string& from, int connections)
    : mThread([this, port, from, connections] { run(port, from, connections); }) {}

RemoteConsoleGuesser::~RemoteConsoleGuesser() {
    mStop = true;
    mThread.join();
}

void RemoteConsoleGuesser::run(int port, const std::string& from, int connections) {
    struct Connection {
        int socket = -1;
        std::string challenge;
        Clock::time_point reopen;
    };
    std::vector<Connection> open(static_cast<std::size_t>(connections));
    const auto drop = [](Connection& c) {
        close(c.socket);
        c.socket = -1;
        c.reopen = Clock::now() + std::chrono::milliseconds(5);
    };
    std::vector<pollfd> ready(open.size());
    while (!mStop) {
        // One connection under way at a time: the server's short queue of connections to accept then drops
        // none, its administrator's included.
        bool underWay = std::any_of(open.begin(), open.end(),
            [](const Connection& c) { return c.socket >= 0 && c.challenge.empty(); });
        for (std::size_t i = 0; i < open.size(); ++i) {
            Connection& c = open[i];
            if (c.socket < 0 && !underWay && Clock::now() >= c.reopen) {
                c.socket = connectFrom(port, from, false);
                c.challenge.clear();
                underWay = c.socket >= 0;
            }
            ready[i] = {c.socket, POLLIN, 0};
        }
        if (poll(ready.data(), ready.size(), 5) <= 0)
            continue;
        for (std::size_t i = 0; i < open.size(); ++i) {
            Connection& c = open[i];
            if (c.socket < 0 || ready[i].revents == 0)
                continue;
            char buffer[64];
            const ssize_t got = recv(c.socket, buffer, sizeof buffer, 0);
            if (got <= 0) {
                drop(c);
                continue;
            }
            const bool waiting = c.challenge.size() < wire::kChallengeBytes;
            c.challenge.append(buffer, static_cast<std::size_t>(got));
            if (waiting && c.challenge.size() >= wire::kChallengeBytes) {
                const std::string challenge = c.challenge.substr(0, wire::kChallengeBytes);
                const std::string login =
                    wire::loginBytes("admin", "guess" + std::to_string(mGuesses.load()), challenge);
                if (::send(c.socket, login.data(), login.size(), MSG_NOSIGNAL) != ssize_t(login.size()))
                    drop(c);
                ++mGuesses;
            }
        }
    }
    for (Connection& c : open)
        if (c.socket >= 0)
            close(c.socket);
}

}  // namespace tarvos::test

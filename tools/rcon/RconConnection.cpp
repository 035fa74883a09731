/*
 * Speaks the remote console protocol over one blocking TCP socket. The calls must come in the
 * order open, login, run: the server's challenge is the first thing on the stream, and each later
 * field is read from where the last one ended. The private send and receive move a whole byte
 * string or fail. After a failed run the stream may stand in the middle of a reply, so the
 * connection is of no further use.
 */
#include "tools/rcon/RconConnection.h"

#include "io/console/RemoteConsoleWire.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarvos::rcon {

namespace wire = quor::tal2::io::remote_wire;

namespace {

// Lines and strings of a reply beyond this are a broken reply, not a long one.
constexpr std::uint32_t kMostReplyStrings = 100000;
constexpr std::uint32_t kLongestReplyString = 1 << 24;

}  // namespace

RconConnection::~RconConnection() {
    if (mSocket >= 0)
        close(mSocket);
}

bool RconConnection::open(const std::string& host, const std::string& port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int result = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); result != 0) {
        error = gai_strerror(result);
        return false;
    }
    error = "no address";
    // A failed connect closes its socket and puts mSocket back to -1, which is what lets the loop
    // go on to the next address.
    for (const addrinfo* at = found; at && mSocket < 0; at = at->ai_next) {
        mSocket = socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        if (mSocket >= 0 && connect(mSocket, at->ai_addr, at->ai_addrlen) != 0) {
            error = std::strerror(errno);
            close(mSocket);
            mSocket = -1;
        }
    }
    freeaddrinfo(found);
    return mSocket >= 0;
}

bool RconConnection::login(const std::string& user, const std::string& password, std::string& error) {
    std::string challenge, answer;
    if (!receive(wire::kChallengeBytes, challenge)) {
        error = "the server sent no challenge (is this its remote console port?)";
        return false;
    }
    if (!send(wire::loginBytes(user, password, challenge)) || !receive(1, answer)) {
        error = "the server closed the connection";
        return false;
    }
    if (static_cast<unsigned char>(answer[0]) != wire::kLoginAccepted) {
        error = "the server refused the user name or password";
        return false;
    }
    return true;
}

bool RconConnection::run(const std::string& line, std::vector<std::string>& reply) {
    reply.clear();
    std::string bytes;
    // The reply is a string count, then a length and the bytes of each string, with four bytes to
    // a number: one string of 5 bytes arrives as 4 + 4 + 5 = 13 bytes.
    if (!send(wire::requestBytes("ConsoleMessage", {line})) || !receive(4, bytes))
        return false;
    const std::uint32_t count = wire::numberAt(bytes.data());
    if (count > kMostReplyStrings)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!receive(4, bytes))
            return false;
        const std::uint32_t length = wire::numberAt(bytes.data());
        // The length is checked before its bytes are awaited. A length of 0 passes, and receive
        // then returns at once with an empty string.
        if (length > kLongestReplyString || !receive(length, bytes))
            return false;
        reply.push_back(wire::replyText(bytes));
    }
    return true;
}

bool RconConnection::send(const std::string& bytes) {
    std::size_t sent = 0;
    while (mSocket >= 0 && sent < bytes.size()) {
        // The kernel may take only part of the bytes, so the loop goes on from sent. MSG_NOSIGNAL
        // turns a closed peer into an error return; without it SIGPIPE would end the program.
        const ssize_t now = ::send(mSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (now <= 0)
            return false;
        sent += static_cast<std::size_t>(now);
    }
    return mSocket >= 0;
}

bool RconConnection::receive(std::size_t count, std::string& bytes) {
    bytes.clear();
    // One deadline covers the whole count, so a server that trickles bytes cannot stretch the
    // wait.
    const auto end = std::chrono::steady_clock::now() + mLimit;
    while (mSocket >= 0 && bytes.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{mSocket, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buffer[4096];
        // Never asks for more than is still missing, since extra bytes would belong to the next
        // field: a count of 5000 is read as at most 4096, then at most 904.
        const ssize_t got = recv(mSocket, buffer, std::min(sizeof buffer, count - bytes.size()), 0);
        if (got <= 0)
            return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes.size() == count;
}

}  // namespace tarvos::rcon

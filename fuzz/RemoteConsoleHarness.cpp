/*
 * Runs the input as a small program: an operation byte picks a step, and the step takes its
 * arguments from the same cursor. Sending notes in the client what the server may now answer
 * (loginSent, rawSent, rightLogin, echoes), and receiving compares the server's bytes with those
 * notes. Everything runs in one thread, so the server advances only when poll or finish calls it.
 * A client moves from Challenge to Answer, then to Messages or Refused, and may become Closed from
 * any of them.
 */
#include "fuzz/RemoteConsoleHarness.h"

#include "fuzz/FuzzSupport.h"
#include "fuzz/RemoteConsoleProgram.h"
#include "io/console/ServerConnection.h"
#include "platform/host/Socket.h"
#include "platform/mac/CRuntime.h"

#include <algorithm>

namespace tarvos::fuzz::console {

namespace {

// Outlives a single harness, so the constructor sets it back and each input starts at the same
// time.
double gNow = 1000.0;
double steppedClock() { return gNow; }

// Reads four bytes, highest first: 00 00 01 02 is 258. The casts to unsigned keep a byte from 0x80
// up from spreading its sign over the higher bits. The caller makes sure that four bytes are
// there.
std::uint32_t numberAt(const std::string& bytes, std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

// XOR with the repeated challenge is its own inverse, so the same call encodes and decodes. The
// challenge must not be empty, as its size is the divisor.
std::string encoded(std::string text, const std::string& challenge) {
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = char(text[i] ^ challenge[i % challenge.size()]);
    return text;
}

// The text the server reads of a login field: up to the first zero byte of what was sent, decoded.
std::string asRead(const std::string& text, const std::string& challenge) {
    // A byte equal to the challenge byte at its place is sent as zero and ends the field. A guess
    // of "Secret42" followed by such a byte is therefore read as the right password.
    const std::string sent = encoded(text, challenge);
    return encoded(sent.substr(0, sent.find('\0')), challenge);
}

// The bytes the next argument takes: at most what the program has left.
std::string take(const std::uint8_t*& at, const std::uint8_t* end, std::size_t count) {
    count = std::min<std::size_t>(count, std::size_t(end - at));
    std::string bytes(reinterpret_cast<const char*>(at), count);
    at += count;
    return bytes;
}

// Gives 0 once the program has run out, so a step cut short still runs.
std::uint8_t next(const std::uint8_t*& at, const std::uint8_t* end) { return at < end ? *at++ : 0; }

}  // namespace

bool RemoteConsoleHarness::Echo::handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) {
    reply.insert(reply.end(), input.begin(), input.end());
    return true;
}

RemoteConsoleHarness::RemoteConsoleHarness()
    : mServer(std::make_unique<quor::tal2::io::Server>("127.0.0.1", 0, kUser, kPassword)) {
    gNow = 1000.0;
    mServer->setClock(steppedClock);
    // The server is given the address of mEcho, which is declared before mServer and so outlives
    // it.
    mServer->addService(&mEcho);
    require(mServer->run() && mServer->getPort() > 0, "the remote console does not listen");
}

RemoteConsoleHarness::~RemoteConsoleHarness() {
    for (Client& client : mClients)
        if (client.socket >= 0)
            closesocket(client.socket);
    mServer.reset();
}

void RemoteConsoleHarness::run(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* at = data;
    const std::uint8_t* const end = data + size;
    // Each round takes at least the operation byte, so the loop ends for any input.
    while (at < end)
        step(std::uint8_t(*at++ % kSteps), at, end);
    finish();
}

void RemoteConsoleHarness::step(std::uint8_t op, const std::uint8_t*& at, const std::uint8_t* end) {
    switch (op) {
    case kConnect:
        connect(next(at, end));
        break;
    case kRaw:
        if (Client* client = pick(at, end)) {
            // The cursor is passed by reference, so take starts after the length byte that next
            // has consumed.
            const std::string bytes = take(at, end, next(at, end));
            client->rawSent = client->rawSent || !bytes.empty();
            send(*client, bytes);
        } else {
            // Takes the same bytes as with a client, so the steps that follow are read alike
            // either way.
            take(at, end, next(at, end));
        }
        break;
    case kLogin:
        if (Client* client = pick(at, end))
            sendLogin(*client, kPassword);
        break;
    case kGuess: {
        Client* client = pick(at, end);
        // At most 32 bytes, and taken before the client is tested, for the same reason.
        const std::string password = take(at, end, next(at, end) % 33u);
        if (client)
            sendLogin(*client, password);
        break;
    }
    case kClose:
        if (Client* client = pick(at, end))
            closeClient(*client);
        break;
    case kClock:
        // Moves the clock by 0 to 25.5 in steps of 0.1.
        gNow += next(at, end) / 10.0;
        break;
    case kRequest: {
        Client* client = pick(at, end);
        const bool noReply = (next(at, end) & 1u) != 0;
        std::vector<std::string> strings(next(at, end) % 9u);
        for (std::string& text : strings)
            text = take(at, end, next(at, end));
        if (!client)
            break;
        std::vector<std::string> echo;
        // Only the part before the first zero byte is expected back: "ab", zero, "c" should return
        // as "ab".
        for (const std::string& text : strings)
            echo.push_back(text.substr(0, text.find('\0')));
        // Put in front only after the expected echo was built, since the service line is not part
        // of the reply.
        strings.insert(strings.begin(), noReply ? "Echo 1" : "Echo 0");
        // The reply is the strings, none when none were sent (the service still answers). Before the login it is
        // read as one.
        client->rawSent = client->rawSent || !client->loginSent;
        if (!noReply)
            client->echoes.push_back(echo);
        send(*client, wireMessage(strings));
        break;
    }
    default:
        poll(1 + next(at, end) % 8);
        break;
    }
    poll(2);
}

void RemoteConsoleHarness::connect(std::uint8_t host) {
    // Closed clients keep their entries, so this bounds the connections of a whole program, not
    // just the open ones.
    if (mClients.size() >= kMaxClients)
        return;
    Client client;
    client.socket = tarvos::host::tcpSocket();
    std::uint32_t from = 0;
    require(client.socket >= 0 && tarvos::host::resolveIPv4("127.0.0." + std::to_string(1 + host % 3), from) &&
                tarvos::host::bindIPv4(client.socket, from, 0) &&
                tarvos::host::connectIPv4(client.socket, tarvos::host::loopbackIPv4(), mServer->getPort()),
        "a client cannot connect");
    unsigned long nonBlocking = 1;
    // read goes on until the socket reports that nothing is waiting; a blocking socket would stop
    // the whole thread there, the server included.
    ioctlsocket(client.socket, WSA_FIONBIO, &nonBlocking);
    mClients.push_back(std::move(client));
    // Accepted before the next connects, so that the server's short queue of connections never drops one.
    for (int round = 0; round < 50 && mClients.back().phase == Client::Challenge; ++round)
        poll(1);
}

RemoteConsoleHarness::Client* RemoteConsoleHarness::pick(const std::uint8_t*& at, const std::uint8_t* end) {
    // The index byte is taken even when there are no clients. The pointer returned holds only
    // until connect adds another client, as the vector may then move.
    const std::uint8_t index = next(at, end);
    if (mClients.empty())
        return nullptr;
    Client& client = mClients[index % mClients.size()];
    return client.socket >= 0 ? &client : nullptr;
}

void RemoteConsoleHarness::send(Client& client, const std::string& bytes) {
    // A send the server has closed on is as lost as one to a peer that has gone.
    tarvos::host::sendBytes(client.socket, bytes.data(), bytes.size());
}

void RemoteConsoleHarness::sendLogin(Client& client, const std::string& password) {
    // Without the whole challenge there is nothing to encode with, and a client logs in once at
    // most.
    if (client.challenge.size() < quor::tal2::io::ServerConnection::kChallengeSize || client.loginSent)
        return;
    client.loginSent = true;
    // Raw bytes sent earlier would be read as the start of the login, so the outcome can then no
    // longer be foretold as right.
    client.rightLogin = !client.rawSent && asRead(password, client.challenge) == kPassword;
    send(client, wireString(encoded(kUser, client.challenge)) + wireString(encoded(password, client.challenge)));
}

void RemoteConsoleHarness::closeClient(Client& client) {
    closesocket(client.socket);
    client.socket = -1;
    client.phase = Client::Closed;
}

void RemoteConsoleHarness::poll(int times) {
    for (int i = 0; i < times; ++i) {
        // The server goes first, so the clients can read in the same round what it has just sent.
        mServer->run();
        for (Client& client : mClients)
            read(client);
    }
}

void RemoteConsoleHarness::read(Client& client) {
    while (client.socket >= 0) {
        char buffer[4096];
        const long got = tarvos::host::receiveBytes(client.socket, buffer, sizeof buffer);
        if (got > 0) {
            client.pending.append(buffer, std::size_t(got));
            // Checked after every receive; an incomplete item stays in pending until more bytes
            // come.
            check(client);
            continue;
        }
        // Closed by the server, or reset when it left bytes unread.
        if (got == 0 || WSAGetLastError() != WSAEWOULDBLOCK)
            closeClient(client);
        return;
    }
}

void RemoteConsoleHarness::check(Client& client) {
    // One receive may hold several items, such as the answer and the first reply, so this goes on
    // until pending is empty or its next item is incomplete.
    for (bool more = true; more && !client.pending.empty();) {
        switch (client.phase) {
        case Client::Challenge:
            more = client.pending.size() >= quor::tal2::io::ServerConnection::kChallengeSize;
            if (more) {
                client.challenge = client.pending.substr(0, quor::tal2::io::ServerConnection::kChallengeSize);
                client.pending.erase(0, client.challenge.size());
                require(std::all_of(client.challenge.begin(), client.challenge.end(),
                            [](char byte) { return std::uint8_t(byte) >= 0x80; }),
                    "a challenge byte below 128");
                client.phase = Client::Answer;
            }
            break;
        case Client::Answer: {
            // Raw bytes count too, since the server may have read them as a login.
            require(client.loginSent || client.rawSent, "an answer to no login");
            const char answer = client.pending[0];
            client.pending.erase(0, 1);
            require(answer == 0 || answer == 1, "a login answered with neither 0 nor 1");
            // Without the challenge, no bytes of the fuzzer's make the right login.
            require(answer == 0 || client.rightLogin, "a wrong login let in");
            require(answer == 1 || !client.rightLogin, "the right login refused");
            client.phase = answer == 1 ? Client::Messages : Client::Refused;
            break;
        }
        case Client::Messages:
            more = checkMessage(client);
            break;
        default:
            require(false, "bytes after a refused login");
        }
    }
}

// A message is a count, then for each string a length that includes its ending zero, and the
// bytes. One string "hi" takes 4 + 4 + 3 = 11 bytes. False means that more bytes are needed:
// nothing is erased, and the next call parses from the start again.
bool RemoteConsoleHarness::checkMessage(Client& client) {
    const std::string& bytes = client.pending;
    if (bytes.size() < 4)
        return false;
    const std::uint32_t count = numberAt(bytes, 0);
    require(count <= mServer->getLimits().maxStrings, "a message of too many strings");
    std::vector<std::string> strings;
    std::size_t at = 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (bytes.size() < at + 4)
            return false;
        const std::uint32_t length = numberAt(bytes, at);
        // Tested before waiting for the string's bytes, so a bad length fails at once rather than
        // looking like an incomplete message. The 1 added is for the ending zero.
        require(length > 0 && length <= mServer->getLimits().maxStringLength + 1, "a string of a length out of bounds");
        if (bytes.size() < at + 4 + length)
            return false;
        require(bytes[at + 4 + length - 1] == '\0', "a string without its terminating zero");
        strings.push_back(bytes.substr(at + 4, length - 1));
        at += 4 + length;
    }
    client.pending.erase(0, at);
    // After raw bytes the server may have seen other requests than those noted, so only the form
    // of the message is checked.
    if (!client.rawSent) {
        require(!client.echoes.empty() && client.echoes.front() == strings, "a reply that is not the echo due");
        client.echoes.pop_front();
    }
    return true;
}

void RemoteConsoleHarness::finish() {
    const quor::tal2::io::Server::Limits& limits = mServer->getLimits();
    // Passes the longest login delay while the clients are still open, so a right login must have
    // left the Answer phase or been closed by the server.
    gNow += limits.loginDelay.maxDelay + 1.0;
    poll(10);
    for (const Client& client : mClients)
        require(!(client.rightLogin && client.phase == Client::Answer && client.socket >= 0),
            "the right login unanswered past the longest delay");
    for (Client& client : mClients)
        if (client.socket >= 0)
            closeClient(client);
    // The clients are closed first, then the clock passes both the time-out and the delay, so no
    // connection has a reason left to wait. Only the server needs to run now; it gets up to 50
    // rounds to drop them all.
    gNow += limits.loginTimeout + limits.loginDelay.maxDelay + 1.0;
    for (int round = 0; round < 50 && mServer->getConnectionCount() > 0; ++round)
        mServer->run();
    require(mServer->getConnectionCount() == 0, "a closed client's place is still held");
}

}  // namespace tarvos::fuzz::console

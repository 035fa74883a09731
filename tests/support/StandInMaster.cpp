/*
 * Plays the server's end of a TCP exchange with POSIX sockets and reports failures through return
 * values. A reply follows a fixed order: accept, readRequest, cryptHeader, encipher, send.
 * readRequest stores the challenge that cryptHeader mixes into the cipher key, and encipher works
 * on the cipher state cryptHeader sets up. The listener, the connection and the queue filler are
 * descriptors that hold -1 when absent. The free functions at the end only build byte strings and
 * touch no socket.
 */
#include "tests/support/StandInMaster.h"

#include "game/matchmaking/client/ServiceConstants.h"
#include "tests/support/ListEncipher.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace tarvos::test {

namespace {

namespace mm = quor::matchmaking;

// A timeout (0) and an error (-1) both count as not readable. A closed or broken connection also
// wakes poll, so the call that follows must still check its own result.
bool waitReadable(int socket, int milliseconds) {
    pollfd entry{socket, POLLIN, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}

// Resetting to -1 makes a second close harmless; otherwise it could hit a new descriptor that was
// given the same number.
void closeDescriptor(int& descriptor) {
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// The 0-terminated text at at, moving at past it; false when it runs past the end.
bool takeText(const std::string& bytes, std::size_t& at, std::string& out) {
    // On failure neither at nor out changes. With "ab", a 0 byte and "c" from at = 0, out becomes
    // "ab" and at becomes 3.
    const std::size_t end = bytes.find('\0', at);
    if (end == std::string::npos)
        return false;
    out = bytes.substr(at, end - at);
    at = end + 1;
    return true;
}

// The caller makes sure that four bytes follow at. The casts to 8 bits keep a byte such as 0xFF
// from being sign-extended over the higher ones.
std::uint32_t readBe32(const std::string& bytes, std::size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint8_t(bytes[at + 3]);
}

}  // namespace

// Any failure leaves the listener at -1, which open() reports.
StandInMaster::StandInMaster(std::string secretKey) : mKey(std::move(secretKey)) {
    mListener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (mListener < 0)
        return;
    // A small window, so that a client whose peer never reads soon has bytes it cannot send.
    const int window = 4096;
    ::setsockopt(mListener, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    // Port 0 asks the system for a free port; getsockname then overwrites address with the one it
    // picked.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    // Backlog 0: one waiting connection fills the queue, which stallConnects uses.
    if (::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(mListener, 0) != 0 ||
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        closeDescriptor(mListener);
        return;
    }
    mPort = ntohs(address.sin_port);
}

StandInMaster::~StandInMaster() {
    closeDescriptor(mConnection);
    closeDescriptor(mFiller);
    closeDescriptor(mListener);
}

// The old connection is gone even when no new one arrives.
bool StandInMaster::accept(int milliseconds) {
    closeDescriptor(mConnection);
    if (mListener < 0 || !waitReadable(mListener, milliseconds))
        return false;
    mConnection = ::accept(mListener, nullptr, nullptr);
    return mConnection >= 0;
}

// TCP may deliver the bytes in pieces, so this loops. The time limit applies to each wait, not to
// the whole: with 2000 ms, three pieces 1.5 s apart still succeed. On failure bytes keeps what had
// come.
bool StandInMaster::receive(std::string& bytes, std::size_t length, int milliseconds) {
    bytes.clear();
    while (bytes.size() < length) {
        if (mConnection < 0 || !waitReadable(mConnection, milliseconds))
            return false;
        char buffer[4096];
        // Never asks for more than is missing, so bytes of a following message stay in the socket.
        const ssize_t got = ::recv(mConnection, buffer, std::min(sizeof buffer, length - bytes.size()), 0);
        // 0 means the peer closed its side, a negative result an error.
        if (got <= 0)
            return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

bool StandInMaster::readRequest(MasterRequest& request, int milliseconds) {
    std::string head, rest;
    if (!receive(head, 2, milliseconds))
        return false;
    // The length counts its own two bytes: 01 2C is 300, so 298 more are read. The minimum of 9
    // covers everything up to the version, which is read below without further checks.
    const std::size_t length = (std::uint8_t(head[0]) << 8) | std::uint8_t(head[1]);
    if (length < 9 || !receive(rest, length - 2, milliseconds))
        return false;
    request = MasterRequest{};
    request.bytes = head + rest;
    const std::string& bytes = request.bytes;
    request.kind = std::uint8_t(bytes[2]);
    request.fixed1 = std::uint8_t(bytes[3]);
    request.fixed3 = std::uint8_t(bytes[4]);
    request.version = readBe32(bytes, 5);
    std::size_t at = 9;
    if (!takeText(bytes, at, request.gameName) || !takeText(bytes, at, request.clientGameName) || at + 8 > bytes.size())
        return false;
    // Eight raw bytes without a terminator, hence the size check above instead of takeText.
    request.challenge = bytes.substr(at, 8);
    at += 8;
    if (!takeText(bytes, at, request.filter) || !takeText(bytes, at, request.fields) || at + 4 > bytes.size())
        return false;
    request.options = readBe32(bytes, at);
    request.extra = bytes.substr(at + 4);
    // Stored only once the whole request has parsed; a failed read keeps the earlier challenge,
    // though request may be partly filled.
    mChallenge = request.challenge;
    return true;
}

bool StandInMaster::challengeChecks(const std::string& challenge) {
    // The size is tested first because challengePasses gets a bare pointer.
    return challenge.size() == 8 && mm::challengePasses(reinterpret_cast<const unsigned char*>(challenge.data()));
}

// Needs a successful readRequest first, as the key starts as that request's challenge.
std::string StandInMaster::cryptHeader(const std::string& skipped, const std::string& material) {
    unsigned char key[8];
    std::memcpy(key, mChallenge.data(), std::min<std::size_t>(8, mChallenge.size()));
    for (std::size_t i = 0; i < material.size(); ++i) {
        const unsigned secret = std::uint8_t(mKey[i % mKey.size()]);
        // Later steps read bytes that earlier ones changed, so the order matters. For i = 2 and a
        // secret byte of 114, 228 % 8 = 4: key[4] takes in key[2] and material[2].
        key[(i * secret) % 8] ^= static_cast<unsigned char>(key[i % 8] ^ std::uint8_t(material[i]));
    }
    mm::GOACryptInit(&mCipher, key, 8);
    // Each length travels as one masked byte, so neither part may exceed 255 bytes.
    return std::string(1, char(skipped.size() ^ mm::kCryptSkipMask)) + skipped +
           std::string(1, char(material.size() ^ mm::kCryptMaterialMask)) + material;
}

std::string StandInMaster::encipher(const std::string& plain) {
    std::string bytes = plain;
    encipherList(mCipher, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    return bytes;
}

bool StandInMaster::send(const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a closed peer into a false result instead of a signal that
    // would end the test program. A partial send is false too.
    return mConnection >= 0 && ::send(mConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

std::size_t StandInMaster::trySend(const std::string& bytes) {
    // A full send buffer, an error and a missing connection all give 0.
    const ssize_t sent = mConnection >= 0 ? ::send(mConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
    return sent > 0 ? std::size_t(sent) : 0;
}

void StandInMaster::close(bool reset) {
    if (reset && mConnection >= 0) {
        // Lingering for zero seconds makes the close drop unsent data and reset the connection.
        const linger hard{1, 0};
        ::setsockopt(mConnection, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    }
    closeDescriptor(mConnection);
}

// The system completes this connect without an accept, so the filler stays in the queue. A later
// accept would take the filler first.
bool StandInMaster::stallConnects() {
    closeDescriptor(mFiller);
    mFiller = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(mPort);
    return mFiller >= 0 && ::connect(mFiller, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Keeps the low 16 bits: 300 becomes 01 2C.
std::string be16(unsigned value) { return {char(value >> 8), char(value)}; }
std::string be32(std::uint32_t value) { return be16(value >> 16) + be16(value & 0xFFFF); }
std::string text(const std::string& value) { return value + std::string(1, '\0'); }
std::string addressBytes(int a, int b, int c, int d) { return {char(a), char(b), char(c), char(d)}; }
std::string fixedHeader(const std::string& ownAddress, const std::string& portBytes) { return ownAddress + portBytes; }
// The explicit length is needed because the leading 0 byte would otherwise end the literal at
// once.
std::string endMarker() { return std::string("\0\xFF\xFF\xFF\xFF", 5); }
std::string masterMessage(int type, const std::string& body) {
    // The 3 stands for the two length bytes and the type: a body of 10 bytes gives 13. A body
    // above 65532 bytes does not fit the length.
    return be16(static_cast<unsigned>(body.size() + 3)) + char(type) + body;
}

std::string listHead(const std::string& ownAddress, const std::string& portBytes,
    const std::initializer_list<std::pair<int, const char*>>& keys, const std::initializer_list<const char*>& shared) {
    // Both counts are single bytes, so neither list may pass 255 entries.
    std::string bytes = fixedHeader(ownAddress, portBytes) + char(keys.size());
    for (const auto& [type, name] : keys)
        bytes += char(type) + text(name);
    bytes += char(shared.size());
    for (const char* value : shared)
        bytes += text(value);
    return bytes;
}

}  // namespace tarvos::test

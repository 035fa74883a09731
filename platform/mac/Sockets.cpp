/*
 * Offers Winsock-style socket calls on top of the host's socket layer. Each call checks its
 * arguments, turns address records into plain address and port values, and hands the work to the
 * host. Addresses stay in network byte order throughout, while ports are in host order outside the
 * records. Failures come back as SOCKET_ERROR, INVALID_SOCKET or null, with errno set by the
 * checks made here. Name lookups, connects and sends first ask the process-wide check that
 * setOutgoingCheck installs, and a refusal gives EACCES.
 */
#include "platform/mac/Sockets.h"

#include "platform/host/Socket.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

namespace PSL::sockets {

namespace {

// An IPv4 address record of at least the given length, or false (with errno) for anything else.
bool readAddress(const sockaddr* address, int length, sockaddr_in& in) {
    if (!address || length < static_cast<int>(sizeof(sockaddr_in))) {
        errno = EFAULT;
        return false;
    }
    // Copying avoids reading the caller's bytes through a pointer of another type or alignment.
    std::memcpy(&in, address, sizeof in);
    if (in.sin_family != AF_INET) {
        errno = EAFNOSUPPORT;
        return false;
    }
    return true;
}

// Fills the caller's record when there is one; false (with errno) when its length is too small.
bool writeAddress(std::uint32_t address, int port, sockaddr* out, int* length) {
    // No record means the caller does not want the address, which counts as success; callers that
    // require one must test for it themselves.
    if (!out)
        return true;
    if (!length || *length < static_cast<int>(sizeof(sockaddr_in))) {
        errno = EFAULT;
        return false;
    }
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(static_cast<std::uint16_t>(port));
    in.sin_addr.s_addr = address;
    std::memcpy(out, &in, sizeof in);
    *length = sizeof in;
    return true;
}

int result(bool ok) { return ok ? 0 : SOCKET_ERROR; }

// Shared by all threads; null lets every call through.
std::atomic<OutgoingCheck> outgoingCheck{nullptr};

// False (with errno) when the process's check refuses the call.
bool outgoingAllowed(Outgoing kind, std::uint32_t address, int port, const char* name = nullptr) {
    // Loaded once, so that a change by another thread cannot put null between the test and the
    // call.
    const OutgoingCheck check = outgoingCheck.load();
    if (!check || check(kind, address, port, name))
        return true;
    errno = EACCES;
    return false;
}

bool sendAllowed(const sockaddr_in& to) { return outgoingAllowed(Outgoing::Send, to.sin_addr.s_addr, ntohs(to.sin_port)); }

// The entries one batch call takes at most; the caller goes on with the rest.
constexpr int kBatchEntries = 64;

// The count of entries a batch call takes of the caller's, or -1 (with errno) for a count or list that is none.
int batchCount(const DatagramEntry* entries, int count) {
    if (count < 0 || (!entries && count > 0)) {
        errno = EFAULT;
        return -1;
    }
    // A list of 100 entries gives 64 here; the caller passes the other 36 in a further call.
    return std::min(count, kBatchEntries);
}

// The arguments of recv and send: no flags, a buffer for a length of at least 0; false (with errno) else.
bool transferAllowed(const char* buffer, int length, int flags) {
    if (flags != 0) {
        errno = EOPNOTSUPP;
        return false;
    }
    if (length < 0 || (!buffer && length > 0)) {
        errno = EFAULT;
        return false;
    }
    return true;
}

}  // namespace

// Places the high byte first in memory by shifting, so the result is right on either byte order:
// 0x1234 is stored as the bytes 0x12, 0x34. The three functions below work the same way.
std::uint16_t htons(std::uint16_t value) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    std::uint16_t network;
    std::memcpy(&network, bytes, sizeof network);
    return network;
}

std::uint16_t ntohs(std::uint16_t value) {
    unsigned char bytes[2];
    std::memcpy(bytes, &value, sizeof bytes);
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

std::uint32_t htonl(std::uint32_t value) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
        static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    std::uint32_t network;
    std::memcpy(&network, bytes, sizeof network);
    return network;
}

std::uint32_t ntohl(std::uint32_t value) {
    unsigned char bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

SOCKET socket(int family, int type, int protocol) {
    if (family != AF_INET) {
        errno = EAFNOSUPPORT;
        return INVALID_SOCKET;
    }
    // Protocol 0 stands for the type's usual one, TCP for streams and UDP for datagrams; a
    // mismatched pair falls through to the error.
    if (type == SOCK_STREAM && (protocol == 0 || protocol == IPPROTO_TCP))
        return tarvos::host::tcpSocket();
    if (type == SOCK_DGRAM && (protocol == 0 || protocol == IPPROTO_UDP))
        return tarvos::host::udpSocket();
    errno = EPROTONOSUPPORT;
    return INVALID_SOCKET;
}

// Takes three on/off options only: packet info at the IP level, and address reuse and broadcast at
// the socket level. The value must hold at least an int, and any nonzero int means on.
int setsockopt(SOCKET s, int level, int name, const char* value, int length) {
    const bool packetInfo = level == IPPROTO_IP && name == IP_PKTINFO;
    if (!packetInfo && (level != SOL_SOCKET || (name != SO_REUSEADDR && name != SO_BROADCAST))) {
        errno = ENOPROTOOPT;
        return SOCKET_ERROR;
    }
    int on = 0;
    if (!value || length < static_cast<int>(sizeof on)) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    std::memcpy(&on, value, sizeof on);
    if (packetInfo)
        return result(tarvos::host::setPacketInfoOption(s, on != 0));
    if (name == SO_BROADCAST)
        return result(tarvos::host::setBroadcastOption(s, on != 0));
    return result(tarvos::host::setReuseAddress(s, on != 0));
}

// The record and all it points to belong to the calling thread and are overwritten by its next
// lookup, so a caller keeps what it needs by copying. It carries one address and no aliases.
hostent* gethostbyname(const char* name) {
    thread_local std::uint32_t address;
    thread_local char* addresses[2];
    thread_local std::string hostName;
    thread_local char* noAliases[1];
    thread_local hostent record;
    // The check comes before the resolver, so a refused name is never looked up.
    if (!name || !outgoingAllowed(Outgoing::Lookup, 0, 0, name) || !tarvos::host::resolveIPv4(name, address))
        return nullptr;
    hostName = name;
    addresses[0] = reinterpret_cast<char*>(&address);
    addresses[1] = nullptr;
    noAliases[0] = nullptr;
    // The address list and the empty alias list both end with null, as callers walking them
    // expect; 4 is the length of an IPv4 address in bytes.
    record = hostent{hostName.data(), noAliases, static_cast<std::int16_t>(AF_INET), 4, addresses};
    return &record;
}

int bind(SOCKET s, const sockaddr* address, int length) {
    sockaddr_in in;
    // Binding is not an outgoing call, so the check is not asked.
    return result(readAddress(address, length, in) && tarvos::host::bindIPv4(s, in.sin_addr.s_addr, ntohs(in.sin_port)));
}

int listen(SOCKET s, int backlog) { return result(tarvos::host::listenOn(s, backlog)); }

SOCKET accept(SOCKET s, sockaddr* address, int* length) {
    // Tested before accepting, since a failure afterwards would leave a connection already taken
    // that the caller never gets to know of.
    if (address && (!length || *length < static_cast<int>(sizeof(sockaddr_in)))) {
        errno = EFAULT;
        return INVALID_SOCKET;
    }
    std::uint32_t peer = 0;
    int peerPort = 0, filled = 0;
    SOCKET accepted = tarvos::host::acceptIPv4(s, peer, peerPort, filled);
    if (accepted >= 0 && address) {
        // Cannot fail here, as the record's length was tested above. The length it stores is then
        // replaced by the one the host reported.
        writeAddress(peer, peerPort, address, length);
        *length = filled;
    }
    return accepted;
}

int connect(SOCKET s, const sockaddr* address, int length) {
    sockaddr_in in;
    // The steps stop at the first failure, so errno tells of that one and a refused address is
    // never contacted.
    return result(readAddress(address, length, in) &&
                  outgoingAllowed(Outgoing::Connect, in.sin_addr.s_addr, ntohs(in.sin_port)) &&
                  tarvos::host::connectIPv4(s, in.sin_addr.s_addr, ntohs(in.sin_port)));
}

int getsockname(SOCKET s, sockaddr* address, int* length) {
    std::uint32_t local = 0;
    int port = 0;
    // Needed because writeAddress takes a null record as success.
    if (!address) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    return result(tarvos::host::localAddress(s, local, port) && writeAddress(local, port, address, length));
}

int recv(SOCKET s, char* buffer, int length, int flags) {
    if (!transferAllowed(buffer, length, flags))
        return SOCKET_ERROR;
    return static_cast<int>(tarvos::host::receiveBytes(s, buffer, static_cast<std::size_t>(length)));
}

// Asks the check about the connected peer at every send, so a check installed after the connect
// also applies to sockets already open.
int send(SOCKET s, const char* buffer, int length, int flags) {
    if (!transferAllowed(buffer, length, flags))
        return SOCKET_ERROR;
    // A socket without a peer fails in the send itself.
    std::uint32_t peer = 0;
    int peerPort = 0;
    if (tarvos::host::peerAddress(s, peer, peerPort) && !outgoingAllowed(Outgoing::Send, peer, peerPort))
        return SOCKET_ERROR;
    return static_cast<int>(tarvos::host::sendBytes(s, buffer, static_cast<std::size_t>(length)));
}

int shutdown(SOCKET s, int how) {
    if (how != SD_RECEIVE && how != SD_SEND && how != SD_BOTH) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    return result(tarvos::host::shutdownSocket(s, how));
}

char* inet_ntoa(in_addr address) {
    thread_local char text[16];
    std::string dotted = tarvos::host::ipv4Text(address.s_addr);
    std::strncpy(text, dotted.c_str(), sizeof text - 1);
    text[sizeof text - 1] = '\0';
    return text;
}

// The set is a counted list, not a bit mask. A socket already in it is not added twice, and one
// that finds the list full is left out without notice; fd_count must be valid beforehand.
void fdSet(SOCKET s, fd_set* set) {
    for (unsigned int i = 0; i < set->fd_count; ++i)
        if (set->fd_array[i] == s)
            return;
    if (set->fd_count < static_cast<unsigned int>(WSA_FD_SETSIZE))
        set->fd_array[set->fd_count++] = s;
}

bool fdIsSet(SOCKET s, const fd_set* set) {
    for (unsigned int i = 0; i < set->fd_count && i < static_cast<unsigned int>(WSA_FD_SETSIZE); ++i)
        if (set->fd_array[i] == s)
            return true;
    return false;
}

int sendto(SOCKET s, const char* buffer, int length, int flags, const sockaddr* to, int toLength) {
    // The all-zero source address names no particular local address to send from.
    return sendtoFrom(s, buffer, length, flags, to, toLength, in_addr{0});
}

int sendtoFrom(SOCKET s, const char* buffer, int length, int flags, const sockaddr* to, int toLength, in_addr from) {
    sockaddr_in in;
    if (!transferAllowed(buffer, length, flags) || !readAddress(to, toLength, in) || !sendAllowed(in))
        return SOCKET_ERROR;
    return static_cast<int>(tarvos::host::sendTo(s, buffer, static_cast<std::size_t>(length), in.sin_addr.s_addr,
        ntohs(in.sin_port), from.s_addr));
}

int recvfrom(SOCKET s, char* buffer, int length, int flags, sockaddr* from, int* fromLength) {
    return recvfromTo(s, buffer, length, flags, from, fromLength, nullptr);
}

int recvfromTo(SOCKET s, char* buffer, int length, int flags, sockaddr* from, int* fromLength, in_addr* to) {
    if (!transferAllowed(buffer, length, flags))
        return SOCKET_ERROR;
    // Tested before receiving, because a datagram taken from the socket could not be given back if
    // its sender then had nowhere to go.
    if (from && (!fromLength || *fromLength < static_cast<int>(sizeof(sockaddr_in)))) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    std::uint32_t sender = 0, local = 0;
    int port = 0;
    const long received = tarvos::host::receiveFrom(s, buffer, static_cast<std::size_t>(length), sender, port, &local);
    if (received < 0)
        return SOCKET_ERROR;
    // Does nothing when the caller passed no record for the sender.
    writeAddress(sender, port, from, fromLength);
    if (to)
        to->s_addr = local;
    return static_cast<int>(received);
}

// Sends up to 64 datagrams in order and returns the host's result, so the caller goes on after the
// entries that went. A bad or refused entry at index 3 ends the batch at the first three; calling
// again from that entry makes it the first and returns its error.
int sendBatchFrom(SOCKET s, DatagramEntry* entries, int count) {
    if ((count = batchCount(entries, count)) < 0)
        return SOCKET_ERROR;
    tarvos::host::Datagram datagrams[kBatchEntries];
    for (int i = 0; i < count; ++i) {
        const DatagramEntry& entry = entries[i];
        if (!transferAllowed(entry.buffer, entry.length, 0) || entry.peer.sin_family != AF_INET ||
            !sendAllowed(entry.peer)) {
            // The family test sets no errno itself, unlike the other two checks, so it is set
            // here, but not over the error of a bad buffer or length.
            if (entry.length >= 0 && entry.buffer && entry.peer.sin_family != AF_INET)
                errno = EAFNOSUPPORT;
            // Those before it still go, in order.
            return i == 0 ? SOCKET_ERROR : tarvos::host::sendBatch(s, datagrams, i);
        }
        datagrams[i] = {entry.buffer, static_cast<std::size_t>(entry.length), entry.peer.sin_addr.s_addr,
            ntohs(entry.peer.sin_port), entry.local.s_addr};
    }
    return tarvos::host::sendBatch(s, datagrams, count);
}

// An entry's length is the buffer's size on the way in and the datagram's length on the way out,
// so a caller that uses its entries again must set the lengths anew.
int recvBatchTo(SOCKET s, DatagramEntry* entries, int count) {
    if ((count = batchCount(entries, count)) < 0)
        return SOCKET_ERROR;
    tarvos::host::Datagram datagrams[kBatchEntries];
    for (int i = 0; i < count; ++i) {
        // All entries are checked before anything is received, so one bad entry fails the whole
        // call without losing a datagram.
        if (!transferAllowed(entries[i].buffer, entries[i].length, 0))
            return SOCKET_ERROR;
        datagrams[i].data = entries[i].buffer;
        datagrams[i].length = static_cast<std::size_t>(entries[i].length);
    }
    const int received = tarvos::host::receiveBatch(s, datagrams, count);
    // Entries past the received count stay as they were, and a failed receive, being negative,
    // skips the loop.
    for (int i = 0; i < received; ++i) {
        DatagramEntry& entry = entries[i];
        const tarvos::host::Datagram& datagram = datagrams[i];
        entry.length = static_cast<int>(std::min<std::size_t>(datagram.length, INT_MAX));
        int length = sizeof entry.peer;
        writeAddress(datagram.address, datagram.port, reinterpret_cast<sockaddr*>(&entry.peer), &length);
        entry.local.s_addr = datagram.local;
    }
    return received < 0 ? SOCKET_ERROR : received;
}

int socketPair(SOCKET pair[2]) {
    if (!pair) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    return result(tarvos::host::localPair(pair));
}

// Waits for readable sockets only: a write or except set is refused, a read set is required and
// the first argument is ignored. The read set is replaced by its ready members, so it must be
// filled again before each call; a failure leaves it as it was.
int select(int, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout) {
    if (!readSet || writeSet || exceptSet || readSet->fd_count > static_cast<unsigned int>(WSA_FD_SETSIZE) ||
        (timeout && (timeout->tv_sec < 0 || timeout->tv_usec < 0))) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    // The division gives 2147, so a timeout of 5000 seconds is cut to 2147 before it is
    // multiplied.
    const long limit = 0x7fffffffL / 1000000L;  // what the host's wait can take, in seconds
    // A timeout of 2 seconds and 500000 microseconds becomes 2500000; no timeout becomes -1.
    const long microseconds =
        !timeout ? -1 : (timeout->tv_sec > limit ? limit : timeout->tv_sec) * 1000000L + timeout->tv_usec % 1000000L;
    const int count = static_cast<int>(readSet->fd_count);
    bool ready[WSA_FD_SETSIZE] = {};
    const int found = tarvos::host::waitReadable(readSet->fd_array, ready, count, microseconds);
    if (found < 0)
        return SOCKET_ERROR;
    // Built apart and copied over at the end, keeping the order of the sockets. When the time runs
    // out it stays empty and the result is 0.
    fd_set kept{};
    for (int i = 0; i < count; ++i)
        if (ready[i])
            kept.fd_array[kept.fd_count++] = readSet->fd_array[i];
    *readSet = kept;
    return static_cast<int>(kept.fd_count);
}

std::uint32_t inet_addr(const char* text) {
    std::uint32_t address = INADDR_NONE;
    if (!text || !tarvos::host::parseIPv4(text, address))
        return INADDR_NONE;
    return address;
}

int gethostname(char* name, int length) {
    const std::string host = tarvos::host::hostName();
    // A name that does not fit with its terminator is refused and the buffer left alone: 4
    // characters need a length of at least 5.
    if (!name || length <= 0 || host.size() + 1 > static_cast<std::size_t>(length)) {
        errno = EFAULT;
        return SOCKET_ERROR;
    }
    std::memcpy(name, host.c_str(), host.size() + 1);
    return 0;
}

// Returns the check that was in force, so a caller can put it back later; null removes the check.
OutgoingCheck setOutgoingCheck(OutgoingCheck check) { return outgoingCheck.exchange(check); }

}  // namespace PSL::sockets

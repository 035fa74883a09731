/*
 * Wraps the system's IPv4 stream and datagram sockets in calls on plain descriptors, with
 * addresses kept in network byte order and ports in host order throughout. Stream sockets go
 * through bind, listen and accept, or connect, and then receiveBytes and sendBytes. Datagrams
 * travel singly or in batches, and both ways share setSource and arrivalOf, which write and read
 * the control message that carries the local address. Received datagrams carry that message only
 * after setPacketInfoOption has turned it on. Failures come back as false or -1, mostly with errno
 * as the system call left it.
 */
#include "platform/host/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace tarvos::host {

namespace {
// The port must lie in 0 to 65535, since the cast keeps only its low 16 bits. The address is
// stored as given, already in network order.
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

// May block while the name is looked up. The first address found is taken, and address keeps its
// old value on failure.
bool resolveIPv4(const std::string& host, std::uint32_t& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    // The cast holds because the hints admit AF_INET results only. The value is copied out before
    // the list that owns it is freed.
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

// When accept fails, the result is -1 and peer and peerPort are 0, because the structure starts
// zeroed.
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

namespace {

// The socket's own address (getsockname) or its peer's (getpeername), when it is IPv4.
bool addressOf(int socket, int (*query)(int, sockaddr*, socklen_t*), std::uint32_t& address, int& port) {
    sockaddr_in in{};
    socklen_t length = sizeof in;
    // A socket of another family, such as one from localPair, answers the query but fails the
    // family test, so address and port stay untouched.
    if (query(socket, reinterpret_cast<sockaddr*>(&in), &length) != 0 || in.sin_family != AF_INET)
        return false;
    address = in.sin_addr.s_addr;
    port = ntohs(in.sin_port);
    return true;
}

}  // namespace

bool localAddress(int socket, std::uint32_t& address, int& port) {
    return addressOf(socket, ::getsockname, address, port);
}

bool peerAddress(int socket, std::uint32_t& address, int& port) {
    return addressOf(socket, ::getpeername, address, port);
}

// On a stream, 0 for a nonzero length means that the peer has finished sending; -1 is an error,
// with the reason in errno.
long receiveBytes(int socket, void* buffer, std::size_t length) {
    return static_cast<long>(::recv(socket, buffer, length, 0));
}

// May send fewer bytes than given, so the caller goes on from the returned count. MSG_NOSIGNAL
// turns a write to a closed connection into an EPIPE error instead of a SIGPIPE.
long sendBytes(int socket, const void* data, std::size_t length) {
    return static_cast<long>(::send(socket, data, length, MSG_NOSIGNAL));
}

bool shutdownSocket(int socket, int how) {
    // Callers' numbers 0, 1 and 2 go to the system unchanged, which is right only while its
    // constants have these values.
    static_assert(SHUT_RD == 0 && SHUT_WR == 1 && SHUT_RDWR == 2);
    return ::shutdown(socket, how) == 0;
}

std::string ipv4Text(std::uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr in{};
    in.s_addr = address;
    return ::inet_ntop(AF_INET, &in, text, sizeof text) ? std::string(text) : std::string();
}

int udpSocket() { return ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP); }

bool setBroadcastOption(int socket, bool on) {
    int value = on ? 1 : 0;
    return ::setsockopt(socket, SOL_SOCKET, SO_BROADCAST, &value, sizeof value) == 0;
}

bool setPacketInfoOption(int socket, bool on) {
    int value = on ? 1 : 0;
    return ::setsockopt(socket, IPPROTO_IP, IP_PKTINFO, &value, sizeof value) == 0;
}

namespace {
// Room for one packet-info message with its header and padding, so a control buffer of this size
// holds no second one.
constexpr std::size_t kControlSize = CMSG_SPACE(sizeof(in_pktinfo));
// The messages of one system call at most (the kernel's own limit is 1024).
constexpr int kBatchLimit = 64;

// control must be kControlSize bytes, aligned for a cmsghdr, and must live until the send is done,
// as the message only points to it.
void setSource(msghdr& message, unsigned char* control, std::uint32_t source) {
    message.msg_control = control;
    message.msg_controllen = kControlSize;
    // CMSG_FIRSTHDR works from the two fields set above and gives null when the length is too
    // small, so they come first.
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    info.ipi_spec_dst.s_addr = source;
    std::memcpy(CMSG_DATA(header), &info, sizeof info);
}

// The local address the datagram reached (for one sent to a broadcast address, that of the interface); 0 when
// the system did not tell.
std::uint32_t arrivalOf(msghdr& message) {
    std::uint32_t local = 0;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
        if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO &&
            header->cmsg_len >= CMSG_LEN(sizeof(in_pktinfo))) {
            in_pktinfo info;
            // Copied rather than read through a cast pointer, since the data bytes need not be
            // aligned for the structure.
            std::memcpy(&info, CMSG_DATA(header), sizeof info);
            local = info.ipi_spec_dst.s_addr;
        }
    return local;
}
}  // namespace

// A source of 0 adds no control message and leaves the choice of the sending address to the
// system.
long sendTo(int socket, const void* data, std::size_t length, std::uint32_t address, int port, std::uint32_t source) {
    sockaddr_in in = makeAddress(address, port);
    iovec part{const_cast<void*>(data), length};
    msghdr message{};
    message.msg_name = &in;
    message.msg_namelen = sizeof in;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) unsigned char control[kControlSize] = {};
    if (source != 0)
        setSource(message, control, source);
    return static_cast<long>(::sendmsg(socket, &message, MSG_NOSIGNAL));
}

long receiveFrom(int socket, void* buffer, std::size_t length, std::uint32_t& address, int& port,
    std::uint32_t* local) {
    sockaddr_in in{};
    iovec part{buffer, length};
    msghdr message{};
    message.msg_name = &in;
    message.msg_namelen = sizeof in;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(in_pktinfo))];
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // MSG_TRUNC gives the datagram's whole length, so a cut one can be told apart.
    const ssize_t received = ::recvmsg(socket, &message, MSG_TRUNC);
    if (received < 0)
        return -1;
    // A 1500-byte datagram read into 512 bytes reports 1500 and fails with EMSGSIZE. It has been
    // taken off the queue by then, and address, port and local are left unset.
    if (static_cast<std::size_t>(received) > length) {
        errno = EMSGSIZE;
        return -1;
    }
    address = in.sin_addr.s_addr;
    port = ntohs(in.sin_port);
    if (local)
        *local = arrivalOf(message);
    return static_cast<long>(received);
}

// Sends in chunks of at most kBatchLimit: 150 datagrams go as 64, 64 and 22. The result is how
// many were sent, which may be fewer than count; a count of 0 gives 0 without a system call.
int sendBatch(int socket, Datagram* datagrams, int count) {
    int sent = 0;
    while (sent < count) {
        const int chunk = std::min(count - sent, kBatchLimit);
        mmsghdr messages[kBatchLimit] = {};
        sockaddr_in peers[kBatchLimit];
        iovec parts[kBatchLimit];
        alignas(cmsghdr) unsigned char controls[kBatchLimit][kControlSize] = {};
        for (int i = 0; i < chunk; ++i) {
            Datagram& datagram = datagrams[sent + i];
            peers[i] = makeAddress(datagram.address, datagram.port);
            parts[i] = iovec{datagram.data, datagram.length};
            msghdr& message = messages[i].msg_hdr;
            message.msg_name = &peers[i];
            message.msg_namelen = sizeof peers[i];
            message.msg_iov = &parts[i];
            message.msg_iovlen = 1;
            if (datagram.local != 0)
                setSource(message, controls[i], datagram.local);
        }
        const int done = ::sendmmsg(socket, messages, static_cast<unsigned int>(chunk), MSG_NOSIGNAL);
        // An error after earlier chunks went out is reported as their number, so -1 means that
        // nothing was sent.
        if (done <= 0)
            return sent == 0 ? -1 : sent;
        sent += done;
        // A short chunk ends the batch; the caller can go on from datagrams[sent].
        if (done < chunk)
            return sent;
    }
    return sent;
}

// Each length is the buffer's capacity on entry and the datagram's size on return, so it must be
// set again before the array is reused. A size above the capacity means that the data was cut. One
// call takes at most kBatchLimit datagrams, and on a blocking socket MSG_WAITFORONE waits for the
// first only.
int receiveBatch(int socket, Datagram* datagrams, int count) {
    count = std::min(count, kBatchLimit);
    mmsghdr messages[kBatchLimit] = {};
    sockaddr_in peers[kBatchLimit];
    iovec parts[kBatchLimit];
    alignas(cmsghdr) unsigned char controls[kBatchLimit][kControlSize];
    for (int i = 0; i < count; ++i) {
        peers[i] = sockaddr_in{};
        parts[i] = iovec{datagrams[i].data, datagrams[i].length};
        msghdr& message = messages[i].msg_hdr;
        message.msg_name = &peers[i];
        message.msg_namelen = sizeof peers[i];
        message.msg_iov = &parts[i];
        message.msg_iovlen = 1;
        message.msg_control = controls[i];
        message.msg_controllen = kControlSize;
    }
    // MSG_TRUNC gives each datagram's whole length, so a cut one can be told apart.
    const int received =
        ::recvmmsg(socket, messages, static_cast<unsigned int>(count), MSG_WAITFORONE | MSG_TRUNC, nullptr);
    // After a failure received is -1, so the loop is skipped and the datagrams stay as they were.
    for (int i = 0; i < received; ++i) {
        Datagram& datagram = datagrams[i];
        datagram.length = messages[i].msg_len;
        datagram.address = peers[i].sin_addr.s_addr;
        datagram.port = ntohs(peers[i].sin_port);
        datagram.local = arrivalOf(messages[i].msg_hdr);
    }
    return received;
}

// Datagram sockets keep each write a separate message; neither end blocks or survives an exec.
bool localPair(int descriptors[2]) {
    return ::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, descriptors) == 0;
}

// Returns poll's own result: the number of sockets with events, 0 on a timeout, -1 on an error.
// With no sockets it merely waits.
int waitReadable(const int* sockets, bool* ready, int count, long timeoutMicroseconds) {
    std::vector<pollfd> polled(static_cast<std::size_t>(count > 0 ? count : 0));
    for (std::size_t i = 0; i < polled.size(); ++i)
        polled[i] = pollfd{sockets[i], POLLIN, 0};
    // Rounded up, so that a short wait still waits; negative waits for ever.
    const long milliseconds = timeoutMicroseconds < 0 ? -1 : (timeoutMicroseconds + 999) / 1000;
    // 1 microsecond becomes 1 millisecond, 1001 become 2, and 0 stays a check without waiting. The
    // cap is there because poll takes an int.
    const int result = ::poll(polled.data(), polled.size(), milliseconds > INT_MAX ? INT_MAX : int(milliseconds));
    // Errors and hang-ups count as ready too, so that the caller's next receive meets them. After
    // a timeout or a failure all entries are false.
    for (std::size_t i = 0; i < polled.size(); ++i)
        ready[i] = result > 0 && (polled[i].revents & (POLLIN | POLLERR | POLLHUP)) != 0;
    return result;
}

bool parseIPv4(const std::string& text, std::uint32_t& address) {
    in_addr in{};
    // inet_aton also takes short forms: "127.1" is 127.0.0.1.
    if (::inet_aton(text.c_str(), &in) == 0)
        return false;
    address = in.s_addr;
    return true;
}

std::string hostName() {
    // The zeroed last byte is never offered to gethostname, so even a cut name stays terminated.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return std::string();
    return name;
}

}  // namespace tarvos::host

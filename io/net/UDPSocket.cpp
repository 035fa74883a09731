/*
 * Carries IPv4 datagrams over one system socket and saves system calls by working in batches. send
 * either passes a datagram on through sendNow or, while holding, copies it for flushSends; the
 * receive calls hand out datagrams one by one from the slots that readBatch fills. create and
 * listen open, bind and set the blocking mode, and close the descriptor again if a later step
 * fails. mPeerAddress is shared by both directions: receiveFrom sets it to the sender, so a
 * following send outside broadcast mode answers that sender.
 */
#include "io/net/UDPSocket.h"

#include "core/Debug.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Sockets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace quor::network {

namespace ws = PSL::sockets;

namespace {

// Address keeps host byte order and the system structures network order; this function and
// fromSystem convert between them.
ws::sockaddr_in toSystem(const ISocket::Address& address) {
    ws::sockaddr_in in{};
    in.sin_family = ws::AF_INET;
    in.sin_port = ws::htons(address.port);
    in.sin_addr.s_addr = ws::htonl(address.ip);
    return in;
}

ISocket::Address fromSystem(const ws::sockaddr_in& in) {
    return {ws::ntohl(in.sin_addr.s_addr), ws::ntohs(in.sin_port)};
}

const struct {
    int code;
    const char* text;
} kErrorTexts[] = {
    {10004, "WSAEINTR"},
    {10013, "WSAEACCES. Permission denied."},
    {10014, "WSAEFAULT"},
    {10022, "WSAEINVAL"},
    {10036, "WSAEINPROGRESS"},
    {10037, "WSAEALREADY. operation already in progress"},
    {10038, "WSAENOTSOCK"},
    {10039, "WSAEDESTADDREQ"},
    {10040, "WSAEMSGSIZE"},
    {10045, "WSAEOPNOTSUPP"},
    {10047, "WSAEAFNOSUPPORT. Address family not supported by protocol."},
    {10048, "WSAEADDRINUSE. Only one usage permitted."},
    {10049, "WSAEADDRNOTAVAIL. Request address is not valid in this context."},
    {10050, "WSA Net down. Dead network"},
    {10051, "WSAENETUNREACH"},
    {10052, "WSAENETRESET"},
    {10053, "WSAECONNABORTED"},
    {10055, "WSAENOBUFS"},
    {10057, "WSAENOTCONN"},
    {10058, "WSAESHUTDOWN"},
    {10060, "WSAETIMEDOUT"},
    {10061, "WSAECONNREFUSED. No connection could be made"},
    {10065, "WSAEHOSTUNREACH"},
    {10093, "WSA not initialized"},
};

constexpr int kTooManySockets = 10024;

}  // namespace

const char* socketErrorText(int code) {
    // Null tells showError to stay quiet. A non-blocking socket with nothing to read gives the
    // first code in ordinary use.
    if (code == WSAEWOULDBLOCK || code == WSAECONNRESET)
        return nullptr;
    for (const auto& entry : kErrorTexts)
        if (entry.code == code)
            return entry.text;
    return "Unknown";
}

UDPSocket::~UDPSocket() { close(); }

void UDPSocket::close() {
    if (mDescriptor != -1)
        closesocket(mDescriptor);
    // With the descriptor at -1 a second close does nothing, as when the destructor runs after a
    // failed listen.
    mDescriptor = -1;
}

bool UDPSocket::send(const unsigned char* data, int length) {
    // A simulated loss reports success, since a sender does not notice a datagram lost on the way
    // either. mDatagramsSent does not count it.
    if (dropsThisDatagram())
        return true;
    // Target and source are fixed at the time of the call, so a held datagram keeps its own even
    // if the peer address changes before the flush.
    const Address to = mBroadcast ? mBroadcastAddress : mPeerAddress;
    const std::uint32_t from = mBroadcast ? 0u : mSourceAddress;
    // A negative length or missing data cannot be copied into the held bytes, so such a call goes
    // on to the system call for its verdict.
    if (!mHolding || length < 0 || (!data && length > 0))
        return sendNow(data, length, to, from);
    // An offset is kept rather than a pointer, because mHeldBytes may move as it grows. Datagrams
    // of 20 and 30 bytes get offsets 0 and 20.
    mHeld.push_back(Held{mHeldBytes.size(), length, to, from});
    mHeldBytes.insert(mHeldBytes.end(), data, data + length);
    // True means held, not sent; a failure shows in the result of flushSends.
    return true;
}

bool UDPSocket::sendNow(const unsigned char* data, int length, const Address& to, std::uint32_t from) {
    const ws::sockaddr_in system = toSystem(to);
    const int sent = ws::sendtoFrom(mDescriptor, reinterpret_cast<const char*>(data), length, 0,
        reinterpret_cast<const ws::sockaddr*>(&system), sizeof system, ws::in_addr{ws::htonl(from)});
    if (sent != length) {
        showError();
        return false;
    }
    ++mDatagramsSent;
    return true;
}

bool UDPSocket::flushSends() {
    // Holding ends here even when nothing is held, so later sends go out at once.
    mHolding = false;
    bool sentAll = true;
    ws::DatagramEntry entries[kReceiveBatch];
    // Each pass moves next on by at least one, so the loop ends even if every send fails. With
    // five held, a batch that sends 2 moves next to 2; a failure there gives up datagram 2, and
    // the next pass starts at 3.
    for (std::size_t next = 0; next < mHeld.size();) {
        const int count = int(std::min<std::size_t>(mHeld.size() - next, kReceiveBatch));
        for (int i = 0; i < count; ++i) {
            const Held& held = mHeld[next + std::size_t(i)];
            entries[i] = ws::DatagramEntry{reinterpret_cast<char*>(mHeldBytes.data() + held.offset), held.length,
                toSystem(held.to), ws::in_addr{ws::htonl(held.from)}};
        }
        const int sent = ws::sendBatchFrom(mDescriptor, entries, count);
        if (sent <= 0) {
            // That datagram is lost, as a refused send's is; the rest still go.
            showError();
            sentAll = false;
            ++next;
            continue;
        }
        mDatagramsSent += unsigned(sent);
        next += std::size_t(sent);
    }
    mHeld.clear();
    mHeldBytes.clear();
    return sentAll;
}

// Nothing received and an empty datagram both give 0, but an empty datagram still sets the peer
// address.
int UDPSocket::receiveFrom(unsigned char* buffer, int size) {
    Address from;
    const int received = takeReceived(buffer, size, &from);
    if (received < 0)
        return 0;
    mPeerAddress = from;
    return received;
}

int UDPSocket::receive(unsigned char* buffer, int size) { return std::max(takeReceived(buffer, size, nullptr), 0); }

// Gives the datagram's length, or -1 when there is none or it could not be delivered. from may be
// null when the sender is of no interest.
int UDPSocket::takeReceived(unsigned char* buffer, int size, Address* from) {
    // A buffer larger than a slot is read into directly, so a datagram longer than a slot can
    // arrive whole. Datagrams left in the batch go first, as they were received earlier.
    if (!hasReceived() && size > kBatchSlotSize) {
        ws::sockaddr_in sender{};
        int senderLength = sizeof sender;
        ws::in_addr arrival{};
        const int received = ws::recvfromTo(mDescriptor, reinterpret_cast<char*>(buffer), size, 0,
            reinterpret_cast<ws::sockaddr*>(&sender), &senderLength, &arrival);
        if (received == ws::SOCKET_ERROR) {
            showError();
            return -1;
        }
        if (from)
            *from = fromSystem(sender);
        mArrivalAddress = ws::ntohl(arrival.s_addr);
        return received;
    }
    if (!hasReceived() && !readBatch())
        return -1;
    const Received& next = mReceived[mNextReceived];
    const unsigned char* bytes = mReceiveSlots.data() + mNextReceived * kBatchSlotSize;
    // Counted as taken before the size check, so a datagram that does not fit cannot block the
    // ones behind it.
    ++mNextReceived;
    if (size < 0 || next.length > size || (!buffer && next.length > 0)) {
        // Dropped, as the system drops a datagram longer than the buffer.
        errno = size < 0 || !buffer ? EFAULT : EMSGSIZE;
        showError();
        return -1;
    }
    // An empty datagram may come with a null buffer, which memcpy must not be given even for 0
    // bytes.
    if (next.length > 0)
        std::memcpy(buffer, bytes, std::size_t(next.length));
    if (from)
        *from = next.from;
    mArrivalAddress = next.arrival;
    return next.length;
}

// Overwrites the slots, so it may run only when the last batch is used up; takeReceived checks
// that with hasReceived.
bool UDPSocket::readBatch() {
    mReceived.clear();
    mNextReceived = 0;
    // The slots are allocated at the first batch read, so a socket that just sends does without
    // them.
    if (mReceiveSlots.empty())
        mReceiveSlots.resize(std::size_t(kReceiveBatch) * kBatchSlotSize);
    // Entry i receives into slot i and becomes mReceived[i]; takeReceived relies on this to find
    // the bytes from the index alone.
    ws::DatagramEntry entries[kReceiveBatch];
    for (int i = 0; i < kReceiveBatch; ++i)
        entries[i] = ws::DatagramEntry{reinterpret_cast<char*>(mReceiveSlots.data() + std::size_t(i) * kBatchSlotSize),
            kBatchSlotSize, {}, {}};
    const int count = ws::recvBatchTo(mDescriptor, entries, kReceiveBatch);
    if (count == ws::SOCKET_ERROR)
        showError();
    // After a failure count is negative and the loop does not run, which leaves the batch empty.
    for (int i = 0; i < count; ++i)
        mReceived.push_back(
            Received{entries[i].length, fromSystem(entries[i].peer), ws::ntohl(entries[i].local.s_addr)});
    return count > 0;
}

// Port 0 switches broadcasting off. If the system refuses the option, broadcasting is off
// afterwards even if it was on before.
bool UDPSocket::setBroadcast(unsigned short port) {
    mBroadcast = port != 0;
    const int on = mBroadcast ? 1 : 0;
    if (ws::setsockopt(mDescriptor, ws::SOL_SOCKET, ws::SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) ==
        ws::SOCKET_ERROR) {
        mBroadcast = false;
        return false;
    }
    if (mBroadcast)
        mBroadcastAddress = Address{0xFFFFFFFFu, port};
    return true;
}

void UDPSocket::setPeerAddress(const Address& address) {
    mPeerAddress = address;
    // send prefers the broadcast address while this is set, so naming a peer has to clear it.
    mBroadcast = false;
}

const ISocket::Address* UDPSocket::getPeerAddress() { return &mPeerAddress; }

bool UDPSocket::getBlockingMode() { return mBlocking; }

bool UDPSocket::setBlockingMode(bool blocking) {
    unsigned long nonBlocking = blocking ? 0 : 1;
    // mBlocking changes after the system has agreed, so getBlockingMode never reports a mode that
    // was refused.
    if (ioctlsocket(mDescriptor, WSA_FIONBIO, &nonBlocking) != 0)
        return false;
    mBlocking = blocking;
    return true;
}

bool UDPSocket::getLocalAddress(Address* out) {
    ws::sockaddr_in local{};
    int length = sizeof local;
    if (ws::getsockname(mDescriptor, reinterpret_cast<ws::sockaddr*>(&local), &length) == ws::SOCKET_ERROR)
        return false;
    *out = fromSystem(local);
    return true;
}

bool UDPSocket::open() {
    mDescriptor = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, ws::IPPROTO_UDP);
    if (mDescriptor != ws::INVALID_SOCKET) {
        // Without it a socket bound to every address answers from whichever the route picks.
        const int on = 1;
        // The result is not checked, so a refusal of this option does not keep the socket from
        // opening.
        ws::setsockopt(mDescriptor, ws::IPPROTO_IP, ws::IP_PKTINFO, reinterpret_cast<const char*>(&on), sizeof on);
        return true;
    }
    if (WSAGetLastError() == kTooManySockets)
        tal2::debugError() << "out of socket descs";
    return false;
}

bool UDPSocket::create(bool blocking) {
    mPeerAddress = Address{};
    if (!open())
        return false;
    // Address 0 and port 0 leave the choice of a free port to the system.
    const ws::sockaddr_in any = toSystem(Address{});
    if (ws::bind(mDescriptor, reinterpret_cast<const ws::sockaddr*>(&any), sizeof any) == ws::SOCKET_ERROR ||
        !setBlockingMode(blocking)) {
        close();
        return false;
    }
    return true;
}

// Makes no system-level connection: the peer is just the target for send, and datagrams from other
// senders still arrive. It is stored after create, which clears it.
bool UDPSocket::connect(const Address& peer, bool) {
    const bool created = create(false);
    mPeerAddress = peer;
    return created;
}

bool UDPSocket::listen(const std::string& text, bool blocking) {
    Address address;
    // The text is parsed before a descriptor is opened, so a bad one leaves nothing to close.
    if (!stringToAddress(text, &address)) {
        tal2::debugError() << "UDP " << text << " is not a dotted IPv4 address";
        return false;
    }
    if (!open())
        return false;
    // No address reuse: with it a second server would bind the same port, and the two would split its datagrams.
    const ws::sockaddr_in in = toSystem(address);
    if (ws::bind(mDescriptor, reinterpret_cast<const ws::sockaddr*>(&in), sizeof in) == ws::SOCKET_ERROR) {
        // Reported before close, which could replace the system's last error.
        reportBindFailure(address);
        close();
        return false;
    }
    if (!setBlockingMode(blocking)) {
        close();
        return false;
    }
    return true;
}

void UDPSocket::reportBindFailure(const Address& address) {
    // Read first: what follows may change the system's last error.
    const bool inUse = WSAGetLastError() == WSAEADDRINUSE;
    const std::string reason = WSAGetLastErrorText();
    std::string where;
    addressToString(address, &where);
    tal2::debugError() << "UDP " << where << (inUse ? " is in use (" : " cannot be bound (") << reason << ")";
}

bool UDPSocket::stringToAddress(const std::string& text, Address* out) {
    std::string name;
    unsigned short port = 0;
    stringToNameAndPort(text, &name, &port);
    // An empty name means every local address: ":5000" gives address 0 and port 5000. Unlike
    // nameToAddress, this asks no resolver, so a host name is refused.
    const std::uint32_t address = name.empty() ? 0u : ws::ntohl(ws::inet_addr(name.c_str()));
    *out = Address{address, port};
    // All ones is also what inet_addr gives for a text it does not take.
    return address != 0xFFFFFFFFu || name == "255.255.255.255";
}

void UDPSocket::showError() const {
    if (const char* text = socketErrorText(WSAGetLastError()))
        OutputDebugStringA((std::string(text) + "\n").c_str());
}

}  // namespace quor::network

#include "io/net/UDPSocket.h"

#include "core/Debug.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Sockets.h"

#include <string>

namespace quor::network {

namespace ws = PSL::sockets;

namespace {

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
    mDescriptor = -1;
}

bool UDPSocket::send(const unsigned char* data, int length) {
    if (dropsThisDatagram())
        return true;
    const ws::sockaddr_in to = toSystem(mBroadcast ? mBroadcastAddress : mPeerAddress);
    const ws::in_addr from{mBroadcast ? 0u : ws::htonl(mSourceAddress)};
    const int sent = ws::sendtoFrom(mDescriptor, reinterpret_cast<const char*>(data), length, 0,
        reinterpret_cast<const ws::sockaddr*>(&to), sizeof to, from);
    if (sent != length) {
        showError();
        return false;
    }
    ++mDatagramsSent;
    return true;
}

int UDPSocket::receiveFrom(unsigned char* buffer, int size) {
    ws::sockaddr_in from{};
    int fromLength = sizeof from;
    ws::in_addr arrival{};
    const int received = ws::recvfromTo(mDescriptor, reinterpret_cast<char*>(buffer), size, 0,
        reinterpret_cast<ws::sockaddr*>(&from), &fromLength, &arrival);
    if (received == ws::SOCKET_ERROR) {
        showError();
        return 0;
    }
    mPeerAddress = fromSystem(from);
    mArrivalAddress = ws::ntohl(arrival.s_addr);
    return received;
}

int UDPSocket::receive(unsigned char* buffer, int size) {
    ws::in_addr arrival{};
    const int received =
        ws::recvfromTo(mDescriptor, reinterpret_cast<char*>(buffer), size, 0, nullptr, nullptr, &arrival);
    if (received == ws::SOCKET_ERROR) {
        showError();
        return 0;
    }
    mArrivalAddress = ws::ntohl(arrival.s_addr);
    return received;
}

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
    mBroadcast = false;
}

const ISocket::Address* UDPSocket::getPeerAddress() { return &mPeerAddress; }

bool UDPSocket::getBlockingMode() { return mBlocking; }

bool UDPSocket::setBlockingMode(bool blocking) {
    unsigned long nonBlocking = blocking ? 0 : 1;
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
    const ws::sockaddr_in any = toSystem(Address{});
    if (ws::bind(mDescriptor, reinterpret_cast<const ws::sockaddr*>(&any), sizeof any) == ws::SOCKET_ERROR ||
        !setBlockingMode(blocking)) {
        close();
        return false;
    }
    return true;
}

bool UDPSocket::connect(const Address& peer, bool) {
    const bool created = create(false);
    mPeerAddress = peer;
    return created;
}

bool UDPSocket::listen(const std::string& text, bool blocking) {
    Address address;
    if (!stringToAddress(text, &address)) {
        tal2::debugError() << "UDP " << text << " is not a dotted IPv4 address";
        return false;
    }
    if (!open())
        return false;
    // No address reuse: with it a second server would bind the same port, and the two would split its datagrams.
    const ws::sockaddr_in in = toSystem(address);
    if (ws::bind(mDescriptor, reinterpret_cast<const ws::sockaddr*>(&in), sizeof in) == ws::SOCKET_ERROR) {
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

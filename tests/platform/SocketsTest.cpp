// The socket calls over real loopback sockets: a listener and a client talk to each other.
#include "platform/mac/Sockets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

namespace ws = PSL::sockets;

// Takes the port in host order and converts it here, so callers pass plain numbers. Port 0 asks
// the system for a free one. The braces zero the fields that are not set below.
ws::sockaddr_in loopback(int port) {
    ws::sockaddr_in address{};
    address.sin_family = ws::AF_INET;
    address.sin_port = ws::htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = ws::htonl(ws::INADDR_LOOPBACK);
    return address;
}

// The result points at the caller's own structure, so calls that fill in an address, such as
// getsockname and accept, write straight into it.
ws::sockaddr* asAddress(ws::sockaddr_in& in) { return reinterpret_cast<ws::sockaddr*>(&in); }

TEST(Sockets, ByteOrderIsNetworkOrderInMemory) {
    std::uint16_t port = ws::htons(0x1234);
    std::uint32_t address = ws::htonl(0x7f000001u);
    unsigned char bytes[4];
    // The bytes are copied out as they lie in memory, because comparing the converted number
    // itself would give different results on little-endian and big-endian machines.
    std::memcpy(bytes, &port, 2);
    EXPECT_EQ(bytes[0], 0x12);
    EXPECT_EQ(bytes[1], 0x34);
    std::memcpy(bytes, &address, 4);
    EXPECT_EQ(bytes[0], 127);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(ws::ntohs(port), 0x1234);
    EXPECT_EQ(ws::ntohl(address), 0x7f000001u);
    // in_addr holds the address in network order, so the converted value goes in, not 0x7f000001
    // itself.
    EXPECT_STREQ(ws::inet_ntoa(ws::in_addr{address}), "127.0.0.1");
}

TEST(Sockets, AListenerAndAClientExchangeBytes) {
    // Protocol 0 leaves the choice to the socket type; the client below names TCP outright, and
    // the two must work together.
    ws::SOCKET listener = ws::socket(ws::AF_INET, ws::SOCK_STREAM, 0);
    ASSERT_NE(listener, ws::INVALID_SOCKET);
    const int on = 1;
    EXPECT_EQ(ws::setsockopt(listener, ws::SOL_SOCKET, ws::SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on),
              0);
    ws::sockaddr_in bound = loopback(0);  // the system picks the port
    ASSERT_EQ(ws::bind(listener, asAddress(bound), sizeof bound), 0);
    ASSERT_EQ(ws::listen(listener, 1), 0);
    // The length goes both ways: on entry the room in the structure, on return the size of the
    // address written, 16 bytes for IPv4.
    int length = sizeof bound;
    // Replaces port 0 in bound with the port the system picked. The client connects to this same
    // structure, so the call must come after bind and before connect.
    ASSERT_EQ(ws::getsockname(listener, asAddress(bound), &length), 0);
    EXPECT_EQ(length, 16);
    EXPECT_NE(ws::ntohs(bound.sin_port), 0);

    // With a blocking listener the accept below would wait forever, since no client exists yet and
    // this one thread would have to create it.
    unsigned long nonBlocking = 1;
    ASSERT_EQ(ioctlsocket(listener, WSA_FIONBIO, &nonBlocking), 0);
    ws::sockaddr_in peer{};
    length = sizeof peer;
    EXPECT_EQ(ws::accept(listener, asAddress(peer), &length), ws::INVALID_SOCKET);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);  // nobody has connected yet
    // Blocking again, so that the accept after the connect waits for the connection instead of
    // failing if it is not ready.
    nonBlocking = 0;
    ASSERT_EQ(ioctlsocket(listener, WSA_FIONBIO, &nonBlocking), 0);

    ws::SOCKET client = ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP);
    // One thread can play both sides because the system completes the connection into the listen
    // queue; connect returns before accept has been called.
    ASSERT_EQ(ws::connect(client, asAddress(bound), sizeof bound), 0);
    // length is not set again after the refused accept, so this also relies on that failure having
    // left enough room in it.
    ws::SOCKET served = ws::accept(listener, asAddress(peer), &length);
    ASSERT_NE(served, ws::INVALID_SOCKET);
    EXPECT_EQ(length, 16);
    EXPECT_STREQ(ws::inet_ntoa(peer.sin_addr), "127.0.0.1");

    EXPECT_EQ(ws::send(client, "hello", 5, 0), 5);
    // Zeroed and larger than the five bytes sent, so a terminator follows them and the buffer can
    // be read as a string.
    char buffer[8] = {};
    EXPECT_EQ(ws::recv(served, buffer, sizeof buffer, 0), 5);
    EXPECT_EQ(std::string(buffer), "hello");
    // Closes the sending direction alone. The next recv returns 0 because of it; with the
    // direction still open it would wait for more bytes.
    EXPECT_EQ(ws::shutdown(client, ws::SD_SEND), 0);
    EXPECT_EQ(ws::recv(served, buffer, sizeof buffer, 0), 0);  // the client closed its side

    closesocket(served);
    closesocket(client);
    closesocket(listener);
}

TEST(Sockets, NamesResolveToTheirFirstAddress) {
    const ws::hostent* host = ws::gethostbyname("127.0.0.1");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->h_addrtype, ws::AF_INET);
    EXPECT_EQ(host->h_length, 4);
    ASSERT_NE(host->h_addr_list[0], nullptr);
    // The list ends with a null pointer after its first entry, even for hosts that might have
    // several.
    EXPECT_EQ(host->h_addr_list[1], nullptr);
    ws::in_addr address;
    // The entry is four raw bytes already in network order, so they are copied as they are, with
    // no conversion.
    std::memcpy(&address, host->h_addr_list[0], 4);
    EXPECT_STREQ(ws::inet_ntoa(address), "127.0.0.1");
    EXPECT_EQ(ws::gethostbyname(nullptr), nullptr);
}

TEST(Sockets, WhatTheShimDoesNotOfferIsRefused) {
    EXPECT_EQ(ws::socket(23, ws::SOCK_STREAM, 0), ws::INVALID_SOCKET);  // not IPv4
    EXPECT_EQ(ws::socket(ws::AF_INET, 3, 0), ws::INVALID_SOCKET);       // raw: neither stream nor datagram
    ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, 0);
    ASSERT_NE(s, ws::INVALID_SOCKET);
    const int on = 1;
    // The socket, level, value and length are good here, which leaves the option number as the
    // reason for the refusal.
    EXPECT_EQ(ws::setsockopt(s, ws::SOL_SOCKET, 0x1001, reinterpret_cast<const char*>(&on), sizeof on),
        ws::SOCKET_ERROR);
    // The option is one the listener test sets with success; here the stated length of 1 is too
    // short for an int.
    EXPECT_EQ(ws::setsockopt(s, ws::SOL_SOCKET, ws::SO_REUSEADDR, reinterpret_cast<const char*>(&on), 1),
              ws::SOCKET_ERROR);
    ws::sockaddr_in address = loopback(0);
    // Eight bytes are half of the 16 an IPv4 address takes, so the call must refuse it by length.
    EXPECT_EQ(ws::bind(s, asAddress(address), 8), ws::SOCKET_ERROR);
    // Now the length is right and the family is wrong, so the two checks in bind are tested apart.
    address.sin_family = 23;
    EXPECT_EQ(ws::bind(s, asAddress(address), sizeof address), ws::SOCKET_ERROR);
    char byte = 0;
    EXPECT_EQ(ws::recv(s, &byte, 1, 2), ws::SOCKET_ERROR);
    // A negative length has to be caught as such: turned into an unsigned size it would become a
    // huge count.
    EXPECT_EQ(ws::send(s, &byte, -1, 0), ws::SOCKET_ERROR);
    EXPECT_EQ(ws::shutdown(s, 3), ws::SOCKET_ERROR);
    // Room for 4 bytes can't take a 16-byte peer address.
    int length = 4;
    EXPECT_EQ(ws::accept(s, asAddress(address), &length), ws::INVALID_SOCKET);
    closesocket(s);
}

TEST(Sockets, DatagramsTravelOverLoopbackAndSelectFindsThem) {
    ws::SOCKET receiver = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, ws::IPPROTO_UDP);
    ws::SOCKET sender = ws::socket(ws::AF_INET, ws::SOCK_DGRAM, 0);
    ASSERT_NE(receiver, ws::INVALID_SOCKET);
    ASSERT_NE(sender, ws::INVALID_SOCKET);
    // The receiver alone is bound; the system gives the sender a port when it first sends.
    ws::sockaddr_in bound = loopback(0);
    ASSERT_EQ(ws::bind(receiver, asAddress(bound), sizeof bound), 0);
    int length = sizeof bound;
    ASSERT_EQ(ws::getsockname(receiver, asAddress(bound), &length), 0);
    const int on = 1;
    EXPECT_EQ(ws::setsockopt(sender, ws::SOL_SOCKET, ws::SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on),
        0);

    ws::fd_set set{};
    ws::fdZero(&set);
    ws::fdSet(receiver, &set);
    ws::fdSet(receiver, &set);
    EXPECT_EQ(set.fd_count, 1u) << "a socket is in a set once";
    // Zero seconds and 10000 microseconds: the empty wait ends after 10 ms.
    ws::timeval wait{0, 10000};
    EXPECT_EQ(ws::select(0, &set, nullptr, nullptr, &wait), 0) << "nothing waits yet";
    // select rewrites the set to hold just the sockets that are ready. After a timeout it is
    // empty, which is why the receiver is added again before the next select.
    EXPECT_EQ(set.fd_count, 0u);

    // Ten bytes against a buffer of eight, then two that fit: the pair shows what becomes of a
    // datagram that is too long and of the one behind it.
    EXPECT_EQ(ws::sendto(sender, "0123456789", 10, 0, asAddress(bound), sizeof bound), 10);
    EXPECT_EQ(ws::sendto(sender, "hi", 2, 0, asAddress(bound), sizeof bound), 2);
    ws::fdSet(receiver, &set);
    wait = {1, 0};
    EXPECT_EQ(ws::select(0, &set, nullptr, nullptr, &wait), 1);
    EXPECT_TRUE(ws::fdIsSet(receiver, &set));
    char buffer[8] = {};
    ws::sockaddr_in from{};
    length = sizeof from;
    EXPECT_EQ(ws::recvfrom(receiver, buffer, sizeof buffer, 0, asAddress(from), &length), ws::SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), 10040) << "too long for the buffer: dropped, as Winsock does";
    // The failed read used up the long datagram, so this one gets "hi" and not the leftover "89".
    EXPECT_EQ(ws::recvfrom(receiver, buffer, sizeof buffer, 0, asAddress(from), &length), 2);
    // Built from two bytes by count, because the buffer may still hold bytes of the dropped
    // datagram behind them.
    EXPECT_EQ(std::string(buffer, 2), "hi");
    EXPECT_STREQ(ws::inet_ntoa(from.sin_addr), "127.0.0.1");
    EXPECT_EQ(ws::select(0, &set, &set, nullptr, &wait), ws::SOCKET_ERROR) << "read sets only";
    closesocket(sender);
    closesocket(receiver);
}

TEST(Sockets, DottedTextsAndTheHostName) {
    EXPECT_EQ(ws::inet_addr("10.0.0.5"), ws::htonl(0x0A000005u));
    EXPECT_EQ(ws::inet_addr("010.0.0.5"), ws::htonl(0x08000005u)) << "a leading zero reads octal";
    EXPECT_EQ(ws::inet_addr("server.lan"), ws::INADDR_NONE);
    EXPECT_EQ(ws::inet_addr(nullptr), ws::INADDR_NONE);
    char name[256] = {};
    EXPECT_EQ(ws::gethostname(name, sizeof name), 0);
    EXPECT_NE(name[0], '\0');
    // One byte has room for the terminator and no letter of a name, and that is an error rather
    // than an empty name.
    char tiny[1];
    EXPECT_EQ(ws::gethostname(tiny, sizeof tiny), ws::SOCKET_ERROR);
}

}  // namespace

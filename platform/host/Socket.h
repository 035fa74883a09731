#pragma once
// IPv4 TCP and UDP sockets over the BSD socket calls, for the porting shell's socket calls. Sockets are plain
// descriptors; a failed call returns -1 or false and leaves the system's error for WSAGetLastError.
// Addresses are IPv4 addresses in network byte order, as the socket calls take them; ports are numbers.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvos::host {

// A new TCP socket, or -1.
int tcpSocket();
bool setReuseAddress(int socket, bool on);
// The first IPv4 address of a host name or dotted address.
bool resolveIPv4(const std::string& host, std::uint32_t& address);
std::uint32_t loopbackIPv4();
bool bindIPv4(int socket, std::uint32_t address, int port);
bool listenOn(int socket, int backlog);
// An accepted connection, or -1; the peer's address and port and the length of the address the system
// filled.
int acceptIPv4(int socket, std::uint32_t& peer, int& peerPort, int& addressLength);
// Connects (blocking) to address:port; false on failure.
bool connectIPv4(int socket, std::uint32_t address, int port);
// The local address and port a bound socket has; false when it has none.
bool localAddress(int socket, std::uint32_t& address, int& port);
// The address and port of a connected socket's peer; false when it has none.
bool peerAddress(int socket, std::uint32_t& address, int& port);
// recv and send; -1 on failure. Sending to a peer that has gone never raises a signal.
long receiveBytes(int socket, void* buffer, std::size_t length);
long sendBytes(int socket, const void* data, std::size_t length);
// Shuts the socket down for receiving (0), sending (1) or both (2).
bool shutdownSocket(int socket, int how);
// Dotted text of an address.
std::string ipv4Text(std::uint32_t address);

// A new UDP socket, or -1.
int udpSocket();
bool setBroadcastOption(int socket, bool on);
// Asks the system to tell, for every datagram received, the local address it arrived at (IP_PKTINFO).
bool setPacketInfoOption(int socket, bool on);
// One datagram to address:port; the bytes sent or -1. A source address other than 0 is the local address it
// leaves from, whatever the route would pick, so that a socket bound to every address answers from the one
// its peer aimed at.
long sendTo(int socket, const void* data, std::size_t length, std::uint32_t address, int port,
    std::uint32_t source = 0);
// One datagram and its sender; -1 on failure. A datagram longer than the buffer is dropped and fails with
// EMSGSIZE rather than arriving cut short. local receives the local address it arrived at when the packet
// information option is on, else 0.
long receiveFrom(int socket, void* buffer, std::size_t length, std::uint32_t& address, int& port,
    std::uint32_t* local = nullptr);
// One datagram of a batch: its bytes, the peer (address in network order, port) and the local address it
// leaves from or arrived at (0: the route picks, or the system did not tell).
struct Datagram {
    void* data = nullptr;
    std::size_t length = 0;  // receiving: the buffer's size, then the datagram's whole length
    std::uint32_t address = 0;
    int port = 0;
    std::uint32_t local = 0;
};
// The datagrams in order in as few system calls as the system allows; the number sent from the first, -1
// when the first fails (the system's error tells why).
int sendBatch(int socket, Datagram* datagrams, int count);
// The datagrams waiting now, at most count, in one call; a blocking socket waits for the first. The number
// read, -1 on failure. An entry whose length came back larger than its buffer was cut short and is to be
// dropped.
int receiveBatch(int socket, Datagram* datagrams, int count);
// Two connected local descriptors: a byte sent on the second makes the first readable. Both non-blocking;
// false when the system has none to give.
bool localPair(int descriptors[2]);
// Waits until one of the sockets has data or the time has passed (a negative time: for ever); marks the
// ready ones. The number of ready sockets, 0 on time-out, -1 on failure.
int waitReadable(const int* sockets, bool* ready, int count, long timeoutMicroseconds);
// A dotted IPv4 text in the forms inet_aton takes (a, a.b, a.b.c, a.b.c.d; decimal, octal or hex parts).
bool parseIPv4(const std::string& text, std::uint32_t& address);
// The system host name; empty when there is none.
std::string hostName();

}  // namespace tarvos::host

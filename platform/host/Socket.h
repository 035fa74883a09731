#pragma once
// IPv4 TCP sockets over the BSD socket calls, for the porting shell's socket calls. Sockets are plain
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
// recv and send; -1 on failure. Sending to a peer that has gone never raises a signal.
long receiveBytes(int socket, void* buffer, std::size_t length);
long sendBytes(int socket, const void* data, std::size_t length);
// Shuts the socket down for receiving (0), sending (1) or both (2).
bool shutdownSocket(int socket, int how);
// Dotted text of an address.
std::string ipv4Text(std::uint32_t address);

}  // namespace tarvos::host

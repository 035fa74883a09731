#pragma once
// The BSD socket calls the engine makes, in the Winsock form it was written against: sockets are plain
// descriptors (IPv4 TCP for the remote console, UDP for the network transport), records and constants carry their
// Winsock layouts and values, and a failed call returns SOCKET_ERROR or INVALID_SOCKET with its cause for
// WSAGetLastError. Closing, the blocking mode and start-up are the Winsock calls of CRuntime.h. Only
// C-standard headers here; the names keep their own namespace so that they never stand in for the C
// library's own.
#include "platform/mac/CRuntime.h"

#include <cstdint>

namespace PSL::sockets {

using SOCKET = int;
inline constexpr SOCKET INVALID_SOCKET = -1;
inline constexpr int SOCKET_ERROR = -1;

inline constexpr int AF_INET = 2;
inline constexpr int SOCK_STREAM = 1;
inline constexpr int IPPROTO_TCP = 6;
inline constexpr int SOCK_DGRAM = 2;
inline constexpr int IPPROTO_UDP = 17;
inline constexpr int SO_BROADCAST = 0x0020;
inline constexpr int SOL_SOCKET = 0xffff;
inline constexpr int SO_REUSEADDR = 0x0004;
inline constexpr int IPPROTO_IP = 0;
inline constexpr int IP_PKTINFO = 19;
inline constexpr int SD_RECEIVE = 0;
inline constexpr int SD_SEND = 1;
inline constexpr int SD_BOTH = 2;
// In host byte order, for htonl.
inline constexpr std::uint32_t INADDR_ANY = 0x00000000u;
inline constexpr std::uint32_t INADDR_LOOPBACK = 0x7f000001u;
// What inet_addr gives for a text it does not take (and for "255.255.255.255").
inline constexpr std::uint32_t INADDR_NONE = 0xffffffffu;

struct in_addr {
    std::uint32_t s_addr;  // network byte order
};

struct sockaddr {
    std::uint16_t sa_family;
    char sa_data[14];
};

struct sockaddr_in {
    std::uint16_t sin_family;
    std::uint16_t sin_port;  // network byte order
    in_addr sin_addr;
    char sin_zero[8];
};
static_assert(sizeof(sockaddr) == 16 && sizeof(sockaddr_in) == 16);

struct hostent {
    char* h_name;
    char** h_aliases;
    std::int16_t h_addrtype;
    std::int16_t h_length;
    char** h_addr_list;  // null-ended; each entry h_length bytes
};

// Winsock's set of sockets for select: a count and the sockets themselves, not a bit mask. Its macros
// (FD_ZERO, FD_SET, FD_ISSET) are functions here, named apart from the C library's macros.
inline constexpr int WSA_FD_SETSIZE = 64;
struct fd_set {
    unsigned int fd_count;
    SOCKET fd_array[WSA_FD_SETSIZE];
};
struct timeval {
    long tv_sec;
    long tv_usec;
};
inline void fdZero(fd_set* set) { set->fd_count = 0; }
// A socket already in the set, or one more than the set holds, is not added.
void fdSet(SOCKET s, fd_set* set);
bool fdIsSet(SOCKET s, const fd_set* set);

std::uint16_t htons(std::uint16_t value);
std::uint16_t ntohs(std::uint16_t value);
std::uint32_t htonl(std::uint32_t value);
std::uint32_t ntohl(std::uint32_t value);

// AF_INET with SOCK_STREAM (protocol 0 or IPPROTO_TCP) or SOCK_DGRAM (protocol 0 or IPPROTO_UDP) only.
SOCKET socket(int family, int type, int protocol);
// SOL_SOCKET / SO_REUSEADDR or SO_BROADCAST, or IPPROTO_IP / IP_PKTINFO, with an int value only.
int setsockopt(SOCKET s, int level, int name, const char* value, int length);
// The first IPv4 address of a host name or dotted address; null when there is none. The record belongs to
// the calling thread and is overwritten by its next call.
hostent* gethostbyname(const char* name);
int bind(SOCKET s, const sockaddr* address, int length);
int listen(SOCKET s, int backlog);
// With an address, length must hold at least sizeof(sockaddr_in) and receives the length filled.
SOCKET accept(SOCKET s, sockaddr* address, int* length);
int connect(SOCKET s, const sockaddr* address, int length);
int getsockname(SOCKET s, sockaddr* address, int* length);
// Flags 0 only; the byte count, 0 when the peer has closed its side, or SOCKET_ERROR. Sending to a peer
// that has gone never raises a signal.
int recv(SOCKET s, char* buffer, int length, int flags);
int send(SOCKET s, const char* buffer, int length, int flags);
int shutdown(SOCKET s, int how);
// Dotted text of the address, in a buffer of the calling thread that its next call overwrites.
char* inet_ntoa(in_addr address);

// Datagrams, flags 0 only. recvfrom fails (WSAEMSGSIZE) for a datagram longer than the buffer, which is
// then gone; with an address, fromLength must hold at least sizeof(sockaddr_in).
int sendto(SOCKET s, const char* buffer, int length, int flags, const sockaddr* to, int toLength);
int recvfrom(SOCKET s, char* buffer, int length, int flags, sockaddr* from, int* fromLength);
// What Winsock does with WSARecvMsg and WSASendMsg and IP_PKTINFO, in the form of recvfrom and sendto: the
// local address a datagram arrived at (0 unless IP_PKTINFO is on), and the local address a datagram leaves
// from (0: the one the route picks).
int recvfromTo(SOCKET s, char* buffer, int length, int flags, sockaddr* from, int* fromLength, in_addr* to);
int sendtoFrom(SOCKET s, const char* buffer, int length, int flags, const sockaddr* to, int toLength, in_addr from);
// Beyond Winsock, what sendmmsg and recvmmsg do in the form of sendtoFrom and recvfromTo: datagrams in
// batches, each with its peer and local address, so that a frame's datagrams cost one call; at most 64 a
// call. Sending: the number sent from the first, SOCKET_ERROR when the first fails. Receiving: what waits now (a
// blocking socket waits for the first), the number read or SOCKET_ERROR; an entry longer than its buffer was cut short
// (its length is the whole datagram's) and is to be dropped, as recvfrom drops it.
struct DatagramEntry {
    char* buffer;
    int length;  // receiving: the buffer's size, then the datagram's length
    sockaddr_in peer;
    in_addr local;
};
int sendBatchFrom(SOCKET s, DatagramEntry* entries, int count);
int recvBatchTo(SOCKET s, DatagramEntry* entries, int count);
// Beyond Winsock: two connected local sockets, both non-blocking, for waking a thread that waits in select:
// a byte sent on the second makes the first readable. Close both with closesocket.
int socketPair(SOCKET pair[2]);
// Waits for the read set only (the other sets must be null); nfds is ignored, as in Winsock. On return the
// read set holds the ready sockets. The count of ready sockets, 0 on time-out, SOCKET_ERROR on failure; a
// null time-out waits for ever.
int select(int nfds, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet, const timeval* timeout);
// The address of a dotted text (network byte order), or INADDR_NONE.
std::uint32_t inet_addr(const char* text);
// The host name with its terminator; SOCKET_ERROR when the buffer cannot hold it.
int gethostname(char* name, int length);

// Beyond Winsock: a check the process puts before every connect, send (to the connected peer, to an address,
// in a batch) and name lookup, with the address and port (network byte order, host order) or the name. A
// refused call fails (EACCES) and nothing leaves: tests refuse whatever lies outside the loopback net with it.
// Null removes it; the previous check is returned. Calls on other threads see the change at once.
enum class Outgoing { Connect, Send, Lookup };
using OutgoingCheck = bool (*)(Outgoing kind, std::uint32_t address, int port, const char* name);
OutgoingCheck setOutgoingCheck(OutgoingCheck check);

}  // namespace PSL::sockets

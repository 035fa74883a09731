#pragma once
// The service client's two socket helpers: the blocking mode, and a look whether a datagram waits.
namespace quor::matchmaking {

// 1 on success, 0 on failure.
int SetSockBlocking(int socket, int blocking);
// 1 when a zero-time-out select finds the socket readable; 0 when not or when select fails.
int CanReceiveOnSocket(int socket);

}  // namespace quor::matchmaking

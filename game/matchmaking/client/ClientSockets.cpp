/*
 * Sets a socket's blocking mode and polls it for input through the platform's ioctl and select
 * calls.
 */
#include "game/matchmaking/client/ClientSockets.h"

#include "platform/mac/Sockets.h"

namespace quor::matchmaking {

int SetSockBlocking(int socket, int blocking) {
    // Inverted, because the ioctl takes non-zero for non-blocking.
    unsigned long nonBlocking = blocking ? 0 : 1;
    return ioctlsocket(socket, WSA_FIONBIO, &nonBlocking) == 0 ? 1 : 0;
}

int CanReceiveOnSocket(int socket) {
    namespace psock = PSL::sockets;
    psock::fd_set readable;
    psock::fdZero(&readable);
    psock::fdSet(socket, &readable);
    // Zero makes select return at once; a null time-out would wait.
    const psock::timeval none{0, 0};
    return psock::select(socket + 1, &readable, nullptr, nullptr, &none) > 0 && psock::fdIsSet(socket, &readable) ? 1
                                                                                                                  : 0;
}

}  // namespace quor::matchmaking

/*
 * Holds a socket pair: wake sends a byte into end 1, which makes end 0 readable for a waiting
 * select, and drain reads such bytes away again.
 */
#include "io/net/SleepWaker.h"

#include "platform/mac/CRuntime.h"
#include "platform/mac/Sockets.h"

namespace quor::network {

namespace ws = PSL::sockets;

SleepWaker::SleepWaker() {
    if (ws::socketPair(mPair) == ws::SOCKET_ERROR)
        mPair[0] = mPair[1] = -1;
}

SleepWaker::~SleepWaker() {
    for (int descriptor : mPair)
        if (descriptor != -1)
            closesocket(descriptor);
}

void SleepWaker::wake() {
    if (mPair[1] != -1)
        ws::send(mPair[1], "w", 1, 0);
}

void SleepWaker::drain() {
    char bytes[16];
    if (mPair[0] != -1)
        while (ws::recv(mPair[0], bytes, sizeof bytes, 0) > 0) {
        }
}

}  // namespace quor::network

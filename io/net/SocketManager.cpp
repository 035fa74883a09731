/*
 * Starts and ends the socket library, makes UDP sockets and waits for their datagrams. init has to
 * succeed before sockets are made, and close undoes it. In connect, listen and createSocket a
 * unique_ptr holds the new socket during its set-up: a failure destroys it and gives null, and
 * success hands ownership to the caller. sleep looks at datagrams already read before it asks the
 * system.
 */
#include "io/net/SocketManager.h"

#include "io/net/SleepWaker.h"
#include "io/net/UDPSocket.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/Sockets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace quor::network {

namespace ws = PSL::sockets;

namespace {
constexpr std::uint16_t kVersion11 = 0x0101;
}

bool SocketManager::init() {
    WSADATA data{};
    if (WSAStartup(kVersion11, &data) != 0)
        return false;
    if (data.wVersion != kVersion11) {
        // The library did start, so the start is undone before the version is refused.
        WSACleanup();
        return false;
    }
    return true;
}

void SocketManager::close() { WSACleanup(); }

std::string SocketManager::getHostName() {
    char name[256] = {};
    if (ws::gethostname(name, sizeof name) == ws::SOCKET_ERROR)
        return std::string();
    return name;
}

ISocket* SocketManager::connect(const std::string& text, bool blocking) {
    std::unique_ptr<UDPSocket> socket(new (std::nothrow) UDPSocket());
    ISocket::Address address;
    if (!socket || text.empty() || socket->nameToAddress(text, &address, nullptr) != 0 || address.ip == 0 ||
        !socket->connect(address, blocking))
        return nullptr;
    return socket.release();
}

ISocket* SocketManager::listen(const std::string& text, bool blocking) {
    std::unique_ptr<UDPSocket> socket(new (std::nothrow) UDPSocket());
    if (!socket || !socket->listen(text, blocking))
        return nullptr;
    return socket.release();
}

ISocket* SocketManager::createSocket() {
    std::unique_ptr<UDPSocket> socket(new (std::nothrow) UDPSocket());
    if (!socket || !socket->create(false))
        return nullptr;
    return socket.release();
}

int SocketManager::sleep(std::vector<ISocket*>& sockets, float seconds, SleepWaker* waker) {
    // Datagrams the last batch read are there already: nothing to wait for.
    int waiting = 0;
    for (ISocket* socket : sockets)
        if (auto* udp = dynamic_cast<UDPSocket*>(socket); udp && udp->hasReceived())
            ++waiting;
    // select knows nothing of datagrams already taken into a socket's batch. This return leaves
    // the waker undrained, so a wake-up given meanwhile still ends a later sleep.
    if (waiting > 0)
        return waiting;
    ws::fd_set readSet{};
    ws::fdZero(&readSet);
    for (ISocket* socket : sockets)
        if (auto* udp = dynamic_cast<UDPSocket*>(socket); udp && udp->getDescriptor() != -1)
            ws::fdSet(udp->getDescriptor(), &readSet);
    const int wake = waker ? waker->getDescriptor() : -1;
    if (wake != -1)
        ws::fdSet(wake, &readSet);
    // Whole seconds and the fraction in microseconds; nothing below 0 and nothing beyond a day.
    const double wait = std::isfinite(seconds) ? std::clamp(double(seconds), 0.0, 86400.0) : 0.0;
    ws::timeval timeout{};
    timeout.tv_sec = static_cast<long>(wait);
    // 1.25 seconds become 1 and 250000 microseconds. A NaN or an infinity has become 0, which
    // makes select a mere poll.
    timeout.tv_usec = static_cast<long>((wait - double(timeout.tv_sec)) * 1e6);
    const int ready = ws::select(0, &readSet, nullptr, nullptr, &timeout);
    if (ready <= 0 || wake == -1 || !ws::fdIsSet(wake, &readSet))
        return ready;
    waker->drain();
    // The waker's descriptor was counted too: two ready sockets and the waker make 3, and the
    // caller gets 2.
    return ready - 1;
}

}  // namespace quor::network

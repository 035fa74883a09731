/*
 * Two independent ways to get ports: lanRange holds an exclusive file lock that cooperating
 * processes respect, while freeRun and heldElsewhere merely probe by binding. The lock lives as
 * long as the open descriptor that the returned object owns.
 */
#include "tests/support/PortLock.h"

#include "platform/mac/Sockets.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace tarvos::test {

namespace {

namespace psock = PSL::sockets;

// One file for every process of the machine: the lock is the system's, so a test that dies leaves none.
std::string lockPath() { return "/tmp/tarvos-lan-ports-" + std::to_string(getuid()) + ".lock"; }

}  // namespace

// The probe socket is closed again at once, so true reserves nothing. Failing to make a socket
// also counts as not bindable.
bool PortLock::bindable(int port) {
    const psock::SOCKET s = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    if (s == psock::INVALID_SOCKET)
        return false;
    psock::sockaddr_in local{};
    local.sin_family = psock::AF_INET;
    local.sin_addr.s_addr = psock::htonl(psock::INADDR_LOOPBACK);
    local.sin_port = psock::htons(static_cast<std::uint16_t>(port));
    const bool ok = psock::bind(s, reinterpret_cast<const psock::sockaddr*>(&local), sizeof local) == 0;
    closesocket(s);
    return ok;
}

std::optional<PortLock> PortLock::lanRange(int waitMilliseconds) {
    // Close-on-exec keeps a program started by the test from inheriting the descriptor, which
    // would hold the lock after this object is gone.
    const int descriptor = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    // Tries without blocking every 20 ms so that the wait can end; a wait of 0 still makes one
    // attempt.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= until) {
            ::close(descriptor);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return PortLock(descriptor);
}

std::optional<int> PortLock::freeRun(int n) {
    if (n <= 0 || n > 1000)
        return std::nullopt;
    // Above the LAN range and below the system's own range of ephemeral ports, from a place of this process's.
    constexpr int kLow = 23100, kHigh = 32000;
    // Seeding with the process id makes processes running side by side start from different
    // places.
    std::minstd_rand random(static_cast<unsigned>(getpid()));
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The run stays below kHigh: for n = 10 first is at most 23100 + 8889 = 31989, and the
        // last port 31998.
        const int first = kLow + static_cast<int>(random() % static_cast<unsigned>(kHigh - kLow - n));
        int port = first;
        while (port < first + n && bindable(port))
            ++port;
        if (port == first + n)
            return first;
    }
    return std::nullopt;
}

PortLock::~PortLock() {
    // A moved-from lock holds -1 and must not close the descriptor its successor owns.
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}

}  // namespace tarvos::test

#pragma once
// A UDP relay on 127.0.0.1 for transport tests between real sockets, or between processes: datagrams
// sent to its port go on to a target port, each sender through a socket of its own (so the target tells
// senders apart), and the target's answers go back to their sender, both ways with the seeded faults of
// LinkFaults. It runs on a thread of its own from construction to destruction; every wait is bounded.
#include "tests/support/LinkFaults.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tarvos::test {

class UdpRelay {
public:
    // Binds 127.0.0.1 on a port the system picks; port() is 0 when that failed.
    UdpRelay(std::uint16_t targetPort, const LinkFaults& faults, std::uint32_t seed);
    ~UdpRelay();
    UdpRelay(const UdpRelay&) = delete;
    UdpRelay& operator=(const UdpRelay&) = delete;

    std::uint16_t port() const { return mPort; }
    // Both directions' counts so far.
    LinkCounts counts() const;

private:
    void run(const LinkFaults& faults, std::uint32_t seed);

    std::uint16_t mTargetPort;
    std::uint16_t mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<bool> mReady{false};
    mutable std::mutex mCountsMutex;
    LinkCounts mCounts;
    std::thread mThread;
};

}  // namespace tarvos::test

#pragma once
// Keeps a test's traffic on this machine: while it lives, every connect and send to an address outside
// 127.0.0.0/8, and every lookup of a name that is not a dotted address, is refused before it happens (nothing
// leaves) and reported. Refusals a test provokes on purpose it takes with takeRefusals(); any left when the
// guard goes fail the test. One guard at a time.
#include <string>
#include <vector>

namespace tarvos::test {

class LoopbackGuard {
public:
    LoopbackGuard();
    ~LoopbackGuard();
    LoopbackGuard(const LoopbackGuard&) = delete;
    LoopbackGuard& operator=(const LoopbackGuard&) = delete;

    // "connect 10.0.0.1:80", "send 192.0.2.1:9", "lookup master.example", oldest first; the list is emptied.
    std::vector<std::string> takeRefusals();
};

}  // namespace tarvos::test

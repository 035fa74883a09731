#pragma once
// UDP ports on 127.0.0.1 for a test that cannot let the system pick them. The LAN search's range 22000-22010 is
// fixed, so a test that uses it takes it for itself: other processes' locks of it wait (bounded) until this one
// goes. A run of n free consecutive ports is found by binding each; nothing holds them afterwards, so take
// them soon. Every other port a test uses is the system's choice.
#include <optional>

namespace tarvos::test {

class PortLock {
public:
    static constexpr int kLanFirst = 22000;
    static constexpr int kLanLast = 22010;

    // The LAN range for this process; empty when another held it for the whole wait.
    static std::optional<PortLock> lanRange(int waitMilliseconds = 120000);
    // The first of n consecutive ports that were all free a moment ago (outside the LAN range); empty when
    // no run was found.
    static std::optional<int> freeRun(int n);
    // Whether a program that takes no lock (a server another test started) holds the port now.
    static bool heldElsewhere(int port) { return !bindable(port); }

    PortLock(PortLock&& other) noexcept : mDescriptor(other.mDescriptor) { other.mDescriptor = -1; }
    PortLock& operator=(PortLock&&) = delete;
    PortLock(const PortLock&) = delete;
    ~PortLock();

private:
    static bool bindable(int port);
    explicit PortLock(int descriptor) : mDescriptor(descriptor) {}
    int mDescriptor;
};

}  // namespace tarvos::test

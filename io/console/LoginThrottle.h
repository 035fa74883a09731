#pragma once
// Failed remote logins per client address: an address that failed too often within a time window is
// refused until its oldest failure in the window has aged out.
#include <cstdint>
#include <deque>
#include <map>

namespace quor::tal2::io {

class LoginThrottle {
public:
    LoginThrottle(int maxFailures, double windowSeconds) : mMaxFailures(maxFailures), mWindow(windowSeconds) {}

    void setLimits(int maxFailures, double windowSeconds);
    void noteFailure(std::uint32_t address, double now);
    // True while the address has maxFailures failures within the last window seconds.
    bool isBlocked(std::uint32_t address, double now);

private:
    // Forgets failures older than the window, and addresses left without any.
    void prune(double now);

    int mMaxFailures;
    double mWindow;
    std::map<std::uint32_t, std::deque<double>> mFailures;
};

}  // namespace quor::tal2::io

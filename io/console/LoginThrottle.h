#pragma once
// Slows password guessing down per client address without ever refusing one: after a failed login the
// address's next login is compared only after a delay, doubled with every further failure up to a cap.
// The check comes before every compare, so parallel connections from one address wait their turns. An
// address that fails nothing for a while is forgotten.
#include <cstdint>
#include <map>

namespace quor::tal2::io {

class LoginThrottle {
public:
    struct Limits {
        double firstDelay = 0.5;  // seconds after the first failure
        double maxDelay = 16.0;
        double memory = 300.0;  // seconds without a failure after which an address starts afresh
        // Addresses kept at most (0: no bound). Senders that can forge their address (datagrams) could
        // otherwise fill memory; while the table is full, a new address is not slowed down.
        std::size_t maxAddresses = 0;
    };

    explicit LoginThrottle(const Limits& limits) : mLimits(limits) {}

    void setLimits(const Limits& limits) { mLimits = limits; }
    // True when a login from the address may be compared now.
    bool mayCompare(std::uint32_t address, double now);
    // When a login from the address may be compared next; 0 for an address without failures.
    double nextCompare(std::uint32_t address) const;
    void noteFailure(std::uint32_t address, double now);
    std::size_t getAddressCount() const { return mAddresses.size(); }

private:
    struct Address {
        int failures = 0;
        double lastFailure = 0.0;
        double nextCompare = 0.0;
    };
    void forgetOld(double now);

    Limits mLimits;
    std::map<std::uint32_t, Address> mAddresses;
    double mLastForget = -1.0;
};

}  // namespace quor::tal2::io

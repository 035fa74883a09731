#include "io/console/LoginThrottle.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::io {

void LoginThrottle::forgetOld(double now) {
    std::erase_if(mAddresses, [&](const auto& entry) {
        const Address& a = entry.second;
        return now - a.lastFailure >= mLimits.memory && now >= a.nextCompare;
    });
}

bool LoginThrottle::mayCompare(std::uint32_t address, double now) {
    auto it = mAddresses.find(address);
    return it == mAddresses.end() || now >= it->second.nextCompare;
}

void LoginThrottle::noteFailure(std::uint32_t address, double now) {
    forgetOld(now);
    Address& a = mAddresses[address];
    // Past the cap the doubling tells nothing new; the count stays small.
    const double uncapped = mLimits.firstDelay * std::ldexp(1.0, std::min(a.failures, 30));
    a.failures = std::min(a.failures + 1, 31);
    a.lastFailure = now;
    a.nextCompare = now + std::min(uncapped, mLimits.maxDelay);
}

}  // namespace quor::tal2::io

#include "io/console/LoginThrottle.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::io {

void LoginThrottle::forgetOld(double now) {
    // Once a second is enough, and keeps a flood of failures from scanning the table each time.
    if (mLastForget >= 0.0 && now >= mLastForget && now - mLastForget < 1.0)
        return;
    mLastForget = now;
    std::erase_if(mAddresses, [&](const auto& entry) {
        const Address& a = entry.second;
        return now - a.lastFailure >= mLimits.memory && now >= a.nextCompare;
    });
}

bool LoginThrottle::mayCompare(std::uint32_t address, double now) {
    auto it = mAddresses.find(address);
    return it == mAddresses.end() || now >= it->second.nextCompare;
}

double LoginThrottle::nextCompare(std::uint32_t address) const {
    auto it = mAddresses.find(address);
    return it == mAddresses.end() ? 0.0 : it->second.nextCompare;
}

void LoginThrottle::noteFailure(std::uint32_t address, double now) {
    forgetOld(now);
    if (mLimits.maxAddresses > 0 && mAddresses.size() >= mLimits.maxAddresses && !mAddresses.contains(address))
        return;
    Address& a = mAddresses[address];
    // Past the cap the doubling tells nothing new; the count stays small.
    const double uncapped = mLimits.firstDelay * std::ldexp(1.0, std::min(a.failures, 30));
    a.failures = std::min(a.failures + 1, 31);
    a.lastFailure = now;
    a.nextCompare = now + std::min(uncapped, mLimits.maxDelay);
}

}  // namespace quor::tal2::io

#include "io/console/LoginThrottle.h"

#include <iterator>

namespace quor::tal2::io {

void LoginThrottle::setLimits(int maxFailures, double windowSeconds) {
    mMaxFailures = maxFailures;
    mWindow = windowSeconds;
}

void LoginThrottle::prune(double now) {
    for (auto it = mFailures.begin(); it != mFailures.end();) {
        std::deque<double>& times = it->second;
        while (!times.empty() && now - times.front() >= mWindow)
            times.pop_front();
        it = times.empty() ? mFailures.erase(it) : std::next(it);
    }
}

void LoginThrottle::noteFailure(std::uint32_t address, double now) {
    prune(now);
    std::deque<double>& times = mFailures[address];
    times.push_back(now);
    // More than the limit tells nothing new.
    while (static_cast<int>(times.size()) > mMaxFailures && !times.empty())
        times.pop_front();
}

bool LoginThrottle::isBlocked(std::uint32_t address, double now) {
    prune(now);
    auto it = mFailures.find(address);
    return it != mFailures.end() && static_cast<int>(it->second.size()) >= mMaxFailures;
}

}  // namespace quor::tal2::io
